"""The window under KDE Plasma's compositor, KWin, on its own (no Plasma shell, no session
around it), both ways Plasma runs it: kwin_wayland on its virtual backend (no display needed),
and kwin_x11 as the window manager of an Xvfb screen. Each case starts it afresh on a private
D-Bus bus; it draws its own frames, in Breeze.

KWin is asked where it put the window through a script of its own, loaded over D-Bus (KWin's
scripting API): the whole frame must lie in the room KWin gives windows (below any panel),
the window must open at its size where it fits, and maximised (Wayland) or cut to that room
and scrolling (X11) where it does not. On Wayland the app id KWin holds must name the
installed desktop entry; on X11 the frame the program reads must be the one KWin drew,
centred, and the window must carry the program's icon. A screenshot of each output is saved,
as wayland-NAME.png and x11-NAME.png (on Wayland where KWin offers screenshots: KWin 6 does
only when it composites with OpenGL, which on its virtual backend needs a GPU).

Then the window is used. On X11, with the X server's own pointer and keyboard (xdotool), read
back through the clipboard: a held spin arrow repeats and stops at the release, Tab walks to
"Roll 2 die" and Space rolls both dice, and a click on the close button of KWin's frame ends
the program with 0. On Wayland, where nothing outside the compositor can type, KWin asks the
window to close (as its close button does) and the program must end with 0; then the window
test program runs on the same output."""

import hashlib
import json
import os
import re
import shutil
import time

import harness
import x11
from cases import logical
from check import WANTED

# A bus that starts nothing by itself: KWin asks it for helpers of a whole session (global
# shortcuts, kded) and goes without them.
BUS = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=@FOLDER@/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

PROBE = """const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
const box = r => [r.x, r.y, r.width, r.height].map(Math.round).join(" ");
const w = windows.find(w => String(w.resourceName) === "tovrane");
if (w) {
  print("@MARK@ " + box(w.frameGeometry) + " " + box(w.bufferGeometry) + " " +
        box(workspace.clientArea(KWin.PlacementArea, w)) + " " + (w.desktopFileName || "-"));
  @ACTION@
} else {
  print("@MARK@ none");
}
"""


class Placed:
    """What KWin tells of the window: its frame (k), its inside (b; on X11 the frame again),
    the room it gives windows on its output (area) and its desktop file name."""

    def __init__(self, told):
        numbers = [int(n) for n in told.split()[:12]]
        self.frame = tuple(numbers[0:4])
        self.inside = tuple(numbers[4:8])
        self.area = tuple(numbers[8:12])
        self.app_id = told.split()[12]

    def __str__(self):
        kx, ky, kw, kh = self.frame
        bx, by, bw, bh = self.inside
        ax, ay, aw, ah = self.area
        return (f"room {aw}x{ah}+{ax}+{ay}, frame {kw}x{kh}+{kx}+{ky}, "
                f"inside {bw}x{bh}+{bx}+{by}, app id \"{self.app_id}\"")


