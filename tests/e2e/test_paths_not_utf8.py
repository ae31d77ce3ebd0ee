"""Paths whose bytes are not UTF-8 (a home folder named in Latin-1, a Wink copied from an old
disk), with the accessibility bus up: every text on it must be UTF-8, or libdbus aborts the
program. The boxes show such a name as GLib's display name does, each stray byte as U+FFFD,
and the delete acts on the real bytes."""

import errno
import os
import unittest

from box_texts import DELETED, confirmation
from kestrova_e2e import KestrovaTestCase, Prefix, set_immutable

NAME = "someone@example.com"


def shown(path):
    """A path as a box shows it: its bytes as UTF-8, each one that is not as U+FFFD."""
    return os.fsencode(os.path.realpath(path)).decode("utf-8", "replace")


class PathsNotUtf8Test(KestrovaTestCase):

    def test_a_prefix_named_in_latin_1_is_confirmed_and_deleted_in(self):
        root = self.folder / os.fsdecode(b"pr\xe9fixe")
        prefix = Prefix(root, self.build.account_number)
        (root / "system.reg").write_text("WINE REGISTRY Version 2\n")
        winks = prefix.add_winks(NAME, ["a.dat", "b.dat", "keep.txt"])
        app = self.start(arguments=["--prefix", str(root)])
        app.type_name(NAME)
        box = self.press_and_read(app)
        self.assertIn("pr\ufffdfixe", box.text)
        self.assertEqual(box.text, f"{confirmation(1)}\n\n{shown(winks)}/")
        app.answer("Yes")
        self.assertEqual(app.read_box().text, DELETED)
        app.answer("OK")
        self.assertEqual(sorted(os.listdir(winks)), ["keep.txt"])
        self.assertIsNone(app.process.poll(), app.output.read_text(errors="replace"))

    def test_a_wink_named_in_stray_bytes_that_cannot_be_deleted_gets_its_failure_box(self):
        winks = self.prefix.add_live_winks(NAME, [])
        for part in (".dt2", ".id2", ".png"):
            (winks / os.fsdecode(b"\x80bad\xff" + part.encode())).write_bytes(b"wink")
        # Read-only for the user, and for root, whom a folder's mode does not bind, immutable.
        winks.chmod(0o555)
        self.addCleanup(winks.chmod, 0o755)
        if os.geteuid() == 0:
            if not set_immutable(winks, True):
                self.skipTest("this file system cannot make a folder immutable (chattr +i)")
            self.addCleanup(set_immutable, winks, False)
        before = self.prefix.listing()
        app = self.start()
        app.type_name(NAME)
        self.assertEqual(self.press_and_read(app).text,
                         f"{confirmation(1)}\n\n{shown(winks)}/")
        app.answer("Yes")
        box = app.read_box()
        self.assertEqual((box.icon, box.buttons), ("Error", ["OK"]))
        lines = box.text.split("\n")
        self.assertEqual(lines[0], "1 of the Winks could not be deleted. The first:")
        self.assertTrue(lines[1].startswith(f"{shown(winks)}/\ufffdbad\ufffd."), lines[1])
        self.assertIn(lines[2], [os.strerror(errno.EPERM), os.strerror(errno.EACCES)])
        app.answer("OK")
        self.assertTrue(app.no_box(), "a success box followed the failure")
        self.assertEqual(self.prefix.listing(), before)
        self.assertIsNone(app.process.poll(), app.output.read_text(errors="replace"))


if __name__ == "__main__":
    unittest.main()
