/*
 * Carries out each button press as reads of field texts, die draws and writes back to the same
 * sheet. The sheet is the only store between presses, so each press works from what earlier ones
 * or the player left there. Combat takes two steps: a round writes both strengths, an outcome and
 * any stamina loss, and the luck button then picks its adjustment from the outcome text alone.
 */
#include "sheet/operations.h"

#include <cstdint>
#include <string>

#include "sheet/dice.h"
#include "sheet/number_text.h"

namespace tovrane {

namespace {

using enum Field;

std::int64_t Read(const TSheet& sheet, Field field) {
    return ReadNumber(sheet.Text(field));
}

// Sums and differences are taken wide and brought back to the 32-bit range before writing.
void Write(TSheet& sheet, Field field, std::int64_t value) {
    sheet.SetText(field, WriteNumber(Clamp32(value)));
}

// Writes without clamping, which is enough here because the callers pass 24 at most.
void RollAttribute(TSheet& sheet, std::int64_t value, Field initial, Field current) {
    const std::string text = WriteNumber(value);
    sheet.SetText(initial, text);
    sheet.SetText(current, text);
}

// Copies the text as it stands, so an entry that is not a number is carried over unchanged.
void Restore(TSheet& sheet, Field initial, Field current) {
    sheet.SetText(current, sheet.Text(initial));
}

// Shows "<notice><face>" when doubles are announced and both faces match; clears it otherwise.
void NoticeDouble(TSheet& sheet, Field label, std::string_view notice, int first, int second) {
    if (sheet.CBoxDbl() && first == second) {
        std::string text(notice);
        text += WriteNumber(first);
        sheet.SetText(label, text);
    } else {
        sheet.SetText(label, "");
    }
}

struct Round {
    std::int64_t yours;
    std::int64_t theirs;
};

// The part of a round that Attack and Defend share: both attack strengths, shown, with
// the doubles notices. The enemy's strength goes to enemyStrength.
Round FightRound(TSheet& sheet, Field enemySkillField, Field enemyStrength) {
    const std::int64_t skill = Read(sheet, EditCurSkill);
    const std::int64_t enemySkill = Read(sheet, enemySkillField);
    const std::int64_t modifier = Read(sheet, EditASMod);

    // Separate statements fix the order of draws: your two dice, then the enemy's two. Seeded or
    // scripted faces would land on other dice if this order changed.
    const int y1 = RollDie();
    const int y2 = RollDie();
    NoticeDouble(sheet, LabelDbl1, kYouRolledDouble, y1, y2);
    const std::int64_t yours = y1 + y2 + skill + modifier;

    const int e1 = RollDie();
    const int e2 = RollDie();
    NoticeDouble(sheet, LabelDbl2, kEnemyRolledDouble, e1, e2);

    Write(sheet, LabelYAS, yours);
    const std::int64_t theirs = e1 + e2 + enemySkill;
    Write(sheet, enemyStrength, theirs);
    // The caller compares the same clamped values the labels show, so two strengths that both pass
    // 2147483647 count as equal.
    return {Clamp32(yours), Clamp32(theirs)};
}

// Both fields are read at the moment of the hit, so an edited damage counts at once: stamina 10
// with damage 3 becomes 7.
void Wound(TSheet& sheet, Field stamina, Field damage) {
    Write(sheet, stamina, Read(sheet, stamina) - Read(sheet, damage));
}

} // namespace

void BtnDie1Click(TSheet& sheet) {
    Write(sheet, EditDie1, RollDie());
}

void BtnDie2Click(TSheet& sheet) {
    const int first = RollDie();
    const int second = RollDie();
    Write(sheet, EditDie1, first);
    Write(sheet, EditDie2, second);
    sheet.SetText(LabelSumDie, "= " + WriteNumber(first + second));
}

void BtnSkillClick(TSheet& sheet) {
    RollAttribute(sheet, RollDie() + 6, EditSkill, EditCurSkill);
}

void BtnStaminaClick(TSheet& sheet) {
    // Two dice plus 12 give 14 to 24; Skill and Luck use one die plus 6, giving 7 to 12.
    const int first = RollDie();
    const int second = RollDie();
    RollAttribute(sheet, first + second + 12, EditStamina, EditCurStam);
}

void BtnLuckClick(TSheet& sheet) {
    RollAttribute(sheet, RollDie() + 6, EditLuck, EditCurLuck);
}

void BtnR1Click(TSheet& sheet) {
    Restore(sheet, EditSkill, EditCurSkill);
}
void BtnR2Click(TSheet& sheet) {
    Restore(sheet, EditStamina, EditCurStam);
}
void BtnR3Click(TSheet& sheet) {
    Restore(sheet, EditLuck, EditCurLuck);
}
void BtnR4Click(TSheet& sheet) {
    Restore(sheet, EditAdit, EditCurAdit);
}

void BtnEatClick(TSheet& sheet) {
    const std::int64_t count = Read(sheet, EditAditStat2);
    // An empty larder, or a count below it, gives no meal.
    if (count <= 0)
        return;
    Write(sheet, EditAditStat2, count - 1);
    const std::int64_t gain = Read(sheet, EditProvAdd);
    const std::int64_t stamina = Read(sheet, EditCurStam);
    // The gain is not capped at the initial value: 18 with a gain of 4 becomes 22.
    Write(sheet, EditCurStam, stamina + gain);
}

bool TestLuck(TSheet& sheet) {
    const std::int64_t luck = Read(sheet, EditCurLuck);
    Write(sheet, EditCurLuck, luck - 1);
    const int first = RollDie();
    const int second = RollDie();
    // Compares with the value read before the point was spent: at Luck 7 a roll of 7 succeeds,
    // though the field already shows 6.
    return first + second <= luck;
}

void BtnLTestClick(TSheet& sheet) {
    sheet.SetText(LabelLTest, TestLuck(sheet) ? kLucky : kUnlucky);
}

void BtnAttackClick(TSheet& sheet) {
    const Round round = FightRound(sheet, EditESkill, LabelEAS);
    if (round.theirs < round.yours) {
        sheet.SetText(LabelOutcome, kYouWon);
        Wound(sheet, EditEStam, EditYDmg);
    } else if (round.theirs == round.yours) {
        // A tie leaves both staminas as they were.
        sheet.SetText(LabelOutcome, kTie);
    } else {
        sheet.SetText(LabelOutcome, kYouLost);
        Wound(sheet, EditCurStam, EditEDmg);
    }
}

void BtnDefendClick(TSheet& sheet) {
    const Round round = FightRound(sheet, EditESkill2, LabelEAS2);
    // Here a tie counts as a successful defence, and no result lowers the enemy's stamina.
    if (round.theirs > round.yours) {
        sheet.SetText(LabelOutcome, kYouLost);
        Wound(sheet, EditCurStam, EditEDmg);
    } else {
        sheet.SetText(LabelOutcome, kYouDefended);
    }
}

void BtnCombatLuckClick(TSheet& sheet) {
    const std::string outcome = sheet.Text(LabelOutcome);
    // The outcome must match a constant exactly. Once luck has replaced it with a damage or injury
    // text, no branch matches, so another press changes nothing and spends no Luck.
    if (outcome == kTie || outcome == kCannotUseLuck || outcome == kYouDefended) {
        sheet.SetText(LabelOutcome, kCannotUseLuck);
    } else if (outcome == kYouWon) {
        // The round has already taken its damage, so this only corrects it. With damage 2 and
        // stamina 10 before the round, the field holds 8; good luck makes it 6, bad luck 9.
        const std::int64_t stamina = Read(sheet, EditEStam);
        if (TestLuck(sheet)) {
            Write(sheet, EditEStam, stamina - 2);
            sheet.SetText(LabelOutcome, kMaximumDamage);
        } else {
            Write(sheet, EditEStam, stamina + 1);
            sheet.SetText(LabelOutcome, kMinimumDamage);
        }
    } else if (outcome == kYouLost) {
        // Reached after a lost attack or a failed defence. With damage 2 the total loss becomes 1
        // with good luck and 3 with bad.
        const std::int64_t stamina = Read(sheet, EditCurStam);
        if (TestLuck(sheet)) {
            Write(sheet, EditCurStam, stamina + 1);
            sheet.SetText(LabelOutcome, kMinimumInjury);
        } else {
            Write(sheet, EditCurStam, stamina - 1);
            sheet.SetText(LabelOutcome, kMaximumInjury);
        }
    }
}

} // namespace tovrane
