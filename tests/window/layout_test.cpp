// How the window lays itself out, held to the layout written out by hand in
// layout_table.h: every control's name, kind, panel, place, size, starting text, face,
// limits, spin range and keyboard order; then scrolling, and texts that fit their room.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyleOption>

#include "sheet/dice.h"
#include "sheet/operations.h"
#include "tests/window/form_fixture.h"
#include "tests/window/layout_table.h"
#include "window/faces.h"
#include "window/name_edit.h"
#include "window/spin.h"

namespace tovrane::window_test {
namespace {

// A font column read: "15 px bold underlined"; empty is the window's 11 px regular.
struct DesignedFace {
    int pixels = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

DesignedFace FaceOf(const DesignedControl& row) {
    DesignedFace face;
    std::istringstream words{std::string(row.font)};
    std::string word;
    while (words >> word) {
        if (word == "bold")
            face.bold = true;
        else if (word == "italic")
            face.italic = true;
        else if (word == "underlined")
            face.underline = true;
        else if (word != "px")
            face.pixels = std::stoi(word);
    }
    return face;
}

// A typing limit, "max 7"; none is 0.
int MaxOf(const DesignedControl& row) {
    return row.limits.starts_with("max ") ? std::stoi(std::string(row.limits.substr(4))) : 0;
}

// A number field's spin, from "ScrollSkill 0 to 20", placed as the design places every
// spin: at the field's right edge, 15 px wide, with the field's top and height.
struct DesignedSpin {
    std::string name;
    const DesignedControl* field;
    int low;
    int high;
    QRect place;
};

std::vector<DesignedSpin> Spins() {
    std::vector<DesignedSpin> spins;
    for (const DesignedControl& row : kDesigned) {
        if (row.kind != Designed::Number)
            continue;
        std::istringstream words{std::string(row.limits)};
        DesignedSpin spin{{}, &row, 0, 0, {}};
        std::string to;
        words >> spin.name >> spin.low >> to >> spin.high;
        if (!words || to != "to")
            ADD_FAILURE() << "unreadable spin of " << row.name << ": " << row.limits;
        spin.place = QRect(row.left + row.width, row.top, 15, row.height);
        spins.push_back(spin);
    }
    return spins;
}

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "left, top, width x height", as the layout writes a place and a size.
std::string Place(const QRect& place) {
    return std::to_string(place.left()) + ", " + std::to_string(place.top()) + ", " +
           std::to_string(place.width()) + " x " + std::to_string(place.height());
}

std::string Name(const DesignedControl& row) {
    return std::string(row.name);
}

class Layout : public FormTest {
  protected:
    // The widget a row names, or null (and a failure) when there is none.
    QWidget* Find(std::string_view name) {
        auto* widget = Form().findChild<QWidget*>(Q(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QWidget& Content() { return *Form().Scroller().widget(); }

    // What holds a control: "the window" (its scrolled area) or a panel's name.
    std::string Holder(const QWidget& widget) {
        const QWidget* parent = widget.parentWidget();
        return parent == &Content() ? "the window" : parent->objectName().toStdString();
    }

    enum class Arrow { Up, Down };
    void ClickArrow(QWidget& arrows, Arrow arrow) {
        const int y = arrow == Arrow::Up ? arrows.height() / 4 : arrows.height() * 3 / 4;
        QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(arrows.width() / 2, y));
    }
};

// Qt sizes the inside of a window; the window's inside is the design's outer size less an
// ordinary sizeable frame, a 4 px border on each side and a 19 px caption.
TEST_F(Layout, TheWindowHasItsSizeTitleFontAndColour) {
    EXPECT_EQ(Form().width(), kDesignedOuterWidth - 2 * 4);
    EXPECT_EQ(Form().height(), kDesignedOuterHeight - 2 * 4 - 19);
    EXPECT_EQ(Form().windowTitle().toStdString(), "Tovrane");
    EXPECT_EQ(Form().font().pixelSize(), 11);
    EXPECT_FALSE(Form().font().bold());
    EXPECT_FALSE(Form().font().italic());
    EXPECT_EQ(Form().palette().color(QPalette::Window), Form().palette().color(QPalette::Button));
}

TEST_F(Layout, EveryControlIsThereWithItsKindAndPanel) {
    std::vector<std::string> designed;
    for (const DesignedControl& row : kDesigned) {
        designed.push_back(Name(row));
        QWidget* widget = Find(row.name);
        if (widget == nullptr)
            continue;
        EXPECT_EQ(Holder(*widget), row.panel.empty() ? "the window" : std::string(row.panel))
            << row.name;
        switch (row.kind) {
        case Designed::Label:
            EXPECT_NE(qobject_cast<QLabel*>(widget), nullptr) << row.name << " is a label";
            break;
        case Designed::Number:
        case Designed::Die: {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            ASSERT_NE(edit, nullptr) << row.name << " is an edit box";
            EXPECT_EQ(qobject_cast<TNameEdit*>(edit), nullptr) << row.name;
            EXPECT_TRUE(edit->hasFrame()) << row.name;
            break;
        }
        case Designed::Name: {
            auto* name = qobject_cast<TNameEdit*>(widget);
            ASSERT_NE(name, nullptr) << row.name << " is a name field";
            EXPECT_FALSE(name->hasFrame()) << row.name;
            EXPECT_EQ(name->palette().color(QPalette::Base),
                      name->palette().color(QPalette::Button))
                << row.name << " is painted in the face colour";
            break;
        }
        case Designed::Button:
            EXPECT_NE(qobject_cast<QPushButton*>(widget), nullptr) << row.name << " is a button";
            break;
        case Designed::Panel: {
            auto* panel = qobject_cast<QFrame*>(widget);
            ASSERT_NE(panel, nullptr) << row.name << " is a panel";
            EXPECT_EQ(panel->frameShape(), QFrame::Panel) << row.name;
            EXPECT_EQ(panel->frameShadow(), QFrame::Raised) << row.name;
            EXPECT_EQ(panel->lineWidth(), 1) << row.name;
            break;
        }
        case Designed::Notes: {
            auto* notes = qobject_cast<QPlainTextEdit*>(widget);
            ASSERT_NE(notes, nullptr) << row.name << " is a notes box";
            EXPECT_EQ(notes->lineWrapMode(), QPlainTextEdit::WidgetWidth) << row.name;
            EXPECT_EQ(notes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << row.name;
            EXPECT_EQ(notes->horizontalScrollBarPolicy(), row.limits == "both scroll bars"
                                                              ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAlwaysOff)
                << row.name;
            break;
        }
        case Designed::Check:
            EXPECT_NE(qobject_cast<QCheckBox*>(widget), nullptr) << row.name << " is a check box";
            break;
        }
    }
    for (const DesignedSpin& spin : Spins()) {
        designed.push_back(spin.name);
        QWidget* widget = Find(spin.name);
        if (widget == nullptr)
            continue;
        EXPECT_NE(qobject_cast<TSpin*>(widget), nullptr) << spin.name << " is a spin";
        EXPECT_EQ(Holder(*widget),
                  spin.field->panel.empty() ? "the window" : std::string(spin.field->panel))
            << spin.name << " sits beside " << spin.field->name;
    }

    // And nothing else: the window and its panels hold only the designed controls.
    std::vector<std::string> built;
    for (QWidget* holder : {&Content(), Form().findChild<QWidget*>("PanelDice"),
                            Form().findChild<QWidget*>("PanelCombat")}) {
        ASSERT_NE(holder, nullptr);
        for (QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            built.push_back(child->objectName().toStdString());
    }
    std::sort(designed.begin(), designed.end());
    std::sort(built.begin(), built.end());
    EXPECT_EQ(built, designed);
    EXPECT_EQ(designed.size(), 101u);
}

TEST_F(Layout, EveryControlSitsInItsPlace) {
    for (const DesignedControl& row : kDesigned) {
        if (QWidget* widget = Find(row.name)) {
            QRect designed(row.left, row.top, row.width, row.height);
            // In a family other than the one the layout was measured in (Windows' own, or
            // a stand-in), a label grows down to show its strokes and underline whole, by
            // no more than its font's line needs.
            if (!LayoutFamilyInstalled() && qobject_cast<QLabel*>(widget) &&
                widget->height() > row.height) {
                EXPECT_LE(widget->height(), widget->fontMetrics().height() + 1) << row.name;
                designed.setHeight(widget->height());
            }
            EXPECT_EQ(Place(widget->geometry()), Place(designed)) << row.name;
        }
    }
    for (const DesignedSpin& spin : Spins()) {
        if (QWidget* widget = Find(spin.name)) {
            EXPECT_EQ(Place(widget->geometry()), Place(spin.place)) << spin.name;
        }
    }
}

TEST_F(Layout, EveryControlStartsWithItsText) {
    for (const DesignedControl& row : kDesigned) {
        QWidget* widget = Find(row.name);
        if (widget == nullptr)
            continue;
        const std::string text(row.text);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text().toStdString(), text) << row.name;
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(edit->text().toStdString(), text) << row.name;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text().toStdString(), text) << row.name;
        } else if (auto* notes = qobject_cast<QPlainTextEdit*>(widget)) {
            EXPECT_EQ(notes->toPlainText().toStdString(), text) << row.name;
        }
        if (row.limits == "starts off") {
            auto* check = qobject_cast<QCheckBox*>(widget);
            ASSERT_NE(check, nullptr) << row.name;
            EXPECT_FALSE(check->isChecked()) << row.name;
        }
    }
}

TEST_F(Layout, EveryControlIsDrawnInItsFace) {
    for (const DesignedControl& row : kDesigned) {
        QWidget* widget = Find(row.name);
        if (widget == nullptr)
            continue;
        const DesignedFace face = FaceOf(row);
        const QFont font = widget->font();
        EXPECT_EQ(font.pixelSize(), face.pixels) << row.name;
        EXPECT_EQ(font.bold(), face.bold) << row.name << " bold";
        EXPECT_EQ(font.italic(), face.italic) << row.name << " italic";
        EXPECT_EQ(font.underline(), face.underline) << row.name << " underlined";
    }
}

// The family each control is drawn in, as the font machinery found it. Elsewhere than on
// Windows that is Liberation Sans for every control: the family the layout was measured in,
// Arial's metric twin, standing in for both of the layout's families.
//
// On Windows the layout's own families: "Arial" for the title, "MS Sans Serif" for every
// other control, or Microsoft Sans Serif, the same design scalable. Which of those names
// comes back depends on the machine's fonts; under Wine, which replaces both families by
// Liberation Sans, the replacement's own name may come back instead, and an italic MS Sans
// Serif, which has no italic of its own there, comes back as Arial. Any other family is a
// control that lost the layout's font.
TEST_F(Layout, EveryControlIsDrawnInTheLayoutsFamily) {
#ifdef Q_OS_WIN
    const QStringList title{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    const QStringList window{QStringLiteral("MS Sans Serif"),
                             QStringLiteral("Microsoft Sans Serif"),
                             QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
#else
    const QStringList title{QStringLiteral("Liberation Sans")};
    const QStringList window = title;
#endif
    for (const DesignedControl& row : kDesigned) {
        if (QWidget* widget = Find(row.name)) {
            const QString drawn = QFontInfo(widget->font()).family();
            const QStringList& families = row.name == "LabelTovrane" ? title : window;
            EXPECT_TRUE(families.contains(drawn))
                << row.name << " is drawn in " << drawn.toStdString() << ", not in "
                << families.join(QStringLiteral(" or ")).toStdString();
        }
    }
}

// Typed into from empty, a name or die takes its limit and no more; a number field takes
// anything.
TEST_F(Layout, TypingStopsAtEachLimit) {
    const std::string typed(25, 'x');
    for (const DesignedControl& row : kDesigned) {
        if (row.kind != Designed::Number && row.kind != Designed::Name && row.kind != Designed::Die)
            continue;
        const int limit = MaxOf(row);
        Type(Name(row), "");
        Type(Name(row), typed);
        EXPECT_EQ(Control<QLineEdit>(Name(row)).text().toStdString(),
                  limit == 0 ? typed : typed.substr(0, static_cast<std::size_t>(limit)))
            << row.name;
    }
}

// Each spin steps its own field, reaches its limits and stops there.
TEST_F(Layout, EverySpinStepsItsFieldAndStopsAtItsLimits) {
    for (const DesignedSpin& spin : Spins()) {
        const std::string field = Name(*spin.field);
        auto& arrows = Control<QWidget>(spin.name);
        Type(field, std::to_string(spin.high - 1));
        ClickArrow(arrows, Arrow::Up);
        EXPECT_EQ(Shown(field), std::to_string(spin.high)) << spin.name << " up to its top";
        ClickArrow(arrows, Arrow::Up);
        EXPECT_EQ(Shown(field), std::to_string(spin.high)) << spin.name << " up past its top";
        Type(field, std::to_string(spin.low + 1));
        ClickArrow(arrows, Arrow::Down);
        EXPECT_EQ(Shown(field), std::to_string(spin.low)) << spin.name << " down to its bottom";
        ClickArrow(arrows, Arrow::Down);
        EXPECT_EQ(Shown(field), std::to_string(spin.low)) << spin.name << " down past its bottom";
    }
}

// Tab from the first control visits every control in its place in the order, and wraps.
TEST_F(Layout, TabVisitsTheControlsInTheirOrderAndWraps) {
    std::vector<std::string> order(43);
    for (const DesignedControl& row : kDesigned) {
        if (row.tab > 0)
            order.at(static_cast<std::size_t>(row.tab - 1)) = Name(row);
    }
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    Control<QWidget>(order.front()).setFocus();
    std::vector<std::string> visited{QApplication::focusWidget()->objectName().toStdString()};
    for (std::size_t i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        visited.push_back(focus == nullptr ? "(nothing)" : focus->objectName().toStdString());
    }
    std::vector<std::string> expected = order;
    expected.push_back(order.front());
    EXPECT_EQ(visited, expected);
}

// Labels, panels, spins and the scroll area take no focus, so neither Tab nor a click
// stops on them.
TEST_F(Layout, ControlsOutsideTheOrderTakeNoFocus) {
    EXPECT_EQ(Form().Scroller().focusPolicy(), Qt::NoFocus);
    for (const DesignedControl& row : kDesigned) {
        if (row.tab == 0) {
            if (QWidget* widget = Find(row.name)) {
                EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << row.name;
            }
        }
    }
    for (const DesignedSpin& spin : Spins()) {
        if (QWidget* widget = Find(spin.name)) {
            EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << spin.name;
        }
    }
}

TEST_F(Layout, ScrollsDownToTheLowestControlAndNeverSideways) {
    QScrollArea& scroller = Form().Scroller();
    QScrollBar& down = *scroller.verticalScrollBar();
    EXPECT_TRUE(down.isVisible());
    EXPECT_FALSE(scroller.horizontalScrollBar()->isVisible());
    EXPECT_EQ(down.maximum() + scroller.viewport()->height(), 1010);

    // Scrolled to the end, the lowest control ends at the bottom of the view.
    down.setValue(down.maximum());
    auto& hidden = Control<QLabel>("LabelHidden");
    EXPECT_EQ(hidden.mapTo(scroller.viewport(), QPoint(0, hidden.height())).y(),
              scroller.viewport()->height());
    // Nothing sticks out to the right of the view.
    for (const QWidget* child : scroller.widget()->findChildren<QWidget*>()) {
        const QPoint right = child->mapTo(scroller.viewport(), QPoint(child->width(), 0));
        EXPECT_LE(right.x(), scroller.viewport()->width()) << child->objectName().toStdString();
    }
}

// Every label's starting text fits the width it is laid out with, in the font it is drawn
// in, so nothing is clipped or runs into a neighbour.
TEST_F(Layout, EveryLabelFitsItsWidth) {
    int labels = 0;
    for (const DesignedControl& row : kDesigned) {
        if (row.kind != Designed::Label || row.text.empty())
            continue;
        auto& label = Control<QLabel>(Name(row));
        const int needs = label.fontMetrics().horizontalAdvance(label.text());
        EXPECT_LE(needs, label.width()) << row.name;
        // Nor is the face so much narrower that a label stops lining up with its field.
        // The title is centred in its box instead.
        if (row.name != "LabelTovrane") {
            EXPECT_GE(needs, label.width() * 3 / 4) << row.name;
        }
        ++labels;
    }
    EXPECT_EQ(labels, 29);
}

TEST_F(Layout, EveryButtonCaptionFitsInsideItsButton) {
    for (QPushButton* button : Form().findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room.width())
            << button->objectName().toStdString();
    }
}

TEST_F(Layout, TheSwitchCaptionFitsBesideItsBox) {
    auto& check = Control<QCheckBox>("CBoxDbl");
    QStyleOptionButton option;
    option.initFrom(&check);
    option.text = check.text();
    const QRect room = check.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &check);
    EXPECT_LE(check.fontMetrics().horizontalAdvance(check.text()), room.width());
}

// QLineEdit keeps 2 px on either side of its text, and the cursor takes one more.
TEST_F(Layout, EveryStartingNameFitsItsField) {
    for (const char* name : {"ELabelAdition", "ELableEnemy", "ELableEnemy2", "ELabelAditStat1",
                             "ELabelAditStat2", "ELabelAditStat3"}) {
        auto& edit = Control<QLineEdit>(name);
        EXPECT_LE(edit.fontMetrics().horizontalAdvance(edit.text()) + 5, edit.width()) << name;
    }
}

// The longest texts the operations write stay inside the panel or window that holds them.
TEST_F(Layout, LongestStatusTextsStayInsideTheirPanel) {
    const struct {
        Field field;
        std::string_view text;
    } longest[] = {
        {Field::LabelOutcome, kMinimumDamage},
        {Field::LabelOutcome, kMaximumDamage},
        {Field::LabelOutcome, kMaximumInjury},
        {Field::LabelOutcome, kYouDefended},
        {Field::LabelOutcome, kCannotUseLuck},
        {Field::LabelDbl1, "You rolled a Double 6"},
        {Field::LabelDbl2, "Enemy rolled a Double 6"},
        {Field::LabelYAS, "-10"},
        {Field::LabelEAS, "-10"},
        {Field::LabelEAS2, "-10"},
        {Field::LabelSumDie, "= 12"},
        {Field::LabelLTest, kUnlucky},
    };
    for (const auto& [field, text] : longest) {
        Form().SetText(field, text);
        auto& label = Control<QLabel>(std::string(Info(field).name));
        ASSERT_EQ(label.text().toStdString(), text);
        EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text())) << text;
        const QWidget& holder = *label.parentWidget();
        const QRect inside = holder.contentsRect();
        EXPECT_TRUE(inside.contains(label.geometry())) << text;
    }
}

TEST(FirstShow, CentresTheWindowOnTheScreen) {
    TFormTovrane form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPoint centre = form.screen()->availableGeometry().center();
    const QPoint mine = form.frameGeometry().center();
    // The offscreen platform tells its frame as soon as the window exists, as Windows does.
    ASSERT_FALSE(form.windowHandle()->frameMargins().isNull());
    EXPECT_LE(std::abs(mine.x() - centre.x()), 1);
    EXPECT_LE(std::abs(mine.y() - centre.y()), 1);

    // Shown again, it stays where the player put it.
    form.move(10, 20);
    form.hide();
    form.show();
    EXPECT_EQ(form.pos(), QPoint(10, 20));
}

std::vector<int> Rolls(int count) {
    std::vector<int> faces;
    for (int i = 0; i < count; ++i)
        faces.push_back(RollDie());
    return faces;
}

TEST(FirstShow, SeedsTheDiceAndLaterShowsDoNot) {
    SeedDice(42);
    const std::vector<int> fixed = Rolls(30);

    TFormTovrane form;
    SeedDice(42);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_NE(Rolls(30), fixed) << "the first show seeds from the clock";

    SeedDice(42);
    form.hide();
    form.showMinimized();
    form.showNormal();
    EXPECT_EQ(Rolls(30), fixed) << "showing again seeds nothing";
}

} // namespace
} // namespace tovrane::window_test
