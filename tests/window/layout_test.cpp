// How the window lays itself out: scrolling, and texts that fit their room.

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>

#include "sheet/dice.h"
#include "sheet/operations.h"
#include "tests/window/form_fixture.h"
#include "window/controls.h"

namespace tovrane::window_test {
namespace {

class Layout : public FormTest {};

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

TEST_F(Layout, TheScrollAreaTakesNoFocus) {
    EXPECT_EQ(Form().Scroller().focusPolicy(), Qt::NoFocus);
    for (const char* name : {"PanelDice", "PanelCombat", "ScrollSkill", "ScrollerAditStat2",
                             "LabelSkill", "LabelOutcome"})
        EXPECT_EQ(Control<QWidget>(name).focusPolicy(), Qt::NoFocus) << name;
}

// Every label's starting text fits the width it is laid out with, in the font it is drawn
// in, so nothing is clipped or runs into a neighbour.
TEST_F(Layout, EveryLabelFitsItsWidth) {
    int labels = 0;
    for (const tovrane::Control& row : Controls()) {
        if ((row.kind != Kind::Label && row.kind != Kind::Heading) || row.text.empty())
            continue;
        auto& label = Control<QLabel>(std::string(row.name));
        const int needs = label.fontMetrics().horizontalAdvance(label.text());
        EXPECT_LE(needs, label.width()) << row.name;
        // Nor is the face so much narrower that a label stops lining up with its field.
        if (row.kind == Kind::Label) {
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
