/*
 * Builds small node trees from JSON, runs frames, and compares the positions, sizes and scales
 * that grids, rows, size fitters and canvas fitting leave behind. Layout happens during a frame,
 * so a change to a node or a label's text is followed by RunFrames before its effect is read.
 * Label markup is checked too, on a label outside any layout.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, AGridPlacesActiveChildrenAndOtherwiseLeavesThemAlone) {
  const Ref<Node> grid = Build(R"({"rect": {"size": [250, 0], "pivot": [0, 1]}, "SizeFitter": {"height": true},
    "GridLayout": {"cellSize": [100, 50], "spacing": [10, 20], "padding": [5, 8, 0, 2]},
    "children": [{"rect": {}}, {"rect": {}, "active": false}, {"rect": {}}, {"name": "Last", "rect": {}}]})");
  const Ref<Node> last = grid->FindChild("Last");
  RunFrames();
  // The inactive child takes no cell, so Last is third. Two columns fit in 250, which starts a
  // second row: x = 5 + 50 = 55, y = -(8 + 50 + 20 + 25) = -103. The fitted height is 8 + 50 + 20
  // + 50 + 2 = 130.
  EXPECT_EQ(last->LocalPosition(), Vec3(55, -103, 0));
  EXPECT_EQ(grid->GetRect().Size().y, 130);

  last->SetLocalPosition(Vec3(0));
  RunFrames();
  EXPECT_EQ(last->LocalPosition(), Vec3(0));

  grid->Get<GridLayout>()->SetEnabled(false);
  grid->Child(1)->SetActive(true);
  RunFrames();
  EXPECT_EQ(last->LocalPosition(), Vec3(0));
  // With four active children Last moves to the second column: 5 + 100 + 10 + 50 = 165.
  grid->Get<GridLayout>()->SetEnabled(true);
  RunFrames();
  EXPECT_EQ(last->LocalPosition(), Vec3(165, -103, 0));
}

TEST_F(LayoutTest, ARowFollowsItsLabelInTheSameFrame) {
  const Ref<Node> row = Build(R"({"rect": {"pivot": [0, 0.5]}, "SizeFitter": {"width": true},
    "RowLayout": {"spacing": 10, "align": [0, 0.5]},
    "children": [{"Label": {}, "SizeFitter": {"width": true}}, {"rect": {"size": [40, 40]}}]})");
  const Ref<Label> label = row->GetInChildren<Label>();
  for (const char* text : {"Hi", "Привет, 世界"}) {
    label->SetText(text);
    const float width = label->PreferredWidth();
    EXPECT_GT(width, 20);
    RunFrames();
    // The position is the box's centre: label width + 10 of spacing + half of 40.
    EXPECT_EQ(row->Child(1)->LocalPosition(), Vec3(width + 30, 0, 0));
    EXPECT_EQ(row->GetRect().Size().x, width + 50);
  }
}

TEST_F(LayoutTest, AStripTooWideForTheCanvasShrinksToFitItAndNeverGrows) {
  const Ref<Node> canvas = Build(R"({"Canvas": {}, "children": [
    {"name": "Strip", "rect": {"size": [1200, 100]}, "FitCanvasWidth": {"width": 1200}}]})");
  const Ref<Node> strip = canvas->FindChild("Strip");
  for (const auto& [screen, scale] :
       {std::pair{IVec2(1366, 768), 1.f}, {IVec2(1024, 768), 1024.f / 1200}, {IVec2(2560, 1080), 1.f}}) {
    Screen::Resize(screen);
    RunFrames();
    EXPECT_FLOAT_EQ(strip->LocalScale().x, scale) << screen.x;
    EXPECT_FLOAT_EQ(strip->LocalScale().y, scale) << screen.x;
  }
}

TEST_F(LayoutTest, OnlyKnownTagsAreMarkup) {
  const Ref<Label> label = Node::Create("Text")->Add<Label>();
  label->SetText("I <3 <color=#ff0000>red <b>and</b></color> <color=blue>blue <color=nonsense> \xff");
  // A known tag goes even when unclosed; an unknown colour and a byte that is not UTF-8 stay as
  // text.
  EXPECT_EQ(label->PlainText(), "I <3 red and blue <color=nonsense> \xff");
  EXPECT_GT(label->PreferredHeight(), 3 * label->size) << "it wraps at the rectangle's width";
}

}  // namespace
}  // namespace nuvo
