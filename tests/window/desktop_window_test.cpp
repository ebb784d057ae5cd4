// The window on a real desktop: on Qt's wayland platform inside a compositor, or on its xcb
// platform under an X11 window manager. weston_test, mutter_test and kwin_test
// (tests/window/display/check.py, over the table of cases in tests/window/display/cases.py)
// start one on screens of several sizes and scales and run this program on each,
// saying in DESKTOP_WINDOW what the player meets there ("at-size": the window's inside at its
// own size; "maximised": fitted to the room it has by maximising; "fitted": maximised, or made
// smaller to fit and not maximised, as the X11 window manager may leave it), in DESKTOP_BARS
// which
// scroll bars show ("down", or "both" ways) and in DESKTOP_FRAME who draws the window's frame
// on Wayland ("qt", where the compositor draws none, as weston and mutter; "compositor", as
// KWin). Where the window lies on the screen is seen from the compositor's or window
// manager's side, by the check that runs this.
//
// The headless Wayland compositors have no keyboard and no pointer to drive: where a keyboard
// would enter the window, the program is told so the way Qt's wayland platform tells it, and
// keys and clicks go into Qt as that platform hands them on. On X11 the keys and the held
// arrow are typed and pressed for real, through the X server (xdotool), and reach the window
// as the window manager lets them.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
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

class OnADesktop : public FormTest {
  protected:
    void SetUp() override {
        const QString platform = QGuiApplication::platformName();
        ASSERT_TRUE(platform == QStringLiteral("wayland") || platform == QStringLiteral("xcb"))
            << "runs on a real desktop: tests/window/display/check.py weston, mutter or kwin";
        window_ = Told("DESKTOP_WINDOW");
        bars_ = Told("DESKTOP_BARS");
        frame_ = Told("DESKTOP_FRAME");
        ASSERT_TRUE(window_ == "at-size" || window_ == "maximised" || window_ == "fitted")
            << "DESKTOP_WINDOW";
        ASSERT_TRUE(bars_ == "down" || bars_ == "both") << "DESKTOP_BARS";
        ASSERT_TRUE(frame_ == "qt" || frame_ == "compositor") << "DESKTOP_FRAME";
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
        // A compositor may answer the request to be maximised after those frames still: the
        // window is sized once it does.
        if (window_ == "maximised")
            static_cast<void>(QTest::qWaitFor([this] { return Form().size() != kWanted; }, 20000));
    }

    QWindow& Handle() { return *Form().windowHandle(); }

    static bool OnX11() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

    // Runs xdotool, which types and clicks through the X server as a person's keyboard and
    // mouse do; the window goes on handling its events meanwhile.
    static void Xdotool(const QStringList& arguments) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        ASSERT_TRUE(xdotool.waitForStarted()) << "xdotool: " << xdotool.errorString().toStdString();
        static_cast<void>(
            QTest::qWaitFor([&xdotool] { return xdotool.state() == QProcess::NotRunning; }, 20000));
        ASSERT_EQ(xdotool.state(), QProcess::NotRunning) << "xdotool hangs";
        ASSERT_TRUE(xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0)
            << "xdotool " << arguments.join(QLatin1Char(' ')).toStdString() << ": "
            << xdotool.readAllStandardError().toStdString();
    }

    // A key as the keyboard gives it: on X11 through the X server to the window the window
    // manager gave the focus, on Wayland as Qt's platform hands it on.
    void Press(Qt::Key key, const char* x11_name) {
        if (OnX11())
            Xdotool({QStringLiteral("key"), QString::fromLatin1(x11_name)});
        else
            QTest::keyClick(&Handle(), key);
    }

    // What a keyboard entering the window does: on X11 the window manager is asked to activate
    // the window, as a click on it or on its task bar button does.
    void GiveTheKeyboard() {
        if (OnX11()) {
            ASSERT_NO_FATAL_FAILURE(
                Xdotool({QStringLiteral("windowactivate"), QString::number(Handle().winId())}));
            static_cast<void>(
                QTest::qWaitFor([this] { return QApplication::activeWindow() == &Form(); }, 20000));
            ASSERT_EQ(QApplication::activeWindow(), &Form());
            return;
        }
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

TEST_F(OnADesktop, TheWindowWithItsFrameFitsTheOutput) {
    const QMargins frame = Handle().frameMargins();
    if (OnX11()) {
        // The window manager's frame, with a caption above the inside; it may have no border
        // below.
        EXPECT_GT(frame.top(), frame.bottom());
    } else if (frame_ == "qt") {
        // Where the compositor draws no frame (weston, mutter), Qt draws its own, a caption
        // and a border, around the inside; maximised, the border may go (Qt's Adwaita
        // decorations, under GNOME).
        EXPECT_GT(frame.top(), frame.bottom());
        if (!Form().isMaximized()) {
            EXPECT_GT(frame.bottom(), 0);
        }
    } else {
        // Where it draws one (KWin), Qt draws none, and the compositor's is all there is.
        EXPECT_TRUE(frame.isNull()) << "Qt draws a frame of " << frame.top() << " px on top";
    }

    const QSize output = Form().screen()->geometry().size();
    QSize outer = Form().size().grownBy(frame);
    // An X11 window manager tells its frame in the screen's pixels: at a scale of 2 an odd
    // one (mutter's 37 pixel title bar) and the inside below it each round up by half a
    // logical pixel.
    if (OnX11() && Form().devicePixelRatioF() > 1)
        outer -= QSize(1, 1);
    EXPECT_TRUE(outer.width() <= output.width() && outer.height() <= output.height())
        << "with its frame " << Size(outer) << " on an output of " << Size(output);
    if (window_ == "at-size") {
        EXPECT_EQ(Size(Form().size()), Size(kWanted));
        EXPECT_FALSE(Form().isMaximized());
    } else if (window_ == "fitted" && !Form().isMaximized()) {
        EXPECT_TRUE(Form().width() <= kWanted.width() && Form().height() <= kWanted.height() &&
                    Form().size() != kWanted)
            << "the inside is " << Size(Form().size());
    } else {
        EXPECT_TRUE(Form().isMaximized());
        EXPECT_NE(Size(Form().size()), Size(kWanted));
    }
}

TEST_F(OnADesktop, TheScrollBarsInsideTheWindowReachEveryCorner) {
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

TEST_F(OnADesktop, TabThenSpaceRollsTwoDice) {
    ASSERT_NO_FATAL_FAILURE(GiveTheKeyboard());
    Control<QWidget>("BtnDie1").setFocus();
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Tab, "Tab"));
    // A key typed through the X server arrives once the window reads it.
    static_cast<void>(QTest::qWaitFor([this] { return Focused() != "BtnDie1"; }, 20000));
    ASSERT_EQ(Focused(), "BtnDie2");
    EXPECT_TRUE(InView(Control<QWidget>("BtnDie2")));

    const std::string sum_before = Shown("LabelSumDie");
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Space, "space"));
    static_cast<void>(
        QTest::qWaitFor([this, &sum_before] { return Shown("LabelSumDie") != sum_before; }, 20000));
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

