"""Drives the real Kestrova program in a real window, the way a person would.

The program runs on a virtual X screen (Xvfb) and is read and driven through the
accessibility bus (AT-SPI), so everything a test sees is what the screen shows. Keys go in as
real X input (XTest); close requests are real WM_DELETE_WINDOW messages. Each program runs on
a throwaway Wine-style prefix that the test builds, with a stand-in `xdg-open` first on PATH
that records every launch instead of opening a browser (and then exits 0, or as told).

A test file is a unittest module named test_*.py beside this one (run_e2e.py finds it), with
a KestrovaTestCase that arranges self.prefix, starts the program and checks what shows:

    class MyTest(KestrovaTestCase):
        def test_yes_deletes(self):
            winks = self.prefix.add_winks("someone@example.com", ["a.dat", "b.dat"])
            app = self.start()
            app.type_name("someone@example.com")
            app.press_delete()
            self.assertEqual(app.read_box().text, "There are 1 Winks for that user.\n...")
            app.answer("Yes")
            ...

The pieces also work on their own, inside `dbus-run-session`: VirtualScreen, Prefix (with
Build.account_number), and App (start/stop, type_name, press_delete, read_box, answer,
click_link, close_window, keys, launches, wait_exit).
"""

import atexit
import ctypes
import dataclasses
import fcntl
import getpass
import os
import select
import shlex
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import pyatspi
from Xlib import X, XK, display, error, protocol
from Xlib.ext import xtest

from box_texts import NOT_FOUND, SEARCHED, confirmation

REPO = Path(__file__).resolve().parents[2]
# KESTROVA_E2E_SLOWDOWN stretches every wait, for a program run under a memory checker.
DEFAULT_TIMEOUT = 10.0 * float(os.environ.get("KESTROVA_E2E_SLOWDOWN", "1"))
POLL = 0.02


def _end_with_this_process():
    """Run in a child before it starts: the kernel ends it when the test process ends, however
    that ends, so no screen or program outlives a crashed run."""
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class E2eError(AssertionError):
    """Something the test waited for did not happen on the screen."""


def wait_for(what, probe, timeout=DEFAULT_TIMEOUT):
    """Polls probe() until it gives something true, and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception:  # an accessible object or window that went away mid-look
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise E2eError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(POLL)


# ---------------------------------------------------------------------------------------------
# The build


@dataclasses.dataclass
class Build:
    """Where the built program and its account-number helper are."""

    folder: Path

    @classmethod
    def from_environment(cls):
        return cls(Path(os.environ.get("KESTROVA_BUILD_DIR", REPO / "build" / "linux")))

    @property
    def program(self):
        # KESTROVA_PROGRAM: another program to drive, such as the installed /usr/bin/kestrova.
        other = os.environ.get("KESTROVA_PROGRAM")
        return Path(other) if other else self.folder / "window" / "gtk" / "kestrova"

    @property
    def account_number_tool(self):
        return self.folder / "tests" / "e2e" / "kestrova-account-number"

    def account_number(self, sign_in_name):
        """The account folder name of a sign-in name, computed by the program's own code."""
        done = subprocess.run([str(self.account_number_tool), sign_in_name], check=True,
                              capture_output=True, text=True)
        return done.stdout.strip()


# ---------------------------------------------------------------------------------------------
# The prefix


