// The window's scrolling content, which brings the focused control into view.
#include "window/scroll_area.h"

#include <QFocusEvent>
#include <QScrollBar>

namespace tovrane {

namespace {

// The room left between a revealed control and the edge of the view, as QScrollArea
// leaves it.
constexpr int kRoom = 50;

} // namespace

TScrollArea::TScrollArea(QWidget* parent) : QScrollArea(parent) {}

void TScrollArea::FollowFocus() {
    if (widget() == nullptr)
        return;
    const auto controls = widget()->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
    }
}

void TScrollArea::Reveal(QWidget& control) {
    QWidget* content = widget();
    if (content == nullptr || !content->isAncestorOf(&control))
        return;
    const QRect place(control.mapTo(content, QPoint(0, 0)), control.size());
    const QSize view = viewport()->size();
    const bool shows_left = place.right() + 1 + kRoom <= view.width();
    const bool shows_top = place.bottom() + 1 + kRoom <= view.height();
    ensureWidgetVisible(&control, kRoom, kRoom);
    if (shows_left)
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    if (shows_top)
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

bool TScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::MouseFocusReason:
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;
        default:
            Reveal(*static_cast<QWidget*>(watched));
            break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

bool TScrollArea::focusNextPrevChild(bool next) {
    // QWidget's own move, passed up to the window, which walks the keyboard order; the
    // control that takes the focus is then revealed by the filter above.
    return QWidget::focusNextPrevChild(next);
}

} // namespace tovrane
