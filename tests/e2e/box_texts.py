"""The texts of the program's message boxes as the accessibility bus reads them: one "\\n"
where the program ends a line."""

NOT_FOUND = "That account could not be found on this computer!"
STRAY_SPACE = "The sign-in name begins or ends with a space."
NO_WINKS = "No Winks exist for this user!"
DELETED = "Winks deleted!\nYou should now restart MSN Messenger."


COUNT = "There are %d Winks for that user."
QUESTION = ("Would you like to delete all of them? (This includes the default MSN Messenger "
            "Winks)")
SEARCHED = "Wine prefixes searched:"
MORE = "and %d more"


def confirmation(shown, translate=lambda english: english,
                 translate_plural=lambda singular, plural, number: plural):
    """The question before a delete, with the count as the program shows it; in another
    language with `translate`, which gives a text's translation, and `translate_plural`, which
    gives the form of a text with a number (a gettext catalogue's ngettext)."""
    return (translate_plural(COUNT, COUNT, shown).replace("%d", str(shown)) + "\n"
            + translate(QUESTION))
