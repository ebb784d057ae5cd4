/*
 * Lays out the window as constant data: a table of faces and a table of controls, handed out by
 * reference through two accessors. Small constexpr builders, one for each shape of row, turn the
 * few values a row needs into a full Control and put zeros or empties in the rest. BuildControls
 * then walks the control table once from top to bottom, makes a widget per row, and picks fonts by
 * a row's face and parents by its place. The order of the rows therefore matters: a panel must
 * precede the controls in it, and a number must precede the spin that steps it.
 */
#include "window/controls.h"

#include "sheet/operations.h"

namespace tovrane {

namespace {

// Row builders, one per kind, so that each row below names only what it needs.

constexpr Control Title(std::string_view name, int left, int top, int width, int height,
                        std::string_view text, Face face) {
    // The values are positional, so the zeros and empty braces hold places and can't be dropped
    // from the middle. Kind::Heading differs from Kind::Label in the builder only by being centred
    // in its box instead of set to the left.
    return {name, Kind::Heading, In::Form, left, top, width, height, text, face, 0, 0, 0, {}, {}};
}

// Fixed text, bound to no field: with the field left empty, the widget's text comes from the row
// itself. Tab 0 keeps it out of the keyboard order.
constexpr Control Label(In in, std::string_view name, int left, int top, int width, int height,
                        std::string_view text, Face face) {
    return {name, Kind::Label, in, left, top, width, height, text, face, 0, 0, 0, {}, {}};
}

// A label that shows a field. It has no text parameter because the builder takes a bound control's
// starting text from the field's info and would ignore one given here. It stays Kind::Label, so
// the presence of a field is what gets it bound to the sheet.
constexpr Control Status(In in, Field field, std::string_view name, int left, int top, int width,
                         int height, Face face) {
    return {name, Kind::Label, in, left, top, width, height, {}, face, 0, 0, 0, {}, field};
}

// An edit for a number. The field is required, since the builder dereferences it unchecked. The
// zero before the tab means no length limit: the builder calls setMaxLength only for a limit above
// 0. No range is given here either; the bounds belong to the spin's row.
constexpr Control Number(In in, Field field, std::string_view name, int left, int top, int width,
                         int height, Face face, int tab, std::string_view speech) {
    return {name, Kind::Number, in, left, top, width, height, {}, face, 0, 0, tab, speech, field};
}

// Low and high are the bounds handed to the spin. Its row must follow its number's row, because
// the builder looks up an edit that is already bound and dereferences the result. In the table a
// spin touches its number's right edge and shares its top and height: EditSkill at 162, 33 wide,
// puts ScrollSkill at 195.
constexpr Control Spin(In in, std::string_view name, int left, int top, int width, int height,
                       std::int32_t low, std::int32_t high, std::string_view speech) {
    // The high bound goes in the place where Name and Dice put their length limit. Tab 0 makes the
    // builder set NoFocus, so the keyboard order passes from number to number.
    return {name, Kind::Spin,   in,  left, top, width,  height,
            {},   Face::Window, low, high, 0,   speech, {}};
}

// An editable caption with a length limit, 7 or 20 in the table. When the layout's font family
// isn't installed, the builder narrows the starting name to the width less 5 px of margins: 100 px
// for ELabelAdition's 105.
constexpr Control Name(In in, Field field, std::string_view name, int left, int top, int width,
                       int height, Face face, int limit, int tab, std::string_view speech) {
    return {name, Kind::Name, in, left, top, width, height, {}, face, 0, limit, tab, speech, field};
}

// Built by the same code as a number, but with a limit of 2, so the edit accepts at most two
// characters.
constexpr Control Dice(In in, Field field, std::string_view name, int left, int top, int width,
                       int height, Face face, int tab, std::string_view speech) {
    return {name, Kind::Dice, in, left, top, width, height, {}, face, 0, 2, tab, speech, field};
}

// The click is handed to the window's press callback when the button is clicked. Speech may be
// left out where the caption says enough, as with "Attack !"; the four buttons captioned "R" need
// it to be told apart. The builder allows the caption the width less 8 px, so a 15 px wide "R"
// button has 7 px for its letter.
constexpr Control Button(In in, std::string_view name, int left, int top, int width, int height,
                         std::string_view text, Face face, int tab, Click click,
                         std::string_view speech = {}) {
    return {name, Kind::Button, in,     left, top,  width, height, text, face, 0,
            0,    tab,          speech, {},   click};
}

// Here the place is the one the panel itself becomes, not the one it sits in: the builder always
// parents a panel to the scrolled content, then records it as the parent for later rows naming
// that place. A child's row above its panel's would dereference a null parent.
constexpr Control Panel(In panel, std::string_view name, int left, int top, int width, int height,
                        std::string_view speech) {
    return {name, Kind::Panel,  panel, left, top, width,  height,
            {},   Face::Window, 0,     0,    0,   speech, {}};
}

constexpr Control Notes(Field field, std::string_view name, int left, int top, int width,
                        int height, bool both_bars, int tab, std::string_view speech) {
    // The nullptr stands for the click, given only to reach both_bars, the last value. That flag
    // shows or hides the horizontal scroll bar; the vertical one is always shown.
    return {name,         Kind::Notes, In::Form, left, top,    width, height,  {},
            Face::Window, 0,           0,        tab,  speech, field, nullptr, both_bars};
}

// Takes no field, because the builder binds it through BindSwitch, which is given the check box
// alone. The caption is fitted to the width less the style's indicator and spacing, so a style
// with a wider box leaves it less room.
constexpr Control Check(std::string_view name, int left, int top, int width, int height,
                        std::string_view text, int tab) {
    return {name, Kind::Check,  In::Form, left, top, width, height,
            text, Face::Window, 0,        0,    tab, {},    {}};
}

// Positions count from the top left corner of the place named, so moving a panel's row moves all
// its controls with it.
constexpr In F = In::Form;
// For example, EditDie1 at 48, 38 in the panel at 352, 344 appears at 400, 382 in the content.
constexpr In D = In::PanelDice;
constexpr In C = In::PanelCombat;
using enum Face;
using enum Field;

// clang-format off
constexpr std::array<FaceSpec, kFaceCount> kFaces{{
    //  px   bold   italic underline stretch
    {11, false, false, false, 100}, // Window
    {27, true,  false, true,  100}, // Heading
    {13, false, false, false, 100}, // Plain13
    {19, false, false, false,  95}, // Plain19
    {11, true,  false, false, 100}, // Bold11
    {13, true,  false, false, 100}, // Bold13
    {15, true,  false, false,  97}, // Bold15
    {16, true,  false, false, 100}, // Bold16
    {20, true,  false, false, 100}, // Bold20
    {13, false, true,  false, 100}, // Italic13
    {15, false, true,  false,  96}, // Italic15
    {15, false, false, true,   83}, // Under15Narrow
    {15, false, false, true,   87}, // Under15
    {15, false, false, true,   89}, // Under15Wide
    {13, true,  false, true,  100}, // BoldUnder13
    {15, true,  false, true,  100}, // BoldUnder15
    {16, true,  false, true,  100}, // BoldUnder16
}};

// Bare names such as Heading or Bold16 are faces, and names such as EditSkill are fields. Tab
// numbers run from 1 to 43, independent of row order; one left out puts a null widget in the
// keyboard chain, and one used twice drops the earlier widget from it. Too many rows won't
// compile, but too few leave blank ones at the end. Later siblings are drawn over earlier ones,
// which is how "(traditionally)" shows on top of the "Roll" label.
constexpr std::array<Control, kControlCount> kControls{{
    // Heading and attributes.
    Title("LabelTovrane", 192, 0, 217, 32, "Tovrane", Heading),
    Label(F, "LabelCur", 250, 56, 48, 16, "Current :", Under15Narrow),
    Label(F, "LabelR", 306, 56, 54, 16, "Restore :", Under15),
    Label(F, "LabelIntial1", 18, 86, 37, 16, "Initial", Italic13),
    Label(F, "LabelSkill", 58, 82, 55, 25, "Skill :", Bold20),
    Number(F, EditSkill, "EditSkill", 162, 80, 33, 28, Bold16, 1, "Initial Skill"),
    Spin(F, "ScrollSkill", 195, 80, 15, 28, 0, 20, "Step Initial Skill"),
    Number(F, EditCurSkill, "EditCurSkill", 258, 80, 33, 24, Plain13, 7, "Current Skill"),
    Spin(F, "ScrollCurSkill", 291, 80, 15, 24, -10, 20, "Step Current Skill"),
    Button(F, "BtnR1", 314, 80, 15, 25, "R", Window, 40, BtnR1Click, "Restore Skill"),
    Label(F, "LabelInitial2", 18, 118, 37, 16, "Initial", Italic13),
    Label(F, "LabelStamina", 58, 112, 93, 25, "Stamina :", Bold20),
    Number(F, EditStamina, "EditStamina", 162, 112, 33, 24, Bold13, 2, "Initial Stamina"),
    Spin(F, "ScrollStamina", 195, 112, 15, 24, 0, 40, "Step Initial Stamina"),
    Number(F, EditCurStam, "EditCurStam", 258, 112, 33, 24, Plain13, 8, "Current Stamina"),
    Spin(F, "ScrollCurStam", 291, 112, 15, 24, 0, 40, "Step Current Stamina"),
    Button(F, "BtnR2", 314, 112, 15, 25, "R", Window, 41, BtnR2Click, "Restore Stamina"),
    Label(F, "LabelInitial3", 18, 150, 37, 16, "Initial", Italic13),
    Label(F, "LabelLuck", 58, 144, 60, 25, "Luck :", Bold20),
    Number(F, EditLuck, "EditLuck", 162, 144, 33, 24, Bold13, 3, "Initial Luck"),
    Spin(F, "ScrollLuck", 195, 144, 15, 24, 0, 30, "Step Initial Luck"),
    Number(F, EditCurLuck, "EditCurLuck", 258, 144, 33, 24, Plain13, 9, "Current Luck"),
    Spin(F, "ScrollCurLuck", 291, 144, 15, 24, -10, 30, "Step Current Luck"),
    Button(F, "BtnR3", 314, 144, 15, 25, "R", Window, 42, BtnR3Click, "Restore Luck"),
    Label(F, "LabelInitial4", 18, 182, 37, 16, "Initial", Italic13),
    Name(F, ELabelAdition, "ELabelAdition", 56, 176, 105, 25, Bold20, 7, 13,
         "Name of the additional attribute"),
    Number(F, EditAdit, "EditAdit", 162, 176, 33, 24, Bold13, 11, "Initial additional attribute"),
    Spin(F, "ScrollAdit", 195, 176, 15, 24, 0, 30, "Step Initial additional attribute"),
    Number(F, EditCurAdit, "EditCurAdit", 258, 176, 33, 24, Plain13, 12,
           "Current additional attribute"),
    Spin(F, "ScrollCurAdit", 291, 176, 15, 24, -10, 30, "Step Current additional attribute"),
    Button(F, "BtnR4", 314, 176, 15, 25, "R", Window, 43, BtnR4Click,
           "Restore additional attribute"),
    Label(F, "LabelModifiable2", 58, 200, 78, 16, "(modifiable)", Italic15),
    // "Roll", 19 spaces, "for :": "(traditionally)" sits in the gap.
    Label(F, "LabelRoll", 370, 84, 158, 24, "Roll                   for :", Plain19),
    Label(F, "LabelTraditionally", 410, 88, 83, 16, "(traditionally)", Italic15),
    Button(F, "BtnSkill", 338, 128, 73, 25, "Skill", Window, 4, BtnSkillClick, "Roll Skill"),
    Button(F, "BtnStamina", 426, 128, 73, 25, "Stamina", Window, 5, BtnStaminaClick,
           "Roll Stamina"),
    Button(F, "BtnLuck", 506, 128, 73, 25, "Luck", Window, 6, BtnLuckClick, "Roll Luck"),
    Button(F, "BtnLTest", 376, 176, 121, 25, "Test Your Luck !", Window, 10, BtnLTestClick),
    Status(F, LabelLTest, "LabelLTest", 376, 216, 5, 13, Bold11),

    // Additional counters.
    Label(F, "LabelAditStats", 374, 240, 129, 20, "Aditional Stats :", BoldUnder16),
    Label(F, "LabelMofifiable", 514, 240, 78, 16, "(modifiable)", Italic15),
    Name(F, ELabelAditStat1, "ELabelAditStat1", 360, 268, 97, 17, BoldUnder15, 20, 27,
         "Name of counter 1"),
    Number(F, EditAditStat1, "EditAditStat1", 458, 264, 87, 24, Plain13, 30, "Counter 1"),
    Spin(F, "ScrollerAditStat1", 545, 264, 15, 24, -10000, 10000, "Step Counter 1"),
    Name(F, ELabelAditStat2, "ELabelAditStat2", 360, 288, 97, 17, BoldUnder15, 20, 28,
         "Name of counter 2"),
    Number(F, EditAditStat2, "EditAditStat2", 458, 288, 87, 24, Plain13, 31,
           "Counter 2, provisions"),
    Spin(F, "ScrollerAditStat2", 545, 288, 15, 24, -10000, 10000, "Step Counter 2"),
    Button(F, "BtnEat", 568, 292, 41, 17, "Eat", Window, 39, BtnEatClick, "Eat a provision"),
    Name(F, ELabelAditStat3, "ELabelAditStat3", 360, 312, 97, 17, BoldUnder15, 20, 29,
         "Name of counter 3"),
    Number(F, EditAditStat3, "EditAditStat3", 458, 312, 87, 24, Plain13, 32, "Counter 3"),
    Spin(F, "ScrollerAditStat3", 545, 312, 15, 24, -10000, 10000, "Step Counter 3"),

    // Dice panel.
    Panel(D, "PanelDice", 352, 344, 217, 121, "Dice"),
    Label(D, "LabelDice", 96, 8, 41, 16, "Dice :", BoldUnder13),
    Dice(D, EditDie1, "EditDie1", 48, 38, 33, 21, Bold11, 14, "First die"),
    Dice(D, EditDie2, "EditDie2", 120, 38, 33, 21, Window, 15, "Second die"),
    Status(D, LabelSumDie, "LabelSumDie", 168, 40, 5, 16, Bold13),
    Button(D, "BtnDie1", 40, 72, 49, 25, "Roll 1 die", Window, 16, BtnDie1Click),
    Button(D, "BtnDie2", 112, 72, 49, 25, "Roll 2 die", Window, 17, BtnDie2Click),

    // Combat panel: the enemy's row, the enemy's Stamina, the outcome, your row, and the
    // side enemy's row; attack strengths in a column under "AS :".
    Panel(C, "PanelCombat", 8, 240, 313, 225, "Combat"),
    Label(C, "LabelCombat", 96, 8, 62, 16, "Combat :", BoldUnder13),
    Status(C, LabelDbl2, "LabelDbl2", 187, 8, 3, 13, Window),
    Status(C, LabelDbl1, "LabelDbl1", 203, 24, 3, 13, Window),
    Label(C, "LabelESkill", 113, 32, 31, 16, "Skill :", Under15),
    Label(C, "LabelAS", 182, 32, 24, 16, "AS :", Under15Narrow),
    Name(C, ELableEnemy, "ELableEnemy", 8, 56, 89, 17, Bold15, 7, 20, "Enemy name"),
    Number(C, EditESkill, "EditESkill", 104, 52, 33, 24, Bold13, 18, "Enemy Skill"),
    Spin(C, "ScrollESkill", 137, 52, 15, 24, -10, 30, "Step Enemy Skill"),
    Status(C, LabelEAS, "LabelEAS", 187, 56, 5, 16, Bold15),
    Button(C, "BtnAttack", 240, 56, 57, 25, "Attack !", Window, 23, BtnAttackClick),
    Label(C, "LabelEStam", 33, 88, 55, 16, "Stamina :", Under15),
    Number(C, EditEStam, "EditEStam", 104, 84, 33, 24, Plain13, 25, "Enemy Stamina"),
    Spin(C, "ScrollEStam", 137, 84, 15, 24, 0, 50, "Step Enemy Stamina"),
    Status(C, LabelOutcome, "LabelOutcome", 174, 104, 5, 16, Bold15),
    Label(C, "LabelASMod", 89, 120, 75, 16, "AS Modifier :", Under15),
    Label(C, "LabelYou", 40, 144, 28, 16, "You", Bold13),
    Number(C, EditASMod, "EditASMod", 104, 140, 33, 24, Plain13, 19, "Attack strength modifier"),
    Spin(C, "ScrollASMod", 137, 140, 15, 24, -10, 30, "Step Attack strength modifier"),
    Status(C, LabelYAS, "LabelYAS", 187, 144, 5, 16, Bold15),
    Button(C, "BtnCombatLuck", 232, 144, 73, 25, "Use Luck", Plain13, 26, BtnCombatLuckClick),
    Label(C, "LabelESkill2", 113, 168, 31, 16, "Skill :", Under15),
    Name(C, ELableEnemy2, "ELableEnemy2", 8, 192, 89, 17, Bold15, 7, 21, "Side enemy name"),
    Number(C, EditESkill2, "EditESkill2", 104, 188, 33, 24, Plain13, 22, "Side enemy Skill"),
    Spin(C, "ScrollESkill2", 137, 188, 15, 24, -10, 30, "Step Side enemy Skill"),
    Status(C, LabelEAS2, "LabelEAS2", 187, 192, 5, 16, Bold15),
    Button(C, "BtnDefend", 240, 192, 57, 25, "Defend !", Window, 24, BtnDefendClick),

    // Lower part, reached by scrolling.
    Label(F, "LabelBackPack", 14, 488, 191, 20, "BackPack / Equipment :", BoldUnder16),
    Label(F, "LabelNotes", 366, 488, 115, 20, "Hints / Notes :", BoldUnder16),
    Notes(MemoBackPack, "MemoBackPack", 8, 520, 345, 233, false, 33, "Backpack"),
    Notes(MemoNotes, "MemoNotes", 360, 520, 273, 233, true, 34, "Hints and notes"),
    Label(F, "LabelParams", 246, 792, 103, 20, "Paramaters :", BoldUnder16),
    Check("CBoxDbl", 216, 832, 201, 17, "Notify on Rolling a Double in combat", 35),
    Label(F, "LabelEDmg", 209, 866, 147, 16, "Damage enemy makes :", Under15Wide),
    Number(F, EditEDmg, "EditEDmg", 360, 862, 33, 24, Plain13, 36, "Damage the enemy makes"),
    Spin(F, "ScrollEDmg", 393, 862, 15, 24, 0, 50, "Step Damage the enemy makes"),
    Label(F, "LabelYDmg", 225, 898, 121, 16, "Damage you make :", Under15Wide),
    Number(F, EditYDmg, "EditYDmg", 360, 894, 33, 24, Plain13, 37, "Damage you make"),
    Spin(F, "ScrollYDmg", 393, 894, 15, 24, 0, 50, "Step Damage you make"),
    Label(F, "LabelProvAdd", 241, 930, 96, 16, "Provisions add :", Under15Wide),
    Number(F, EditProvAdd, "EditProvAdd", 360, 926, 33, 24, Plain13, 38,
           "Stamina a provision adds"),
    Spin(F, "ScrollProvAdd", 393, 926, 15, 24, 0, 50, "Step Stamina a provision adds"),
    // Never shows text; as the lowest control it sets how far the window scrolls.
    Label(F, "LabelHidden", 57, 994, 3, 16, {}, Under15Wide),
}};
// clang-format on

} // namespace

// BuildControls makes a font from each entry and picks one by casting a row's Face to an index, so
// the entries must stay in the order of the Face enumerators. Rows with Face::Window get no font
// set and keep the application's.
const std::array<FaceSpec, kFaceCount>& Faces() {
    return kFaces;
}

// The table is constant and lives as long as the program, so references to its rows stay valid. A
// row's index also identifies its widget: BuiltControls::widgets[i] is made from Controls()[i].
const std::array<Control, kControlCount>& Controls() {
    return kControls;
}

} // namespace tovrane
