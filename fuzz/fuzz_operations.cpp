// Runs the sheet's operations on a sheet filled with fuzzed texts and fuzzed dice.
//
// The input is read as lines:
//   1. the operations, one byte each: 'a' to 'n' are the fourteen buttons in the order of
//      kOperations (sheet/operations.h), 'o' is TestLuck alone and 'p' flips the doubles
//      switch (any other byte counts modulo 16 from 'a');
//   2. the faces the die shows, '1' to '6' (any other byte counts modulo 6 from '1'), used
//      in turn and over again; with none the die shows 1, 2, ... 6, 1, ...;
//   3. and on: the field texts in the order of Field; fields past the end keep their start.
//
// After every operation the fields it wrote, and only those, must hold what the rules give
// for the texts and faces before it, and it must have drawn exactly the faces it needs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/dice.h"
#include "sheet/number_text.h"
#include "sheet/operations.h"
#include "sheet/sheet.h"

namespace {

using namespace tovrane;
using enum Field;

std::size_t Index(Field field) {
    return static_cast<std::size_t>(field);
}

[[noreturn]] void Fail(char operation, const char* what, Field field = Field::EditSkill) {
    std::fprintf(stderr, "operation '%c': %s (%.*s)\n", operation, what,
                 static_cast<int>(Info(field).name.size()), Info(field).name.data());
    std::abort();
}

// A memory sheet that remembers which fields were written since the last Forget().
class WatchedSheet final : public TSheet {
  public:
    std::string Text(Field field) const override { return sheet_.Text(field); }
    void SetText(Field field, std::string_view text) override {
        sheet_.SetText(field, text);
        written_[Index(field)] = true;
    }
    bool CBoxDbl() const override { return sheet_.CBoxDbl(); }
    void SetCBoxDbl(bool on) { sheet_.SetCBoxDbl(on); }

    bool Written(Field field) const { return written_[Index(field)]; }
    void Forget() { written_.fill(false); }

  private:
    MemorySheet sheet_;
    std::array<bool, kFieldCount> written_{};
};

// Hands out the input's faces in turn and keeps those drawn since the last Forget().
class FuzzedDice final : public DieSource {
  public:
    explicit FuzzedDice(std::string_view faces) : faces_(faces) {}

    int Roll() override {
        const std::size_t turn = next_++;
        const int face =
            faces_.empty() ? static_cast<int>(turn % 6) + 1
                           : static_cast<unsigned char>(faces_[turn % faces_.size()] - '1') % 6 + 1;
        drawn_.push_back(face);
        return face;
    }

    const std::vector<int>& Drawn() const { return drawn_; }
    void Forget() { drawn_.clear(); }

  private:
    std::string_view faces_;
    std::size_t next_ = 0;
    std::vector<int> drawn_;
};

std::int64_t Limited(std::int64_t value) {
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return value;
}

// What an operation should leave: the texts of the fields it writes and the faces it draws.
class Expected {
  public:
    Expected(const std::array<std::string, kFieldCount>& before, const std::vector<int>& faces)
        : before_(before), faces_(faces) {}

    std::int64_t Number(Field field) const { return ReadNumber(before_[Index(field)]); }
    const std::string& Before(Field field) const { return before_[Index(field)]; }

    // The i-th face drawn, and a note that the operation needs at least i + 1 of them.
    int Face(std::size_t i) {
        if (i + 1 > needed_)
            needed_ = i + 1;
        return i < faces_.size() ? faces_[i] : 0;
    }

    void Set(Field field, std::string_view text) { texts_[Index(field)] = std::string(text); }
    void Set(Field field, std::int64_t value) { Set(field, std::to_string(Limited(value))); }

    const std::optional<std::string>& Text(Field field) const { return texts_[Index(field)]; }
    std::size_t Needed() const { return needed_; }

