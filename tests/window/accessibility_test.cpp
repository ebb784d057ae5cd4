// What a screen reader finds in the window and hears after each press, seen through Qt's
// accessibility interfaces. Qt turns accessibility on only in a desktop session with an
// accessibility bus, so ctest runs this program inside tests/window/desktop_session.

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>

#include "tests/scripted_dice.h"
#include "tests/window/form_fixture.h"
#include "window/spoken_names.h"

namespace tovrane::window_test {
namespace {

using testing::ScriptedDice;

// Notes the words announced after a press, whichever way they travel to the screen reader:
// as an announcement of their own (Qt 6.8 on), or as the name of a notification when it is
// shown. While it is in place, accessibility events stop here instead of reaching the bridge
// to the desktop.
class Announcements {
  public:
    Announcements() {
        // The list is shared by all objects of this class, so words from an earlier test must go
        // before listening starts. For the same reason two listeners cannot be used side by side.
        words_.clear();
        previous_ = QAccessible::installUpdateHandler(&Note);
    }
    // Puts back the handler that was in place before, so events reach the desktop again for
    // whatever runs next. Objects must end in the reverse order of their creation, as scopes do.
    ~Announcements() { QAccessible::installUpdateHandler(previous_); }
    // A copy would restore the old handler when it was destroyed, while the first object was still
    // meant to be listening.
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    const std::vector<std::string>& Words() const { return words_; }

  private:
    // Static because Qt takes a plain function pointer as update handler and passes no object
    // along with the event.
    static void Note(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            words_.push_back(
                static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString());
            // Ends here so that one event adds at most one entry; the notification check below is
            // for the other route.
            return;
        }
#endif
        QAccessibleInterface* shown = event->accessibleInterface();
        // Other widgets are shown too, so the role is checked as well as the event type. The
        // interface is tested for null before its role is asked for, as an object need not have
        // one.
        if (event->type() == QAccessible::ObjectShow && shown != nullptr &&
            shown->role() == QAccessible::Notification)
            words_.push_back(shown->text(QAccessible::Name).toStdString());
    }

    // Static to be within reach of Note, and inline so that it can be defined inside the class.
    static inline std::vector<std::string> words_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

class Spoken : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        // Accessibility comes on through the event loop, so the test waits up to 20 seconds for
        // it. A fatal failure in SetUp makes GoogleTest skip the test body, which would otherwise
        // fail with less telling messages.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000))
            << "accessibility did not turn on: run inside tests/window/desktop_session";
        ASSERT_TRUE(Form().Spoken().Built());
    }

    QAccessibleInterface& Accessible(QObject& object) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&object);
        // Throws because ASSERT macros need a function that returns void, and this one returns a
        // reference. GoogleTest reports the exception as a failure of the test. The interface
        // stays Qt's property and must not be deleted.
        if (found == nullptr)
            throw std::runtime_error("no accessible interface for " +
                                     object.objectName().toStdString());
        return *found;
    }
    QAccessibleInterface& Accessible(const std::string& name) {
        return Accessible(Control<QWidget>(name));
    }
    std::string NameOf(const std::string& name) {
        return Accessible(name).text(QAccessible::Name).toStdString();
    }
    // Replaces a text by key events, as a player would, so the line edit passes through the empty
    // text and each partial one on the way. An empty text leaves the field empty.
    void Retype(const std::string& name, const std::string& text) {
        auto& edit = Control<QLineEdit>(name);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, QString::fromStdString(text));
    }
};

