"""A pseudo-language made from po/kestrova.pot at test time: every message accented and 40 %
longer, so that a window in it shows both English that escaped the catalogue and text that a
longer translation would cut off.

What the program relies on is kept: "%d", the "&" before an access key and the letter after it,
the "\\r\\n" between a box's lines and the ";" after each keyword of the menu entry.

    python3 tests/e2e/pseudo_language.py OUTPUT.mo     (compiles it with msgfmt --check)
"""

import ast
import math
import re
import subprocess
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
TEMPLATE = REPO / "po" / "kestrova.pot"
LANGUAGE = "qps"  # a code left for local use: no real language and no locale has it
GROWTH = 0.4

ACCENTED = str.maketrans("aceinouyAEINOUCY", "áçéíñóüýÅÉÎÑÖÜÇÝ")
# What must come through as it is: a number's place, an access key with its letter, a line
# break, the end of a keyword.
KEPT = re.compile(r"%d|&.|\r\n|;")


def pseudo(english):
    """The pseudo-language's form of one message."""
    if english.endswith(";"):  # a keyword list: each keyword on its own, each ";" kept
        return "".join(pseudo(word) + ";" for word in english[:-1].split(";"))
    lines = english.split("\r\n")
    if len(lines) > 1:
        return "\r\n".join(pseudo(line) for line in lines)
    pieces = KEPT.split(english)
    kept = KEPT.findall(english) + [""]
    text = "".join(piece.translate(ACCENTED) + keep for piece, keep in zip(pieces, kept))
    # Longer by words of its own letters, so that wrapping still finds spaces.
    extra = math.ceil(len(english) * GROWTH)
    if extra < 2:
        return text + "ş" * extra
    filler = ("ŵöŕđ " * extra)[:extra - 1]
    return f"{text} {filler[:-1]}ş" if filler.endswith(" ") else f"{text} {filler}"


def messages(template=TEMPLATE):
    """The template's messages in its order, the header left out: each its English, and the
    English plural of one with plural forms (else None)."""
    found, current, field = [], None, None
    for line in template.read_text(encoding="utf-8").splitlines():
        if line.startswith("msgctxt"):
            raise ValueError(f"{template}: msgctxt is not handled here")
        if line.startswith(("msgid ", "msgid_plural ")):
            if line.startswith("msgid "):
                current = {"msgid": [], "msgid_plural": None}
            field = line.split()[0]
            current[field] = []
            line = line[len(field) + 1:]
        elif line.startswith("msgstr"):
            if current is not None and "".join(current["msgid"]):
                plural = current["msgid_plural"]
                found.append(("".join(current["msgid"]),
                              "".join(plural) if plural is not None else None))
            current, field = None, None
            continue
        if field is not None and line.startswith('"'):
            # A .pot string is a C string: Python reads its escapes the same way.
            current[field].append(ast.literal_eval(line))
    return found


def quoted(text):
    escaped = (text.replace("\\", "\\\\").replace('"', '\\"')
               .replace("\r", "\\r").replace("\n", "\\n"))
    return f'"{escaped}"'


def catalogue_text(template=TEMPLATE):
    """The pseudo-language's catalogue, as a .po file's text."""
    header = {"Project-Id-Version": "Kestrova", "PO-Revision-Date": "2026-01-01 00:00+0000",
              "Last-Translator": "the tests", "Language-Team": "none",
              "Language": LANGUAGE, "MIME-Version": "1.0",
              "Content-Type": "text/plain; charset=UTF-8", "Content-Transfer-Encoding": "8bit",
              "Plural-Forms": "nplurals=2; plural=(n != 1);"}
    entries = ['msgid ""\nmsgstr ""\n'
               + "".join(f'"{name}: {value}\\n"\n' for name, value in header.items())]
    for english, plural in messages(template):
        flags = "#, c-format\n" if "%d" in english else ""
        if plural is None:
            entries.append(f"{flags}msgid {quoted(english)}\nmsgstr {quoted(pseudo(english))}\n")
        else:
            entries.append(f"{flags}msgid {quoted(english)}\nmsgid_plural {quoted(plural)}\n"
                           f"msgstr[0] {quoted(pseudo(english))}\n"
                           f"msgstr[1] {quoted(pseudo(plural))}\n")
    return "\n".join(entries)


def compile_catalogue(mo, template=TEMPLATE):
    """Writes the compiled pseudo-language catalogue to `mo` (msgfmt --check)."""
    mo = Path(mo)
    mo.parent.mkdir(parents=True, exist_ok=True)
    po = mo.with_suffix(".po")
    po.write_text(catalogue_text(template), encoding="utf-8")
    subprocess.run(["msgfmt", "--check", "--check-accelerators=&", "-o", str(mo), str(po)],
                   check=True)
    return mo


if __name__ == "__main__":
    compile_catalogue(sys.argv[1])
