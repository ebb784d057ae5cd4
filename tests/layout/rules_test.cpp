// The editing rules: a name's limit and a spin's steps, over the case tables both front ends
// run, and the rules' own edges.

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "layout/controls.h"
#include "layout/rules.h"
#include "tests/case_table.h"

namespace tovrane {
namespace {

using testing::CaseName;
using testing::CaseRows;
using testing::Json;

struct KeptCase {
    const char* title;
    int limit;
    std::size_t length, selected, incoming, kept;
};

// gtest prints a failed case through this; otherwise it would show the struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const KeptCase& c) {
    return out << c.title;
}

class Kept : public ::testing::TestWithParam<KeptCase> {};

TEST_P(Kept, IsWhatTheLimitLeavesOfWhatComesIn) {
    const KeptCase& c = GetParam();
    EXPECT_EQ(KeptOfIncoming(c.limit, c.length, c.selected, c.incoming), c.kept);
}

// The rows follow one sum: the room is the limit less the text that stays, never below zero, and
// what is kept is the smaller of the room and what comes in. With limit 7, length 9 and 3
// selected, 6 stay, so 1 of 4 gets in. With 1 selected, 8 stay and nothing does. The huge length
// would not fit an int, so it shows that the sum is not done in one.
INSTANTIATE_TEST_SUITE_P(
    Layout, Kept,
    ::testing::Values(
        KeptCase{"AllWhereThereIsRoom", 7, 3, 0, 2, 2}, KeptCase{"UpToTheLimit", 7, 4, 0, 6, 3},
        KeptCase{"NothingAtTheLimit", 7, 7, 0, 1, 0},
        KeptCase{"NothingOverTheLimit", 7, 9, 0, 3, 0},
        KeptCase{"NothingOverTheLimitEvenWithASelection", 7, 9, 1, 1, 0},
        KeptCase{"TheSelectionMakesRoom", 7, 9, 3, 4, 1}, KeptCase{"AllSelected", 7, 9, 9, 11, 7},
        KeptCase{"NothingComingIn", 7, 2, 0, 0, 0},
        KeptCase{"ADeletionIsAlwaysAllowed", 7, 9, 2, 0, 0},
        KeptCase{"TwentyForACounter", 20, 4, 0, 26, 16},
        KeptCase{"ASelectionLongerThanTheTextCountsAsAll", 7, 3, 5, 9, 7},
        KeptCase{"AHugeText", 7, std::numeric_limits<std::size_t>::max() / 2, 0, 5, 0}),
    [](const auto& info) { return std::string(info.param.title); });

// The name field as both front ends apply the rule: text in UTF-16 units, a selection or a
// cursor, a text typed key by key or pasted whole, never a pair of units split.
class NameField {
  public:
    // Needs from <= to <= text.size(), counted in UTF-16 units; equal ends are a cursor.
    NameField(std::u16string text, int limit, std::size_t from, std::size_t to)
        : text_(std::move(text)), limit_(limit), from_(from), to_(to) {}

    void Put(const std::u16string& incoming) {
        std::size_t kept = KeptOfIncoming(limit_, text_.size(), to_ - from_, incoming.size());
        // A cut just after the first half of a pair gives up that half too. With room for one
        // unit, an incoming pair has kept 1, then 0. Where everything fits there is no cut, so
        // nothing is taken back.
        if (kept > 0 && kept < incoming.size() && IsHigh(incoming[kept - 1]))
            --kept;
        // The selected units go even when none of the incoming text is kept.
        text_ = text_.substr(0, from_) + incoming.substr(0, kept) + text_.substr(to_);
        from_ = to_ = from_ + kept;
    }
    // Puts one character at a time, a pair as one key. The first replaces the selection and the
    // rest follow at the cursor. This can differ from a paste: at limit 7 after "abcdef", typing a
    // pair and then "g" refuses the pair but takes the "g", while pasting the same text puts in
    // nothing.
    void Type(const std::u16string& keys) {
        for (std::size_t at = 0; at < keys.size();) {
            const std::size_t units = IsHigh(keys[at]) && at + 1 < keys.size() ? 2 : 1;
            Put(keys.substr(at, units));
            at += units;
        }
    }
    const std::u16string& Text() const { return text_; }

  private:
    static bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }

    std::u16string text_;
    int limit_;
    std::size_t from_, to_;
};

// The tables hold UTF-8, but the limit counts UTF-16 units. The lead byte gives the length, and
// 0x7F >> length masks off its marker bits: for C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 is
// 0xE9. The text must be well-formed, as the following bytes are not checked.
std::u16string Utf16(const std::string& text) {
    std::u16string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        at += length;
        if (point >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(point);
        }
    }
    return out;
}

class NameLimit : public ::testing::TestWithParam<Json> {};

TEST_P(NameLimit, KeepsWhatComesInToTheLimit) {
    const Json& c = GetParam();
    const Control& row = Controls()[RowOf(c["field"].String())];
    ASSERT_EQ(row.kind, Kind::Name);
    const std::u16string start = Utf16(c["start"].String());
    // Without "select" the cursor stands at the end of the text.
    std::size_t from = start.size();
    std::size_t to = start.size();
    if (c.Has("select")) {
        from = static_cast<std::size_t>(c["select"].Array().at(0).Int());
        to = static_cast<std::size_t>(c["select"].Array().at(1).Int());
    }
    NameField field(start, row.limit, from, to);
    // A row with both keys types first and pastes at the cursor this leaves.
    if (c.Has("type"))
        field.Type(Utf16(c["type"].String()));
    if (c.Has("paste"))
        field.Put(Utf16(c["paste"].String()));
    EXPECT_EQ(field.Text(), Utf16(c["expected"].String()));
}

