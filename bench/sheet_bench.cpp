// Number text and the fourteen operations of the sheet, on a memory sheet holding a
// character in the middle of a fight, with a cheap repeatable die.

#include <cstdint>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/round_dice.h"
#include "sheet/dice.h"
#include "sheet/number_text.h"
#include "sheet/operations.h"
#include "sheet/sheet.h"

namespace {

using namespace tovrane;
using enum Field;

using bench::RoundDice;

void ReadNumberOf(benchmark::State& state, std::string text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(ReadNumber(text));
    }
}
BENCHMARK_CAPTURE(ReadNumberOf, plain, std::string("14"));
BENCHMARK_CAPTURE(ReadNumberOf, negative_with_space, std::string("-7 "));
BENCHMARK_CAPTURE(ReadNumberOf, hexadecimal, std::string("$1F"));
BENCHMARK_CAPTURE(ReadNumberOf, digits_200, std::string(200, '7'));

void WriteNumberOf(benchmark::State& state, std::int64_t value) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(WriteNumber(value));
    }
}
BENCHMARK_CAPTURE(WriteNumberOf, small, std::int64_t{14});
BENCHMARK_CAPTURE(WriteNumberOf, negative, std::int64_t{-7});
BENCHMARK_CAPTURE(WriteNumberOf, lowest_32_bit, std::int64_t{INT32_MIN});

struct FieldText {
    Field field;
    std::string_view text;
};

// A character in the middle of a fight, with provisions enough for every iteration.
constexpr FieldText kFight[] = {
    {EditSkill, "11"},
    {EditStamina, "20"},
    {EditLuck, "9"},
    {EditAdit, "3"},
    {EditCurSkill, "11"},
    {EditCurStam, "17"},
    {EditCurLuck, "8"},
    {EditCurAdit, "2"},
    {EditESkill, "9"},
    {EditEStam, "10"},
    {EditESkill2, "7"},
    {EditASMod, "0"},
    {EditAditStat2, "1000000000"},
    {EditEDmg, "2"},
    {EditYDmg, "2"},
    {EditProvAdd, "4"},
};

// That character's sheet, with doubles announced.
MemorySheet FightingSheet() {
    MemorySheet sheet;
    for (const FieldText& start : kFight)
        sheet.SetText(start.field, start.text);
    sheet.SetCBoxDbl(true);
    return sheet;
}

void Click(benchmark::State& state, void (*button)(TSheet&)) {
    RoundDice dice;
    const ScopedDieSource scope(dice);
    MemorySheet sheet = FightingSheet();
    for (auto _ : state) {
        button(sheet);
        benchmark::ClobberMemory();
    }
}

// Luck in combat only does its work after a round won or lost, and it replaces that outcome;
// each iteration puts the outcome back first, alternating the two, and that is timed too.
void CombatLuck(benchmark::State& state) {
    RoundDice dice;
    const ScopedDieSource scope(dice);
    MemorySheet sheet = FightingSheet();
    bool won = false;
    for (auto _ : state) {
        won = !won;
        sheet.SetText(LabelOutcome, won ? kYouWon : kYouLost);
        BtnCombatLuckClick(sheet);
        benchmark::ClobberMemory();
    }
}

// One benchmark for each button's operation, named after the button.
[[maybe_unused]] const bool kClicksRegistered = [] {
    for (const Operation& operation : kOperations) {
        const std::string name = "Click/" + std::string(operation.button);
        if (operation.click == BtnCombatLuckClick)
            benchmark::RegisterBenchmark(name.c_str(), CombatLuck);
        else
            benchmark::RegisterBenchmark(name.c_str(), Click, operation.click);
    }
    return true;
}();

} // namespace