TEST_F(OnADesktop, AHeldArrowStepsOneAtATime) {
    // From the 0 a new sheet shows. (Not typed: selecting the field's text hands it to the
    // compositor's primary selection where it offers one, as mutter does, and Qt 6.4's
    // wayland platform leaves that copy for the process's end to free.)
    ASSERT_EQ(Shown("EditSkill"), "0");
    auto& arrows = Control<QWidget>("ScrollSkill");
    std::vector<QString> shown;
    const QMetaObject::Connection noting =
        QObject::connect(&Control<QLineEdit>("EditSkill"), &QLineEdit::textChanged,
                         [&shown](const QString& text) { shown.push_back(text); });
    const QPoint up(arrows.width() / 2, arrows.height() / 4);
    Form().Scroller().ensureWidgetVisible(&arrows);
    if (OnX11()) {
        // The button held down on the screen's pixel under the up arrow.
        const QPoint on_screen = arrows.mapToGlobal(up) * arrows.devicePixelRatioF();
        ASSERT_NO_FATAL_FAILURE(Xdotool(
            {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(on_screen.x()),
             QString::number(on_screen.y()), QStringLiteral("mousedown"), QStringLiteral("1")}));
    } else {
        QTest::mousePress(&arrows, Qt::LeftButton, {}, up);
    }
    static_cast<void>(QTest::qWaitFor([&shown] { return shown.size() >= 4; }, 20000));
    if (OnX11()) {
        ASSERT_NO_FATAL_FAILURE(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        // The release counts once the window has read it.
        static_cast<void>(
            QTest::qWaitFor([] { return QGuiApplication::mouseButtons() == Qt::NoButton; }, 20000));
    } else {
        QTest::mouseRelease(&arrows, Qt::LeftButton, {}, up);
    }
    const std::size_t at_release = shown.size();
    const int rate = arrows.style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate);
    QTest::qWait(3 * rate + 20);
    QObject::disconnect(noting);

    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.size(), at_release) << "steps after the release";
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], QString::number(i + 1));
}

TEST_F(OnADesktop, ClosingEndsTheProgram) {
    // Should the window stay open, the event loop is ended with 1 rather than left to hang.
    QTimer::singleShot(20000, &Form(), [] { QApplication::exit(1); });
    // As Qt's platforms do when the compositor or the window manager asks the window to close
    // (on X11, mutter_test also closes the program by its frame's close button).
    QTimer::singleShot(0, &Form(), [this] {
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            &Handle());
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(Form().isVisible());
}

} // namespace
} // namespace tovrane::window_test