class KWin:
    def __init__(self, session):
        self.session = session
        self.probes = 0

    def call(self, method, *arguments):
        """A call to KWin's scripting over the bus."""
        return self.session.run(["gdbus", "call", "--session", "--dest", "org.kde.KWin",
                                 "--object-path", "/Scripting", "--method",
                                 f"org.kde.kwin.Scripting.{method}", *arguments])

    def wait_ready(self, kwin):
        self.session.wait_for_name("org.kde.KWin", watch=kwin)
        self.session.wait_until(lambda: self.call("isScriptLoaded", "probe").returncode == 0,
                                "KWin's scripting", watch=kwin)

    def probe(self, action=""):
        """Runs a script in KWin that finds the program's window and prints one line on
        KWin's log; then does the action to the window, if given. KWin 5 lists windows with
        clientList(), KWin 6 with windowList(). None where there is no window."""
        self.probes += 1
        mark = f"tovrane-probe-{self.probes}"
        path = os.path.join(self.session.folder, f"{mark}.js")
        with open(path, "w", encoding="utf-8") as script:
            script.write(PROBE.replace("@MARK@", mark).replace("@ACTION@", action))
        loaded = self.call("loadScript", path, mark)
        script_id = re.sub(r"\D", "", loaded.stdout)
        # KWin 6 puts the script at /Scripting/Script<id>, KWin 5 at /<id>.
        for where in (f"/Scripting/Script{script_id}", f"/{script_id}"):
            if self.session.succeeds(["gdbus", "call", "--session", "--dest", "org.kde.KWin",
                                      "--object-path", where, "--method",
                                      "org.kde.kwin.Script.run"]):
                break
        told = None
        for _ in range(40):
            found = re.findall(rf"{mark} (.*)$", self.session.read_log("kwin"), re.M)
            if found:
                told = found[0]
                break
            time.sleep(0.05)
        self.call("unloadScript", mark)
        if not told or told == "none":
            return None
        return Placed(told)

    def compositing_type(self):
        """How KWin composites: "gl2" (OpenGL), "qpainter" or "none"."""
        told = self.session.run(["gdbus", "call", "--session", "--dest", "org.kde.KWin",
                                 "--object-path", "/Compositor", "--method",
                                 "org.freedesktop.DBus.Properties.Get", "org.kde.kwin.Compositing",
                                 "compositingType"])
        return told.stdout + told.stderr

    def screenshot(self, path):
        """A screenshot of a Wayland output, from KWin's screenshot interface: its raw pixels,
        written to a file KWin is handed, described in the answer."""
        raw = os.path.join(self.session.folder, "shot.raw")
        answer = self.session.run(["sh", "-c", 'exec gdbus call --session --dest org.kde.KWin '
                                   '--object-path /org/kde/KWin/ScreenShot2 --method '
                                   'org.kde.KWin.ScreenShot2.CaptureActiveScreen '
                                   '"{\'native-resolution\': <true>}" 3 3>"$1"', "sh", raw])
        if answer.returncode != 0:
            return False

        def told(key):
            found = re.search(rf"'{key}': <uint32 (\d+)>", answer.stdout)
            return int(found.group(1)) if found else None

        image_format, width, height, stride = (told(k) for k in
                                               ("format", "width", "height", "stride"))
        # Qt's image formats: 4-6 hold 32-bit ARGB words (B, G, R, A bytes here), 16-18 R, G,
        # B, A.
        order = {4: "bgra", 5: "bgra", 6: "bgra", 16: "rgba", 17: "rgba", 18: "rgba"}
        if image_format not in order or None in (width, height, stride):
            return False
        # KWin writes the pixels after it answers.
        try:
            self.session.wait_until(lambda: os.path.getsize(raw) >= stride * height,
                                    "the screenshot's pixels")
        except harness.NotStarted:
            return False
        return self.session.succeeds(
            ["convert", "-size", f"{stride // 4}x{height}", "-depth", "8",
             f"{order[image_format]}:{raw}", "-crop", f"{width}x{height}+0+0", "-alpha", "off",
             path])


def check_on_screen(run, placed):
    kx, ky, kw, kh = placed.frame
    ax, ay, aw, ah = placed.area
    if kx < ax or ky < ay or kx + kw > ax + aw or ky + kh > ay + ah:
        run.fail(f"frame {kw}x{kh}+{kx}+{ky} leaves the room {aw}x{ah}+{ax}+{ay}")


def check_wayland_size(run, case, placed):
    """On Wayland KWin holds the window's inside; sizes are logical."""
    maximised = placed.frame == placed.area
    bw, bh = placed.inside[2:]
    if case.window == "at-size":
        if (bw, bh) != WANTED:
            run.fail(f"the inside is {bw}x{bh}, not {WANTED[0]}x{WANTED[1]}")
        if maximised:
            run.fail("maximised, where it fits at its size")
    elif not maximised:
        run.fail("not maximised, where it does not fit at its size")


