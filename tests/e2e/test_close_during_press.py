"""A press of Delete Winks that the close overtakes does nothing once the window has gone.

The press runs from an idle callback, so a close request that arrives with the click is handled
first. The window is gone before the press comes up, and GTK's main loop has been told to end,
yet the loop can still run once more: when the program owns the clipboard and the desktop has a
clipboard manager, GTK runs it at exit until the manager has taken the clipboard's contents.
"""

import os
import select
import signal
import threading
import unittest

from Xlib import X, display, protocol
from Xlib.ext import xtest

import pyatspi

from kestrova_e2e import KestrovaTestCase, wait_for

NAME = "someone@example.com"


class ClipboardManager:
    """A desktop's clipboard manager on its own X connection: it owns CLIPBOARD_MANAGER and
    answers each program's request to keep its clipboard (target SAVE_TARGETS) as done."""

    def __init__(self, screen_name):
        self.x = display.Display(screen_name)
        window = self.x.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        window.set_selection_owner(self.x.intern_atom("CLIPBOARD_MANAGER"), X.CurrentTime)
        self.x.sync()
        self.requests = []  # the targets asked of the manager
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    def _serve(self):
        while not self._stop.is_set():
            select.select([self.x], [], [], 0.05)
            while self.x.pending_events():
                event = self.x.next_event()
                if event.type != X.SelectionRequest:
                    continue
                self.requests.append(self.x.get_atom_name(event.target))
                event.requestor.send_event(protocol.event.SelectionNotify(
                    time=event.time, requestor=event.requestor, selection=event.selection,
                    target=event.target, property=event.property))
                self.x.flush()
        self.x.close()  # the server gives CLIPBOARD_MANAGER up with the connection

    def close(self):
        self._stop.set()
        self._thread.join()


class CloseDuringPressTest(KestrovaTestCase):

    def test_a_press_overtaken_by_the_close_does_nothing_after_the_window_has_gone(self):
        self.prefix.add_winks(NAME, ["a.dat", "b.dat", "c.dat"])
        before = self.prefix.listing()
        manager = ClipboardManager(self.screen.name)
        self.addCleanup(manager.close)
        app = self.start()
        app.type_name(NAME)
        app.text_box().queryEditableText().copyText(0, len(NAME))
        wait_for("the program to own the clipboard", lambda: self.screen.x.get_selection_owner(
            self.screen.atom("CLIPBOARD")) != X.NONE)

        box = app.button().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

        def click_delete_winks():
            self.screen.move_pointer(box.x + box.width // 2, box.y + box.height // 2)
            xtest.fake_input(self.screen.x, X.ButtonPress, 1)
            xtest.fake_input(self.screen.x, X.ButtonRelease, 1)
            self.screen.x.sync()

        # The click lands on Delete Winks: on its own, it asks.
        click_delete_winks()
        app.answer("No")
        self.assertTrue(app.no_box())

        # The click and a close request wait together while the program is held; the close
        # comes first.
        os.kill(app.process.pid, signal.SIGSTOP)
        try:
            click_delete_winks()
            app.close_window()
        finally:
            os.kill(app.process.pid, signal.SIGCONT)
        status = app.wait_exit()
        output = app.output.read_text(errors="replace")
        self.assertEqual(status, 0, output)
        self.assertNotIn("CRITICAL", output)
        # The loop that outlives the window did run: the program handed its clipboard over.
        self.assertEqual(manager.requests, ["SAVE_TARGETS"])
        self.assertEqual(self.prefix.listing(), before)


if __name__ == "__main__":
    unittest.main()