// Every control the keyboard reaches, and every result label, with the name a screen
// reader says for it.
const std::vector<std::pair<std::string, std::string>> kNames{
    {"EditSkill", "Initial Skill"},
    {"EditStamina", "Initial Stamina"},
    {"EditLuck", "Initial Luck"},
    {"BtnSkill", "Roll Skill"},
    {"BtnStamina", "Roll Stamina"},
    {"BtnLuck", "Roll Luck"},
    {"EditCurSkill", "Current Skill"},
    {"EditCurStam", "Current Stamina"},
    {"EditCurLuck", "Current Luck"},
    {"BtnLTest", "Test Your Luck !"},
    {"EditAdit", "Initial additional attribute"},
    {"EditCurAdit", "Current additional attribute"},
    {"ELabelAdition", "Name of the additional attribute"},
    {"EditDie1", "First die"},
    {"EditDie2", "Second die"},
    {"BtnDie1", "Roll 1 die"},
    {"BtnDie2", "Roll 2 die"},
    {"EditESkill", "Enemy Skill"},
    {"EditASMod", "Attack strength modifier"},
    {"ELableEnemy", "Enemy name"},
    {"ELableEnemy2", "Side enemy name"},
    {"EditESkill2", "Side enemy Skill"},
    {"BtnAttack", "Attack !"},
    {"BtnDefend", "Defend !"},
    {"EditEStam", "Enemy Stamina"},
    {"BtnCombatLuck", "Use Luck"},
    {"ELabelAditStat1", "Name of counter 1"},
    {"ELabelAditStat2", "Name of counter 2"},
    {"ELabelAditStat3", "Name of counter 3"},
    {"EditAditStat1", "Gp"},
    {"EditAditStat2", "Provisions"},
    {"EditAditStat3", "Time"},
    {"MemoBackPack", "Backpack"},
    {"MemoNotes", "Hints and notes"},
    {"CBoxDbl", "Notify on Rolling a Double in combat"},
    {"EditEDmg", "Damage the enemy makes"},
    {"EditYDmg", "Damage you make"},
    {"EditProvAdd", "Stamina a provision adds"},
    {"BtnEat", "Eat a provision"},
    {"BtnR1", "Restore Skill"},
    {"BtnR2", "Restore Stamina"},
    {"BtnR3", "Restore Luck"},
    {"BtnR4", "Restore additional attribute"},
    {"LabelYAS", "Your attack strength"},
    {"LabelEAS", "Enemy's attack strength"},
    {"LabelEAS2", "Side enemy's attack strength"},
    {"LabelSumDie", "Dice total"},
    {"LabelLTest", "Luck test result"},
    {"LabelOutcome", "Round outcome"},
    {"LabelDbl1", "Your doubles notice"},
    {"LabelDbl2", "Enemy's doubles notice"},
    {"ScrollSkill", "Initial Skill"},
    {"ScrollerAditStat2", "Provisions"},
    {"ScrollEStam", "Enemy Stamina"},
};

TEST_F(Spoken, EveryControlAndResultHasANameOfItsOwn) {
    // Holds the names of controls that can take the focus; insert reports false for a name already
    // there. The spins at the end of the table repeat their fields' names, "Initial Skill" for
    // one, and may do so because they take no focus.
    std::set<std::string> focusable;
    for (const auto& [control, name] : kNames) {
        EXPECT_EQ(NameOf(control), name) << control;
        if (Control<QWidget>(control).focusPolicy() != Qt::NoFocus) {
            EXPECT_TRUE(focusable.insert(name).second) << "two controls named " << name;
        }
    }
    // The 43 are the table's fields, buttons, name edits, memos and the check box. The other 11
    // entries, eight result labels and three spins, must stay out of the tab order for the count
    // to hold.
    EXPECT_EQ(focusable.size(), 43u);
}

