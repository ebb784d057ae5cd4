#pragma once

// The arrows at the right edge of a number field.

#include <cstdint>
#include <optional>

#include <QTimer>
#include <QWidget>

class QLineEdit;

namespace tovrane {

// The two small arrows on the right edge of a number field. A click on the upper half
// steps the field's number up by one, on the lower half down by one, never past the
// limits and never wrapping. The number is read from the field as it stands, so the
// arrows step from whatever the player typed or an operation wrote. They take no focus
// and handle no keys.
//
// Held down, an arrow repeats as the platform's spin boxes do: one step at the press,
// then, after the style's delay, one step at the style's rate, always by one. The repeat
// pauses while the pointer is off the pressed arrow and ends at a limit or at the release.
class TSpin final : public QWidget {
    Q_OBJECT

  public:
    TSpin(QLineEdit& field, std::int32_t low, std::int32_t high, QWidget* parent);

    QSize sizeHint() const override { return {15, 24}; }

    std::int32_t Minimum() const { return low_; }
    std::int32_t Maximum() const { return high_; }
    // The spin's number: the field's, as the sheet reads it, kept within the limits
    // (SpinValue, layout/rules.h).
    std::int32_t Value() const;
    // Steps the field's number by `by`, kept within the limits; a number already at the
    // limit it is stepped towards is left as it is written (Stepped). Returns whether the text
    // changed.
    bool StepBy(int by);
    // Sets the field's number to `number` kept within the limits, unless the field reads that
    // number already (SetTo). Returns whether the text changed.
    bool SetValue(double number);
    QLineEdit& Field() const { return field_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    enum class Half { None, Up, Down };

    // Writes the number a rule gave, if any; returns whether the text changed.
    bool Write(std::optional<std::int32_t> number);
    Half HalfAt(QPoint point) const;
    void Repeat();
    void Release();

    QLineEdit& field_;
    std::int32_t low_;
    std::int32_t high_;
    Half pressed_ = Half::None; // the arrow held down
    bool over_ = false;         // whether the pointer is on the arrow held down
    QTimer repeat_;
};

} // namespace tovrane
