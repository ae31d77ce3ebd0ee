"""The Delete Winks command, driven through the window and checked on the files."""

import unittest

from box_texts import DELETED, NO_WINKS, STRAY_SPACE
from kestrova_e2e import KestrovaTestCase

NAME = "someone@example.com"


class DeleteWinksTest(KestrovaTestCase):

    def test_names_without_an_account_folder_are_not_found(self):
        self.prefix.add_winks(NAME, ["a.dat", "b.dat", "c.dat"])
        before = self.prefix.listing()
        app = self.start()
        # The name is used exactly as typed: a space makes it another account's, and the box
        # points out one at either end.
        for typed, pointed_out in [("nobody@example.com", ""), (NAME + " ", STRAY_SPACE),
                                   (" " + NAME, STRAY_SPACE), ("some one@example.com", ""),
                                   ("", "")]:
            with self.subTest(typed=typed):
                app.type_name(typed)
                box = self.press_and_read(app)
                text = self.not_found() + (f"\n\n{pointed_out}" if pointed_out else "")
                self.assertEqual((box.title, box.text, box.icon, box.buttons),
                                 ("Kestrova", text, "Error", ["OK"]))
                app.answer("OK")
        self.assertEqual(self.prefix.listing(), before)

    def test_presses_queued_before_the_box_is_up_give_one_box(self):
        self.prefix.add_winks(NAME, ["a.dat", "b.dat", "c.dat"])
        before = self.prefix.listing()
        app = self.start()
        app.type_name("nobody@example.com")
        app.press_delete()
        app.press_delete()
        self.assertEqual(app.read_box().text, self.not_found())
        app.settle()
        self.assertEqual(app.boxes_up(), 1, "a second box is up")
        app.answer("OK")
        self.assertTrue(app.no_box(), "a second box followed")
        self.assertEqual(self.prefix.listing(), before)

    def test_fewer_than_two_winks_is_no_winks_and_deletes_nothing(self):
        app = self.start()
        account = self.prefix.add_account(NAME)
        winks = account / "Winks3"
        cases = [
            ("no Winks3 folder", lambda: None),
            ("an empty Winks3 folder", lambda: winks.mkdir()),
            ("one Wink", lambda: (winks / "only.dat").write_text("x")),
            # Neither other names nor a folder called *.dat count.
            ("one Wink among other files",
             lambda: [(winks / name).write_text("x") for name in ["a.txt", "b.dat.bak", "c"]]
             + [(winks / "folder.dat").mkdir()]),
        ]
        for description, arrange in cases:
            with self.subTest(description):
                arrange()
                before = self.prefix.listing()
                box = self.press_and_read(app)
                self.assertEqual((box.text, box.icon, box.buttons), (NO_WINKS, "Error", ["OK"]))
                app.answer("OK")
                self.assertTrue(app.no_box(), "a second box followed")
                self.assertEqual(self.prefix.listing(), before)
        self.assertTrue((winks / "only.dat").exists())

    def test_the_number_shown_is_one_less_and_counts_hidden_and_system_files(self):
        self.require_xattrs()
        self.prefix.add_winks(NAME, ["a.dat", "b.dat", "c.dat", "d.dat", ".e.dat"],
                              hidden=["b.dat", "d.dat"], system=["c.dat", "d.dat"])
        app = self.start()
        box = self.press_and_read(app)
        # Five Winks: a normal one, hidden, system, both, and one hidden by its dot name.
        self.assertEqual(box.text, self.confirmation(4, NAME))
        app.answer("No")

    def test_no_deletes_nothing_and_says_nothing(self):
        self.prefix.add_winks(NAME, ["a.dat", "b.dat", "c.dat"])
        before = self.prefix.listing()
        app = self.start()
        box = self.press_and_read(app)
        self.assertEqual((box.title, box.text, box.icon), ("Kestrova", self.confirmation(2, NAME), "Warning"))
        self.assertEqual(box.buttons, ["Yes", "No"])
        self.assertEqual(box.default, "No")
        app.answer("No")
        self.assertTrue(app.no_box(), "a box followed the refusal")
        self.assertEqual(self.prefix.listing(), before)

    def test_the_confirmation_is_answered_only_by_its_buttons(self):
        self.prefix.add_winks(NAME, ["a.dat", "b.dat", "c.dat"])
        before = self.prefix.listing()
        app = self.start()
        box = self.press_and_read(app)
        box_window = app.box_window()
        app.keys("Escape", window=box_window)
        app.settle()
        self.assertTrue(app.box_is_up(), "Esc dismissed the confirmation")
        self.screen.send_close_request(box_window)
        app.settle()
        self.assertTrue(app.box_is_up(), "a close request dismissed the confirmation")
        # The main window cannot be closed under its box either.
        app.close_window()
        app.settle()
        self.assertTrue(app.box_is_up(), "closing the main window dismissed the confirmation")
        self.assertIsNone(app.process.poll(), "the program ended under its box")
        self.assertEqual(app.launches(), [])
        # Return presses the default button, No.
        app.keys("Return", window=box_window)
        app.settle()
        self.assertFalse(app.box_is_up(), "Return did not answer the confirmation")
        self.assertTrue(app.no_box())
        self.assertEqual(self.prefix.listing(), before)
        self.assertEqual(box.default, "No")

    def test_yes_deletes_exactly_the_winks(self):
        other = "other@example.com"
        winks = self.prefix.add_winks(
            NAME, ["a.dat", "B.DAT", "c.Dat", "d.dat", "keep.txt", "keep.dat.bak", "keep.data",
                   "keep.dat2", "datfile"],
            folders=["folder.dat"])
        (winks / "folder.dat" / "inner.dat").write_text("inner")
        (winks.parent / "account.dat").write_text("beside Winks3")
        self.prefix.add_winks(other, ["x.dat", "y.dat"])
        before = self.prefix.listing()
        deleted = {str((winks / name).relative_to(self.prefix.root))
                   for name in ["a.dat", "B.DAT", "c.Dat", "d.dat"]}

        app = self.start()
        box = self.press_and_read(app)
        self.assertEqual(box.text, self.confirmation(3, NAME))
        app.answer("Yes")
        box = app.read_box()
        self.assertEqual((box.title, box.text, box.icon, box.buttons),
                         ("Kestrova", DELETED, "Information", ["OK"]))
        app.answer("OK")
        after = self.prefix.listing()
        self.assertEqual(set(before) - set(after), deleted)
        self.assertEqual(after, {path: entry for path, entry in before.items()
                                 if path not in deleted})

        # Nothing is left to delete, so a second press says so.
        box = self.press_and_read(app)
        self.assertEqual(box.text, NO_WINKS)
        app.answer("OK")

    def test_two_winks_show_one_and_yes_deletes_both(self):
        winks = self.prefix.add_winks(NAME, ["a.dat", "b.dat"])
        app = self.start()
        # Letter case of the typed name does not matter.
        app.type_name(NAME.upper())
        box = self.press_and_read(app)
        self.assertEqual(box.text, self.confirmation(1, NAME))
        app.answer("Yes")
        self.assertEqual(app.read_box().text, DELETED)
        app.answer("OK")
        self.assertEqual(sorted(p.name for p in winks.iterdir()), [])


if __name__ == "__main__":
    unittest.main()
