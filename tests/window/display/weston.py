"""The window on Wayland in weston of the case's own, on its headless backend (no display
needed), with its usual desktop shell and panel. The program is started on Qt's wayland
platform and the compositor is asked, through its debug protocol's scene graph, where it put
the window: the whole frame must lie on the output below the panel, maximised to all of it
where the window does not fit and not where it does. A screenshot of the output is saved.
Then the window test program runs on the same output.

Weston's headless output has no keyboard or pointer, so nothing can ask the program to close
from the compositor's side: the program is ended by a signal once looked at, and closing is
checked by the window test program."""

import glob
import os
import re
import shutil
import time

from cases import logical

SOCKET = "wayland-tovrane-test"


def scene_graph(session):
    return session.run(["weston-debug", "-o", "-", "scene-graph"]).stdout


def view_box(session, description):
    """The box the first view whose description holds the given text covers on the output,
    in logical pixels, as the scene graph tells it: (x1, y1, x2, y2); None where none."""
    found = False
    for line in scene_graph(session).splitlines():
        if line.startswith("\tView "):
            found = description in line
        elif found and "position:" in line:
            numbers = [int(n) for n in re.findall(r"-?\d+", line)]
            return tuple(numbers[:4])
    return None


def app_id(session):
    """The app id the compositor was given for the window: its view is "top-level window
    'TITLE' of APP_ID"."""
    found = re.search(r"^\tView .*top-level window 'Tovrane' of ([^,]*),", scene_graph(session),
                      re.M)
    return found.group(1) if found else ""


def run_case(run, session, case, first):
    width, height = logical(case)
    socket = session.wayland_socket(SOCKET)
    # The pixman renderer draws the output, so that it can be saved.
    weston = session.start("weston", [
        "weston", "--backend=headless-backend.so", f"--width={width}", f"--height={height}",
        f"--scale={case.scale}", "--use-pixman", f"--socket={SOCKET}", "--idle-time=0",
        "--no-config", "--debug"])
    session.wait_for_socket(socket, watch=weston)
    # The panel's view comes before its size: it is shown once it is as tall as the shell
    # makes it.
    panel = session.wait_until(
        lambda: (lambda box: box if box and box[3] > 0 else None)(
            view_box(session, "panel for output")), "weston's panel", watch=weston)
    panel_bottom = panel[3]

    program = run.start_program(session, dict(QT_QPA_PLATFORM="wayland"))
    box = run.await_window(session, lambda: view_box(session, "top-level window 'Tovrane'"),
                           program)
    if box:
        # A compositor sizes a maximised window after it asks: a moment for it.
        time.sleep(1)
        box = view_box(session, "top-level window 'Tovrane'")
        if first:
            told = app_id(session)
            run.say(f'the window\'s app id is "{told}"')
            run.check_desktop_entry(told)
        x1, y1, x2, y2 = box
        run.say(f"output {width}x{height} at scale {case.scale}, panel down to {panel_bottom}, "
                f"window with its frame at ({x1}, {y1}) -> ({x2}, {y2})")
        if x1 < 0 or y1 < panel_bottom or x2 > width or y2 > height:
            run.fail(f"the frame ({x1}, {y1}) -> ({x2}, {y2}) leaves the output below the panel")
        # Maximised, the window takes all the output below the panel.
        whole = (0, panel_bottom, width, height)
        if case.window == "maximised" and box != whole:
            run.fail("not maximised")
        elif case.window == "at-size" and box == whole:
            run.fail("maximised, where it fits at its size")
        # The screenshooter saves the output in its working folder, under the time's name.
        shots = os.path.join(session.folder, "shots")
        os.mkdir(shots)
        if session.succeeds(["weston-screenshooter"], cwd=shots) and \
                (saved := glob.glob(f"{shots}/wayland-screenshot-*.png")):
            shutil.move(saved[0], os.path.join(run.shots, f"{case.name}.png"))
        else:
            run.fail("no screenshot")
        run.check_running(session, program)
    session.end(program)

    # Weston's headless output offers text input but has no seat, which Qt's wayland input
    # context does not expect of a focused window (it crashes); the window test gives its
    # window the focus itself and types through Qt, so it goes without an input method.
    run.run_window_test(session, case, "qt", dict(QT_QPA_PLATFORM="wayland", QT_IM_MODULE="none"))
