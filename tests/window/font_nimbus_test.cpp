// Without Liberation Sans, where fontconfig gives Nimbus Sans in its place: every text is
// narrowed to its box, not below 70 %, and none is cut.

#include <gtest/gtest.h>

#include <QFontInfo>

#include "tests/window/form_fixture.h"
#include "tests/window/other_font.h"
#include "tests/window/whole_text.h"
#include "window/faces.h"

namespace tovrane::window_test {
namespace {

const bool kHidden = HideFamilies({"Liberation Sans"});

TEST_F(FormTest, NimbusShowsEveryTextWhole) {
    ASSERT_TRUE(kHidden);
    ASSERT_TRUE(QFontInfo(WindowFont()).family().startsWith("Nimbus Sans"))
        << QFontInfo(WindowFont()).family().toStdString();
    EXPECT_FALSE(LayoutFamilyInstalled());
    ExpectEveryTextWhole(Form(), "in Nimbus Sans");
    ExpectNoTextOnAnother(Form(), "in Nimbus Sans");
    Form().grab().save("font-nimbus.png");
}

TEST_F(FormTest, NimbusShowsTypedNamesWhole) {
    ASSERT_TRUE(kHidden);
    ExpectTypedNamesWhole(Form(), "in Nimbus Sans");
}

} // namespace
} // namespace tovrane::window_test
