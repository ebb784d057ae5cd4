// The arrows that step a number field.
#include "window/spin.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "layout/rules.h"
#include "sheet/number_text.h"
#include "window/sheet_text.h"

namespace tovrane {

// The field is held by reference and not owned, so it must outlive every use of the spin. No
// number is stored beside it: each read and step starts from the field's current text.
TSpin::TSpin(QLineEdit& field, std::int32_t low, std::int32_t high, QWidget* parent)
    : QWidget(parent), field_(field), low_(low), high_(high) {
    setFocusPolicy(Qt::NoFocus);
    // To the millisecond: a coarse timer may fire a little early, and the steps would then
    // come at uneven times.
    repeat_.setTimerType(Qt::PreciseTimer);
    connect(&repeat_, &QTimer::timeout, this, &TSpin::Repeat);
}

TSpin::Half TSpin::HalfAt(QPoint point) const {
    if (!rect().contains(point))
        return Half::None;
    // At a height of 25 the integer division gives 12, so rows 0 to 11 step up and rows 12 to 24
    // step down. paintEvent splits at the same row, which keeps the drawn halves and the clickable
    // ones alike.
    return point.y() < height() / 2 ? Half::Up : Half::Down;
}

std::int32_t TSpin::Value() const {
    return SpinValue(SheetText(field_.text()), low_, high_);
}

void TSpin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int upper = height() / 2;
    const QRect halves[] = {QRect(0, 0, width(), upper),
                            QRect(0, upper, width(), height() - upper)};
    const Half which[] = {Half::Up, Half::Down};
    const QStyle::PrimitiveElement arrows[] = {QStyle::PE_IndicatorArrowUp,
                                               QStyle::PE_IndicatorArrowDown};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        button.state |= pressed_ == which[i] && over_ ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        // At the hinted size of 15 by 24 a half is 15 by 12, which leaves the arrow 9 by 8.
        arrow.rect = halves[i].adjusted(3, 2, -3, -2);
        style()->drawPrimitive(arrows[i], &arrow, &painter, this);
    }
}

void TSpin::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = HalfAt(event->position().toPoint());
    if (pressed_ == Half::None)
        return;
    over_ = true;
    update();
    // The first timeout comes after the style's longer delay; Repeat then restarts the timer at
    // the faster rate. A press at the limit changes nothing and starts no timer, though the arrow
    // stays sunken until released.
    if (StepBy(pressed_ == Half::Up ? 1 : -1))
        repeat_.start(
            style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
}

void TSpin::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ == Half::None)
        return;
    // The other half counts as off the arrow too: sliding onto it pauses the steps and never
    // reverses them.
    const bool over = HalfAt(event->position().toPoint()) == pressed_;
    if (over != over_) {
        over_ = over;
        update();
    }
}

void TSpin::Repeat() {
    // The pause off the arrow keeps the pace: the next step comes at the next beat.
    repeat_.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
    // While the pointer is off, StepBy is not called, so the timer runs on; only a step that
    // writes nothing ends the repeat.
    if (over_ && !StepBy(pressed_ == Half::Up ? 1 : -1))
        repeat_.stop();
}

void TSpin::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    Release();
}

void TSpin::hideEvent(QHideEvent* event) {
    // Hidden while held, the arrow would never see its release.
    Release();
    QWidget::hideEvent(event);
}

void TSpin::Release() {
    repeat_.stop();
    // With no arrow held, as when the spin is hidden after a normal release, there is nothing to
    // redraw.
    if (pressed_ == Half::None)
        return;
    pressed_ = Half::None;
    over_ = false;
    update();
}

bool TSpin::StepBy(int by) {
    return Write(Stepped(SheetText(field_.text()), by, low_, high_));
}

bool TSpin::SetValue(double number) {
    return Write(SetTo(SheetText(field_.text()), number, low_, high_));
}

bool TSpin::Write(std::optional<std::int32_t> number) {
    // An empty result leaves the text untouched, and the false returned here is what tells the
    // press and the repeat to stop.
    if (!number)
        return false;
    field_.setText(WidgetText(WriteNumber(*number)));
    return true;
}

} // namespace tovrane
