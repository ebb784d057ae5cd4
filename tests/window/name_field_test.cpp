// The names the player can retype: a typing limit that never cuts a longer starting name.

#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "tests/window/form_fixture.h"

// Names shown as text in failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tovrane::window_test {
namespace {

// One row for the LongNames tests. Every row used here starts longer than its limit, and the tests
// need that: they press Backspace start length minus limit times, and expect typing into the
// untouched name to change nothing.
struct NameCase {
    std::string field;
    std::string start;
    // The longest text that typing can build up, in characters. It also has to be at least 3,
    // since one test removes three more characters after reaching it.
    int limit;
};

// Googletest prints a parameter through this operator, so a failing case is identified by its
// field instead of a dump of bytes.
std::ostream& operator<<(std::ostream& out, const NameCase& c) {
    return out << c.field;
}

class LongNames : public FormTest, public ::testing::WithParamInterface<NameCase> {
  protected:
    // Looks the field up through the current parameter, so each test body runs unchanged against
    // every row.
    QLineEdit& Edit() { return Control<QLineEdit>(GetParam().field); }
    void Press(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&Edit(), key);
    }
};

TEST_P(LongNames, StartWhole) {
    EXPECT_EQ(Edit().text().toStdString(), GetParam().start);
}

// With 9 characters and a limit of 7 the room is 7 - 9 = -2, which must count as none. The second
// attempt, with the cursor after the second character, shows that the middle of the text is
// refused just like the end.
TEST_P(LongNames, TakeNoMoreCharactersAtTheEndOrInside) {
    Edit().setFocus();
    Press(Qt::Key_End);
    QTest::keyClicks(&Edit(), "xyz");
    Press(Qt::Key_Home);
    Press(Qt::Key_Right, 2);
    QTest::keyClicks(&Edit(), "xyz");
    EXPECT_EQ(Edit().text().toStdString(), GetParam().start);
}

TEST_P(LongNames, TakeCharactersOnlyUpToTheLimitOnceShortened) {
    const NameCase& c = GetParam();
    const int length = static_cast<int>(c.start.size());
    Edit().setFocus();
    Press(Qt::Key_End);
    // For "The Enemy" this is 9 - 7 = 2 presses, leaving "The Ene", exactly full, so the next "x"
    // is refused. Three more presses leave "The ", and of "wxyz" only "wxy" fits.
    Press(Qt::Key_Backspace, length - c.limit);
    // Stops the test here on a mismatch, because the later expectations all build on this
    // shortened text.
    ASSERT_EQ(Edit().text().toStdString(), c.start.substr(0, c.limit));
    QTest::keyClicks(&Edit(), "x");
    EXPECT_EQ(Edit().text().toStdString(), c.start.substr(0, c.limit));
    Press(Qt::Key_Backspace, 3);
    QTest::keyClicks(&Edit(), "wxyz");
    EXPECT_EQ(Edit().text().toStdString(), c.start.substr(0, c.limit - 3) + "wxy");
}

// The last argument names each case after its field. Googletest accepts only unique names made of
// letters, digits and underscores, so a second row for the same field would need another naming
// scheme.
INSTANTIATE_TEST_SUITE_P(Window, LongNames,
                         ::testing::Values(NameCase{"ELableEnemy", "The Enemy", 7},
                                           NameCase{"ELableEnemy2", "Side Enemy", 7},
                                           NameCase{"ELabelAdition", "Aditional :", 7}),
                         [](const auto& info) { return info.param.field; });

TEST_F(FormTest, ANameShortenedInsideKeepsItsCursorAndStopsAtTheLimit) {
    auto& name = Control<QLineEdit>("ELableEnemy");
    name.setFocus();
    QTest::keyClick(&name, Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&name, Qt::Key_Right);
    QTest::keyClick(&name, Qt::Key_Delete); // "TheEnemy"
    QTest::keyClick(&name, Qt::Key_Delete); // "Thenemy": seven, the limit
    QTest::keyClicks(&name, "x");
    EXPECT_EQ(name.text(), "Thenemy");
    // Also checks the cursor: it must still stand after "The" for this to remove the "e". Had the
    // refused "x" moved it, another letter would go. One place is then free, so "a" enters and "b"
    // does not.
    QTest::keyClick(&name, Qt::Key_Backspace); // "Thnemy"
    QTest::keyClicks(&name, "ab");
    EXPECT_EQ(name.text(), "Thanemy");
}

