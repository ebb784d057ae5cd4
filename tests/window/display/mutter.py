"""The window under GNOME's compositor, mutter, alone (no GNOME Shell, no session), in both of
its roles:
- on Wayland: mutter as a headless compositor with one virtual monitor. Plain mutter tells no
  one where it put a window, so it is asked to log it: its geometry debug topic gives the
  window's rectangle (its frame, which on Wayland is the one Qt draws itself: mutter offers no
  server-side decorations) and the work area, and the Wayland library's own log of what mutter
  receives gives the app id the window set. Screenshots come through mutter's screen cast
  (PipeWire, GStreamer), asked for by mutter_screenshot.py.
- on X11: mutter as the window manager of an Xvfb screen, read through X11 as openbox is
  (x11.py), and closed by a click on the close button mutter draws.
On each the whole frame must lie in the work area, the window must open at its size where it
fits and maximised (on X11 under mutter 48, made smaller) where it does not, and a screenshot
of the screen is saved; then the window test program runs on the same screen: the inside's
size, the scroll bars, Tab and Space, a held arrow, closing. On X11 its keys and clicks are
typed for real, through the X server."""

import os
import re
import subprocess
import time

import harness
import x11
from check import WANTED

HERE = os.path.dirname(os.path.abspath(__file__))
CONNECTOR = "Meta-0"
# Debian's own Python, which GObject's bindings are installed for (a python3 found earlier on
# the PATH may lack them): it asks mutter for the screenshots on Wayland.
SYSTEM_PYTHON = "/usr/bin/python3"


def version():
    told = subprocess.run(["mutter", "--version"], capture_output=True, text=True).stdout
    return int(re.search(r"^mutter (\d+)", told, re.M).group(1))


def settings(session):
    # Mutter's settings are its defaults, from a key file in the session's folders rather
    # than the user's. The desktop a GNOME session names to its programs: on Wayland, Qt 6.8
    # then draws its window's frame with its Adwaita decorations, where they are installed
    # (Debian 13's qt6-wayland), as a GNOME user sees Qt programs; Qt 6.4 (Debian 12) has only
    # its own plain ones.
    session.env.update(GSETTINGS_BACKEND="keyfile", XDG_CURRENT_DESKTOP="GNOME")
    # A session bus of its own: mutter serves its D-Bus interfaces there.
    session.session_bus()


def display_config(session, method, *arguments):
    return session.output(["gdbus", "call", "--session", "--dest", "org.gnome.Mutter.DisplayConfig",
                           "--object-path", "/org/gnome/Mutter/DisplayConfig", "--method",
                           f"org.gnome.Mutter.DisplayConfig.{method}", *arguments])


def apply_scale(session, scale):
    """The one logical monitor at the given scale, as GNOME's display settings set it (for
    this run of mutter only)."""
    state = display_config(session, "GetCurrentState")
    serial = re.match(r"\(uint32 (\d+),", state).group(1)
    # The monitor's current mode's id: the first of its list, the only one a virtual monitor
    # has.
    mode = re.search(rf"\[\(\('{CONNECTOR}'[^\[]*\[\('([^']*)'", state).group(1)
    monitors = f"[(0, 0, {scale}.0, uint32 0, true, [('{CONNECTOR}', '{mode}', @a{{sv}} {{}})])]"
    display_config(session, "ApplyMonitorsConfig", serial, "1", monitors, "@a{sv} {}")


def logical_scale(session):
    found = re.search(r"\], \[\(0, 0, ([0-9.]*),", display_config(session, "GetCurrentState"))
    return found.group(1) if found else None


def geometry(session):
    """What mutter logged of the window, in the stage's pixels: its last rectangle once
    constrained (mutter 43 writes "X,Y +W,H", mutter 48 "X,Y WxH") and the work area of its
    monitor; None before both are there."""
    log = session.read_log("mutter")
    windows = re.findall(r"GEOMETRY: info->current is (-?\d+),(-?\d+) \+?(\d+)[,x](\d+) after ",
                         log)
    areas = re.findall(r"WORKAREA: Computed work area for workspace 0 monitor 0: "
                       r"(-?\d+),(-?\d+) (\d+) x (\d+)$", log, re.M)
    if not windows or not areas:
        return None
    return tuple(map(int, windows[-1])), tuple(map(int, areas[-1]))


def window_configured(session):
    """Mutter's last configure carries a size. (Wayland's library logs an object as
    "name@id" in Debian 12, "name#id" in Debian 13.)"""
    return re.search(r" -> xdg_toplevel[@#]\d+\.configure\([1-9]", session.read_log("mutter"))


def app_id(session):
    """The app id the window gave mutter, as mutter's Wayland library logs the requests it
    receives."""
    told = re.findall(r'xdg_toplevel[@#]\d+\.set_app_id\("(.*)"\)$', session.read_log("mutter"),
                      re.M)
    return told[-1] if told else ""


