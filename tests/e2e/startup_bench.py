"""Start-up benchmark: time from exec to the window being mapped, and peak memory, for
Kestrova and, on the same virtual screen, for a bare GTK 3 window holding one label (the least
a GTK program can do, built from bare_window.c beside this file) and `zenity --info` (a small
stock GTK 3 dialog).

    dbus-run-session -- /usr/bin/python3 tests/e2e/startup_bench.py [--runs 10]

The screen is one `Xvfb -noreset`, as a desktop's X server is: what GTK caches on the display
survives between runs. Each program runs once untimed first, then the runs alternate between
the programs. The time is taken from just before the fork to the MapNotify of the
program's first top-level window, as the X server reports it to a client watching the root
window; the memory is the process's peak resident set size (ru_maxrss) when it is ended right
after that. Prints a Markdown table of medians.
"""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from Xlib import X, display  # noqa: E402

from kestrova_e2e import Build, Prefix, VirtualScreen  # noqa: E402


def wait_for_map(connection, timeout=10.0):
    """Blocks until a top-level window is mapped on the screen."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        while connection.pending_events():
            event = connection.next_event()
            if event.type == X.MapNotify and not event.override:
                return time.perf_counter()
        # Wait on the connection's socket rather than spinning.
        select.select([connection.fileno()], [], [], 0.05)
    raise TimeoutError("no window was mapped")


def one_run(command, environment, connection):
    """Seconds from fork to map, peak RSS in KiB, and the processor time (user and system, in
    seconds) the process took to get there, of one start of `command`."""
    connection.sync()
    while connection.pending_events():
        connection.next_event()
    start = time.perf_counter()
    child = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    try:
        mapped = wait_for_map(connection)
    finally:
        child.send_signal(signal.SIGTERM)
        _, _, usage = os.wait4(child.pid, 0)
        child.returncode = 0  # reaped here; keep Popen from waiting again
    return mapped - start, usage.ru_maxrss, usage.ru_utime + usage.ru_stime


def build_bare_window(folder):
    """Compiles bare_window.c with the system's C compiler and GTK's flags; its path."""
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "gtk+-3.0"], check=True,
                           capture_output=True, text=True).stdout.split()
    program = Path(folder) / "bare-window"
    source = Path(__file__).resolve().parent / "bare_window.c"
    subprocess.run(["cc", "-O2", "-o", str(program), str(source), *flags], check=True)
    return program


def main():
    parser = argparse.ArgumentParser(description="Kestrova start-up benchmark")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--before", metavar="PROGRAM",
                        help="another build of kestrova (say, of the commit before a change), "
                             "run alternately with the others on the same screen")
    arguments = parser.parse_args()

    build = Build.from_environment()
    screen = VirtualScreen()
    watcher = display.Display(screen.name)
    watcher.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    watcher.sync()

    with tempfile.TemporaryDirectory(prefix="kestrova-bench-") as folder:
        prefix = Prefix(Path(folder) / "prefix", build.account_number)
        base = dict(os.environ, DISPLAY=screen.name, WINEPREFIX=str(prefix.root))
        programs = {
            "kestrova": [str(build.program)],
            "bare GTK window": [str(build_bare_window(folder))],
            "kestrova before": [arguments.before],
            "zenity --info": ["zenity", "--info", "--text=Winks deleted!"],
        }
        if arguments.before is None:
            del programs["kestrova before"]
        # zenity is only a point of comparison: left out where it is not installed.
        if shutil.which("zenity") is None:
            print("zenity is not installed: left out", file=sys.stderr)
            del programs["zenity --info"]
        results = {name: [] for name in programs}
        for command in programs.values():
            one_run(command, base, watcher)  # untimed: fills the page cache
        for _ in range(arguments.runs):
            for name, command in programs.items():
                results[name].append(one_run(command, base, watcher))
    watcher.close()
    screen.close()

    print(f"| program | exec to mapped, median of {arguments.runs} | min | max "
          "| processor time, median | peak RSS, median |")
    print("| --- | --- | --- | --- | --- | --- |")
    medians = {}
    for name, runs in results.items():
        times = [seconds * 1000 for seconds, _, _ in runs]
        memory = statistics.median(rss for _, rss, _ in runs) / 1024
        processor = statistics.median(cpu for _, _, cpu in runs) * 1000
        medians[name] = (statistics.median(times), memory, processor)
        print(f"| {name} | {medians[name][0]:.0f} ms | {min(times):.0f} ms "
              f"| {max(times):.0f} ms | {processor:.0f} ms | {memory:.1f} MiB |")
    ours = medians["kestrova"]
    print()
    for name in ("bare GTK window", "kestrova before", "zenity --info"):
        if name not in medians:
            continue
        theirs = medians[name]
        print(f"kestrova / {name}: time {ours[0] / theirs[0]:.2f}x, "
              f"processor time {ours[2] / theirs[2]:.2f}x, memory {ours[1] / theirs[1]:.2f}x")


if __name__ == "__main__":
    main()
