"""Windows Live Messenger's Winks (its object store's Winks3 folder), driven through the window
and checked on the files: in a prefix that the test builds, and in a fresh one that Wine
itself makes."""

import getpass
import os
import shutil
import subprocess
import unittest
from pathlib import Path

from box_texts import DELETED, NO_WINKS, confirmation
from kestrova_e2e import App, KestrovaTestCase

NAME = "jane@example.com"
PARTS = (".dt2", ".id2", ".png")


def live_confirmation(shown, winks):
    """The question before a delete in a Windows Live store, then its real Winks3 folder."""
    return f"{confirmation(shown)}\n\n{os.path.realpath(winks)}/"


class WindowsLiveTest(KestrovaTestCase):

    def test_yes_deletes_the_three_parts_of_each_wink_after_msn_sevens_store(self):
        # MSN 7's store comes first: a lone Wink there is none, and it stays.
        self.prefix.add_winks(NAME, ["lone.dat"])
        winks = self.prefix.add_live_winks(NAME.upper(), ["3Gc+Yw==", "k9pQ="],
                                           others=["desktop.ini", "loose.png", "old.dat"],
                                           folders=["x.dt2"])
        (winks.parent / "Emoticons").mkdir()
        (winks.parent / "Emoticons" / "e.png").write_text("e")
        before = self.prefix.listing()
        app = self.start()
        app.type_name(NAME)
        box = self.press_and_read(app)
        self.assertEqual((box.text, box.icon), (live_confirmation(2, winks), "Warning"))
        app.answer("Yes")
        self.assertEqual(app.read_box().text, DELETED)
        app.answer("OK")

        gone = {str((winks / name).relative_to(self.prefix.root))
                for name in ["3Gc+Yw==" + part for part in PARTS]
                + ["k9pQ=" + part for part in PARTS] + ["loose.png"]}
        after = self.prefix.listing()
        self.assertEqual(set(before) - set(after), gone)
        self.assertEqual({key: before[key] for key in after}, after, "something else changed")

        box = self.press_and_read(app)
        self.assertEqual(box.text, NO_WINKS)
        app.answer("OK")


class WinebootPrefix:
    """A prefix made by Wine itself (wineboot), in `root`, for App to run the program on."""

    def __init__(self, root):
        self.root = Path(root)


class FreshWinePrefixTest(KestrovaTestCase):
    """A fresh prefix made by `wineboot`, holding only a Windows Live store with three Winks
    and a desktop.ini: one press empties it of the nine Wink files."""

    def setUp(self):
        super().setUp()
        wine = shutil.which("wine") or shutil.which("wine64", path="/usr/lib/wine")
        if wine is None:
            self.skipTest("needs Wine to make a prefix")
        root = self.folder / "wineboot"
        environment = {name: value for name, value in os.environ.items()
                       if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        environment.update({"WINEPREFIX": str(root), "WINEDEBUG": "-all"})
        subprocess.run([wine, "wineboot", "-i"], env=environment, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
        # Wine writes user.reg when its server ends.
        wineserver = shutil.which("wineserver") or "/usr/lib/wine/wineserver"
        subprocess.run([wineserver, "-w"], env=environment, check=True, timeout=120)
        self.wine_prefix = WinebootPrefix(root)

    def test_one_press_deletes_the_nine_wink_files_and_leaves_desktop_ini(self):
        local = self.wine_prefix.root / "drive_c" / "users" / getpass.getuser() / "AppData" / "Local"
        self.assertTrue(local.is_dir(), f"Wine made no {local}")
        self.assertFalse((self.wine_prefix.root / "drive_c" / "users" / getpass.getuser()
                          / "AppData" / "Roaming" / "Microsoft" / "MSN Messenger").exists())
        winks = local / "Microsoft" / "Messenger" / NAME / "ObjectStore" / "Winks3"
        winks.mkdir(parents=True)
        for base in ["3Gc+Yw==", "Zm9v+A==", "YmFy"]:
            for part in PARTS:
                (winks / (base + part)).write_bytes(b"wink")
        (winks / "desktop.ini").write_text("[.ShellClassInfo]\n")

        app = App(self.build, self.wine_prefix, self.screen)
        self.addCleanup(app.stop)
        app.start()
        app.type_name(NAME)
        box = self.press_and_read(app)
        self.assertEqual(box.text, live_confirmation(3, winks))
        app.answer("Yes")
        self.assertEqual(app.read_box().text, DELETED)
        app.answer("OK")
        self.assertEqual(sorted(path.name for path in winks.iterdir()), ["desktop.ini"])


if __name__ == "__main__":
    unittest.main()
