// The keyboard under real key presses: Tab backwards, out of the notes, into view, and
// Space, Return and Enter on a button. The order itself is held by the layout test.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "tests/window/form_fixture.h"

namespace tovrane::window_test {
namespace {

// Drives the window with synthetic key presses and reads back the focus, the fields' texts and the
// scroll position. The fixture activates the window and puts the focus on EditSkill, first in the
// keyboard order, before each test. PressAndSeeFocus sends a key to whatever has the focus at that
// moment, so a run of calls walks the order from control to control, each starting where the last
// ended. The one test on Start uses the plain FormTest, because the fixture's own setFocus would
// hide which control the window picks by itself.
class Keyboard : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        Form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
        Control<QWidget>("EditSkill").setFocus();
    }

    // Presses a key where the keyboard's input goes, and names where the focus is then.
    std::string PressAndSeeFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? "(nothing)" : focus->objectName().toStdString();
    }
};

// From place 1, Shift+Tab wraps to place 43 and then steps to 42; Tab goes back to 43 and wraps to
// 1.
TEST_F(Keyboard, ShiftTabGoesBackAndWrapsToTheLast) {
    EXPECT_EQ(PressAndSeeFocus(Qt::Key_Backtab, Qt::ShiftModifier), "BtnR4");
    EXPECT_EQ(PressAndSeeFocus(Qt::Key_Backtab, Qt::ShiftModifier), "BtnR3");
    EXPECT_EQ(PressAndSeeFocus(Qt::Key_Tab), "BtnR4");
    EXPECT_EQ(PressAndSeeFocus(Qt::Key_Tab), "EditSkill");
}

TEST_F(Keyboard, TabLeavesTheNotesWithoutTypingIntoThem) {
    auto& backpack = Control<QPlainTextEdit>("MemoBackPack");
    backpack.setFocus();
    QTest::keyClicks(&backpack, "rope");
    QTest::keyClick(&backpack, Qt::Key_Return);
    QTest::keyClicks(&backpack, "lantern");
    EXPECT_EQ(PressAndSeeFocus(Qt::Key_Tab), "MemoNotes");
    EXPECT_EQ(PressAndSeeFocus(Qt::Key_Tab), "CBoxDbl");
    // Return was typed as a line break, while the Tab that left the field added no character.
    EXPECT_EQ(backpack.toPlainText(), "rope\nlantern");
    EXPECT_EQ(Control<QPlainTextEdit>("MemoNotes").toPlainText(), "");
}

TEST_F(Keyboard, TabScrollsTheFocusIntoView) {
    QScrollBar& bar = *Form().Scroller().verticalScrollBar();
    // Starting from 0 lets the last check prove that the area scrolled, not that the window was
    // tall enough to show everything.
    ASSERT_EQ(bar.value(), 0);
    Control<QWidget>("CBoxDbl").setFocus();
    for (const char* name : {"EditEDmg", "EditYDmg", "EditProvAdd"}) {
        ASSERT_EQ(PressAndSeeFocus(Qt::Key_Tab), name);
        QWidget& field = Control<QWidget>(name);
        QWidget& viewport = *Form().Scroller().viewport();
        // The field's rectangle in the viewport's coordinates, so the check below holds only when
        // the whole field is visible, not just an edge.
        const QRect seen(field.mapTo(&viewport, QPoint(0, 0)), field.size());
        EXPECT_TRUE(viewport.rect().contains(seen)) << name;
    }
    EXPECT_GT(bar.value(), 0);
}

