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


class PerTestResult(unittest.TextTestResult):
    """Keeps one outcome a test, whatever its subtests did: a test fails once however many of
    its subtests fail, and a skip inside one subtest does not skip the rest. A class or module
    whose set-up failed counts as one failed test of its own."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.outcomes = {}

    def _set(self, test, outcome):
        test = getattr(test, "test_case", test)  # a subtest's outcome is its test's
        if self.outcomes.get(test.id()) != "failed":
            self.outcomes[test.id()] = outcome

    def startTest(self, test):
        super().startTest(test)
        self.outcomes[test.id()] = "passed"

    def addError(self, test, err):
        super().addError(test, err)
        self._set(test, "failed")

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self._set(test, "failed")

    def addUnexpectedSuccess(self, test):
        super().addUnexpectedSuccess(test)
        self._set(test, "failed")

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        if err is not None:
            self._set(test, "failed")

    def addSkip(self, test, reason):
        super().addSkip(test, reason)
        if getattr(test, "test_case", None) is None:  # the whole test, not one subtest
            self._set(test, "skipped")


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
    runner = unittest.TextTestRunner(verbosity=2, stream=sys.stdout, resultclass=PerTestResult)
    result = runner.run(suite)

    outcomes = list(result.outcomes.values())
    passed, failed, skipped = (outcomes.count(kind) for kind in ("passed", "failed", "skipped"))
    line = f"e2e: {passed} passed, {failed} failed"
    if skipped:
        line += f", {skipped} skipped"
    print(line)
    return 0 if failed == 0 and result.testsRun > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
