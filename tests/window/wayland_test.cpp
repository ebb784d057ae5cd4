// The window on Qt's wayland platform, inside a real compositor: tests/window/weston_test.sh
// and tests/window/kwin_test.sh start weston and KWin on outputs of several sizes and scales
// and run this program on each, saying in WAYLAND_TEST_WINDOW what the player meets there
// ("at-size": the window's inside at its own size; "maximised": the compositor fitting it to
// the room it has), in WAYLAND_TEST_BARS which scroll bars show ("down", or "both" ways) and
// in WAYLAND_TEST_FRAME who draws the window's frame ("qt", where the compositor draws none,
// as weston; "compositor", as KWin). Where the window lies on the output is seen from the
// compositor's side, by the scripts.
//
// Weston's headless output has no keyboard and no pointer, and nothing outside KWin's virtual
// one can type into it: where a keyboard would enter the window, the program is told so the
// way Qt's wayland platform tells it, and keys and clicks go into Qt as that platform hands
// them on.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "tests/window/form_fixture.h"

namespace tovrane::window_test {
namespace {

const QSize kWanted(663, 418);

std::string Told(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string Size(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

// Records whether the window was asked to draw its next frame. On Wayland the request comes
// once the compositor has taken the frame before.
class NextFrame final : public QObject {
  public:
    bool asked = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest)
            asked = true;
        return QObject::eventFilter(watched, event);
    }
};

class OnWayland : public FormTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"))
            << "runs inside a Wayland compositor: tests/window/weston_test.sh, kwin_test.sh";
        window_ = Told("WAYLAND_TEST_WINDOW");
        bars_ = Told("WAYLAND_TEST_BARS");
        frame_ = Told("WAYLAND_TEST_FRAME");
        ASSERT_TRUE(window_ == "at-size" || window_ == "maximised") << "WAYLAND_TEST_WINDOW";
        ASSERT_TRUE(bars_ == "down" || bars_ == "both") << "WAYLAND_TEST_BARS";
        ASSERT_TRUE(frame_ == "qt" || frame_ == "compositor") << "WAYLAND_TEST_FRAME";
        FormTest::SetUp();
        Settle();
    }

    // Waits for the compositor to take two frames of the window: its answer to the window's
    // first requests (to be maximised) comes back before them.
    void Settle() {
        for (int frame = 0; frame < 2; ++frame) {
            NextFrame next;
            Handle().installEventFilter(&next);
            Handle().requestUpdate();
            static_cast<void>(QTest::qWaitFor([&next] { return next.asked; }, 20000));
            Handle().removeEventFilter(&next);
        }
    }

    QWindow& Handle() { return *Form().windowHandle(); }

    // What a keyboard entering the window does on the wayland platform.
    void GiveTheKeyboard() {
        // Qt 6.7 renamed the window system's activation to a change of the focus window.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        QWindowSystemInterface::handleFocusWindowChanged<
            QWindowSystemInterface::SynchronousDelivery>(&Handle(), Qt::ActiveWindowFocusReason);
#else
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
            &Handle(), Qt::ActiveWindowFocusReason);
#endif
        ASSERT_EQ(QApplication::activeWindow(), &Form());
    }

    std::string Focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? "(nothing)" : focus->objectName().toStdString();
    }

    bool InView(QWidget& control) {
        QWidget& viewport = *Form().Scroller().viewport();
        return viewport.rect().contains(
            QRect(control.mapTo(&viewport, QPoint(0, 0)), control.size()));
    }

    std::string window_;
    std::string bars_;
    std::string frame_;
};

TEST_F(OnWayland, TheWindowWithItsFrameFitsTheOutput) {
    // Where the compositor draws no frame (weston), Qt draws its own, a caption and a border,
    // around the inside; where it draws one (KWin), Qt draws none, and a frame of the
    // compositor's is all the window shows.
    const QMargins frame = Handle().frameMargins();
    if (frame_ == "qt") {
        EXPECT_GT(frame.top(), frame.bottom());
        EXPECT_GT(frame.bottom(), 0);
    } else {
        EXPECT_TRUE(frame.isNull()) << "Qt draws a frame of " << frame.top() << " px on top";
    }

    const QSize output = Form().screen()->geometry().size();
    const QSize outer = Form().size().grownBy(frame);
    EXPECT_TRUE(outer.width() <= output.width() && outer.height() <= output.height())
        << "with its frame " << Size(outer) << " on an output of " << Size(output);
    if (window_ == "at-size") {
        EXPECT_EQ(Size(Form().size()), Size(kWanted));
        EXPECT_FALSE(Form().isMaximized());
    } else {
        EXPECT_TRUE(Form().isMaximized());
        EXPECT_NE(Size(Form().size()), Size(kWanted));
    }
}

