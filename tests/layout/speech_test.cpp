// What a screen reader is told, from the table and the sheet alone: the names said inside
// other names, each control's spoken name as the sheet stands, and the words after a press.

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "layout/controls.h"
#include "layout/speech.h"
#include "sheet/sheet.h"
#include "tests/case_table.h"
#include "tests/layout/noting_sheet.h"
#include "tests/scripted_dice.h"

namespace tovrane {
namespace {

using testing::CaseName;
using testing::CaseRows;
using testing::Json;

struct SaidCase {
    const char* title;
    Field name;
    std::string text;
    std::string said;
};

std::ostream& operator<<(std::ostream& out, const SaidCase& c) {
    return out << c.title;
}

class Said : public ::testing::TestWithParam<SaidCase> {};

TEST_P(Said, AsTheNameIsSaidInsideOthers) {
    EXPECT_EQ(SaidName(GetParam().name, GetParam().text), GetParam().said);
}

// Spaces at both ends and colons at the end are dropped in any mixture, so " Mana: :" is Mana.
// Some starting texts are replaced by other words, but only on an exact match with the text as
// typed: "The Enemy " with a space after it is merely trimmed. A name with nothing left falls back
// to a fixed one, as " : :" becomes Counter 3. The last two rows end in bytes outside ASCII that
// are no space and must come through whole.
INSTANTIATE_TEST_SUITE_P(
    Layout, Said,
    ::testing::Values(
        SaidCase{"Typed", Field::ELableEnemy, "Orc", "Orc"},
        SaidCase{"TypedWithSpacesInside", Field::ELableEnemy, "Big Orc", "Big Orc"},
        SaidCase{"TrailingColonDropped", Field::ELabelAditStat1, "Gold :", "Gold"},
        SaidCase{"EveryTrailingColonDropped", Field::ELabelAdition, " Mana: :", "Mana"},
        SaidCase{"ColonInsideKept", Field::ELabelAditStat3, "Day:night", "Day:night"},
        SaidCase{"LeadingColonKept", Field::ELabelAditStat3, ":Time", ":Time"},
        SaidCase{"Trimmed", Field::ELabelAditStat2, "  Meals\t", "Meals"},
        SaidCase{"TrimmedOfUnicodeSpaces", Field::ELabelAditStat2, "\u00A0Meals\u3000:\u2003",
                 "Meals"},
        SaidCase{"StartingTextInOtherWords", Field::ELableEnemy, "The Enemy", "Enemy"},
        SaidCase{"SideEnemysStartingText", Field::ELableEnemy2, "Side Enemy", "Side enemy"},
        SaidCase{"AttributesStartingText", Field::ELabelAdition,
                 "Aditional :", "additional attribute"},
        SaidCase{"StartingTextOnlyWhenExact", Field::ELableEnemy, "The Enemy ", "The Enemy"},
        SaidCase{"StartingTextRetypedShort", Field::ELableEnemy, "The Ene", "The Ene"},
        SaidCase{"CounterStartingTextAsItStands", Field::ELabelAditStat1, "Gp :", "Gp"},
        SaidCase{"BlankCounter", Field::ELabelAditStat1, "", "Counter 1"},
        SaidCase{"ColonsAndSpacesOnlyAreBlank", Field::ELabelAditStat3, " : :", "Counter 3"},
        SaidCase{"BlankEnemy", Field::ELableEnemy, "  ", "Enemy"},
        SaidCase{"BlankSideEnemy", Field::ELableEnemy2, ":", "Side enemy"},
        SaidCase{"BlankAttribute", Field::ELabelAdition, "", "additional attribute"},
        SaidCase{"NotSpaceAtTheEnd", Field::ELableEnemy, "Orc\u00E9", "Orc\u00E9"},
        SaidCase{"LoneSurrogateKept", Field::ELableEnemy, "Orc\xED\xA0\x80", "Orc\xED\xA0\x80"}),
    [](const auto& info) { return std::string(info.param.title); });

// Spoken names as the sheet stands: the names typed, and which rows follow them.
struct NameCase {
    const char* title;
    std::vector<std::pair<Field, std::string>> typed;
    std::vector<std::pair<std::string, std::string>> names; // control, spoken name
};

std::ostream& operator<<(std::ostream& out, const NameCase& c) {
    return out << c.title;
}

class Spoken : public ::testing::TestWithParam<NameCase> {};

TEST_P(Spoken, NamesAsTheSheetStands) {
    // A new sheet already holds its starting texts, which is why the AtTheStart case types nothing
    // and still expects names such as Gp and Provisions.
    MemorySheet sheet;
    for (const auto& [field, text] : GetParam().typed)
        sheet.SetText(field, text);
    for (const auto& [control, name] : GetParam().names) {
        const std::size_t row = RowOf(control);
        ASSERT_LT(row, kControlCount) << control;
        EXPECT_EQ(SpokenName(row, sheet), name) << control;
    }
}

// A field, its scroller and its label may share a name, which follows the typed text of the name
// field they belong to. The name fields themselves are called by their role: ELabelAditStat1 stays
// "Name of counter 1" with "Gold :" typed in it, or the listener could not tell what the field is
// for. In NamesTyped the second counter is not typed, so EditAditStat2 keeps Provisions, which
// shows that one counter's name does not reach another's controls.
INSTANTIATE_TEST_SUITE_P(
    Layout, Spoken,
    ::testing::Values(NameCase{"AtTheStart",
                               {},
                               {{"EditSkill", "Initial Skill"},
                                {"ScrollSkill", "Initial Skill"},
                                {"EditCurStam", "Current Stamina"},
                                {"BtnR1", "Restore Skill"},
                                {"BtnLTest", "Test Your Luck !"},
                                {"BtnDie2", "Roll 2 die"},
                                {"CBoxDbl", "Notify on Rolling a Double in combat"},
                                {"EditAdit", "Initial additional attribute"},
                                {"ScrollCurAdit", "Current additional attribute"},
                                {"BtnR4", "Restore additional attribute"},
                                {"ELabelAdition", "Name of the additional attribute"},
                                {"EditESkill", "Enemy Skill"},
                                {"LabelESkill", "Enemy Skill"},
                                {"EditEStam", "Enemy Stamina"},
                                {"LabelEStam", "Enemy Stamina"},
                                {"LabelEAS", "Enemy's attack strength"},
                                {"EditESkill2", "Side enemy Skill"},
                                {"LabelEAS2", "Side enemy's attack strength"},
                                {"ELableEnemy", "Enemy name"},
                                {"EditAditStat1", "Gp"},
                                {"ScrollerAditStat2", "Provisions"},
                                {"EditAditStat3", "Time"},
                                {"EditASMod", "Attack strength modifier"},
                                {"LabelASMod", "Attack strength modifier"},
                                {"LabelEDmg", "Damage the enemy makes"},
                                {"LabelSumDie", "Dice total"},
                                {"PanelCombat", "Combat"},
                                {"PanelDice", "Dice"},
                                {"MemoNotes", "Hints and notes"},
                                {"LabelTovrane", "Tovrane"},
                                {"LabelAditStats", "Aditional Stats :"},
                                {"LabelHidden", ""}}},
                      NameCase{"NamesTyped",
                               {{Field::ELabelAditStat1, "Gold :"},
                                {Field::ELableEnemy, "Orc"},
                                {Field::ELableEnemy2, "Goblin"},
                                {Field::ELabelAdition, "Magic:"}},
                               {{"EditAditStat1", "Gold"},
                                {"ScrollerAditStat1", "Gold"},
                                {"EditESkill", "Orc Skill"},
                                {"ScrollESkill", "Orc Skill"},
                                {"LabelESkill", "Orc Skill"},
                                {"EditEStam", "Orc Stamina"},
                                {"LabelEAS", "Orc's attack strength"},
                                {"EditESkill2", "Goblin Skill"},
                                {"LabelEAS2", "Goblin's attack strength"},
                                {"EditAdit", "Initial Magic"},
                                {"EditCurAdit", "Current Magic"},
                                {"ScrollCurAdit", "Current Magic"},
                                {"BtnR4", "Restore Magic"},
                                {"EditAditStat2", "Provisions"},
                                {"ELableEnemy", "Enemy name"},
                                {"ELabelAditStat1", "Name of counter 1"}}},
                      NameCase{"NamesBlank",
                               {{Field::ELabelAditStat1, " : "},
                                {Field::ELableEnemy, ""},
                                {Field::ELabelAdition, "::"}},
                               {{"EditAditStat1", "Counter 1"},
                                {"EditEStam", "Enemy Stamina"},
                                {"LabelEAS", "Enemy's attack strength"},
                                {"BtnR4", "Restore additional attribute"}}},
                      NameCase{
                          "StartingNameRetyped",
                          {{Field::ELableEnemy, "The Ene"}, {Field::ELableEnemy2, "Side Enemy"}},
                          {{"EditEStam", "The Ene Stamina"}, {"EditESkill2", "Side enemy Skill"}}}),
    [](const auto& info) { return std::string(info.param.title); });

// Every row a player or a screen reader reaches has a name, and the controls the keyboard
// reaches are told apart by theirs.
TEST(SpokenNames, EveryFocusedControlHasANameOfItsOwn) {
    const MemorySheet sheet;
    std::vector<std::string> names;
    for (std::size_t row = 0; row < kControlCount; ++row) {
        const Control& control = Controls()[row];
        // The one row whose spoken name is empty, as the AtTheStart case expects; every other row
        // must have one.
        if (control.name == "LabelHidden")
            continue;
        const std::string name = SpokenName(row, sheet);
        EXPECT_FALSE(name.empty()) << control.name;
        // Only rows with a tab above zero have to differ. Others may repeat a name, as LabelESkill
        // says the same as EditESkill.
        if (control.tab > 0) {
            // Counts among the names gathered so far, before this one is added, so any match is an
            // earlier control.
            EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name;
            names.push_back(name);
        }
    }
    // Ties the constant to the table: a control given or denied a tab place without a change to
    // kTabStops fails here.
    EXPECT_EQ(names.size(), kTabStops);
}

// The press cases both front ends run: the words after each of the fourteen buttons.
class Presses : public ::testing::TestWithParam<Json> {};

// Sets up the sheet and the dice from the row, presses one button, then compares the dice drawn,
// the fields listed and the words announced.
TEST_P(Presses, WriteTheirFieldsAndAreAnnouncedInTheOrderWritten) {
    const Json& c = GetParam();
    testing::NotingSheet sheet;
    for (const auto& [control, text] : c["set"].Object()) {
        const Control& row = Controls()[RowOf(control)];
        ASSERT_TRUE(row.field) << control;
        // Goes through Sheet() to the sheet inside, past the noting. Set on the outer sheet, these
        // fields would count as written by the press and be passed to AnnouncedWords with the
        // rest.
        sheet.Sheet().SetText(*row.field, text.String());
    }
    sheet.Sheet().SetCBoxDbl(c["check"].Bool());
    // The click is given the sheet alone, so the faces have to be scripted before it.
    testing::ScriptedDice dice{};
    for (const Json& face : c["dice"].Array())
        dice.Add(face.Int());

    const std::size_t button = RowOf(c["button"].String());
    ASSERT_LT(button, kControlCount);
    ASSERT_EQ(Controls()[button].kind, Kind::Button);
    // The assertions above come first because a row that is no button must not get this far.
    Controls()[button].click(sheet);

    // The press must use exactly the faces listed: one left over fails just as one too many does.
    EXPECT_EQ(dice.Drawn(), c["dice"].Array().size());
    // Compares the listed controls only, so a row names each field whose final text matters to it.
    for (const auto& [control, text] : c["expected"].Object())
        EXPECT_EQ(sheet.Text(*Controls()[RowOf(control)].field), text.String()) << control;
    // Written() has each field once, at the place of its first write, while its text is read from
    // the sheet after the press. A field cleared and then filled is therefore said once, with its
    // last text.
    EXPECT_EQ(AnnouncedWords(sheet.Written(), sheet), c["words"].String());
}

INSTANTIATE_TEST_SUITE_P(Cases, Presses, ::testing::ValuesIn(CaseRows("presses")),
                         [](const auto& info) { return CaseName(info.param); });

// Guards the table itself: a button added to the form without a row in presses fails here by name,
// where the cases above would simply not mention it.
TEST(PressCases, EveryButtonIsPressed) {
    std::vector<std::string> pressed;
    for (const Json& c : CaseRows("presses"))
        pressed.push_back(c["button"].String());
    for (const Control& row : Controls()) {
        if (row.kind == Kind::Button) {
            EXPECT_NE(std::find(pressed.begin(), pressed.end(), row.name), pressed.end())
                << row.name;
        }
    }
}

// The two double notices are empty on a new sheet, and an empty one is left out even though it was
// written. With both written and only the second filled, its text is the whole announcement, with
// no name before it and no comma for the first.
TEST(Announced, NothingWrittenOrOnlyNoticesClearedIsNoChange) {
    MemorySheet sheet;
    EXPECT_EQ(AnnouncedWords({}, sheet), "No change");
    EXPECT_EQ(AnnouncedWords({Field::LabelDbl1, Field::LabelDbl2}, sheet), "No change");
    sheet.SetText(Field::LabelDbl2, "Enemy rolled a Double 4");
    EXPECT_EQ(AnnouncedWords({Field::LabelDbl1, Field::LabelDbl2}, sheet),
              "Enemy rolled a Double 4");
}

// The fields are said in the order given, joined by commas. EditAditStat3 takes its name from the
// text typed in ELabelAditStat3, without the colon, so it gives "Days 12". The outcome is said as
// its text alone. The name field is said by its role and then its text as it stands, colon
// included.
TEST(Announced, AFieldIsSaidWithItsNameAsTypedThen) {
    MemorySheet sheet;
    sheet.SetText(Field::ELabelAditStat3, "Days :");
    sheet.SetText(Field::EditAditStat3, "12");
    sheet.SetText(Field::LabelOutcome, "A tie !");
    EXPECT_EQ(
        AnnouncedWords({Field::EditAditStat3, Field::LabelOutcome, Field::ELabelAditStat3}, sheet),
        "Days 12, A tie !, Name of counter 3 Days :");
}

} // namespace
} // namespace tovrane
