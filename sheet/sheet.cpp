#include "sheet/sheet.h"

namespace tovrane {

namespace {

using enum Field;
using enum FieldKind;

constexpr std::array<FieldInfo, kFieldCount> kFields{{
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

constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (static_cast<std::size_t>(kFields[i].field) != i)
            return false;
    }
    return true;
}
static_assert(InEnumOrder(), "the field table follows the order of Field");

} // namespace

const std::array<FieldInfo, kFieldCount>& Fields() {
    return kFields;
}

const FieldInfo& Info(Field field) {
    return kFields[static_cast<std::size_t>(field)];
}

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
