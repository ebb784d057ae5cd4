"""Saves what mutter shows on one of its monitors as a PNG, for mutter_test.sh.

Usage: mutter_screenshot.py CONNECTOR FILE

Plain mutter, without GNOME Shell, has no screenshot call: it records a monitor through its
screen cast instead (org.gnome.Mutter.ScreenCast on the session bus), as a PipeWire stream that
GStreamer reads one frame of. The cast lives as long as the D-Bus connection that asked for it,
so the whole exchange happens here, on one connection.
"""

import subprocess
import sys

from gi.repository import Gio, GLib

SERVICE = "org.gnome.Mutter.ScreenCast"
TIMEOUT_MS = 20000


def main():
    connector, path = sys.argv[1], sys.argv[2]
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def call(obj, interface, method, args, reply):
        return bus.call_sync(SERVICE, obj, interface, method, args, GLib.VariantType(reply),
                             Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()

    (session,) = call("/org/gnome/Mutter/ScreenCast", SERVICE, "CreateSession",
                      GLib.Variant("(a{sv})", ({},)), "(o)")
    # Without the pointer: the screenshots show the window as drawn.
    (stream,) = call(session, SERVICE + ".Session", "RecordMonitor",
                     GLib.Variant("(sa{sv})", (connector, {"cursor-mode": GLib.Variant("u", 0)})),
                     "(o)")

    # The stream's PipeWire node is told once the cast starts.
    loop = GLib.MainLoop()
    node = []

    def added(_connection, _sender, _path, _interface, _signal, parameters):
        node.append(parameters.unpack()[0])
        loop.quit()

    bus.signal_subscribe(SERVICE, SERVICE + ".Stream", "PipeWireStreamAdded", stream, None,
                         Gio.DBusSignalFlags.NONE, added)
    call(session, SERVICE + ".Session", "Start", None, "()")
    GLib.timeout_add(TIMEOUT_MS, loop.quit)
    loop.run()
    if not node:
        sys.exit("mutter did not start the screen cast")

    try:
        saved = subprocess.run(
            ["gst-launch-1.0", "-q", "pipewiresrc", "path=%d" % node[0], "num-buffers=1", "!",
             "videoconvert", "!", "pngenc", "!", "filesink", "location=" + path],
            timeout=TIMEOUT_MS / 1000, check=False)
    finally:
        call(session, SERVICE + ".Session", "Stop", None, "()")
    sys.exit(saved.returncode)


main()
