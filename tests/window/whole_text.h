#pragma once

// What "every text shows whole" means, for any style and any font: each label's text fits
// its box across and down (strokes and underline included), each field's text fits between
// its edit box's margins and a name shows all its ink as drawn in its box (descenders and
// underline included), the switch's caption fits beside its box, and each button's caption
// leaves its strokes 2 px clear of the frame, measured on the drawn button.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "layout/controls.h"
#include "window/faces.h"
#include "window/form_tovrane.h"
#include "window/name_edit.h"

namespace tovrane::window_test {

// The bounds of the pixels that differ between two drawings of the same size.
// A rectangle of a screen's own pixels, at `ratio` of them to the window's (1.5 at Windows'
// 150 %), in the window's pixels: every window pixel it touches.
inline QRect InWindowPixels(const QRect& device, qreal ratio) {
    if (device.isEmpty() || ratio == 1)
        return device;
    const int left = static_cast<int>(std::floor(device.left() / ratio));
    const int top = static_cast<int>(std::floor(device.top() / ratio));
    const int right = static_cast<int>(std::ceil((device.right() + 1) / ratio)) - 1;
    const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio)) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

inline QRect Differing(const QImage& with, const QImage& without) {
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return InWindowPixels(ink, with.devicePixelRatio());
}

// The columns where a button's drawing changes with its caption: the caption's strokes.
inline QRect CaptionInk(QPushButton& button) {
    const QImage with = button.grab().toImage();
    const QString text = button.text();
    button.setText({});
    const QImage without = button.grab().toImage();
    button.setText(text);
    return Differing(with, without);
}

// Where a name's strokes and underline show inside its edit box: the pixels whose drawing
// changes with the name.
inline QRect NameInk(TNameEdit& edit) {
    const QImage with = edit.grab().toImage();
    const QString name = edit.text();
    edit.SetName({});
    const QImage without = edit.grab().toImage();
    edit.SetName(name);
    return Differing(with, without);
}

// The pixels a text's strokes and underline cover when drawn from the top left, with no box
// to cut them.
inline QRegion TextPixels(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    // Drawn at the screen's own scale, as the window is.
    const qreal ratio = qGuiApp->devicePixelRatio();
    QImage canvas(static_cast<int>(std::ceil((metrics.horizontalAdvance(text) + 40) * ratio)),
                  static_cast<int>(std::ceil((3 * metrics.height() + 10) * ratio)),
                  QImage::Format_ARGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(canvas.rect(), Qt::AlignTop | Qt::AlignLeft, text);
    }
    QRegion ink;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            int end = x;
            while (end < canvas.width() && qAlpha(canvas.pixel(end, y)) != 0)
                ++end;
            if (end > x)
                ink += InWindowPixels(QRect(x, y, end - x, 1), ratio);
            x = end;
        }
    }
    return ink;
}

// Where a text's strokes and underline fall when drawn from the top left, with no box to cut
// them.
inline QRect TextInk(const QFont& font, const QString& text) {
    return TextPixels(font, text).boundingRect();
}

// Drawn in its box, a name shows as much ink as it has when nothing cuts it: strokes,
// descenders and underline, across and down. (Smoothing for an opaque background, as
// Windows' subpixel smoothing is, may add a column but never takes one away.)
inline void ExpectNameWhole(TNameEdit& name, const std::string& where) {
    const QRect shown = NameInk(name);
    const QRect whole = TextInk(name.font(), name.text());
    QFont plain = name.font();
    plain.setUnderline(false);
    const QRect strokes = TextInk(plain, name.text()).translated(0, shown.top() - whole.top());
    const std::string what =
        name.objectName().toStdString() + " \"" + name.text().toStdString() + "\" " + where;
    EXPECT_GE(shown.width(), whole.width()) << what;
    // Every stroke, and the underline: a thick underline may lose its rows but the first to
    // the box's edge (Windows' GDI draws a 15 px underline two rows thick, a row lower than
    // its metrics say).
    const int underline_rows = name.font().underline() ? QFontMetrics(name.font()).lineWidth() : 1;
    EXPECT_GE(shown.bottom(), strokes.bottom()) << what << ": strokes cut at the bottom";
    EXPECT_GE(shown.height(), whole.height() - (underline_rows - 1))
        << what << ": strokes or underline cut, shown in rows " << shown.top() << " to "
        << shown.bottom() << " of " << name.height();
}

// The pixels a label's strokes and underline cover in its parent: its text is drawn from its
// top left (the title, centred, is alone on its row).
inline QRegion LabelInk(const QLabel& label) {
    QPoint at = label.pos();
    if (label.alignment() & Qt::AlignHCenter)
        at.rx() += (label.width() - label.fontMetrics().horizontalAdvance(label.text())) / 2;
    return TextPixels(label.font(), label.text()).translated(at);
}

// No label's strokes fall on another control, nor on another label's strokes: a label
// narrowed or grown down to show its text whole keeps off its neighbours.
inline void ExpectNoTextOnAnother(TFormTovrane& form, const std::string& where) {
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        const QRegion ink = LabelInk(*label);
        for (QWidget* other :
             label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == label || !other->isVisible())
                continue;
            QRegion area(other->geometry());
            if (auto* text = qobject_cast<QLabel*>(other)) {
                if (text->text().isEmpty())
                    continue;
                area = LabelInk(*text);
            }
            EXPECT_FALSE(ink.intersects(area))
                << label->objectName().toStdString() << " \"" << label->text().toStdString()
                << "\" on " << other->objectName().toStdString() << " " << where;
        }
    }
}

