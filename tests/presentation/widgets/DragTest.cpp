/*
 * Drags a loose button and the items of a scroll list with simulated pointers, then compares
 * positions on screen and the state of the touch mask. The fixture builds one loose button and a
 * list of six items. Moving an item sideways takes it out of the list, while moving along the list
 * scrolls it. Positions are checked after a pause, because items fly to their places.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "presentation/widgets/ITouchMask.h"
#include "presentation/widgets/NVScrollControl.h"
#include "presentation/widgets/NVScrollDragButton.h"
#include "tests/presentation/PresentationTest.h"

namespace nuvo {
namespace {

class DragTest : public PresentationTest {
 protected:
  // Stands in for the game's mask: it is up while touches are disabled, which is the opposite of
  // the flag passed in.
  struct Mask : ITouchMask {
    bool up = false;
    void SetTouchEnable(bool enable) override { up = !enable; }
  } mask;

  DragTest() {
    // Bound before anything is built, so the widgets find this mask when they are created.
    gameContext.Bind<ITouchMask>().ToValue(&mask);
    Instantiate("ui/UICamera");
    list = Build(R"({"template": "ui/Canvas", "children": [
        {"name": "Loose", "rect": {"position": [-400, 0]}, "Image": {}, "NVDragButton": {}},
        {"template": "ui/ScrollList", "rect": {"position": [400, 0], "size": [146, 500]}, "NVScrollControl": {},
         "overrides": {"Grid": {"rect": {"pivot": [0, 1]}}}}]})")
               ->GetInChildren<NVScrollControl>();
    for (int index = 0; index < 6; ++index) {
      Build(R"({"Image": {}, "NVScrollDragButton": {"m_DefaultDragType": "Horizontal"}})", &Grid())->name =
          fmt::format("Item{}", index);
    }
    // Lets the layout place the items before a test reads their positions.
    RunFrames(2);
  }

  Node& Grid() const { return list->GridGroup()->GetNode(); }
  static float Distance(std::string_view path, Vec2 point) { return glm::distance(MiddleOf(path), point); }

  Ref<NVScrollControl> list;
};

TEST_F(DragTest, AButtonFollowsThePointerAndFliesHome) {
  const Vec2 home = MiddleOf("Loose");
  Press(home);
  Move({300, 100}, 5);
  EXPECT_LT(Distance("Loose", home + Vec2(300, 100)), 1);
  EXPECT_TRUE(mask.up);
  Release();
  EXPECT_FALSE(mask.up);
  RunSeconds(0.3);
  EXPECT_LT(Distance("Loose", home), 1);
}

TEST_F(DragTest, AnItemLeavesItsListAndReturnsToTheNearestSlot) {
  // The target lies 400 to the left of the second slot, well clear of the list.
  const Vec2 second = MiddleOf("Item1"), third = MiddleOf("Item2"), outside = second - Vec2(400, 0);
  Drag(second, outside - second, 8);
  RunSeconds(0.3);
  EXPECT_LT(Distance("Dragroot/Item1", outside), 1);
  EXPECT_LT(Distance("Item2", second), 1) << "the gap closes where the grid would put it";

  // Dropped a little below the second slot, which Item2 now fills, the item goes in after it and
  // so lands in the third. The grid must be switched on again by then.
  Drag(outside, second - Vec2(0, 30) - outside, 8);
  RunSeconds(1);
  EXPECT_LT(Distance("Grid/Item1", third), 1);
  EXPECT_TRUE(list->GridGroup()->IsEnabled());
}

TEST_F(DragTest, ADragAlongTheListScrollsIt) {
  const Vec2 first = MiddleOf("Item0");
  // The move is 200 up and only 10 across, so it scrolls: the content rises by more than 150 and
  // Item2 keeps its place in the order.
  Drag(MiddleOf("Item2"), {10, 200}, 10);
  EXPECT_GT(MiddleOf("Item0").y, first.y + 150);
  EXPECT_EQ(Grid().Child(2)->name, "Item2");
  EXPECT_FALSE(mask.up);
}

// Six cells of 130 with spaces of 6, and the padding of 8 left out.
TEST_F(DragTest, TheReLayoutSizesTheGridByItsCellsAndSpacesAlone) {
  // With the fitter off, the height can only come from UpdateGrid: 780 for the cells and 30 for
  // the spaces, 810 in all.
  Grid().Get<SizeFitter>()->SetEnabled(false);
  list->UpdateGrid();
  RunFrames(1);
  EXPECT_EQ(Grid().GetRect().Size().y, 130 * 6 + 6 * 5);
}

TEST_F(DragTest, AnItemDestroyedInMidDragLiftsTheMask) {
  Press(MiddleOf("Item1"));
  Move({-200, 0}, 5);
  // Destroyed while still held, so no release ever reaches the item; the mask and the list's drag
  // state must be cleared all the same.
  Node::Find("Item1")->Destroy();
  RunFrames();
  EXPECT_FALSE(mask.up || list->InDrag);
}

TEST_F(DragTest, ASecondFingerNeitherDragsNorSwitchesTheGridOff) {
  const Vec2 item = MiddleOf("Item1");
  InputFeed::PressFinger(1, MiddleOf("Loose"));
  RunFrames();
  InputFeed::PressFinger(2, item);
  // The second finger moves sideways, which would pull the item out if it were the only one down.
  for (const float x : {0, -50, -100}) {
    InputFeed::MoveFinger(2, item + Vec2(x, 0));
    RunFrames();
  }
  EXPECT_LT(Distance("Item1", item), 1);
  EXPECT_TRUE(list->GridGroup()->IsEnabled());
}

}  // namespace
}  // namespace nuvo
