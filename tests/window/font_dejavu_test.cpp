// Without Liberation Sans, where fontconfig gives DejaVu Sans in its place: every text is
// narrowed to its box, not below 70 %, and none is cut.

#include <gtest/gtest.h>

#include <QFontInfo>

#include "tests/window/form_fixture.h"
#include "tests/window/other_font.h"
#include "tests/window/whole_text.h"
#include "window/faces.h"

namespace tovrane::window_test {
namespace {

const bool kHidden = HideFamilies({"Liberation Sans", "Nimbus Sans"});

TEST_F(FormTest, DejaVuShowsEveryTextWhole) {
    ASSERT_TRUE(kHidden);
    ASSERT_TRUE(QFontInfo(WindowFont()).family().startsWith("DejaVu Sans"))
        << QFontInfo(WindowFont()).family().toStdString();
    EXPECT_FALSE(LayoutFamilyInstalled());
    ExpectEveryTextWhole(Form(), "in DejaVu Sans");
    ExpectNoTextOnAnother(Form(), "in DejaVu Sans");
    Form().grab().save("font-dejavu.png");
}

TEST_F(FormTest, DejaVuShowsTypedNamesWhole) {
    ASSERT_TRUE(kHidden);
    ExpectTypedNamesWhole(Form(), "in DejaVu Sans");
}

} // namespace
} // namespace tovrane::window_test
