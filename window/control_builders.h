#pragma once

// The controls' builders: every row of the control table made into its widget, by the
// builder of its kind, in one pass, with its text fitted to its box.

#include <array>
#include <functional>

#include "layout/controls.h"

class QObject;
class QWidget;

namespace tovrane {

class TSheetControls;

struct BuiltControls {
    std::array<QWidget*, kControlCount> widgets{}; // each row's widget, in table order
    QWidget* first = nullptr;                      // the first in the keyboard order
};

// Builds every control in `content`, sized so that it scrolls to the lowest and the
// rightmost; binds each field's control to `sheet`, and has each button call `press` with
// its operation, for as long as `context` lives.
BuiltControls BuildControls(QWidget& content, TSheetControls& sheet, QObject& context,
                            std::function<void(Click)> press);

} // namespace tovrane
