"""The command line, read by GLib's option parser with GTK's options beside the program's:
the help needs no display, and a line that cannot be read ends the program before any window."""

import os
import re
import subprocess
import unittest

from Xlib import X, display

from kestrova_e2e import DEFAULT_TIMEOUT, REPO, KestrovaTestCase

# Options of GTK's own group: --help-all shows them, --help does not.
GTK_OPTIONS = ["--class=CLASS", "--name=NAME", "--gtk-module=MODULES", "--g-fatal-warnings"]
HINT = "Run 'kestrova --help' to see the options.\n"


def project_version():
    text = (REPO / "CMakeLists.txt").read_text()
    return re.search(r"^project\(Kestrova VERSION ([0-9.]+) ", text, re.MULTILINE).group(1)


def option_names(page):
    """The options a help page lists, as each is written at the start of its line."""
    return [next(word for word in line.split() if word.startswith("--"))
            for line in page.splitlines() if line.startswith("  -")]


class CommandLineTest(KestrovaTestCase):

    def run_program(self, arguments, screen=None, locale=None, stdout=subprocess.PIPE):
        """Runs the program to its end, on `screen` or with no display at all; its standard
        output goes to `stdout` (an open file), else it is read."""
        environment = {name: value for name, value in os.environ.items()
                       if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        if screen is not None:
            environment["DISPLAY"] = screen.name
        if locale is not None:
            environment["LC_ALL"] = locale
        environment["WINEPREFIX"] = str(self.prefix.root)
        return subprocess.run([str(self.build.program)] + arguments, env=environment,
                              stdout=stdout, stderr=subprocess.PIPE, text=True,
                              timeout=DEFAULT_TIMEOUT)

    def test_the_help_pages_need_no_display(self):
        own = ["--prefix=DIR", "--version"]
        cases = [
            # arguments, lists the program's options, lists GTK's
            (["--help"], True, False),
            (["-h"], True, False),
            (["--help-all"], True, True),
            (["--help-gtk"], False, True),
        ]
        for arguments, lists_own, lists_gtk in cases:
            with self.subTest(arguments=arguments):
                done = self.run_program(arguments)
                self.assertEqual((done.returncode, done.stderr), (0, ""))
                # The ellipsis after OPTION is the locale's.
                self.assertTrue(done.stdout.startswith("Usage:\n  kestrova [OPTION"),
                                done.stdout)
                names = option_names(done.stdout)
                for option in own:
                    self.assertEqual(option in names, lists_own, option)
                for option in GTK_OPTIONS:
                    self.assertEqual(option in names, lists_gtk, option)
        self.assertIn("  --prefix=DIR             Search only the Wine prefix DIR for "
                      "Messenger's data\n", self.run_program(["--help"]).stdout)

    def test_the_readme_and_the_man_page_list_the_options_as_the_help_prints_them(self):
        page = self.run_program(["--help"], locale="C.UTF-8").stdout
        readme = (REPO / "README.md").read_text(encoding="utf-8")
        shown = re.search(r"`kestrova --help`\s+needs no display and prints:\n\n```text\n(.*?)```",
                          readme, re.DOTALL)
        self.assertIsNotNone(shown, "no --help block in the README")
        self.assertEqual(shown.group(1).rstrip("\n"), page.rstrip("\n"))

        man = (REPO / "debian" / "kestrova.1").read_text(encoding="utf-8").replace("\\-", "-")
        lines = man.split(".SH OPTIONS\n")[1].split("\n.SH ")[0].splitlines()
        in_man = [re.search(r"--[a-z-]+", lines[i + 1]).group(0)
                  for i, line in enumerate(lines) if line == ".TP"]
        self.assertEqual(in_man, [name.split("=")[0] for name in option_names(page)])

    def test_version_needs_no_display(self):
        done = self.run_program(["--version"])
        self.assertEqual((done.returncode, done.stdout, done.stderr),
                         (0, f"kestrova {project_version()}\n", ""))

    def test_a_page_that_cannot_be_written_fails_and_says_why(self):
        # A full disk takes the page and gives an error only when it is written out.
        with open("/dev/full", "w") as full:
            for arguments in (["--version"], ["--help"], ["--help-all"]):
                with self.subTest(arguments=arguments):
                    done = self.run_program(arguments, locale="C.UTF-8", stdout=full)
                    self.assertEqual((done.returncode, done.stderr),
                                     (1, "kestrova: No space left on device\n"))

    def test_a_line_that_cannot_be_read_is_refused_before_any_window(self):
        cases = [
            (["--bogus"], "kestrova: Unknown option --bogus\n"),
            (["--prefix"], "kestrova: Missing argument for --prefix\n"),
            (["--prefix=/tmp", "stray"], "kestrova: Unexpected argument: stray\n"),
        ]
        # A connection of its own that hears of every window made or shown on the screen.
        watcher = display.Display(self.screen.name)
        self.addCleanup(watcher.close)
        watcher.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        watcher.sync()
        for arguments, reason in cases:
            with self.subTest(arguments=arguments):
                done = self.run_program(arguments, screen=self.screen)
                self.assertEqual((done.returncode, done.stdout, done.stderr),
                                 (2, "", reason + HINT))
                watcher.sync()
                events = [watcher.next_event() for _ in range(watcher.pending_events())]
                self.assertEqual([event for event in events
                                  if event.type in (X.CreateNotify, X.MapNotify)], [])
        # The watcher does hear of a window: the program on an empty line.
        self.start()
        watcher.sync()
        events = [watcher.next_event() for _ in range(watcher.pending_events())]
        self.assertIn(X.MapNotify, [event.type for event in events])


if __name__ == "__main__":
    unittest.main()
