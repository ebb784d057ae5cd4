/*
 * Checks number reading and writing through two tables of cases, then through direct tests of the
 * round trip and of clamping. Each table row runs as its own test, named by its first member, so
 * covering another text takes only another row.
 */
#include "sheet/number_text.h"

#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace tovrane {
namespace {

struct ReadCase {
    const char* name;
    // A std::string rather than a pointer, so that a text can contain a NUL, as the
    // three-character EmbeddedNul row does.
    std::string text;
    std::int32_t value;
};

// GoogleTest finds this overload by argument type and prints the short name instead of the whole
// case.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheNumberThePlayerMeant) {
    EXPECT_EQ(ReadNumber(GetParam().text), GetParam().value) << "text '" << GetParam().text << "'";
}

// Expected values follow from the prefix and the stopping point: "$1F" is 1 * 16 + 15 = 31, while
// "--3" uses up one sign, stops at the second and gives 0.
const ReadCase kReadCases[] = {
    {"Empty", "", 0},
    {"SpacesOnly", "   ", 0},
    {"Zero", "0", 0},
    {"Plain", "14", 14},
    {"Negative", "-7", -7},
    {"Plus", "+5", 5},
    {"LeadingSpaces", "  12", 12},
    {"LeadingZeros", "007", 7},
    {"TrailingBlankKeepsValue", "12 ", 12},
    {"TrailingBlankKeepsSign", "-7 ", -7},
    {"TrailingLetterKeepsSign", "-7x", -7},
    {"StopsAtLetters", "12abc", 12},
    {"StopsAtComma", "1,000", 1},
    {"StopsAtPoint", "3.9", 3},
    {"Words", "abc", 0},
    {"SignOnly", "-", 0},
    {"PlusOnly", "+", 0},
    {"DoubleSign", "--3", 0},
    {"SpaceAfterSign", "- 3", 0},
    {"TabIsNotASpace", "\t5", 0},
    {"Dollar", "$1F", 31},
    {"LowerX", "x1F", 31},
    {"UpperX", "X1f", 31},
    {"ZeroX", "0x1f", 31},
    {"ZeroUpperX", "0X1F", 31},
    {"HexAfterSpaces", "  $10", 16},
    {"HexStopsAtNonHex", "$1G", 1},
    {"HexPrefixOnly", "$", 0},
    {"ZeroXOnly", "0x", 0},
    {"NoSignBeforeHex", "-$10", 0},
    {"NoSignBeforeZeroX", "-0x10", 0},
    {"HexIsNotDecimalAfterSign", "+x10", 0},
    {"Int32Max", "2147483647", INT32_MAX},
    {"Int32Min", "-2147483648", INT32_MIN},
    {"AboveRangeIsMax", "2147483648", INT32_MAX},
    {"BelowRangeIsMin", "-2147483649", INT32_MIN},
    {"HugeIsMax", std::string(200, '9'), INT32_MAX},
    {"HugeNegativeIsMin", std::string("-").append(200, '9'), INT32_MIN},
    {"LeadingZerosDoNotSaturate", std::string(100, '0') + "42", 42},
    {"HexMax", "$7FFFFFFF", INT32_MAX},
    {"HexBeyondRangeIsMax", "$FFFFFFFF", INT32_MAX},
    {"NonAsciiStops", "5\xC3\xA9", 5},
    {"EmbeddedNul",
     std::string("4\0"
                 "2",
                 3),
     4},
};

// The lambda supplies each test's name suffix, so names must be unique within the table and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    std::int64_t value;
    const char* text;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteNumberTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteNumberTest, WritesPlainDecimalInFull) {
    EXPECT_EQ(WriteNumber(GetParam().value), GetParam().text);
}

// 1000 and -100 both need four characters, so a writer limited to three would fail on them.
const WriteCase kWriteCases[] = {
    {"Zero", 0, "0"},
    {"Small", 7, "7"},
    {"Negative", -5, "-5"},
    {"ThreeDigits", 999, "999"},
    {"ThousandIsNotCut", 1000, "1000"},
    {"MinusHundredIsNotCut", -100, "-100"},
    {"Int32Max", INT32_MAX, "2147483647"},
    {"Int32Min", INT32_MIN, "-2147483648"},
};

INSTANTIATE_TEST_SUITE_P(Values, WriteNumberTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberText, WrittenNumbersReadBackUnchanged) {
    // The values stop at the 32-bit limits because ReadNumber clamps anything wider, which could
    // not read back unchanged.
    for (std::int64_t value : {0LL, 1LL, -1LL, 42LL, -999LL, 123456LL, 2147483647LL, -2147483648LL})
        EXPECT_EQ(ReadNumber(WriteNumber(value)), value);
}

TEST(NumberText, Clamp32BringsWideValuesToTheNearestLimit) {
    // Widening comes before the addition, since INT32_MAX + 1 would overflow in 32-bit arithmetic.
    EXPECT_EQ(Clamp32(std::int64_t{INT32_MAX} + 1), INT32_MAX);
    EXPECT_EQ(Clamp32(std::int64_t{INT32_MIN} - 1), INT32_MIN);
    EXPECT_EQ(Clamp32(-12), -12);
}

} // namespace
} // namespace tovrane
