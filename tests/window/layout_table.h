#pragma once

// The window's layout written out by hand, control by control, from the layout tables the
// window was designed from: the tests hold the built window to this table, so it must not
// be generated from the window's own control table. Column by column it is the design's
// table: name, kind, panel ("" for the window), left and top (from the window's scrolled
// area, or from the panel), width and height, starting text, font, the spin or limits
// column, and the place in the keyboard order (0 takes no focus).
//
// The font column names size and style only; the family is the platform's choice ("Arial"
// for the title, "MS Sans Serif" elsewhere in the design, both drawn in Liberation Sans
// here), and so is the title's Hebrew character set. An empty font is the window's, 11 px
// regular. The limits column is as the design gives it: a number field's spin and its
// range ("ScrollSkill 0 to 20"), a name's or die's typing limit ("max 7"), the notes'
// scroll bars, the check box's starting state. The spins are not rows of their own: by the
// design each sits at the right edge of its field, 15 px wide, with the field's top and
// height.

#include <array>
#include <string_view>

namespace tovrane::window_test {

enum class Designed { Label, Number, Name, Die, Button, Panel, Notes, Check };

struct DesignedControl {
    std::string_view name;
    Designed kind;
    std::string_view panel;
    int left;
    int top;
    int width;
    int height;
    std::string_view text;
    std::string_view font;
    std::string_view limits;
    int tab;
};

// The window: 671 x 445 outside, centred, titled "Tovrane", in the face colour.
inline constexpr int kDesignedOuterWidth = 671;
inline constexpr int kDesignedOuterHeight = 445;

// clang-format off
inline constexpr std::array kDesigned = [] {
    using enum Designed;
    return std::array<DesignedControl, 83>{{
    // Heading and attributes.
    {"LabelTovrane", Label, "", 192, 0, 217, 32, "Tovrane", "27 px bold underlined", "", 0},
    {"LabelCur", Label, "", 250, 56, 48, 16, "Current :", "15 px underlined", "", 0},
    {"LabelR", Label, "", 306, 56, 54, 16, "Restore :", "15 px underlined", "", 0},
    {"LabelIntial1", Label, "", 18, 86, 37, 16, "Initial", "13 px italic", "", 0},
    {"LabelSkill", Label, "", 58, 82, 55, 25, "Skill :", "20 px bold", "", 0},
    {"EditSkill", Number, "", 162, 80, 33, 28, "0", "16 px bold", "ScrollSkill 0 to 20", 1},
    {"EditCurSkill", Number, "", 258, 80, 33, 24, "0", "13 px", "ScrollCurSkill -10 to 20", 7},
    {"BtnR1", Button, "", 314, 80, 15, 25, "R", "", "", 40},
    {"LabelInitial2", Label, "", 18, 118, 37, 16, "Initial", "13 px italic", "", 0},
    {"LabelStamina", Label, "", 58, 112, 93, 25, "Stamina :", "20 px bold", "", 0},
    {"EditStamina", Number, "", 162, 112, 33, 24, "0", "13 px bold", "ScrollStamina 0 to 40", 2},
    {"EditCurStam", Number, "", 258, 112, 33, 24, "0", "13 px", "ScrollCurStam 0 to 40", 8},
    {"BtnR2", Button, "", 314, 112, 15, 25, "R", "", "", 41},
    {"LabelInitial3", Label, "", 18, 150, 37, 16, "Initial", "13 px italic", "", 0},
    {"LabelLuck", Label, "", 58, 144, 60, 25, "Luck :", "20 px bold", "", 0},
    {"EditLuck", Number, "", 162, 144, 33, 24, "0", "13 px bold", "ScrollLuck 0 to 30", 3},
    {"EditCurLuck", Number, "", 258, 144, 33, 24, "0", "13 px", "ScrollCurLuck -10 to 30", 9},
    {"BtnR3", Button, "", 314, 144, 15, 25, "R", "", "", 42},
    {"LabelInitial4", Label, "", 18, 182, 37, 16, "Initial", "13 px italic", "", 0},
    {"ELabelAdition", Name, "", 56, 176, 105, 25, "Aditional :", "20 px bold", "max 7", 13},
    {"EditAdit", Number, "", 162, 176, 33, 24, "0", "13 px bold", "ScrollAdit 0 to 30", 11},
    {"EditCurAdit", Number, "", 258, 176, 33, 24, "0", "13 px", "ScrollCurAdit -10 to 30", 12},
    {"BtnR4", Button, "", 314, 176, 15, 25, "R", "", "", 43},
    {"LabelModifiable2", Label, "", 58, 200, 78, 16, "(modifiable)", "15 px italic", "", 0},
    {"LabelRoll", Label, "", 370, 84, 158, 24, "Roll                   for :", "19 px", "", 0},
    {"LabelTraditionally", Label, "", 410, 88, 83, 16, "(traditionally)", "15 px italic", "", 0},
    {"BtnSkill", Button, "", 338, 128, 73, 25, "Skill", "", "", 4},
    {"BtnStamina", Button, "", 426, 128, 73, 25, "Stamina", "", "", 5},
    {"BtnLuck", Button, "", 506, 128, 73, 25, "Luck", "", "", 6},
    {"BtnLTest", Button, "", 376, 176, 121, 25, "Test Your Luck !", "", "", 10},
    {"LabelLTest", Label, "", 376, 216, 5, 13, "", "11 px bold", "", 0},

    // Additional counters.
    {"LabelAditStats", Label, "", 374, 240, 129, 20, "Aditional Stats :",
     "16 px bold underlined", "", 0},
    {"LabelMofifiable", Label, "", 514, 240, 78, 16, "(modifiable)", "15 px italic", "", 0},
    {"ELabelAditStat1", Name, "", 360, 268, 97, 17, "Gp :", "15 px bold underlined", "max 20", 27},
    {"EditAditStat1", Number, "", 458, 264, 87, 24, "0",
     "13 px", "ScrollerAditStat1 -10000 to 10000", 30},
    {"ELabelAditStat2", Name, "", 360, 288, 97, 17, "Provisions :",
     "15 px bold underlined", "max 20", 28},
    {"EditAditStat2", Number, "", 458, 288, 87, 24, "0",
     "13 px", "ScrollerAditStat2 -10000 to 10000", 31},
    {"BtnEat", Button, "", 568, 292, 41, 17, "Eat", "", "", 39},
    {"ELabelAditStat3", Name, "", 360, 312, 97, 17, "Time :",
     "15 px bold underlined", "max 20", 29},
    {"EditAditStat3", Number, "", 458, 312, 87, 24, "0",
     "13 px", "ScrollerAditStat3 -10000 to 10000", 32},

    // The dice panel and what it holds.
    {"PanelDice", Panel, "", 352, 344, 217, 121, "", "", "", 0},
    {"LabelDice", Label, "PanelDice", 96, 8, 41, 16, "Dice :", "13 px bold underlined", "", 0},
    {"EditDie1", Die, "PanelDice", 48, 38, 33, 21, "0", "11 px bold", "max 2", 14},
    {"EditDie2", Die, "PanelDice", 120, 38, 33, 21, "0", "", "max 2", 15},
    {"LabelSumDie", Label, "PanelDice", 168, 40, 5, 16, "", "13 px bold", "", 0},
    {"BtnDie1", Button, "PanelDice", 40, 72, 49, 25, "Roll 1 die", "", "", 16},
    {"BtnDie2", Button, "PanelDice", 112, 72, 49, 25, "Roll 2 die", "", "", 17},

    // The combat panel and what it holds.
    {"PanelCombat", Panel, "", 8, 240, 313, 225, "", "", "", 0},
    {"LabelCombat", Label, "PanelCombat", 96, 8, 62, 16, "Combat :",
     "13 px bold underlined", "", 0},
    {"LabelDbl2", Label, "PanelCombat", 187, 8, 3, 13, "", "", "", 0},
    {"LabelDbl1", Label, "PanelCombat", 203, 24, 3, 13, "", "", "", 0},
    {"LabelESkill", Label, "PanelCombat", 113, 32, 31, 16, "Skill :", "15 px underlined", "", 0},
    {"LabelAS", Label, "PanelCombat", 182, 32, 24, 16, "AS :", "15 px underlined", "", 0},
    {"ELableEnemy", Name, "PanelCombat", 8, 56, 89, 17, "The Enemy", "15 px bold", "max 7", 20},
    {"EditESkill", Number, "PanelCombat", 104, 52, 33, 24, "0",
     "13 px bold", "ScrollESkill -10 to 30", 18},
    {"LabelEAS", Label, "PanelCombat", 187, 56, 5, 16, "", "15 px bold", "", 0},
    {"BtnAttack", Button, "PanelCombat", 240, 56, 57, 25, "Attack !", "", "", 23},
    {"LabelEStam", Label, "PanelCombat", 33, 88, 55, 16, "Stamina :", "15 px underlined", "", 0},
    {"EditEStam", Number, "PanelCombat", 104, 84, 33, 24, "0", "13 px", "ScrollEStam 0 to 50", 25},
    {"LabelOutcome", Label, "PanelCombat", 174, 104, 5, 16, "", "15 px bold", "", 0},
    {"LabelASMod", Label, "PanelCombat", 89, 120, 75, 16, "AS Modifier :",
     "15 px underlined", "", 0},
    {"LabelYou", Label, "PanelCombat", 40, 144, 28, 16, "You", "13 px bold", "", 0},
    {"EditASMod", Number, "PanelCombat", 104, 140, 33, 24, "0",
     "13 px", "ScrollASMod -10 to 30", 19},
    {"LabelYAS", Label, "PanelCombat", 187, 144, 5, 16, "", "15 px bold", "", 0},
    {"BtnCombatLuck", Button, "PanelCombat", 232, 144, 73, 25, "Use Luck", "13 px", "", 26},
    {"LabelESkill2", Label, "PanelCombat", 113, 168, 31, 16, "Skill :", "15 px underlined", "", 0},
    {"ELableEnemy2", Name, "PanelCombat", 8, 192, 89, 17, "Side Enemy", "15 px bold", "max 7", 21},
    {"EditESkill2", Number, "PanelCombat", 104, 188, 33, 24, "0",
     "13 px", "ScrollESkill2 -10 to 30", 22},
    {"LabelEAS2", Label, "PanelCombat", 187, 192, 5, 16, "", "15 px bold", "", 0},
    {"BtnDefend", Button, "PanelCombat", 240, 192, 57, 25, "Defend !", "", "", 24},

    // The lower part, reached by scrolling.
    {"LabelBackPack", Label, "", 14, 488, 191, 20, "BackPack / Equipment :",
     "16 px bold underlined", "", 0},
    {"LabelNotes", Label, "", 366, 488, 115, 20, "Hints / Notes :", "16 px bold underlined", "", 0},
    {"MemoBackPack", Notes, "", 8, 520, 345, 233, "", "", "vertical scroll bar", 33},
    {"MemoNotes", Notes, "", 360, 520, 273, 233, "", "", "both scroll bars", 34},
    {"LabelParams", Label, "", 246, 792, 103, 20, "Paramaters :", "16 px bold underlined", "", 0},
    {"CBoxDbl", Check, "", 216, 832, 201, 17, "Notify on Rolling a Double in combat",
     "", "starts off", 35},
    {"LabelEDmg", Label, "", 209, 866, 147, 16, "Damage enemy makes :", "15 px underlined", "", 0},
    {"EditEDmg", Number, "", 360, 862, 33, 24, "2", "13 px", "ScrollEDmg 0 to 50", 36},
    {"LabelYDmg", Label, "", 225, 898, 121, 16, "Damage you make :", "15 px underlined", "", 0},
    {"EditYDmg", Number, "", 360, 894, 33, 24, "2", "13 px", "ScrollYDmg 0 to 50", 37},
    {"LabelProvAdd", Label, "", 241, 930, 96, 16, "Provisions add :", "15 px underlined", "", 0},
    {"EditProvAdd", Number, "", 360, 926, 33, 24, "4", "13 px", "ScrollProvAdd 0 to 50", 38},
    {"LabelHidden", Label, "", 57, 994, 3, 16, "", "15 px underlined", "", 0},
    }};
}();
// clang-format on

} // namespace tovrane::window_test
