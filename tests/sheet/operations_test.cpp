/*
 * Tests the button operations of a character sheet: a test fills a sheet with field texts, scripts
 * the dice, presses a handler and compares the texts left behind. The handlers take just the
 * sheet, so dice reach them through a die source that is in place while a dice object is in scope;
 * a test that rolls creates its dice before the press. Tables of named cases cover luck, combat
 * rounds, doubles and luck in combat. Where the final texts cannot show the order of steps, a
 * watching die or a recording sheet captures it.
 */
#include "sheet/operations.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sheet/dice.h"
#include "sheet/sheet.h"
#include "tests/scripted_dice.h"

namespace tovrane {
namespace {

using enum Field;
using testing::ScriptedDice;

// A sheet filled from a list of field texts, the rest at their starting texts.
MemorySheet SheetWith(std::initializer_list<std::pair<Field, const char*>> texts,
                      bool doubles = false) {
    MemorySheet sheet;
    for (const auto& [field, text] : texts)
        sheet.SetText(field, text);
    // Set even when the argument is false, so the switch follows the caller and not the state a
    // new sheet starts in.
    sheet.SetCBoxDbl(doubles);
    return sheet;
}

// Rolls the given faces and, at every draw, notes what one field of the sheet shows then.
class WatchingDice final : public DieSource {
  public:
    // scope_ makes this object the die source the handlers draw from. It is declared last, so it
    // is set up after faces_ and next_ and torn down before them, and the script exists for as
    // long as draws can reach it.
    WatchingDice(const TSheet& sheet, Field watched, std::vector<int> faces)
        : sheet_(sheet), watched_(watched), faces_(std::move(faces)), scope_(*this) {}
    int Roll() override {
        // The text is noted before the face is handed out, so each entry shows the field after
        // everything the operation did ahead of that draw.
        seen.push_back(sheet_.Text(watched_));
        // Past the end of the script a draw gives 1 and still adds to seen, so an operation that
        // rolls too often shows up as extra entries instead of reading outside the vector.
        return next_ < faces_.size() ? faces_[next_++] : 1;
    }
    std::vector<std::string> seen;

  private:
    // Held by reference because a copy would miss the writes made during the operation; the sheet
    // must outlive the die.
    const TSheet& sheet_;
    Field watched_;
    std::vector<int> faces_;
    std::size_t next_ = 0;
    ScopedDieSource scope_;
};

// A sheet in memory that notes every read and write of a field in a log, and a die that
// notes its draws in the same log, so that a test sees the order of an operation's steps.
class RecordingSheet final : public TSheet {
  public:
    explicit RecordingSheet(std::vector<std::string>& log) : log_(log) {}
    std::string Text(Field field) const override {
        // Text is const, yet it can append here because log_ refers to a vector that the test
        // owns. That vector must outlive the sheet.
        log_.push_back("read " + std::string(Info(field).name));
        return sheet.Text(field);
    }
    void SetText(Field field, std::string_view text) override {
        log_.push_back("write " + std::string(Info(field).name));
        sheet.SetText(field, text);
    }
    // Passed through without a note, so the log holds just field reads, field writes and rolls.
    bool CBoxDbl() const override { return sheet.CBoxDbl(); }

    MemorySheet sheet; // what it holds, set up without a note

  private:
    std::vector<std::string>& log_;
};

// Meant to be given the same log as RecordingSheet: a single vector puts draws and field accesses
// in one sequence, which two separate logs could not do.
class RecordingDice final : public DieSource {
  public:
    RecordingDice(std::vector<std::string>& log, std::vector<int> faces)
        : log_(log), faces_(std::move(faces)), scope_(*this) {}
    int Roll() override {
        log_.push_back("roll");
        return next_ < faces_.size() ? faces_[next_++] : 1;
    }

