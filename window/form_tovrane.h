#pragma once

// The sheet window: the program's one window, which shows the sheet and is the sheet.
//
// TFormTovrane builds its 101 controls from the rows of Controls() in one pass, inside a
// scroll area, each by the builder of its kind (control_builders.h). Each field of the sheet
// is the text of the control of the same name, so the window is the sheet over its controls
// (sheet_controls.h): a number or name field is an edit box's text, a status text a label's
// text, notes a text box's plain text, and the switch the check box's state. Each of the 14
// buttons runs the operation of its name on the window, which reads and writes those texts;
// nothing else holds a value. The window notes which fields a press wrote, so that a screen
// reader can be told (spoken_names.h). The first show places the window (placement.h) and
// seeds the dice. Closing it ends the program.

#include <array>
#include <memory>

#include <QWidget>

#include "layout/controls.h"
#include "sheet/sheet.h"
#include "window/sheet_controls.h"

class QScrollArea;

namespace tovrane {

class TPlacement;
class TScrollArea;
class TSpokenSheet;

class TFormTovrane final : public QWidget, public TSheetControls {
    Q_OBJECT

  public:
    TFormTovrane();
    ~TFormTovrane() override;

    QScrollArea& Scroller() const;
    // The window's spoken side, for a screen reader.
    const TSpokenSheet& Spoken() const { return *spoken_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    // Runs a button's operation and then says what it wrote.
    void Press(Click click);

    std::unique_ptr<TPlacement> placement_;
    TScrollArea* scroller_ = nullptr;
    std::array<QWidget*, kControlCount> widgets_{}; // each row's control, in table order
    bool shown_ = false;
    std::unique_ptr<TSpokenSheet> spoken_;
};

} // namespace tovrane