TEST_F(Spoken, NamesFollowWhatThePlayerTyped) {
    Retype("ELabelAditStat1", "Gold :");
    Retype("ELableEnemy", "Orc");
    Retype("ELableEnemy2", "Goblin");
    Retype("ELabelAdition", "Magic:");
    // A typed name loses its closing colon and the space before it, so "Gold :" is spoken as
    // "Gold", and it reaches the field, its spin and its button alike. The enemy's name goes in
    // front of "Skill" and "Stamina" and takes 's before "attack strength". Counter 2 was not
    // renamed and keeps "Provisions".
    const std::vector<std::pair<std::string, std::string>> renamed{
        {"EditAditStat1", "Gold"},          {"ScrollerAditStat1", "Gold"},
        {"EditESkill", "Orc Skill"},        {"ScrollESkill", "Orc Skill"},
        {"EditEStam", "Orc Stamina"},       {"LabelEAS", "Orc's attack strength"},
        {"EditESkill2", "Goblin Skill"},    {"LabelEAS2", "Goblin's attack strength"},
        {"EditAdit", "Initial Magic"},      {"EditCurAdit", "Current Magic"},
        {"ScrollCurAdit", "Current Magic"}, {"BtnR4", "Restore Magic"},
        {"EditAditStat2", "Provisions"},
    };
    for (const auto& [control, name] : renamed)
        EXPECT_EQ(NameOf(control), name) << control;

    // A blank name still leaves the controls apart; the starting name comes back as it was.
    Retype("ELabelAditStat1", " : ");
    // With the colon and spaces taken off nothing is left of " : ", so the counter's number stands
    // in for the name.
    EXPECT_EQ(NameOf("EditAditStat1"), "Counter 1");
    // One of the texts that typing "The Enemy" passes through. It is spoken in full; the article
    // is dropped for the whole starting name, which gives "Enemy Stamina".
    Retype("ELableEnemy", "The Ene");
    EXPECT_EQ(NameOf("EditEStam"), "The Ene Stamina");
    // Set by the program and not by keys, to show that the spoken names follow this route as well.
    Form().SetText(Field::ELableEnemy, "The Enemy");
    EXPECT_EQ(NameOf("EditEStam"), "Enemy Stamina");
}

TEST_F(Spoken, PanelsAreNamedGroupsAndNothingInsideTheWindowIsAFrame) {
    EXPECT_EQ(Accessible("PanelCombat").role(), QAccessible::Grouping);
    EXPECT_EQ(NameOf("PanelCombat"), "Combat");
    EXPECT_EQ(Accessible("PanelDice").role(), QAccessible::Grouping);
    EXPECT_EQ(NameOf("PanelDice"), "Dice");
    // The group must be the button's parent in the accessible tree, not just exist in it, or a
    // screen reader could not tell that the button belongs to Combat.
    EXPECT_EQ(Accessible("BtnAttack").parent()->object(), &Control<QWidget>("PanelCombat"));

    // Walks the accessible tree with a stack of its own, starting at the window. Children are
    // checked when they are found, so the role of the window itself is not tested.
    std::vector<QAccessibleInterface*> pending{&Accessible(Form())};
    int seen = 0;
    while (!pending.empty()) {
        QAccessibleInterface* next = pending.back();
        pending.pop_back();
        for (int i = 0; i < next->childCount(); ++i) {
            QAccessibleInterface* child = next->child(i);
            // Fatal, because the next lines use the pointer. The object name streamed below is
            // evaluated only when the role check fails.
            ASSERT_NE(child, nullptr);
            EXPECT_NE(child->role(), QAccessible::Border)
                << child->object()->objectName().toStdString();
            pending.push_back(child);
            ++seen;
        }
    }
    // Without a lower bound the test would also pass on a tree that ends at the window and has no
    // child to check.
    EXPECT_GT(seen, 101);
}

TEST_F(Spoken, ResultLabelsShowTheirTextAndCaptionsLabelTheirFields) {
    QAccessibleInterface& total = Accessible("LabelSumDie");
    // The label counts as invisible while it has no text, so a screen reader can skip it. The roll
    // below must lift that state.
    EXPECT_TRUE(total.state().invisible) << "an empty result is there to be read";
    ScriptedDice dice{3, 4};
    Click("BtnDie2");
    EXPECT_FALSE(total.state().invisible);
    // What the label is and what it shows travel apart: the name stays "Dice total" while the
    // value carries the text, here "= 7" from 3 + 4.
    EXPECT_EQ(total.text(QAccessible::Name), "Dice total");
    EXPECT_EQ(total.text(QAccessible::Value), "= 7");

    // Each caption carries its field's name, and labels the field, unless the field's name
    // follows the enemy's: a screen reader that keeps a label as it first read it would say
    // the enemy's old name before the new one.
    struct Caption {
        std::string caption, field;
        bool labels;
    };
    const std::vector<Caption> captions{
        {"LabelESkill", "EditESkill", false},  {"LabelESkill2", "EditESkill2", false},
        {"LabelEStam", "EditEStam", false},    {"LabelASMod", "EditASMod", true},
        {"LabelEDmg", "EditEDmg", true},       {"LabelYDmg", "EditYDmg", true},
        {"LabelProvAdd", "EditProvAdd", true},
    };
    for (const auto& [caption, field, labels] : captions) {
        // Asked of the field, this yields the objects that act as its label, each paired with the
        // relation, so the caption is found in the first member.
        const auto labelled = Accessible(field).relations(QAccessible::Label);
        if (labels) {
            // Fatal, because front() on an empty list is undefined.
            ASSERT_EQ(labelled.size(), 1) << field;
            EXPECT_EQ(labelled.front().first->object(), &Control<QWidget>(caption)) << field;
        } else {
            EXPECT_TRUE(labelled.empty()) << field;
        }
        // Holds for both kinds: a caption without the relation still says the same name as its
        // field.
        EXPECT_EQ(NameOf(caption), NameOf(field));
    }
}

