"""Every case of the window on a real display, one row each, which check.py walks.

A row: the desktop (the compositor or window manager), the session type (Qt's wayland or xcb
platform), the case's name (its screenshot's), the screen in pixels, the scale (on Wayland the
output's, on X11 Qt's scale factor on that screen), what the window does there and which
scroll bars show inside it.

What the window does:
  at-size    opens with its inside at its own size (663 x 418 logical pixels), not maximised;
  maximised  too big for the room it has: maximised to it;
  fitted     too big: as large as the room holds with its frame and centred there (mutter
             48 may maximise it instead, where it placed it before the program knew the frame);
  self-maximised  too big, and the window manager maximises it by itself (mutter 43's
             "auto-maximize"), or, where it does not (mutter 44 on), fitted;
  cut        too big: cut to the room each way it does not fit, at its size each way it does,
             its content scrolling;
  placed     whatever size, only placed on the screen and centred (openbox's scales).
The bars: "down" or "both" ways; None where the window test program does not run in the case
(under openbox, and under KWin on X11, where the check itself uses the window with the X
server's pointer and keyboard).
"""

from collections import namedtuple

Case = namedtuple("Case", "desktop session name width height scale window bars")

CASES = [
    # openbox, an X11 window manager, on a 1280 x 800 screen at Qt's scale factors.
    Case("openbox", "x11", "scale-1", 1280, 800, 1, "placed", None),
    Case("openbox", "x11", "scale-1.5", 1280, 800, 1.5, "placed", None),
    Case("openbox", "x11", "scale-2", 1280, 800, 2, "placed", None),
    # weston's headless compositor, its desktop shell and panel.
    Case("weston", "wayland", "wide-1", 1280, 800, 1, "at-size", "down"),
    Case("weston", "wayland", "wide-2", 2560, 1600, 2, "at-size", "down"),
    # just wide enough for the window with Qt's own frame (3 px each side), not for a wider one
    Case("weston", "wayland", "snug-1", 670, 520, 1, "at-size", "down"),
    # just too short for it (a 30 px caption)
    Case("weston", "wayland", "short-2", 1600, 896, 2, "maximised", "down"),
    Case("weston", "wayland", "small-2", 1280, 800, 2, "maximised", "both"),
    # mutter, headless on Wayland with one virtual monitor. Mutter offers a scale only where
    # it leaves at least 800 x 480 logical pixels, so the output too small for the window is
    # one at scale 1.
    Case("mutter", "wayland", "wide-1", 1280, 800, 1, "at-size", "down"),
    Case("mutter", "wayland", "wide-2", 2560, 1600, 2, "at-size", "down"),
    Case("mutter", "wayland", "small-1", 640, 400, 1, "maximised", "both"),
    # mutter as the window manager of an Xvfb screen; it draws its frames at 1 whatever
    # GNOME's scaling factor setting says. At 2 on 1280 x 800 the window has 640 x 400
    # logical pixels, too few for it.
    Case("mutter", "x11", "wide-1", 1280, 800, 1, "at-size", "down"),
    Case("mutter", "x11", "wide-2", 2560, 1600, 2, "at-size", "down"),
    Case("mutter", "x11", "small-2", 1280, 800, 2, "self-maximised", "both"),
    # KWin on its virtual backend, drawing its own Breeze frames.
    Case("kwin", "wayland", "wide-1", 1280, 800, 1, "at-size", "down"),
    Case("kwin", "wayland", "wide-2", 2560, 1600, 2, "at-size", "down"),
    # too short by a few pixels for the window with KWin's 37 px caption
    Case("kwin", "wayland", "short-1", 800, 450, 1, "maximised", "down"),
    Case("kwin", "wayland", "small-2", 1280, 800, 2, "maximised", "both"),
    # kwin_x11 as the window manager of an Xvfb screen; used with the X server's own pointer
    # and keyboard by the check itself.
    Case("kwin", "x11", "wide-1", 1280, 800, 1, "at-size", None),
    Case("kwin", "x11", "wide-2", 2560, 1600, 2, "at-size", None),
    Case("kwin", "x11", "short-1", 800, 450, 1, "cut", None),
    Case("kwin", "x11", "small-2", 1280, 800, 2, "cut", None),
]


def cases_of(desktop):
    return [case for case in CASES if case.desktop == desktop]


def logical(case):
    """The screen's size in logical pixels (whole ones)."""
    return round(case.width / case.scale), round(case.height / case.scale)