TEST_F(FormTest, APasteTakesOnlyWhatTheLimitLeaves) {
    QApplication::clipboard()->setText("Goblin");
    auto& name = Control<QLineEdit>("ELableEnemy");
    name.setFocus();
    QTest::keyClick(&name, Qt::Key_End);
    QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), "The Enemy");
    // Five presses cut "The Enemy" to "The ", four characters, so the second paste has room for
    // three of the six in "Goblin".
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&name, Qt::Key_Backspace);
    QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), "The Gob");
}

// "Gp :" already takes 4 of the 20, so the first 16 letters, "a" to "p", go in and the rest are
// dropped.
TEST_F(FormTest, ACounterNameTakesTwentyCharacters) {
    auto& name = Control<QLineEdit>("ELabelAditStat1");
    ASSERT_EQ(name.text(), "Gp :");
    name.setFocus();
    QTest::keyClick(&name, Qt::Key_End);
    QTest::keyClicks(&name, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(name.text(), "Gp :abcdefghijklmnop");
}

TEST_F(FormTest, ANameCanBeRetypedWhole) {
    Type("ELableEnemy", "Orc chieftain");
    EXPECT_EQ(Shown("ELableEnemy"), "Orc chi");
    Type("ELabelAditStat2", "Meals :");
    EXPECT_EQ(Shown("ELabelAditStat2"), "Meals :");
}

// Every way text gets into a name, each cut by the platform edit box's rule: what comes in
// keeps at most `limit - (length - selected length)` characters, the selection is still
// replaced, and deleting is always allowed.
class EveryWayIn : public FormTest {
  protected:
    QLineEdit& Name(const char* name) {
        QLineEdit& edit = Control<QLineEdit>(name);
        edit.setFocus();
        return edit;
    }
    static void SelectAll(QLineEdit& edit) {
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    }
    // Throws where other checks would use ASSERT_NE, because googletest's fatal assertions work
    // only in functions returning void. Qt owns the interface, so callers must not delete it.
    static QAccessibleEditableTextInterface& Accessible(QLineEdit& edit) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&edit);
        if (face == nullptr || face->editableTextInterface() == nullptr)
            throw std::runtime_error("no editable text through accessibility");
        return *face->editableTextInterface();
    }
};

TEST_F(EveryWayIn, TypingOverASelection) {
    QLineEdit& name = Name("ELableEnemy");
    QTest::keyClick(&name, Qt::Key_Home);
    QTest::keyClick(&name, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(&name, "X");
    EXPECT_EQ(name.text(), "he Enemy") << "9 - 1 kept, no room for the X";
    // Selecting everything makes the kept length zero, so the full 7 are available again even
    // though the name was still over its limit.
    SelectAll(name);
    QTest::keyClicks(&name, "Goblin King");
    EXPECT_EQ(name.text(), "Goblin ");
}

TEST_F(EveryWayIn, PastingOverASelectionWithTheKeysAndTheMenu) {
    QApplication::clipboard()->setText("Goblin King");
    QLineEdit& name = Name("ELableEnemy");
    SelectAll(name);
    QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), "Goblin ");

    QLineEdit& side = Name("ELableEnemy2");
    QTest::keyClick(&side, Qt::Key_Home);
    QTest::keyClick(&side, Qt::Key_Right, Qt::ShiftModifier);
    // The edit's own context menu, its Paste chosen from the keyboard once it is open.
    QTimer::singleShot(0, &side, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text().remove('&').startsWith("Paste"))
                menu->setActiveAction(action);
        ASSERT_NE(menu->activeAction(), nullptr);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint middle = side.rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, middle, side.mapToGlobal(middle));
    QApplication::sendEvent(&side, &click);
    // Gives the queued choice time to run and the menu time to close, but for about a second at
    // most, so a menu that stays open fails the test instead of hanging it.
    for (int i = 0; i < 200 && QApplication::activePopupWidget() != nullptr; ++i)
        QTest::qWait(5);
    EXPECT_EQ(side.text(), "ide Enemy") << "10 - 1 kept, no room";
}

