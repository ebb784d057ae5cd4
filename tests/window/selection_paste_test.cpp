// The X11 middle-click paste into a name keeps to the name's limit as every other way in
// does. The primary selection exists only on a real X display: this runs in the desktop
// session, on Xvfb.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "tests/window/form_fixture.h"

namespace tovrane::window_test {
namespace {

struct PasteCase {
    const char* name;  // the enemy's name before the paste, limit 7
    const char* after; // after a middle click at its end with "Goblin King" selected
};

void PrintTo(const PasteCase& paste, std::ostream* out) {
    *out << '"' << paste.name << '"';
}

class MiddleClickPaste : public FormTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(MiddleClickPaste, KeepsToTheLimit) {
    ASSERT_TRUE(QApplication::clipboard()->supportsSelection());
    auto& name = Control<QLineEdit>("ELableEnemy");
    name.setFocus();
    if (std::string(GetParam().name) != "The Enemy") {
        QTest::keyClick(&name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&name, Qt::Key_Backspace);
        QTest::keyClicks(&name, GetParam().name);
    }
    ASSERT_EQ(name.text(), GetParam().name);
    // Selected elsewhere after the name was typed (selecting in the name selects too).
    QApplication::clipboard()->setText(QStringLiteral("Goblin King"), QClipboard::Selection);
    QTest::mouseClick(&name, Qt::MiddleButton, {}, QPoint(name.width() - 2, name.height() / 2));
    EXPECT_EQ(name.text().toStdString(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Window, MiddleClickPaste,
                         ::testing::Values(PasteCase{"The Enemy", "The Enemy"}, // over: none
                                           PasteCase{"", "Goblin "},            // all 7
                                           PasteCase{"Orc", "OrcGobl"}),        // 4 of room
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace tovrane::window_test
