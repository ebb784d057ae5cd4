// Texts between the widgets and the sheet: every text comes back as it went in, and texts
// UTF-8 can hold are plain UTF-8.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "tests/window/form_fixture.h"
#include "window/sheet_text.h"

namespace tovrane::window_test {
namespace {

// One text for the round trip; the title becomes the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct TextCase {
    std::string title;
    QString text;
};

// Googletest prints a failing case's parameter through this, so it shows the title and not raw
// text.
std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << c.title;
}

// Builds a text from raw UTF-16 units without checking that surrogates pair up, which is how the
// cases below get lone ones.
QString Units(std::initializer_list<char16_t> units) {
    QString text;
    for (char16_t unit : units)
        text += QChar(unit);
    return text;
}

class SheetTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(SheetTexts, ComeBackUnitForUnit) {
    const QString& text = GetParam().text;
    const QString back = WidgetText(SheetText(text));
    // Stops here on a different length, because the loop indexes both texts up to the size of the
    // first.
    ASSERT_EQ(back.size(), text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        EXPECT_EQ(back[i].unicode(), text[i].unicode()) << "unit " << i;
}

// In TwoHighsThenALow the first 0xD83D stays alone, while the second pairs with 0xDC09 as U+1F409.
INSTANTIATE_TEST_SUITE_P(
    Window, SheetTexts,
    ::testing::Values(TextCase{"Empty", {}}, TextCase{"Plain", "The Enemy 12"},
                      TextCase{"Accented", QStringLiteral("Orc \u00e9p\u00e9e")},
                      TextCase{"OutsideTheBasicPlane", QStringLiteral("Wyrm \U0001F409 5")},
                      TextCase{"LoneHighThenDigit", Units({0xD800, u'5'})},
                      TextCase{"LoneLowThenDigit", Units({0xDFFF, u'5'})},
                      TextCase{"LoneHighAtTheEnd", Units({u'a', 0xDBFF})},
                      TextCase{"PairTheWrongWayRound", Units({0xDC00, 0xD800})},
                      TextCase{"TwoHighsThenALow", Units({0xD83D, 0xD83D, 0xDC09})},
                      TextCase{"NulInside", Units({u'a', 0, u'b'})}),
    [](const auto& info) { return info.param.title; });

TEST(SheetText, IsPlainUtf8WhereUtf8CanHoldTheText) {
    for (const QString& text :
         {QString("Skill 12"), QStringLiteral("\u00e9\u4e2d\U0001F409"), QString()}) {
        const QByteArray utf8 = text.toUtf8();
        EXPECT_EQ(SheetText(text), std::string(utf8.constData(), utf8.size()));
    }
    // A lone surrogate takes the three bytes of its code point.
    EXPECT_EQ(SheetText(Units({0xD800, u'5'})), "\xED\xA0\x80"
                                                "5");
    // 0xDFFF splits into the bits 1101, 111111 and 111111, which behind the UTF-8 markers give ED
    // BF BF.
    EXPECT_EQ(SheetText(Units({0xDFFF})), "\xED\xBF\xBF");
}

// The bytes are, in turn, one that UTF-8 never uses, a cut-off sequence, an overlong form, a
// surrogate short of its third byte and a code point of 0x110000, past the last one.
TEST(SheetText, ReadsBrokenBytesAsQtDoes) {
    for (const char* bytes : {"\xFF", "a\xC3", "\xE0\x80\x80", "\xED\xA0", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(WidgetText(bytes).size(), QString::fromUtf8(bytes).size()) << bytes;
        EXPECT_TRUE(WidgetText(bytes).contains(QChar(0xFFFD))) << bytes;
    }
}

TEST_F(FormTest, RestoreCopiesALoneSurrogateAsItIs) {
    const QString pasted = Units({0xD83D, u'5'});
    QApplication::clipboard()->setText(pasted);
    auto& skill = Control<QLineEdit>("EditSkill");
    skill.setFocus();
    QTest::keyClick(&skill, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&skill, Qt::Key_V, Qt::ControlModifier);
    // Proves that the field itself kept the lone surrogate, so a difference after the click comes
    // from the copying.
    ASSERT_EQ(skill.text(), pasted);
    Click("BtnR1");
    EXPECT_EQ(Control<QLineEdit>("EditCurSkill").text(), pasted);
}

} // namespace
} // namespace tovrane::window_test