  private:
    const std::array<std::string, kFieldCount>& before_;
    const std::vector<int>& faces_;
    std::size_t needed_ = 0;
    std::array<std::optional<std::string>, kFieldCount> texts_;
};

void ExpectAttribute(Expected& e, std::int64_t value, Field initial, Field current) {
    e.Set(initial, value);
    e.Set(current, value);
}

bool ExpectTestLuck(Expected& e) {
    const std::int64_t luck = e.Number(EditCurLuck);
    e.Set(EditCurLuck, luck - 1);
    return e.Face(0) + e.Face(1) <= luck;
}

void ExpectDouble(Expected& e, bool announce, Field label, std::string_view notice, int first,
                  int second) {
    e.Set(label, announce && first == second ? std::string(notice) + std::to_string(first) : "");
}

void ExpectWound(Expected& e, Field stamina, Field damage) {
    e.Set(stamina, e.Number(stamina) - e.Number(damage));
}

struct Strengths {
    std::int64_t yours;
    std::int64_t theirs;
};

Strengths ExpectRound(Expected& e, bool announce, Field enemySkill, Field enemyStrength) {
    const int y1 = e.Face(0), y2 = e.Face(1), e1 = e.Face(2), e2 = e.Face(3);
    ExpectDouble(e, announce, LabelDbl1, kYouRolledDouble, y1, y2);
    ExpectDouble(e, announce, LabelDbl2, kEnemyRolledDouble, e1, e2);
    const Strengths s{Limited(y1 + y2 + e.Number(EditCurSkill) + e.Number(EditASMod)),
                      Limited(e1 + e2 + e.Number(enemySkill))};
    e.Set(LabelYAS, s.yours);
    e.Set(enemyStrength, s.theirs);
    return s;
}

void Expect(char operation, bool announce, Expected& e) {
    switch (operation) {
    case 'a':
        e.Set(EditDie1, e.Face(0));
        break;
    case 'b':
        e.Set(EditDie1, e.Face(0));
        e.Set(EditDie2, e.Face(1));
        e.Set(LabelSumDie, "= " + std::to_string(e.Face(0) + e.Face(1)));
        break;
    case 'c':
        ExpectAttribute(e, e.Face(0) + 6, EditSkill, EditCurSkill);
        break;
    case 'd':
        ExpectAttribute(e, e.Face(0) + e.Face(1) + 12, EditStamina, EditCurStam);
        break;
    case 'e':
        ExpectAttribute(e, e.Face(0) + 6, EditLuck, EditCurLuck);
        break;
    case 'f':
        e.Set(EditCurSkill, e.Before(EditSkill));
        break;
    case 'g':
        e.Set(EditCurStam, e.Before(EditStamina));
        break;
    case 'h':
        e.Set(EditCurLuck, e.Before(EditLuck));
        break;
    case 'i':
        e.Set(EditCurAdit, e.Before(EditAdit));
        break;
    case 'j':
        if (e.Number(EditAditStat2) > 0) {
            e.Set(EditAditStat2, e.Number(EditAditStat2) - 1);
            e.Set(EditCurStam, e.Number(EditCurStam) + e.Number(EditProvAdd));
        }
        break;
    case 'k':
        e.Set(LabelLTest, ExpectTestLuck(e) ? kLucky : kUnlucky);
        break;
    case 'l': {
        const Strengths s = ExpectRound(e, announce, EditESkill, LabelEAS);
        if (s.theirs < s.yours) {
            e.Set(LabelOutcome, kYouWon);
            ExpectWound(e, EditEStam, EditYDmg);
        } else if (s.theirs == s.yours) {
            e.Set(LabelOutcome, kTie);
        } else {
            e.Set(LabelOutcome, kYouLost);
            ExpectWound(e, EditCurStam, EditEDmg);
        }
        break;
    }
    case 'm': {
        const Strengths s = ExpectRound(e, announce, EditESkill2, LabelEAS2);
        if (s.theirs > s.yours) {
            e.Set(LabelOutcome, kYouLost);
            ExpectWound(e, EditCurStam, EditEDmg);
        } else {
            e.Set(LabelOutcome, kYouDefended);
        }
        break;
    }
    case 'n': {
        const std::string& outcome = e.Before(LabelOutcome);
        if (outcome == kTie || outcome == kCannotUseLuck || outcome == kYouDefended) {
            e.Set(LabelOutcome, kCannotUseLuck);
        } else if (outcome == kYouWon) {
            const std::int64_t stamina = e.Number(EditEStam);
            const bool lucky = ExpectTestLuck(e);
            e.Set(EditEStam, lucky ? stamina - 2 : stamina + 1);
            e.Set(LabelOutcome, lucky ? kMaximumDamage : kMinimumDamage);
        } else if (outcome == kYouLost) {
            const std::int64_t stamina = e.Number(EditCurStam);
            const bool lucky = ExpectTestLuck(e);
            e.Set(EditCurStam, lucky ? stamina + 1 : stamina - 1);
            e.Set(LabelOutcome, lucky ? kMinimumInjury : kMaximumInjury);
        }
        break;
    }
    case 'o':
        ExpectTestLuck(e);
        break;
    }
}

void Run(char operation, TSheet& sheet) {
    if (operation == 'o')
        TestLuck(sheet);
    else
        kOperations[static_cast<std::size_t>(operation - 'a')].click(sheet);
}

bool IsOutcome(std::string_view text) {
    for (std::string_view known : {kYouWon, kTie, kYouLost, kYouDefended, kCannotUseLuck,
                                   kMaximumDamage, kMinimumDamage, kMinimumInjury, kMaximumInjury})
        if (text == known)
            return true;
    return false;
}

// Checks the sheet after one operation against what the rules give.
void Check(char operation, const WatchedSheet& sheet, const FuzzedDice& dice, const Expected& e) {
    if (dice.Drawn().size() != e.Needed())
        Fail(operation, "drew a different number of faces");
    const bool restore = operation >= 'f' && operation <= 'i';
    for (const FieldInfo& info : Fields()) {
        const Field field = info.field;
        const std::optional<std::string>& expected = e.Text(field);
        if (!expected) {
            if (sheet.Written(field))
                Fail(operation, "wrote a field it should leave alone", field);
            continue;
        }
        if (!sheet.Written(field))
            Fail(operation, "left a field it should write", field);
        const std::string text = sheet.Text(field);
        if (text != *expected) {
            std::fprintf(stderr, "expected \"%s\", got \"%s\"\n", expected->c_str(), text.c_str());
            Fail(operation, "wrote a wrong text", field);
        }
        // Numbers an operation works out are written in plain decimal, in the 32-bit range.
        if (info.kind == FieldKind::Number && !restore && WriteNumber(ReadNumber(text)) != text)
            Fail(operation, "wrote a number that does not read back as itself", field);
    }
    const std::string outcome = sheet.Text(LabelOutcome);
    if (sheet.Written(LabelOutcome) && !IsOutcome(outcome))
        Fail(operation, "wrote an unknown outcome", LabelOutcome);
}

// The next line of the input, or what is left of it.
std::string_view NextLine(std::string_view& input) {
    const std::size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view operations = NextLine(input);
    FuzzedDice dice(NextLine(input));
    const ScopedDieSource scope(dice);

    WatchedSheet sheet;
    for (const FieldInfo& info : Fields()) {
        if (input.empty())
            break;
        sheet.SetText(info.field, NextLine(input));
    }

    bool announce = false;
    std::array<std::string, kFieldCount> before;
    for (const FieldInfo& info : Fields())
        before[Index(info.field)] = sheet.Text(info.field);
    for (const char byte : operations) {
        const char operation = static_cast<char>('a' + static_cast<unsigned char>(byte - 'a') % 16);
        if (operation == 'p') {
            announce = !announce;
            sheet.SetCBoxDbl(announce);
            continue;
        }
        sheet.Forget();
        dice.Forget();
        Run(operation, sheet);
        Expected expected(before, dice.Drawn());
        Expect(operation, announce, expected);
        Check(operation, sheet, dice, expected);
        for (const FieldInfo& info : Fields()) {
            if (sheet.Written(info.field))
                before[Index(info.field)] = sheet.Text(info.field);
        }
    }
    return 0;
}
