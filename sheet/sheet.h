#pragma once

// The sheet layer owns every rule of the character sheet and nothing of its look.
//
// A sheet is a set of named text fields plus one switch. Every operation behind a
// button of the window takes a sheet, reads field texts as numbers with ReadNumber,
// draws faces with RollDie, and writes numbers (WriteNumber) or fixed messages back
// into fields. There is no other store of values: in the program the sheet is the
// window's controls, in tests it is a MemorySheet.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tovrane {

// The fields of the sheet, named after the window's controls.
enum class Field {
    EditSkill,
    EditStamina,
    EditLuck,
    EditAdit,
    EditCurSkill,
    EditCurStam,
    EditCurLuck,
    EditCurAdit,
    ELabelAdition,
    LabelLTest,
    EditDie1,
    EditDie2,
    LabelSumDie,
    ELableEnemy,
    EditESkill,
    EditEStam,
    ELableEnemy2,
    EditESkill2,
    EditASMod,
    LabelYAS,
    LabelEAS,
    LabelEAS2,
    LabelOutcome,
    LabelDbl1,
    LabelDbl2,
    ELabelAditStat1,
    EditAditStat1,
    ELabelAditStat2,
    EditAditStat2,
    ELabelAditStat3,
    EditAditStat3,
    MemoBackPack,
    MemoNotes,
    EditEDmg,
    EditYDmg,
    EditProvAdd,
};

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::EditProvAdd) + 1;

enum class FieldKind {
    Number, // a whole number in decimal, though the player may type anything
    Name,   // a name the player can retype; no operation touches it
    Status, // a text only the program writes
    Notes,  // multi-line free text
};

struct FieldInfo {
    Field field;
    std::string_view name; // the control's name
    FieldKind kind;
    std::string_view start;
};

// Every field in enum order, with its kind and starting text.
const std::array<FieldInfo, kFieldCount>& Fields();
const FieldInfo& Info(Field field);

class TSheet {
  public:
    virtual ~TSheet() = default;
    virtual std::string Text(Field field) const = 0;
    virtual void SetText(Field field, std::string_view text) = 0;
    // "Notify on Rolling a Double in combat".
    virtual bool CBoxDbl() const = 0;
};

// A sheet held in memory, every field at its starting text and the switch off.
class MemorySheet final : public TSheet {
  public:
    MemorySheet();
    std::string Text(Field field) const override;
    void SetText(Field field, std::string_view text) override;
    bool CBoxDbl() const override { return doubles_; }
    void SetCBoxDbl(bool on) { doubles_ = on; }

  private:
    std::array<std::string, kFieldCount> texts_;
    bool doubles_ = false;
};

} // namespace tovrane
