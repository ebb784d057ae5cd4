// The arrows beside the number fields, clicked with the mouse.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>

#include "tests/scripted_dice.h"
#include "tests/window/form_fixture.h"

namespace tovrane::window_test {
namespace {

enum class Arrow { Up, Down };

struct SpinCase {
    std::string title;
    std::string spin;
    std::string field;
    std::string typed; // the field's text before the click
    Arrow arrow;
    std::string shown; // the field's text after it
};

std::ostream& operator<<(std::ostream& out, const SpinCase& c) {
    return out << c.title;
}

class SpinTest : public FormTest {
  protected:
    void ClickArrow(const std::string& spin, Arrow arrow) {
        auto& arrows = Control<QWidget>(spin);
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
    EXPECT_EQ(Shown("EditStamina"), "24");
}

TEST_F(SpinTest, RepeatedClicksStopAtTheLimit) {
    Type("EditSkill", "18");
    for (int i = 0; i < 5; ++i)
        ClickArrow("ScrollSkill", Arrow::Up);
    EXPECT_EQ(Shown("EditSkill"), "20");
    ClickArrow("ScrollSkill", Arrow::Down);
    EXPECT_EQ(Shown("EditSkill"), "19");
}

TEST_F(SpinTest, ArrowKeysInTheFieldDoNotStep) {
    Type("EditCurSkill", "5");
    auto& field = Control<QLineEdit>("EditCurSkill");
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(&field, key);
    EXPECT_EQ(field.text(), "5");
}

TEST_F(SpinTest, TypingIsFree) {
    Type("EditSkill", "99 or so");
    EXPECT_EQ(Shown("EditSkill"), "99 or so");
}

TEST_F(SpinTest, ClickingTheArrowsLeavesTheFocusWhereItWas) {
    auto& field = Control<QLineEdit>("EditLuck");
    field.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field);
    ClickArrow("ScrollCurSkill", Arrow::Up);
    EXPECT_EQ(Shown("EditCurSkill"), "1");
    EXPECT_EQ(QApplication::focusWidget(), &field);
}

} // namespace
} // namespace tovrane::window_test
