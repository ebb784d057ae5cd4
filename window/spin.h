#pragma once

#include <cstdint>

#include <QWidget>

class QLineEdit;

namespace tovrane {

// The two small arrows on the right edge of a number field. A click on the upper half
// steps the field's number up by one, on the lower half down by one, never past the
// limits and never wrapping. The number is read from the field as it stands, so the
// arrows step from whatever the player typed or an operation wrote. They take no focus
// and handle no keys.
class TSpin final : public QWidget {
  public:
    TSpin(QLineEdit& field, std::int32_t low, std::int32_t high, QWidget* parent);

    QSize sizeHint() const override { return {15, 24}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    enum class Half { None, Up, Down };

    Half HalfAt(int y) const { return y < height() / 2 ? Half::Up : Half::Down; }
    void Step(int by);

    QLineEdit& field_;
    std::int32_t low_;
    std::int32_t high_;
    Half pressed_ = Half::None;
};

} // namespace tovrane