def check_x11_size(run, case, placed, frame):
    """On X11 the program places itself with the frame it reads from _NET_FRAME_EXTENTS;
    sizes are the screen's pixels."""
    if frame.box() != placed.frame:
        kx, ky, kw, kh = placed.frame
        run.fail(f"the frame read from the window ({frame.w}x{frame.h}+{frame.x}+{frame.y}) is "
                 f"not KWin's ({kw}x{kh}+{kx}+{ky})")
    scale = case.scale
    want_w, want_h = WANTED[0] * scale, WANTED[1] * scale
    area_w, area_h = placed.area[2:]
    if case.window == "at-size":
        if (frame.inside_w, frame.inside_h) != (want_w, want_h):
            run.fail(f"the inside is {frame.inside_w}x{frame.inside_h}, not {want_w}x{want_h}")
        return
    # Too big: cut to the room each way it does not fit (within a pixel of Qt's units each
    # side), and at its size each way it does.
    if want_w <= area_w - frame.left - frame.right:
        cut = frame.inside_w == want_w
    else:
        cut = frame.inside_w < want_w and frame.w >= area_w - 2 * scale
    if want_h <= area_h - frame.top - frame.bottom:
        cut = cut and frame.inside_h == want_h
    else:
        cut = cut and frame.inside_h < want_h and frame.h >= area_h - 2 * scale
    if not cut:
        run.fail(f"the frame {frame.w}x{frame.h} (inside {frame.inside_w}x{frame.inside_h}) is "
                 f"not cut to the room {area_w}x{area_h}")


def kwin_output_settings(session, case):
    """KWin 6 makes a virtual output --scale times as large in pixels but keeps it at a scale
    of 1 unless its output settings say otherwise: they say so, as Plasma's display settings
    write them (KWin 5 reads no such file, and takes --scale as the output's scale)."""
    settings = [
        {"name": "outputs", "data": [
            {"connectorName": "Virtual-0", "scale": case.scale,
             "mode": {"width": case.width, "height": case.height, "refreshRate": 60000}}]},
        {"name": "setups", "data": [
            {"lidClosed": False, "outputs": [
                {"enabled": True, "outputIndex": 0, "position": {"x": 0, "y": 0},
                 "priority": 0}]}]},
    ]
    with open(os.path.join(session.env["XDG_CONFIG_HOME"], "kwinoutputconfig.json"), "w",
              encoding="utf-8") as file:
        json.dump(settings, file, indent=2)


