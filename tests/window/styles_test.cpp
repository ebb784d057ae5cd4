// Every text shows whole under each Qt style Debian ships (on Windows, each style Qt has there),
// and the window's own look holds: names start at their left edge whatever padding the style gives
// edit boxes.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include "tests/window/form_fixture.h"
#include "tests/window/whole_text.h"

namespace tovrane::window_test {
namespace {

class Styles : public ::testing::TestWithParam<const char*> {
  protected:
    void TearDown() override { QApplication::setStyle(QStyleFactory::create("Fusion")); }
};

TEST_P(Styles, ShowEveryTextWhole) {
    QStyle* style = QStyleFactory::create(GetParam());
    ASSERT_NE(style, nullptr) << GetParam() << " is not installed";
    QApplication::setStyle(style);
    TFormTovrane form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ExpectEveryTextWhole(form, GetParam());
    ExpectNoTextOnAnother(form, GetParam());
    form.grab().save(QString("styles-%1.png").arg(GetParam()));
}

#ifdef Q_OS_WIN
// Windows' own look (the Vista one, which Qt takes on Windows 10 and 11) and Qt's others.
#define TOVRANE_STYLES "windowsvista", "Fusion", "Windows"
#else
// The Qt 6 styles Debian ships.
#define TOVRANE_STYLES                                                                             \
    "Fusion", "Windows", "Adwaita", "Adwaita-Dark", "Adwaita-HighContrast",                        \
        "Adwaita-HighContrastInverse"
#endif

INSTANTIATE_TEST_SUITE_P(Window, Styles, ::testing::Values(TOVRANE_STYLES), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
});

} // namespace
} // namespace tovrane::window_test
