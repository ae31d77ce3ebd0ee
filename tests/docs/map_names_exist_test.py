#!/usr/bin/env python3
"""map_names_exist.py's own guard: a map that names what is not there fails, one that names
only what is there passes.

    map_names_exist_test.py SOURCE_DIR
"""
import contextlib
import io
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import map_names_exist  # noqa: E402


def run(root, map_text):
    with tempfile.TemporaryDirectory() as folder:
        map_path = pathlib.Path(folder) / "design.md"
        map_path.write_text(map_text)
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            status = map_names_exist.main(["map_names_exist.py", str(root), str(map_path)])
        return status, output.getvalue()


def main(argv):
    root = pathlib.Path(argv[1]).resolve()
    failures = []
    status, output = run(root, "`window/form1.cpp` holds `Form1::Command1_Click`.\n")
    if status != 0:
        failures.append(f"a map of real names failed:\n{output}")
    # Made up here so that this file itself does not spell the names it wants missing.
    unknown = "NoSuch" + "Name"
    for stale in ("`window/no_such_file.cpp`", f"`{unknown}`", f"`Form1::{unknown}`"):
        status, output = run(root, f"`window/form1.cpp` and {stale}.\n")
        if status == 0 or stale.strip("`") not in output:
            failures.append(f"a map naming {stale} passed (status {status}):\n{output}")
    for failure in failures:
        print(failure)
    print(f"map_names_exist guard: {3 + 1 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
