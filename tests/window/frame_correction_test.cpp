// Where the window opens on an X11 desktop whose window manager tells the frame only after
// the window is shown, or tells one early and draws another. There is no window manager
// here: xprop plays its part from outside the program, setting the window's
// _NET_FRAME_EXTENTS as a window manager does once it has framed the window. ctest runs this
// program inside tests/window/desktop_session, on a virtual X display of its own.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMarginsF>
#include <QProcess>
#include <QRect>
#include <QRectF>
#include <QScreen>
#include <QSize>
#include <QString>

#include "tests/window/form_fixture.h"
#include "window/placement.h"

namespace tovrane::window_test {
namespace {

// The window's inside as designed: 671 x 445 less an ordinary frame.
const QSize kWanted(663, 418);

class FrameCorrection : public ::testing::Test {
  protected:
    // The window is made, not yet shown: the frame may be told before it is.
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "needs an X display: run inside tests/window/desktop_session";
        form_ = std::make_unique<TFormTovrane>();
    }
    void TearDown() override { form_.reset(); }

    void Show() {
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    TFormTovrane& Form() { return *form_; }

    // Where the window's inside belongs with a frame of these margins around it.
    QRect Inside(const QMarginsF& frame) {
        return CentredInside(QRectF(Form().screen()->availableGeometry()), frame, kWanted,
                             1 / Form().devicePixelRatioF());
    }

    // Sets the frame on the window as a window manager does, in its order: left, right, top,
    // bottom.
    void TellFrame(int left, int right, int top, int bottom) {
        const QString extents =
            QStringLiteral("%1, %2, %3, %4").arg(left).arg(right).arg(top).arg(bottom);
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QStringLiteral("0x%1").arg(Form().winId(), 0, 16),
                     QStringLiteral("-f"), QStringLiteral("_NET_FRAME_EXTENTS"),
                     QStringLiteral("32c"), QStringLiteral("-set"),
                     QStringLiteral("_NET_FRAME_EXTENTS"), extents});
        ASSERT_TRUE(xprop.waitForFinished(30000)) << "xprop: " << xprop.errorString().toStdString();
        ASSERT_EQ(xprop.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(xprop.exitCode(), 0) << xprop.readAllStandardError().toStdString();
    }

    // Waits for the window to come to `place`: a new place comes back through the X server,
    // however busy the machine.
    void AwaitPlace(const QRect& place) {
        static_cast<void>(QTest::qWaitFor([&] { return Form().geometry() == place; }, 20000));
    }

  private:
    std::unique_ptr<TFormTovrane> form_;
};

std::string Place(const QRect& place) {
    return std::to_string(place.left()) + ", " + std::to_string(place.top()) + ", " +
           std::to_string(place.width()) + " x " + std::to_string(place.height());
}

TEST_F(FrameCorrection, TheWindowMovesOnceForTheFrameToldLate) {
    // Nothing has told the frame by the first show: the window opens placed for a 4 px
    // border and a 19 px caption.
    ASSERT_NO_FATAL_FAILURE(Show());
    const QRect usual = Inside(QMarginsF(4, 23, 4, 4));
    EXPECT_EQ(Place(Form().geometry()), Place(usual));

    // A thick left border and a tall caption move the inside right and down.
    ASSERT_NO_FATAL_FAILURE(TellFrame(30, 10, 40, 10));
    const QRect framed = Inside(QMarginsF(30, 40, 10, 10));
    ASSERT_NE(Place(framed), Place(usual));
    AwaitPlace(framed);
    EXPECT_EQ(Place(Form().geometry()), Place(framed));

    // A frame told again leaves the window where it is: by now the player may have moved it.
    ASSERT_NO_FATAL_FAILURE(TellFrame(2, 2, 2, 2));
    ASSERT_NE(Place(Inside(QMarginsF(2, 2, 2, 2))), Place(framed));
    QTest::qWait(300);
    EXPECT_EQ(Place(Form().geometry()), Place(framed));
}

TEST_F(FrameCorrection, AFrameOfNothingToldEarlyGivesWayToTheOneDrawn) {
    // Asked before the show, the window manager answers "no frame" (mutter does); the window
    // opens placed for that.
    ASSERT_NO_FATAL_FAILURE(TellFrame(0, 0, 0, 0));
    ASSERT_NO_FATAL_FAILURE(Show());
    const QRect bare = Inside(QMarginsF(0, 0, 0, 0));
    EXPECT_EQ(Place(Form().geometry()), Place(bare));

    // The same answer told again moves nothing, and is not taken as the last word ...
    ASSERT_NO_FATAL_FAILURE(TellFrame(0, 0, 0, 0));
    QTest::qWait(300);
    EXPECT_EQ(Place(Form().geometry()), Place(bare));

    // ... for the frame it then draws, a 39 px title bar, centres the window with it.
    ASSERT_NO_FATAL_FAILURE(TellFrame(0, 0, 39, 0));
    const QRect titled = Inside(QMarginsF(0, 39, 0, 0));
    ASSERT_NE(Place(titled), Place(bare));
    AwaitPlace(titled);
    EXPECT_EQ(Place(Form().geometry()), Place(titled));
}

} // namespace
} // namespace tovrane::window_test
