#!/usr/bin/env python3
"""The window on a real desktop: runs every case of one desktop in the table of cases
(cases.py), each in a session of its own (harness.py), and says which checks failed.

Usage: check.py DESKTOP --program PROGRAM --shots SHOTS_FOLDER [--window-test WINDOW_TEST]
                [--installed INSTALLED_PREFIX] [--icons ICON_FOLDER]
DESKTOP: openbox, weston, mutter or kwin (the module of that name runs a case). ICON_FOLDER:
the icon's bitmaps as the build drew them, tovrane-<size>.png. Screenshots of each case land
in SHOTS_FOLDER.
"""

import argparse
import glob
import importlib
import os
import subprocess
import sys

# Nothing written beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cases as table  # noqa: E402
import harness  # noqa: E402

# The window's inside, in logical pixels.
WANTED = (663, 418)


class Run:
    """What every case of a check is given: the command line, the failed checks, and the
    steps the desktops share."""

    def __init__(self, arguments):
        # Each case starts what it runs in a folder of its own.
        absolute = lambda path: path and os.path.abspath(path)  # noqa: E731
        self.program = absolute(arguments.program)
        self.window_test = absolute(arguments.window_test)
        self.shots = absolute(arguments.shots)
        self.installed = absolute(arguments.installed)
        self.icons = absolute(arguments.icons)
        self.checks = harness.Checks()
        self.fail = self.checks.fail
        self.say = self.checks.say

    def start_program(self, session, env):
        return session.start("program", [self.program], env=env)

    def await_window(self, session, found, program):
        """What found() gives once it gives something (the program's window, as the desktop at
        hand tells it), or None, the check failed and the program's log shown, if the program
        ends or the session's time runs out first."""
        try:
            return session.wait_until(found, "the window", watch=program)
        except harness.NotStarted:
            self.fail("no window")
            session.show_log("program")
            return None

    def check_running(self, session, program):
        if program.poll() is not None:
            self.fail(f"the program ended by itself, with {program.returncode}")
            session.show_log("program")

    def check_closed(self, session, program):
        """The program, asked to close, ends by itself, with 0."""
        try:
            status = program.wait(session.timeout)
        except subprocess.TimeoutExpired:
            self.fail("the window was asked to close and the program is still running")
            return
        session.forget(program)
        if status != 0:
            self.fail(f"the program ended with {status} once closed")
            session.show_log("program")

    def run_window_test(self, session, case, frame, env, window=None):
        """The window test program (desktop_window_test.cpp) on the session's display, told
        what the player meets there: the window (at-size, maximised or fitted: the case's,
        or as the desktop at hand resolves it), the scroll bars (down or both) and who draws
        the frame on Wayland (qt or compositor)."""
        told = dict(DESKTOP_WINDOW=window or case.window, DESKTOP_BARS=case.bars,
                    DESKTOP_FRAME=frame)
        told.update(env)
        name = "window-test"
        test = session.start(name, [self.window_test], env=told)
        try:
            status = test.wait(120)
            session.forget(test)
        except subprocess.TimeoutExpired:
            status = "a hang"
            session.end(test)
        if status != 0:
            self.fail(f"the window test failed ({status})")
            session.show_log(name)

    def check_desktop_entry(self, app_id):
        """A desktop finds a running window's desktop entry, and with it the icon its
        launcher and task bar show, by the id the window gives (on Wayland its app id): that
        must name the one entry the package installs, and the entry's icon must be installed
        too."""
        entries = glob.glob(f"{self.installed}/share/applications/*.desktop")
        if len(entries) != 1:
            self.fail(f"the package installs {len(entries)} desktop entries, not one: {entries}")
            return
        entry = os.path.basename(entries[0])[:-len(".desktop")]
        if app_id != entry:
            self.fail(f'the window gives the id "{app_id}"; the package installs the desktop '
                      f'entry "{entry}.desktop"')
        with open(entries[0], encoding="utf-8") as file:
            icons = [line[5:].strip() for line in file if line.startswith("Icon=")]
        icon = icons[0] if icons else ""
        if not icon or not glob.glob(f"{self.installed}/share/icons/hicolor/*/apps/{icon}.*"):
            self.fail(f'the desktop entry\'s icon "{icon}" is not installed')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("desktop", choices=sorted({case.desktop for case in table.CASES}))
    parser.add_argument("--program", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--window-test")
    parser.add_argument("--installed")
    parser.add_argument("--icons")
    arguments = parser.parse_args()
    harness.stop_on_signals()
    os.makedirs(arguments.shots, exist_ok=True)
    run = Run(arguments)
    desktop = importlib.import_module(arguments.desktop)
    for number, case in enumerate(table.cases_of(arguments.desktop)):
        run.checks.checking = f"{case.session} {case.name}"
        with harness.Session(f"{case.desktop}-{case.session}-{case.name}") as session:
            try:
                desktop.run_case(run, session, case, first=number == 0)
            except harness.NotStarted as why:
                run.fail(str(why))
    return run.checks.report(arguments.shots)


if __name__ == "__main__":
    sys.exit(main())
