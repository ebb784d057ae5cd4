#include "sheet/dice.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "sheet/operations.h"
#include "sheet/sheet.h"
#include "tests/scripted_dice.h"

namespace tovrane {
namespace {

using testing::ScriptedDice;

TEST(Dice, EveryFaceFromOneToSixTurnsUpAboutEquallyOften) {
    SeedDice(12345);
    std::array<int, 7> counts{};
    constexpr int kRolls = 60000;
    for (int i = 0; i < kRolls; ++i) {
        const int face = RollDie();
        ASSERT_GE(face, 1);
        ASSERT_LE(face, 6);
        ++counts[face];
    }
    for (int face = 1; face <= 6; ++face) {
        // 10000 expected; six standard deviations is about 550.
        EXPECT_NEAR(counts[face], kRolls / 6, 600) << "face " << face;
    }
}

TEST(Dice, TheSameSeedGivesTheSameSequence) {
    std::vector<int> first, second;
    SeedDice(77);
    for (int i = 0; i < 50; ++i)
        first.push_back(RollDie());
    SeedDice(77);
    for (int i = 0; i < 50; ++i)
        second.push_back(RollDie());
    EXPECT_EQ(first, second);
}

TEST(Dice, SeedingFromTheClockGivesFacesInRange) {
    SeedDice();
    for (int i = 0; i < 100; ++i) {
        const int face = RollDie();
        EXPECT_TRUE(face >= 1 && face <= 6) << face;
    }
}

TEST(Dice, AScriptedSourceTakesOverAndHandsBack) {
    SeedDice(5);
    const int expected = RollDie();
    SeedDice(5);
    {
        ScriptedDice dice{6, 6, 6};
        EXPECT_EQ(RollDie(), 6);
    }
    EXPECT_EQ(RollDie(), expected);
}

TEST(DicePanel, RollOneDieWritesTheFirstDieOnly) {
    MemorySheet sheet;
    sheet.SetText(Field::EditDie2, "4");
    sheet.SetText(Field::LabelSumDie, "= 7");
    ScriptedDice dice{5};
    BtnDie1Click(sheet);
    EXPECT_EQ(sheet.Text(Field::EditDie1), "5");
    EXPECT_EQ(sheet.Text(Field::EditDie2), "4");
    EXPECT_EQ(sheet.Text(Field::LabelSumDie), "= 7");
}

TEST(DicePanel, RollTwoDiceShowsBothInDrawOrderAndTheirTotal) {
    struct Case {
        int first, second;
        const char* sum;
    };
    for (const Case& c :
         {Case{3, 4, "= 7"}, Case{1, 1, "= 2"}, Case{6, 6, "= 12"}, Case{6, 1, "= 7"}}) {
        MemorySheet sheet;
        ScriptedDice dice{c.first, c.second};
        BtnDie2Click(sheet);
        EXPECT_EQ(sheet.Text(Field::EditDie1), std::to_string(c.first));
        EXPECT_EQ(sheet.Text(Field::EditDie2), std::to_string(c.second));
        EXPECT_EQ(sheet.Text(Field::LabelSumDie), c.sum);
    }
}

TEST(DicePanel, RollOneDieAfterTwoKeepsTheEarlierSecondDieAndTotal) {
    MemorySheet sheet;
    ScriptedDice dice{2, 5, 6};
    BtnDie2Click(sheet);
    BtnDie1Click(sheet);
    EXPECT_EQ(sheet.Text(Field::EditDie1), "6");
    EXPECT_EQ(sheet.Text(Field::EditDie2), "5");
    EXPECT_EQ(sheet.Text(Field::LabelSumDie), "= 7");
}

} // namespace
} // namespace tovrane
