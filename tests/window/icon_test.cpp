// The window's icon: the program's own bitmaps, given only once the window has painted.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "tests/window/form_fixture.h"
#include "window/form_tovrane.h"
#include "window/window_icon.h"

namespace tovrane::window_test {
namespace {

// Records whether the window had an icon when its first paint event came.
class FirstPaintIcon final : public QObject {
  public:
    bool painted = false;
    bool had_icon = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            had_icon = !static_cast<QWidget*>(watched)->windowIcon().isNull();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The bitmap the build drew at `size` px, as the program's icon and the packages use it.
QImage BuiltBitmap(int size) {
    return QImage(QStringLiteral(TOVRANE_ICON_DIR "/tovrane-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(WindowIcon, ComesRightAfterTheFirstPaintAndNotBefore) {
    TFormTovrane form;
    FirstPaintIcon first_paint;
    form.installEventFilter(&first_paint);
    EXPECT_TRUE(form.windowIcon().isNull());

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(first_paint.painted);
    EXPECT_FALSE(first_paint.had_icon);
    QTRY_VERIFY(!form.windowIcon().isNull());
    form.removeEventFilter(&first_paint);
}

TEST(WindowIcon, HoldsTheBuiltBitmapsAtEachSize) {
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes.size(), 5);
    for (const int size : {16, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        const QImage built = BuiltBitmap(size);
        ASSERT_EQ(built.size(), QSize(size, size));
        const QImage shown = icon.pixmap(QSize(size, size), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, built);
        // A drawing, not an empty square: transparent corners around an opaque middle.
        EXPECT_EQ(qAlpha(built.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(built.pixel(size / 2, size / 2)), 255);
    }
}

} // namespace
} // namespace tovrane::window_test
