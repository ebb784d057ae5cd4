#pragma once

// The operations behind the window's fourteen buttons. Each one runs to its end on the
// sheet it is given, in a fixed order of reads, draws and writes.

#include <array>
#include <string_view>

#include "sheet/sheet.h"

namespace tovrane {

// Combat outcomes, which "Use Luck" reads back from LabelOutcome.
inline constexpr std::string_view kYouWon = "You won !";
inline constexpr std::string_view kTie = "A tie !";
inline constexpr std::string_view kYouLost = "You Lost !";
inline constexpr std::string_view kYouDefended = "You defended !";
// Results of luck in combat.
inline constexpr std::string_view kCannotUseLuck = "Cannot use Luck";
inline constexpr std::string_view kMaximumDamage = "Maximum Damage !";
inline constexpr std::string_view kMinimumDamage = "Minimum Damage...";
inline constexpr std::string_view kMinimumInjury = "Minimum Injury !";
inline constexpr std::string_view kMaximumInjury = "Maximum Injury !";
// Luck test results and doubles notices.
inline constexpr std::string_view kLucky = "You are lucky !";
inline constexpr std::string_view kUnlucky = "You are unlucky !";
inline constexpr std::string_view kYouRolledDouble = "You rolled a Double ";
inline constexpr std::string_view kEnemyRolledDouble = "Enemy rolled a Double ";

// Dice panel.
void BtnDie1Click(TSheet& sheet);
void BtnDie2Click(TSheet& sheet);

// Starting attributes, restore and provisions.
void BtnSkillClick(TSheet& sheet);
void BtnStaminaClick(TSheet& sheet);
void BtnLuckClick(TSheet& sheet);
void BtnR1Click(TSheet& sheet);
void BtnR2Click(TSheet& sheet);
void BtnR3Click(TSheet& sheet);
void BtnR4Click(TSheet& sheet);
void BtnEatClick(TSheet& sheet);

// Spends a point of current Luck, then rolls two dice against the Luck held before.
bool TestLuck(TSheet& sheet);
void BtnLTestClick(TSheet& sheet);

// Combat.
void BtnAttackClick(TSheet& sheet);
void BtnDefendClick(TSheet& sheet);
void BtnCombatLuckClick(TSheet& sheet);

// A button's operation: the name of the button that runs it, and the operation.
struct Operation {
    std::string_view button;
    void (*click)(TSheet& sheet);
};

// The fourteen, in the order declared above.
inline constexpr std::array<Operation, 14> kOperations{{
    {"BtnDie1", BtnDie1Click},
    {"BtnDie2", BtnDie2Click},
    {"BtnSkill", BtnSkillClick},
    {"BtnStamina", BtnStaminaClick},
    {"BtnLuck", BtnLuckClick},
    {"BtnR1", BtnR1Click},
    {"BtnR2", BtnR2Click},
    {"BtnR3", BtnR3Click},
    {"BtnR4", BtnR4Click},
    {"BtnEat", BtnEatClick},
    {"BtnLTest", BtnLTestClick},
    {"BtnAttack", BtnAttackClick},
    {"BtnDefend", BtnDefendClick},
    {"BtnCombatLuck", BtnCombatLuckClick},
}};

} // namespace tovrane
