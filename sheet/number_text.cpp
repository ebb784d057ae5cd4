/*
 * Converts between field texts and numbers without failing on any input. Reading takes base and
 * sign from the prefix, gathers digits in 64 bits and clamps only at the end, while writing covers
 * the full 64-bit range.
 */
#include "sheet/number_text.h"

#include <charconv>

namespace tovrane {

namespace {

// Past this the value is out of 32-bit range whatever digits follow; holding it here keeps
// the accumulator far from overflow.
constexpr std::int64_t kSaturated = std::int64_t{1} << 40;

int DigitValue(char c, int base) {
    // 36 is above every letter's value ('z' is 35), so any other character fails the base check.
    int value = 36;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'z')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'Z')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

std::int64_t ReadDigits(std::string_view digits, int base) {
    std::int64_t value = 0;
    for (char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            break;
        value = value * base + digit;
        if (value > kSaturated)
            value = kSaturated;
    }
    return value;
}

} // namespace

std::int32_t ReadNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0;
    text.remove_prefix(start);

    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X')
        return Clamp32(ReadDigits(text.substr(1), 16));
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return Clamp32(ReadDigits(text.substr(2), 16));

    // Hexadecimal prefixes are already ruled out, so in "-$10" the digits stop at '$' and the
    // result is 0.
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::int64_t magnitude = ReadDigits(text, 10);
    return Clamp32(negative ? -magnitude : magnitude);
}

std::string WriteNumber(std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of
    // room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace tovrane
