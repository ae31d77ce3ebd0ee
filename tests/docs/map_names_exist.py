#!/usr/bin/env python3
"""Checks that docs/design.md names only what exists.

Every `file` the map names in backticks must be in the tree, and every `Function`, `Type` or
`Type::Member` must still be spelled in the code (comments aside), so that a rename or a move
that forgets the map fails here rather than in a newcomer's hands.

    map_names_exist.py SOURCE_DIR [MAP]
"""
import pathlib
import re
import sys

# A name in the code: an identifier, or identifiers joined by `::`, with an optional `()`.
IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*(\(\))?$")
# A file or folder of the tree: a relative path with a slash, or a name with a source suffix.
SUFFIXES = (".cpp", ".h", ".c", ".py", ".sh", ".css", ".xml", ".md", ".txt", ".json",
            ".cmake", ".rc", ".po", ".pot", ".conf", ".in")
CODE_SUFFIXES = {".cpp", ".h", ".c", ".rc", ".cmake", ".py", ".sh"}
CODE_NAMES = {"CMakeLists.txt"}
SKIPPED_FOLDERS = {".git", "build", "art", "node_modules"}


def backticked(text):
    # Fenced blocks are examples, not names.
    text = re.sub(r"```.*?```", "", text, flags=re.S)
    return re.findall(r"`([^`\n]+)`", text)


def is_path(name):
    return "/" in name or name.endswith(SUFFIXES)


def without_comments(text, suffix):
    if suffix in {".py", ".sh", ".cmake", ".txt"}:
        return re.sub(r"(?m)#.*$", "", text)
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def code_words(root):
    words = set()
    for path in root.rglob("*"):
        if any(part in SKIPPED_FOLDERS for part in path.relative_to(root).parts):
            continue
        if not path.is_file():
            continue
        if path.suffix not in CODE_SUFFIXES and path.name not in CODE_NAMES:
            continue
        text = without_comments(path.read_text(errors="replace"), path.suffix)
        words.update(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", text))
    return words


def tree_names(root):
    names = set()
    for path in root.rglob("*"):
        if not any(part in SKIPPED_FOLDERS for part in path.relative_to(root).parts):
            names.add(path.name)
    return names


def path_exists(root, tree, name):
    """A path from the top (`window/form1.cpp`, `po/`), a pattern that matches one
    (`platform/app_data_folder*.cpp`), a name alone found anywhere (`main.cpp`, `e2e/`), or the
    ending that a family of files shares (`_posix.cpp`)."""
    bare = name.rstrip("/")
    if "<" in bare:
        return True  # a placeholder (`po/<language>.po`) stands for files of any name
    if "*" in bare:
        return any(root.glob(bare))
    if (root / bare).exists():
        return True
    if "/" in bare:
        return False
    if bare.startswith(("_", ".")):
        return any(found.endswith(bare) for found in tree)
    return bare in tree


def missing_names(root, map_text):
    words = code_words(root)
    tree = tree_names(root)
    missing = []
    for name in dict.fromkeys(backticked(map_text)):
        if is_path(name):
            if not path_exists(root, tree, name):
                missing.append(f"{name}: no such file or folder")
        elif IDENTIFIER.match(name):
            for part in name.removesuffix("()").split("::"):
                if part not in words:
                    missing.append(f"{name}: `{part}` is not in the code")
                    break
    return missing


def main(argv):
    root = pathlib.Path(argv[1]).resolve()
    map_path = pathlib.Path(argv[2]) if len(argv) > 2 else root / "docs" / "design.md"
    missing = missing_names(root, map_path.read_text())
    for line in missing:
        print(f"{map_path.name}: {line}")
    print(f"{map_path.name}: {len(missing)} name(s) missing")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
