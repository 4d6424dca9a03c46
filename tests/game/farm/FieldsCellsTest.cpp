/*
 * Checks two ways of numbering positions on an isometric grid: field cells from their row and
 * column, and sorting items from where they stand. Both are centred on zero and use diagonal axes.
 */
#include "game/farm/field/FieldsCells.h"
#include "engine/scene/Scenes.h"
#include "game/farm/field/IsoSortingController.h"
#include "game/farm/field/IsoSortingItem.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using FieldsCellsTest = support::EngineTest;

// Cell numbers are save keys, so the rule that gives them is pinned here.
TEST_F(FieldsCellsTest, TheGridNumbersItsCellsByTheirDiagonals) {
    auto& cells = Scenes::NewNode("Field").Add<FieldsCells>();
    struct Case {
        int Rows, Columns, Row, Column, X, Y;
    };
    for (const Case& c :
         {Case{8, 8, 0, 0, -7, 0}, Case{8, 8, 7, 7, 7, 0}, Case{8, 8, 0, 7, 0, 7}, Case{8, 8, 7, 0, 0, -7},
          Case{3, 3, 1, 1, 0, 0}, Case{3, 3, 0, 0, -2, 0}, Case{3, 4, 0, 0, -2, 0}, Case{3, 4, 0, 1, -2, 0},
          Case{6, 6, 2, 2, -1, 0}, Case{6, 6, 3, 4, 2, 1}}) {
        cells.Rows = c.Rows;
        cells.Columns = c.Columns;
        // The expected values fit X = row + column and Y = column - row, each measured from the
        // grid's centre. In a 3 by 4 grid the centre lies between cells, and halves round to even:
        // X is -2.5 and -1.5 for the first two cells, and both become -2.
        const FieldsCells::GridXY xy = cells.GridCoordinates(c.Row, c.Column);
        EXPECT_EQ(xy.X, c.X) << c.Rows << "x" << c.Columns << " at " << c.Row << "," << c.Column;
        EXPECT_EQ(xy.Y, c.Y) << c.Rows << "x" << c.Columns << " at " << c.Row << "," << c.Column;
    }
    cells.Rows = cells.Columns = 3;
    EXPECT_EQ(cells.GetLocalPosition(1, 1), Vec3(0));
    EXPECT_EQ(cells.IndexAt(1, 2), 5);
}

TEST_F(FieldsCellsTest, TheControllerNumbersAndSnapsItemsByWhereTheyStand) {
    SceneNode& root = Scenes::NewNode("Grid");
    auto& controller = root.Add<IsoSortingController>();
    auto& loose = root.AddChild("Loose").SetLocalPosition({1.1f, 0.4f, 2}).Add<IsoSortingItem>();
    auto& fixed = root.AddChild("Fixed").Add<IsoSortingItem>();
    fixed.SetXY(3, -1);
    // Loose gets its numbers from its position: 1.1 + 2 * 0.4 is 1.9, so X is 2, and 0.8 - 1.1 is
    // -0.3, so Y is 0. It then snaps to that cell and keeps its depth. Fixed keeps the numbers it
    // was given and moves to them.
    controller.RecalculateAll();
    EXPECT_EQ(loose.X, 2);
    EXPECT_EQ(loose.Y, 0);
    EXPECT_EQ(loose.Node().LocalPosition(), Vec3(1, 0.5f, 2));
    EXPECT_EQ(fixed.Node().LocalPosition(), Vec3(2, 0.5f, 0));
}

} // namespace
} // namespace game
