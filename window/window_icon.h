#pragma once

// The program's icon on its window. Its bitmaps are drawn from the program's SVG at build
// time and built into the program as plain pixels (window/window_icon_bitmaps.h).

#include <QIcon>

class QWidget;

namespace tovrane {

// The program's icon, from every bitmap built into the program.
QIcon ProgramIcon();

// Gives `window` the program's icon once it has painted for the first time: reading the
// bitmaps and handing them to the window manager then never delays the first picture.
void GiveIconAfterFirstPaint(QWidget& window);

} // namespace tovrane
