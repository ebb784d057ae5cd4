// What a screen reader on Windows is told after a press: each of the window's buttons, pressed
// with the mouse, raises a UI Automation notification with the words the window announced,
// as a UI Automation client in a program of its own (uia_notifications) receives it.
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleAnnouncementEvent>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "tests/window/form_fixture.h"
#include "layout/controls.h"

namespace tovrane::window_test {
namespace {

// Notes each announcement the window makes and hands it on to Qt's bridge to UI Automation,
// as if nothing stood between them.
class Announced {
  public:
    Announced() {
        words_.clear();
        QAccessible::installUpdateHandler(&Note);
    }
    ~Announced() { QAccessible::installUpdateHandler(nullptr); }
    Announced(const Announced&) = delete;
    Announced& operator=(const Announced&) = delete;

    const std::vector<std::string>& Words() const { return words_; }

  private:
    static void Note(QAccessibleEvent* event) {
        if (event->type() == QAccessible::Announcement)
            words_.push_back(
                static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString());
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&Note);
    }

    static inline std::vector<std::string> words_;
};

// The client, started beside the window and listening to it.
class Listener {
  public:
    Listener() {
        process_.setProgram(QStringLiteral(TOVRANE_UIA_LISTENER));
        process_.setArguments({QStringLiteral("Tovrane")});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
    }
    ~Listener() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            process_.kill();
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Waits up to `ms` for the client to have printed `count` lines of the given start.
    std::vector<std::string> Lines(const std::string& start, std::size_t count, int ms) {
        const bool enough = QTest::qWaitFor(
            [&] {
                Read();
                return Matching(start).size() >= count || process_.state() == QProcess::NotRunning;
            },
            ms);
        static_cast<void>(enough); // what was printed by then is the answer either way
        Read();
        return Matching(start);
    }
    const std::vector<std::string>& All() const { return lines_; }

  private:
    void Read() {
        while (process_.canReadLine())
            lines_.push_back(process_.readLine().trimmed().toStdString());
    }
    std::vector<std::string> Matching(const std::string& start) const {
        std::vector<std::string> found;
        for (const std::string& line : lines_)
            if (line.rfind(start, 0) == 0)
                found.push_back(line.substr(start.size()));
        return found;
    }

    QProcess process_;
    std::vector<std::string> lines_;
};

// What the client prints when UI Automation has no notification events to subscribe to:
// IUIAutomation5::AddNotificationEventHandler answers E_NOTIMPL.
constexpr char kNoNotifications[] = "AddNotificationEventHandler failed: HRESULT 0x80004001";

class UiAutomation : public FormTest {};

TEST_F(UiAutomation, EveryPressIsANotificationWithTheWordsAnnounced) {
    Listener client;
    const bool listening = client.Lines("listening", 1, 30000).size() == 1;
    // A UI Automation without notification events (Wine's) still answers for the window's
    // element, which turns Qt's bridge on; the words then go no further than the call that
    // raises the notification, which the caller checks in Wine's own log.
    const bool no_notifications = !client.Lines(kNoNotifications, 1, 0).empty();
    ASSERT_TRUE(listening || no_notifications) << "the client did not subscribe; it printed:\n"
                                               << testing::PrintToString(client.All());
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "the client's request did not turn on Qt's accessibility";

    Announced announced;
    int buttons = 0;
    for (const tovrane::Control& row : Controls()) {
        if (row.kind != Kind::Button)
            continue;
        Click(std::string(row.name));
        ++buttons;
        QTest::qWait(50);
    }
    ASSERT_EQ(buttons, 14);
    ASSERT_EQ(announced.Words().size(), 14u);
    for (const std::string& words : announced.Words())
        std::cout << "announced: " << words << std::endl;

    if (no_notifications)
        GTEST_SKIP() << "this UI Automation has no notification events to subscribe to";
    const std::vector<std::string> heard = client.Lines("notification: ", 14, 20000);
    EXPECT_EQ(heard, announced.Words()) << "the client printed:\n"
                                        << testing::PrintToString(client.All());
}

} // namespace
} // namespace tovrane::window_test
