// The arrows beside the number fields, clicked and held with the mouse.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStyle>

#include "window/spin.h"

#include "tests/scripted_dice.h"
#include "tests/window/form_fixture.h"

namespace tovrane::window_test {
namespace {

// Sends simulated mouse events to the upper or lower half of a spin and checks the text its number
// field then shows. Single clicks run mostly from a table of cases, each typing a text, clicking
// once and reading the field back. Held presses go through a second fixture, whose Hold must come
// first: it picks the spin that the later moves, releases and timings refer to, and starts
// recording the field's changes. The tests then let the event loop run until enough changes have
// arrived, and compare the recorded texts and times.
enum class Arrow { Up, Down };

// One row of the table below. The title also becomes the test's name, so it has to be unique and
// made of letters, digits or underscores, as GoogleTest requires.
struct SpinCase {
    std::string title;
    std::string spin;
    std::string field;
    std::string typed; // the field's text before the click
    Arrow arrow;
    std::string shown; // the field's text after it
};

// GoogleTest finds this by argument lookup and prints the title for a failing case; without it the
// parameter would come out as raw bytes.
std::ostream& operator<<(std::ostream& out, const SpinCase& c) {
    return out << c.title;
}

class SpinTest : public FormTest {
  protected:
    void ClickArrow(const std::string& spin, Arrow arrow) {
        auto& arrows = Control<QWidget>(spin);
        // The middle of the upper or lower half, in the spin's own coordinates: a height of 20
        // gives 5 for Up and 15 for Down.
        const int y = arrow == Arrow::Up ? arrows.height() / 4 : arrows.height() * 3 / 4;
        QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(arrows.width() / 2, y));
    }
};

class Spins : public SpinTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(Spins, StepTheNumberInTheirField) {
    const SpinCase& c = GetParam();
    Type(c.field, c.typed);
    ClickArrow(c.spin, c.arrow);
    EXPECT_EQ(Shown(c.field), c.shown);
}

// The last rows fix how odd texts are read. "$1F" is 31, so one step up shows 32, and "abc" counts
// as 0 and becomes 1. A number outside the range lands on the nearer limit rather than one step
// on: 45 goes to 30, not 46. "30 pts" is already at the top, so the field is not rewritten and
// keeps its words.
INSTANTIATE_TEST_SUITE_P(
    Window, Spins,
    ::testing::Values(
        SpinCase{"UpFromStart", "ScrollSkill", "EditSkill", "0", Arrow::Up, "1"},
        SpinCase{"UpAtTopStays", "ScrollSkill", "EditSkill", "20", Arrow::Up, "20"},
        SpinCase{"DownAtBottomStays", "ScrollSkill", "EditSkill", "0", Arrow::Down, "0"},
        SpinCase{"DownIntoNegatives", "ScrollCurLuck", "EditCurLuck", "-9", Arrow::Down, "-10"},
        SpinCase{"DownAtNegativeBottomStays", "ScrollCurSkill", "EditCurSkill", "-10", Arrow::Down,
                 "-10"},
        SpinCase{"CounterPastThreeDigits", "ScrollerAditStat2", "EditAditStat2", "999", Arrow::Up,
                 "1000"},
        SpinCase{"CounterAtTopStays", "ScrollerAditStat1", "EditAditStat1", "10000", Arrow::Up,
                 "10000"},
        SpinCase{"CounterAtBottomStays", "ScrollerAditStat3", "EditAditStat3", "-10000",
                 Arrow::Down, "-10000"},
        SpinCase{"EnemyStaminaDown", "ScrollEStam", "EditEStam", "7", Arrow::Down, "6"},
        SpinCase{"SideEnemySkillUp", "ScrollESkill2", "EditESkill2", "29", Arrow::Up, "30"},
        SpinCase{"ModifierUp", "ScrollASMod", "EditASMod", "-1", Arrow::Up, "0"},
        SpinCase{"ParameterUp", "ScrollProvAdd", "EditProvAdd", "4", Arrow::Up, "5"},
        SpinCase{"WritesPlainDecimal", "ScrollEDmg", "EditEDmg", " 007", Arrow::Up, "8"},
        SpinCase{"ReadsHexadecimal", "ScrollerAditStat1", "EditAditStat1", "$1F", Arrow::Up, "32"},
        SpinCase{"WordsReadAsNothing", "ScrollYDmg", "EditYDmg", "abc", Arrow::Up, "1"},
        SpinCase{"AboveTheTopComesBackToIt", "ScrollLuck", "EditLuck", "45", Arrow::Up, "30"},
        SpinCase{"BelowTheBottomComesBackToIt", "ScrollStamina", "EditStamina", "-5", Arrow::Down,
                 "0"},
        SpinCase{"AtTheTopWithWordsLeavesTheText", "ScrollAdit", "EditAdit", "30 pts", Arrow::Up,
                 "30 pts"}),
    [](const auto& info) { return info.param.title; });

// The dice are scripted before either button is pressed, so the numbers the steps start from, 11
// and 24, are known in advance.
TEST_F(SpinTest, StepsFromANumberAnOperationWrote) {
    testing::ScriptedDice dice({5, 6, 6});
    Click("BtnSkill");
    ASSERT_EQ(Shown("EditSkill"), "11");
    ClickArrow("ScrollSkill", Arrow::Up);
    EXPECT_EQ(Shown("EditSkill"), "12");
    Click("BtnStamina");
    ASSERT_EQ(Shown("EditCurStam"), "24");
    ClickArrow("ScrollCurStam", Arrow::Down);
    ClickArrow("ScrollCurStam", Arrow::Down);
    EXPECT_EQ(Shown("EditCurStam"), "22");
    // The button filled both stamina fields; the two steps down belong to EditCurStam alone.
    EXPECT_EQ(Shown("EditStamina"), "24");
}

// From 18 the first two clicks reach 20 and the other three change nothing.
TEST_F(SpinTest, RepeatedClicksStopAtTheLimit) {
    Type("EditSkill", "18");
    for (int i = 0; i < 5; ++i)
        ClickArrow("ScrollSkill", Arrow::Up);
    EXPECT_EQ(Shown("EditSkill"), "20");
    // The surplus clicks must not be remembered: one step down gives 19 at once, rather than first
    // using up a hidden count above 20.
    ClickArrow("ScrollSkill", Arrow::Down);
    EXPECT_EQ(Shown("EditSkill"), "19");
}

// The limit of 20 applies when an arrow is used, not while typing, so 99 and the words after it
// stay.
TEST_F(SpinTest, TypingIsFree) {
    Type("EditSkill", "99 or so");
    EXPECT_EQ(Shown("EditSkill"), "99 or so");
}

TEST_F(SpinTest, ClickingTheArrowsLeavesTheFocusWhereItWas) {
    auto& field = Control<QLineEdit>("EditLuck");
    field.setFocus();
    // Without this the last check could fail merely because the field never got the focus.
    ASSERT_EQ(QApplication::focusWidget(), &field);
    ClickArrow("ScrollCurSkill", Arrow::Up);
    // Shows that the click really reached the arrow; a click that missed would leave the focus
    // alone too.
    EXPECT_EQ(Shown("EditCurSkill"), "1");
    EXPECT_EQ(QApplication::focusWidget(), &field);
}

// Holding an arrow down, with the pointer moved while it is held. Every change of the field is
// kept with the time since the press.
class SpinHold : public SpinTest {
  protected:
    struct Change {
        double ms;
        QString text;
    };

