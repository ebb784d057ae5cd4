#pragma once

// The window's scrolling content.

#include <QScrollArea>

namespace tovrane {

// The window's scrolling content. It brings the control that takes the focus into view,
// by one rule, whichever way the focus came: Tab, Shift+Tab, or a screen reader setting
// it. A control is shown with some room around it; one that fits in the first screenful
// together with everything above and left of it shows the top-left corner, so that the
// heading is back in view when Tab wraps round to the first field. A click gives the focus
// to what the player can already see, and coming back to the window keeps the view where
// the player left it: neither scrolls.
class TScrollArea final : public QScrollArea {
    Q_OBJECT

  public:
    explicit TScrollArea(QWidget* parent);

    // Starts following the focus of every control in the content that can take it; called
    // once the content is built.
    void FollowFocus();

    // Scrolls so that `control`, inside the content, is in view by the rule above.
    void Reveal(QWidget& control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Moves the focus without QScrollArea's own scrolling, which would be a second rule.
    bool focusNextPrevChild(bool next) override;
};

} // namespace tovrane
