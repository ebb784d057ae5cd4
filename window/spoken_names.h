#pragma once

// What a screen reader finds in the window, and what it hears after each press.
//
// TSpokenSheet gives one window its spoken side, all of it read from the control table:
// each control's spoken name, or its template over a name field, which follows what the
// player types there; the captions, related to the fields they caption and named the same;
// the spins' numbers as they change; and the announcer (announcer.h), which says what each
// press wrote. None of it is built before assistive technology turns accessibility on, so a
// window nobody listens to pays nothing for it. The interfaces of the window's own kinds of
// control are in accessible_interfaces.h.

#include <array>
#include <memory>
#include <vector>

#include <QAccessible>

#include "layout/controls.h"
#include "sheet/sheet.h"

class QWidget;

namespace tovrane {

class TAnnouncer;
class TSheetControls;

class TSpokenSheet final : public QAccessible::ActivationObserver {
  public:
    // For `window`, the sheet over its controls, and each row's control in table order.
    TSpokenSheet(QWidget& window, const TSheetControls& sheet,
                 const std::array<QWidget*, kControlCount>& controls);
    ~TSpokenSheet() override;
    TSpokenSheet(const TSpokenSheet&) = delete;
    TSpokenSheet& operator=(const TSpokenSheet&) = delete;

    void accessibilityActiveChanged(bool active) override;

    // Says what one press wrote; `written` holds the fields it wrote, in the order it first
    // wrote each. Does nothing while accessibility is off.
    void Announce(const std::vector<Field>& written);

    // Whether the spoken side is built: accessibility has been on.
    bool Built() const { return announcer_ != nullptr; }

  private:
    void Build();
    // Names the controls whose spoken names stand on the name field `name`.
    void Rename(Field name);
    // Names a row's control, and the caption that labels it the same.
    void Name(std::size_t row, const QString& words);

    QWidget& window_;
    const TSheetControls& sheet_;
    const std::array<QWidget*, kControlCount>& controls_;
    std::unique_ptr<TAnnouncer> announcer_;
};

} // namespace tovrane
