#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovrane {

// Reads a field text as a 32-bit whole number; never fails.
//  - leading spaces are skipped;
//  - "$", "x", "X", "0x" or "0X" start hexadecimal digits, with no sign;
//  - otherwise one optional '+' or '-', then decimal digits;
//  - reading stops at the first other character, keeping the sign and the digits so far;
//  - no digit at all reads as 0;
//  - a number beyond the 32-bit range reads as the nearest 32-bit limit.
std::int32_t ReadNumber(std::string_view text);

// Writes a number in plain decimal, in full: a '-' when negative, no padding.
std::string WriteNumber(std::int64_t value);

// Brings a wide result back into the 32-bit range at its nearest limit.
constexpr std::int32_t Clamp32(std::int64_t value) {
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

} // namespace tovrane