class Prefix:
    """A throwaway Wine-style prefix holding Messenger's data where Kestrova looks for it.

    Its user.reg names the application-data folder and the local one, dosdevices/c: leads to
    drive_c, and the Messenger data folders lie below those: MSN Messenger 7's account folders
    are named by the program's own account-number rule (through Build.account_number), Windows
    Live Messenger's by the sign-in name.
    """

    def __init__(self, root, account_number, user=None):
        self.root = Path(root)
        self._account_number = account_number
        user = user or getpass.getuser()
        self.app_data = self.root / "drive_c" / "users" / user / "AppData" / "Roaming"
        self.app_data.mkdir(parents=True)
        self.local_app_data = self.app_data.parent / "Local"
        self.local_app_data.mkdir()
        (self.root / "dosdevices").mkdir()
        os.symlink("../drive_c", self.root / "dosdevices" / "c:")
        app_data_text = "C:\\users\\" + user + "\\AppData\\Roaming"
        escaped = app_data_text.replace("\\", "\\\\")
        escaped_local = escaped[:-len("Roaming")] + "Local"
        (self.root / "user.reg").write_text(
            "WINE REGISTRY Version 2\n"
            ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
            "#arch=win64\n\n"
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders]"
            " 1700000000\n"
            f'"AppData"="{escaped}"\n'
            f'"Local AppData"="{escaped_local}"\n', encoding="utf-8")
        self.messenger = self.app_data / "Microsoft" / "MSN Messenger"
        self.live_messenger = self.local_app_data / "Microsoft" / "Messenger"

    def account_folder(self, sign_in_name):
        """The account folder of a sign-in name (made or not)."""
        return self.messenger / self._account_number(sign_in_name)

    def add_account(self, sign_in_name):
        folder = self.account_folder(sign_in_name)
        folder.mkdir(parents=True, exist_ok=True)
        return folder

    def add_winks(self, sign_in_name, names, hidden=(), system=(), folders=()):
        """Makes the account's Winks3 folder with files `names` (each holding its own name),
        marks `hidden` and `system` ones the way Wine does, and adds sub-folders `folders`.
        Returns the Winks3 folder."""
        winks = self.add_account(sign_in_name) / "Winks3"
        winks.mkdir(exist_ok=True)
        for name in names:
            (winks / name).write_text(name)
        for name in folders:
            (winks / name).mkdir()
        for name in set(hidden) | set(system):
            bits = (2 if name in hidden else 0) | (4 if name in system else 0)
            set_dos_attributes(winks / name, bits)
        return winks

    def add_live_winks(self, folder_name, base_names, others=(), folders=()):
        """Makes Windows Live Messenger's Winks3 folder in the account folder `folder_name` (a
        sign-in name) with the three parts of each Wink of `base_names`, the files `others`
        and the sub-folders `folders`; each file holds its own name. Returns the Winks3
        folder."""
        winks = self.live_messenger / folder_name / "ObjectStore" / "Winks3"
        winks.mkdir(parents=True, exist_ok=True)
        for base in base_names:
            for part in (".dt2", ".id2", ".png"):
                (winks / (base + part)).write_text(base + part)
        for name in others:
            (winks / name).write_text(name)
        for name in folders:
            (winks / name).mkdir()
        return winks

    def link_winks_elsewhere(self, sign_in_name, folder, names):
        """Makes `folder` with files `names` and the account's Winks3 a link to it: Winks moved
        to another disk and linked back. Returns `folder`."""
        folder.mkdir()
        for name in names:
            (folder / name).write_text(name)
        os.symlink(folder, self.add_account(sign_in_name) / "Winks3")
        return folder

    def listing(self):
        """Every entry below the prefix, by relative path: its kind, contents, DOS attributes."""
        entries = {}
        for folder, subfolders, files in os.walk(self.root):
            for name in subfolders + files:
                path = Path(folder) / name
                relative = str(path.relative_to(self.root))
                if path.is_symlink():
                    entries[relative] = ("link", os.readlink(path), None)
                elif path.is_dir():
                    entries[relative] = ("folder", None, dos_attributes(path))
                else:
                    entries[relative] = ("file", path.read_bytes(), dos_attributes(path))
        return entries


def set_dos_attributes(path, bits):
    """Marks a file hidden (2) or system (4) as Wine keeps it: in the user.DOSATTRIB xattr."""
    os.setxattr(path, "user.DOSATTRIB", f"0x{bits:x}".encode())


def dos_attributes(path):
    try:
        return os.getxattr(path, "user.DOSATTRIB", follow_symlinks=False)
    except OSError:
        return None


FS_IOC_GETFLAGS = 0x80086601
FS_IOC_SETFLAGS = 0x40086602
FS_IMMUTABLE_FL = 0x00000010


