#pragma once

// The editing rules every front end applies to what the player does to a field: how much
// of a text coming into a name is kept, and what a spin's arrows write.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tovrane {

// A name's limit, the platform edit box's rule: of `incoming` characters put in place of a
// selection of `selected` characters in a text of `length`, at most
// `limit - (length - selected)` are kept, and none when that is below zero. The selection is
// still replaced, and deleting is always allowed, so a name that starts longer than its limit
// keeps its whole text and takes no more until it is shorter. Characters are counted in
// whatever units the caller counts (UTF-16 code units in the Qt window and in a browser); the
// caller keeps a pair of units that make one character together.
std::size_t KeptOfIncoming(int limit, std::size_t length, std::size_t selected,
                           std::size_t incoming);

// A spin's step: the number its arrows write when they step a field holding `text` by `by`
// (the field read as the sheet reads it, the sum kept within [low, high], worked out wide), or
// nothing when the field already reads that number (a number at the limit it is stepped
// towards, or "30 pts" stepped up at 30, is left as it is written).
std::optional<std::int32_t> Stepped(std::string_view text, int by, std::int32_t low,
                                    std::int32_t high);

// What a spin writes to be set to `number` (from a screen reader): the number within the
// limits, or nothing when the field already reads it.
std::optional<std::int32_t> SetTo(std::string_view text, double number, std::int32_t low,
                                  std::int32_t high);

// The number a spin holds, as a screen reader is told it: the field's, as the sheet reads
// it, kept within the limits.
std::int32_t SpinValue(std::string_view text, std::int32_t low, std::int32_t high);

} // namespace tovrane
