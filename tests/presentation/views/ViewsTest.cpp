/*
 * Covers three separate pieces of the view layer: how views find their context, how a toggle list
 * keeps its selection, and when the splash screen ends. Each test builds its nodes from short
 * templates and runs frames or seconds before checking.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/views/SplashScreen.h"
#include "presentation/views/ToggleViewLists.h"
#include "tests/presentation/PresentationTest.h"

namespace nuvo {
namespace {

using ViewsTest = PresentationTest;

template <class Base>
struct Witness : Base {
  // Gets one entry for each registration, so the list shows both which context was joined and how
  // often.
  std::vector<Context*> joined;
  Inject<Context> context{this};
  void OnRegister() override { joined.push_back(context); }
};

TEST_F(ViewsTest, AViewJoinsItsOwnKindOfContextOnce) {
  Node& node = *Node::Create("Views", &application.GetNode());
  const auto game = node.Add<Witness<GameView>>();
  const auto main = node.Add<Witness<MainView>>();
  // Switching the node off and on must not register the views again; each list below holds a
  // single context.
  node.SetActive(false);
  node.SetActive(true);
  RunFrames();
  EXPECT_THAT(game->joined, testing::ElementsAre(&gameContext));
  EXPECT_THAT(main->joined, testing::ElementsAre(&mainContext));
}

TEST_F(ViewsTest, TheSelectionFollowsItsItemThroughRemovals) {
  // One body serves both list classes; the type is given explicitly in the calls at the end.
  const auto check = [this]<class List>(std::string_view item) {
    Node& canvas = *Instantiate("ui/Canvas");
    List& list = *Build(R"({"rect": {}, "RowLayout": {}})", &canvas)->Add<List>();
    list.templateData.itemTemplate = std::make_shared<Template>("item", ParseJson(item));
    list.SetItems({1, 2, 3});
    int selections = 0;
    list.ToggleSelectedEvent.Listen(nullptr, [&] { ++selections; });
    // Named so that Tap can find the third item.
    list.objectList[2]->name = "Third";
    RunFrames(2);

    // Selecting with false raises no event, so the tap alone accounts for the count of 1. Removing
    // item 0 then moves the selection from 2 to 1, and index 2 no longer exists.
    list.SelectItemByIndex(0, false);
    Tap("Third");
    EXPECT_EQ(selections, 1);
    list.RemoveItemAt(0);
    EXPECT_EQ(list.SelectedIndex(), 1);
    list.SelectItemByIndex(2, true);
    EXPECT_EQ(TakeErrors("has no item 2"), 1);
    list.SetItems({1, 2, 3});
    EXPECT_EQ(list.SelectedIndex(), -1);
    // Removed at once, so the next run does not find this "Third".
    canvas.DestroyNow();
  };
  check.operator()<ToggleViewList>(R"({"template": "ui/Checkbox"})");
  check.operator()<GoToggleViewList>(R"({"template": "ui/RoundButton", "GoToggle": {}})");
}

TEST_F(ViewsTest, TheSplashEndsWithThePictureDuringWhichItsTasksEnded) {
  SplashScreen& splash = *Build(R"({"SplashScreen": {"cyclic": true, "segments": [
      {"sprite": "ui/star", "delay": 1}, {"sprite": "ui/heart", "delay": 1}]}})")
                              ->Get<SplashScreen>();
  // The pictures change each second, so the task ends at 2.5 during the third turn, which shows
  // the star again. That turn is played out, and the splash ends once, at 3, with segment 0 on
  // screen.
  splash.Enqueue(EnumerableAction::Create([]() -> Routine { co_await Seconds(2.5f); }));
  std::vector<float> ends;
  splash.Done().Listen(nullptr, [&] { ends.push_back(Time::Now()); });
  RunSeconds(6);
  EXPECT_THAT(ends, testing::ElementsAre(testing::FloatNear(3, 0.1f)));
  EXPECT_EQ(splash.Get<SpriteRenderer>()->sprite, splash.segments[0].sprite);
}

}  // namespace
}  // namespace nuvo