def set_immutable(path, immutable):
    """Sets or clears the file system's immutable flag (chattr +i); False when refused."""
    try:
        fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
    except OSError:
        return False
    try:
        flags = struct.unpack("i", fcntl.ioctl(fd, FS_IOC_GETFLAGS, b"\0" * 4))[0]
        flags = flags | FS_IMMUTABLE_FL if immutable else flags & ~FS_IMMUTABLE_FL
        fcntl.ioctl(fd, FS_IOC_SETFLAGS, struct.pack("i", flags))
        return True
    except OSError:
        return False
    finally:
        os.close(fd)


def xattrs_supported(folder):
    probe = Path(folder) / ".xattr-probe"
    probe.write_text("")
    try:
        set_dos_attributes(probe, 2)
        return True
    except OSError:
        return False
    finally:
        probe.unlink()


# ---------------------------------------------------------------------------------------------
# The accessibility bus


_ACCESSIBILITY_BUS_CONFIGS = [Path("/etc/at-spi2/accessibility.conf"),
                              Path("/usr/share/defaults/at-spi2/accessibility.conf")]
_accessibility_bus = None


def use_private_accessibility_bus():
    """Starts an accessibility bus of this process's own, once, and names it in
    AT_SPI_BUS_ADDRESS, so that this process's pyatspi and every program it starts meet there.

    Left to itself, each client asks the session bus's launcher, and the launcher, given no X
    display and no XDG_RUNTIME_DIR, listens on one fixed socket for every session of the user
    ($HOME/.cache/at-spi/bus). A second run on the same machine takes that socket over: from
    then on every program started here registers on the other run's bus, never seen here.
    AT-SPI clients and GTK's bridge read AT_SPI_BUS_ADDRESS before asking the launcher; the
    registry starts on this bus when the first program asks for it, and both end with this
    process.
    """
    global _accessibility_bus
    if _accessibility_bus is not None:
        return
    folder = tempfile.mkdtemp(prefix="kestrova-a11y-")
    atexit.register(shutil.rmtree, folder, ignore_errors=True)
    config = next(path for path in _ACCESSIBILITY_BUS_CONFIGS if path.exists())
    # The registry the bus starts finds the bus as every other client does.
    os.environ["AT_SPI_BUS_ADDRESS"] = f"unix:path={folder}/bus"
    server = subprocess.Popen(
        ["dbus-daemon", f"--config-file={config}", "--nofork", "--print-address",
         "--address=" + os.environ["AT_SPI_BUS_ADDRESS"]],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, preexec_fn=_end_with_this_process)
    # It prints its address once it listens.
    ready, _, _ = select.select([server.stdout], [], [], DEFAULT_TIMEOUT)
    if not (ready and server.stdout.readline()):
        server.kill()
        raise E2eError("the accessibility bus did not start")
    atexit.register(server.terminate)
    _accessibility_bus = server


# ---------------------------------------------------------------------------------------------
# The screen


@dataclasses.dataclass
class Image:
    width: int
    height: int
    rgb: bytes

    @classmethod
    def from_ppm(cls, data):
        # P6, then width, height and the maximum value, each followed by whitespace.
        fields, position = [], 0
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise E2eError(f"not an 8-bit PPM: {fields}")
        width, height = int(fields[1]), int(fields[2])
        return cls(width, height, data[position + 1:position + 1 + width * height * 3])

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.rgb[offset:offset + 3])

    def count(self, colour, box):
        """How many pixels in box (x, y, width, height) are exactly `colour`, or, when
        `colour` is a function, how many it accepts."""
        accept = colour if callable(colour) else (lambda pixel: pixel == colour)
        x0, y0, width, height = box
        return sum(bool(accept(self.pixel(x, y)))
                   for y in range(y0, y0 + height) for x in range(x0, x0 + width))


