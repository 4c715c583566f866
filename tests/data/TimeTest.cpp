/*
 * Checks what depends on the game's clock: ServerTime itself, the recharging of energy and the
 * countdowns of TickerService. Tests give the clock a date with Set where they need one, then let
 * time pass frame by frame with RunSeconds or in a jump with Skip, and compare the texts and
 * amounts the services show.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "data/economy/EnergyStateModel.h"
#include "data/economy/EnergySystemService.h"
#include "data/rewards/RewardService.h"
#include "data/settings/BRPlayerPrefs.h"
#include "data/time/TickerService.h"
#include "engine/core/Time.h"
#include "kernel/context/LifecycleSignals.h"
#include "tests/data/EconomyTest.h"

namespace nuvo {
namespace {

using namespace std::chrono;

class ClockTest : public EconomyTest {
 protected:
  // zone_ is initialised before this body runs, so it holds the zone from outside, which the
  // destructor puts back. POSIX notation reverses the sign: TEST-2 is two hours ahead of UTC.
  ClockTest() { SetZone("TEST-2"); }
  ~ClockTest() override { SetZone(zone_); }

 private:
  // A TZ that was not set is restored as unset, not as empty. tzset makes the C library take up
  // the change.
  static void SetZone(std::optional<std::string> zone) {
    zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  // Keeps a copy, because setenv may invalidate what getenv returned.
  std::optional<std::string> zone_ = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

TEST_F(ClockTest, RunsFromTheServersTimeAndResumesAfterARestart) {
  auto& clock = Get<ServerTime>();
  EXPECT_EQ(clock.GetAsServerString(), "0001-01-01T00:00:00Z");
  clock.Set("2019-05-01T10:00:00Z");
  RunSeconds(5.5);
  clock.Set("soon");
  EXPECT_EQ(TakeErrors("not a date"), 1);
  EXPECT_EQ(FormatDateTime(clock.GetLocalTime()), "2019-05-01T12:00:05");
  EXPECT_EQ(clock.GetAsServerString(), "2019-05-01T10:00:05Z");
  // From 12:00:05 local time ToServerString yields 10:00:00, without the five seconds that
  // GetAsServerString shows.
  EXPECT_EQ(clock.ToServerString(clock.GetLocalTime()), "2019-05-01T10:00:00Z");
  EXPECT_TRUE(clock.IsNewDay("2019-04-30T04:00:00Z"));
  EXPECT_FALSE(clock.IsNewDay(clock.GetTodayStart()));

  Get<GameQuitSignal>().Dispatch();
  // Quitting stores the time, and a newly made ServerTime takes it up. From an unreadable value it
  // starts at the earliest date, plus the five whole seconds already run.
  EXPECT_EQ(mainContext.Make<ServerTime>()->GetLocalTime(), clock.GetLocalTime());
  BRPlayerPrefs::SetValue("ServerTime", "garbage");
  EXPECT_EQ(mainContext.Make<ServerTime>()->GetLocalTime(), kMinDateTime + seconds(5));
  EXPECT_EQ(TakeErrors("not a date"), 1);
}

TEST_F(ClockTest, CountsEverySecondOfTheGamesTimeWhateverTheFrames) {
  auto& clock = Get<ServerTime>();
  for (const FrameSteps& frames : {FrameSteps(1.0 / 60), FrameSteps(0.15), FrameSteps::Irregular(3)}) {
    steps = frames;
    clock.Set("2019-05-01T10:00:00Z");
    const double began = Time::Exact();
    RunSeconds(100);
    // Adding up sixtieths may end a hair below a whole second; the 1e-6 keeps floor from losing
    // that second.
    const auto passed = seconds(int64_t(std::floor(Time::Exact() - began + 1e-6)));
    EXPECT_EQ(FormatDateTime(clock.GetLocalTime()),
              FormatDateTime(ServerTime::ToLocal("2019-05-01T10:00:00Z") + passed));
  }
}

class EnergyTest : public EconomyTest {
 protected:
  /// With 1 of 5 units, and the period just begun.
  EnergySystemService& Drained(std::string_view period = "300") {
    AddConfigs("general_parameter_config",
               fmt::format(R"([{{"id": "EnergySystemMaxCharge", "type": "int", "value": "5"}},
      {{"id": "EnergySystemRechargeTime", "type": "string", "value": "{}"}}])",
                           period));
    Get<ServerTime>().Set("2026-05-01T10:00:00Z");
    auto& energy = Get<EnergySystemService>();
    EXPECT_TRUE(energy.IsEnergyFull());
    EXPECT_TRUE(energy.ConsumeEnergy(4));
    EXPECT_FALSE(energy.ConsumeEnergy(2));
    EXPECT_EQ(energy.TimeLeftUntilNextCharge(), "5:00");
    EXPECT_EQ(energy.EnergyAmount(), 1) << "the first charge only starts the clock";
    return energy;
  }
};

TEST_F(EnergyTest, RechargesAfterMoreThanAPeriodAndDropsTheRest) {
  auto& energy = Drained();
  // At exactly 300 seconds nothing is added yet; 301 give a unit. After the clock goes back by 10,
  // 700 more make 690: two units, with 90 seconds dropped. 9000 would give 30 units but stop at
  // the maximum of 5.
  const std::tuple<int, const char*, int> steps[] = {{299, "0:01", 1}, {1, "0:00", 1},   {1, "5:00", 2},
                                                     {-10, "5:10", 2}, {700, "5:00", 4}, {9000, "5:00", 5}};
  for (const auto& [wait, text, units] : steps) {
    Skip(seconds(wait));
    EXPECT_EQ(energy.TimeLeftUntilNextCharge(), text) << wait;
    EXPECT_EQ(energy.EnergyAmount(), units) << wait;
  }
}

TEST_F(EnergyTest, AChargeIsSavedWholeOrNotAtAllAndAZeroPeriodDoesNoHarm) {
  // Drained expects "5:00" for this period too, so zero falls back to 300 seconds.
  auto& energy = Drained("0");
  EXPECT_EQ(TakeErrors("EnergySystemRechargeTime"), 1);
  Skip(seconds(10));
  ExpectAllOrNothing([&] { return energy.ChargeEnergy(10, true); },
                     [&] { return Get<EnergyStateModel>().LastChargeTime() + std::to_string(energy.EnergyAmount()); });
  EXPECT_EQ(energy.EnergyAmount(), 11);
}

class TickerTest : public EconomyTest {
 protected:
  TickerTest() {
    AddConfigs("reward_config", R"([{"id": "gifts", "rewardType": 2, "delays": [25]}])");
    AddConfigs("reward_item_config", R"([{"id": "gift", "rewardConfigId": "gifts"}])");
    Get<TimerLoopCompleteSignal>().Listen(nullptr, [this](const std::string& id) { completed += id; });
  }

  std::string completed;
};

TEST_F(TickerTest, CountsDownCatchesUpAndStopsAtZero) {
  auto& tickers = Get<TickerService>();
  tickers.StartTimer(125, "a", false);
  tickers.StartTimer(60.4f, "b", true);
  // Partial seconds round up: 60.4 shows as 1:01, and later 122.5 as 2:03.
  EXPECT_EQ(tickers.TimerCounter("a") + " " + tickers.TimerCounter("b"), "2:05 1:01");
  RunSeconds(2.5);
  EXPECT_EQ(tickers.TimerCounter("a"), "2:03");
  Skip(hours(1));
  RunSeconds(1);
  // The skipped hour held many rounds of "b", yet it completes once and starts afresh, while "a"
  // stays at zero.
  EXPECT_EQ(tickers.TimerCounter("a") + " " + tickers.TimerCounter("b"), "0:00 1:01");
  RunSeconds(1);
  EXPECT_FALSE(tickers.IsTimerRunning("a"));
  EXPECT_EQ(completed, "ab");
}

TEST_F(TickerTest, SurvivesAPredecessorAndAChangeOfClock) {
  auto& tickers = Get<TickerService>();
  tickers.StartTimer(1, "a", false);
  tickers.StopTimer("a");
  // If the stopped timer were still at work under this id, it would complete within the next 1.5
  // seconds.
  tickers.StartTimer(100, "a", false);
  RunSeconds(1.5);
  online->reachable = false;
  RunSeconds(1);
  EXPECT_EQ(tickers.TimerCounter("a"), "1:38");
  EXPECT_EQ(completed, "");
}

TEST_F(TickerTest, CountsDownToGiftsAndEvents) {
  Get<RewardService>().CollectReward("gifts");
  Skip(minutes(30));
  auto& tickers = Get<TickerService>();
  // 25 hours less 30 minutes are 1470 minutes, which TimeInDays shows as one day. For the 90
  // seconds below it gives minutes and seconds.
  EXPECT_EQ(tickers.TimerCounter("rewardTimer"), "1470:00");
  EXPECT_EQ(tickers.TimeInDays("rewardTimer"), "1D left");
  online->eventEnd = Get<ServerTime>().GetLocalTime() + seconds(90);
  tickers.StartEventTimer("ball");
  EXPECT_EQ(tickers.TimeInDays("ball"), "1:30");
}

}  // namespace
}  // namespace nuvo