def run_wayland(run, session, case, first):
    # PipeWire and its session manager, for mutter's screen casts (the screenshots).
    pipewire = session.start("pipewire", ["pipewire"])
    session.wait_for_socket(os.path.join(session.runtime, "pipewire-0"), watch=pipewire)
    session.start("wireplumber", ["wireplumber"])
    name = f"wayland-mutter-{case.name}"
    socket = session.wayland_socket(name)
    # No Xwayland: the window is Qt's wayland platform's only.
    mutter = session.start("mutter", [
        "mutter", "--wayland", "--headless", "--no-x11", "--virtual-monitor",
        f"{case.width}x{case.height}", f"--wayland-display={name}"],
        env=dict(MUTTER_DEBUG="geometry,workarea", WAYLAND_DEBUG="server"))
    try:
        session.wait_for_socket(socket, watch=mutter)
        session.wait_for_name("org.gnome.Mutter.DisplayConfig", watch=mutter)
    except harness.NotStarted:
        print("\n".join(line for line in session.read_log("mutter").splitlines()
                        if not line.startswith("[")))
        raise
    if case.scale != 1:
        apply_scale(session, case.scale)
        try:
            session.wait_until(lambda: logical_scale(session) == f"{case.scale}.0", "the scale")
        except harness.NotStarted:
            run.fail(f"mutter did not take the scale {case.scale}")

    program = run.start_program(session, dict(QT_QPA_PLATFORM="wayland"))
    try:
        session.wait_until(lambda: window_configured(session), "the window", watch=program)
        # A compositor sizes a maximised window after it asks: a moment for it.
        time.sleep(1)
        told = session.wait_until(lambda: geometry(session), "the window's geometry")
    except harness.NotStarted:
        run.fail("no window")
        session.show_log("program")
        told = None
    if told:
        (wx, wy, ww, wh), area = told
        ax, ay, aw, ah = area
        if first:
            given = app_id(session)
            run.say(f'the window\'s app id is "{given}"')
            run.check_desktop_entry(given)
        run.say(f"monitor {case.width}x{case.height} at scale {case.scale}, work area "
                f"{aw}x{ah}+{ax}+{ay}, window with its frame {ww}x{wh}+{wx}+{wy}")
        if wx < ax or wy < ay or wx + ww > ax + aw or wy + wh > ay + ah:
            run.fail(f"the frame {ww}x{wh}+{wx}+{wy} leaves the work area")
        # Maximised, the window takes the whole work area. (Mutter maximises a window too big
        # for the work area by itself as well, its "auto-maximize" setting, on X11 too: there
        # the program's own request cannot be told from mutter's.)
        box = (wx, wy, ww, wh)
        if case.window == "maximised" and box != area:
            run.fail("not maximised")
        elif case.window == "at-size" and box == area:
            run.fail("maximised, where it fits at its size")
        shot = session.run([SYSTEM_PYTHON, os.path.join(HERE, "mutter_screenshot.py"), CONNECTOR,
                            os.path.join(run.shots, f"wayland-{case.name}.png")])
        if shot.returncode != 0:
            run.fail("no screenshot")
            print(shot.stdout + shot.stderr)
        run.check_running(session, program)
    session.end(program)
    run.run_window_test(session, case, "qt", dict(QT_QPA_PLATFORM="wayland"))


def run_x11(run, session, case):
    session.x_server(case.width, case.height)
    mutter = session.start("mutter", ["mutter", "--x11", "--replace", "--sm-disable"])
    session.wait_until(lambda: x11.wm_running(session), "mutter", watch=mutter)
    area = x11.work_area(session)
    ax, ay, aw, ah = area
    scale = case.scale
    opens = case.window
    if opens == "self-maximised":
        # Mutter 43 maximises a window nearly the work area's size by itself; mutter 44 on
        # leaves it as the program made it, or maximises it where it placed the window before
        # the program knew the frame (and asked for more room than there is).
        opens = "maximised" if version() < 44 else "fitted"
    program = run.start_program(session, dict(QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale)))
    window = run.await_window(session, lambda: x11.find_window(session), program)
    if window:
        # A correction of the place comes right after the first paint.
        time.sleep(1)
        frame = x11.Frame(session, window)
        run.say(f"screen {case.width}x{case.height} at scale {scale}, client "
                f"{frame.inside_w}x{frame.inside_h}, {frame}")
        x11.check_on_screen(run.checks, frame, area)
        maximised = x11.maximised(session, window)
        expected = opens
        # Fitted, either is right: maximised, the window must fill the work area.
        if expected == "fitted" and maximised:
            expected = "maximised"
        if expected == "maximised":
            if not maximised or frame.box() != area:
                run.fail("not maximised to the work area")
        elif expected == "fitted":
            # As large as the work area holds with the frame, to a pixel of the screen's, and
            # centred there.
            if frame.w < aw - scale or frame.h < ah - scale:
                run.fail(f"the frame {frame.w}x{frame.h} leaves room in the work area {aw}x{ah}")
            x11.check_centred(run.checks, frame, area)
        else:
            # The inside at its size, in the screen's pixels, and centred.
            if maximised:
                run.fail("maximised, where it fits at its size")
            want = (WANTED[0] * scale, WANTED[1] * scale)
            if (frame.inside_w, frame.inside_h) != want:
                run.fail(f"the inside is {frame.inside_w}x{frame.inside_h}, not 663 x 418 at "
                         f"scale {scale}")
            x11.check_centred(run.checks, frame, area)
        # At Qt's scale factor 1 (at others Qt scales the icon's bitmaps to other sizes).
        if scale == 1:
            x11.check_icon(session, run.checks, window, run.icons)
        x11.screenshot(session, os.path.join(run.shots, f"x11-{case.name}.png"))

        # Closed as a person closes it: a click on the close button at the right of mutter's
        # title bar (as tall as the frame's top), which asks the program to close; it ends
        # with 0.
        x11.click(session, frame.x + frame.w - frame.top // 2, frame.y + frame.top // 2)
        run.check_closed(session, program)
    if program.poll() is None:
        session.end(program)
    run.run_window_test(session, case, "compositor",
                        dict(QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale)), window=opens)


def run_case(run, session, case, first):
    settings(session)
    if case.session == "wayland":
        run_wayland(run, session, case, first)
    else:
        run_x11(run, session, case)
