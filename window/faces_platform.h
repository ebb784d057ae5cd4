#pragma once

// What the window's faces do differently by platform, each platform's in a file of its own
// that CMake picks: faces_windows.cpp on Windows, where the faces take the layout's own
// families and are measured; faces_liberation.cpp elsewhere, where they are Liberation Sans
// with the table's stretches. FamilyName and ChooseFontEngine (faces.h) are defined there too.

#include <QFont>

namespace tovrane {

// Whether the table's stretches hold for the family the faces take here (they were measured
// in Liberation Sans); where not, each text is fitted from its measured width.
extern const bool kTabledStretches;

// Sets the hinting the platform draws the faces with.
void HintForPlatform(QFont& font);

} // namespace tovrane