TEST_F(OnWayland, TheScrollBarsInsideTheWindowReachEveryCorner) {
    QScrollArea& scroller = Form().Scroller();
    QScrollBar& across = *scroller.horizontalScrollBar();
    QScrollBar& down = *scroller.verticalScrollBar();
    ASSERT_TRUE(down.isVisible());
    ASSERT_EQ(across.isVisible(), bars_ == "both");

    // The window's picture shows each bar whole: its arrows and handle are drawn.
    const QImage picture = Form().grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    for (QScrollBar* bar : {&across, &down}) {
        if (!bar->isVisible())
            continue;
        const char* way = bar == &across ? "across" : "down";
        const QRect place(bar->mapTo(&Form(), QPoint(0, 0)), bar->size());
        EXPECT_TRUE(Form().rect().contains(place)) << way;
        QSet<QRgb> colours;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x)
                colours.insert(picture.pixel(QPoint(x, y) * ratio));
        }
        EXPECT_GE(colours.size(), 3) << "the bar " << way << " is blank";
    }

    // Clicking each bar's groove past its handle, a page at a time, brings the content's far
    // corner into view.
    const auto page_on = [](QScrollBar& bar) {
        const QPoint end = bar.orientation() == Qt::Horizontal
                               ? QPoint(bar.width() - bar.height() - 4, bar.height() / 2)
                               : QPoint(bar.width() / 2, bar.height() - bar.width() - 4);
        for (int page = 0; page < 20 && bar.value() < bar.maximum(); ++page)
            QTest::mouseClick(&bar, Qt::LeftButton, {}, end);
    };
    for (QScrollBar* bar : {&across, &down}) {
        if (bar->isVisible())
            page_on(*bar);
    }
    QWidget& content = *scroller.widget();
    QWidget& viewport = *scroller.viewport();
    const QPoint corner = content.mapTo(&viewport, content.rect().bottomRight());
    EXPECT_TRUE(viewport.rect().contains(corner))
        << "the content's corner at " << corner.x() << ", " << corner.y() << " in a view of "
        << Size(viewport.size());
}

TEST_F(OnWayland, TabThenSpaceRollsTwoDice) {
    ASSERT_NO_FATAL_FAILURE(GiveTheKeyboard());
    Control<QWidget>("BtnDie1").setFocus();
    QTest::keyClick(&Handle(), Qt::Key_Tab);
    ASSERT_EQ(Focused(), "BtnDie2");
    EXPECT_TRUE(InView(Control<QWidget>("BtnDie2")));

    QTest::keyClick(&Handle(), Qt::Key_Space);
    bool first_ok = false;
    bool second_ok = false;
    const int first = QString::fromStdString(Shown("EditDie1")).toInt(&first_ok);
    const int second = QString::fromStdString(Shown("EditDie2")).toInt(&second_ok);
    ASSERT_TRUE(first_ok && second_ok) << Shown("EditDie1") << " and " << Shown("EditDie2");
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 6);
    EXPECT_GE(second, 1);
    EXPECT_LE(second, 6);
    EXPECT_EQ(Shown("LabelSumDie"), "= " + std::to_string(first + second));
}

TEST_F(OnWayland, AHeldArrowStepsOneAtATime) {
    Type("EditSkill", "0");
    auto& arrows = Control<QWidget>("ScrollSkill");
    std::vector<QString> shown;
    const QMetaObject::Connection noting =
        QObject::connect(&Control<QLineEdit>("EditSkill"), &QLineEdit::textChanged,
                         [&shown](const QString& text) { shown.push_back(text); });
    const QPoint up(arrows.width() / 2, arrows.height() / 4);
    QTest::mousePress(&arrows, Qt::LeftButton, {}, up);
    static_cast<void>(QTest::qWaitFor([&shown] { return shown.size() >= 4; }, 20000));
    QTest::mouseRelease(&arrows, Qt::LeftButton, {}, up);
    const std::size_t at_release = shown.size();
    const int rate = arrows.style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate);
    QTest::qWait(3 * rate + 20);
    QObject::disconnect(noting);

    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.size(), at_release) << "steps after the release";
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], QString::number(i + 1));
}

TEST_F(OnWayland, ClosingEndsTheProgram) {
    // Should the window stay open, the event loop is ended with 1 rather than left to hang.
    QTimer::singleShot(20000, &Form(), [] { QApplication::exit(1); });
    // As Qt's wayland platform does when the compositor asks the window to close.
    QTimer::singleShot(0, &Form(), [this] {
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            &Handle());
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(Form().isVisible());
}

} // namespace
} // namespace tovrane::window_test
