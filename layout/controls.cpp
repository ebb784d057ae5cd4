// The control table, its rows as written, and the checks it passes when compiled.
#include "layout/controls.h"

#include <algorithm>

#include "sheet/operations.h"

namespace tovrane {

namespace {

using enum Kind;
using enum In;
using enum Face;
using enum Field;

// The rows as written: a row bound to a field leaves its name to the field table, a spin
// row its place to the number field it steps. Complete() fills both in.
// clang-format off
constexpr std::array<Control, kControlCount> kRows{{
    // Heading and attributes.
    {.name = "LabelTovrane", .kind = Heading, .left = 192, .top = 0, .width = 217, .height = 32,
     .text = "Tovrane", .face = BoldUnder27},
    {.name = "LabelCur", .kind = Label, .left = 250, .top = 56, .width = 48, .height = 16,
     .text = "Current :", .face = Under15Narrow},
    {.name = "LabelR", .kind = Label, .left = 306, .top = 56, .width = 54, .height = 16,
     .text = "Restore :", .face = Under15},
    {.name = "LabelIntial1", .kind = Label, .left = 18, .top = 86, .width = 37, .height = 16,
     .text = "Initial", .face = Italic13},
    {.name = "LabelSkill", .kind = Label, .left = 58, .top = 82, .width = 55, .height = 25,
     .text = "Skill :", .face = Bold20},
    {.kind = Number, .field = EditSkill, .left = 162, .top = 80, .width = 33, .height = 28,
     .face = Bold16, .tab = 1, .speech = "Initial Skill"},
    {.name = "ScrollSkill", .kind = Spin, .steps = EditSkill, .spin_min = 0, .spin_max = 20},
    {.kind = Number, .field = EditCurSkill, .left = 258, .top = 80, .width = 33, .height = 24,
     .face = Plain13, .tab = 7, .speech = "Current Skill"},
    {.name = "ScrollCurSkill", .kind = Spin, .steps = EditCurSkill,
     .spin_min = -10, .spin_max = 20},
    {.name = "BtnR1", .kind = Button, .left = 314, .top = 80, .width = 15, .height = 25,
     .text = "R", .tab = 40, .click = BtnR1Click, .speech = "Restore Skill"},
    {.name = "LabelInitial2", .kind = Label, .left = 18, .top = 118, .width = 37, .height = 16,
     .text = "Initial", .face = Italic13},
    {.name = "LabelStamina", .kind = Label, .left = 58, .top = 112, .width = 93, .height = 25,
     .text = "Stamina :", .face = Bold20},
    {.kind = Number, .field = EditStamina, .left = 162, .top = 112, .width = 33, .height = 24,
     .face = Bold13, .tab = 2, .speech = "Initial Stamina"},
    {.name = "ScrollStamina", .kind = Spin, .steps = EditStamina, .spin_min = 0, .spin_max = 40},
    {.kind = Number, .field = EditCurStam, .left = 258, .top = 112, .width = 33, .height = 24,
     .face = Plain13, .tab = 8, .speech = "Current Stamina"},
    {.name = "ScrollCurStam", .kind = Spin, .steps = EditCurStam, .spin_min = 0, .spin_max = 40},
    {.name = "BtnR2", .kind = Button, .left = 314, .top = 112, .width = 15, .height = 25,
     .text = "R", .tab = 41, .click = BtnR2Click, .speech = "Restore Stamina"},
    {.name = "LabelInitial3", .kind = Label, .left = 18, .top = 150, .width = 37, .height = 16,
     .text = "Initial", .face = Italic13},
    {.name = "LabelLuck", .kind = Label, .left = 58, .top = 144, .width = 60, .height = 25,
     .text = "Luck :", .face = Bold20},
    {.kind = Number, .field = EditLuck, .left = 162, .top = 144, .width = 33, .height = 24,
     .face = Bold13, .tab = 3, .speech = "Initial Luck"},
    {.name = "ScrollLuck", .kind = Spin, .steps = EditLuck, .spin_min = 0, .spin_max = 30},
    {.kind = Number, .field = EditCurLuck, .left = 258, .top = 144, .width = 33, .height = 24,
     .face = Plain13, .tab = 9, .speech = "Current Luck"},
    {.name = "ScrollCurLuck", .kind = Spin, .steps = EditCurLuck, .spin_min = -10, .spin_max = 30},
    {.name = "BtnR3", .kind = Button, .left = 314, .top = 144, .width = 15, .height = 25,
     .text = "R", .tab = 42, .click = BtnR3Click, .speech = "Restore Luck"},
    {.name = "LabelInitial4", .kind = Label, .left = 18, .top = 182, .width = 37, .height = 16,
     .text = "Initial", .face = Italic13},
    {.kind = Name, .field = ELabelAdition, .left = 56, .top = 176, .width = 105, .height = 25,
     .face = Bold20, .limit = 7, .tab = 13, .speech = "Name of the additional attribute",
     .said_at_start = "additional attribute", .said_blank = "additional attribute"},
    {.kind = Number, .field = EditAdit, .left = 162, .top = 176, .width = 33, .height = 24,
     .face = Bold13, .tab = 11, .speech = "Initial %1", .speech_over = ELabelAdition},
    {.name = "ScrollAdit", .kind = Spin, .steps = EditAdit, .spin_min = 0, .spin_max = 30},
    {.kind = Number, .field = EditCurAdit, .left = 258, .top = 176, .width = 33, .height = 24,
     .face = Plain13, .tab = 12, .speech = "Current %1", .speech_over = ELabelAdition},
    {.name = "ScrollCurAdit", .kind = Spin, .steps = EditCurAdit, .spin_min = -10, .spin_max = 30},
    {.name = "BtnR4", .kind = Button, .left = 314, .top = 176, .width = 15, .height = 25,
     .text = "R", .tab = 43, .click = BtnR4Click, .speech = "Restore %1",
     .speech_over = ELabelAdition},
    {.name = "LabelModifiable2", .kind = Label, .left = 58, .top = 200, .width = 78, .height = 16,
     .text = "(modifiable)", .face = Italic15},
    // "Roll", 19 spaces, "for :": "(traditionally)" sits in the gap.
    {.name = "LabelRoll", .kind = Label, .left = 370, .top = 84, .width = 158, .height = 24,
     .text = "Roll                   for :", .face = Plain19},
    {.name = "LabelTraditionally", .kind = Label, .left = 410, .top = 88, .width = 83, .height = 16,
     .text = "(traditionally)", .face = Italic15},
    {.name = "BtnSkill", .kind = Button, .left = 338, .top = 128, .width = 73, .height = 25,
     .text = "Skill", .tab = 4, .click = BtnSkillClick, .speech = "Roll Skill"},
    {.name = "BtnStamina", .kind = Button, .left = 426, .top = 128, .width = 73, .height = 25,
     .text = "Stamina", .tab = 5, .click = BtnStaminaClick, .speech = "Roll Stamina"},
    {.name = "BtnLuck", .kind = Button, .left = 506, .top = 128, .width = 73, .height = 25,
     .text = "Luck", .tab = 6, .click = BtnLuckClick, .speech = "Roll Luck"},
    {.name = "BtnLTest", .kind = Button, .left = 376, .top = 176, .width = 121, .height = 25,
     .text = "Test Your Luck !", .tab = 10, .click = BtnLTestClick},
    {.kind = Label, .field = LabelLTest, .left = 376, .top = 216, .width = 5, .height = 13,
     .face = Bold11, .speech = "Luck test result"},

    // Additional counters.
    {.name = "LabelAditStats", .kind = Label, .left = 374, .top = 240, .width = 129, .height = 20,
     .text = "Aditional Stats :", .face = BoldUnder16},
    {.name = "LabelMofifiable", .kind = Label, .left = 514, .top = 240, .width = 78, .height = 16,
     .text = "(modifiable)", .face = Italic15},
    {.kind = Name, .field = ELabelAditStat1, .left = 360, .top = 268, .width = 97, .height = 17,
     .face = BoldUnder15, .limit = 20, .tab = 27, .speech = "Name of counter 1",
     .said_blank = "Counter 1"},
    {.kind = Number, .field = EditAditStat1, .left = 458, .top = 264, .width = 87, .height = 24,
     .face = Plain13, .tab = 30, .speech = "%1", .speech_over = ELabelAditStat1},
    {.name = "ScrollerAditStat1", .kind = Spin, .steps = EditAditStat1, .spin_min = -10000,
     .spin_max = 10000},
    {.kind = Name, .field = ELabelAditStat2, .left = 360, .top = 288, .width = 97, .height = 17,
     .face = BoldUnder15, .limit = 20, .tab = 28, .speech = "Name of counter 2",
     .said_blank = "Counter 2"},
    {.kind = Number, .field = EditAditStat2, .left = 458, .top = 288, .width = 87, .height = 24,
     .face = Plain13, .tab = 31, .speech = "%1", .speech_over = ELabelAditStat2},
    {.name = "ScrollerAditStat2", .kind = Spin, .steps = EditAditStat2, .spin_min = -10000,
     .spin_max = 10000},
    {.name = "BtnEat", .kind = Button, .left = 568, .top = 292, .width = 41, .height = 17,
     .text = "Eat", .tab = 39, .click = BtnEatClick, .speech = "Eat a provision"},
    {.kind = Name, .field = ELabelAditStat3, .left = 360, .top = 312, .width = 97, .height = 17,
     .face = BoldUnder15, .limit = 20, .tab = 29, .speech = "Name of counter 3",
     .said_blank = "Counter 3"},
    {.kind = Number, .field = EditAditStat3, .left = 458, .top = 312, .width = 87, .height = 24,
     .face = Plain13, .tab = 32, .speech = "%1", .speech_over = ELabelAditStat3},
    {.name = "ScrollerAditStat3", .kind = Spin, .steps = EditAditStat3, .spin_min = -10000,
     .spin_max = 10000},

    // Dice panel.
    {.name = "PanelDice", .kind = Panel, .in = PanelDice, .left = 352, .top = 344, .width = 217,
     .height = 121, .speech = "Dice"},
    {.name = "LabelDice", .kind = Label, .in = PanelDice, .left = 96, .top = 8, .width = 41,
     .height = 16, .text = "Dice :", .face = BoldUnder13},
    {.kind = Dice, .field = EditDie1, .in = PanelDice, .left = 48, .top = 38, .width = 33,
     .height = 21, .face = Bold11, .limit = 2, .tab = 14, .speech = "First die"},
    {.kind = Dice, .field = EditDie2, .in = PanelDice, .left = 120, .top = 38, .width = 33,
     .height = 21, .limit = 2, .tab = 15, .speech = "Second die"},
    {.kind = Label, .field = LabelSumDie, .in = PanelDice, .left = 168, .top = 40, .width = 5,
     .height = 16, .face = Bold13, .speech = "Dice total", .announced_with_name = true},
    {.name = "BtnDie1", .kind = Button, .in = PanelDice, .left = 40, .top = 72, .width = 49,
     .height = 25, .text = "Roll 1 die", .tab = 16, .click = BtnDie1Click},
    {.name = "BtnDie2", .kind = Button, .in = PanelDice, .left = 112, .top = 72, .width = 49,
     .height = 25, .text = "Roll 2 die", .tab = 17, .click = BtnDie2Click},

    // Combat panel: the enemy's row, the enemy's Stamina, the outcome, your row, and the
    // side enemy's row; attack strengths in a column under "AS :".
    {.name = "PanelCombat", .kind = Panel, .in = PanelCombat, .left = 8, .top = 240, .width = 313,
     .height = 225, .speech = "Combat"},
    {.name = "LabelCombat", .kind = Label, .in = PanelCombat, .left = 96, .top = 8, .width = 62,
     .height = 16, .text = "Combat :", .face = BoldUnder13},
    {.kind = Label, .field = LabelDbl2, .in = PanelCombat, .left = 187, .top = 8, .width = 3,
     .height = 13, .speech = "Enemy's doubles notice"},
    {.kind = Label, .field = LabelDbl1, .in = PanelCombat, .left = 203, .top = 24, .width = 3,
     .height = 13, .speech = "Your doubles notice"},
    {.name = "LabelESkill", .kind = Label, .in = PanelCombat, .left = 113, .top = 32, .width = 31,
     .height = 16, .text = "Skill :", .face = Under15},
    {.name = "LabelAS", .kind = Label, .in = PanelCombat, .left = 182, .top = 32, .width = 24,
     .height = 16, .text = "AS :", .face = Under15Narrow},
    {.kind = Name, .field = ELableEnemy, .in = PanelCombat, .left = 8, .top = 56, .width = 89,
     .height = 17, .face = Bold15, .limit = 7, .tab = 20, .speech = "Enemy name",
     .said_at_start = "Enemy", .said_blank = "Enemy"},
    {.kind = Number, .field = EditESkill, .in = PanelCombat, .left = 104, .top = 52, .width = 33,
     .height = 24, .face = Bold13, .tab = 18, .speech = "%1 Skill", .speech_over = ELableEnemy,
     .caption = "LabelESkill"},
    {.name = "ScrollESkill", .kind = Spin, .steps = EditESkill, .spin_min = -10, .spin_max = 30},
    {.kind = Label, .field = LabelEAS, .in = PanelCombat, .left = 187, .top = 56, .width = 5,
     .height = 16, .face = Bold15, .speech = "%1's attack strength", .speech_over = ELableEnemy,
     .announced_with_name = true},
    {.name = "BtnAttack", .kind = Button, .in = PanelCombat, .left = 240, .top = 56, .width = 57,
     .height = 25, .text = "Attack !", .tab = 23, .click = BtnAttackClick},
    {.name = "LabelEStam", .kind = Label, .in = PanelCombat, .left = 33, .top = 88, .width = 55,
     .height = 16, .text = "Stamina :", .face = Under15},
    {.kind = Number, .field = EditEStam, .in = PanelCombat, .left = 104, .top = 84, .width = 33,
     .height = 24, .face = Plain13, .tab = 25, .speech = "%1 Stamina", .speech_over = ELableEnemy,
     .caption = "LabelEStam"},
    {.name = "ScrollEStam", .kind = Spin, .steps = EditEStam, .spin_min = 0, .spin_max = 50},
    {.kind = Label, .field = LabelOutcome, .in = PanelCombat, .left = 174, .top = 104, .width = 5,
     .height = 16, .face = Bold15, .speech = "Round outcome"},
    {.name = "LabelASMod", .kind = Label, .in = PanelCombat, .left = 89, .top = 120, .width = 75,
     .height = 16, .text = "AS Modifier :", .face = Under15},
    {.name = "LabelYou", .kind = Label, .in = PanelCombat, .left = 40, .top = 144, .width = 28,
     .height = 16, .text = "You", .face = Bold13},
    {.kind = Number, .field = EditASMod, .in = PanelCombat, .left = 104, .top = 140, .width = 33,
     .height = 24, .face = Plain13, .tab = 19, .speech = "Attack strength modifier",
     .caption = "LabelASMod"},
    {.name = "ScrollASMod", .kind = Spin, .steps = EditASMod, .spin_min = -10, .spin_max = 30},
    {.kind = Label, .field = LabelYAS, .in = PanelCombat, .left = 187, .top = 144, .width = 5,
     .height = 16, .face = Bold15, .speech = "Your attack strength", .announced_with_name = true},
    {.name = "BtnCombatLuck", .kind = Button, .in = PanelCombat, .left = 232, .top = 144,
     .width = 73, .height = 25, .text = "Use Luck", .face = Plain13, .tab = 26,
     .click = BtnCombatLuckClick},
    {.name = "LabelESkill2", .kind = Label, .in = PanelCombat, .left = 113, .top = 168, .width = 31,
     .height = 16, .text = "Skill :", .face = Under15},
    {.kind = Name, .field = ELableEnemy2, .in = PanelCombat, .left = 8, .top = 192, .width = 89,
     .height = 17, .face = Bold15, .limit = 7, .tab = 21, .speech = "Side enemy name",
     .said_at_start = "Side enemy", .said_blank = "Side enemy"},
    {.kind = Number, .field = EditESkill2, .in = PanelCombat, .left = 104, .top = 188, .width = 33,
     .height = 24, .face = Plain13, .tab = 22, .speech = "%1 Skill", .speech_over = ELableEnemy2,
     .caption = "LabelESkill2"},
    {.name = "ScrollESkill2", .kind = Spin, .steps = EditESkill2, .spin_min = -10, .spin_max = 30},
    {.kind = Label, .field = LabelEAS2, .in = PanelCombat, .left = 187, .top = 192, .width = 5,
     .height = 16, .face = Bold15, .speech = "%1's attack strength", .speech_over = ELableEnemy2,
     .announced_with_name = true},
    {.name = "BtnDefend", .kind = Button, .in = PanelCombat, .left = 240, .top = 192, .width = 57,
     .height = 25, .text = "Defend !", .tab = 24, .click = BtnDefendClick},

    // Lower part, reached by scrolling.
    {.name = "LabelBackPack", .kind = Label, .left = 14, .top = 488, .width = 191, .height = 20,
     .text = "BackPack / Equipment :", .face = BoldUnder16},
    {.name = "LabelNotes", .kind = Label, .left = 366, .top = 488, .width = 115, .height = 20,
     .text = "Hints / Notes :", .face = BoldUnder16},
    {.kind = Notes, .field = MemoBackPack, .left = 8, .top = 520, .width = 345, .height = 233,
     .tab = 33, .speech = "Backpack"},
    {.kind = Notes, .field = MemoNotes, .left = 360, .top = 520, .width = 273, .height = 233,
     .tab = 34, .both_bars = true, .speech = "Hints and notes"},
    {.name = "LabelParams", .kind = Label, .left = 246, .top = 792, .width = 103, .height = 20,
     .text = "Paramaters :", .face = BoldUnder16},
    {.name = "CBoxDbl", .kind = Check, .left = 216, .top = 832, .width = 201, .height = 17,
     .text = "Notify on Rolling a Double in combat", .tab = 35},
    {.name = "LabelEDmg", .kind = Label, .left = 209, .top = 866, .width = 147, .height = 16,
     .text = "Damage enemy makes :", .face = Under15Wide},
    {.kind = Number, .field = EditEDmg, .left = 360, .top = 862, .width = 33, .height = 24,
     .face = Plain13, .tab = 36, .speech = "Damage the enemy makes", .caption = "LabelEDmg"},
    {.name = "ScrollEDmg", .kind = Spin, .steps = EditEDmg, .spin_min = 0, .spin_max = 50},
    {.name = "LabelYDmg", .kind = Label, .left = 225, .top = 898, .width = 121, .height = 16,
     .text = "Damage you make :", .face = Under15Wide},
    {.kind = Number, .field = EditYDmg, .left = 360, .top = 894, .width = 33, .height = 24,
     .face = Plain13, .tab = 37, .speech = "Damage you make", .caption = "LabelYDmg"},
    {.name = "ScrollYDmg", .kind = Spin, .steps = EditYDmg, .spin_min = 0, .spin_max = 50},
    {.name = "LabelProvAdd", .kind = Label, .left = 241, .top = 930, .width = 96, .height = 16,
     .text = "Provisions add :", .face = Under15Wide},
    {.kind = Number, .field = EditProvAdd, .left = 360, .top = 926, .width = 33, .height = 24,
     .face = Plain13, .tab = 38, .speech = "Stamina a provision adds", .caption = "LabelProvAdd"},
    {.name = "ScrollProvAdd", .kind = Spin, .steps = EditProvAdd, .spin_min = 0, .spin_max = 50},
    // Never shows text; as the lowest control it sets how far the window scrolls.
    {.name = "LabelHidden", .kind = Label, .left = 57, .top = 994, .width = 3, .height = 16,
     .face = Under15Wide},
}};
// clang-format on

constexpr const Control* RowOf(const std::array<Control, kControlCount>& rows, Field field) {
    // An unbound row has an empty field, which compares unequal to any Field value, so fixed
    // labels, buttons and spins drop out of the search without a test of their own. The first
    // match wins, and EveryFieldShownOnce makes it the sole one in the finished table.
    for (const Control& row : rows) {
        if (row.field == field)
            return &row;
    }
    // Null means no row shows the field. Complete() then leaves the spin without a place, and
    // EveryNumberStepsByOneSpin refuses to build such a table.
    return nullptr;
}

// Takes the rows by value and returns the filled-in copy, so kRows keeps its blanks for
// EveryFieldShownOnce to inspect. Looking rows up while changing them is sound: RowOf() matches by
// field, which is not touched here, and the places being copied belong to number rows, while the
// places being written belong to spins. The result therefore does not depend on the order of the
// rows.
constexpr std::array<Control, kControlCount> Complete(std::array<Control, kControlCount> rows) {
    for (Control& row : rows) {
        // Rows that show no field keep the name written in the table. After this step both sorts
        // can be found by name through IndexOf().
        if (row.field)
            row.name = Info(*row.field).name;
        if (row.kind == Spin && row.steps) {
            // Attached to the right edge of its field, with the field's top and height.
            if (const Control* number = RowOf(rows, *row.steps)) {
                // The copied coordinates are relative to whatever holds the field, so the spin has
                // to be placed in the same panel. Without this, ScrollESkill would take its
                // numbers from PanelCombat but be measured from the form's corner.
                row.in = number->in;
                // The spin begins where the field ends, with no gap: EditSkill has left 162 and
                // width 33, so ScrollSkill gets left 195, with top 80 and height 28 taken from the
                // same row. Moving or resizing a number field in the table therefore moves its
                // spin too.
                row.left = number->left + number->width;
                row.top = number->top;
                // The width is the one measure not taken from the field; it is the same for every
                // spin in the table.
                row.width = kSpinWidth;
                row.height = number->height;
            }
        }
    }
    return rows;
}

// The table the rest of the code works on, built at compile time and constant from then on. A
// check on names, places or sizes has to read this one, since in kRows the bound rows have no name
// and the spins no place.
constexpr std::array<Control, kControlCount> kControls = Complete(kRows);

// The checks below run when this file is compiled; a table that breaks one does not build.

constexpr std::size_t IndexOf(std::string_view name) {
    // Gives the first row with the name. NamesAreUnique() relies on that, because a repeated name
    // shows up as an index lower than the row's own.
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (kControls[i].name == name)
            return i;
    }
    // The table's size stands for "not found". It is one past the last row, so a caller has to
    // compare against it before using the result as an index.
    return kControls.size();
}

// Counts how often each tab number is used, then wants every count to be one. That catches gaps
// and repeats together: if two rows had tab 5 and none had tab 6, the loop would stop at the count
// of 2 for tab 5.
constexpr bool TabsAreOneToTheLastEachOnce() {
    // One element more than there are tab stops, so that a tab number is its own index. Element 0
    // stays unused, since a row with tab 0 is not a tab stop.
    std::array<int, kTabStops + 1> seen{};
    for (const Control& row : kControls) {
        if (row.tab == 0)
            continue;
        // Has to come before the count below: a number outside the range would index past the
        // array, and a negative one would become a huge index once cast.
        if (row.tab < 1 || row.tab > static_cast<int>(kTabStops))
            return false;
        ++seen[static_cast<std::size_t>(row.tab)];
    }
    for (std::size_t tab = 1; tab <= kTabStops; ++tab) {
        if (seen[tab] != 1)
            return false;
    }
    return true;
}

// Reads kRows, not kControls, because Complete() gives every bound row a name and the test for a
// name written twice would then fail on all of them.
constexpr bool EveryFieldShownOnce() {
    std::array<int, kFieldCount> shown{};
    for (const Control& row : kRows) {
        if (!row.field)
            continue;
        // Its name comes from the field table, not written again.
        if (!row.name.empty() || row.kind == Spin)
            return false;
        // The field's own value is the index, so the Field values have to run from 0 to below
        // kFieldCount.
        ++shown[static_cast<std::size_t>(*row.field)];
    }
    // A count of 0 is a field the window would not show, and 2 or more would make RowOf(Field)
    // ambiguous. With every count at 1, the lookup by field has exactly one answer for each field.
    for (const int times : shown) {
        if (times != 1)
            return false;
    }
    return true;
}

// Every spin steps a number field built before it, and every number field has one spin.
constexpr bool EveryNumberStepsByOneSpin() {
    // Indexed by the field being stepped, not by the spin, so two spins on one number field add up
    // to 2 and fail in the last loop.
    std::array<int, kFieldCount> spins{};
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const Control& row = kControls[i];
        if (row.kind != Spin) {
            // Stepping belongs to spins alone. A row of another kind that names a field to step is
            // refused, since Complete() would ignore the setting.
            if (row.steps)
                return false;
            continue;
        }
        // A spin names its field through steps; binding it as well would make it a second control
        // showing that field.
        if (!row.steps || row.field)
            return false;
        const Control* number = RowOf(kControls, *row.steps);
        // The null test has to stay first, as the others read through the pointer. The last test
        // compares positions: EditSkill is row 5 and ScrollSkill row 6, so 5 > 6 is false and the
        // pair passes. Equal positions cannot occur, because row i is a spin and the row found is
        // a number.
        if (number == nullptr || number->kind != Number || IndexOf(number->name) > i)
            return false;
        ++spins[static_cast<std::size_t>(*row.steps)];
    }
    for (const Control& row : kControls) {
        // Reading the field here relies on every number row being bound, which
        // EveryKindHasWhatItNeeds() checks. A count of 0 is a number field without a spin.
        if (row.kind == Number && spins[static_cast<std::size_t>(*row.field)] != 1)
            return false;
    }
    return true;
}