TEST_F(Spoken, SpinsHaveTheirFieldsNumberWithinTheirLimits) {
    QAccessibleValueInterface* skill = Accessible("ScrollSkill").valueInterface();
    // Fatal, since the checks that follow go through this pointer.
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(Accessible("ScrollSkill").role(), QAccessible::SpinBox);
    EXPECT_EQ(skill->minimumValue().toInt(), 0);
    EXPECT_EQ(skill->maximumValue().toInt(), 20);

    // Reading goes from the field to the spin. The number is taken from the start of the text, 0
    // if there is none, and brought within 0 to 20: "12abc" gives 12, "25" gives 20 and "-3" gives
    // 0.
    const std::vector<std::pair<std::string, int>> read{
        {"7", 7}, {"25", 20}, {"-3", 0}, {"abc", 0}, {"12abc", 12}};
    for (const auto& [typed, value] : read) {
        Type("EditSkill", typed);
        EXPECT_EQ(skill->currentValue().toInt(), value) << typed;
    }

    // The other direction: a value set on the spin is brought within the limits first and then
    // written to the field, so 99 shows as "20" and -4 as "0".
    const std::vector<std::pair<double, std::string>> set{{15, "15"}, {99, "20"}, {-4, "0"}};
    for (const auto& [value, shown] : set) {
        skill->setCurrentValue(value);
        EXPECT_EQ(Shown("EditSkill"), shown) << value;
    }
    // A field that already reads the number is left as typed, as the arrows leave it.
    Type("EditSkill", "07");
    skill->setCurrentValue(7);
    EXPECT_EQ(Shown("EditSkill"), "07");
}

TEST_F(Spoken, SpinActionsStepAsTheArrowsDo) {
    QAccessibleActionInterface* steps = Accessible("ScrollCurLuck").actionInterface();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->actionNames(), QStringList({QAccessibleActionInterface::increaseAction(),
                                                 QAccessibleActionInterface::decreaseAction()}));
    // Starts one step under the upper limit: the first increase reaches 30 and the second changes
    // nothing. The lower end is tried the same way, from -9 to -10 and no further.
    Type("EditCurLuck", "29");
    steps->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(Shown("EditCurLuck"), "30");
    steps->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(Shown("EditCurLuck"), "30");
    Type("EditCurLuck", "-9");
    steps->doAction(QAccessibleActionInterface::decreaseAction());
    steps->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(Shown("EditCurLuck"), "-10");
    // The actions work although the spin cannot take the focus, which keeps a single tab stop for
    // each number.
    EXPECT_EQ(Control<QWidget>("ScrollCurLuck").focusPolicy(), Qt::NoFocus);
}

TEST_F(Spoken, FocusSetThroughAccessibilityScrollsIntoView) {
    Form().activateWindow();
    // A widget gets the application's focus only in an active window, so the focusWidget check
    // below depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    QScrollBar& bar = *Form().Scroller().verticalScrollBar();
    // The view has to start at the top, or finding the field in view later would not prove that
    // anything scrolled.
    ASSERT_EQ(bar.value(), 0);
    QWidget& field = Control<QWidget>("EditProvAdd");
    Accessible(field).actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    ASSERT_EQ(QApplication::focusWidget(), &field);
    QWidget& viewport = *Form().Scroller().viewport();
    // mapTo gives the field's corner in viewport coordinates, so this asks for the whole field to
    // be visible and not just an edge of it.
    EXPECT_TRUE(
        viewport.rect().contains(QRect(field.mapTo(&viewport, QPoint(0, 0)), field.size())));

    Accessible("EditSkill")
        .actionInterface()
        ->doAction(QAccessibleActionInterface::setFocusAction());
    // Going back to a field near the top must bring the view all the way to 0, which is stricter
    // than the field being visible.
    EXPECT_EQ(bar.value(), 0);
}

