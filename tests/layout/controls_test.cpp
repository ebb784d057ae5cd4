// Where the rows stand on the form, for a front end that places them itself.

#include <string>

#include <gtest/gtest.h>

#include "layout/controls.h"

namespace tovrane {
namespace {

struct PlaceCase {
    const char* control;
    Point place;
};

TEST(PlaceOnForm, AddsThePanelsPlaceToItsRows) {
    // The expected places are written as sums, panel first: EditDie1 stands at 48, 38 within
    // PanelDice at 352, 344, so at 400, 382 on the form.
    for (const PlaceCase& c :
         {PlaceCase{"LabelTovrane", {192, 0}}, PlaceCase{"PanelDice", {352, 344}},
          PlaceCase{"EditDie1", {352 + 48, 344 + 38}}, PlaceCase{"PanelCombat", {8, 240}},
          PlaceCase{"BtnAttack", {8 + 240, 240 + 56}},
          PlaceCase{"ScrollESkill", {8 + 104 + 33, 240 + 52}},
          PlaceCase{"ScrollSkill", {162 + 33, 80}}, PlaceCase{"LabelHidden", {57, 994}}}) {
        const std::size_t row = RowOf(c.control);
        // Has to stop the test before the next line, which uses the row as an index.
        ASSERT_LT(row, kControlCount) << c.control;
        EXPECT_EQ(PlaceOnForm(Controls()[row]), c.place) << c.control;
    }
}

TEST(ContentSize, ReachesTheRightmostAndTheLowestControl) {
    // The equality pins the size, and the loop shows that no control reaches beyond it. The height
    // starts from 994, the top of LabelHidden.
    EXPECT_EQ(ContentSize(), (Size{360 + 273, 994 + 16}));
    for (const Control& row : Controls()) {
        const Point place = PlaceOnForm(row);
        EXPECT_LE(place.left + row.width, ContentSize().width) << row.name;
        EXPECT_LE(place.top + row.height, ContentSize().height) << row.name;
    }
}

TEST(ClientSize, IsTheWindowLessItsUsualFrame) {
    EXPECT_EQ(kClientSize, (Size{663, 418}));
}

} // namespace
} // namespace tovrane
