#!/usr/bin/env python3
"""The display harness keeps its cases apart and ends what it starts.

Two sessions are started side by side, each with what a case of the window's checks starts
(an X server, a D-Bus bus with its accessibility bus and registry, a Wayland compositor):
neither may find anything of the other (its runtime folder, home caches, display, buses,
compositor socket), and once both have ended no process of either may be left and their
folders must be gone. The same must hold of a session whose check fails, and of one whose
check is stopped by a signal, as CTest stops a test that runs too long.

Usage: harness_test.py
"""

import json
import os
import signal
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# Nothing written beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import harness  # noqa: E402

failures = []


def fail(text):
    print(f"FAIL: {text}", file=sys.stderr, flush=True)
    failures.append(text)


def start_case(session):
    """What a case starts: the X server, the bus and the accessibility bus, weston."""
    session.x_server(640, 400)
    session.session_bus()
    session.accessibility_bus()
    socket = session.wayland_socket("wayland-tovrane-test")
    weston = session.start("weston", ["weston", "--backend=headless-backend.so", "--width=640",
                                      "--height=400", "--use-pixman", "--idle-time=0",
                                      "--no-config", "--socket=wayland-tovrane-test"])
    session.wait_for_socket(socket, watch=weston)
    return socket


def what_it_has(session, socket):
    """What a session's case sees of its world, asked through each server's interface."""
    bus_id = session.output(["dbus-send", "--session", "--print-reply=literal",
                             "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus.GetId"]).strip()
    a11y = session.output(["dbus-send", "--session", "--print-reply=literal",
                           "--dest=org.a11y.Bus", "/org/a11y/bus",
                           "org.a11y.Bus.GetAddress"]).strip()
    return dict(runtime=session.runtime, home=session.home,
                cache=session.env["XDG_CACHE_HOME"], display=session.env["DISPLAY"],
                bus=session.env["DBUS_SESSION_BUS_ADDRESS"], bus_id=bus_id, a11y=a11y,
                socket=socket)


def inside(path, folder):
    return os.path.commonpath([os.path.abspath(path), folder]) == folder


