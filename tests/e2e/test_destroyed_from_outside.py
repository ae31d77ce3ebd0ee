"""Windows destroyed from outside, as a window manager's or a tool's destroy does it
(XDestroyWindow, `xdotool windowclose`), rather than asked to close. A main window destroyed so
is closed: the boxes it owns go as a No, nothing is deleted, Unload runs once (the site opens
once) and the program ends with status 0 and no GTK critical. A box destroyed so is a No.

Nothing here may be read after it was freed, inside GTK too: with KESTROVA_E2E_MEMCHECK=valgrind
(scripts/test-e2e.sh runs them so, once more) the program runs under valgrind's memcheck, and
an invalid read or write gives it a failure status."""

import os
import unittest

from kestrova_e2e import REPO, KestrovaTestCase, wait_for

NAME = "someone@example.com"


class DestroyedFromOutsideTest(KestrovaTestCase):

    def start(self, **options):
        if os.environ.get("KESTROVA_E2E_MEMCHECK") == "valgrind":
            self.memcheck_log = self.folder / "memcheck.log"
            options["wrapper"] = [
                "valgrind", "--undef-value-errors=no", "--leak-check=no", "--error-exitcode=97",
                f"--suppressions={REPO / 'scripts' / 'valgrind-suppressions.txt'}",
                f"--log-file={self.memcheck_log}"]
        return super().start(**options)

    def destroy(self, window):
        """XDestroyWindow from another client, as `xdotool windowclose` sends it."""
        window.destroy()
        self.screen.x.sync()

    def assert_ended_cleanly(self, app):
        status = app.wait_exit()
        output = app.output.read_text(errors="replace")
        if getattr(self, "memcheck_log", None):
            output += self.memcheck_log.read_text(errors="replace")
        self.assertEqual(status, 0, output)
        for fault in ("CRITICAL", "AddressSanitizer", "runtime error:"):
            self.assertNotIn(fault, output)

    def assert_site_opened_once(self, app, address):
        self.assertEqual(app.wait_launches(1), [[address]])
        self.assertEqual(app.launches(), [[address]])

    def test_an_idle_window_destroyed_is_closed(self):
        app = self.start()
        address = app.link().name
        self.destroy(app.window)
        self.assert_ended_cleanly(app)
        self.assert_site_opened_once(app, address)

    def start_with_confirmation_up(self):
        """The program asking to delete an account's two Winks; it, the link's address, and the
        prefix's listing before anything was deleted."""
        self.prefix.add_winks(NAME, ["a.dat", "b.dat", "c.dat"])
        before = self.prefix.listing()
        app = self.start()
        address = app.link().name
        app.type_name(NAME)
        self.assertEqual(self.press_and_read(app).text, self.confirmation(2, NAME))
        return app, address, before

    def test_a_window_destroyed_under_the_confirmation_declines_it(self):
        app, address, before = self.start_with_confirmation_up()
        box_window = app.box_window()
        self.destroy(app.window)
        self.assert_ended_cleanly(app)
        self.assertIsNone(self.screen.find_window("Kestrova", transient=True), box_window)
        self.assert_site_opened_once(app, address)
        self.assertEqual(self.prefix.listing(), before)

    def test_a_box_destroyed_is_a_no(self):
        app, address, before = self.start_with_confirmation_up()
        self.destroy(app.box_window())
        wait_for("the box to go", lambda: not app.box_is_up())
        self.assertTrue(app.no_box(), "a box followed the destroyed one")
        self.assertEqual(self.prefix.listing(), before)
        # The window carries on, and asks again.
        self.assertEqual(self.press_and_read(app).text, self.confirmation(2, NAME))
        app.answer("No")
        app.close_window()
        self.assert_ended_cleanly(app)
        self.assert_site_opened_once(app, address)
        self.assertEqual(self.prefix.listing(), before)


if __name__ == "__main__":
    unittest.main()
