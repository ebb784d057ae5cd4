"""The display harness: what a check of the window on a real display starts, and its ending.

A Session is one case's world: a folder of its own (removed at the end) holding a runtime
folder (mode 700, as XDG_RUNTIME_DIR must be), a home with its caches, settings, data and
state, and the logs of what it starts. Everything started from it (an X server, a window
manager or compositor, a D-Bus bus, PipeWire, the program) runs with that environment, in a
process group of its own, and is waited for through its own interface: the X server through
-displayfd, a bus through the address it prints and the names owned on it, a Wayland
compositor through its socket accepting a connection. When the session ends (normally, on a
failure, or when the check is stopped by a signal) it ends exactly the groups it made, newest
first, then removes its folder. Nothing is inherited from the caller's desktop: no display,
no Wayland socket, no session bus.
"""

import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time


class NotStarted(Exception):
    """A server did not come up, or something did not happen in time; says what."""


def stop_on_signals():
    """Turns SIGTERM, SIGHUP and SIGINT into an exit through Python's unwinding, so that every
    session ends what it started (CTest ends a test that runs too long with a signal)."""

    def stop(number, _frame):
        raise SystemExit(128 + number)

    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(number, stop)


def group_members(group):
    """The live processes of a process group, by /proc (zombies are gone already)."""
    members = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        # after the name: state, parent, process group
        if fields[0] != "Z" and int(fields[2]) == group:
            members.append(int(entry))
    return members


def started_from(folder):
    """The live processes whose environment names the folder: a session's folders are in the
    environment of everything it started, and of everything those started, whether or not
    they stayed in its process groups (a compositor may start its shell in a session of its
    own)."""
    found = []
    marker = folder.encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if marker not in environ.read():
                    continue
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat:
                if stat.read().rsplit(")", 1)[1].split()[0] == "Z":
                    continue
        except OSError:
            continue
        found.append(int(entry))
    return found