// Each kind has what its builder needs: a field where the control shows one, a typing
// limit on names and dice, a range on spins. (Whether a button has its click the compiler
// cannot tell: a function's address is not a constant it may compare.)
constexpr bool EveryKindHasWhatItNeeds() {
    // Works on the completed rows, so names taken from the field table and places worked out for
    // spins are judged along with those written by hand.
    for (const Control& row : kControls) {
        const bool bound =
            row.kind == Number || row.kind == Name || row.kind == Dice || row.kind == Notes;
        if (bound && !row.field)
            return false;
        // Labels appear neither in this list nor among the kinds that must be bound: LabelCur is
        // fixed text, while LabelOutcome shows a field, and both are allowed.
        if ((row.kind == Heading || row.kind == Button || row.kind == Panel || row.kind == Check ||
             row.kind == Spin) &&
            row.field)
            return false;
        // Comparing the two conditions with != makes the rule run both ways: a name or dice row
        // without a limit fails, and so does a row of another kind that has one.
        if ((row.kind == Name || row.kind == Dice) != (row.limit > 0))
            return false;
        // A spin needs a minimum strictly below its maximum, as -10 and 30 for ScrollASMod; equal
        // ends would leave it nothing to step through. Rows of other kinds have to leave both ends
        // at 0, so a range put on the wrong row is caught.
        if (row.kind == Spin ? row.spin_min >= row.spin_max
                             : row.spin_min != 0 || row.spin_max != 0)
            return false;
        if (row.both_bars && row.kind != Notes)
            return false;
        // Spins, panels, notes and the check box are drawn in the window's font.
        if ((row.kind == Spin || row.kind == Panel || row.kind == Notes || row.kind == Check) &&
            row.face != Window)
            return false;
        // For spins this also confirms that Complete() found their field, since width and height
        // are not written in their rows.
        if (row.name.empty() || row.width <= 0 || row.height <= 0)
            return false;
    }
    return true;
}

