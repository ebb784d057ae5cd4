// The name limit and the spins' steps.
#include "layout/rules.h"

#include <algorithm>
#include <cmath>

#include "sheet/number_text.h"

namespace tovrane {

std::size_t KeptOfIncoming(int limit, std::size_t length, std::size_t selected,
                           std::size_t incoming) {
    // Worked out wide and signed: the text kept may already be longer than the limit.
    const std::int64_t kept =
        static_cast<std::int64_t>(length) - static_cast<std::int64_t>(std::min(selected, length));
    const std::int64_t room = std::max<std::int64_t>(0, std::int64_t{limit} - kept);
    return static_cast<std::size_t>(
        std::min<std::int64_t>(room, static_cast<std::int64_t>(incoming)));
}

namespace {

std::optional<std::int32_t> Unless(std::string_view text, std::int32_t number) {
    if (ReadNumber(text) == number)
        return std::nullopt;
    return number;
}

} // namespace

std::optional<std::int32_t> Stepped(std::string_view text, int by, std::int32_t low,
                                    std::int32_t high) {
    // Worked out wide: the field may hold any 32-bit number, the limits included.
    const std::int64_t next = std::clamp<std::int64_t>(std::int64_t{ReadNumber(text)} + by,
                                                       std::int64_t{low}, std::int64_t{high});
    return Unless(text, static_cast<std::int32_t>(next));
}

std::optional<std::int32_t> SetTo(std::string_view text, double number, std::int32_t low,
                                  std::int32_t high) {
    if (std::isnan(number))
        return std::nullopt;
    const double within = std::clamp(number, static_cast<double>(low), static_cast<double>(high));
    return Unless(text, static_cast<std::int32_t>(std::lround(within)));
}

std::int32_t SpinValue(std::string_view text, std::int32_t low, std::int32_t high) {
    return std::clamp(ReadNumber(text), low, high);
}

} // namespace tovrane