class X11Input:
    """The X server's own pointer and keyboard on the window, its fields read back as the
    program copies them."""

    def __init__(self, run, session, case, frame):
        self.run, self.session, self.case, self.frame = run, session, case, frame

    def xdotool(self, *arguments):
        self.session.output(["xdotool", *map(str, arguments)])

    def at(self, x, y, w=None, h=None):
        """A place in the window's inside, given in the window's own units (its design), on
        the screen: [x, y]; with a size, the box "WxH+X+Y"."""
        s, f = self.case.scale, self.frame
        px, py = f.x + f.left + x * s, f.y + f.top + y * s
        if w is None:
            return [px, py]
        return f"{w * s}x{h * s}+{px}+{py}"

    def clipboard(self):
        told = self.session.run(["xclip", "-o", "-selection", "clipboard"], timeout=5)
        return told.stdout if told.returncode == 0 else None

    def focused_text(self):
        """The text of the focused field, as the program copies it (Ctrl+A, Ctrl+C) and the
        X server hands it over. The clipboard first holds something else, to see the copy
        come: xclip holds the clipboard in a process of its own until the program takes it."""
        nothing = "(nothing copied)"
        holder = f"printf '{nothing}' | exec xclip -quiet -selection clipboard"
        self.session.start("xclip", ["sh", "-c", holder])
        for _ in range(40):
            if self.clipboard() == nothing:
                break
            time.sleep(0.05)
        self.xdotool("key", "ctrl+a", "ctrl+c")
        text = ""
        for _ in range(40):
            text = self.clipboard() or ""
            if text != nothing:
                break
            time.sleep(0.05)
        return text

    def field_shows_4(self, box):
        """Whether the field in the box has shown 4 different pictures (0, 1, 2, 3 at least),
        looking at most 200 times."""
        seen = set()
        for _ in range(200):
            picture = self.session.run(["import", "-window", "root", "-crop", box, "+repage",
                                        "png:-"], text=False).stdout
            seen.add(hashlib.md5(picture).hexdigest())
            if len(seen) >= 4:
                return True
        return False

    def check(self):
        run = self.run
        # EditStamina's spin's upper arrow (195, 112, 15 x 12) is held until the field (162,
        # 112, 33 x 24) has shown three numbers past its 0 (one step at the press, the rest
        # repeating), and released: the number then stays. The field is watched on the
        # screen, with the keyboard in EditSkill (no caret blinking in it); the clipboard
        # could not tell, as each step writes the field anew between a Ctrl+A and a Ctrl+C.
        # The limit, 40, is six seconds of repeating away: a number held there would say
        # nothing of the release.
        self.xdotool("mousemove", "--sync", *self.at(178, 94), "click", 1)
        self.xdotool("mousemove", "--sync", *self.at(202, 117), "mousedown", 1)
        stepped = self.field_shows_4(self.at(162, 112, 33, 24))
        self.xdotool("mouseup", 1)
        self.xdotool("mousemove", "--sync", *self.at(178, 124), "click", 1)
        released = self.focused_text()
        # Three repeat periods of the style (150 ms each).
        time.sleep(0.5)
        later = self.focused_text()
        run.say(f"held, EditStamina reached {released}, and {later} after the release")
        if not stepped:
            run.fail(f'a held arrow left EditStamina at "{released}", not stepping past 2')
        elif released == "40":
            run.fail("EditStamina reached its limit before the release was seen")
        elif released != later:
            run.fail(f"EditStamina stepped from {released} to {later} after the release")

        # From EditStamina (second in the keyboard order), 15 Tabs reach "Roll 2 die"
        # (BtnDie2, seventeenth); Space rolls both dice, which Shift+Tab walks back to:
        # EditDie2, then EditDie1. "Roll 1 die", a Tab short, would leave EditDie2 at 0.
        self.xdotool("key", "--delay", 20, *["Tab"] * 15, "space", "shift+Tab", "shift+Tab")
        second = self.focused_text()
        self.xdotool("key", "shift+Tab")
        first = self.focused_text()
        run.say(f'Tab to Roll 2 die and Space gave the dice "{first}" and "{second}"')
        if not (re.fullmatch(r"[1-6]", first) and re.fullmatch(r"[1-6]", second)):
            run.fail(f'Tab to Roll 2 die and Space gave the dice "{first}" and "{second}"')


