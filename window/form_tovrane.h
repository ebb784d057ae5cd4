#pragma once

// The sheet window: the program's one window, which shows the sheet and is the sheet.
//
// TFormTovrane builds its 101 controls from the rows of Controls() in one pass, inside a
// scroll area, each by the builder of its kind. Each field of the sheet is the text of the control
// of the same name, so the window implements TSheet directly over its controls: a number or name
// field is an edit box's text, a status text a label's text, notes a text box's plain text, and the
// switch the check box's state. Each of the 14 buttons runs the operation of its name on
// the window, which reads and writes those texts; nothing else holds a value. The window
// notes which fields a press wrote, so that a screen reader can be told (accessibility.h).
// The first show centres the window and seeds the dice. Closing it ends the program.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QWidget>

#include "sheet/sheet.h"
#include "window/controls.h"

class QCheckBox;
class QLabel;
class QFont;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

namespace tovrane {

class TNameEdit;
class TPlacement;
class TScrollArea;
class TSpokenSheet;

class TFormTovrane final : public QWidget, public TSheet {
  public:
    TFormTovrane();
    ~TFormTovrane() override;
    TFormTovrane(const TFormTovrane&) = delete;
    TFormTovrane& operator=(const TFormTovrane&) = delete;

    std::string Text(Field field) const override;
    void SetText(Field field, std::string_view text) override;
    bool CBoxDbl() const override;

    QScrollArea& Scroller() const;
    // The window's spoken side, for a screen reader.
    const TSpokenSheet& Spoken() const { return *spoken_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    using FieldControl = std::variant<QLineEdit*, TNameEdit*, QLabel*, QPlainTextEdit*>;

    // Builds every control and returns the first in the keyboard order.
    QWidget* BuildControls(QWidget& content);
    // One builder per kind of control. Each makes the control in `parent`, gives it its
    // name, place and font (`font` is null for the window's own), and only then its text,
    // which is thus laid out once.
    QWidget* BuildLabel(const Control& row, QWidget& parent, const QFont* font);
    QWidget* BuildNumber(const Control& row, QWidget& parent, const QFont* font);
    QWidget* BuildSpin(const Control& row, QWidget& parent);
    QWidget* BuildName(const Control& row, QWidget& parent, const QFont* font);
    QWidget* BuildButton(const Control& row, QWidget& parent, const QFont* font);
    QWidget* BuildPanel(const Control& row, QWidget& parent);
    QWidget* BuildNotes(const Control& row, QWidget& parent, const QFont* font);
    QWidget* BuildCheck(const Control& row, QWidget& parent, const QFont* font);
    void FormShow();
    // Runs a button's operation and then says what it wrote.
    void Press(Click click);

    std::unique_ptr<TPlacement> placement_;
    TScrollArea* scroller_ = nullptr;
    std::array<FieldControl, kFieldCount> fields_{};
    QCheckBox* doubles_ = nullptr;
    bool shown_ = false;
    std::unique_ptr<TSpokenSheet> spoken_;
    // The fields the running press wrote, in the order it first wrote each.
    std::vector<Field> written_;
    bool pressing_ = false;
};

// The program's window while it exists.
extern TFormTovrane* FormTovrane;

} // namespace tovrane
