#pragma once

// What a screen reader finds in the window, and what it hears after each press.
//
// The window's own kinds of control get their accessible interfaces here: the two panels
// are groupings, each spin carries its field's number as a value with increase and
// decrease actions, and a result label has a name saying what it is beside the text it
// shows. TSpokenSheet gives one window its spoken side: the controls' accessible names,
// the names that follow what the player typed into a name field, the captions related to
// their fields, and the announcer, an object a screen reader speaks whenever it is shown,
// which says what each press wrote. None of that is built before assistive technology
// turns accessibility on, so a window nobody listens to pays nothing for it.

#include <array>
#include <vector>

#include <QAccessible>
#include <QString>

#include "sheet/sheet.h"

class QWidget;

namespace tovrane {

class TFormTovrane;

// Installs the interfaces of the window's own kinds of control; once per program, before
// the first window. Interfaces are made only when something asks for them.
void InstallAccessibleInterfaces();

class TSpokenSheet final : public QAccessible::ActivationObserver {
  public:
    explicit TSpokenSheet(TFormTovrane& form);
    ~TSpokenSheet() override;
    TSpokenSheet(const TSpokenSheet&) = delete;
    TSpokenSheet& operator=(const TSpokenSheet&) = delete;

    void accessibilityActiveChanged(bool active) override;

    // Says what one press wrote; `written` holds the fields it wrote, in the order it first
    // wrote each. Does nothing while accessibility is off.
    void Announce(const std::vector<Field>& written);

    // The words for such a press: for each field, a status text (after the label's name
    // where the text alone does not say what it is) or a field's name and its new text,
    // joined by ", "; "No change" when the press wrote nothing to say.
    QString Words(const std::vector<Field>& written) const;

    // The announcer, once built.
    QWidget* Announcer() const { return announcer_; }

  private:
    void Build();
    void Rename(Field name_field);

    TFormTovrane& form_;
    std::array<QWidget*, kFieldCount> fields_{};
    QWidget* announcer_ = nullptr;
};

} // namespace tovrane
