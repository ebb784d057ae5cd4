// Where Windows puts a program's window, as Windows itself tells it (no window manager of X11
// sees a Windows desktop's frames):
//
//   window_probe WINDOW_TITLE
//
// waits up to 30 s for the top-level window of that title, then prints, in the screen's own
// pixels (the probe is aware of each monitor's DPI):
//
//   dpi <the window's DPI>
//   frame <left> <top> <right> <bottom>    the window with its frame and caption
//   inside <left> <top> <right> <bottom>   its client area
//   free <left> <top> <right> <bottom>     the free area (the work area) of its monitor
//   screen <left> <top> <right> <bottom>   the whole monitor
//
// and ends with 0, or with 1 when there is no such window.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <dwmapi.h>

#include <cstdio>

namespace {

void Print(const char* what, const RECT& r) {
    std::printf("%s %ld %ld %ld %ld\n", what, r.left, r.top, r.right, r.bottom);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fputs("usage: window_probe WINDOW_TITLE\n", stderr);
        return 2;
    }
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    HWND window = nullptr;
    for (int tries = 0; tries < 300 && window == nullptr; ++tries) {
        window = FindWindowW(nullptr, argv[1]);
        if (window == nullptr || !IsWindowVisible(window)) {
            window = nullptr;
            Sleep(100);
        }
    }
    if (window == nullptr) {
        std::fputs("no window of that title\n", stderr);
        return 1;
    }

    // The frame as drawn: DWM's bounds leave out the invisible resize borders of Windows 10
    // and 11; where DWM does not answer, the window's own rectangle.
    RECT frame{};
    if (FAILED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame)))
        GetWindowRect(window, &frame);
    RECT inside{};
    GetClientRect(window, &inside);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&inside), 2);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);

    std::printf("dpi %u\n", GetDpiForWindow(window));
    Print("frame", frame);
    Print("inside", inside);
    Print("free", monitor.rcWork);
    Print("screen", monitor.rcMonitor);
    return 0;
}
