"""Where the program looks on Linux: started as the desktop menu starts it (no WINEPREFIX), it
finds Messenger in a prefix manager's prefix; `--prefix DIR` names the prefix itself."""

import shutil
import unittest

from box_texts import DELETED, NOT_FOUND
import pyatspi
from kestrova_e2e import App, KestrovaTestCase, Prefix, set_immutable, shown_lines

NAME = "someone@example.com"


class PrefixSearchTest(KestrovaTestCase):

    def setUp(self):
        super().setUp()
        # A home with one Bottles bottle and nothing else: no ~/.wine, no other manager.
        self.home = self.folder / "home"
        self.bottle = Prefix(self.home / ".local/share/bottles/bottles/Messenger",
                             self.build.account_number)
        (self.bottle.root / "system.reg").write_text("WINE REGISTRY Version 2\n")

    def start_from_menu(self, arguments=(), wait_window=True):
        """Starts the program as the desktop's menu does: no WINEPREFIX, HOME the fake home."""
        app = App(self.build, self.bottle, self.screen, arguments=arguments, environment={
            "HOME": str(self.home), "WINEPREFIX": None, "XDG_DATA_HOME": None,
            "XDG_CONFIG_HOME": None})
        self.addCleanup(app.stop)
        app.start(wait_window=wait_window)
        return app

    def test_started_from_the_menu_it_deletes_the_winks_of_a_bottles_prefix(self):
        winks = self.bottle.add_winks(NAME, ["a.dat", "b.dat", "c.dat", "keep.txt"])
        app = self.start_from_menu()
        app.type_name(NAME)
        app.press_delete()
        self.assertEqual(app.read_box().text, self.confirmation(2, NAME, self.bottle))
        app.answer("Yes")
        self.assertEqual(app.read_box().text, DELETED)
        app.answer("OK")
        self.assertEqual(sorted(path.name for path in winks.iterdir()), ["keep.txt"])

    def home_prefix(self, relative):
        prefix = Prefix(self.home / relative, self.build.account_number)
        (prefix.root / "system.reg").write_text("WINE REGISTRY Version 2\n")
        return prefix

    def test_each_press_deletes_in_the_first_prefix_that_still_has_winks(self):
        dot_wine = self.home_prefix(".wine")
        play_on_linux = self.home_prefix(".PlayOnLinux/wineprefix/MSN")
        first = dot_wine.add_winks(NAME, ["a.dat", "b.dat", "c.dat"])
        second = play_on_linux.add_winks(NAME, ["a.dat", "b.dat", "c.dat", "d.dat", "e.dat"])
        app = self.start_from_menu()
        app.type_name(NAME)
        for prefix, shown, winks in ((dot_wine, 2, first), (play_on_linux, 4, second)):
            app.press_delete()
            self.assertEqual(app.read_box().text, self.confirmation(shown, NAME, prefix))
            app.answer("Yes")
            self.assertEqual(app.read_box().text, DELETED)
            app.answer("OK")
            self.assertEqual(list(winks.iterdir()), [])

    def test_not_found_names_the_prefixes_searched_and_error_boxes_real_folders(self):
        app = self.start_from_menu()
        app.type_name(NAME)
        app.press_delete()
        box = app.read_box()
        self.assertEqual((box.text, box.icon),
                         (f"{NOT_FOUND}\n\nWine prefixes searched:\n{self.bottle.root}", "Error"))
        app.answer("OK")

        # A Wink that cannot be deleted: the box names it by its real path on disk.
        winks = self.bottle.add_winks(NAME, ["a.dat", "b.dat", "c.dat"])
        if not set_immutable(winks / "c.dat", True):
            self.skipTest("this file system or user cannot set the immutable flag (chattr +i)")
        self.addCleanup(set_immutable, winks / "c.dat", False)
        app.press_delete()
        self.assertEqual(app.read_box().text, self.confirmation(2, NAME, self.bottle))
        app.answer("Yes")
        box = app.read_box()
        self.assertIn(f"\n{winks / 'c.dat'}\n", box.text)
        self.assertNotIn("C:\\", box.text)
        app.answer("OK")

    def test_a_long_path_in_a_box_wraps_after_a_slash_and_the_box_stays_narrow(self):
        app = self.start_from_menu()
        window = self.screen.window_box(app.window)
        # Folder names with hyphens, where a line would otherwise break; the second is too
        # wide for a line of the box, so it may break anywhere, but widens nothing.
        for name, whole in [("my-long-bottle-name-for-messenger", True),
                            ("a-" * 40 + "bottle", False)]:
            with self.subTest(name=name[:20]):
                bottle = Prefix(self.home / ".local/share/bottles/bottles" / name,
                                self.build.account_number)
                (bottle.root / "system.reg").write_text("WINE REGISTRY Version 2\n")
                app.type_name(NAME)
                app.press_delete()
                box = app.read_box()
                placed = self.screen.window_box(app.box_window())
                label = next(label for label in pyatspi.findAllDescendants(
                    box.accessible, lambda a: a.getRole() == pyatspi.ROLE_LABEL)
                    if label.name.startswith(NOT_FOUND))
                path = self.path_lines(shown_lines(label), bottle.root)
                app.answer("OK")
                shutil.rmtree(bottle.root)

                self.assertIn(f"\n{bottle.root}\n", box.text + "\n")  # the text as given
                self.assertLessEqual(placed[2], window[2] * 1.5, f"box {placed}")
                self.assertGreater(len(path), 1, "the path was not wrapped")
                if whole:
                    for line in path[:-1]:
                        self.assertTrue(line.endswith("/"), f"the path broke at {line!r}")

    @staticmethod
    def path_lines(lines, root):
        """The shown lines that make up the paragraph holding the path `root`."""
        paragraph = []
        for line in lines:
            paragraph.append(line.rstrip("\n"))
            if line.endswith("\n") or line is lines[-1]:
                if "".join(paragraph) == str(root):
                    return paragraph
                paragraph = []
        return []

    def test_a_prefix_named_on_the_command_line_wins_over_the_search(self):
        self.bottle.add_winks(NAME, ["a.dat", "b.dat"])
        named = self.prefix  # the test's own prefix, outside every manager's folder
        (named.root / "system.reg").write_text("WINE REGISTRY Version 2\n")
        named.add_winks(NAME, ["a.dat", "b.dat", "c.dat", "d.dat"])
        for arguments in (["--prefix", str(named.root)], [f"--prefix={named.root}"]):
            with self.subTest(arguments=arguments):
                app = self.start_from_menu(arguments=arguments)
                app.type_name(NAME)
                app.press_delete()
                self.assertEqual(app.read_box().text, self.confirmation(3, NAME, named))
                app.answer("No")
                app.stop()

    def test_a_missing_or_empty_prefix_on_the_command_line_is_reported_and_the_window_opens(self):
        missing = self.folder / "no-such-prefix"
        no_folder = "The --prefix option needs the folder of a Wine prefix."
        cases = [
            (["--prefix", str(missing)],
             f"The folder given with --prefix does not exist:\n{missing}"),
            (["--prefix="], no_folder),
            (["--prefix", ""], no_folder),
        ]
        for arguments, problem in cases:
            with self.subTest(arguments=arguments):
                app = self.start_from_menu(arguments=arguments, wait_window=False)
                box = app.read_box()
                self.assertEqual((box.text, box.icon), (problem, "Error"))
                app.answer("OK")
                app.wait_window()
                app.type_name(NAME)
                app.press_delete()
                self.assertEqual(app.read_box().text, NOT_FOUND)
                app.answer("OK")
                app.stop()


if __name__ == "__main__":
    unittest.main()