  private:
    std::vector<std::string>& log_;
    std::vector<int> faces_;
    std::size_t next_ = 0;
    ScopedDieSource scope_;
};

// Where `entry` first stands in `log`; past its end when it is not there.
std::size_t Position(const std::vector<std::string>& log, const std::string& entry) {
    // An absent entry gets log.size(), which is above the position of any entry present. On the
    // left of an EXPECT_LT it therefore makes the comparison fail.
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

TEST(Sheet, StartsWithTheTextsOfAFreshCharacterSheet) {
    const MemorySheet sheet;
    EXPECT_EQ(sheet.Text(EditSkill), "0");
    EXPECT_EQ(sheet.Text(EditCurStam), "0");
    // Both damage texts start at 2, and the round table relies on it without setting them: a lost
    // round there takes Stamina from 12 to 10, a won attack takes the enemy from 8 to 6.
    EXPECT_EQ(sheet.Text(EditEDmg), "2");
    EXPECT_EQ(sheet.Text(EditYDmg), "2");
    EXPECT_EQ(sheet.Text(EditProvAdd), "4");
    EXPECT_EQ(sheet.Text(ELabelAdition), "Aditional :");
    EXPECT_EQ(sheet.Text(ELableEnemy), "The Enemy");
    EXPECT_EQ(sheet.Text(ELabelAditStat2), "Provisions :");
    EXPECT_EQ(sheet.Text(LabelOutcome), "");
    EXPECT_EQ(sheet.Text(MemoNotes), "");
    EXPECT_FALSE(sheet.CBoxDbl());
}

// --- Dice panel ----------------------------------------------------------------------

TEST(DicePanel, RollOneDieWritesTheFirstDieOnly) {
    MemorySheet sheet;
    // The second die and the total get texts of their own first, so that a handler that cleared or
    // recomputed them would be noticed.
    sheet.SetText(EditDie2, "4");
    sheet.SetText(LabelSumDie, "= 7");
    ScriptedDice dice{5};
    BtnDie1Click(sheet);
    EXPECT_EQ(sheet.Text(EditDie1), "5");
    EXPECT_EQ(sheet.Text(EditDie2), "4");
    EXPECT_EQ(sheet.Text(LabelSumDie), "= 7");
}

TEST(DicePanel, RollTwoDiceShowsBothInDrawOrderAndTheirTotal) {
    struct Case {
        int first, second;
        const char* sum;
    };
    // Unequal faces show the draw order, which the total cannot: 3, 4 and 6, 1 both give "= 7" but
    // fill the two fields differently.
    for (const Case& c :
         {Case{3, 4, "= 7"}, Case{1, 1, "= 2"}, Case{6, 6, "= 12"}, Case{6, 1, "= 7"}}) {
        MemorySheet sheet;
        ScriptedDice dice{c.first, c.second};
        BtnDie2Click(sheet);
        EXPECT_EQ(sheet.Text(EditDie1), std::to_string(c.first));
        EXPECT_EQ(sheet.Text(EditDie2), std::to_string(c.second));
        EXPECT_EQ(sheet.Text(LabelSumDie), c.sum);
    }
}

TEST(DicePanel, RollOneDieAfterTwoKeepsTheEarlierSecondDieAndTotal) {
    MemorySheet sheet;
    // The first press takes 2 and 5 and shows 7; the second takes the 6 for the first die. The
    // label keeps "= 7" although the dice now shown would add up to 11.
    ScriptedDice dice{2, 5, 6};
    BtnDie2Click(sheet);
    BtnDie1Click(sheet);
    EXPECT_EQ(sheet.Text(EditDie1), "6");
    EXPECT_EQ(sheet.Text(EditDie2), "5");
    EXPECT_EQ(sheet.Text(LabelSumDie), "= 7");
}

// --- Starting attributes --------------------------------------------------------------

TEST(Attributes, SkillAndLuckAreOneDiePlusSixInBothFields) {
    for (int face = 1; face <= 6; ++face) {
        MemorySheet sheet;
        // The same face is scripted twice, once for Skill and once for Luck, so both end at face +
        // 6, from 7 to 12. The count of two draws below shows that a button does not roll again
        // for the current field.
        ScriptedDice dice{face, face};
        BtnSkillClick(sheet);
        BtnLuckClick(sheet);
        const std::string expected = std::to_string(face + 6);
        EXPECT_EQ(sheet.Text(EditSkill), expected);
        EXPECT_EQ(sheet.Text(EditCurSkill), expected);
        EXPECT_EQ(sheet.Text(EditLuck), expected);
        EXPECT_EQ(sheet.Text(EditCurLuck), expected);
        EXPECT_EQ(dice.Drawn(), 2u);
    }
}

TEST(Attributes, StaminaIsTwoDicePlusTwelveInBothFields) {
    struct Case {
        int first, second;
        const char* stamina;
    };
    // The lowest and highest totals and one between: 1 + 1 + 12 = 14, 6 + 6 + 12 = 24 and 2 + 5 +
    // 12 = 19. Current Stamina starts at 3 to show that the old text is replaced, not added to.
    for (const Case& c : {Case{1, 1, "14"}, Case{6, 6, "24"}, Case{2, 5, "19"}}) {
        MemorySheet sheet = SheetWith({{EditCurStam, "3"}});
        ScriptedDice dice{c.first, c.second};
        BtnStaminaClick(sheet);
        EXPECT_EQ(sheet.Text(EditStamina), c.stamina);
        EXPECT_EQ(sheet.Text(EditCurStam), c.stamina);
        EXPECT_EQ(dice.Drawn(), 2u);
    }
}

TEST(Attributes, RollsTouchNothingElse) {
    // These texts differ from what the rolls could leave by accident: face 4 makes Skill 10, and 3
    // + 3 makes Stamina 18. Initial Luck is left at its starting "0".
    MemorySheet sheet = SheetWith({{EditAdit, "5"}, {EditCurAdit, "3"}, {EditCurLuck, "9"}});
    ScriptedDice dice{4, 3, 3};
    BtnSkillClick(sheet);
    BtnStaminaClick(sheet);
    EXPECT_EQ(sheet.Text(EditAdit), "5");
    EXPECT_EQ(sheet.Text(EditCurAdit), "3");
    EXPECT_EQ(sheet.Text(EditCurLuck), "9");
    EXPECT_EQ(sheet.Text(EditLuck), "0");
}

// --- Restore ---------------------------------------------------------------------------

TEST(Restore, EachRCopiesItsInitialTextCharacterForCharacter) {
    struct Case {
        void (*click)(TSheet&);
        Field initial, current;
    };
    const Case cases[] = {{BtnR1Click, EditSkill, EditCurSkill},
                          {BtnR2Click, EditStamina, EditCurStam},
                          {BtnR3Click, EditLuck, EditCurLuck},
                          {BtnR4Click, EditAdit, EditCurAdit}};
    for (const Case& c : cases) {
        // Texts that are not plain numbers tell a copy from a conversion: a handler that read and
        // rewrote a number would turn " 007 " into "7" and could not give back "abc" or an empty
        // text.
        for (const char* text : {"11", "abc", " 007 ", ""}) {
            MemorySheet sheet;
            sheet.SetText(c.initial, text);
            // "-3" matches none of the source texts, so a press that wrote nothing would fail for
            // all four.
            sheet.SetText(c.current, "-3");
            ScriptedDice dice{};
            c.click(sheet);
            EXPECT_EQ(sheet.Text(c.current), text) << Info(c.current).name;
            EXPECT_EQ(sheet.Text(c.initial), text);
        }
    }
}

TEST(Restore, LuckComesBackAfterTwoTests) {
    MemorySheet sheet = SheetWith({{EditLuck, "9"}, {EditCurLuck, "9"}});
    // A test costs a point whether it succeeds or not: 1 + 1 is within 9 and leaves 8, then 6 + 6
    // is above 8 and leaves 7.
    ScriptedDice dice{1, 1, 6, 6};
    BtnLTestClick(sheet);
    BtnLTestClick(sheet);
    EXPECT_EQ(sheet.Text(EditCurLuck), "7");
    BtnR3Click(sheet);
    EXPECT_EQ(sheet.Text(EditCurLuck), "9");
}

// --- Eating ----------------------------------------------------------------------------

TEST(Eat, SpendsOneProvisionForItsStamina) {
    struct Case {
        const char* name;
        const char* count;
        const char* gain;
        const char* stamina;
        const char* countAfter;
        const char* staminaAfter;
    };
    // A meal takes 1 from the count and adds the gain to current Stamina: 3 and 10 become 2 and
    // 14. Initial Stamina is no ceiling, but the integer range is: 2147483646 + 4 stops at
    // 2147483647. A count is read from its leading digits and written back as a bare number, so "3
    // meals" becomes "2".
    const Case cases[] = {
        {"Ordinary", "3", "4", "10", "2", "14"},
        {"LastProvision", "1", "4", "5", "0", "9"},
        {"PastInitialStamina", "2", "4", "20", "1", "24"},
        {"LargeLarder", "1500", "4", "10", "1499", "14"},
        {"NoCuttingToThreeDigits", "5", "4", "998", "4", "1002"},
        {"GainFromParameter", "2", "7", "1", "1", "8"},
        {"NegativeGain", "2", "-3", "1", "1", "-2"},
        {"CountWithTrailingText", "3 meals", "4", "10", "2", "14"},
        {"StaminaNearTheLimit", "1", "4", "2147483646", "0", "2147483647"},
    };
    for (const Case& c : cases) {
        MemorySheet sheet =
            SheetWith({{EditAditStat2, c.count}, {EditProvAdd, c.gain}, {EditCurStam, c.stamina}});
        ScriptedDice dice{};
        BtnEatClick(sheet);
        EXPECT_EQ(sheet.Text(EditAditStat2), c.countAfter) << c.name;
        EXPECT_EQ(sheet.Text(EditCurStam), c.staminaAfter) << c.name;
    }
}

TEST(Eat, AnEmptyLarderGivesNoMeal) {
    // Counts that read as zero or less. The text must stay as typed, so "abc" is not tidied into
    // "0", and the lowest integer is there because taking 1 from it would overflow.
    for (const char* count : {"0", "", "abc", "-1", "-2147483648", "  "}) {
        MemorySheet sheet = SheetWith({{EditAditStat2, count}, {EditCurStam, "10"}});
        BtnEatClick(sheet);
        EXPECT_EQ(sheet.Text(EditAditStat2), count);
        EXPECT_EQ(sheet.Text(EditCurStam), "10") << "count '" << count << "'";
    }
}

// --- Luck test -------------------------------------------------------------------------

struct LuckCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // just letters, digits and underscores.
    const char* name;
    const char* luck;
    int first, second;
    bool lucky;
    const char* luckAfter;
};

// A total counts as lucky when it is not above the Luck held before the point is spent: with Luck
// 7, 3 + 4 passes although 6 is left afterwards. Luck 12 covers the highest total, 6 + 6, and Luck
// 1 lies under the lowest, 1 + 1. At the bottom of the integer range the spent point changes
// nothing, since going lower would wrap.
const LuckCase kLuckCases[] = {
    {"TotalBelowLuck", "7", 2, 4, true, "6"},
    {"TotalEqualsLuckBeforeSpending", "7", 3, 4, true, "6"},
    {"TotalAboveLuck", "7", 4, 4, false, "6"},
    {"LuckTwelveAlwaysLucky", "12", 6, 6, true, "11"},
    {"LuckOneNeverLucky", "1", 1, 1, false, "0"},
    {"LuckGoesBelowZero", "0", 1, 1, false, "-1"},
    {"WordsReadAsZero", "abc", 1, 1, false, "-1"},
    {"LuckAtTheLowerLimitStaysThere", "-2147483648", 1, 1, false, "-2147483648"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LuckCase; a failure then prints the case name in place of the raw bytes of the struct.
void PrintTo(const LuckCase& c, std::ostream* os) {
    *os << c.name;
}

class LuckTest : public ::testing::TestWithParam<LuckCase> {};

TEST_P(LuckTest, SpendsAPointAndComparesTwoDiceWithTheLuckHeldBefore) {
    const LuckCase& c = GetParam();
    MemorySheet sheet = SheetWith({{EditCurLuck, c.luck}, {LabelLTest, "old"}});
    ScriptedDice dice{c.first, c.second};
    // Calls the test itself and not its button: the result comes back as a value and the label
    // keeps "old". Luck in combat depends on that, as its own test checks the same label.
    EXPECT_EQ(TestLuck(sheet), c.lucky);
    EXPECT_EQ(sheet.Text(EditCurLuck), c.luckAfter);
    EXPECT_EQ(sheet.Text(LabelLTest), "old");
    // Two dice are drawn even when Luck 12 or Luck 1 has settled the result beforehand.
    EXPECT_EQ(dice.Drawn(), 2u);
}

TEST_P(LuckTest, TheButtonShowsTheResult) {
    const LuckCase& c = GetParam();
    MemorySheet sheet = SheetWith({{EditCurLuck, c.luck}});
    ScriptedDice dice{c.first, c.second};
    BtnLTestClick(sheet);
    // Same cases as above through the button, which adds the text in the label to what the plain
    // test does.
    EXPECT_EQ(sheet.Text(LabelLTest), c.lucky ? "You are lucky !" : "You are unlucky !");
    EXPECT_EQ(sheet.Text(EditCurLuck), c.luckAfter);
}

// The lambda turns the case name into the test name, giving for example
// Cases/LuckTest.TheButtonShowsTheResult/TotalBelowLuck instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Cases, LuckTest, ::testing::ValuesIn(kLuckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LuckTestOrder, ThePointIsSpentBeforeTheDiceAreRolled) {
    MemorySheet sheet = SheetWith({{EditCurLuck, "8"}});
    // Luck 8 already shows 7 at the first draw. The final text would be 7 whichever came first, so
    // only a look during the roll can tell.
    WatchingDice dice(sheet, EditCurLuck, {6, 6});
    BtnLTestClick(sheet);
    EXPECT_EQ(dice.seen, (std::vector<std::string>{"7", "7"}));
}

// --- Combat rounds ---------------------------------------------------------------------

struct RoundCase {
    const char* name;
    void (*click)(TSheet&);
    const char* skill;
    const char* modifier;
    const char* enemySkill; // EditESkill for Attack, EditESkill2 for Defend
    // Script order: your two dice are drawn first, then the enemy's two.
    int y1, y2, e1, e2;
    const char* yours;
    const char* theirs;
    const char* outcome;
    const char* stamina;      // EditCurStam after, from "12"
    const char* enemyStamina; // EditEStam after, from "8"
};

// Your strength is current Skill + modifier + y1 + y2, the enemy's is Skill + e1 + e2: AttackWon
// compares 10 + 0 + 3 + 4 = 17 with 6 + 2 + 2 = 10. A defence that wins or ties reads "You
// defended !" and wounds nobody. Sums stop at the integer limit, so in the last case both sides
// show 2147483647 and tie, though the full sums would differ.
const RoundCase kRoundCases[] = {
    {"AttackWon", BtnAttackClick, "10", "0", "6", 3, 4, 2, 2, "17", "10", "You won !", "12", "6"},
    {"AttackTie", BtnAttackClick, "10", "0", "11", 3, 4, 2, 4, "17", "17", "A tie !", "12", "8"},
    {"AttackLost", BtnAttackClick, "7", "0", "9", 1, 2, 5, 6, "10", "20", "You Lost !", "10", "8"},
    {"ModifierLowersYoursOnly", BtnAttackClick, "10", "-2", "8", 3, 4, 3, 4, "15", "15", "A tie !",
     "12", "8"},
    {"ModifierRaisesYours", BtnAttackClick, "10", "3", "12", 3, 4, 3, 4, "20", "19", "You won !",
     "12", "6"},
    {"WordsReadAsZero", BtnAttackClick, "abc", "", "x", 1, 2, 1, 1, "3", "2", "You won !", "12",
     "6"},
    {"DefendLost", BtnDefendClick, "7", "0", "9", 1, 2, 5, 6, "10", "20", "You Lost !", "10", "8"},
    {"DefendTieIsDefended", BtnDefendClick, "10", "0", "11", 3, 4, 2, 4, "17", "17",
     "You defended !", "12", "8"},
    {"DefendHigherIsDefended", BtnDefendClick, "10", "0", "6", 3, 4, 2, 2, "17", "10",
     "You defended !", "12", "8"},
    {"StrengthsAboveTheLimitStayAtIt", BtnAttackClick, "2147483647", "2147483647", "2147483647", 6,
     6, 1, 1, "2147483647", "2147483647", "A tie !", "12", "8"},
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.name;
}

class CombatRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(CombatRound, ShowsBothStrengthsTheOutcomeAndTheWound) {
    const RoundCase& c = GetParam();
    // The two buttons use different enemy fields and labels, so the handler in the case decides
    // which Skill to fill and which strength label to expect.
    const bool attack = c.click == BtnAttackClick;
    MemorySheet sheet = SheetWith({{EditCurSkill, c.skill},
                                   {EditASMod, c.modifier},
                                   {attack ? EditESkill : EditESkill2, c.enemySkill},
                                   {EditCurStam, "12"},
                                   {EditEStam, "8"},
                                   {LabelEAS, "old"},
                                   {LabelEAS2, "old"}});
    ScriptedDice dice{c.y1, c.y2, c.e1, c.e2};
    c.click(sheet);
    EXPECT_EQ(sheet.Text(LabelYAS), c.yours);
    EXPECT_EQ(sheet.Text(attack ? LabelEAS : LabelEAS2), c.theirs);
    // The other enemy's label keeps "old": a round reports on the enemy it was fought against and
    // leaves the other one's last strength standing.
    EXPECT_EQ(sheet.Text(attack ? LabelEAS2 : LabelEAS), "old");
    EXPECT_EQ(sheet.Text(LabelOutcome), c.outcome);
    EXPECT_EQ(sheet.Text(EditCurStam), c.stamina);
    EXPECT_EQ(sheet.Text(EditEStam), c.enemyStamina);
    EXPECT_EQ(dice.Drawn(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CombatRound, ::testing::ValuesIn(kRoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Combat, WoundsFollowTheDamageParametersAndGoBelowZero) {
    MemorySheet sheet =
        SheetWith({{EditCurSkill, "10"}, {EditESkill, "5"}, {EditEStam, "1"}, {EditYDmg, "3"}});
    // 10 + 6 = 16 beats 5 + 2 = 7, and your damage of 3 takes the enemy from 1 to -2 with no stop
    // at zero.
    ScriptedDice dice{3, 3, 1, 1};
    BtnAttackClick(sheet);
    EXPECT_EQ(sheet.Text(EditEStam), "-2");

    sheet.SetText(EditCurSkill, "1");
    sheet.SetText(EditEDmg, "5");
    sheet.SetText(EditCurStam, "4");
    // Added behind the four faces already drawn, so the same script serves the second round: 1 + 2
    // = 3 loses to 5 + 12 = 17, and 4 - 5 leaves -1.
    for (int face : {1, 1, 6, 6})
        dice.Add(face);
    BtnAttackClick(sheet);
    EXPECT_EQ(sheet.Text(LabelOutcome), "You Lost !");
    EXPECT_EQ(sheet.Text(EditCurStam), "-1");
}

TEST(Combat, AWoundNeverWrapsAround) {
    // Your strength is -2147483648 + 2 = -2147483646 against 0 + 2 = 2, so the round is lost. The
    // wound of 10 would take -2147483647 below the integer range and stops at -2147483648 instead.
    MemorySheet sheet = SheetWith({{EditCurSkill, "-2147483648"},
                                   {EditESkill, "0"},
                                   {EditCurStam, "-2147483647"},
                                   {EditEDmg, "10"}});
    ScriptedDice dice{1, 1, 1, 1};
    BtnAttackClick(sheet);
    EXPECT_EQ(sheet.Text(LabelYAS), "-2147483646");
    EXPECT_EQ(sheet.Text(LabelOutcome), "You Lost !");
    EXPECT_EQ(sheet.Text(EditCurStam), "-2147483648");
}

// An empty notice means the label must end up blank, not that it goes unchecked.
struct DoublesCase {
    const char* name;
    bool on;
    int y1, y2, e1, e2;
    const char* yourNotice;
    const char* enemyNotice;
};

// A notice names the face, not the total: 3 and 3 give "Double 3". SwitchOff rolls doubles on both
// sides, so its blank labels can come from nothing but the switch.
const DoublesCase kDoublesCases[] = {
    {"YoursOnly", true, 3, 3, 2, 5, "You rolled a Double 3", ""},
    {"EnemysOnly", true, 2, 5, 6, 6, "", "Enemy rolled a Double 6"},
    {"Both", true, 5, 5, 1, 1, "You rolled a Double 5", "Enemy rolled a Double 1"},
    {"NoDouble", true, 1, 2, 3, 4, "", ""},
    {"SwitchOff", false, 4, 4, 4, 4, "", ""},
};

void PrintTo(const DoublesCase& c, std::ostream* os) {
    *os << c.name;
}

class Doubles : public ::testing::TestWithParam<DoublesCase> {};

TEST_P(Doubles, AreAnnouncedOnlyWhenTheSwitchIsOnAndClearedOtherwise) {
    const DoublesCase& c = GetParam();
    for (auto click : {BtnAttackClick, BtnDefendClick}) {
        // "stale" stands for a notice left from an earlier round. A handler that wrote a label
        // just when a double fell would leave it there and fail the cases with an empty notice.
        MemorySheet sheet =
            SheetWith({{LabelDbl1, "stale"}, {LabelDbl2, "stale"}}, /*doubles=*/c.on);
        ScriptedDice dice{c.y1, c.y2, c.e1, c.e2};
        click(sheet);
        EXPECT_EQ(sheet.Text(LabelDbl1), c.yourNotice);
        EXPECT_EQ(sheet.Text(LabelDbl2), c.enemyNotice);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Doubles, ::testing::ValuesIn(kDoublesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CombatOrder, YourDoubleIsShownBeforeTheEnemysDiceAreRolled) {
    MemorySheet sheet = SheetWith({{LabelDbl1, "stale"}}, /*doubles=*/true);
    // The first two draws are yours and see the old text; draws three and four are the enemy's and
    // already see the notice. It is therefore written between the second and the third draw.
    WatchingDice dice(sheet, LabelDbl1, {2, 2, 1, 3});
    BtnAttackClick(sheet);
    EXPECT_EQ(dice.seen, (std::vector<std::string>{"stale", "stale", "You rolled a Double 2",
                                                   "You rolled a Double 2"}));
}

TEST(Combat, YourStrengthShowsTheLatestRoundWhicheverButtonMadeIt) {
    MemorySheet sheet = SheetWith({{EditCurSkill, "10"}, {EditESkill, "5"}, {EditESkill2, "9"}});
    // The attack gives 10 + 7 = 17 against 5 + 2 = 7, the defence 10 + 2 = 12 against 9 + 10 = 19.
    // Both buttons write LabelYAS, while the enemy strengths have a label each, so LabelEAS still
    // shows 7 at the end.
    ScriptedDice dice{3, 4, 1, 1, 1, 1, 5, 5};
    BtnAttackClick(sheet);
    EXPECT_EQ(sheet.Text(LabelYAS), "17");
    EXPECT_EQ(sheet.Text(LabelEAS), "7");
    BtnDefendClick(sheet);
    EXPECT_EQ(sheet.Text(LabelYAS), "12");
    EXPECT_EQ(sheet.Text(LabelEAS2), "19");
    EXPECT_EQ(sheet.Text(LabelEAS), "7");
    EXPECT_EQ(sheet.Text(LabelOutcome), "You Lost !");
}

// --- Luck in combat --------------------------------------------------------------------

struct CombatLuckCase {
    const char* name;
    const char* outcome;
    std::vector<int> faces; // empty: no luck test is made
    const char* outcomeAfter;
    const char* stamina;      // EditCurStam after, from "10"
    const char* enemyStamina; // EditEStam after, from "4"
    const char* luck;         // EditCurLuck after, from "7"
};

// The outcome text is the state the button works from. After a win, luck takes 2 more from the
// enemy (4 to 2) and bad luck gives 1 back (4 to 5); after a loss, luck restores 1 (10 to 11) and
// bad luck costs 1 more (10 to 9). The new text matches neither "You won !" nor "You Lost !",
// which is what stops a second use. Other texts spend no Luck and roll no dice, and a changed case
// or a trailing space is enough to miss the match.
const CombatLuckCase kCombatLuckCases[] = {
    {"WonLucky", "You won !", {3, 4}, "Maximum Damage !", "10", "2", "6"},
    {"WonUnlucky", "You won !", {4, 4}, "Minimum Damage...", "10", "5", "6"},
    {"LostLucky", "You Lost !", {1, 2}, "Minimum Injury !", "11", "4", "6"},
    {"LostUnlucky", "You Lost !", {6, 5}, "Maximum Injury !", "9", "4", "6"},
    {"AfterATie", "A tie !", {}, "Cannot use Luck", "10", "4", "7"},
    {"AfterDefending", "You defended !", {}, "Cannot use Luck", "10", "4", "7"},
    {"AgainAfterRefusal", "Cannot use Luck", {}, "Cannot use Luck", "10", "4", "7"},
    {"BeforeAnyRound", "", {}, "", "10", "4", "7"},
    {"SecondUseAfterMaximumDamage", "Maximum Damage !", {}, "Maximum Damage !", "10", "4", "7"},
    {"SecondUseAfterMinimumDamage", "Minimum Damage...", {}, "Minimum Damage...", "10", "4", "7"},
    {"SecondUseAfterMinimumInjury", "Minimum Injury !", {}, "Minimum Injury !", "10", "4", "7"},
    {"SecondUseAfterMaximumInjury", "Maximum Injury !", {}, "Maximum Injury !", "10", "4", "7"},
    {"CaseMatters", "you won !", {}, "you won !", "10", "4", "7"},
    {"WholeTextMatters", "You won ! ", {}, "You won ! ", "10", "4", "7"},
};

void PrintTo(const CombatLuckCase& c, std::ostream* os) {
    *os << c.name;
}

class CombatLuck : public ::testing::TestWithParam<CombatLuckCase> {};

TEST_P(CombatLuck, ActsOnTheLastRoundsOutcomeOnce) {
    const CombatLuckCase& c = GetParam();
    // Both damage parameters are 5 to show that the changes made by luck are fixed amounts and do
    // not scale with them.
    MemorySheet sheet = SheetWith({{LabelOutcome, c.outcome},
                                   {EditCurStam, "10"},
                                   {EditEStam, "4"},
                                   {EditCurLuck, "7"},
                                   {EditYDmg, "5"},
                                   {EditEDmg, "5"},
                                   {LabelLTest, "old"}});
    ScriptedDice dice{};
    for (int face : c.faces)
        dice.Add(face);
    BtnCombatLuckClick(sheet);
    EXPECT_EQ(sheet.Text(LabelOutcome), c.outcomeAfter);
    EXPECT_EQ(sheet.Text(EditCurStam), c.stamina);
    EXPECT_EQ(sheet.Text(EditEStam), c.enemyStamina);
    EXPECT_EQ(sheet.Text(EditCurLuck), c.luck);
    EXPECT_EQ(sheet.Text(LabelLTest), "old");
    // With an empty face list this demands no draw at all, so a refused use must be turned away
    // before the luck test starts.
    EXPECT_EQ(dice.Drawn(), c.faces.size());

    // Whatever happened, a second use on the same round changes no number.
    const std::string outcome = sheet.Text(LabelOutcome);
    BtnCombatLuckClick(sheet);
    EXPECT_EQ(sheet.Text(EditCurStam), c.stamina);
    EXPECT_EQ(sheet.Text(EditEStam), c.enemyStamina);
    EXPECT_EQ(sheet.Text(EditCurLuck), c.luck);
    EXPECT_EQ(dice.Drawn(), c.faces.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, CombatLuck, ::testing::ValuesIn(kCombatLuckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CombatLuckFlow, ALostDefenceAndThenLuckWithLittleLuckLeft) {
    MemorySheet sheet = SheetWith(
        {{EditCurSkill, "5"}, {EditESkill2, "9"}, {EditCurStam, "10"}, {EditCurLuck, "1"}});
    // 5 + 1 + 2 = 8 loses to 9 + 3 + 4 = 16 and costs 2, from 10 to 8. The luck total of 2 is
    // above Luck 1, so one more point goes, from 8 to 7, and Luck ends at 0.
    ScriptedDice dice{1, 2, 3, 4, 1, 1};
    BtnDefendClick(sheet);
    EXPECT_EQ(sheet.Text(EditCurStam), "8");
    BtnCombatLuckClick(sheet);
    EXPECT_EQ(sheet.Text(EditCurStam), "7");
    EXPECT_EQ(sheet.Text(LabelOutcome), "Maximum Injury !");
    EXPECT_EQ(sheet.Text(EditCurLuck), "0");
}

TEST(CombatLuckFlow, StaminaIsReadBeforeTheTest) {
    // The luck test never touches the Stamina it changes, so only the order of the steps
    // shows when it is read: before the test reads and spends current Luck.
    struct Case {
        const char* outcome;
        Field stamina;
        const char* after; // from "abc", which reads as 0, lucky
    };
    for (const Case& c :
         {Case{"You won !", EditEStam, "-2"}, Case{"You Lost !", EditCurStam, "1"}}) {
        // A new log for each case, since Position looks for the first match and would otherwise
        // find entries of the case before. It is declared ahead of the sheet and the die, which
        // keep references to it.
        std::vector<std::string> log;
        RecordingSheet sheet(log);
        // Filled through the inner sheet, so the log starts empty and holds nothing but the steps
        // of the operation.
        sheet.sheet.SetText(LabelOutcome, c.outcome);
        sheet.sheet.SetText(c.stamina, "abc");
        sheet.sheet.SetText(EditCurLuck, "12");
        RecordingDice dice(log, {6, 6});
        BtnCombatLuckClick(sheet);
        const std::string stamina(Info(c.stamina).name);
        // The checks form a chain: Stamina is read, then Luck, then the dice are rolled, then
        // Stamina is written. Since the right side of one check is the left side of the next, a
        // missing step in the middle fails too.
        EXPECT_LT(Position(log, "read " + stamina), Position(log, "read EditCurLuck")) << c.outcome;
        EXPECT_LT(Position(log, "read EditCurLuck"), Position(log, "roll")) << c.outcome;
        EXPECT_LT(Position(log, "roll"), Position(log, "write " + stamina)) << c.outcome;
        // The total of 12 equals Luck 12 and is lucky, so "abc" counts as 0 and becomes 0 - 2 = -2
        // for the enemy or 0 + 1 = 1 for you.
        EXPECT_EQ(sheet.sheet.Text(c.stamina), c.after) << c.outcome;
        EXPECT_EQ(sheet.sheet.Text(EditCurLuck), "11") << c.outcome;
    }
}

} // namespace
} // namespace tovrane