TEST_F(Keyboard, WrappingRoundEitherWayShowsTheTop) {
    QScrollBar& bar = *Form().Scroller().verticalScrollBar();
    Control<QWidget>("BtnR4").setFocus();
    // Scrolled to the end first, so that a value of 0 afterwards can only come from the key press.
    bar.setValue(bar.maximum());
    ASSERT_EQ(PressAndSeeFocus(Qt::Key_Tab), "EditSkill");
    EXPECT_EQ(bar.value(), 0);
    bar.setValue(bar.maximum());
    // The focus is still on EditSkill from the first wrap, so going back from it wraps the other
    // way.
    ASSERT_EQ(PressAndSeeFocus(Qt::Key_Backtab, Qt::ShiftModifier), "BtnR4");
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(Keyboard, ShiftTabScrollsBackUpToWhatItReaches) {
    QScrollBar& bar = *Form().Scroller().verticalScrollBar();
    Control<QWidget>("EditEDmg").setFocus();
    bar.setValue(bar.maximum());
    // Places 35 down to 32, with tops from 832 up to 312: from the bottom of the area, the view
    // has to move up to reach them.
    for (const char* name : {"CBoxDbl", "MemoNotes", "MemoBackPack", "EditAditStat3"}) {
        ASSERT_EQ(PressAndSeeFocus(Qt::Key_Backtab, Qt::ShiftModifier), name);
        QWidget& control = Control<QWidget>(name);
        QWidget& viewport = *Form().Scroller().viewport();
        const QRect seen(control.mapTo(&viewport, QPoint(0, 0)), control.size());
        EXPECT_TRUE(viewport.rect().contains(seen)) << name;
    }
}

using Start = FormTest;

TEST_F(Start, TheFirstFieldHasTheFocusWithItsTextSelected) {
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    auto& first = Control<QLineEdit>("EditSkill");
    EXPECT_EQ(QApplication::focusWidget(), &first);
    EXPECT_EQ(first.selectedText(), "0");
    QTest::keyClicks(&first, "12");
    // The typing replaced the selected "0"; without the selection the digit would remain beside
    // the 12.
    EXPECT_EQ(first.text(), "12");
}

TEST_F(Keyboard, SpaceOnAFocusedButtonRunsIt) {
    Control<QWidget>("BtnR1").setFocus();
    Type("EditSkill", "9");
    // Type moved the focus to EditSkill, so the button needs it back before Space is sent.
    Control<QWidget>("BtnR1").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Shown("EditCurSkill"), "9");
}

TEST_F(Keyboard, ReturnAndEnterPressTheFocusedButtonOncePerPress) {
    Type("EditAditStat2", "5"); // provisions: "Eat" takes one each time it runs
    auto& eat = Control<QWidget>("BtnEat");
    eat.setFocus();
    QTest::keyClick(&eat, Qt::Key_Return);
    EXPECT_EQ(Shown("EditAditStat2"), "4");
    // The keypad's Enter carries KeypadModifier, which must not count as a modifier that makes it
    // another key.
    QTest::keyClick(&eat, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Shown("EditAditStat2"), "3");

    // Held down, the key repeats; the button does not.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    // sendEvent delivers before it returns and leaves the event with its caller, so one event
    // serves three times. Were repeats obeyed, the count would fall from 3 to 0.
    for (int i = 0; i < 3; ++i)
        QApplication::sendEvent(&eat, &held);
    QTest::keyRelease(&eat, Qt::Key_Return);
    EXPECT_EQ(Shown("EditAditStat2"), "3");

    // With a modifier it is another key.
    QTest::keyClick(&eat, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Shown("EditAditStat2"), "3");
}

TEST_F(Keyboard, ReturnInAFieldPressesNoButton) {
    Type("EditAditStat2", "5");
    // One number field, one name and one die, each given both keys. An "Eat" set off by any of
    // them would leave less than 5.
    for (const char* name : {"EditAditStat2", "ELabelAditStat1", "EditDie1"}) {
        auto& field = Control<QWidget>(name);
        field.setFocus();
        QTest::keyClick(&field, Qt::Key_Return);
        QTest::keyClick(&field, Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_EQ(Shown("EditAditStat2"), "5");
    EXPECT_EQ(Shown("EditDie1"), "0");
}

} // namespace
} // namespace tovrane::window_test
