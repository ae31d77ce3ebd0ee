"""The fault table through the real window: Winks that cannot be deleted (immutable, or on a
read-only mount), a Winks folder that changes under the confirmation or is a link, odd sign-in
names, 40,000 Winks, many presses in a row, a broken prefix, and no opener for the link. Each
case compares a listing of the whole prefix before and after: nothing but the agreed Winks may
change."""

import os
import subprocess
import unittest
from pathlib import Path

from box_texts import DELETED, NO_WINKS
from kestrova_e2e import KestrovaTestCase, set_immutable, wait_for

NAME = "someone@example.com"


class FaultsTest(KestrovaTestCase):

    def relative(self, paths):
        return {str(Path(path).relative_to(self.prefix.root)) for path in paths}

    def assert_only_removed(self, before, removed):
        """The prefix now holds what it held before, less exactly `removed`."""
        after = self.prefix.listing()
        self.assertEqual(set(before) - set(after), removed)
        self.assertEqual(after, {path: entry for path, entry in before.items()
                                 if path not in removed})

    def type_long_name(self, app, name):
        """app.type_name without quoting a long name in its failure message."""
        app.text_box().queryEditableText().setTextContents(name)
        wait_for(f"the text box to show the {len(name)}-character name",
                 lambda: app.name() == name)

    def test_a_wink_that_cannot_be_deleted_is_reported_and_the_others_go(self):
        winks = self.prefix.add_winks(NAME, ["a.dat", "b.dat", "c.dat", "d.dat"])
        locked = winks / "c.dat"
        if not set_immutable(locked, True):
            self.skipTest("this file system or user cannot set the immutable flag (chattr +i)")
        self.addCleanup(set_immutable, locked, False)
        before = self.prefix.listing()

        app = self.start()
        self.assertEqual(self.press_and_read(app).text, self.confirmation(3, NAME))
        app.answer("Yes")
        box = app.read_box()
        self.assertEqual((box.icon, box.buttons), ("Error", ["OK"]))
        self.assertTrue(box.text.startswith("1 of the Winks could not be deleted"), box.text)
        self.assertIn("c.dat", box.text)
        self.assertIn(os.strerror(1), box.text)  # EPERM, the immutable file's refusal
        self.assertNotIn("Winks deleted!", box.text)
        app.answer("OK")
        self.assertTrue(app.no_box(), "a success box followed the failure")
        self.assert_only_removed(before, self.relative(winks / n for n in ["a.dat", "b.dat", "d.dat"]))

        # The program carries on: the lone Wink left is no Winks.
        self.assertEqual(self.press_and_read(app).text, NO_WINKS)
        app.answer("OK")
        self.assertIsNone(app.process.poll())

    def test_winks_that_change_under_the_confirmation_are_taken_as_they_are_at_yes(self):
        winks = self.prefix.add_winks(NAME, ["a.dat", "b.dat", "c.dat", "keep.txt"])
        before = self.prefix.listing()
        app = self.start()
        self.assertEqual(self.press_and_read(app).text, self.confirmation(2, NAME))
        # While the box is up one Wink goes, two come, and a non-Wink comes.
        (winks / "a.dat").unlink()
        for name in ["new.dat", "NEW2.DAT", "new.txt"]:
            (winks / name).write_text(name)
        app.answer("Yes")
        self.assertEqual(app.read_box().text, DELETED)
        app.answer("OK")
        after = self.prefix.listing()
        self.assertEqual(sorted(p.name for p in winks.iterdir()), ["keep.txt", "new.txt"])
        del after[str((winks / "new.txt").relative_to(self.prefix.root))]
        self.assertEqual(after, {path: entry for path, entry in before.items()
                                 if path not in self.relative(winks / n for n in
                                                              ["a.dat", "b.dat", "c.dat"])})

    def test_a_winks3_link_to_another_folder_is_followed(self):
        # The Winks moved to another disk and linked back are the account's Winks.
        elsewhere = self.prefix.link_winks_elsewhere(NAME, self.folder / "elsewhere",
                                                     ["a.dat", "b.dat", "c.dat", "keep.txt"])
        before = self.prefix.listing()
        app = self.start()
        self.assertEqual(self.press_and_read(app).text, self.confirmation(2, NAME))
        app.answer("Yes")
        self.assertEqual(app.read_box().text, DELETED)
        app.answer("OK")
        self.assertEqual(self.prefix.listing(), before)  # the link itself stays
        self.assertEqual(sorted(p.name for p in elsewhere.iterdir()), ["keep.txt"])

    def test_a_read_only_mount_fails_every_wink_and_says_so(self):
        winks = self.prefix.add_winks(NAME, ["a.dat", "b.dat", "c.dat", "keep.txt"])
        if subprocess.run(["mount", "--bind", winks, winks], capture_output=True).returncode:
            self.skipTest("mounting needs root (mount --bind, remount ro)")
        self.addCleanup(subprocess.run, ["umount", "-l", winks], capture_output=True)
        subprocess.run(["mount", "-o", "remount,bind,ro", winks], check=True)
        before = self.prefix.listing()

        app = self.start()
        self.assertEqual(self.press_and_read(app).text, self.confirmation(2, NAME))
        app.answer("Yes")
        box = app.read_box()
        self.assertEqual((box.icon, box.buttons), ("Error", ["OK"]))
        self.assertTrue(box.text.startswith("3 of the Winks could not be deleted"), box.text)
        self.assertIn(os.strerror(30), box.text)  # EROFS
        app.answer("OK")
        self.assertTrue(app.no_box(), "a success box followed the failure")
        self.assertEqual(self.prefix.listing(), before)

    def test_a_winks3_file_is_no_winks(self):
        (self.prefix.add_account(NAME) / "Winks3").write_text("not a folder")
        before = self.prefix.listing()
        app = self.start()
        self.assertEqual(self.press_and_read(app).text, NO_WINKS)
        app.answer("OK")
        self.assertEqual(self.prefix.listing(), before)

    def test_a_dat_link_goes_and_its_target_stays(self):
        target = self.folder / "target.dat"
        target.write_text("keep me")
        winks = self.prefix.add_winks(NAME, ["a.dat", "b.dat"])
        os.symlink(target, winks / "link.dat")
        before = self.prefix.listing()
        app = self.start()
        self.assertEqual(self.press_and_read(app).text, self.confirmation(2, NAME))
        app.answer("Yes")
        self.assertEqual(app.read_box().text, DELETED)
        app.answer("OK")
        self.assert_only_removed(before, self.relative(winks / n for n in
                                                       ["a.dat", "b.dat", "link.dat"]))
        self.assertEqual(target.read_text(), "keep me")

    def test_odd_sign_in_names_give_a_lookup(self):
        # GTK's text box holds at most 65,535 bytes, so 40,000 characters are ASCII here.
        names = {
            "40,000 characters": "w" * (40000 - 12) + "@example.com",
            "30,000 accented characters": "\u00e9" * 30000,
            "emoji": "\U0001F600\U0001F44D\U0001F3FD@example.com",
            "right-to-left": "\u05e9\u05dc\u05d5\u05dd@\u0645\u0631\u062d\u0628\u0627.com",
            "combining marks": "e\u0301\u0302\u0323a\u0308@example.com",
            "a control character": "abc\x01@example.com",
        }
        for name in names.values():
            self.prefix.add_winks(name, ["a.dat", "b.dat", "c.dat"])
        before = self.prefix.listing()
        app = self.start()
        for label, name in names.items():
            with self.subTest(label):
                self.type_long_name(app, name)
                self.assertEqual(self.press_and_read(app).text, self.confirmation(2, name))
                app.answer("No")
                # One character more is another account, which is not there.
                self.type_long_name(app, name + "x")
                self.assertEqual(self.press_and_read(app).text, self.not_found())
                app.answer("OK")
        self.assertEqual(self.prefix.listing(), before)

    def test_a_megabyte_of_sign_in_name_gives_a_box_and_the_program_goes_on(self):
        self.prefix.add_account(NAME)
        app = self.start()
        text_box = app.text_box()
        text_box.queryEditableText().setTextContents("w" * (1 << 20))
        box = self.press_and_read(app)
        self.assertEqual(box.text, self.not_found())
        app.answer("OK")
        app.type_name(NAME)
        self.assertEqual(self.press_and_read(app).text, NO_WINKS)
        app.answer("OK")
        self.assertIsNone(app.process.poll())

    def test_forty_thousand_winks_show_39999_and_yes_deletes_all(self):
        names = [f"wink{i}.dat" for i in range(40000)]
        winks = self.prefix.add_winks(NAME, names + ["keep.txt"])
        before = self.prefix.listing()
        app = self.start()
        self.assertEqual(self.press_and_read(app).text, self.confirmation(39999, NAME))
        app.answer("Yes")
        self.assertEqual(app.read_box(timeout=60).text, DELETED)
        app.answer("OK")
        self.assert_only_removed(before, self.relative(winks / n for n in names))

    def test_many_presses_in_a_row_give_the_same_answer(self):
        winks = self.prefix.add_winks(NAME, ["a.dat", "b.dat", "c.dat"])
        before = self.prefix.listing()
        app = self.start()
        for _ in range(25):
            self.assertEqual(self.press_and_read(app).text, self.confirmation(2, NAME))
            app.answer("No")
        self.assertEqual(self.prefix.listing(), before)
        for name in ["a.dat", "b.dat", "c.dat"]:
            (winks / name).unlink()
        for _ in range(25):
            self.assertEqual(self.press_and_read(app).text, NO_WINKS)
            app.answer("OK")
        app.type_name("nobody@example.com")
        for _ in range(25):
            self.assertEqual(self.press_and_read(app).text, self.not_found())
            app.answer("OK")
        self.assertIsNone(app.process.poll())

    def test_a_garbled_user_reg_falls_back_to_the_stock_folder(self):
        winks = self.prefix.add_winks(NAME, ["a.dat", "b.dat"])
        (self.prefix.root / "user.reg").write_bytes(
            b"\x7fELF\0\x01\xff\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\"
            b"Explorer\\\\Shell Folders]\n\"AppData\"=\"C:\\\\users\\\\cut")
        before = self.prefix.listing()
        app = self.start()
        self.assertEqual(self.press_and_read(app).text, self.confirmation(1, NAME))
        app.answer("Yes")
        self.assertEqual(app.read_box().text, DELETED)
        app.answer("OK")
        self.assert_only_removed(before, self.relative(winks / n for n in ["a.dat", "b.dat"]))

    def test_no_prefix_at_all_finds_no_account(self):
        self.prefix.add_winks(NAME, ["a.dat", "b.dat"])
        before = self.prefix.listing()
        app = self.start(environment={"WINEPREFIX": str(self.folder / "no-such-prefix")})
        box = self.press_and_read(app)
        self.assertEqual((box.text, box.icon),
                         (self.not_found(self.folder / "no-such-prefix"), "Error"))
        app.answer("OK")
        self.assertEqual(self.prefix.listing(), before)
        self.assertFalse((self.folder / "no-such-prefix").exists())

    def test_no_opener_the_link_fails_the_window_works_and_the_close_exits_0(self):
        winks = self.prefix.add_winks(NAME, ["a.dat", "b.dat"])
        app = self.start(opener=False)
        for _ in range(2):
            app.click_link()
            box = app.read_box()
            self.assertEqual((box.icon, box.buttons), ("Error", ["OK"]))
            app.answer("OK")
        self.assertEqual(self.press_and_read(app).text, self.confirmation(1, NAME))
        app.answer("Yes")
        self.assertEqual(app.read_box().text, DELETED)
        app.answer("OK")
        self.assertEqual(list(winks.iterdir()), [])
        app.close_window()
        self.assertEqual(app.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