// A row placed in a panel comes after the panel's own row, so the panel exists to hold it.
constexpr bool PanelsComeFirst() {
    // Indexed by the value of In, with Form first: the form is there from the start, and the two
    // panels count as built once their own row has gone by.
    std::array<bool, kInCount> built{true, false, false};
    for (const Control& row : kControls) {
        if (row.kind == Panel) {
            // A panel's row names in its "in" the panel it is, not what holds it, so Form would be
            // meaningless there. A place already marked as built means a second row for the same
            // panel.
            if (row.in == Form || built[static_cast<std::size_t>(row.in)])
                return false;
            built[static_cast<std::size_t>(row.in)] = true;
        } else if (!built[static_cast<std::size_t>(row.in)]) {
            // This row would be created before the panel that has to hold it. Moving a panel's row
            // below its contents in the table ends up here.
            return false;
        }
    }
    return true;
}

// A name is unique when looking it up leads back to the same row. Captions, the lookup of panels
// by name and the order test for spins all take the first match, so a repeated name could send
// them to the wrong row.
constexpr bool NamesAreUnique() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (IndexOf(kControls[i].name) != i)
            return false;
    }
    return true;
}

// What a screen reader is told refers to other rows by name or field; each reference is to
// a row of the right kind.
constexpr bool SpeechRefersToTheRightRows() {
    // Several rules are checked per row: templates, captions, the texts for blank or starting
    // names, and announcements. A row that uses none of them passes untouched.
    for (const Control& row : kControls) {
        const bool templated = row.speech.find("%1") != std::string_view::npos;
        if (row.speech_over) {
            // A template over a name field, which says what stands for it when blank.
            const Control* name = RowOf(kControls, *row.speech_over);
            // For example "%1 Skill" over ELableEnemy passes: the row found is a name field, and
            // it says "Enemy" for when it is blank. Without that text the spoken name would have
            // nothing to put in place of %1.
            if (!templated || name == nullptr || name->kind != Name || name->said_blank.empty())
                return false;
        } else if (row.speech.find('%') != std::string_view::npos) {
            // Looks for any percent sign, not just %1, so a row with no name field to draw on
            // cannot have a placeholder, or part of one, read out.
            return false;
        }
        if (!row.caption.empty()) {
            // A caption is a fixed label in the same place, and captions one control.
            const std::size_t caption = IndexOf(row.caption);
            // The "not found" test has to come first, because the index is used right after it.
            // EditESkill passes with "LabelESkill": a label, bound to no field, in PanelCombat
            // like the number itself.
            if (caption == kControls.size() || kControls[caption].kind != Label ||
                kControls[caption].field || kControls[caption].in != row.in)
                return false;
            // Rows are told apart by address, since the row under test also sits in the table
            // being searched and would otherwise clash with its own caption.
            for (const Control& other : kControls) {
                if (&other != &row && other.caption == row.caption)
                    return false;
            }
        }
        // These two texts stand in for a typed name, so on a row of another kind they are a
        // mistake in the table.
        if (row.kind != Name && (!row.said_at_start.empty() || !row.said_blank.empty()))
            return false;
        // Allowed just for a label that shows a status field and has a spoken name to go with it,
        // such as LabelSumDie with "Dice total".
        if (row.announced_with_name && (row.kind != Label || !row.field || row.speech.empty() ||
                                        Info(*row.field).kind != FieldKind::Status))
            return false;
    }
    // A name field's own name does not follow what is typed into it.
    for (const Control& row : kControls) {
        // Because a name field has no template of its own, templates go one level deep: "%1 Skill"
        // draws on ELableEnemy, whose own spoken name is the fixed "Enemy name".
        if (row.kind == Name && (row.speech.empty() || row.speech_over))
            return false;
    }
    return true;
}

