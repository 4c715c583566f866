/*
 * Claims rewards from one small program and compares what is given, saved and logged. Program
 * installs the configs, then a test moves the clock with Skip or RunSeconds and claims through
 * RewardService, or opens a box through signals. Program has to come first, since Claims and
 * OpenBox look up the ids "p" and "box" that it adds.
 */
#include "data/items/ItemConfigModel.h"
#include "data/rewards/MysteryBox.h"
#include "data/rewards/RewardService.h"
#include "data/rewards/RewardStateModel.h"
#include "tests/data/EconomyTest.h"

namespace nuvo {
namespace {

using namespace std::chrono;

class RewardTest : public EconomyTest {
 protected:
  /// The program "p", whose items give 1, 2 and 3 soft and weigh 0, 1 and 3.
  RewardService& Program(std::string_view fields) {
    AddConfigs("reward_config", fmt::format(R"([{{"id": "p", {}}}])", fields));
    // The items are listed out of order on purpose of the index, which puts them as a, b, c. Only
    // "c" lets the factors apply.
    AddConfigs("reward_item_config", R"([
      {"id": "c", "rewardConfigId": "p", "index": 2, "weight": 3, "rewards": [{"key": "soft", "value": 3}],
       "allowRVFactor": true, "allowSocialFactor": true},
      {"id": "a", "rewardConfigId": "p", "index": 0, "rewards": [{"key": "soft", "value": 1}]},
      {"id": "b", "rewardConfigId": "p", "index": 1, "weight": 1, "rewards": [{"key": "soft", "value": 2}]}])");
    AddConfigs("item_config", R"([{"id": "box", "itemType": 2, "itemTypeKey": "p"}])");
    return Get<RewardService>();
  }

  /// What a claim gives after each absence, in hours; "-" for nothing.
  std::string Claims(std::initializer_list<int> absences) {
    std::string given;
    for (int absence : absences) {
      Skip(hours(absence));
      const GameElements amounts = Get<RewardService>().CollectReward("p");
      given += amounts.empty() ? "-" : std::to_string(amounts[0].value);
    }
    return given;
  }

  bool OpenBox() {
    bool won = false;
    // The listener writes to a local, so it is cancelled before returning, and the answer must
    // arrive during Dispatch.
    const Subscription listening =
        Get<MysteryBoxOpenedSignal>().Listen(nullptr, [&](auto& box) { won = !box.rewards.empty(); });
    Get<OpenMysteryBoxSignal>().Dispatch(*Get<ItemConfigModel>().GetItem("box"));
    listening.Cancel();
    return won;
  }
};

TEST_F(RewardTest, AStreakWrapsAndBreaksEvenOnAClockThatNeverMetAServer) {
  Program(R"("rewardType": "Consecutive", "delayType": "Days", "delays": [1])");
  // Rewards come at hours 0, 24, 48, 72 and 96; the try at hour 23 gets nothing. The last pause of
  // 48 hours breaks the streak, which starts again at 1. Together that is 10 soft.
  EXPECT_EQ(Claims({0, 23, 1, 24, 24, 24, 48}), "1-23121");
  EXPECT_EQ(Soft(), 10);
}

TEST_F(RewardTest, AnAdventCalendarGoesOnWithoutThePlayer) {
  Program(R"("rewardType": "Advent", "delayType": "Hours", "delays": [2])");
  Get<ServerTime>().Set("2026-05-01T10:00:00Z");
  // At hour 5 two periods have passed, so item 2 is skipped. The last pause spans 25 periods and
  // leads back to 1, not to the 3 that counting round and round would give.
  EXPECT_EQ(Claims({0, 1, 4, 2, 2, 50}), "1-3121");
}

TEST_F(RewardTest, MisconfiguredProgramsAreLoggedAndDoNoHarm) {
  RewardService& rewards = Program(R"("rewardType": "Advent", "delays": [0])");
  EXPECT_EQ(Claims({0, 0}), "12");
  EXPECT_TRUE(rewards.CollectReward("unknown").empty());
  EXPECT_TRUE(rewards.CollectRandomReward("p", 4).rewards.empty());
  EXPECT_TRUE(rewards.CollectRandomReward("p", {"a"}, false).rewards.empty());
  EXPECT_GT(TakeErrors(), 3);
}

TEST_F(RewardTest, MultipliersCombineOnlyWhenAllowedAndRoundToEven) {
  RewardService& rewards = Program(R"("rewardType": "Random", "rvFactor": 2, "socialFactor": 1.5)");
  rewards.ActivateRVFactor("p");
  rewards.ActivateSocialFactor("p");
  // The first claim gives 3 * 2 = 6, the second 3 * 1.5 = 4.5, which goes to the even 4.
  EXPECT_EQ(rewards.ClaimItemConfigId("c")[0].value, 6);
  EXPECT_EQ(rewards.ClaimItemConfigId("c")[0].value, 4);
}

TEST_F(RewardTest, DrawsFollowTheWeights) {
  RewardService& rewards = Program(R"("rewardType": "Random")");
  int drawn[4] = {};
  db->Transact([&] {
    for (int draw = 0; draw < 400; ++draw) ++drawn[rewards.CollectRandomReward("p").at(0).value];
    return true;
  });
  EXPECT_EQ(drawn[1], 0);
  // A weight of 3 out of 4 makes 300 of 400 draws likely; 35 is about four standard deviations.
  EXPECT_NEAR(drawn[3], 300, 35);
}

TEST_F(RewardTest, AFailedClaimKeepsItsVideoBonus) {
  RewardService& rewards = Program(R"("rewardType": "Random", "rvFactor": 2)");
  rewards.ActivateRVFactor("p");
  ExpectAllOrNothing([&] { return !rewards.CollectRandomReward("p", {"c"}, true).rewards.empty(); },
                     [&] { return fmt::format("{} {}", Soft(), Get<RewardStateModel>().GetData().rewards.size()); });
  // This is 3 * 2, credited once. Had a failed attempt used up the bonus, it would be 3.
  EXPECT_EQ(Soft(), 6);
}

TEST_F(RewardTest, ABoxIsUsedUpOnlyForAPrize) {
  Program(R"("rewardType": "MysteryBox", "delays": [1])");
  EXPECT_FALSE(OpenBox());
  EXPECT_EQ(TakeErrors("no such box"), 1);
  Get<InventoryStateModel>().SetQuantity("box", 2);
  // There are two boxes but only one prize is due: the second try is refused and must leave its
  // box in the inventory.
  ExpectAllOrNothing([&] { return OpenBox(); }, [&] { return fmt::format("{} {}", Soft(), Owned("box")); });
  EXPECT_FALSE(OpenBox()) << "the next is due in an hour";
  EXPECT_EQ(Owned("box"), 1);
}

TEST_F(RewardTest, TheWaitCountsFromTheClaimNotFromTheLastMeetingWithTheServer) {
  Program(R"("rewardType": "NonConsecutive", "delayType": "Minutes", "delays": [1])");
  EXPECT_EQ(Claims({0}), "1");
  // The 65 seconds pass the wait of one minute. The claim that follows starts a new wait, so the
  // next gets nothing.
  RunSeconds(65);
  EXPECT_EQ(Claims({0, 0}), "2-");
}

}  // namespace
}  // namespace nuvo
