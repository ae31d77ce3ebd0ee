"""The main window's texts in English, as the program's catalogue template holds them: what a
window in another language shows in their place is that language's translation of each."""

DESCRIPTION = ("The Kestrova is a tool to quickly delete all Winks installed to an MSN Messenger "
               "user's account as MSN Messenger 7 does not provide an easy way to quickly remove "
               "Winks.")
INSTRUCTION = ("Just enter your MSN Messenger sign-in name and press Delete to remove all Winks "
               "installed in that account.")
CAPTION = "Sign-In Name:"
WARNING = "Warning:"
WARNING_TEXT = "Deleted Winks can not be recovered!"
LABELS = [DESCRIPTION, INSTRUCTION, CAPTION, WARNING, WARNING_TEXT]
BUTTON = "&Delete Winks"  # "&" marks the access key, which the button's name leaves out
TOOLTIP = "Visit Dallimore to get lots of MSN Messenger downloads!"
# Shown the same in every language.
NOTICE = "\u00a9 2005-2026"


def button_name(text):
    """The button's accessible name for its text: without the "&" of its access key."""
    return text.replace("&", "", 1)
