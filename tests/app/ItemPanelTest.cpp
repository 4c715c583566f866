/*
 * Checks that the item panel's list gets built even when an earlier panel is destroyed or an icon
 * cannot be loaded, and that wearing an item marks it and pays once. Each test opens the panel by
 * signal, waits on a flag in GameData and then finds entries by item id.
 */
#include "characters/panel/PanelSignals.h"
#include "data/database/IGameDB.h"
#include "engine/ui/Button.h"
#include "game/rewards/RewardSignals.h"
#include "tests/app/DollTest.h"

namespace nuvo {
namespace {

class ItemPanelTest : public DollTest {
 protected:
  Ref<Node> OpenPanel() {
    const Ref<Node> panel = Instantiate("UIPrefabs/Common/ItemPanel", Node::Find("Canvas"));
    GameData::Instance().lastSceneUICategoryData.reset();
    Game().Get<CreateUICategorySignal>().Dispatch(GameSceneId::Dress);
    return panel;
  }

  bool Built() {
    // The flag is the game's, not the panel's: left set by a destroyed panel, it would fail the
    // wait for the next one.
    return RunUntil([] { return !GameData::Instance().processNewCategoryItem; }, 1);
  }

  static void Click(const std::string& name) {
    Node::Find("Gride_CategoryItems/" + name)->Get<Button>()->clicked.Dispatch();
  }
};

TEST_F(ItemPanelTest, APanelThatVanishesWhileItLoadsDoesNotBlockTheNext) {
  for (int frames = 0; frames < 3; ++frames) {
    const Ref<Node> panel = OpenPanel();
    RunFrames(frames);
    panel->DestroyNow();
    EXPECT_TRUE(Built()) << "after " << frames << " frames";
  }
}

TEST_F(ItemPanelTest, AnItemWithoutItsIconIsListedAllTheSame) {
  // This is a copy, so the change goes through the database and a new Load before the panel opens.
  ItemConfigData item = Game().Get<ItemConfigModel>().GetItem("dressup_dress_item_001_1").value();
  for (AssetData& asset : item.assets) asset.value = "missing";
  Game().Get<IGameDB>().SaveConfig(ItemConfigData::GetTableName(), item.id, JsonText(ToJson(item)));
  Game().Get<ItemConfigModel>().Load();
  OpenPanel();
  EXPECT_TRUE(Built());
  EXPECT_EQ(TakeErrors("WWW download"), 1);
  EXPECT_TRUE(Node::Find(item.id));
}

TEST_F(ItemPanelTest, AnItemIsMarkedWhileWornAndPaysOnce) {
  GameCharacterController& girl = DressedGirl();
  std::vector<std::pair<int, int>> paid;
  Game().Get<GenerateStarSingal>().Listen(&girl, [&](int coins, int points) { paid.emplace_back(coins, points); });
  Record().dressSceneTimes = 2;
  OpenPanel();
  ASSERT_TRUE(Built());
  // On, off and on again: the third click marks the item anew but adds no second payment.
  for (const bool worn : {true, false, true}) {
    Click("dressup_dress_item_001_1");
    Settle(girl);
    EXPECT_EQ(Node::Find("dressup_dress_item_001_1/Worn") != nullptr, worn);
  }
  EXPECT_THAT(paid, testing::ElementsAre(std::pair(3, 17)));
}

}  // namespace
}  // namespace nuvo
