#include "window/spin.h"

#include <algorithm>
#include <string>

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "sheet/number_text.h"

namespace tovrane {

TSpin::TSpin(QLineEdit& field, std::int32_t low, std::int32_t high, QWidget* parent)
    : QWidget(parent), field_(field), low_(low), high_(high) {
    setFocusPolicy(Qt::NoFocus);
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
        button.state |= pressed_ == which[i] ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(3, 2, -3, -2);
        style()->drawPrimitive(arrows[i], &arrow, &painter, this);
    }
}

void TSpin::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = HalfAt(event->position().toPoint().y());
    update();
    Step(pressed_ == Half::Up ? 1 : -1);
}

void TSpin::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = Half::None;
    update();
}

void TSpin::Step(int by) {
    const std::int32_t now = ReadNumber(field_.text().toStdString());
    // Worked out wide: the field may hold any 32-bit number, the limits included.
    const std::int64_t next =
        std::clamp<std::int64_t>(std::int64_t{now} + by, std::int64_t{low_}, std::int64_t{high_});
    if (next == now)
        return;
    field_.setText(QString::fromStdString(WriteNumber(next)));
}

} // namespace tovrane
