#pragma once

// A push button that Return and Enter press too.

#include <QPushButton>

namespace tovrane {

// A push button that Return and the keypad's Enter press as well as Space, as buttons do on
// the platform the window's layout comes from: one press per key press (a held key presses
// once), and only the button that has the focus; the window has no default button.
class TButton final : public QPushButton {
    Q_OBJECT

  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tovrane
