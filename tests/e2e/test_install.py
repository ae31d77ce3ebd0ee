"""What `cmake --install` puts on a system: the program, its icons and its menu entry."""

import configparser
import struct
import subprocess
import unittest

from kestrova_e2e import KestrovaTestCase


def png_size(path):
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


class InstallTest(KestrovaTestCase):

    def test_install_places_the_program_icons_and_desktop_entry(self):
        root = self.folder / "installed"
        subprocess.run(["cmake", "--install", str(self.build.folder), "--prefix", str(root)],
                       check=True, capture_output=True)
        program = root / "bin" / "kestrova"
        self.assertTrue(program.is_file() and program.stat().st_mode & 0o111)
        icons = root / "share" / "icons" / "hicolor"
        for size in (16, 32, 48):
            self.assertEqual(png_size(icons / f"{size}x{size}" / "apps" / "kestrova.png"),
                             (size, size))
        self.assertTrue((icons / "scalable" / "apps" / "kestrova.svg").is_file())

        desktop = root / "share" / "applications" / "kestrova.desktop"
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(desktop, encoding="utf-8")
        section = entry["Desktop Entry"]
        self.assertEqual(section["Exec"], program.name)
        self.assertEqual(section["Icon"], "kestrova")
        self.assertEqual(section["Name"], "Kestrova")
        self.assertEqual(section["Type"], "Application")
        check = subprocess.run(["desktop-file-validate", str(desktop)],
                               capture_output=True, text=True)
        self.assertEqual((check.returncode, check.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
