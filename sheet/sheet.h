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

// Every field in enum order, with its kind and starting text. Known at compile time, so
// that the window's control table can take its names from here.
inline constexpr std::array<FieldInfo, kFieldCount> kFields = [] {
    using enum Field;
    using enum FieldKind;
    return std::array<FieldInfo, kFieldCount>{{
        {EditSkill, "EditSkill", Number, "0"},
        {EditStamina, "EditStamina", Number, "0"},
        {EditLuck, "EditLuck", Number, "0"},
        {EditAdit, "EditAdit", Number, "0"},
        {EditCurSkill, "EditCurSkill", Number, "0"},
        {EditCurStam, "EditCurStam", Number, "0"},
        {EditCurLuck, "EditCurLuck", Number, "0"},
        {EditCurAdit, "EditCurAdit", Number, "0"},
        {ELabelAdition, "ELabelAdition", Name, "Aditional :"},
        {LabelLTest, "LabelLTest", Status, ""},
        {EditDie1, "EditDie1", Number, "0"},
        {EditDie2, "EditDie2", Number, "0"},
        {LabelSumDie, "LabelSumDie", Status, ""},
        {ELableEnemy, "ELableEnemy", Name, "The Enemy"},
        {EditESkill, "EditESkill", Number, "0"},
        {EditEStam, "EditEStam", Number, "0"},
        {ELableEnemy2, "ELableEnemy2", Name, "Side Enemy"},
        {EditESkill2, "EditESkill2", Number, "0"},
        {EditASMod, "EditASMod", Number, "0"},
        {LabelYAS, "LabelYAS", Status, ""},
        {LabelEAS, "LabelEAS", Status, ""},
        {LabelEAS2, "LabelEAS2", Status, ""},
        {LabelOutcome, "LabelOutcome", Status, ""},
        {LabelDbl1, "LabelDbl1", Status, ""},
        {LabelDbl2, "LabelDbl2", Status, ""},
        {ELabelAditStat1, "ELabelAditStat1", Name, "Gp :"},
        {EditAditStat1, "EditAditStat1", Number, "0"},
        {ELabelAditStat2, "ELabelAditStat2", Name, "Provisions :"},
        {EditAditStat2, "EditAditStat2", Number, "0"},
        {ELabelAditStat3, "ELabelAditStat3", Name, "Time :"},
        {EditAditStat3, "EditAditStat3", Number, "0"},
        {MemoBackPack, "MemoBackPack", Notes, ""},
        {MemoNotes, "MemoNotes", Notes, ""},
        {EditEDmg, "EditEDmg", Number, "2"},
        {EditYDmg, "EditYDmg", Number, "2"},
        {EditProvAdd, "EditProvAdd", Number, "4"},
    }};
}();

constexpr const std::array<FieldInfo, kFieldCount>& Fields() {
    return kFields;
}
constexpr const FieldInfo& Info(Field field) {
    return kFields[static_cast<std::size_t>(field)];
}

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
