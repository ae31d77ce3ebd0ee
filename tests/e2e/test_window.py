"""The main window as the screen shows it: layout, text, fonts, focus, keys, hints, icon."""

import itertools
import subprocess
import unittest

import pyatspi
from kestrova_e2e import KestrovaTestCase
from window_texts import CAPTION, DESCRIPTION, INSTRUCTION, WARNING, WARNING_TEXT

# Pure red reads at only 3.7:1 on Adwaita's grey; "Warning:" takes the theme's own red.
BLUE, RED = (0, 0, 255), (0xcc, 0, 0)
WINE_FONTS = "/usr/share/wine/fonts"


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def same_row(a, b):
    return overlap((0, a[1], 1, a[3]), (0, b[1], 1, b[3]))


class WindowTest(KestrovaTestCase):

    def test_the_window_is_its_fixed_size_and_centred(self):
        app = self.start()
        self.assertEqual(app.client_size(), (312, 206))
        window = app.window.get_geometry()
        origin = app.window.translate_coords(self.screen.x.screen().root, 0, 0)
        self.assertEqual((window.width, window.height), (312, 206))
        self.assertAlmostEqual(-origin.x, (self.screen.width - 312) / 2, delta=1)
        self.assertAlmostEqual(-origin.y, (self.screen.height - 206) / 2, delta=1)
        self.assertEqual(app.window.get_wm_name(), "Kestrova")

    def test_the_window_scales_with_the_screen_resolution(self):
        # 1.5 times the usual 96 dots per inch.
        app = self.start(environment={"GDK_DPI_SCALE": "1.5"})
        self.assertEqual(app.client_size(), (468, 309))
        self.assertEqual(app.box_of(app.text_box())[2:], (302, 30))

    def test_the_window_reads_top_to_bottom_and_no_text_is_cut_off(self):
        self.check_layout(self.start())

    def test_without_tahoma_the_system_font_is_not_cut_off_either(self):
        # Wine's fonts hidden behind an empty folder, in a mount namespace of the program's own.
        empty = self.folder / "no-fonts"
        empty.mkdir()
        hide = ["unshare", "--mount", "sh", "-c",
                f"mount --bind {empty} {WINE_FONTS} && exec \"$0\""]
        probe = subprocess.run(hide[:-1] + [f"mount --bind {empty} {WINE_FONTS}"],
                               capture_output=True)
        if probe.returncode != 0:
            self.skipTest("cannot hide Wine's fonts here: " + probe.stderr.decode().strip())
        app = self.start(wrapper=hide)
        self.check_layout(app)
        # The text is drawn smaller than Tahoma's 8.25 points (reported as 8), to fit.
        description = app.controls()[DESCRIPTION]
        attributes = dict(item.split(":", 1)
                          for item in description.queryText().getAttributeRun(0, True)[0])
        self.assertLess(float(attributes["size"]), 8, attributes["size"])

    def check_layout(self, app, shown=lambda english: english):
        """Checks the window's layout, finding each label by its text: the English, or what
        shown(english) gives in the language the program runs in."""
        controls = app.controls()
        boxes = {name: app.box_of(control) for name, control in controls.items()}
        client = (0, 0) + app.client_size()
        description, instruction = boxes[shown(DESCRIPTION)], boxes[shown(INSTRUCTION)]
        caption, text_box, button = boxes[shown(CAPTION)], boxes["text box"], boxes["button"]
        warning, warning_text = boxes[shown(WARNING)], boxes[shown(WARNING_TEXT)]
        link = boxes["link"]
        notice = next(box for name, box in boxes.items() if "20" in name and box != link)

        rows = [description, instruction, caption, text_box, warning, notice]
        self.assertEqual(rows, sorted(rows, key=lambda box: box[1]), "not top to bottom")
        for left, right in [(text_box, button), (warning, warning_text), (notice, link)]:
            self.assertTrue(same_row(left, right) and left[0] + left[2] <= right[0],
                            f"{left} is not left of {right}")
        self.assertLess(caption[1] + caption[3], text_box[1] + 1, "caption not over text box")

        for (name, box), (other, other_box) in itertools.combinations(boxes.items(), 2):
            self.assertFalse(overlap(box, other_box), f"{name!r} overlaps {other!r}")
        for name, box in boxes.items():
            self.assertTrue(inside(box, client), f"{name!r} {box} leaves the window")

        # Every character is drawn within its label's box.
        for name, control in controls.items():
            if control.getRole() != pyatspi.ROLE_LABEL:
                continue
            text = control.queryText()
            self.assertEqual(text.getText(0, -1), name)
            extents = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            label_box = (extents.x, extents.y, extents.width, extents.height)
            for index in range(text.characterCount):
                character = tuple(text.getCharacterExtents(index, pyatspi.DESKTOP_COORDS))
                self.assertTrue(inside(character, label_box),
                                f"{name[index:index + 10]!r} of {name[:20]!r} is cut off")

    def test_fonts_weights_and_colours(self):
        app = self.start()
        controls = app.controls()

        def attributes(label):
            pairs = (item.split(":", 1) for item in
                     label.queryText().getAttributeRun(0, True)[0])
            return dict(pairs)

        for name in [CAPTION, WARNING, WARNING_TEXT]:
            self.assertTrue(attributes(controls[name])["family-name"].startswith("Tahoma"))
        self.assertEqual(attributes(controls[CAPTION])["weight"], "700")
        self.assertEqual(attributes(controls[WARNING])["weight"], "700")
        self.assertEqual(attributes(controls[WARNING])["fg-color"], "52428,0,0")
        self.assertEqual(attributes(controls[WARNING_TEXT])["weight"], "400")

        # The link is drawn in pure blue and underlined: some row of its box is blue across
        # most of its width (a thin line, so blended with the background). The red
        # "Warning:" shows the colours are read right.
        image = self.screen.pixels(app.window)
        link = app.box_of(controls["link"])
        self.assertGreater(image.count(RED, app.box_of(controls[WARNING])), 20)
        self.assertEqual(image.count(RED, link), 0)
        self.assertGreater(image.count(BLUE, link), 50)

        def bluish(pixel):
            red, green, blue = pixel
            return blue > red + 80 and blue > green + 80
        underline = max(image.count(bluish, (link[0], y, link[2], 1))
                        for y in range(link[1], link[1] + link[3]))
        self.assertGreater(underline, link[2] * 0.8, "the link is not underlined in blue")

    def test_focus_starts_in_the_text_box_and_tab_visits_only_it_and_the_button(self):
        app = self.start()
        self.screen.focus(app.window)
        self.assertEqual(app.focused(), ("text", ""))
        self.assertEqual(app.name(), "someone@example.com")
        visited = []
        for keys in [("Tab",), ("Tab",), ("Tab",), ("Shift_L", "Tab"), ("Shift_L", "Tab")]:
            app.keys(*keys)
            app.settle()
            visited.append(app.focused())
        button = ("push button", "Delete Winks")
        text_box = ("text", "")
        self.assertEqual(visited, [button, text_box, button, text_box, button])
        self.assertFalse(app.link().getState().contains(pyatspi.STATE_FOCUSABLE))

    def test_enter_in_the_text_box_does_not_press_the_button_but_alt_d_does(self):
        app = self.start()
        app.type_name("nobody@example.com")
        app.keys("Return")
        self.assertTrue(app.no_box(), "Enter pressed Delete Winks")
        app.keys("Alt_L", "d")
        self.assertEqual(app.read_box().text, self.not_found())
        app.answer("OK")

    def test_the_text_box_has_no_length_limit(self):
        app = self.start()
        long_name = "x" * 5000 + "@example.com"
        app.type_name(long_name)
        app.keys("End")
        app.keys("y")
        app.settle()
        self.assertEqual(app.name(), long_name + "y")

    def test_the_window_manager_is_asked_for_a_fixed_dialog(self):
        app = self.start()
        hints = app.window.get_wm_normal_hints()
        self.assertEqual((hints.min_width, hints.min_height), (312, 206))
        self.assertEqual((hints.max_width, hints.max_height), (312, 206))
        # _MOTIF_WM_HINTS: flags, functions, decorations, ...; functions MOVE (4) | CLOSE (32),
        # so no resize, minimise or maximise.
        motif = self.screen.property_values(app.window, "_MOTIF_WM_HINTS")
        self.assertTrue(motif[0] & 1, "no functions hint")
        self.assertEqual(motif[1], 4 | 32)
        window_type = self.screen.property_values(app.window, "_NET_WM_WINDOW_TYPE")
        self.assertEqual(window_type, [self.screen.atom("_NET_WM_WINDOW_TYPE_DIALOG")])

    def test_the_window_carries_the_application_icon(self):
        app = self.start()
        values = self.screen.property_values(app.window, "_NET_WM_ICON")
        self.assertIsNotNone(values, "no icon")
        sizes, position = [], 0
        while position < len(values):
            width, height = values[position], values[position + 1]
            pixels = values[position + 2:position + 2 + width * height]
            opaque = sum(1 for argb in pixels if (argb >> 24) & 0xFF == 0xFF)
            self.assertGreater(opaque, width * height // 3, f"{width}x{height} is mostly empty")
            sizes.append((width, height))
            position += 2 + width * height
        self.assertEqual(sorted(sizes), [(16, 16), (32, 32), (48, 48)])


if __name__ == "__main__":
    unittest.main()
