/*
 * Requests coins or reports their arrival through signals in the Spa, lets time run, and reads
 * back what the player ends up with: the bar's text, the stored scene value, the gift and the
 * fans. GenerateStarSingal takes a number of coins and the points they share, and
 * GoldMoveFinishSignal gives the bar points with no coin involved. The text counts up over time,
 * so a test has to run the clock before it reads it. Later tests follow a full bar on to the gift,
 * the new level and the save file.
 */
#include "data/database/Sqlite.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/rewards/GameGenerateStarView.h"
#include "game/rewards/GameRestaurantGoldMoveView.h"
#include "game/rewards/RewardSignals.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

class RewardChainTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    GoTo(GameSceneId::Spa);
  }

  void Pay(int value) {
    Get<GoldMoveFinishSignal>().Dispatch(value);
    // The bar takes 0.03 s a point, so 0.04 s a point and 0.1 s more outlast the count: 100 points
    // get 4.1 s. The max keeps a negative payment from asking for negative time.
    RunSeconds(0.04 * std::max(value, 0) + 0.1);
  }

  static float Value() { return GameData::Instance().GetSceneValue(GameSceneId::Spa); }
  static std::string TextOf(std::string_view path) { return Node::Find(path)->Get<Label>()->text; }
};

TEST_F(RewardChainTest, EachCoinPaysOnceWhetherTappedOrLeftAlone) {
  Get<GenerateStarSingal>().Dispatch(9, 35);  // More than the spawner has places for.
  RunSeconds(1.7);
  Tap("Gold");
  Tap("Gold");
  RunSeconds(1.2);
  EXPECT_GT(Value(), 0);
  RunSeconds(12);
  // The exact total catches both faults at once: a coin paid twice would pass 35, and a lost one
  // would fall short.
  EXPECT_EQ(TextOf("Bar/Score"), "35/100");
  EXPECT_FALSE(Node::Find("Gold"));

  // With the anchor gone, the two new coins cannot be shown. They must still pay, one error for
  // each, and 35 + 10 gives the 45 below.
  Node::Find("AnchorBottom")->DestroyNow();
  Get<GenerateStarSingal>().Dispatch(2, 10);
  RunSeconds(2);
  EXPECT_EQ(TakeErrors("paid unseen"), 2);
  EXPECT_EQ(Value(), 45);
}

TEST_F(RewardChainTest, ASwipeCollectsWhatItCrossesAndGivesTheDollBack) {
  Get<GenerateStarSingal>().Dispatch(5, 20);
  RunSeconds(4);
  const Vec2 first = MiddleOf("Gold");
  Press(first);
  // The offset is relative to the press, so the swipe ends at x = 10 whatever place the coin had.
  Move({-first.x + 10, 0}, 30);
  EXPECT_FALSE(Get<GameData>().dressCanDrag);
  RunSeconds(1.8);  // The coin under the press is gone, so the drag will never end.
  Release();
  EXPECT_TRUE(Get<GameData>().dressCanDrag);
  // Split evenly, 20 points over five coins make 4 each, so 16 stands for four coins collected.
  EXPECT_EQ(Value(), 16);
}

TEST_F(RewardChainTest, TheBarStopsAtBothEndsAndCountsAgainAfterAReset) {
  int gifts = 0;
  Get<GameRequestGiftSignal>().Listen(nullptr, [&] { ++gifts; });
  Pay(-5);
  EXPECT_EQ(Value(), 0);
  // 95 + 10 already passes the end and stops at 100. The two payments after it find a full bar and
  // must bring neither a second gift nor a second completion.
  for (const int coin : {95, 10, 10, 10}) Pay(coin);
  EXPECT_EQ(TextOf("Bar/Score"), "100/100");
  EXPECT_EQ(gifts, 1);
  EXPECT_EQ(Get<GameRecordStateModel>().GetSceneComplteCount(GameSceneId::Spa), 1);
  Get<GenerateStarSingal>().Dispatch(2, 10);
  RunSeconds(1.6);  // The second coin comes up to 0.61 seconds after the first, and each flies for 0.8.
  EXPECT_FALSE(Node::Find("Gold")) << "a coin that the full bar cannot take drops in front of the doll";

  // The value is set behind the bar's back. The next payment has to count from this 0, giving 3,
  // and not from the 100 last shown.
  Get<GameData>().SetSceneValue(GameSceneId::Spa, 0);
  Pay(3);
  EXPECT_EQ(TextOf("Bar/Score"), "3/100");
}