struct PressCase {
    std::string title;
    // Typed in this order, before the listener is in place.
    std::vector<std::pair<std::string, std::string>> typed; // field, text, before the press
    std::string outcome;                                    // the last round's outcome, if any
    bool doubles = false;
    std::vector<int> dice;
    std::string button;
    // The whole announcement as one string, its parts joined by ", " in the order they are to be
    // heard.
    std::string words;
};

// GoogleTest prints a parameter through this operator, so a failure shows the title and not the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PressCase& c) {
    return out << c.title;
}

// Spoken already brings the GoogleTest fixture base, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second one.
class Presses : public Spoken, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Presses, AreAnnouncedInTheOrderWritten) {
    const PressCase& c = GetParam();
    for (const auto& [field, text] : c.typed)
        Retype(field, text);
    // The outcome is a label and cannot be typed into, so it is set through the form. An empty
    // string leaves the label as a new window has it.
    if (!c.outcome.empty())
        Form().SetText(Field::LabelOutcome, c.outcome);
    if (c.doubles)
        Control<QCheckBox>("CBoxDbl").setChecked(true);
    ScriptedDice dice{};
    for (int face : c.dice)
        dice.Add(face);

    // Listening starts after the typing and the switch, so what those set off is not counted among
    // the words of the press.
    Announcements heard;
    Click(c.button);
    // The scripted faces must be used up, with none drawn beyond them; a case without faces
    // therefore expects a press that rolls nothing.
    EXPECT_EQ(dice.Drawn(), c.dice.size());
    // Exactly one announcement for a press: the same words split over two would not match.
    EXPECT_EQ(heard.Words(), std::vector<std::string>{c.words});
}

