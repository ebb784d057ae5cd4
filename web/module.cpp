// The page's module: the sheet logic and the layout's rules, compiled to WebAssembly, over the
// page's own elements. As on the desktop, the sheet is the controls: a field's text is read
// from its element and written back to it; nothing is kept anywhere else. page.js binds the
// elements to the functions exported here (by their rows in the control table, which the
// page maker wrote on each element) and gives the module the page's side, Module.page:
//
//   text(row), setText(row, text), checked(row)  the sheet's fields and its switch
//   name(row, words)                           a control's spoken name, after a rename
//   announce(words)                            the words after a press, for the live region
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <emscripten.h>

#include "layout/controls.h"
#include "layout/rules.h"
#include "layout/speech.h"
#include "sheet/dice.h"
#include "sheet/sheet.h"
#include "web/names.h"

// clang-format off
EM_JS(char*, page_text, (int row), {
    return stringToNewUTF8(Module.page.text(row));
});
EM_JS(void, page_set_text, (int row, const char* text), {
    Module.page.setText(row, UTF8ToString(text));
});
EM_JS(int, page_checked, (int row), {
    return Module.page.checked(row) ? 1 : 0;
});
EM_JS(void, page_name, (int row, const char* words), {
    Module.page.name(row, UTF8ToString(words));
});
EM_JS(void, page_announce, (const char* words), {
    Module.page.announce(UTF8ToString(words));
});
// clang-format on

namespace tovrane {
namespace {

int RowNumber(Field field) {
    return static_cast<int>(RowOf(field));
}

// The sheet as the page's elements hold it, noting each field a press writes.
class PageSheet final : public TSheet {
  public:
    std::string Text(Field field) const override {
        char* text = page_text(RowNumber(field));
        std::string copy(text);
        std::free(text);
        return copy;
    }

    void SetText(Field field, std::string_view text) override {
        written_.Note(field);
        const std::string copy(text);
        page_set_text(RowNumber(field), copy.c_str());
    }

    bool CBoxDbl() const override {
        static const int row = static_cast<int>(RowOf(std::string_view("CBoxDbl")));
        return page_checked(row) != 0;
    }

    void StartNoting() { written_.Start(); }
    std::vector<Field> StopNoting() { return written_.Stop(); }

  private:
    TWrittenFields written_;
};

PageSheet& Sheet() {
    static PageSheet sheet;
    return sheet;
}

// Faces given in advance (the page's tests script them), in place of the program's own
// generator until the last is rolled.
class ScriptedFaces final : public DieSource {
  public:
    void Add(int face) {
        faces_.push_back(face);
        if (!in_place_)
            in_place_.emplace(*this);
    }

    int Roll() override {
        const int face = faces_.front();
        faces_.pop_front();
        // The next roll is the generator's again.
        if (faces_.empty())
            in_place_.reset();
        return face;
    }

  private:
    std::deque<int> faces_;
    std::optional<ScopedDieSource> in_place_;
};

ScriptedFaces& Scripted() {
    static ScriptedFaces scripted;
    return scripted;
}

// The row `row` if it is a row of the table.
const Control* Row(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= kControlCount)
        return nullptr;
    return &Controls()[static_cast<std::size_t>(row)];
}

} // namespace
} // namespace tovrane

using namespace tovrane;

extern "C" {

// When the sheet is first shown: the dice seeded from the time of day, as the desktop's
// window seeds them when it first shows.
EMSCRIPTEN_KEEPALIVE void tovrane_shown() {
    SeedDice();
}

// A press on the button of `row`: its operation on the page's sheet, then the words for what
// it wrote.
EMSCRIPTEN_KEEPALIVE void tovrane_press(int row) {
    const Control* control = Row(row);
    if (control == nullptr || control->kind != Kind::Button || control->click == nullptr)
        return;
    PageSheet& sheet = Sheet();
    sheet.StartNoting();
    control->click(sheet);
    const std::string words = AnnouncedWords(sheet.StopNoting(), sheet);
    page_announce(words.c_str());
}

// One step of the spin of `row` by `by`; whether it wrote (an arrow held stops when not).
EMSCRIPTEN_KEEPALIVE int tovrane_step(int row, int by) {
    const Control* control = Row(row);
    if (control == nullptr || control->kind != Kind::Spin || !control->steps)
        return 0;
    PageSheet& sheet = Sheet();
    const auto next =
        Stepped(sheet.Text(*control->steps), by, control->spin_min, control->spin_max);
    if (!next)
        return 0;
    sheet.SetText(*control->steps, std::to_string(*next));
    return 1;
}

// Of `incoming` characters coming into the name of `row` in place of `selected` of its
// `length`, how many it keeps.
EMSCRIPTEN_KEEPALIVE int tovrane_kept(int row, int length, int selected, int incoming) {
    const Control* control = Row(row);
    if (control == nullptr || control->limit <= 0 || length < 0 || selected < 0 || incoming < 0)
        return incoming;
    return static_cast<int>(KeptOfIncoming(control->limit, static_cast<std::size_t>(length),
                                           static_cast<std::size_t>(selected),
                                           static_cast<std::size_t>(incoming)));
}

// After the name of `row` changed: every spoken name that follows it, anew.
EMSCRIPTEN_KEEPALIVE void tovrane_renamed(int row) {
    const Control* name = Row(row);
    if (name == nullptr || name->kind != Kind::Name)
        return;
    PageSheet& sheet = Sheet();
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (!FollowsAName(i))
            continue;
        const Control& follower = Controls()[i];
        const Control& templated =
            follower.kind == Kind::Spin ? Controls()[RowOf(*follower.steps)] : follower;
        if (templated.speech_over != name->field)
            continue;
        const std::string words = AriaLabel(i, sheet).value_or(std::string());
        page_name(static_cast<int>(i), words.c_str());
    }
}

// A face for a roll to come, after those given before it (a die has faces 1 to 6).
EMSCRIPTEN_KEEPALIVE void tovrane_script_die(int face) {
    if (face >= 1 && face <= 6)
        Scripted().Add(face);
}

} // extern "C"