TEST_F(RewardChainTest, TheBarCountsItsPointsOnTheClockAtAnyFrameStep) {
  // 35 points take 1.05 s: halfway they are half shown, and a slow machine's frames do not draw the count out.
  int gifts = 0;
  Get<GameRequestGiftSignal>().Listen(nullptr, [&] { ++gifts; });
  for (const double step : {1 / 60.0, 0.05, 0.25}) {
    SCOPED_TRACE(step);
    steps = FrameSteps(step);
    Get<GameData>().SetSceneValue(GameSceneId::Spa, 0);
    Get<GoldMoveFinishSignal>().Dispatch(35);
    RunSeconds(0.5);
    const int halfway = std::stoi(TextOf("Bar/Score"));
    // Half a second at 0.03 s a point is 16.7 points. The band from 14 to 19 leaves room for the
    // frame on which the count is read.
    EXPECT_GE(halfway, 14);
    EXPECT_LE(halfway, 19);
    // Together with the first 0.5 s this makes the full 1.05 s, and one more step lets the last
    // frame land.
    RunSeconds(0.55 + step);
    EXPECT_EQ(TextOf("Bar/Score"), "35/100");
    RunSeconds(step);
    Get<GoldMoveFinishSignal>().Dispatch(65);
    RunSeconds(65 * 0.03 + 2 * step);
    EXPECT_EQ(TextOf("Bar/Score"), "100/100");
    // The exchange also clears the counter, so the next frame step has to earn a gift of its own.
    EXPECT_EQ(std::exchange(gifts, 0), 1) << "the gift comes when the count ends";
  }
}

TEST_F(RewardChainTest, AGiftLeadsThroughTheNewLevelToTheBubble) {
  GameRecordStateModel& record = Get<GameRecordStateModel>();
  int ends = 0;
  Get<GiftGoldMoveFinishSignal>().Listen(nullptr, [&] { ++ends; });
  // Level 1 ends at 380 fans. From 300, the gift's 120 lead to 420 and so past that end, which
  // brings up the level panel.
  record.fansValue = 300;
  Pay(100);
  Tap("Home");  // The gift is in the way, and takes the tap.
  ASSERT_TRUE(RunUntilShown("LevelOk"));
  EXPECT_EQ(*record.fansValue, 420);
  EXPECT_EQ(*record.currentStar, 1);
  EXPECT_THAT(Get<GameData>().sceneIdList, testing::ElementsAre(GameSceneId::Spa));
  EXPECT_THAT(TextOf("Panel/Message"), testing::HasSubstr("level 2"));

  RunSeconds(1);
  // Two taps in a row must close the panel once: the end signal is counted below.
  Tap("LevelOk");
  Tap("LevelOk");
  RunSeconds(2);
  EXPECT_EQ(ends, 1);
  Tap("Bubble");
  EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "Map"; }));
  EXPECT_EQ(Get<GameData>().entryType, EntryFromType::Bubble);
}

TEST_F(RewardChainTest, TheFileNeverHoldsNewFansWithTheOldLevel) {
  Get<GameRecordStateModel>().fansValue = 300;
  Sqlite file(DataFolder() / "DB/game.db", Sqlite::Mode::ReadWrite);
  // Given several paths, json_extract returns one JSON array, so an update of the state row is
  // noted as fans, level and the level's two bounds. The trigger has to be in place before the
  // payment, or the saves it causes go unseen.
  file.ExecuteScript(R"(
    CREATE TABLE saves (standing);
    CREATE TRIGGER on_save AFTER UPDATE ON state WHEN new.state_id = 'GameRecordState' BEGIN
      INSERT INTO saves VALUES (json_extract(new.state_data, '$.fansValue', '$.levelValue', '$.lastLevelPoint',
                                             '$.currentLevelPoint'));
    END)");
  Pay(100);
  ASSERT_TRUE(RunUntilShown("LevelOk"));
  // Only two standings may ever reach the file. New fans saved ahead of their level would add a
  // third, such as [420,1,0,380].
  EXPECT_EQ(file.QueryText("SELECT group_concat(DISTINCT standing) FROM saves"), "[300,1,0,380],[420,2,380,2400]");
}

TEST_F(RewardChainTest, ACoinWithoutItsClipsStillPays) {
  Override("Bare.jsonc", R"({"rect": {}, "children": [{"name": "Gold", "rect": {}, "Image": {},
                                                       "GameRestaurantGoldMoveView": {"destoryTime": 1}}]})");
  // The spawner now makes coins from the bare template, which has the view but no clips to play. 7
  // points do not divide evenly by three coins, yet the sum must still come out whole.
  Node::FindComponent<GameGenerateStarView>()->starTemplateName = "Bare";
  Get<GenerateStarSingal>().Dispatch(3, 7);
  RunSeconds(7);
  EXPECT_EQ(TakeErrors("has no clip"), 3);
  EXPECT_EQ(Value(), 7);
}

TEST_F(RewardChainTest, TheShowsGiftOpensByItselfAndBringsNoStar) {
  Get<GameData>().TotalDanceScore = 162;
  Get<GameRequestGiftSignal>().Dispatch(GameSceneId::Show);
  // This wait is meant to run out. With the half second after it, it pins the opening between 8.5
  // and 9 seconds, with no tap given.
  EXPECT_FALSE(RunUntilShown("Next", 8.5));
  EXPECT_TRUE(RunUntilShown("Next", 0.5));
  EXPECT_EQ(*Get<GameRecordStateModel>().fansValue, 32);
  EXPECT_EQ(*Get<GameRecordStateModel>().currentStar, 0);
}

}  // namespace
}  // namespace nuvo
