"""Runs the end-to-end tests (test_*.py beside this file) and ends with one summary line:
"e2e: N passed, N failed". Run it inside dbus-run-session, with Debian's /usr/bin/python3.

    dbus-run-session -- /usr/bin/python3 tests/e2e/run_e2e.py [-k PATTERN]

KESTROVA_BUILD_DIR names the build folder (default: build/linux); KESTROVA_PROGRAM, when set,
names the program to drive in place of the build folder's (an installed /usr/bin/kestrova).
"""

import argparse
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-k", dest="patterns", action="append",
                        help="only tests whose name contains this")
    arguments = parser.parse_args()
    sys.path.insert(0, str(HERE))

    loader = unittest.TestLoader()
    if arguments.patterns:
        loader.testNamePatterns = [f"*{pattern}*" for pattern in arguments.patterns]
    suite = loader.discover(str(HERE), pattern="test_*.py", top_level_dir=str(HERE))
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)

    failed = len(result.failures) + len(result.errors) + len(result.unexpectedSuccesses)
    skipped = len(result.skipped)
    passed = result.testsRun - failed - skipped
    line = f"e2e: {passed} passed, {failed} failed"
    if skipped:
        line += f", {skipped} skipped"
    print(line)
    return 0 if failed == 0 and result.testsRun > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
