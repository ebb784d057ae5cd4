// Where the window opens, and how it scrolls on a screen too small for it: this program's
// offscreen screen is 520 x 330, less than the window's 663 x 418 inside.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include "tests/window/form_fixture.h"
#include "window/placement.h"

namespace tovrane::window_test {
namespace {

// Before the application exists: Qt's offscreen platform reads its screens from a file.
const bool kSmallScreen = [] {
    // In the working folder, named from there: the platform's options are split at colons,
    // which a Windows path has after its drive letter.
    static QTemporaryDir folder(QStringLiteral("small-screen-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 520, "height": 330,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QDir::current().relativeFilePath(path).toLocal8Bit());
    return true;
}();

class SmallScreen : public FormTest {};

TEST_F(SmallScreen, TheWholeFrameIsOnTheScreen) {
    ASSERT_TRUE(kSmallScreen);
    const QRect area = Form().screen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(520, 330));
    EXPECT_TRUE(area.contains(Form().frameGeometry()))
        << "frame at " << Form().frameGeometry().x() << ", " << Form().frameGeometry().y();
    // It takes what the screen holds, less one pixel of room.
    EXPECT_GE(Form().frameGeometry().width(), area.width() - 2);
    EXPECT_GE(Form().frameGeometry().height(), area.height() - 2);
}

TEST_F(SmallScreen, ScrollsBothWaysToEveryControl) {
    QScrollArea& scroller = Form().Scroller();
    QScrollBar& across = *scroller.horizontalScrollBar();
    QScrollBar& down = *scroller.verticalScrollBar();
    ASSERT_TRUE(across.isVisible());
    ASSERT_TRUE(down.isVisible());
    EXPECT_EQ(across.maximum() + scroller.viewport()->width(), 633);
    EXPECT_EQ(down.maximum() + scroller.viewport()->height(), 1010);

    // The counters' right edge is out of sight until the bar's groove is clicked to the right
    // of its handle, a page at a time.
    QWidget& counter = Control<QWidget>("EditAditStat1");
    const auto right_edge = [&] {
        return counter.mapTo(scroller.viewport(), QPoint(counter.width(), 0)).x();
    };
    ASSERT_GT(right_edge(), scroller.viewport()->width());
    for (int page = 0; page < 5 && across.value() < across.maximum(); ++page)
        QTest::mouseClick(&across, Qt::LeftButton, {},
                          QPoint(across.width() - across.height() - 4, across.height() / 2));
    EXPECT_EQ(across.value(), across.maximum());
    EXPECT_LE(right_edge(), scroller.viewport()->width());
}

// The rule that sizes and places the window, for frames and areas it cannot be shown on here.
struct Placing {
    std::string title;
    QRectF area;
    QMarginsF frame; // left, top, right, bottom
    QSize wanted;
    qreal pixel;
    QRect inside;
};

std::ostream& operator<<(std::ostream& out, const Placing& c) {
    return out << c.title;
}

class CentredInside : public ::testing::TestWithParam<Placing> {};

TEST_P(CentredInside, FitsAndCentresTheFrame) {
    const Placing& c = GetParam();
    const QRect inside = tovrane::CentredInside(c.area, c.frame, c.wanted, c.pixel);
    EXPECT_EQ(inside, c.inside) << inside.x() << ", " << inside.y() << ", " << inside.width()
                                << " x " << inside.height();
}

INSTANTIATE_TEST_SUITE_P(
    Window, CentredInside,
    ::testing::Values(
        // Openbox's frame on a 1280 x 800 screen: frame 665 x 443 at 307.5, 178.5.
        Placing{"FitsAndCentres", QRectF(0, 0, 1280, 800), QMarginsF(1, 20, 1, 5), QSize(663, 418),
                1, QRect(309, 199, 663, 418)},
        // A panel along the top and one down the left side.
        Placing{"AreaOffTheCorner", QRectF(48, 30, 1232, 770), QMarginsF(1, 20, 1, 5),
                QSize(663, 418), 1, QRect(333, 214, 663, 418)},
        // At 2 the frame is half a unit wide, and the window is cut to the area.
        Placing{"CutToTheAreaAtScale2", QRectF(0, 0, 640, 400), QMarginsF(0.5, 10, 0.5, 2.5),
                QSize(663, 418), 0.5, QRect(1, 10, 638, 387)},
        Placing{"CutOneWayOnly", QRectF(0, 0, 1024, 400), QMarginsF(4, 23, 4, 4), QSize(663, 418),
                1, QRect(181, 24, 663, 372)},
        // Too small even for the frame: the caption stays on the screen.
        Placing{"TinyAreaKeepsTheCaption", QRectF(0, 0, 8, 20), QMarginsF(4, 23, 4, 4),
                QSize(663, 418), 1, QRect(4, 23, 1, 1)}),
    [](const auto& info) { return info.param.title; });

} // namespace
} // namespace tovrane::window_test
