// Closing the window ends the program at once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include "tests/window/form_fixture.h"

namespace tovrane::window_test {
namespace {

TEST_F(FormTest, ClosingWithNotesEndsTheEventLoopWithoutAQuestion) {
    for (const char* name : {"MemoBackPack", "MemoNotes"}) {
        auto& notes = Control<QPlainTextEdit>(name);
        notes.setFocus();
        QTest::keyClicks(&notes, "a magic key");
    }
    Type("EditCurStam", "17");

    // Queued before exec() but run only once the loop is turning, so the close has a loop to end.
    QTimer::singleShot(0, &Form(), [this] { Form().close(); });
    // Returns when closing the last visible window makes Qt quit, with 0 as the normal exit code.
    EXPECT_EQ(QApplication::exec(), 0);

    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Also catches a leftover window that isn't modal.
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
}

} // namespace
} // namespace tovrane::window_test
