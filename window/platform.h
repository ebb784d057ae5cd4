#pragma once

// What the window does differently by platform beyond its faces and frame, each platform's
// in a file of its own that CMake picks: platform_desktop.cpp on Linux and Windows (nothing
// to add), platform_web.cpp in a browser, where the page is the window's screen.

class QScrollArea;
class QWidget;

namespace tovrane {

// Makes the fonts the faces are drawn in known to Qt where the program brings them (in a
// browser); called once, as soon as the application exists.
void BringFonts();

// Fits the window, with its scrolling content, to the platform; called once the window is
// built, its first control focused, before it is first shown.
void FitToPlatform(QWidget& window, QScrollArea& scroller);

} // namespace tovrane
