#!/usr/bin/env python3
"""Walks the roads of docs/design.md through the code, so that a map of a press cannot drift.

A road is a table whose header is `| step | file | function | called by | what it does |`. For
each step the walk checks that the function is defined in the file named (a step whose file is
`-` is the system's), and that the function it names under "called by" is on the road so far
(the step before, or one that the road has come back to) and calls it by name, first mentioning
it after the steps it called before it: a renamed step, a step in the wrong file, and two steps
swapped all fail.
The first step's caller is the toolkit, and is not checked. It also holds each road to at most
twelve production files.

    road_walk.py SOURCE_DIR [MAP]
"""
import pathlib
import re
import sys

HEADER = ["step", "file", "function", "called by", "what it does"]
MOST_FILES = 12
# What may follow a definition's parameter list before its body.
QUALIFIERS = re.compile(r"\s*(?:const|noexcept|override|final|&|&&|->\s*[\w:<>,\s*&]+?)*\s*")


def roads(map_text):
    """Each road of the map: its heading and its rows, as dicts by column name."""
    found = []
    heading = ""
    lines = map_text.splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("#"):
            heading = line.lstrip("#").strip()
        if cells(line) == HEADER:
            rows = []
            i += 2  # the header and the rule under it
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(dict(zip(HEADER, cells(lines[i]))))
                i += 1
            found.append((heading, rows))
            continue
        i += 1
    return found


def cells(line):
    if not line.startswith("|"):
        return None
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def name_of(cell):
    """The first name in backticks of a cell, without a trailing `()`."""
    match = re.search(r"`([^`]+)`", cell)
    return match.group(1).removesuffix("()") if match else cell.strip()


def without_comments_and_strings(text):
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    return pattern.sub(lambda m: " " if m.group(0).startswith("/") else '""', text)


def matching(text, start, opening, closing):
    """The index just past the bracket that closes the one at `start`."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == opening:
            depth += 1
        elif text[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
    return -1


def body_of(code, function):
    """The body of `function` (`Name` or `Class::Name`) as defined in `code`, or None."""
    parts = function.split("::")
    qualified = r"\s*::\s*".join(re.escape(part) for part in parts)
    for match in re.finditer(r"(?<![\w:.>])" + qualified + r"\s*\(", code):
        close = matching(code, match.end() - 1, "(", ")")
        if close < 0:
            continue
        after = QUALIFIERS.match(code, close).end()
        if after < len(code) and code[after] == ":" and code[after:after + 2] != "::":
            after = code.find("{", after)  # a constructor's initialisers
        if after >= 0 and after < len(code) and code[after] == "{":
            end = matching(code, after, "{", "}")
            return code[after:end]
    return None


def walk(root, heading, rows):
    problems = []
    files = set()
    bodies = []  # per step: its body, or None for the system's
    stack = []   # (step index, where in its body the next call must come after)
    for index, row in enumerate(rows):
        where = f"{heading}, step {row.get('step', index + 1)}"
        file_name = name_of(row["file"])
        function = name_of(row["function"])
        body = None
        if file_name not in ("-", ""):
            files.add(file_name)
            path = root / file_name
            if not path.is_file():
                problems.append(f"{where}: no file `{file_name}`")
            else:
                body = body_of(without_comments_and_strings(path.read_text()), function)
                if body is None:
                    problems.append(f"{where}: `{function}` is not defined in `{file_name}`")
        bodies.append(body)
        if index > 0:
            caller = name_of(row["called by"])
            while stack and name_of(rows[stack[-1][0]]["function"]) != caller:
                stack.pop()
            if not stack:
                problems.append(f"{where}: its caller `{caller}` is not on the road before it")
            else:
                caller_index, after = stack[-1]
                caller_body = bodies[caller_index]
                callee = function.split("::")[-1]
                if caller_body is not None:
                    call = re.compile(r"\b" + re.escape(callee) + r"\b").search(caller_body)
                    if call is None:
                        problems.append(f"{where}: `{caller}` does not call `{callee}`")
                    elif call.start() <= after:
                        problems.append(f"{where}: `{caller}` calls `{callee}` first before "
                                        "the step it called before it")
                    else:
                        stack[-1] = (caller_index, call.start())
        stack.append((index, -1))
    if len(files) > MOST_FILES:
        problems.append(f"{heading}: {len(files)} files, more than {MOST_FILES}")
    return problems, files


def check(root, map_text):
    """The problems of every road in the map, and each road's files."""
    problems = []
    found = roads(map_text)
    if not found:
        problems.append("no road table in the map")
    files = {}
    for heading, rows in found:
        road_problems, road_files = walk(root, heading, rows)
        problems += road_problems
        files[heading] = road_files
    return problems, files


def main(argv):
    root = pathlib.Path(argv[1]).resolve()
    map_path = pathlib.Path(argv[2]) if len(argv) > 2 else root / "docs" / "design.md"
    problems, files = check(root, map_path.read_text())
    for heading, road_files in files.items():
        print(f"{heading}: {len(road_files)} files")
    for problem in problems:
        print(problem)
    print(f"{map_path.name}: {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
