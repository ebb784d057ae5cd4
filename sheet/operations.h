#pragma once

// The operations behind the window's fourteen buttons. Each one runs to its end on the
// sheet it is given, in a fixed order of reads, draws and writes.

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

} // namespace tovrane