// The check takes the last number from kTabStops, while the message spells out 43. Adding a tab
// stop means changing both.
static_assert(TabsAreOneToTheLastEachOnce(), "tab numbers run from 1 to 43, each once");
static_assert(EveryFieldShownOnce(), "every field is shown by exactly one control");
static_assert(EveryNumberStepsByOneSpin(),
              "every spin steps a number field built before it, and every number field has "
              "exactly one spin");
static_assert(EveryKindHasWhatItNeeds(), "each row has what its kind needs");
static_assert(PanelsComeFirst(), "each panel is built before the rows placed in it");
static_assert(NamesAreUnique(), "every control has a name of its own");
static_assert(SpeechRefersToTheRightRows(),
              "every caption is a fixed label in the same place, every template names a name "
              "field that says what stands for it when blank");

} // namespace

// Refers to the one constant table, so the reference stays valid as long as the program runs. The
// two RowOf() functions below return positions in this same order.
const std::array<Control, kControlCount>& Controls() {
    return kControls;
}

// Turns the pointer from the two-argument RowOf() into an index by subtracting the start of the
// table; EditSkill gives 5. There is no null test because EveryFieldShownOnce guarantees a row for
// each field.
std::size_t RowOf(Field field) {
    return static_cast<std::size_t>(RowOf(kControls, field) - kControls.data());
}

