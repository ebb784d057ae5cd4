#pragma once

// What a screen reader is told, as rules over the sheet: each control's spoken name as it
// stands now, and the words said after a press. A front end gives each control the name
// SpokenName says (again whenever a name field it follows changes) and says AnnouncedWords
// after each press, in its own way (an announcement, a live region).

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/sheet.h"

namespace tovrane {

// How the name field `name`, holding `text`, is said inside other controls' names: as
// typed, trimmed of spaces and of trailing colons ("Gold :" is "Gold"); its starting text
// may be said in other words ("The Enemy" is "Enemy" in "Enemy Stamina"), and a blank name
// gives way to words that still tell the controls apart ("Counter 1").
std::string SaidName(Field name, std::string_view text);

// The spoken name of Controls()[row] for the sheet as it stands: its row's speech, with
// %1 filled in from its name field (SaidName); a spin's is its field's, a caption's the
// field's it captions. A row with no speech of its own goes by its text (a button's or the
// check box's caption, a fixed label's words), as the desktop's controls say it; the rows
// that show nothing (the hidden label) have none.
std::string SpokenName(std::size_t row, const TSheet& sheet);

// The words for a press that wrote `written`, the fields in the order it first wrote each:
// for each, a status text (after its label's spoken name where the table says the text
// alone would not say whose it is; nothing for a notice cleared) or a field's spoken name
// and its new text, joined by ", "; "No change" when the press wrote nothing to say.
std::string AnnouncedWords(const std::vector<Field>& written, const TSheet& sheet);

// The fields a press writes, for AnnouncedWords: between Start and Stop, each field Noted is
// kept once, in the order it was first written; outside, nothing is.
class TWrittenFields {
  public:
    void Start() {
        fields_.clear();
        noting_ = true;
    }
    void Note(Field field) {
        if (noting_ && std::find(fields_.begin(), fields_.end(), field) == fields_.end())
            fields_.push_back(field);
    }
    std::vector<Field> Stop() {
        noting_ = false;
        return std::exchange(fields_, {});
    }

  private:
    std::vector<Field> fields_;
    bool noting_ = false;
};

} // namespace tovrane
