#pragma once

// The sheet over the window's controls: each field of the sheet is the text of the control
// of the same name, and the switch is the check box's state. Nothing else holds a value.

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "layout/speech.h"
#include "sheet/sheet.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tovrane {

class TNameEdit;

// A field's control: a number or die field, a name, a status text, or notes.
using FieldControl = std::variant<QLineEdit*, TNameEdit*, QLabel*, QPlainTextEdit*>;

class TSheetControls : public TSheet {
  public:
    std::string Text(Field field) const override;
    void SetText(Field field, std::string_view text) override;
    bool CBoxDbl() const override;

    // The control showing `field`, once bound.
    QWidget* ControlOf(Field field) const;

    // Makes `control` the field's text; the check box the switch. The builders bind each.
    void Bind(Field field, FieldControl control);
    void BindSwitch(QCheckBox& doubles);

  protected:
    TSheetControls() = default;
    ~TSheetControls() override = default;
    TSheetControls(const TSheetControls&) = delete;
    TSheetControls& operator=(const TSheetControls&) = delete;

    // Between the two, the fields written are noted, in the order each was first written.
    void StartNoting();
    std::vector<Field> StopNoting();

  private:
    std::array<FieldControl, kFieldCount> fields_{};
    QCheckBox* doubles_ = nullptr;
    TWrittenFields written_;
};

} // namespace tovrane
