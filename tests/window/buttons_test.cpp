// Each of the fourteen buttons, clicked with the mouse, runs its operation on the window and
// the window shows the result: one case for each button, for the binding and for what the
// window shows. The rules themselves are proven on the sheet (tests/sheet/).

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "tests/scripted_dice.h"
#include "tests/window/form_fixture.h"

namespace tovrane::window_test {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// A row is filled by position, so the order of these fields is the order of the values in the
// table below; moving or inserting a field shifts what the rows mean.
struct ButtonCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    std::string title;
    Texts typed;                     // typed into the fields first
    bool doubles;                    // "Notify on Rolling a Double in combat" clicked on
    // Must hold exactly as many faces as the clicks draw together; the test compares the two
    // counts. Empty for a button that rolls nothing.
    std::vector<int> faces;          // the dice, in the order they are drawn
    std::vector<std::string> clicks; // the buttons clicked, in order
    // Only the controls named here are compared; a change in another one goes unnoticed.
    Texts shown;                     // what the window shows afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the title for a failing row
// instead of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const ButtonCase& c) {
    return out << c.title;
}

class Buttons : public FormTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, ShowTheirResultInTheWindow) {
    const ButtonCase& c = GetParam();
    for (const auto& [name, text] : c.typed)
        Type(name, text);
    // The click toggles the box, so it gives the wanted state only if the box starts off.
    if (c.doubles)
        Click("CBoxDbl");
    // Stops the row here if the box started on or the click missed it, since the results compared
    // below would then come from the wrong setting.
    ASSERT_EQ(Control<QCheckBox>("CBoxDbl").isChecked(), c.doubles);

    // Declared before the clicks and alive to the end of the body, so the rolls the clicks cause
    // meet the scripted faces.
    testing::ScriptedDice dice({});
    for (int face : c.faces)
        dice.Add(face);
    // The clicks share one window and one run of dice: in UseLuckAfterAWin BtnAttack takes the
    // four 1s and BtnCombatLuck the 6, 6.
    for (const std::string& button : c.clicks)
        Click(button);
    // Catches a button that draws too few dice even when the texts come out right; for the restore
    // rows and Eat it proves that no die is rolled.
    EXPECT_EQ(dice.Drawn(), c.faces.size());

    for (const auto& [name, text] : c.shown) {
        EXPECT_EQ(Shown(name), text) << name;
        // A status text starts empty; its label grows to show all that was written.
        if (auto* label = Form().findChild<QLabel*>(QString::fromStdString(name))) {
            // Reached only for labels, as the search gives null for an edit field. An empty text
            // needs no width, so rows that expect "" pass here.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << name;
        }
    }
}

// The rows carry their arithmetic. A skill die of 5 shows 11, which is 5 + 6; stamina dice 6, 6
// show 24, which is 12 + 12. In the attack, 10 + 3 + 3 = 16 beats 8 + 2 + 5 = 15, and the enemy's
// stamina goes from 1 to -1, so it isn't held at 0. In the last row the luck roll 6 + 6 = 12
// equals the luck of 12 and still succeeds.
INSTANTIATE_TEST_SUITE_P(
    Window, Buttons,
    ::testing::Values(
        ButtonCase{"RollOneDie",
                   {},
                   false,
                   {4},
                   {"BtnDie1"},
                   {{"EditDie1", "4"}, {"EditDie2", "0"}, {"LabelSumDie", ""}}},
        ButtonCase{"RollTwoDice",
                   {},
                   false,
                   {3, 4},
                   {"BtnDie2"},
                   {{"EditDie1", "3"}, {"EditDie2", "4"}, {"LabelSumDie", "= 7"}}},
        ButtonCase{"RollSkill",
                   {},
                   false,
                   {5},
                   {"BtnSkill"},
                   {{"EditSkill", "11"}, {"EditCurSkill", "11"}}},
        ButtonCase{"RollStamina",
                   {},
                   false,
                   {6, 6},
                   {"BtnStamina"},
                   {{"EditStamina", "24"}, {"EditCurStam", "24"}}},
        ButtonCase{
            "RollLuck", {}, false, {1}, {"BtnLuck"}, {{"EditLuck", "7"}, {"EditCurLuck", "7"}}},
        ButtonCase{"RestoreSkillCopiesTheText",
                   {{"EditSkill", "abc"}, {"EditCurSkill", "3"}},
                   false,
                   {},
                   {"BtnR1"},
                   {{"EditCurSkill", "abc"}}},
        ButtonCase{"RestoreStamina",
                   {{"EditStamina", "20"}, {"EditCurStam", "3"}},
                   false,
                   {},
                   {"BtnR2"},
                   {{"EditCurStam", "20"}}},
        ButtonCase{"RestoreLuck",
                   {{"EditLuck", "9"}, {"EditCurLuck", "-2"}},
                   false,
                   {},
                   {"BtnR3"},
                   {{"EditCurLuck", "9"}}},
        ButtonCase{"RestoreAdditional",
                   {{"EditAdit", "5"}, {"EditCurAdit", "1"}},
                   false,
                   {},
                   {"BtnR4"},
                   {{"EditCurAdit", "5"}}},
        ButtonCase{"Eat",
                   {{"EditAditStat2", "3"}, {"EditCurStam", "10"}},
                   false,
                   {},
                   {"BtnEat"},
                   {{"EditAditStat2", "2"}, {"EditCurStam", "14"}}},
        ButtonCase{"TestYourLuckLucky",
                   {{"EditCurLuck", "7"}},
                   false,
                   {3, 4},
                   {"BtnLTest"},
                   {{"LabelLTest", "You are lucky !"}, {"EditCurLuck", "6"}}},
        ButtonCase{"AttackWonWithADoubleNoticed",
                   {{"EditCurSkill", "10"}, {"EditESkill", "8"}, {"EditEStam", "1"}},
                   true,
                   {3, 3, 2, 5},
                   {"BtnAttack"},
                   {{"LabelDbl1", "You rolled a Double 3"},
                    {"LabelDbl2", ""},
                    {"LabelYAS", "16"},
                    {"LabelEAS", "15"},
                    {"LabelOutcome", "You won !"},
                    {"EditEStam", "-1"},
                    {"EditCurStam", "0"}}},
        ButtonCase{"DefendLostToTheSideEnemy",
                   {{"EditCurSkill", "5"}, {"EditESkill2", "9"}, {"EditCurStam", "10"}},
                   true,
                   {1, 2, 6, 6},
                   {"BtnDefend"},
                   {{"LabelDbl1", ""},
                    {"LabelDbl2", "Enemy rolled a Double 6"},
                    {"LabelYAS", "8"},
                    {"LabelEAS2", "21"},
                    {"LabelEAS", ""},
                    {"LabelOutcome", "You Lost !"},
                    {"EditCurStam", "8"}}},
        ButtonCase{
            "UseLuckAfterAWin",
            {{"EditCurSkill", "10"}, {"EditEStam", "4"}, {"EditCurLuck", "12"}},
            false,
            {1, 1, 1, 1, 6, 6},
            {"BtnAttack", "BtnCombatLuck"},
            {{"EditEStam", "0"}, {"LabelOutcome", "Maximum Damage !"}, {"EditCurLuck", "11"}}}),
    [](const auto& info) { return info.param.title; });

} // namespace
} // namespace tovrane::window_test
