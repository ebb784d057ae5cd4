#pragma once

// Which of the page's elements carry their control's spoken name as an aria-label, and what it
// is. The page maker writes the names the sheet starts with into the page; the module writes
// them again as the names typed change. Both ask here, so the page says the same from its first
// frame as after any rename.

#include <cstddef>
#include <optional>
#include <string>

#include "sheet/sheet.h"

namespace tovrane {

// The aria-label of Controls()[row]'s element for the sheet as it stands, or nothing where the
// element says its name by its own text (a fixed label, the title, the check box by its
// label, a button whose caption says it all).
std::optional<std::string> AriaLabel(std::size_t row, const TSheet& sheet);

// Whether Controls()[row]'s spoken name follows a name typed, and needs writing again when one
// changes.
bool FollowsAName(std::size_t row);

} // namespace tovrane