// Unlike the lookup by field, this one can fail: an unknown name gives kControlCount, which is not
// a valid index.
std::size_t RowOf(std::string_view name) {
    return IndexOf(name);
}

namespace {

// Turns a row's own coordinates into coordinates on the form. BtnDie1 is at 40, 72 inside
// PanelDice, which is at 352, 344, so it comes out at 392, 416.
constexpr Point PlaceOnForm(const std::array<Control, kControlCount>& rows, const Control& row) {
    // A panel's row is already measured from the form, although its "in" is not Form. Without the
    // second test a panel would find itself below and have its place added twice, 704 instead of
    // 352 for PanelDice.
    if (row.in == In::Form || row.kind == Panel)
        return {row.left, row.top};
    for (const Control& panel : rows) {
        if (panel.kind == Panel && panel.in == row.in)
            return {panel.left + row.left, panel.top + row.top};
    }
    // Reached when the rows hold no panel for this one, which PanelsComeFirst rules out for
    // kControls. The function still needs a result for any rows passed in.
    return {row.left, row.top};
}

// Only the rows on the form itself count: a panel holds its rows inside its own box.
constexpr Size Content(const std::array<Control, kControlCount>& rows) {
    // Grows to the furthest right and bottom edges found, which may come from different rows.
    Size size;
    for (const Control& row : rows) {
        // Panels are kept despite their "in", because their boxes do take up room on the form.
        if (row.in != In::Form && row.kind != Panel)
            continue;
        // Edges are measured from the form's corner, so space left of and above a control is
        // counted too. MemoNotes reaches 360 + 273 = 633 across, and LabelHidden reaches 994 + 16
        // = 1010 down, the lowest edge in the table.
        size.width = std::max(size.width, row.left + row.width);
        size.height = std::max(size.height, row.top + row.height);
    }
    return size;
}

// Worked out at compile time from the completed rows, so it follows any change to the table
// without being updated by hand.
constexpr Size kContent = Content(kControls);

// Every row placed in a panel lies inside it.
constexpr bool PanelsHoldTheirRows() {
    for (const Control& row : kControls) {
        if (row.in == In::Form || row.kind == Panel)
            continue;
        // Every place other than Form and PanelDice is taken to be PanelCombat, so a further panel
        // would need a case of its own here. The names have to match those in the table.
        const Control& panel =
            kControls[IndexOf(row.in == In::PanelDice ? "PanelDice" : "PanelCombat")];
        // Touching the edge is allowed. BtnCombatLuck ends at 232 + 73 = 305 within a width of
        // 313, and BtnDefend at 192 + 25 = 217 within a height of 225. Spins are tested as well,
        // with the places Complete() gave them. Content() depends on this rule when it leaves out
        // the rows inside panels.
        if (row.left < 0 || row.top < 0 || row.left + row.width > panel.width ||
            row.top + row.height > panel.height)
            return false;
    }
    return true;
}
static_assert(PanelsHoldTheirRows(), "every row placed in a panel lies inside it");

} // namespace

// Uses the row's values and not its address, so a copy of a row gives the same answer as the row
// in the table.
Point PlaceOnForm(const Control& row) {
    return PlaceOnForm(kControls, row);
}

// The extent of the controls as laid out in the table, in the table's own units; it does not
// depend on the window's current size or scroll position.
Size ContentSize() {
    return kContent;
}

} // namespace tovrane