    // Type the starting text before calling this, or the typing is recorded as a change. A second
    // call drops the previous connection and its records, so one test can hold several spins in
    // turn.
    void Hold(const std::string& spin, const std::string& field, Arrow arrow) {
        spin_ = &Control<TSpin>(spin);
        QObject::disconnect(connect_);
        changes_.clear();
        connect_ = QObject::connect(&Control<QLineEdit>(field), &QLineEdit::textChanged,
                                    [this](const QString& text) {
                                        changes_.push_back({clock_.nsecsElapsed() / 1e6, text});
                                    });
        // The clock has to run before the press, because the first step comes during the press and
        // its handler reads the clock.
        clock_.start();
        QTest::mousePress(spin_, Qt::LeftButton, {}, On(arrow));
    }
    void MoveTo(QPoint point) { QTest::mouseMove(spin_, point); }
    void Release(Arrow arrow) { QTest::mouseRelease(spin_, Qt::LeftButton, {}, On(arrow)); }
    // The connection's lambda captures this fixture and has no context object to end it, so it is
    // cut before the base class tears down. If Hold was never called, the disconnect does nothing.
    void TearDown() override {
        QObject::disconnect(connect_);
        SpinTest::TearDown();
    }

    // Needs the spin that Hold set, as do Delay and Rate.
    QPoint On(Arrow arrow) const {
        return {spin_->width() / 2,
                arrow == Arrow::Up ? spin_->height() / 4 : spin_->height() * 3 / 4};
    }
    // Milliseconds from the press to the first repeat, asked of the spin's own style so that the
    // expectations follow whichever style is in use.
    int Delay() const {
        return spin_->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr,
                                         spin_);
    }
    int Rate() const {
        return spin_->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, spin_);
    }
    // Runs the event loop until the field has changed `count` times in all, or long after
    // that should have happened.
    void WaitForChanges(std::size_t count) {
        QElapsedTimer waited;
        waited.start();
        // With a delay of 500 and a rate of 100 it gives up after 7500 ms. Giving up is not a
        // failure here, so callers check the count or the texts themselves. The count includes the
        // step made by the press.
        while (changes_.size() < count && waited.elapsed() < 5000 + Delay() + 20 * Rate())
            QTest::qWait(5);
    }
    // Runs the event loop for three beats of the repeat.
    void WaitThreeBeats() { QTest::qWait(3 * Rate() + 20); }
    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const Change& change : changes_)
            texts.push_back(change.text);
        return texts;
    }

    std::vector<Change> changes_;

  private:
    TSpin* spin_ = nullptr;
    QMetaObject::Connection connect_;
    QElapsedTimer clock_;
};