def run_wayland(run, session, case, first, kwin, data_dirs):
    width, height = logical(case)
    socket = session.wayland_socket("wayland-tovrane-test")
    kwin_output_settings(session, case)
    # kwin_wayland carries file capabilities, which a container refuses to run a program
    # with; a copy carries none.
    copy = os.path.join(session.folder, "kwin_wayland")
    shutil.copy(shutil.which("kwin_wayland"), copy)
    # KWin's screenshots are for the programs a desktop entry lets take them; the check's own
    # client has none.
    server = session.start("kwin", [
        copy, "--virtual", "--width", str(width), "--height", str(height), "--scale",
        str(case.scale), "--socket", "wayland-tovrane-test", "--no-lockscreen",
        "--no-global-shortcuts"], env=dict(
            XDG_DATA_DIRS=data_dirs, KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1",
            QT_LOGGING_RULES="js.debug=true", QT_FORCE_STDERR_LOGGING="1"))
    try:
        kwin.wait_ready(server)
        session.wait_for_socket(socket, watch=server)
    except harness.NotStarted:
        session.show_log("kwin")
        raise

    program = run.start_program(session, dict(QT_QPA_PLATFORM="wayland"))
    if not run.await_window(session, kwin.probe, program):
        return
    # A compositor sizes a maximised window after it asks: a moment for it.
    time.sleep(1)
    placed = kwin.probe()
    if not placed:
        run.fail("no window")
        return
    run.say(f"output {width}x{height} at scale {case.scale}, {placed}")
    check_on_screen(run, placed)
    check_wayland_size(run, case, placed)
    if first:
        run.check_desktop_entry(placed.app_id)
    if not kwin.screenshot(os.path.join(run.shots, f"wayland-{case.name}.png")):
        # KWin 6 offers screenshots only where it composites with OpenGL, and on its virtual
        # backend with no GPU it draws with QPainter: said, and the checks above stand.
        if "qpainter" in kwin.compositing_type():
            run.say("no screenshot: KWin composites with QPainter here, and offers none then")
        else:
            run.fail("no screenshot")

    if not kwin.probe("w.closeWindow();"):
        run.fail("no window to close")
    run.check_closed(session, program)
    if program.poll() is None:
        session.end(program)

    # Qt draws no frame of its own where KWin draws one. KWin takes a primary selection, and
    # Qt's wayland platform (6.4) keeps the text the window test's typing selects (Ctrl+A)
    # until the process ends without freeing it, whether or not the selection is let go of
    # first: the window test runs without the leak check here (weston_test runs it with one),
    # while the program above was checked for leaks as KWin closed it.
    asan = os.environ.get("ASAN_OPTIONS")
    run.run_window_test(session, case, "compositor", dict(
        QT_QPA_PLATFORM="wayland",
        ASAN_OPTIONS=f"{asan}:detect_leaks=0" if asan else "detect_leaks=0"))


def run_x11(run, session, case, kwin, data_dirs):
    session.x_server(case.width, case.height)
    server = session.start("kwin", ["kwin_x11"], env=dict(
        XDG_DATA_DIRS=data_dirs, QT_LOGGING_RULES="js.debug=true", QT_FORCE_STDERR_LOGGING="1"))
    try:
        kwin.wait_ready(server)
    except harness.NotStarted:
        session.show_log("kwin")
        raise
    scale = case.scale
    program = run.start_program(session, dict(QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale)))

    def framed():
        window = x11.find_window(session)
        return window if window and x11.extents(session, window) != (0, 0, 0, 0) else None

    window = run.await_window(session, framed, program)
    if not window:
        return
    # A correction of the place comes right after the first paint.
    time.sleep(1)
    placed = kwin.probe()
    if not placed:
        run.fail("no window")
        return
    frame = x11.Frame(session, window)
    run.say(f"screen {case.width}x{case.height} at Qt's scale {scale}, {placed}, {frame}")
    check_on_screen(run, placed)
    check_x11_size(run, case, placed, frame)
    x11.check_centred(run.checks, frame, placed.area)
    # At Qt's scale factor 1 (at others Qt scales the icon's bitmaps to other sizes).
    if scale == 1:
        x11.check_icon(session, run.checks, window, run.icons)
    x11.screenshot(session, os.path.join(run.shots, f"x11-{case.name}.png"))

    X11Input(run, session, case, frame).check()
    # KWin's close button sits at the right end of its caption, as wide as the caption is
    # tall.
    x11.click(session, frame.x + frame.w - frame.top // 2, frame.y + frame.top // 2)
    run.check_closed(session, program)


def run_case(run, session, case, first):
    # KWin finds a window's desktop entry, and the icon its frame shows, among the data
    # folders, as on a desktop where the package is installed.
    data_dirs = f"{run.installed}/share:" + (os.environ.get("XDG_DATA_DIRS")
                                            or "/usr/local/share:/usr/share")
    session.session_bus(BUS)
    kwin = KWin(session)
    if case.session == "wayland":
        run_wayland(run, session, case, first, kwin, data_dirs)
    else:
        run_x11(run, session, case, kwin, data_dirs)


