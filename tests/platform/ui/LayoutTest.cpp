/*
 * Builds small canvases, lays them out and compares where the groups put their children and how
 * far ContentSizeFitter grows the parent. Layout() first turns canvas rects, whose y runs up, into
 * offsets from the parent's top-left corner, so expected values read downwards. The last test
 * needs no scene: it asks Canvas for its scale factor directly.
 */
#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/UITestScene.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

namespace {
// Children's canvas rects relative to the parent's top-left corner, y down (easier to read).
struct Placed {
    float left, top, width, height;
    bool operator==(const Placed&) const = default;
};
std::vector<Placed> Layout(RectTransform& parent) {
    const UIRect p = parent.CanvasRect();
    std::vector<Placed> out;
    for (Transform* t : parent.GetTransform().Children()) {
        const UIRect r = t->Owner().GetComponent<RectTransform>()->CanvasRect();
        // With y running up, a rect's top edge is y + height, so the parent's top minus the
        // child's top is the distance down. Each child must have a RectTransform, as its pointer
        // is used directly.
        out.push_back({r.x - p.x, (p.y + p.height) - (r.y + r.height), r.width, r.height});
    }
    return out;
}
}  // namespace

TEST(PlatformUILayout, VerticalGroupStacksChildrenAndTheFitterGrowsTheContent) {
    UITestScene s;
    RectTransform& list = s.Element("list", {500, 1500}, {400, 10});
    VerticalLayoutGroup& group = list.Owner().AddComponent<VerticalLayoutGroup>();
    // The third value is the top padding and the fourth the bottom: the first item starts at 20,
    // the next at 20 + 100 + 5 = 125, the last at 125 + 50 + 5 = 180, and 30 is added below it.
    group.Padding = {10, 10, 20, 30};
    group.Spacing = 5;
    // Replaces the items' own width of 123 with what the padding leaves, 400 - 10 - 10 = 380;
    // their heights stay as set.
    group.ChildControlWidth = true;
    list.Owner().AddComponent<ContentSizeFitter>();
    for (float h : {100.0f, 50.0f, 70.0f}) s.Element("item", {0, 0}, {123, h}, &list);
    GameObject& hidden = s.Element("hidden", {0, 0}, {10, 999}, &list).Owner();
    hidden.SetActive(false);
    s.runtime.RunFrame();
    EXPECT_FLOAT_EQ(list.Size().y, 20 + 100 + 5 + 50 + 5 + 70 + 30) << "inactive children take no space";
    const auto placed = Layout(list);
    EXPECT_EQ(placed[0], (Placed{10, 20, 380, 100}));
    EXPECT_EQ(placed[1], (Placed{10, 125, 380, 50}));
    EXPECT_EQ(placed[2], (Placed{10, 180, 380, 70}));
}

TEST(PlatformUILayout, HorizontalGroupAlignsTheRow) {
    UITestScene s;
    RectTransform& row = s.Element("row", {500, 1500}, {400, 100});
    HorizontalLayoutGroup& group = row.Owner().AddComponent<HorizontalLayoutGroup>();
    group.Spacing = 10;
    // The row is 100 + 10 + 80 = 190 wide, so it starts at (400 - 190) / 2 = 105 and b follows at
    // 105 + 100 + 10 = 215. Vertically, a gets (100 - 40) / 2 = 30 and b gets (100 - 60) / 2 = 20.
    group.ChildAlignment = TextAnchor::MiddleCenter;
    s.Element("a", {0, 0}, {100, 40}, &row);
    s.Element("b", {0, 0}, {80, 60}, &row);
    s.runtime.RunFrame();
    const auto placed = Layout(row);
    EXPECT_EQ(placed[0], (Placed{105, 30, 100, 40})) << "the 190-wide row is centred, each child centred vertically";
    EXPECT_EQ(placed[1], (Placed{215, 20, 80, 60}));
}

TEST(PlatformUILayout, GridFillsRowsWithAsManyColumnsAsFit) {
    UITestScene s;
    RectTransform& grid = s.Element("grid", {500, 1500}, {350, 10});
    GridLayoutGroup& group = grid.Owner().AddComponent<GridLayoutGroup>();
    // Three columns need 3 * 100 + 2 * 10 = 320 of the 350 units, four would need 430. Seven cells
    // therefore take three rows, with the last cell alone at 2 * (50 + 5) = 110.
    group.CellSize = {100, 50};
    group.Spacing = {10, 5};
    grid.Owner().AddComponent<ContentSizeFitter>();
    for (int i = 0; i < 7; ++i) s.Element("cell", {0, 0}, {1, 1}, &grid);
    s.runtime.RunFrame();
    EXPECT_EQ(group.Columns(7), 3);
    EXPECT_FLOAT_EQ(grid.Size().y, 3 * 50 + 2 * 5);
    const auto placed = Layout(grid);
    EXPECT_EQ(placed[0], (Placed{0, 0, 100, 50}));
    EXPECT_EQ(placed[2], (Placed{220, 0, 100, 50}));
    EXPECT_EQ(placed[3], (Placed{0, 55, 100, 50}));
    EXPECT_EQ(placed[6], (Placed{0, 110, 100, 50}));
    group.Rule = GridLayoutGroup::Constraint::FixedColumnCount;
    // Two columns turn the seven cells into four rows, although three columns would still fit.
    group.ConstraintCount = 2;
    s.ui.RebuildLayout();  // at once, without waiting for the next frame
    EXPECT_FLOAT_EQ(grid.Size().y, 4 * 50 + 3 * 5);
}

TEST(PlatformUICanvas, ExpandFitsTheWholeReferenceOnEveryScreenShape) {
    Canvas canvas;
    canvas.ReferenceResolution = {1440.0f, 2960.0f};
    canvas.Expand = true;
    struct Case {
        int width, height;
        float scale;
    };
    // The smaller of the two scales wins, so a wider or taller screen only adds room along its longer side.
    for (const Case c : {Case{720, 1480, 0.5f}, Case{1080, 1480, 0.5f}, Case{720, 2000, 0.5f}, Case{1440, 2960, 1.0f},
                         Case{2880, 2960, 1.0f}}) {
        // For 1080x1480 the sides give 1080 / 1440 = 0.75 and 1480 / 2960 = 0.5, so 0.5 is
        // expected.
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(canvas.ComputeScaleFactor(c.width, c.height), c.scale);
    }
    // Without it the blend of the two sides lets a wide screen scale past the height.
    canvas.Expand = false;
    canvas.MatchWidthOrHeight = 0.5f;
    // The sides give 0.75 and 0.5 here, so an even blend lies above the 0.5 at which the full
    // height still fits.
    EXPECT_GT(canvas.ComputeScaleFactor(1080, 1480), 0.5f);
}
