#!/usr/bin/env python3
"""road_walk.py's own guard, on the real map: it passes as the map stands, and fails once any
step's function is renamed or any two neighbouring steps of a road are swapped.

    road_walk_test.py SOURCE_DIR
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import road_walk  # noqa: E402


def table_lines(map_lines):
    """The line numbers of each road's rows."""
    tables = []
    i = 0
    while i < len(map_lines):
        if road_walk.cells(map_lines[i]) == road_walk.HEADER:
            i += 2
            rows = []
            while i < len(map_lines) and map_lines[i].startswith("|"):
                rows.append(i)
                i += 1
            tables.append(rows)
        i += 1
    return tables


def renamed(line):
    """The row with its function's name changed."""
    cells = line.split("|")
    function = cells[3]
    name = road_walk.name_of(function)
    cells[3] = function.replace(name, name + "Renamed", 1)
    return "|".join(cells)


def main(argv):
    root = pathlib.Path(argv[1]).resolve()
    map_lines = (root / "docs" / "design.md").read_text().splitlines()
    failures = []
    problems, _ = road_walk.check(root, "\n".join(map_lines))
    if problems:
        failures.append("the map as it stands fails:\n  " + "\n  ".join(problems))
    changes = 0
    for rows in table_lines(map_lines):
        for line in rows:
            changed = list(map_lines)
            changed[line] = renamed(changed[line])
            changes += 1
            if not road_walk.check(root, "\n".join(changed))[0]:
                failures.append(f"renaming the step of line {line + 1} passed")
        for first, second in zip(rows, rows[1:]):
            changed = list(map_lines)
            step_cell = lambda row: row.split("|")[1]  # noqa: E731
            # The rows trade places; each keeps the number of the place it moves to.
            a, b = changed[first].split("|"), changed[second].split("|")
            a[1], b[1] = b[1], a[1]
            changed[first], changed[second] = "|".join(b), "|".join(a)
            changes += 1
            if not road_walk.check(root, "\n".join(changed))[0]:
                failures.append(f"swapping the steps of lines {first + 1} and {second + 1} "
                                f"({step_cell(map_lines[first]).strip()} and "
                                f"{step_cell(map_lines[second]).strip()}) passed")
    for failure in failures:
        print(failure)
    print(f"road walk guard: {changes + 1 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures or changes == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
