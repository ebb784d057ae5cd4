"""The window on a real X11 desktop with openbox as its window manager: an Xvfb screen of the
case's own, the program on it at Qt's scale factor, checked as openbox placed it (on the
screen, centred, placed once, at its size where it fits and fitted to the work area where
not, with the program's icon), and the whole screen saved as a screenshot. Openbox draws
every frame in one theme: the extents are known before the window shows."""

import os
import re
import time

import x11
from check import WANTED


def frame_window(session, window):
    """The frame's outermost window below the root (openbox may wrap the program's window
    twice)."""
    def parent(of):
        tree = session.output(["xwininfo", "-id", of, "-tree"])
        return re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)

    root = re.search(r"Window id: (0x[0-9a-f]+)", session.output(["xwininfo", "-root"])).group(1)
    frame = parent(window)
    while (up := parent(frame)) != root:
        frame = up
    return frame


def places_from_mapping(events, frame):
    """How many places the frame took from its mapping on, in xev's events (one paragraph
    each)."""
    mapped, count, last = False, 0, None
    for event in events.split("\n\n"):
        if f" window {frame}," not in event:
            continue
        if event.lstrip().startswith("MapNotify"):
            mapped, count = True, 1
        if event.lstrip().startswith("ConfigureNotify"):
            place = re.search(r"\(-?\d+,-?\d+\)", event)
            place = place.group(0) if place else None
            if mapped and place != last:
                count += 1
            last = place
    return count


def check_size(run, session, case, window, frame, area):
    """At its size where it fits (to a pixel at a fractional scale, where Qt rounds the
    inside), else as large as the work area holds, not maximised."""
    want_w, want_h = WANTED[0] * case.scale, WANTED[1] * case.scale
    slack = 0 if float(case.scale).is_integer() else 1
    fits = (want_w + frame.left + frame.right <= area[2]
            and want_h + frame.top + frame.bottom <= area[3])
    if x11.maximised(session, window):
        run.fail("maximised, where the program sizes its window itself")
    if fits:
        if abs(frame.inside_w - want_w) > slack or abs(frame.inside_h - want_h) > slack:
            run.fail(f"the inside is {frame.inside_w}x{frame.inside_h}, not {want_w}x{want_h}")
    elif frame.w < area[2] - case.scale or frame.h < area[3] - case.scale:
        run.fail(f"the frame {frame.w}x{frame.h} leaves room in the work area {area[2]}x{area[3]}")


def run_case(run, session, case, first):
    session.x_server(case.width, case.height)
    wm = session.start("openbox", ["openbox", "--sm-disable"])
    session.wait_until(lambda: x11.wm_running(session), "openbox", watch=wm)
    area = x11.work_area(session)
    # Every change to the root window's children, from before the program starts. (xev tells
    # nothing of having selected the events: a moment for it to do so.)
    session.start("xev", ["xev", "-root", "-event", "substructure"])
    time.sleep(0.2)
    program = run.start_program(session, dict(QT_QPA_PLATFORM="xcb",
                                              QT_SCALE_FACTOR=str(case.scale)))
    window = run.await_window(session, lambda: x11.find_window(session), program)
    if not window:
        return
    # Let the window settle: a correction, if any, comes right after the first paint.
    time.sleep(1)
    frame = x11.Frame(session, window)
    run.say(f"client {frame.inside_w}x{frame.inside_h}, {frame}, work area "
            f"{area[2]}x{area[3]}+{area[0]}+{area[1]}")
    x11.screenshot(session, os.path.join(run.shots, f"{case.name}.png"))
    x11.check_on_screen(run.checks, frame, area)
    x11.check_centred(run.checks, frame, area)
    check_size(run, session, case, window, frame, area)
    places = places_from_mapping(session.read_log("xev"), frame_window(session, window))
    run.say(f"the frame took {places} place(s) from its mapping on")
    if places > 2:
        run.fail(f"the frame took {places} places after it was mapped")
    # At Qt's scale factor 1 (at others Qt scales the icon's bitmaps to other sizes).
    if case.scale == 1:
        x11.check_icon(session, run.checks, window, run.icons)
    run.check_running(session, program)