// Committed text arrives in one piece, not key by key, so it has to be cut as a whole. The
// selected " :" disappears even though none of "ity" fits; with everything selected, 20 of the 30
// letters stay.
TEST_F(EveryWayIn, AnInputMethodsCommit) {
    QLineEdit& name = Name("ELabelAdition");
    QTest::keyClick(&name, Qt::Key_End);
    QTest::keyClick(&name, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&name, Qt::Key_Left, Qt::ShiftModifier); // " :" of "Aditional :"
    QInputMethodEvent commit;
    commit.setCommitString("ity");
    QApplication::sendEvent(&name, &commit);
    EXPECT_EQ(name.text(), "Aditional") << "11 - 2 kept, no room";

    QLineEdit& counter = Name("ELabelAditStat3");
    SelectAll(counter);
    commit.setCommitString(QString(30, 'z'));
    QApplication::sendEvent(&counter, &commit);
    EXPECT_EQ(counter.text(), QString(20, 'z'));
}

TEST_F(EveryWayIn, DroppingText) {
    QLineEdit& counter = Name("ELabelAditStat1"); // "Gp :", 20
    QMimeData dropped;
    dropped.setText("abcdefghijklmnopqrstuvwxyz");
    // One pixel from the left edge, so the drop lands in front of "Gp :". The room is 20 - 4 = 16,
    // and the existing text is pushed along, not overwritten.
    const QPoint start(1, counter.height() / 2);
    QDragEnterEvent enter(start, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(&counter, &enter);
    QDropEvent drop(start, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(&counter, &drop);
    EXPECT_EQ(counter.text(), "abcdefghijklmnopGp :");
}

TEST_F(EveryWayIn, UndoAndRedo) {
    QLineEdit& name = Name("ELableEnemy");
    SelectAll(name);
    QTest::keyClicks(&name, "G");
    ASSERT_EQ(name.text(), "G");
    // Undoing brings "The Enemy" back in place of "G": in by the same rule.
    QTest::keyClick(&name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name.text(), "The Ene");

    // The counter stays below its limit throughout, 12 characters growing to 15, so here undo and
    // redo must restore the text exactly. The three typed characters count as one undo step.
    QLineEdit& counter = Name("ELabelAditStat2");
    QTest::keyClick(&counter, Qt::Key_End);
    QTest::keyClicks(&counter, " x3");
    QTest::keyClick(&counter, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(counter.text(), "Provisions :");
    QTest::keyClick(&counter, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(counter.text(), "Provisions : x3");
}

TEST_F(EveryWayIn, AccessibilitySettingAndInsertingText) {
    QLineEdit& name = Name("ELableEnemy");
    // Setting the whole text counts as selecting all and putting the new text in its place.
    Accessible(name).replaceText(0, static_cast<int>(name.text().size()), "Goblin King");
    EXPECT_EQ(name.text(), "Goblin ");
    QAccessible::queryAccessibleInterface(&name)->setText(QAccessible::Value, "Orc chieftain");
    EXPECT_EQ(name.text(), "Orc chi");

    QLineEdit& side = Name("ELableEnemy2");
    Accessible(side).insertText(0, "Big ");
    EXPECT_EQ(side.text(), "Side Enemy") << "10 kept, no room";
    // Removes positions 4 up to but not including 10, the " Enemy" part. That leaves 4 characters,
    // so the following insertion gets 7 - 4 = 3 of its own: " Go".
    Accessible(side).deleteText(4, 10);
    EXPECT_EQ(side.text(), "Side");
    Accessible(side).insertText(4, " Goblin");
    EXPECT_EQ(side.text(), "Side Go");
}

// The limit counts UTF-16 units. After "Goblin" one unit is free, and filling it would leave half
// a surrogate pair, which is not a valid character, so the last character is dropped whole and the
// name ends at six.
TEST_F(EveryWayIn, NeverSplitsACharacterInTwo) {
    QLineEdit& name = Name("ELableEnemy");
    SelectAll(name);
    // Six letters and a character outside the basic plane: two UTF-16 units, one too many.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("Goblin\U0001F409"));
    QApplication::sendEvent(&name, &commit);
    EXPECT_EQ(name.text(), "Goblin");
}

} // namespace
} // namespace tovrane::window_test
