"""The window as desktops set up differently show it: light, dark and high-contrast themes,
a doubled screen scale and higher resolutions. Every text reads against its background, and
the window keeps its fonts and weights, only larger."""

import collections
import os

import pyatspi
import test_window
from kestrova_e2e import KestrovaTestCase, wait_for

CAPTION, WARNING, WARNING_TEXT = "Sign-In Name:", "Warning:", "Deleted Winks can not be recovered!"
BOLD, REGULAR = [CAPTION, WARNING], WARNING_TEXT
READABLE = 4.5
# The window backgrounds of GTK's own themes; GTK quietly falls back to Adwaita for a theme
# it does not know, so this also shows that the theme asked for is the one drawn.
THEMES = {
    "Adwaita": (0xf6, 0xf5, 0xf4),
    "Adwaita:dark": (0x35, 0x35, 0x35),
    "HighContrast": (0xfd, 0xfd, 0xfc),
    "HighContrastInverse": (0x30, 0x30, 0x30),
}
TAHOMA = os.path.exists("/usr/share/wine/fonts/tahoma.ttf")


def luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(c) for c in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    a, b = sorted([luminance(first), luminance(second)])
    return (b + 0.05) / (a + 0.05)


def attributes(accessible):
    """The text attributes AT-SPI gives for the start of an accessible's text."""
    run = accessible.queryText().getAttributeRun(0, True)[0]
    return dict(item.split(":", 1) for item in run)


