/*
 * Checks the game's shared tables and its reward arithmetic. The registry tests work on the one
 * GameData instance, reading ids and animations from it and editing its dance list in place. The
 * reward tests need no engine: they call plain functions and compare the numbers.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/render/Camera.h"
#include "game/registry/GameData.h"
#include "game/rewards/GameGenerateStarView.h"
#include "game/rewards/Levels.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;

class RegistryTest : public EngineTest {
 protected:
  GameData& data = GameData::Instance();
};

TEST_F(RegistryTest, ItemIdsAreComputedAndUnknownKeysDoNotThrow) {
  EXPECT_EQ(data.HairTypeID(HairType::Chaplet, AssetColorType::Color_Lime), "hairsalon_hair_item_010_8");
  EXPECT_EQ(data.getNailNailModel("nail_nailshape_item_003", "nail_collider02"), "nail_nail_item_012");
  EXPECT_EQ(data.getNailNailModel("square", "nail_collider02"), "nail_nail_item_001");
  EXPECT_EQ(data.getCurShapeId("nail_collider04"), "nail_nail_item_004");
  EXPECT_EQ(data.getNailNailCategoryType("nail_collider05"), AssetCategoryType::Nail_Nail_5);
  EXPECT_EQ(data.getCurPhotoPath(), "");

  // A key without an entry gives an empty string and no exception; the test as a whole logs two
  // such errors.
  EXPECT_EQ(data.HairTypeID(HairType::Default, AssetColorType::Color_Navy), "");
  EXPECT_EQ(data.getNailRingModel("nail_ring_item_000"), "");
  EXPECT_EQ(TakeErrors("There is no"), 2);
}

TEST_F(RegistryTest, TheBoyTalksInAnyOfHisVoicesAndOtherwiseStandsBy) {
  std::set<GameAudioType> voices;
  // The voice is picked at random. If the three are equally likely, 40 draws miss one of them less
  // than once in a million runs.
  for (int i = 0; i < 40; ++i) voices.insert(data.GetBoyAnimation("date_talk_02").AudioType);
  EXPECT_THAT(voices, ElementsAre(GameAudioType::Boy_date_talk_02_1, GameAudioType::Boy_date_talk_02_2,
                                  GameAudioType::Boy_date_talk_02_3));
  EXPECT_EQ(data.GetBoyAnimation("no_such_clip"), data.CA_Restaurant_Boy_Standby_01);
}

TEST_F(RegistryTest, ADraggedMoveSwapsStaysOrLeavesByItsDistance) {
  // One world unit is one pixel.
  const auto camera =
      Build(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 384}})")->Get<Camera>();
  const Ref<Node> dragged = Node::Create("Dragged");
  data.ScreenUIFactor = 1;
  for (int slot = 0; slot < GameData::kDanceSlots; ++slot) {
    data.danceListItemPosArray[slot] = Node::Create("Slot");
    data.danceListItemPosArray[slot]->SetPosition({200.f * float(slot), 0, 0});
    data.listAvailableDanceItem.push_back(slot);
  }

  // The move from slot 2 is dropped above slot 3. At 20 the two swap and the selection follows to
  // 3; at 45 it is too far to swap and goes back; at 80 it leaves the list and -1 marks the free
  // slot.
  const struct {
    float fromSlot3;
    std::array<int, 5> moves;
    int selected;
  } cases[] = {{20, {0, 1, 3, 2, 4}, 3}, {45, {0, 1, 2, 3, 4}, 2}, {80, {0, 1, -1, 3, 4}, -1}};
  for (const auto& [distance, moves, selected] : cases) {
    // The check edits both the list and the selected index, so each case needs them set afresh.
    data.designDanceDataArray = {0, 1, 2, 3, 4};
    data.curDanceListIndex = 2;
    dragged->SetPosition({600, distance, 0});
    data.CheckChangeDanceListItemData(*camera, 2, *dragged);
    EXPECT_EQ(data.designDanceDataArray, moves) << distance;
    EXPECT_EQ(data.curDanceListIndex, selected) << distance;
  }

  // Builds on the last case, which left slot 2 free: 9 takes it, and 8 finds no free slot and is
  // dropped.
  data.CheckDanceListItemInitDisByPress(*dragged, nullptr, 9, false);
  data.CheckDanceListItemInitDisByPress(*dragged, nullptr, 8, false);
  EXPECT_THAT(data.designDanceDataArray, ElementsAre(0, 1, 9, 3, 4));
}

TEST(RewardRulesTest, CoinsAddUpToTheirTotal) {
  // Here 18 / 4 truncates to 4 and the last coin takes the remaining 18 - 16 = 2. Likewise 35 / 3
  // gives 11 and leaves 2. A total that divides evenly, even a negative one, gives equal coins.
  EXPECT_THAT(SplitIntoCoins(5, 18), ElementsAre(4, 4, 4, 4, 2));
  EXPECT_THAT(SplitIntoCoins(4, 35), ElementsAre(11, 11, 11, 2));
  EXPECT_THAT(SplitIntoCoins(2, -2), ElementsAre(-1, -1));
  EXPECT_THAT(SplitIntoCoins(1, 7), ElementsAre(7));
  EXPECT_THAT(SplitIntoCoins(0, 7), ElementsAre());
}

TEST(RewardRulesTest, FansRaiseTheLevel) {
  const struct {
    // One standing goes through all steps, so their order matters. 380 already reaches level 2,
    // while 49350 is still level 15 and 49351 makes 16. From 380 to 7000 a single call climbs
    // three levels.
    int fans, level, barStart, barEnd;
  } steps[] = {{379, 1, 0, 380},         {380, 2, 380, 2400},       {7000, 5, 2400, 8850},    {38100, 15, 8850, 48350},
               {49350, 15, 8850, 48350}, {49351, 16, 48350, 49350}, {60000, 16, 48350, 49350}};
  GameStanding standing;
  for (const auto& [fans, level, barStart, barEnd] : steps) {
    // Read before CheckIsUpdate, which changes levelValue; its result is true just when the level
    // differs from the previous step's.
    const bool rises = level != standing.levelValue;
    standing.fansValue = fans;
    EXPECT_EQ(CheckIsUpdate(standing), rises) << fans;
    EXPECT_EQ(std::tie(standing.levelValue, standing.lastLevelPoint, standing.currentLevelPoint),
              std::tie(level, barStart, barEnd));
  }
}

}  // namespace
}  // namespace nuvo
