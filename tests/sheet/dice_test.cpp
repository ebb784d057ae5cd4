#include "sheet/dice.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/scripted_dice.h"

namespace tovrane {
namespace {

using testing::ScriptedDice;

std::vector<int> Draw(int count) {
    std::vector<int> faces;
    for (int i = 0; i < count; ++i)
        faces.push_back(RollDie());
    return faces;
}

std::int64_t MillisecondsNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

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
    SeedDice(77);
    const std::vector<int> first = Draw(50);
    SeedDice(77);
    EXPECT_EQ(Draw(50), first);
}

TEST(Dice, SeedingFromTheClockTakesTheTimeOfDayToTheMillisecond) {
    const std::int64_t from = MillisecondsNow();
    SeedDice();
    const std::vector<int> seeded = Draw(30);
    const std::int64_t to = MillisecondsNow();
    // One of the milliseconds the seeding may have read gives the same faces.
    bool found = false;
    for (std::int64_t millisecond = from; millisecond <= to && !found; ++millisecond) {
        SeedDice(static_cast<std::uint64_t>(millisecond));
        found = Draw(30) == seeded;
    }
    EXPECT_TRUE(found) << "no millisecond from " << from << " to " << to << " seeds these faces";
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

} // namespace
} // namespace tovrane
