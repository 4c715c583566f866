#pragma once

#include <string>

#include "data/economy/CurrencyStateModel.h"
#include "data/items/InventoryStateModel.h"
#include "data/sync/ISyncService.h"
#include "data/time/IEventSchedule.h"
#include "data/time/IReachability.h"
#include "data/time/ServerTime.h"
#include "tests/data/FailingDisk.h"
#include "tests/support/DataTest.h"

namespace nuvo {

/// A data test in which the test plays the online layer.
class EconomyTest : public DataTest {
 protected:
  struct Online : ISyncService, IReachability, IEventSchedule {
    int GetMaxProgress() override { return 0; }
    void ReportMaxProgress(int) override {}
    void SyncData() override {}
    void GetServerTime() override { ++timeRequests; }
    bool HasInternetConnection() override { return reachable; }
    DateTime GetEventEndDate(std::string_view) const override { return eventEnd; }

    bool reachable = true;
    int timeRequests = 0;
    DateTime eventEnd;
  };

  EconomyTest() { mainContext.Bind<ISyncService, IReachability, IEventSchedule>().ToValue(online).Shared(); }

  int Soft() { return Get<CurrencyStateModel>().GetCurrencyAmount(CurrenciesType::soft); }
  void GiveSoft(int amount) { Get<CurrencyStateModel>().IncreaseCurrency(CurrenciesType::soft, amount); }
  int Owned(std::string_view id) { return Get<InventoryStateModel>().GetQuantity(id); }
  void Skip(TimeSpan span) { Get<ServerTime>().skipTimeForDebug += span; }

  /// Runs `deal` with its first write failing, then its second, and so on until it gets through. Each failure must be
  /// reported and leave the file, and whatever `memory` tells, as they were.
  void ExpectAllOrNothing(const std::function<bool()>& deal, const std::function<std::string()>& memory) {
    const auto everything = [&] {
      Sqlite file(liveFile, Sqlite::Mode::ReadWrite);
      return memory() + file.QueryText("SELECT group_concat(state_data) FROM state");
    };
    const std::string before = everything();
    for (int nth = 1;; ++nth) {
      for (const auto fails : {FailingDisk::Fails::Once, FailingDisk::Fails::FromThenOn}) {
        std::optional<FailingDisk> disk(std::in_place, nth, fails);
        const bool done = deal();
        const bool struck = disk->Struck();
        disk.reset();
        ASSERT_EQ(done, !struck) << nth;
        ASSERT_EQ(everything() == before, struck) << nth;
        ASSERT_TRUE(struck || nth > 3) << "the writes were not seen";
        if (done) return;
        ASSERT_GT(TakeErrors(), 0) << nth;
      }
    }
  }

  const std::shared_ptr<Online> online = std::make_shared<Online>();
};

}  // namespace nuvo
