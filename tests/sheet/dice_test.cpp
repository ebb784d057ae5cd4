#include "sheet/dice.h"

#include <array>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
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

// How the die is seeded before a game: with a fixed number, or from the clock as the window
// does at its first show.
struct Seeding {
    const char* title;
    void (*seed)();
};

std::ostream& operator<<(std::ostream& out, const Seeding& seeding) {
    return out << seeding.title;
}

class Seeded : public ::testing::TestWithParam<Seeding> {};

TEST_P(Seeded, EveryFaceFromOneToSixTurnsUpAboutEquallyOften) {
    GetParam().seed();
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

INSTANTIATE_TEST_SUITE_P(Dice, Seeded,
                         ::testing::Values(Seeding{"WithANumber", [] { SeedDice(12345); }},
                                           Seeding{"FromTheClock", [] { SeedDice(); }}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(Dice, TheSameSeedGivesTheSameSequence) {
    SeedDice(77);
    const std::vector<int> first = Draw(50);
    SeedDice(77);
    EXPECT_EQ(Draw(50), first);
}

// A game started at another moment rolls other faces. Each seeding starts from the same
// state of the die, so a seeding that is always the same, or none at all, gives the same
// faces both times.
TEST(Dice, SeedingFromTheClockAtAnotherMomentRollsOtherFaces) {
    SeedDice(77);
    SeedDice();
    const std::vector<int> first = Draw(100);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    SeedDice(77);
    SeedDice();
    const std::vector<int> later = Draw(100);
    EXPECT_NE(later, first);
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
