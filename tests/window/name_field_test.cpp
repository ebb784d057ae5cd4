// The names the player can retype: a typing limit that never cuts a longer starting name.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "tests/window/form_fixture.h"

namespace tovrane::window_test {
namespace {

struct NameCase {
    std::string field;
    std::string start;
    int limit;
};

std::ostream& operator<<(std::ostream& out, const NameCase& c) {
    return out << c.field;
}

class LongNames : public FormTest, public ::testing::WithParamInterface<NameCase> {
  protected:
    QLineEdit& Edit() { return Control<QLineEdit>(GetParam().field); }
    void Press(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&Edit(), key);
    }
};

TEST_P(LongNames, StartWhole) {
    EXPECT_EQ(Edit().text().toStdString(), GetParam().start);
}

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
    Press(Qt::Key_Backspace, length - c.limit);
    ASSERT_EQ(Edit().text().toStdString(), c.start.substr(0, c.limit));
    QTest::keyClicks(&Edit(), "x");
    EXPECT_EQ(Edit().text().toStdString(), c.start.substr(0, c.limit));
    Press(Qt::Key_Backspace, 3);
    QTest::keyClicks(&Edit(), "wxyz");
    EXPECT_EQ(Edit().text().toStdString(), c.start.substr(0, c.limit - 3) + "wxy");
}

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
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&name, Qt::Key_Backspace);
    QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), "The Gob");
}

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

} // namespace
} // namespace tovrane::window_test