class Session:
    """One case's folders and the processes it started; a context manager."""

    # ASan makes the programs slow to start: how long one step may take.
    timeout = 60

    def __init__(self, name):
        self.name = name
        self.folder = tempfile.mkdtemp(prefix=f"tovrane-{name}-")
        os.chmod(self.folder, 0o700)
        self.runtime = os.path.join(self.folder, "runtime")
        self.home = os.path.join(self.folder, "home")
        self.logs = os.path.join(self.folder, "logs")
        os.mkdir(self.runtime, 0o700)
        os.mkdir(self.home, 0o700)
        os.mkdir(self.logs)
        env = dict(os.environ)
        for inherited in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(inherited, None)
        env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                   XDG_CACHE_HOME=f"{self.home}/.cache", XDG_CONFIG_HOME=f"{self.home}/.config",
                   XDG_DATA_HOME=f"{self.home}/.local/share",
                   XDG_STATE_HOME=f"{self.home}/.local/state")
        for key in ("XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"):
            os.makedirs(env[key])
        self.env = env
        self.started = []  # (name, process), oldest first
        self.groups = []  # every process group made, for the harness's own test

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    # -- starting and ending ---------------------------------------------------------------

    def log(self, name):
        return os.path.join(self.logs, f"{name}.log")

    def start(self, name, argv, env=None, pass_fds=(), cwd=None, inherit=False):
        """Starts argv in a process group of its own, with the session's environment and env
        on top, its output in the log NAME (with inherit, on the caller's own input and
        output, in the caller's working folder)."""
        environment = dict(self.env)
        environment.update(env or {})
        if inherit:
            process = subprocess.Popen(argv, env=environment, pass_fds=pass_fds, cwd=cwd,
                                       start_new_session=True)
        else:
            with open(self.log(name), "ab") as log:
                process = subprocess.Popen(argv, env=environment, stdin=subprocess.DEVNULL,
                                           stdout=log, stderr=subprocess.STDOUT,
                                           pass_fds=pass_fds, cwd=cwd or self.folder,
                                           start_new_session=True)
        self.started.append((name, process))
        self.groups.append(process.pid)
        return process

    def end(self, process, grace=10):
        """Ends a process group this session made: asked with SIGTERM, then killed, whatever
        of the group is left too. Returns the leader's status."""
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            pass
        if process.poll() is None or group_members(process.pid):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        status = process.wait()
        self.started = [(n, p) for n, p in self.started if p is not process]
        return status

    def forget(self, process):
        """A process that ended by itself (already waited for) is no longer this session's
        to end; its group's leftovers are ended."""
        if group_members(process.pid):
            os.killpg(process.pid, signal.SIGKILL)
        self.started = [(n, p) for n, p in self.started if p is not process]

    def close(self):
        """Ends every group started, newest first, and removes the session's folder."""
        # A second signal while ending would leave the rest running: ignored meanwhile.
        previous = {number: signal.signal(number, signal.SIG_IGN)
                    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT)}
        try:
            while self.started:
                self.end(self.started[-1][1])
            self.end_strays()
            shutil.rmtree(self.folder, ignore_errors=True)
        finally:
            for number, handler in previous.items():
                signal.signal(number, handler)

    def end_strays(self, grace=2, timeout=10):
        """What the groups' processes started outside the groups ends with them: it is given
        a moment to, then killed."""
        deadline = time.monotonic() + timeout
        asked_at = time.monotonic() + grace
        while (strays := started_from(self.folder)) and time.monotonic() < deadline:
            if time.monotonic() > asked_at:
                for pid in strays:
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
            time.sleep(0.05)

    # -- running and waiting ---------------------------------------------------------------

    def run(self, argv, env=None, timeout=None, check=False, text=True, **kwargs):
        """Runs a short command (a query) with the session's environment; its output."""
        environment = dict(self.env)
        environment.update(env or {})
        return subprocess.run(argv, env=environment, capture_output=True, text=text,
                              timeout=timeout or self.timeout, check=check, **kwargs)

    def output(self, argv, **kwargs):
        """The standard output of a query that must succeed."""
        return self.run(argv, check=True, **kwargs).stdout

    def succeeds(self, argv, **kwargs):
        try:
            return self.run(argv, **kwargs).returncode == 0
        except subprocess.TimeoutExpired:
            return False

    def wait_until(self, ready, what, timeout=None, watch=None):
        """Polls ready() until it gives something true, which is returned; NotStarted after
        the timeout, or as soon as the watched process ends."""
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            value = ready()
            if value:
                return value
            if watch is not None and watch.poll() is not None:
                raise NotStarted(f"{what}: it ended with {watch.returncode}")
            if time.monotonic() > deadline:
                raise NotStarted(f"timed out waiting for {what}")
            time.sleep(0.05)

    def read_log(self, name):
        try:
            with open(self.log(name), encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def show_log(self, name):
        print(f"--- {name}'s output:\n{self.read_log(name)}", file=sys.stderr)

    # -- the servers -----------------------------------------------------------------------

    def _read_line_from(self, name, argv, what, env=None, keep=()):
        """Starts argv with a pipe's write end as descriptor 3 (named in argv as {fd}) and
        returns the first line it writes there, once it has."""
        read_end, write_end = os.pipe()
        try:
            argv = [a.replace("{fd}", str(write_end)) for a in argv]
            process = self.start(name, argv, env=env, pass_fds=(write_end, *keep))
        finally:
            os.close(write_end)
        text = b""
        deadline = time.monotonic() + self.timeout
        try:
            os.set_blocking(read_end, False)
            while b"\n" not in text:
                if time.monotonic() > deadline or process.poll() is not None:
                    self.show_log(name)
                    raise NotStarted(f"{what} did not start")
                try:
                    chunk = os.read(read_end, 256)
                except BlockingIOError:
                    time.sleep(0.02)
                    continue
                if not chunk:
                    self.show_log(name)
                    raise NotStarted(f"{what} did not start")
                text += chunk
        finally:
            os.close(read_end)
        return process, text.split(b"\n", 1)[0].decode()

    def x_server(self, width, height):
        """An Xvfb screen of its own, on a display it picks free and tells once it accepts
        clients (-displayfd); DISPLAY is set to it for what the session starts next. The
        screen stays as it is when its last client leaves (-noreset): an X server resets
        itself then, dropping what its root window holds (the accessibility bus's address),
        and refuses a program that connects in that moment, as the next one of a session
        often does."""
        process, number = self._read_line_from(
            "xvfb", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", f"{width}x{height}x24",
                     "-nolisten", "tcp", "-noreset"], "Xvfb")
        self.env["DISPLAY"] = f":{number}"
        return process

    def session_bus(self, config=None):
        """A D-Bus bus of the session's own, given by dbus-daemon's printed address: with
        the standard session configuration, or the given one (its text). Sets
        DBUS_SESSION_BUS_ADDRESS."""
        if config is None:
            # listening in the session's runtime folder, not among every user's in /tmp
            argv = ["dbus-daemon", "--session", f"--address=unix:path={self.runtime}/bus"]
        else:
            path = os.path.join(self.folder, "bus.conf")
            with open(path, "w", encoding="utf-8") as file:
                file.write(config.replace("@FOLDER@", self.folder))
            argv = ["dbus-daemon", f"--config-file={path}"]
        process, address = self._read_line_from(
            "dbus", argv + ["--nofork", "--nopidfile", "--print-address={fd}"], "the D-Bus bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        return process

    def name_owned(self, name):
        """Whether a name has an owner on the session's bus (asked of the bus itself)."""
        answer = self.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                           "--object-path", "/org/freedesktop/DBus", "--method",
                           "org.freedesktop.DBus.NameHasOwner", name], timeout=10)
        return answer.returncode == 0 and "true" in answer.stdout

    def wait_for_name(self, name, watch=None):
        self.wait_until(lambda: self.name_owned(name), f"{name} on the bus", watch=watch)

    def accepting(self, path):
        """Whether a Unix socket exists at path and accepts a connection."""
        if not os.path.exists(path):
            return False
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
            try:
                client.connect(path)
            except OSError:
                return False
        return True

    def wait_for_socket(self, path, watch=None):
        self.wait_until(lambda: self.accepting(path), f"{path} to accept", watch=watch)

    def wayland_socket(self, name):
        """Where a compositor's socket of the given name lives: the session's runtime folder.
        Sets WAYLAND_DISPLAY for what the session starts next."""
        self.env["WAYLAND_DISPLAY"] = name
        return os.path.join(self.runtime, name)

    def accessibility_bus(self):
        """The accessibility bus on the session's bus, started by asking for its address,
        and its registry once it is there."""
        ask = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
               "org.a11y.Bus.GetAddress"]
        self.wait_until(lambda: self.succeeds(ask, timeout=10), "the accessibility bus")
        return self.start("registry", ["/usr/libexec/at-spi2-registryd"])


class Checks:
    """The failed checks of a run, each under the case at hand."""

    def __init__(self):
        self.failures = 0
        self.checking = ""

    def fail(self, text):
        print(f"FAIL [{self.checking}]: {text}", file=sys.stderr, flush=True)
        self.failures += 1

    def say(self, text):
        print(f"{self.checking}: {text}", flush=True)

    def report(self, shots):
        if self.failures:
            print(f"{self.failures} check(s) failed; screenshots in {shots}", file=sys.stderr)
            return 1
        print(f"all checks passed; screenshots in {shots}")
        return 0
