#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/flow/Inject.h"
#include "engine/flow/Routine.h"
#include "engine/flow/Signal.h"

namespace nuvo {

class IEventSchedule;
class IReachability;
class IRoutineRunner;
class RewardConfigModel;
class RewardStateModel;
class ServerTime;

/// A ticker of that id reached zero.
struct TimerLoopCompleteSignal : Signal<std::string> {};

/// Named count-downs that step once a second, and named stopwatches. None is saved. A step takes off the time that has
/// passed on the game's clock (offline, on the device's), so a late one catches up.
class TickerService : public Injectable {
 public:
  static constexpr std::string_view kEnergyTimerID = "energyTimer", kRewardTimerID = "rewardTimer";

  /// An id that is running starts again. A one-shot ticker goes a second after it reaches zero.
  void StartTimer(float fromSeconds, const std::string& id, bool looping);
  void StopTimer(std::string_view id);
  void StopAllTimers() { tickers_.clear(); }
  /// The id "any" asks about all of them.
  bool IsTimerRunning(std::string_view id) const;
  /// "2:05".
  std::string TimerCounter(std::string_view id) const;
  std::string TimerCounterInSeconds(std::string_view id) const;
  /// As TimerCounter, but "3D left" from 24 hours on.
  std::string TimeInDays(std::string_view id) const;

  void StartStopwatch(const std::string& id);
  void StopStopwatch(const std::string& id) { stopwatches_.erase(id); }
  bool IsStopwatchRunning(std::string_view id) const;
  /// Seconds with one decimal, or "-".
  std::string StopwatchCounter(std::string_view id) const;

  /// Counts down to the next reward of the program "gifts". The service does so by itself when it is made.
  void StartRewardTimer();
  /// Seconds; 0 when the reward is due.
  float RewardTimerCooldown() const;
  float GetRewardDelayInSeconds() const;
  bool RewardTimerExpired() const { return RewardTimerCooldown() <= 0; }

  void StartEventTimer(const std::string& eventId);
  /// Seconds; 0 when the event has ended.
  float EventTimerCooldown(std::string_view eventId) const;

  /// 0 for a text that is no number.
  static float GetFloat(std::string_view text);

 private:
  struct TickerObject {
    double timeLeft = 0;
    /// The previous step's reading, and whether it was of the game's clock.
    std::optional<DateTime> lastTime;
    bool wasOnline = false;
  };

  void OnInjected() override { StartRewardTimer(); }
  /// Ends when its ticker is no longer in the map.
  Routine Tick(std::weak_ptr<TickerObject> ticker, std::string id, float fromSeconds, bool looping);
  void Advance(TickerObject& ticker);
  /// Rounded up; nothing when the ticker is not running.
  std::optional<int64_t> SecondsShown(std::string_view id) const;

  std::map<std::string, std::shared_ptr<TickerObject>, std::less<>> tickers_;
  /// The real time at which each was started.
  std::map<std::string, double, std::less<>> stopwatches_;

  Inject<ServerTime> serverTime{this};
  Inject<IReachability> networkCheck{this};
  Inject<IRoutineRunner> routineRunner{this};
  Inject<TimerLoopCompleteSignal> onTimerLoopCompleteSignal{this};
  Inject<RewardConfigModel> rewardConfigModel{this};
  Inject<RewardStateModel> rewardStateModel{this};
  Inject<IEventSchedule> eventSchedule{this};
};

}  // namespace nuvo