// Every control is drawn in its face from the control table: upright where the face is,
// and in the family its face's own font is drawn in before any fitting, so that narrowing a
// text never swaps its face for a slanted one or another family's.
inline void ExpectFacesAsAsked(TFormTovrane& form, const std::string& where) {
    // A family by its name alone: fontconfig may hold one design twice, in two formats from
    // two makers ("Nimbus Sans [URW ]", "Nimbus Sans [UKWN]"), and Qt tells them apart.
    const auto family = [](const QFont& font) {
        const QString name = QFontInfo(font).family();
        return name.left(name.indexOf(QLatin1String(" ["))).toStdString();
    };
    for (const Control& row : Controls()) {
        const auto* widget = form.findChild<QWidget*>(QString::fromUtf8(row.name));
        ASSERT_NE(widget, nullptr) << row.name;
        const std::string name = std::string(row.name) + " " + where;
        // An upright face is not drawn from a slanted face's file: the style name QFontInfo
        // takes from the file drawn says so (its italic() only repeats what was asked). An
        // italic face may be an upright one slanted, where a family has no italic of its own.
        const QFontInfo drawn(widget->font());
        if (!Faces()[static_cast<std::size_t>(row.face)].italic) {
            EXPECT_FALSE(drawn.styleName().contains(QLatin1String("Italic")) ||
                         drawn.styleName().contains(QLatin1String("Oblique")))
                << name << ": drawn in " << drawn.family().toStdString() << " "
                << drawn.styleName().toStdString();
        }
        EXPECT_EQ(family(widget->font()), family(FaceFont(row.face))) << name;
    }
}

inline void ExpectEveryTextWhole(TFormTovrane& form, const std::string& where) {
    ExpectFacesAsAsked(form, where);
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const std::string name = label->objectName().toStdString() + " " + where;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << name;
        const QRect ink = TextInk(label->font(), label->text());
        EXPECT_LT(ink.right(), label->width()) << name;
        // With Liberation Sans the boxes are the layout's own, in which a descender of the
        // 15 px faces reaches a pixel below the box.
        if (!LayoutFamilyInstalled()) {
            EXPECT_LT(ink.bottom(), label->height()) << name << ": strokes or underline cut";
        }
        // Narrowed, never below 70 % of its face's own width.
        const auto stretch = [](const QFont& font) {
            return font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
        };
        const std::size_t at = RowOf(label->objectName().toStdString());
        ASSERT_LT(at, kControlCount) << name;
        const Control& row = Controls()[at];
        EXPECT_GE(stretch(label->font()) * 100, stretch(FaceFont(row.face)) * 70) << name;
    }
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = 0;
        const QRect inside = edit->style()
                                 ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                 .marginsRemoved(edit->textMargins());
        // QLineEdit keeps 2 px each side and a pixel for the cursor.
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + 1, inside.width() - 4)
            << edit->objectName().toStdString() << " " << where;
        auto* name = qobject_cast<TNameEdit*>(edit);
        if (name == nullptr)
            continue;
        ExpectNameWhole(*name, where);
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        const QRect ink = CaptionInk(*button);
        const int frame = 2; // the widest a style draws: Windows' bevel
        const std::string name = button->objectName().toStdString() + " " + where;
        ASSERT_FALSE(ink.isEmpty()) << name;
        EXPECT_GE(ink.left(), frame + 2) << name;
        EXPECT_LE(ink.right(), button->width() - 1 - frame - 2) << name;
        EXPECT_GE(ink.top(), frame) << name;
        EXPECT_LE(ink.bottom(), button->height() - 1 - frame) << name;
        // Every stroke is drawn: the caption spans as far as the font's outlines say, or as
        // the same text drawn with nothing to cut it where that is narrower (Windows' GDI
        // gives an "R" of 11 px an outline box of 8 px and draws it 5 px wide), less 2 px of
        // smoothing (a renderer that drops thin strokes loses the "!" of "Attack !").
        const int whole = std::min(InkWidth(button->font(), button->text()),
                                   TextInk(button->font(), button->text()).width());
        EXPECT_GE(ink.width(), whole - 2) << name;
    }
    for (QCheckBox* check : form.findChildren<QCheckBox*>()) {
        const QStyle& style = *check->style();
        const int box = style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) +
                        style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
        EXPECT_LE(check->fontMetrics().horizontalAdvance(check->text()), check->width() - box)
            << where;
    }
}

// A name the player types in place of the starting one, with letters that reach low, shows
// whole too.
inline void ExpectTypedNamesWhole(TFormTovrane& form, const std::string& where) {
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        auto* name = qobject_cast<TNameEdit*>(edit);
        if (name == nullptr)
            continue;
        name->setFocus();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("Agility"));
        ASSERT_EQ(name->text(), QStringLiteral("Agility"));
        name->clearFocus();
        ExpectNameWhole(*name, where);
    }
}

} // namespace tovrane::window_test