TEST_F(SpinHold, StepsAtOnceThenAfterTheDelayAtTheRateByOne) {
    Type("EditAditStat1", "0");
    Hold("ScrollerAditStat1", "EditAditStat1", Arrow::Up);
    // Nothing waits between Hold and this check, so the "1" cannot come from a repeat.
    ASSERT_EQ(Texts(), std::vector<QString>{"1"}) << "one step at the press itself";
    WaitForChanges(6);
    Release(Arrow::Up);
    // Gives a repeat that outlived the release time to show itself as a seventh text.
    WaitThreeBeats();

    EXPECT_EQ(Texts(), (std::vector<QString>{"1", "2", "3", "4", "5", "6"}))
        << "by one, and nothing after the release";
    ASSERT_EQ(changes_.size(), 6u);
    // Entry 0 is the press, so entry 1 is the first repeat. The loop below starts at 2 because the
    // gap before entry 1 is the delay, not the rate.
    EXPECT_GE(changes_[1].ms, Delay() - 1) << "the first repeat waits for the delay";
    // No acceleration: however long it is held, no two steps come closer than the rate. A
    // step's own time is taken when the field changes, a moment after the beat that made it,
    // and on a busy machine that moment can stretch by a few milliseconds and shorten the
    // next gap by as much; speeding up would take far more off.
    for (std::size_t i = 2; i < changes_.size(); ++i)
        EXPECT_GE(changes_[i].ms - changes_[i - 1].ms, Rate() - 10) << "step " << i;
}

TEST_F(SpinHold, PausesWhileThePointerIsOffTheArrow) {
    Type("EditAditStat2", "0");
    Hold("ScrollerAditStat2", "EditAditStat2", Arrow::Down);
    WaitForChanges(3);
    ASSERT_EQ(Texts().back(), "-3");

    // Onto the other arrow, then off the spin altogether: no step either way.
    MoveTo(On(Arrow::Up));
    // Counted after the pointer has left the arrow, so a step made just before the move is not
    // held against the pause.
    const std::size_t paused = changes_.size();
    WaitThreeBeats();
    // Left of the spin but level with the lower arrow, so only the horizontal position puts it
    // outside.
    MoveTo(QPoint(-20, On(Arrow::Down).y()));
    WaitThreeBeats();
    EXPECT_EQ(changes_.size(), paused);

    // Back on it, it goes on down.
    MoveTo(On(Arrow::Down));
    WaitForChanges(paused + 2);
    Release(Arrow::Down);
    // Guards the indexing below, which reads up to entry paused + 1.
    ASSERT_EQ(changes_.size(), paused + 2);
    // Compared with the last text before the pause, so the beats missed meanwhile are not made up:
    // with three changes ending at -3, the next two must be -4 and -5.
    EXPECT_EQ(changes_[paused].text.toInt(), changes_[paused - 1].text.toInt() - 1);
    EXPECT_EQ(changes_[paused + 1].text.toInt(), changes_[paused - 1].text.toInt() - 2);
}

TEST_F(SpinHold, StopsAtTheLimits) {
    struct Held {
        const char* spin;
        const char* field;
        const char* from;
        Arrow arrow;
        // Every text the field passes through, not just the last one.
        std::vector<QString> shown;
    };
    for (const Held& held :
         {Held{"ScrollSkill", "EditSkill", "18", Arrow::Up, {"19", "20"}},
          Held{"ScrollCurSkill", "EditCurSkill", "-8", Arrow::Down, {"-9", "-10"}}}) {
        Type(held.field, held.from);
        Hold(held.spin, held.field, held.arrow);
        WaitForChanges(2);
        // Both limits are two steps away, so by now the field is at its limit with the button
        // still down; a step past it would appear as a third text.
        WaitThreeBeats();
        Release(held.arrow);
        EXPECT_EQ(Texts(), held.shown) << held.spin;
    }
}

} // namespace
} // namespace tovrane::window_test
