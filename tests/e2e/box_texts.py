"""The texts of the program's message boxes as the accessibility bus reads them: one "\\n"
where the program ends a line."""

NOT_FOUND = "That account could not be found on this computer!"
NO_WINKS = "No Winks exist for this user!"
DELETED = "Winks deleted!\nYou should now restart MSN Messenger."


def confirmation(shown):
    """The question before a delete, with the count as the program shows it."""
    return (f"There are {shown} Winks for that user.\n"
            "Would you like to delete all of them? (This includes the default MSN Messenger "
            "Winks)")