def colour(attribute):
    """An AT-SPI colour ("65535,0,0", 16 bits a channel) as 8-bit RGB."""
    return tuple(int(channel) // 257 for channel in attribute.split(","))


def scaled(box, factor):
    return tuple(round(value * factor) for value in box)


class Looks:
    """What one run of the program shows, read once: the window's pixels and its controls."""

    def __init__(self, app, screen, factor):
        self.app, self.factor = app, factor  # factor: device pixels per AT-SPI pixel
        self.controls = app.controls()
        # A window just mapped shows black until it has drawn itself.
        app.settle()
        self.image = wait_for("the window drawn",
                              lambda: (lambda image: image.pixel(1, 1) != (0, 0, 0) and image)(
                                  screen.pixels(app.window)))

    def box(self, name):
        """A control's box in the window's device pixels."""
        return scaled(self.app.box_of(self.controls[name]), self.factor)

    def colours(self, name):
        return collections.Counter(
            self.image.pixel(x, y) for x0, y0, w, h in [self.box(name)]
            for y in range(y0, y0 + h) for x in range(x0, x0 + w))

    def background(self, name):
        """What lies behind a control's text: the commonest colour in its box."""
        return self.colours(name).most_common(1)[0][0]

    def strongest(self, name):
        """The colour that stands out most from the background among those drawn often enough
        to be text rather than a stray edge pixel."""
        background = self.background(name)
        often = [c for c, count in self.colours(name).items() if count >= 4 * self.factor]
        return max(often, key=lambda c: contrast(c, background))

    def text_box(self, name):
        """A one-line label's text (x, y, width, height) in AT-SPI pixels of the window, from
        its characters' extents."""
        text = self.controls[name].queryText()
        first = text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
        last = text.getCharacterExtents(text.characterCount - 1, pyatspi.DESKTOP_COORDS)
        window = self.app.main_window().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (first[0] - window.x, first[1] - window.y, last[0] + last[2] - first[0], first[3])

    def text_width(self, name):
        return self.text_box(name)[2]

    def ink(self, name):
        """How heavily a label's text is drawn: the share of its text's area covered by its
        colour, each pixel counted by how far it is from the background towards the text."""
        background = self.background(name)
        foreground = colour(attributes(self.controls[name])["fg-color"])
        full = luminance(foreground) - luminance(background)
        x, y, width, height = scaled(self.text_box(name), self.factor)
        covered = sum((luminance(self.image.pixel(px, py)) - luminance(background)) / full
                      for py in range(y, y + height) for px in range(x, x + width))
        return covered / (width * height)

    def underline_and_letters(self, name):
        """The first and last columns, in device pixels of the window, of a label's underline
        (the rows inked most of the way across) and of its letters (the other inked rows)."""
        background, text = self.background(name), self.strongest(name)
        full = luminance(text) - luminance(background)
        x0, y0, width, height = self.box(name)
        rows = [[x for x in range(x0, x0 + width)
                 if (luminance(self.image.pixel(x, y)) - luminance(background)) / full > 0.5]
                for y in range(y0, y0 + height)]
        widest = max(len(row) for row in rows)
        underline = [x for row in rows if len(row) >= widest * 0.8 for x in row]
        letters = [x for row in rows if 0 < len(row) < widest * 0.8 for x in row]
        return (min(underline), max(underline)), (min(letters), max(letters))


class LooksTest(KestrovaTestCase):

    def look(self, factor=1, **options):
        app = self.start(**options)
        test_window.WindowTest.check_layout(self, app)  # nothing cut off, nothing overlaps
        return Looks(app, self.screen, factor)

    def check_readable(self, looks, theme):
        window = looks.background(WARNING_TEXT)
        self.assertEqual(window, THEMES[theme], "not the theme asked for")
        for name, control in looks.controls.items():
            if control.getRole() == pyatspi.ROLE_LABEL:
                # A label has no background of its own (AT-SPI says black): the window's shows.
                text, background = colour(attributes(control)["fg-color"]), looks.background(name)
            elif name == "text box":
                given = attributes(control)
                text, background = colour(given["fg-color"]), colour(given["bg-color"])
            else:  # the button and the link give no text attributes: read their pixels
                text, background = looks.strongest(name), looks.background(name)
            self.assertGreaterEqual(contrast(text, background), READABLE,
                                    f"{theme}: {name[:20]!r} {text} on {background}")

    def check_fonts(self, looks):
        for name in BOLD + [REGULAR]:
            given = attributes(looks.controls[name])
            self.assertEqual(given["weight"], "700" if name in BOLD else "400", name)
            if TAHOMA:
                self.assertTrue(given["family-name"].startswith("Tahoma"), given["family-name"])
        # The weight as drawn, not only as asked for: bold text carries clearly more ink.
        regular = looks.ink(REGULAR)
        for name in BOLD:
            self.assertGreater(looks.ink(name), regular * 1.25,
                               f"{name!r} is drawn no heavier than {REGULAR!r}")
        # The link's underline runs under its letters from the first to the last, and no
        # further, give or take a device pixel.
        underline, letters = looks.underline_and_letters("link")
        self.assertAlmostEqual(underline[0], letters[0], delta=1, msg=(underline, letters))
        self.assertAlmostEqual(underline[1], letters[1], delta=1, msg=(underline, letters))

    def test_every_text_reads_on_each_theme(self):
        for theme in THEMES:
            with self.subTest(theme=theme):
                looks = self.look(environment={"GTK_THEME": theme})
                self.check_readable(looks, theme)
                self.check_fonts(looks)
                looks.app.stop()

    def test_a_theme_whose_links_wear_its_text_colour_keeps_the_link_blue(self):
        # A theme that gives links no rule of its own draws them in its text colour: that is
        # not a link colour on offer. On its dark background the dialog's blue does not read,
        # so the link is that blue lightened, still a blue, never the theme's grey text.
        theme = self.folder / "themes" / "TextColouredLinks" / "gtk-3.0"
        theme.mkdir(parents=True)
        (theme / "gtk.css").write_text("* { color: #e0e0e0; background-color: #303030; }\n")
        app = self.start(environment={"GTK_THEME": "TextColouredLinks",
                                      "XDG_DATA_HOME": str(self.folder)})
        looks = Looks(app, self.screen, 1)
        self.assertEqual(looks.background("link"), (0x30, 0x30, 0x30), "not the theme asked for")
        red, green, blue = link = looks.strongest("link")
        self.assertGreaterEqual(contrast(link, (0x30, 0x30, 0x30)), READABLE, link)
        self.assertTrue(blue > red + 40 and blue > green + 40, f"the link is not blue: {link}")

    def test_a_doubled_screen_scale_keeps_the_fonts_and_weights(self):
        plain = self.look()
        widths = {name: plain.text_width(name) for name in BOLD + [REGULAR]}
        plain.app.stop()
        looks = self.look(factor=2, environment={"GDK_SCALE": "2"})
        self.assertEqual(self.screen.window_box(looks.app.window)[2:], (624, 412))
        self.check_fonts(looks)
        self.check_readable(looks, "Adwaita")
        # Laid out exactly as at scale 1: the same font, each pixel drawn twice over.
        self.assertEqual({name: looks.text_width(name) for name in widths}, widths)

    def test_higher_resolutions_keep_the_fonts_and_weights(self):
        plain = self.look()
        widths = {name: plain.text_width(name) for name in BOLD + [REGULAR]}
        plain.app.stop()
        for dpi, size in [(144, (468, 309)), (192, (624, 412))]:
            with self.subTest(dpi=dpi):
                self.screen.set_x_resources(f"Xft.dpi:\t{dpi}\n")
                self.addCleanup(self.screen.set_x_resources, None)
                looks = self.look()
                self.screen.set_x_resources(None)
                self.assertEqual(looks.app.client_size(), size)
                self.check_fonts(looks)
                self.check_readable(looks, "Adwaita")
                # The same fonts, larger: each text as wide as at 96 dpi times the ratio,
                # give or take the rounding of each character's advance.
                for name, width in widths.items():
                    self.assertAlmostEqual(looks.text_width(name) / width, dpi / 96,
                                           delta=0.08, msg=name)
                looks.app.stop()


class BoxPlacementTest(KestrovaTestCase):
    """The message boxes sit with the window: centred on it, not much wider than it."""

    def check_box_sits_with_the_window(self, app):
        self.prefix.add_winks("someone@example.com", ["a.dat", "b.dat"])
        app.press_delete()
        box = app.read_box()
        self.assertTrue(box.text.startswith("There are 1 Winks"), box.text)
        window = self.screen.window_box(app.window)
        placed = self.screen.window_box(app.box_window())
        self.assertLessEqual(placed[2], window[2] * 1.5, f"box {placed} beside window {window}")
        for axis in (0, 1):
            centre = window[axis] + window[axis + 2] / 2
            self.assertAlmostEqual(placed[axis] + placed[axis + 2] / 2, centre, delta=2,
                                   msg=f"box {placed} not centred on window {window}")
        # Wrapped, the whole text still shows, each line within the box.
        label = next(label for label in pyatspi.findAllDescendants(
            box.accessible, lambda a: a.getRole() == pyatspi.ROLE_LABEL)
            if label.name.startswith("There are"))
        extents = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        alert = box.accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertLessEqual(extents.x + extents.width, alert.x + alert.width)
        self.assertGreaterEqual(extents.height, 3 * 12, "the text was not wrapped")
        app.answer("No")

    def test_a_box_is_centred_on_the_window_and_at_most_half_as_wide_again(self):
        self.check_box_sits_with_the_window(self.start())

    def test_so_it_is_at_a_doubled_screen_scale(self):
        self.check_box_sits_with_the_window(self.start(environment={"GDK_SCALE": "2"}))
