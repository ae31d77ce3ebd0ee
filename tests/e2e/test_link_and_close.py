"""The web site link and the close: each opens the web site once, and the close always ends
the program cleanly."""

import unittest

from kestrova_e2e import KestrovaTestCase

TOOLTIP = "Visit Dallimore to get lots of MSN Messenger downloads!"
NAME = "someone@example.com"


class LinkAndCloseTest(KestrovaTestCase):

    def test_each_click_on_the_link_opens_the_web_site_once(self):
        app = self.start()
        link = app.link()
        address = link.name
        self.assertTrue(address.startswith("https://"), address)
        self.assertEqual(link.description, TOOLTIP)
        for clicks in range(1, 4):
            app.click_link()
            self.assertEqual(app.wait_launches(clicks), [[address]] * clicks)
        self.assertTrue(app.no_box())
        self.assertEqual(len(app.launches()), 3)
        self.assertIsNone(app.process.poll())

    def test_a_screen_readers_press_does_nothing_while_a_box_is_up(self):
        # A box holds the window's input, so a click goes nowhere; a screen reader's press,
        # which reaches a control regardless, does nothing either.
        self.prefix.add_winks(NAME, ["a.dat", "b.dat"])
        app = self.start()
        address = app.link().name
        app.type_name(NAME)
        self.assertEqual(self.press_and_read(app).text, self.confirmation(1, NAME))
        app.click_link()
        app.settle()
        self.assertEqual(app.launches(), [], "the link opened the site under the confirmation")
        app.answer("No")
        self.assertTrue(app.no_box())
        self.assertEqual(app.launches(), [])
        # Once the box is answered, the link works.
        app.click_link()
        self.assertEqual(app.wait_launches(1), [[address]])

    def test_delete_winks_does_nothing_while_the_links_failure_box_is_up(self):
        self.prefix.add_winks(NAME, ["a.dat", "b.dat"])
        app = self.start(opener=False)
        app.type_name(NAME)
        app.click_link()
        self.assertEqual(app.read_box().icon, "Error")
        app.press_delete()
        app.settle()
        self.assertEqual(app.boxes_up(), 1, "Delete Winks asked over the link's failure box")
        app.answer("OK")
        self.assertTrue(app.no_box())

    def test_the_pointer_over_the_link_is_the_ordinary_arrow(self):
        app = self.start()
        origin = app.window.translate_coords(self.screen.x.screen().root, 0, 0)

        def pointer_over(control):
            x, y, width, height = app.box_of(control)
            self.screen.move_pointer(-origin.x + x + width // 2, -origin.y + y + height // 2)
            app.settle()
            return self.screen.cursor_image()

        arrow = pointer_over(app.controls()["Sign-In Name:"])
        # The text box's I-beam shows the probe tells pointers apart.
        self.assertNotEqual(pointer_over(app.text_box()), arrow)
        self.assertEqual(pointer_over(app.link()), arrow)

    def test_a_close_request_opens_the_web_site_once_and_exits_0(self):
        app = self.start()
        address = app.link().name
        app.close_window()
        self.assertEqual(app.wait_exit(), 0)
        self.assertEqual(app.wait_launches(1), [[address]])
        self.assertEqual(len(app.launches()), 1)

    def test_a_failed_launch_is_reported_and_the_close_still_exits_0(self):
        app = self.start(opener=False)  # no xdg-open anywhere on PATH
        app.click_link()
        box = app.read_box()
        self.assertEqual((box.icon, box.buttons), ("Error", ["OK"]))
        self.assertIn(app.link().name, box.text)
        app.answer("OK")
        app.close_window()
        self.assertEqual(app.wait_exit(), 0)

    def test_an_opener_that_finds_no_program_is_reported_and_the_close_stays_silent(self):
        # xdg-open is there but exits 3, as it does on a desktop with no browser.
        app = self.start(opener_exit=3)
        address = app.link().name
        app.click_link()
        box = app.read_box()
        self.assertEqual((box.text, box.icon, box.buttons),
                         (f"The web site could not be opened:\n{address}\n"
                          "xdg-open found no program to open it", "Error", ["OK"]))
        app.answer("OK")
        self.assertEqual(app.launches(), [[address]])
        # The close launches once more; a box would hold the program open.
        app.close_window()
        self.assertEqual(app.wait_exit(), 0)
        self.assertEqual(app.wait_launches(2), [[address]] * 2)
        self.assertEqual(len(app.launches()), 2)


if __name__ == "__main__":
    unittest.main()
