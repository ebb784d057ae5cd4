"""The window on an X11 screen, read from outside through the X server (xprop, xwininfo,
xdotool), as the X11 window managers' checks share it: the work area the window manager
gives windows, the program's window, its frame as the window manager placed it, and the
checks on those."""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def wm_running(session):
    """The window manager has announced itself and worked out the work area (it announces
    itself before that)."""
    return ("window id" in session.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout
            and "=" in session.run(["xprop", "-root", "_NET_WORKAREA"]).stdout)


def work_area(session):
    """The work area: x, y, width, height."""
    text = session.output(["xprop", "-root", "_NET_WORKAREA"])
    return tuple(int(n) for n in text.split("=", 1)[1].replace(",", " ").split()[:4])


def find_window(session):
    """The program's mapped top-level window, once the window manager has set its frame's
    extents (Qt's hidden leader window has no class); None before."""
    found = session.run(["xdotool", "search", "--onlyvisible", "--classname", "^tovrane$"])
    ids = found.stdout.split()
    if not ids:
        return None
    if "=" not in session.run(["xprop", "-id", ids[0], "_NET_FRAME_EXTENTS"]).stdout:
        return None
    return ids[0]


def extents(session, window):
    """_NET_FRAME_EXTENTS: left, right, top, bottom."""
    text = session.output(["xprop", "-id", window, "_NET_FRAME_EXTENTS"])
    return tuple(int(n) for n in text.split("=", 1)[1].replace(",", " ").split())


class Frame:
    """The frame's place and size on the root window, and its extents."""

    def __init__(self, session, window):
        self.left, self.right, self.top, self.bottom = extents(session, window)
        info = session.output(["xwininfo", "-id", window])

        def field(name):
            return int(re.search(rf"^\s*{name}:\s*(-?\d+)", info, re.M).group(1))

        self.x = field("Absolute upper-left X") - self.left
        self.y = field("Absolute upper-left Y") - self.top
        self.w = field("Width") + self.left + self.right
        self.h = field("Height") + self.top + self.bottom
        self.inside_w = self.w - self.left - self.right
        self.inside_h = self.h - self.top - self.bottom

    def box(self):
        return (self.x, self.y, self.w, self.h)

    def __str__(self):
        return (f"frame {self.w}x{self.h}+{self.x}+{self.y}, "
                f"extents {self.left} {self.right} {self.top} {self.bottom}")


def maximised(session, window):
    state = session.output(["xprop", "-id", window, "_NET_WM_STATE"])
    return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


def check_on_screen(checks, frame, area):
    ax, ay, aw, ah = area
    if frame.x < ax or frame.y < ay or frame.x + frame.w > ax + aw or frame.y + frame.h > ay + ah:
        checks.fail(f"frame {frame.w}x{frame.h}+{frame.x}+{frame.y} leaves the work area")


def check_centred(checks, frame, area):
    """The frame's centre on the work area's, within 2 pixels, in half pixels to keep to
    whole numbers. A window cut to the work area fills it, and the frame's centre says
    nothing more."""
    ax, ay, aw, ah = area
    if frame.w >= aw - 2 and frame.h >= ah - 2:
        return
    dx = 2 * frame.x + frame.w - 2 * ax - aw
    dy = 2 * frame.y + frame.h - 2 * ay - ah
    if not (-4 <= dx <= 4 and -4 <= dy <= 4):
        checks.fail(f"frame centre off the work area's centre by ({dx}, {dy}) half pixels")


def check_icon(session, checks, window, icons):
    """The window manager takes the window's icon from _NET_WM_ICON: it must hold the
    program's own bitmaps. The program sets it right after its first paint."""
    ask = ["xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", " = $0+\n",
           "_NET_WM_ICON"]
    try:
        text = session.wait_until(
            lambda: (lambda t: t if "=" in t else None)(session.run(ask).stdout),
            "_NET_WM_ICON")
    except Exception:  # noqa: BLE001 -- said as the failed check
        checks.fail("the window has no _NET_WM_ICON")
        return
    told = session.run([sys.executable,
                        os.path.join(HERE, "net_wm_icon_check.py"), icons], input=text)
    print(told.stdout, end="")
    if told.returncode != 0:
        checks.fail("_NET_WM_ICON does not hold the program's icon")


def screenshot(session, path):
    session.output(["import", "-window", "root", path])


def click(session, x, y):
    session.output(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"])