// The words name the fields the press wrote, with their new texts. AttackWon reads 10 + 3 + 4 = 17
// against 8 + 2 + 4 = 14 and leaves the enemy 6 - 2 = 4. Notices of doubles come ahead of the
// strengths, and the wound comes after the outcome. "No change" is said when a press has nothing
// to report, but a repeated "Cannot use Luck" is spoken again though the label's text stays the
// same.
INSTANTIATE_TEST_SUITE_P(
    Window, Presses,
    ::testing::Values(
        PressCase{"RollOneDie", {}, {}, false, {4}, "BtnDie1", "First die 4"},
        PressCase{"RollTwoDice",
                  {},
                  {},
                  false,
                  {3, 4},
                  "BtnDie2",
                  "First die 3, Second die 4, Dice total = 7"},
        PressCase{
            "RollSkill", {}, {}, false, {5}, "BtnSkill", "Initial Skill 11, Current Skill 11"},
        PressCase{"RollStamina",
                  {},
                  {},
                  false,
                  {2, 3},
                  "BtnStamina",
                  "Initial Stamina 17, Current Stamina 17"},
        PressCase{"RollLuck", {}, {}, false, {6}, "BtnLuck", "Initial Luck 12, Current Luck 12"},
        PressCase{"RestoreSkill", {{"EditSkill", "9"}}, {}, false, {}, "BtnR1", "Current Skill 9"},
        PressCase{"RestoreStamina",
                  {{"EditStamina", "18"}},
                  {},
                  false,
                  {},
                  "BtnR2",
                  "Current Stamina 18"},
        PressCase{"RestoreLuck", {{"EditLuck", "abc"}}, {}, false, {}, "BtnR3", "Current Luck abc"},
        PressCase{"RestoreRenamedAttribute",
                  {{"ELabelAdition", "Magic"}, {"EditAdit", "5"}},
                  {},
                  false,
                  {},
                  "BtnR4",
                  "Current Magic 5"},
        PressCase{"Eat",
                  {{"EditAditStat2", "3"}, {"EditCurStam", "10"}},
                  {},
                  false,
                  {},
                  "BtnEat",
                  "Provisions 2, Current Stamina 14"},
        PressCase{"EatWithNoProvisions", {}, {}, false, {}, "BtnEat", "No change"},
        PressCase{"TestYourLuck",
                  {{"EditCurLuck", "9"}},
                  {},
                  false,
                  {3, 4},
                  "BtnLTest",
                  "Current Luck 8, You are lucky !"},
        PressCase{"AttackWon",
                  {{"EditCurSkill", "10"}, {"EditESkill", "8"}, {"EditEStam", "6"}},
                  {},
                  false,
                  {3, 4, 2, 4},
                  "BtnAttack",
                  "Your attack strength 17, Enemy's attack strength 14, You won !, "
                  "Enemy Stamina 4"},
        PressCase{"AttackWithDoublesAgainstANamedEnemy",
                  {{"ELableEnemy", "Orc"}, {"EditCurStam", "10"}, {"EditESkill", "8"}},
                  {},
                  true,
                  {3, 3, 5, 5},
                  "BtnAttack",
                  "You rolled a Double 3, Enemy rolled a Double 5, Your attack strength 6, "
                  "Orc's attack strength 18, You Lost !, Current Stamina 8"},
        PressCase{"DefendLost",
                  {{"EditCurSkill", "5"}, {"EditESkill2", "7"}, {"EditCurStam", "10"}},
                  {},
                  false,
                  {1, 2, 3, 4},
                  "BtnDefend",
                  "Your attack strength 8, Side enemy's attack strength 14, You Lost !, "
                  "Current Stamina 8"},
        PressCase{"UseLuckAfterAWin",
                  {{"EditEStam", "4"}, {"EditCurLuck", "12"}},
                  "You won !",
                  false,
                  {1, 1},
                  "BtnCombatLuck",
                  "Current Luck 11, Enemy Stamina 2, Maximum Damage !"},
        PressCase{"UseLuckAfterATie", {}, "A tie !", false, {}, "BtnCombatLuck", "Cannot use Luck"},
        PressCase{"UseLuckOnCannotUseLuck",
                  {},
                  "Cannot use Luck",
                  false,
                  {},
                  "BtnCombatLuck",
                  "Cannot use Luck"},
        PressCase{"UseLuckBeforeAnyRound", {}, {}, false, {}, "BtnCombatLuck", "No change"}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.title; });

TEST(SpokenAtFirst, NothingIsSaidWhenTheWindowShows) {
    // Waited for first, because with accessibility off nothing would be heard and the test would
    // pass for the wrong reason.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000))
        << "accessibility did not turn on: run inside tests/window/desktop_session";
    // In place before the form is built, so words said during its construction would be caught
    // too. The test is a plain TEST because it creates its window itself, after the listener.
    Announcements heard;
    TFormTovrane form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Runs the event loop a little longer, so that an announcement put off until after the window
    // is exposed still has time to arrive.
    QTest::qWait(200);
    EXPECT_EQ(heard.Words(), std::vector<std::string>{});
}

TEST_F(Spoken, TheSameOutcomeIsAnnouncedEachTimeWhicheverKeyPresses) {
    Type("EditSkill", "9");
    Announcements heard;
    // The first press changes current Skill to 9; the later ones write the same text again. An
    // announcement tied to a change of text would be heard once instead of five times.
    Click("BtnR1");
    Click("BtnR1");
    QWidget& restore = Control<QWidget>("BtnR1");
    restore.setFocus();
    QTest::keyClick(&restore, Qt::Key_Space);
    QTest::keyClick(&restore, Qt::Key_Return);
    // The keypad's Enter is a key of its own in Qt, apart from Return, and carries the keypad
    // modifier, so it gets its own press.
    QTest::keyClick(&restore, Qt::Key_Enter, Qt::KeypadModifier);
    // Five copies of the text, one for each press: two clicks, Space, Return and Enter.
    EXPECT_EQ(heard.Words(), std::vector<std::string>(5, "Current Skill 9"));
}

} // namespace
} // namespace tovrane::window_test
