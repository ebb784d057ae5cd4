// Reads arbitrary bytes as a number field and checks the result against a plain reading of
// the rules written here independently, then checks that the written form reads back.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "sheet/number_text.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text, long long expected,
                       long long actual) {
    std::fprintf(stderr, "%s: text of %zu bytes, expected %lld, got %lld\n", what, text.size(),
                 expected, actual);
    std::abort();
}

[[noreturn]] void Fail(const char* what, std::string_view expected, std::string_view actual) {
    std::fprintf(stderr, "%s: expected \"%.*s\", got \"%.*s\"\n", what,
                 static_cast<int>(expected.size()), expected.data(),
                 static_cast<int>(actual.size()), actual.data());
    std::abort();
}

long long Limited(long long value) {
    if (value > 2147483647LL)
        return 2147483647LL;
    if (value < -2147483648LL)
        return -2147483648LL;
    return value;
}

bool IsDigit(char c, bool hex) {
    const std::string_view digits = hex ? "0123456789abcdefABCDEF" : "0123456789";
    return digits.find(c) != std::string_view::npos;
}

int DigitOf(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// The number a field text spells, found by collecting its digits first and judging the
// range by their count, without ever accumulating a long run of digits.
long long Reference(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::string_view rest = text.substr(i);

    bool hex = false;
    bool negative = false;
    std::size_t begin = 0;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        hex = true;
        begin = 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hex = true;
        begin = 2;
    } else if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.starts_with('-');
        begin = 1;
    }
    std::size_t end = begin;
    while (end < rest.size() && IsDigit(rest[end], hex))
        ++end;
    std::string_view digits = rest.substr(begin, end - begin);
    while (digits.starts_with('0'))
        digits.remove_prefix(1);

    // 8 hexadecimal or 10 decimal digits still fit in a long long, and one more digit is
    // past the 32-bit range for certain.
    if (digits.size() > (hex ? 8u : 10u))
        return negative ? -2147483648LL : 2147483647LL;
    long long magnitude = 0;
    for (char c : digits)
        magnitude = magnitude * (hex ? 16 : 10) + DigitOf(c);
    return Limited(negative ? -magnitude : magnitude);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::int32_t read = tovrane::ReadNumber(text);
    const long long expected = Reference(text);
    if (read != expected)
        Fail("ReadNumber", text, expected, read);

    // What a number is written as is plain decimal and reads back as that number.
    const std::string written = tovrane::WriteNumber(read);
    if (written != std::to_string(read))
        Fail("WriteNumber", std::to_string(read), written);
    if (tovrane::ReadNumber(written) != read)
        Fail("ReadNumber(WriteNumber)", written, read, tovrane::ReadNumber(written));

    // Any 64-bit result is written in full and reads back at its nearest 32-bit limit.
    if (size >= sizeof(std::int64_t)) {
        std::int64_t wide = 0;
        std::memcpy(&wide, data, sizeof wide);
        const std::string full = tovrane::WriteNumber(wide);
        if (full != std::to_string(static_cast<long long>(wide)))
            Fail("WriteNumber", std::to_string(static_cast<long long>(wide)), full);
        if (tovrane::ReadNumber(full) != Limited(wide))
            Fail("ReadNumber(WriteNumber)", full, Limited(wide), tovrane::ReadNumber(full));
    }
    return 0;
}
