/*
 * Buys single items and groups through IStoreManager and checks the result code, the balance and
 * the inventory. The fixture sets up a small catalogue and 7 soft to spend, and Buy and BuyGroup
 * reduce the promised result to its code. One test sends gains through a signal instead, and the
 * last runs on the plain EconomyTest without that catalogue.
 */
#include "data/economy/CollectGameElementsCommand.h"
#include "data/economy/IStoreManager.h"
#include "data/progress/ProgressStateModel.h"
#include "tests/data/EconomyTest.h"

namespace nuvo {
namespace {

using enum BuyItemResultCode;

class StoreTest : public EconomyTest {
 protected:
  StoreTest() {
    AddConfigs("item_config", R"([
      {"id": "hat", "costs": [{"key": "soft", "value": 5}]},
      {"id": "crown", "costs": [{"key": "soft", "value": 6}]},
      {"id": "twice", "costs": [{"key": "soft", "value": 5}, {"key": "soft", "value": 5}]},
      {"id": "refund", "costs": [{"key": "soft", "value": -5}]},
      {"id": "gems", "costs": [{"key": "hard", "value": 1}], "alternativeCosts": [{"key": "soft", "value": 1}]},
      {"id": "ranked", "costs": [{"key": "soft", "value": 99}], "restrictions": [{"type": 2, "key": "rank", "value": 2}]},
      {"id": "odd", "costs": [{"type": 2, "key": "soft", "value": 5}]},
      {"id": "free"},
      {"id": "purse", "itemType": 1, "itemTypeKey": "hard", "quantity": 100},
      {"id": "price", "itemType": 3, "costs": [{"key": "soft", "value": 7}]}])");
    // In a group the costs of "price" stand in for those of the other items: "pack" takes 7 soft,
    // not 5 or 12.
    AddConfigs("item_group_config", R"([{"id": "single", "items": ["hat"]},
      {"id": "pack", "items": ["hat", "price", "purse"]}, {"id": "holed", "items": ["price", "hat", "withdrawn"]},
      {"id": "chain", "type": 1, "items": ["hat", "crown"]}, {"id": "empty", "type": 1}, {"id": "odd", "type": 7}])");
    GiveSoft(7);
  }

  static BuyItemResultCode CodeOf(Promise<BuyItemResult> purchase) {
    // The answer has to arrive while Then runs; otherwise value() throws on the empty optional.
    std::optional<BuyItemResult> result;
    purchase.Then(nullptr, [&](BuyItemResult answer) { result = answer; });
    return result.value().resultCode;
  }
  BuyItemResultCode Buy(std::string_view id) {
    return CodeOf(Get<IStoreManager>().BuyItem(id, CurrencyType::AutoDetect));
  }
  BuyItemResultCode BuyGroup(std::string_view id) { return CodeOf(Get<IStoreManager>().BuyItemGroup(id)); }
};

TEST_F(StoreTest, ARefusedPurchaseChangesNothing) {
  // The 7 soft cover either cost of "twice" but not their sum of 10. "gems" is refused although
  // its alternative cost is affordable, and "ranked" reports its restriction although its price of
  // 99 is out of reach too. A negative price, or none at all, is an error.
  const std::pair<const char*, BuyItemResultCode> cases[] = {{"twice", InsufficientCurrency},
                                                             {"gems", InsufficientCurrency},
                                                             {"ranked", RestrictionsNotMet},
                                                             {"refund", Error},
                                                             {"odd", Error},
                                                             {"free", Error},
                                                             {"unknown", Error}};
  for (const auto& [id, code] : cases) {
    EXPECT_EQ(Buy(id), code) << id;
    // Something is logged for Error alone; an ordinary refusal stays silent.
    EXPECT_EQ(TakeErrors() > 0, code == Error) << id;
  }
  for (const char* id : {"holed", "empty", "odd", "unknown"}) {
    EXPECT_EQ(BuyGroup(id), Error) << id;
    EXPECT_GT(TakeErrors(), 0) << id;
  }
  EXPECT_EQ(Soft(), 7);
  EXPECT_EQ(Get<InventoryStateModel>().ItemsCount(), 0);
}

TEST_F(StoreTest, AOneItemPackIsCreditedOnce) {
  EXPECT_EQ(BuyGroup("single"), Success);
  EXPECT_EQ(Owned("hat"), 1);
  EXPECT_EQ(Soft(), 2);
}

TEST_F(StoreTest, APackIsBoughtWholeOrNotAtAll) {
  auto& currencies = Get<CurrencyStateModel>();
  // The second function turns the state into text, here balances and hats, so that half a purchase
  // would show.
  ExpectAllOrNothing([&] { return BuyGroup("pack") == Success; },
                     [&] { return currencies.GetState().ToLogString() + std::to_string(Owned("hat")); });
  EXPECT_EQ(Soft(), 0);
  EXPECT_EQ(Owned("hat"), 1);
  EXPECT_EQ(currencies.GetCurrencyAmount("hard"), 100);
  EXPECT_FALSE(Get<IStoreManager>().AnyItemAvailableToBuy(CurrencyType::VirtualCurrency));
  // No soft is left, but the 100 hard from the purse cover "gems".
  EXPECT_TRUE(Get<IStoreManager>().AnyItemAvailableToBuy(CurrencyType::AutoDetect));
}

TEST_F(StoreTest, UpgradesFollowTheirChain) {
  GiveSoft(20);
  auto& inventory = Get<InventoryStateModel>();
  // Each purchase buys the next link, and 27 - 5 - 6 leaves 16. The third finds none and costs
  // nothing. The crown takes the hat's place in use.
  EXPECT_EQ(BuyGroup("chain"), Success);
  EXPECT_TRUE(inventory.ItemInUse("hat"));
  EXPECT_EQ(BuyGroup("chain"), Success);
  EXPECT_TRUE(inventory.ItemInUse("crown") && !inventory.ItemInUse("hat"));
  EXPECT_EQ(BuyGroup("chain"), Error);
  EXPECT_EQ(TakeErrors("no upgrade available"), 1);
  EXPECT_EQ(Soft(), 16);
}

TEST_F(StoreTest, EachKindOfGainReachesItsStore) {
  // A count of 3 purses still credits the configured 100, not 300, whereas hats are credited by
  // the count given.
  Get<CollectGameElementsSignal>().Dispatch({GameElementData::CreateItem("purse", 3),
                                             GameElementData::CreateItem("hat", 2),
                                             GameElementData::CreateState("wins", 4)});
  EXPECT_EQ(Get<CurrencyStateModel>().GetCurrencyAmount(CurrenciesType::hard), 100);
  EXPECT_EQ(Owned("hat"), 2);
  EXPECT_EQ(Get<ProgressStateModel>().GetProgressValue("wins"), 4);
}

TEST_F(EconomyTest, ARankNeedsMoreThanItsThresholdAndIsNeverLost) {
  AddConfigs("rank_config",
             R"([{"id": "c", "index": 3, "xp": 250}, {"id": "a", "index": 1}, {"id": "b", "index": 2, "xp": 100}])");
  auto& progress = Get<ProgressStateModel>();
  // The amounts add up to 0, 100, 101, 11 and 251. At exactly 100 the rank is still 1, and the
  // fall to 11 takes nothing back.
  for (const auto& [xp, rank] : {std::pair{0, 0}, {100, 1}, {1, 2}, {-90, 2}, {240, 3}}) {
    progress.IncreaseXp(xp);
    EXPECT_EQ(progress.GetRank(), rank) << progress.GetXp();
  }
}

}  // namespace
}  // namespace nuvo