def check_apart(one, two, seen):
    a, b = seen[one.name], seen[two.name]
    for key in ("runtime", "home", "cache", "display", "bus", "bus_id", "a11y", "socket"):
        if a[key] == b[key]:
            fail(f"both sessions have the same {key}: {a[key]}")
    for session in (one, two):
        if os.stat(session.runtime).st_mode & 0o777 != 0o700:
            fail(f"{session.runtime} is not private to the user (mode 700)")
        mine = seen[session.name]
        # The bus's and the accessibility bus's sockets, and the compositor's, in the session's
        # own runtime folder.
        for key in ("bus", "a11y"):
            path = mine[key].split("path=", 1)[-1].split(",", 1)[0]
            if not inside(path, session.runtime):
                fail(f"{session.name}'s {key} listens at {path}, outside its runtime folder")
        if not inside(mine["socket"], session.runtime):
            fail(f"{session.name}'s compositor socket {mine['socket']} is not in its runtime "
                 "folder")
    # A mark on one X screen's root window and in one home's cache is not seen by the other.
    one.output(["xprop", "-root", "-f", "TOVRANE_HARNESS_MARK", "8s", "-set",
                "TOVRANE_HARNESS_MARK", one.name])
    told = two.run(["xprop", "-root", "TOVRANE_HARNESS_MARK"]).stdout
    if one.name in told:
        fail(f"{two.name}'s X screen shows {one.name}'s mark: {told.strip()}")
    # The X screen is kept as it stands when its last client leaves (xprop, just now): an X
    # server that resets then drops its root window's properties, the accessibility bus's
    # address among them, and refuses whoever connects during the reset.
    for name, wanted in (("TOVRANE_HARNESS_MARK", one.name), ("AT_SPI_BUS", one.runtime)):
        told = one.run(["xprop", "-root", name]).stdout
        if wanted not in told:
            fail(f"{one.name}'s X screen lost {name} when its last client left: {told.strip()}")
    with open(os.path.join(one.env["XDG_CACHE_HOME"], f"mark-{one.name}"), "w",
              encoding="utf-8") as mark:
        mark.write(one.name)
    for folder in (two.home, two.runtime):
        for where, _, files in os.walk(folder):
            if f"mark-{one.name}" in files:
                fail(f"{one.name}'s mark is in {two.name}'s folder {where}")
    # Each bus answers only its own session's calls: one's address is not the other's bus.
    other_id = one.run(["dbus-send", f"--bus={b['bus']}", "--print-reply=literal",
                        "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                        "org.freedesktop.DBus.GetId"]).stdout.strip()
    if other_id and other_id == a["bus_id"]:
        fail("the two bus addresses lead to one bus")


def described(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
    except OSError:
        return str(pid)
    return f"{pid} ({command})"


def check_gone(name, folder, groups):
    left = {group: harness.group_members(group) for group in groups}
    left = {group: members for group, members in left.items() if members}
    if left:
        fail(f"{name} left processes running: {left}")
    grouped = {pid for members in left.values() for pid in members}
    strays = [described(pid) for pid in harness.started_from(folder) if pid not in grouped]
    if strays:
        fail(f"{name} left processes running outside its groups: {strays}")
    if os.path.exists(folder):
        fail(f"{name} left its folder {folder}")


def side_by_side():
    one, two = harness.Session("harness-one"), harness.Session("harness-two")
    seen = {}
    errors = []

    def run(session):
        try:
            seen[session.name] = what_it_has(session, start_case(session))
        except (harness.NotStarted, subprocess.SubprocessError) as why:
            errors.append(f"{session.name}: {why}")

    try:
        threads = [threading.Thread(target=run, args=(s,)) for s in (one, two)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        for error in errors:
            fail(error)
        if not errors:
            print(json.dumps(seen, indent=1))
            check_apart(one, two, seen)
            check_apart(two, one, seen)
            if not any(session.started for session in (one, two)):
                fail("nothing was running to end")
    finally:
        groups = {s.name: list(s.groups) for s in (one, two)}
        folders = {s.name: s.folder for s in (one, two)}
        one.close()
        two.close()
    for name in folders:
        if len(groups[name]) < 4:
            fail(f"{name} made {len(groups[name])} process groups, not the 4 it started")
        check_gone(name, folders[name], groups[name])


# A check in a process of its own, which starts a case, tells its folder and process groups
# and then fails or waits to be stopped.
ENDING = r"""
import json, sys, time
sys.path.insert(0, sys.argv[1])
import harness
harness.stop_on_signals()
with harness.Session("harness-" + sys.argv[2]) as session:
    session.x_server(640, 400)
    session.session_bus()
    session.accessibility_bus()
    print(json.dumps(dict(folder=session.folder, groups=session.groups)), flush=True)
    if sys.argv[2] == "failing":
        raise RuntimeError("the check failed")
    time.sleep(600)
"""


def ending(how):
    check = subprocess.Popen([sys.executable, "-B", "-c", ENDING, HERE, how],
                             stdout=subprocess.PIPE, text=True)
    told = json.loads(check.stdout.readline() or "{}")
    if how == "stopped":
        check.send_signal(signal.SIGTERM)
    try:
        status = check.wait(60)
    except subprocess.TimeoutExpired:
        check.kill()
        status = check.wait()
        fail(f"the {how} check did not end")
    if not told:
        fail(f"the {how} check started nothing")
        return
    print(f"the {how} check ended with {status}, having started {len(told['groups'])} groups")
    if status == 0:
        fail(f"the {how} check ended with 0")
    check_gone(f"the {how} check", told["folder"], told["groups"])


def main():
    side_by_side()
    ending("failing")
    ending("stopped")
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        return 1
    print("the sessions kept apart and ended all they started")
    return 0


if __name__ == "__main__":
    sys.exit(main())