INSTANTIATE_TEST_SUITE_P(Cases, NameLimit, ::testing::ValuesIn(CaseRows("name_limit")),
                         [](const auto& info) { return CaseName(info.param); });

// The spin of a number field, found by the field it steps.
const Control& SpinOf(Field field) {
    // Returns a reference, so there is no "none" to give back; a field without a spin throws,
    // which fails the test.
    for (const Control& row : Controls()) {
        if (row.kind == Kind::Spin && row.steps == field)
            return row;
    }
    throw std::runtime_error("no spin");
}

class Spin : public ::testing::TestWithParam<Json> {};

TEST_P(Spin, StepsTheNumberInItsField) {
    const Json& c = GetParam();
    const Control& number = Controls()[RowOf(c["field"].String())];
    ASSERT_EQ(number.kind, Kind::Number);
    const Control& spin = SpinOf(*number.field);
    const int by = c["press"].String() == "up" ? 1 : -1;
    // Any word but "up" has become -1 above, so this catches a misspelt direction.
    ASSERT_TRUE(by == 1 || c["press"].String() == "down");
    std::string text = c["start"].String();
    for (int i = 0; i < c["times"].Int(); ++i) {
        // Each press starts from the text the last one left. The limits are the spin's own, and a
        // press that writes nothing leaves the text alone.
        if (const std::optional<std::int32_t> next =
                Stepped(text, by, spin.spin_min, spin.spin_max))
            text = std::to_string(*next);
    }
    EXPECT_EQ(text, c["expected"].String());
}

INSTANTIATE_TEST_SUITE_P(Cases, Spin, ::testing::ValuesIn(CaseRows("spin")),
                         [](const auto& info) { return CaseName(info.param); });

struct StepCase {
    const char* title;
    std::string text;
    int by;
    std::int32_t low, high;
    // nullopt means that the press writes nothing, which is not the same as writing the same
    // number again.
    std::optional<std::int32_t> written;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c) {
    return out << c.title;
}

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, WriteTheNumberSteppedOrNothing) {
    const StepCase& c = GetParam();
    EXPECT_EQ(Stepped(c.text, c.by, c.low, c.high), c.written);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The step comes before the limits: "45" down by one is 44, then 30, where limiting first would
// give 29. Nothing is written when the result is the number the text already reads as, so "0x14"
// at a top of 20 stays as typed. Text that is no number counts as 0. The rows at kMax and kMin
// show that a step past 32 bits must be held at the limit and not wrap round.
INSTANTIATE_TEST_SUITE_P(
    Layout, Steps,
    ::testing::Values(StepCase{"Up", "3", 1, 0, 20, 4}, StepCase{"Down", "3", -1, 0, 20, 2},
                      StepCase{"AtTheTop", "20", 1, 0, 20, std::nullopt},
                      StepCase{"AtTheBottom", "-10", -1, -10, 30, std::nullopt},
                      StepCase{"WrittenAnotherWayAtTheTop", "0x14", 1, 0, 20, std::nullopt},
                      StepCase{"AboveTheTopDown", "45", -1, 0, 30, 30},
                      StepCase{"FarAboveTheTopUp", "45", 1, 0, 30, 30},
                      StepCase{"NotANumberUp", "abc", 1, 0, 20, 1},
                      StepCase{"NotANumberDownAtZero", "abc", -1, 0, 20, std::nullopt},
                      StepCase{"TheWidestNumberUpWithinTheWidestLimits", "2147483647", 1, kMin,
                               kMax, std::nullopt},
                      StepCase{"TheNarrowestNumberDownWithinTheWidestLimits", "-2147483648", -1,
                               kMin, kMax, std::nullopt},
                      StepCase{"TheWidestNumberDown", "2147483647", -1, kMin, kMax, kMax - 1},
                      StepCase{"ByMoreThanOne", "5", 10, 0, 12, 12}),
    [](const auto& info) { return std::string(info.param.title); });

// Leading digits count and the rest is ignored, so "12abc" is 12. A number too long for 32 bits
// still ends at the nearer limit.
TEST(SpinValue, IsTheFieldsNumberWithinTheLimits) {
    EXPECT_EQ(SpinValue("7", 0, 20), 7);
    EXPECT_EQ(SpinValue("25", 0, 20), 20);
    EXPECT_EQ(SpinValue("-3", 0, 20), 0);
    EXPECT_EQ(SpinValue("abc", -10, 20), 0);
    EXPECT_EQ(SpinValue("12abc", 0, 20), 12);
    EXPECT_EQ(SpinValue("-99999999999", -10000, 10000), -10000);
}

// The value comes as a double: 6.6 is rounded to 7, and infinity ends at the upper limit, which
// has to happen before any conversion to an integer. NaN writes nothing. "07" already reads as 7,
// so it keeps its form.
TEST(SetTo, WritesTheNumberWithinTheLimitsUnlessTheFieldReadsIt) {
    EXPECT_EQ(SetTo("0", 15, 0, 20), 15);
    EXPECT_EQ(SetTo("0", 99, 0, 20), 20);
    EXPECT_EQ(SetTo("5", -4, 0, 20), 0);
    EXPECT_EQ(SetTo("5", 6.6, 0, 20), 7);
    EXPECT_EQ(SetTo("07", 7, 0, 20), std::nullopt);
    EXPECT_EQ(SetTo("5", std::numeric_limits<double>::quiet_NaN(), 0, 20), std::nullopt);
    EXPECT_EQ(SetTo("5", std::numeric_limits<double>::infinity(), -10000, 10000), 10000);
}

} // namespace
} // namespace tovrane
