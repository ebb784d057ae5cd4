// The page's aria-labels, from the control table's spoken names.
#include "web/names.h"

#include "layout/controls.h"
#include "layout/speech.h"

namespace tovrane {

std::optional<std::string> AriaLabel(std::size_t row, const TSheet& sheet) {
    const Control& control = Controls()[row];
    switch (control.kind) {
    case Kind::Heading:
    case Kind::Check:
        return std::nullopt;
    case Kind::Label:
        // A status text is read with its name; a fixed label is its words.
        if (!control.field)
            return std::nullopt;
        break;
    case Kind::Button:
        if (std::string spoken = SpokenName(row, sheet); spoken != control.text)
            return spoken;
        return std::nullopt;
    default:
        break;
    }
    std::string spoken = SpokenName(row, sheet);
    if (spoken.empty())
        return std::nullopt;
    return spoken;
}

bool FollowsAName(std::size_t row) {
    const Control& control = Controls()[row];
    if (control.kind == Kind::Spin && control.steps)
        return Controls()[RowOf(*control.steps)].speech_over.has_value();
    return control.speech_over.has_value();
}

} // namespace tovrane
