/*
 * Keeps field texts in an array indexed by the enum value and fills it from the shared table. The
 * build fails if that table leaves enum order, because Info finds a row by position alone.
 */
#include "sheet/sheet.h"

namespace tovrane {

namespace {

constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (static_cast<std::size_t>(kFields[i].field) != i)
            return false;
    }
    return true;
}
static_assert(InEnumOrder(), "the field table follows the order of Field");

} // namespace

MemorySheet::MemorySheet() {
    for (const FieldInfo& info : kFields)
        texts_[static_cast<std::size_t>(info.field)] = info.start;
}

std::string MemorySheet::Text(Field field) const {
    return texts_[static_cast<std::size_t>(field)];
}

void MemorySheet::SetText(Field field, std::string_view text) {
    texts_[static_cast<std::size_t>(field)] = text;
}

} // namespace tovrane