class VirtualScreen:
    """A private Xvfb display. -noreset keeps the server's state (GTK's cached answers among
    them) when the last program leaves, as a desktop's server does."""

    def __init__(self, width=1024, height=768):
        self.width, self.height = width, height
        # Its programs speak to this process on a bus of its own.
        use_private_accessibility_bus()
        read_end, write_end = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-noreset", "-nolisten", "tcp", "-displayfd", str(write_end),
             "-screen", "0", f"{width}x{height}x24"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_end_with_this_process)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                self.close()
                raise E2eError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()
        self.x = display.Display(self.name)

    def close(self):
        if getattr(self, "x", None) is not None:
            self.x.close()
            self.x = None
        if self._server.poll() is None:
            self._server.terminate()
            self._server.wait(timeout=DEFAULT_TIMEOUT)

    def screenshot(self, path, window=None):
        """Saves the screen, or one window, as an image (ImageMagick's import)."""
        target = hex(window.id) if window is not None else "root"
        subprocess.run(["import", "-display", self.name, "-window", target, str(path)],
                       check=True)

    def pixels(self, window):
        """The window's pixels as an Image (ImageMagick's import, through a PPM)."""
        ppm = subprocess.run(["import", "-display", self.name, "-window", hex(window.id),
                              "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        return Image.from_ppm(ppm)

    def set_x_resources(self, text):
        """Sets the screen's X resources as xrdb does (such as "Xft.dpi: 144"); programs read
        them as they start. None removes them."""
        root, name = self.x.screen().root, self.atom("RESOURCE_MANAGER")
        if text is None:
            root.delete_property(name)
        else:
            root.change_property(name, self.atom("STRING"), 8,
                                 text.encode())
        self.x.sync()

    def window_box(self, window):
        """A top-level window's box on the screen: x, y, width, height."""
        geometry = window.get_geometry()
        origin = window.translate_coords(self.x.screen().root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def move_pointer(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
        self.x.sync()

    def cursor_image(self):
        """The pointer's current shape: its size, hot spot and pixels."""
        self.x.xfixes_query_version()
        reply = self.x.xfixes_get_cursor_image(self.x.screen().root)
        return (reply.width, reply.height, reply.xhot, reply.yhot, tuple(reply.cursor_image))

    # -- X windows

    def top_windows(self):
        return self.x.screen().root.query_tree().children

    def find_window(self, title, transient=False):
        """A mapped top-level window with this title, transient (a message box) or not."""
        for window in self.top_windows():
            try:
                if (window.get_attributes().map_state == X.IsViewable
                        and window.get_wm_name() == title
                        and (window.get_wm_transient_for() is not None) == transient):
                    return window
            except error.XError:
                continue
        return None

    def atom(self, name):
        return self.x.intern_atom(name)

    def property_values(self, window, name):
        reply = window.get_full_property(self.atom(name), X.AnyPropertyType)
        return list(reply.value) if reply is not None else None

    def send_close_request(self, window):
        """What a window manager sends when the close box is pressed: WM_DELETE_WINDOW."""
        message = protocol.event.ClientMessage(
            window=window, client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.x.sync()

    def focus(self, window):
        """Gives a window the keyboard, as a window manager does when it is clicked."""
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()

    def press_keys(self, *keys):
        """Presses a chord of keys, such as ("Alt_L", "d"), and releases it in reverse."""
        codes = [self.x.keysym_to_keycode(XK.string_to_keysym(key)) for key in keys]
        for code in codes:
            xtest.fake_input(self.x, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.sync()


# ---------------------------------------------------------------------------------------------
# The program


@dataclasses.dataclass
class Box:
    """A message box as the screen shows it."""

    title: str
    text: str
    buttons: list  # button labels, left to right
    default: str  # the label of the button that Return presses
    icon: str  # "Error", "Warning" or "Information", as a screen reader says it
    accessible: object = dataclasses.field(repr=False, default=None)


def _children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def _descendants(accessible, role):
    return pyatspi.findAllDescendants(accessible, lambda a: a.getRole() == role)


def _showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def shown_lines(accessible):
    """The lines a label's text takes on the screen, as it wraps them; each line keeps the
    "\n" that ends it, if any."""
    text = accessible.queryText()
    lines, offset, previous = [], 0, None
    while offset < text.characterCount:
        # At the first offset of a line, GTK may still answer with the line before it.
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if start != previous:
            lines.append(line)
            previous = start
        offset = max(end, offset + 1)
    return lines


class App:
    """One run of the program on `prefix`, on `screen`.

    Launches of the web site are recorded by a stand-in xdg-open; `launches()` reads them.
    """

    def __init__(self, build, prefix, screen, environment=None, opener=True, opener_exit=0,
                 wrapper=(), arguments=(), program=None):
        self.build, self.prefix, self.screen = build, prefix, screen
        self.program = program or build.program  # another copy of the program to run
        self.arguments = list(arguments)  # the program's command line after its name
        self.work = Path(prefix.root).parent / (Path(prefix.root).name + "-run")
        self.work.mkdir(exist_ok=True)
        self.launch_log = self.work / "launches.log"
        self.output = self.work / "output.log"
        self.extra_environment = environment or {}  # a value of None removes the variable
        self.opener = opener  # False: no xdg-open anywhere on PATH
        self.opener_exit = opener_exit  # the stand-in xdg-open's exit status once it has recorded
        # A command that the program runs through; it must end by exec'ing the program, which
        # it is given as its last argument, so that the program keeps its process id.
        self.wrapper = list(wrapper)
        self.process = None
        self.accessible = None
        self.window = None  # the main window's X window

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    # -- start and stop

    def _fake_opener(self):
        bin_folder = self.work / "bin"
        bin_folder.mkdir(exist_ok=True)
        if not self.opener:
            return bin_folder
        opener = bin_folder / "xdg-open"
        # One line per launch, its arguments separated by tabs.
        opener.write_text(
            "#!/bin/sh\n"
            "{ first=1; for argument in \"$@\"; do\n"
            "    [ $first = 1 ] || printf '\\t'; first=0; printf '%s' \"$argument\"\n"
            f"  done; echo; }} >> {shlex.quote(str(self.launch_log))}\n"
            f"exit {int(self.opener_exit)}\n")
        opener.chmod(0o755)
        return bin_folder

    def _stand_in_browser(self):
        """System-wide XDG data and config folders in which the same recorder is the desktop's
        handler of web addresses: anything that opens the site through the desktop's own
        registry, as GTK's link button does by itself, shows up in the launch log beside
        xdg-open's launches. The user's own XDG folders stay as they are: Wine prefix managers
        keep their data there.
        """
        data, config = self.work / "xdg-data", self.work / "xdg-config"
        applications = data / "applications"
        applications.mkdir(parents=True, exist_ok=True)
        config.mkdir(exist_ok=True)
        recorder = self.work / "browser"
        recorder.write_text(
            "#!/bin/sh\n"
            f"printf 'browser\\t%s\\n' \"$1\" >> {shlex.quote(str(self.launch_log))}\n")
        recorder.chmod(0o755)
        (applications / "kestrova-test-browser.desktop").write_text(
            "[Desktop Entry]\nType=Application\nName=Test browser\n"
            f"Exec={recorder} %u\n"
            "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n")
        handlers = ("[Default Applications]\n"
                    "x-scheme-handler/http=kestrova-test-browser.desktop\n"
                    "x-scheme-handler/https=kestrova-test-browser.desktop\n")
        (config / "mimeapps.list").write_text(handlers)
        (applications / "mimeapps.list").write_text(handlers)
        data_dirs = os.environ.get("XDG_DATA_DIRS") or "/usr/local/share:/usr/share"
        config_dirs = os.environ.get("XDG_CONFIG_DIRS") or "/etc/xdg"
        return {"XDG_DATA_DIRS": f"{data}:{data_dirs}",
                "XDG_CONFIG_DIRS": f"{config}:{config_dirs}"}

    def start(self, wait_window=True):
        """Starts the program; with wait_window False, returns once it is on the accessibility
        bus, before its window shows (a box at start comes first)."""
        environment = dict(os.environ)
        environment.update({
            "DISPLAY": self.screen.name,
            "WINEPREFIX": str(self.prefix.root),
            "PATH": (f"{self._fake_opener()}:{os.environ.get('PATH', '/usr/bin:/bin')}"
                     if self.opener else str(self._fake_opener())),
        })
        environment.update(self._stand_in_browser())
        environment.update(self.extra_environment)
        environment = {name: value for name, value in environment.items() if value is not None}
        with open(self.output, "ab") as output:
            self.process = subprocess.Popen(self.wrapper + [str(self.program)]
                                            + self.arguments,
                                            env=environment,
                                            stdout=output, stderr=output,
                                            preexec_fn=_end_with_this_process)
        self.accessible = wait_for("the program on the accessibility bus", self._find_app)
        if wait_window:
            self.wait_window()

    def wait_window(self):
        """Waits until the main window is up, on the accessibility bus and on the screen."""
        self.main_window()
        self.window = wait_for("the main window on the screen",
                               lambda: self.screen.find_window("Kestrova"))

    def _find_app(self):
        if self.process.poll() is not None:
            raise E2eError(f"the program exited with {self.process.returncode}: "
                           + self.output.read_text(errors="replace"))
        desktop = pyatspi.Registry.getDesktop(0)
        for app in _children(desktop):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=DEFAULT_TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """The program's exit status, once it has ended by itself."""
        return self.process.wait(timeout=timeout)

    # -- the main window

    def main_window(self):
        def find():
            for window in _children(self.accessible):
                if window.getRole() != pyatspi.ROLE_ALERT and window.name == "Kestrova":
                    return window
            return None
        return wait_for("the Kestrova window", find)

    def _control(self, role, name=None):
        def find():
            for control in _descendants(self.main_window(), role):
                if name is None or control.name == name:
                    return control
            return None
        return wait_for(f"the control {name or role}", find)

    def text_box(self):
        return self._control(pyatspi.ROLE_TEXT)

    def button(self):
        """Delete Winks, the window's one push button, in whichever language it speaks."""
        return self._control(pyatspi.ROLE_PUSH_BUTTON)

    def link(self):
        return self._control(pyatspi.ROLE_LINK)

    def labels(self):
        """The texts of the window's labels, by what they say."""
        return [label.name for label in _descendants(self.main_window(), pyatspi.ROLE_LABEL)]

    def box_of(self, accessible):
        """An accessible's box (x, y, width, height) in the main window's client area."""
        window = self.main_window().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (box.x - window.x, box.y - window.y, box.width, box.height)

    def client_size(self):
        extents = self.main_window().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.width, extents.height

    def controls(self):
        """Every control of the window: labels by their text, then "text box", "button" and
        "link"."""
        found = {label.name: label
                 for label in _descendants(self.main_window(), pyatspi.ROLE_LABEL)}
        found.update({"text box": self.text_box(), "button": self.button(),
                      "link": self.link()})
        return found

    def type_name(self, text):
        """Replaces the text box's text with `text`, and checks that the screen shows it."""
        self.text_box().queryEditableText().setTextContents(text)
        wait_for(f"the text box to show {text!r}", lambda: self.name() == text)

    def name(self):
        return self.text_box().queryText().getText(0, -1)

    def press_delete(self):
        self.button().queryAction().doAction(0)

    def click_link(self):
        self.link().queryAction().doAction(0)

    def focused(self):
        """The accessible name and role of the control holding the keyboard focus, if any."""
        for control in _descendants(self.main_window(), pyatspi.ROLE_TEXT) + \
                _descendants(self.main_window(), pyatspi.ROLE_PUSH_BUTTON) + \
                _descendants(self.main_window(), pyatspi.ROLE_LINK):
            if control.getState().contains(pyatspi.STATE_FOCUSED):
                return control.getRoleName(), control.name
        return None

    def close_window(self):
        """A close request to the main window, as its close box gives."""
        self.screen.send_close_request(self.window)

    def keys(self, *keys, window=None):
        """Focuses the main window (or `window`) and presses a chord of keys."""
        self.screen.focus(window if window is not None else self.window)
        self.screen.press_keys(*keys)

    # -- message boxes

    def _alerts(self):
        return [window for window in _children(self.accessible)
                if window.getRole() == pyatspi.ROLE_ALERT and _showing(window)]

    def read_box(self, timeout=DEFAULT_TIMEOUT):
        """The message box that is up (waiting for one), as the screen shows it."""
        alert = wait_for("a message box", lambda: (self._alerts() or [None])[0], timeout)
        labels = [label.name for label in _descendants(alert, pyatspi.ROLE_LABEL)
                  if _showing(label) and label.name]
        buttons = [button for button in _descendants(alert, pyatspi.ROLE_PUSH_BUTTON)
                   if _showing(button)]
        defaults = [button.name for button in buttons
                    if button.getState().contains(pyatspi.STATE_IS_DEFAULT)]
        icons = [icon.name for icon in _descendants(alert, pyatspi.ROLE_ICON) if _showing(icon)]
        return Box(title=alert.name, text="\n".join(labels),
                   buttons=[button.name for button in buttons],
                   default=defaults[0] if defaults else None,
                   icon=icons[0] if icons else None, accessible=alert)

    def box_is_up(self):
        return bool(self._alerts())

    def boxes_up(self):
        return len(self._alerts())

    def settle(self):
        """Waits until the program has handled everything sent to it so far: a round trip
        through its accessibility bridge, which answers from the program's own loop, after
        the X server has delivered what it had."""
        self.screen.x.sync()
        time.sleep(0.2)
        self.main_window().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def no_box(self):
        """True when no message box comes up in reply to what was sent so far."""
        self.settle()
        return not self.box_is_up()

    def answer(self, label):
        """Presses the box's button `label` ("Yes", "No", "OK") and waits for the box to go."""
        box = self.read_box()
        for button in _descendants(box.accessible, pyatspi.ROLE_PUSH_BUTTON):
            if button.name == label:
                button.queryAction().doAction(0)
                # Another box may follow at once; wait for this one to go.
                wait_for("the message box to close",
                         lambda: box.accessible not in self._alerts())
                return
        raise E2eError(f"the box has no {label!r} button: {box.buttons}")

    def box_window(self):
        """The X window of the message box that is up."""
        return wait_for("the message box on the screen",
                        lambda: self.screen.find_window("Kestrova", transient=True))

    # -- launches

    def launches(self):
        """The recorded launches of the web site, each a list of xdg-open's arguments."""
        if not self.launch_log.exists():
            return []
        return [line.split("\t") for line in self.launch_log.read_text().splitlines()]

    def wait_launches(self, count):
        return wait_for(f"{count} launch(es)",
                        lambda: len(self.launches()) >= count and self.launches())


# ---------------------------------------------------------------------------------------------
# Test cases


_screen = None


def shared_screen():
    """One virtual screen for the whole run; it is closed when the process exits."""
    global _screen
    if _screen is None:
        import atexit
        _screen = VirtualScreen()
        atexit.register(_screen.close)
    return _screen


class KestrovaTestCase(unittest.TestCase):
    """A test with its own throwaway prefix (self.prefix) on the shared screen."""

    build = Build.from_environment()

    def setUp(self):
        self.screen = shared_screen()
        folder = tempfile.TemporaryDirectory(prefix="kestrova-e2e-")
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.prefix = Prefix(self.folder / "prefix", self.build.account_number)

    def start(self, **options):
        """Starts the program on this test's prefix; it is stopped when the test ends."""
        app = App(self.build, self.prefix, self.screen, **options)
        self.addCleanup(app.stop)
        app.start()
        return app

    def press_and_read(self, app):
        """Presses Delete Winks and reads the box that comes up."""
        app.press_delete()
        return app.read_box()

    def confirmation(self, shown, sign_in_name, prefix=None, words=None):
        """The confirmation of a press that acts on the account of `sign_in_name` in this
        test's prefix (or `prefix`): the question, then the real Winks folder it deletes in. In
        another language with `words`, its catalogue (gettext's translations)."""
        account = os.path.realpath((prefix or self.prefix).account_folder(sign_in_name))
        question = (confirmation(shown, words.gettext, words.ngettext) if words
                    else confirmation(shown))
        return f"{question}\n\n{account}/Winks3/"

    def not_found(self, prefix=None, translate=lambda english: english):
        """The not-found box's text after a search of this test's prefix (or `prefix`) alone;
        in another language with `translate`."""
        return (f"{translate(NOT_FOUND)}\n\n{translate(SEARCHED)}\n"
                f"{prefix or self.prefix.root}")

    def require_xattrs(self):
        if not xattrs_supported(self.folder):
            self.skipTest("this file system keeps no user.* extended attributes")
