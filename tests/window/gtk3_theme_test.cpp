// Under Qt's GTK3 platform theme, as a GTK desktop gives it, light and dark: the theme is
// really the one in use, with its colours and its style, and every text shows whole.
//
// The theme starts GTK, which needs a display: the test runs on an X display of its own
// (tests/window/desktop_session). ctest runs it twice, with GTK_THEME=Adwaita and
// GTK_THEME=Adwaita:dark; a screenshot of each lands in gtk3-theme-light.png or
// gtk3-theme-dark.png.

#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include "tests/window/form_fixture.h"
#include "tests/window/whole_text.h"

namespace tovrane::window_test {
namespace {

// Before the application starts, which is when Qt loads its platform theme.
const bool kGtk3 = qputenv("QT_QPA_PLATFORMTHEME", "gtk3");

bool Dark() {
    return qEnvironmentVariable("GTK_THEME").endsWith(QStringLiteral(":dark"));
}

std::string Variant() {
    return Dark() ? "dark" : "light";
}

TEST(Gtk3Theme, IsTheThemeInUseWithItsColoursAndStyle) {
    ASSERT_TRUE(kGtk3);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    ASSERT_NE(theme, nullptr);
    EXPECT_NE(std::string(typeid(*theme).name()).find("QGtk3Theme"), std::string::npos)
        << typeid(*theme).name();
    // The theme's light or dark, which Qt 6.5 renamed from appearance to colour scheme.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    EXPECT_EQ(theme->colorScheme(), Dark() ? Qt::ColorScheme::Dark : Qt::ColorScheme::Light);
#else
    EXPECT_EQ(theme->appearance(),
              Dark() ? QPlatformTheme::Appearance::Dark : QPlatformTheme::Appearance::Light);
#endif
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).lightness() < 128, Dark())
        << QApplication::palette().color(QPalette::Window).name().toStdString();
    const QStringList styles = theme->themeHint(QPlatformTheme::StyleNames).toStringList();
    ASSERT_FALSE(styles.isEmpty());
    EXPECT_EQ(QApplication::style()->name(), styles.front().toLower());
}

TEST_F(FormTest, Gtk3ThemeShowsEveryTextWhole) {
    ASSERT_TRUE(kGtk3);
    // The window takes the theme's colours: its face is the theme's button colour.
    EXPECT_EQ(Form().palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    ExpectEveryTextWhole(Form(), "under the GTK3 theme, " + Variant());
    ExpectNoTextOnAnother(Form(), "under the GTK3 theme, " + Variant());
    Form().grab().save(QString::fromStdString("gtk3-theme-" + Variant() + ".png"));
}

} // namespace
} // namespace tovrane::window_test
