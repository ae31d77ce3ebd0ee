#!/usr/bin/env python3
"""Builds kestrova.ico from the artwork's PNGs: 16x16 in 16 colours, 32x32 and 48x48 in 256
colours, each a palette bitmap with a 1-bit transparency mask, as every Windows since 95 reads.

ImageMagick (Debian's imagemagick) reduces the colours; this script writes the icon file itself,
since ImageMagick would store 32-bit images. The .ico is committed: only new artwork needs this.

    window/win/make-icon.py [art folder] [output .ico]
"""
import pathlib
import struct
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
IMAGES = ((16, 16), (32, 256), (48, 256))  # (size in pixels, colours)


def reduced_pixels(png, size, colours):
    """RGBA bytes of `png` with alpha cut to on/off and at most `colours` opaque colours."""
    # The transparent pixels take no palette entry, so the opaque ones may use every colour.
    command = ["/usr/bin/convert", str(png), "-resize", f"{size}x{size}!",
               "-channel", "A", "-threshold", "50%", "+channel",
               "-colors", str(colours), "rgba:-"]
    data = subprocess.run(command, check=True, capture_output=True).stdout
    if len(data) != size * size * 4:
        sys.exit(f"make-icon: {png} gave {len(data)} bytes, not {size}x{size} RGBA")
    return [tuple(data[i:i + 4]) for i in range(0, len(data), 4)]


def palette_bitmap(pixels, size, colours):
    """One icon image: BITMAPINFOHEADER, palette, colour rows and mask rows, bottom-up."""
    palette = sorted({p[:3] for p in pixels if p[3] >= 128})
    if len(palette) > colours:
        sys.exit(f"make-icon: {size}x{size} needs {len(palette)} colours, more than {colours}")
    palette += [(0, 0, 0)] * (colours - len(palette))
    index = {colour: i for i, colour in enumerate(palette)}
    bits = 4 if colours == 16 else 8

    def padded(row):  # each row of a bitmap fills whole 32-bit words
        return row + b"\0" * (-len(row) % 4)

    colour_rows, mask_rows = [], []
    for y in reversed(range(size)):
        row = pixels[y * size:(y + 1) * size]
        indices = [index[p[:3]] if p[3] >= 128 else 0 for p in row]
        if bits == 4:
            packed = bytes(indices[i] << 4 | indices[i + 1] for i in range(0, size, 2))
        else:
            packed = bytes(indices)
        colour_rows.append(padded(packed))
        mask = bytearray((size + 7) // 8)
        for x, p in enumerate(row):
            if p[3] < 128:
                mask[x // 8] |= 0x80 >> (x % 8)
        mask_rows.append(padded(bytes(mask)))

    # An icon's header gives twice the height: the colour rows and then the mask rows.
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, 0, 0, 0, colours, 0)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + table + b"".join(colour_rows) + b"".join(mask_rows), bits


def main():
    art = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parents[1] / "art"
    output = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else HERE / "kestrova.ico"
    images = []
    for size, colours in IMAGES:
        pixels = reduced_pixels(art / f"kestrova-{size}.png", size, colours)
        images.append((size, colours) + palette_bitmap(pixels, size, colours))

    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, colours, data, bits in images:
        directory += struct.pack("<BBBBHHII", size, size, colours % 256, 0, 1, bits, len(data),
                                 offset + len(body))
        body += data
    output.write_bytes(directory + body)


if __name__ == "__main__":
    main()
