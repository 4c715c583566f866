/*
 * Runs named count-downs and stopwatches, renders them as text, and works out from reward and
 * event data how long some count-downs last. The map owns the state of a ticker and its routine
 * holds only a weak pointer, so erasing or replacing the entry is what ends the routine. Each step
 * takes the elapsed time off and sends a signal at zero. The counters read the same state, and
 * show an idle text once the entry is gone.
 */
#include "data/time/TickerService.h"

#include <algorithm>
#include <cmath>

#include "data/rewards/RewardConfigModel.h"
#include "data/rewards/RewardStateModel.h"
#include "data/time/IEventSchedule.h"
#include "data/time/IReachability.h"
#include "data/time/ServerTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "kernel/config/VantaSettingsData.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "util/ValueText.h"

namespace nuvo {
namespace {

constexpr std::string_view kGifts = "gifts";
constexpr int kStepSeconds = 1;
constexpr int kSecondsPerDay = 86400;

std::string IdleText(std::string_view id, const char* otherwise) {
  return id == TickerService::kRewardTimerID ? " " : id == TickerService::kEnergyTimerID ? "Full" : otherwise;
}

}  // namespace

void TickerService::StartTimer(float fromSeconds, const std::string& id, bool looping) {
  // Assigning over a running id destroys the old state, so the old routine finds its pointer
  // expired when it next wakes and ends.
  tickers_[id] = std::make_shared<TickerObject>(TickerObject{.timeLeft = fromSeconds});
  routineRunner->StartRoutine(Tick(tickers_[id], id, fromSeconds, looping));
}

void TickerService::StopTimer(std::string_view id) { tickers_.erase(std::string(id)); }

Routine TickerService::Tick(std::weak_ptr<TickerObject> ticker, std::string id, float fromSeconds, bool looping) {
  for (bool finished = false; !finished && !ticker.expired();) {
    // A listener may stop the ticker, so this is not used after the signal.
    TickerObject& running = *ticker.lock();
    Advance(running);
    if (running.timeLeft <= 0) {
      // A loop begins again from its full length and drops any overshoot: a 10 second ticker that
      // wakes 3 seconds late still restarts at 10. A negative length is raised to 0.
      running.timeLeft = looping ? std::max(fromSeconds, 0.f) : 0;
      finished = !looping;
      onTimerLoopCompleteSignal->Dispatch(id);
    }
    co_await Seconds(kStepSeconds);
  }
  // During the last wait the id may have been started anew. Without this check the old routine
  // would erase its successor.
  if (!ticker.expired()) StopTimer(id);
}

// The first step only notes a reading, as there is nothing to compare it with. Later steps take
// off the measured difference, or a flat second when the device has gone online or offline in
// between.
void TickerService::Advance(TickerObject& ticker) {
  const bool online = networkCheck->HasInternetConnection();
  const DateTime now = online ? serverTime->GetLocalTime() : ServerTime::ToLocal(LocalNow());
  // The two clocks may be years apart, so readings of one are never taken from the other's.
  if (ticker.lastTime) ticker.timeLeft -= online == ticker.wasOnline ? ToSeconds(now - *ticker.lastTime) : kStepSeconds;
  ticker.lastTime = now;
  ticker.wasOnline = online;
}

bool TickerService::IsTimerRunning(std::string_view id) const {
  return id == "any" ? !tickers_.empty() : tickers_.contains(id);
}

std::optional<int64_t> TickerService::SecondsShown(std::string_view id) const {
  const auto ticker = tickers_.find(id);
  if (ticker == tickers_.end()) return {};
  // Rounding up keeps a running ticker from showing zero early: 124.2 seconds left give 125, shown
  // as "2:05".
  return int64_t(std::ceil(ticker->second->timeLeft));
}

std::string TickerService::TimerCounter(std::string_view id) const {
  const auto seconds = SecondsShown(id);
  return seconds ? fmt::format("{}:{:02}", *seconds / 60, *seconds % 60) : IdleText(id, "00:00");
}

std::string TickerService::TimerCounterInSeconds(std::string_view id) const {
  const auto ticker = tickers_.find(id);
  // The fraction is cut off here, not rounded up: 9.8 seconds left show as "9", while TimerCounter
  // shows "0:10".
  return ticker == tickers_.end() ? IdleText(id, "0") : std::to_string(int64_t(ticker->second->timeLeft));
}

std::string TickerService::TimeInDays(std::string_view id) const {
  // Part days are dropped, so 100000 seconds show as "1D left". A missing ticker counts as 0 and
  // falls through to TimerCounter's idle text.
  const int64_t days = SecondsShown(id).value_or(0) / kSecondsPerDay;
  return days > 0 ? fmt::format("{}D left", days) : TimerCounter(id);
}

// Only the starting moment is kept. The elapsed time is worked out when asked for, so a stopwatch
// needs no routine.
void TickerService::StartStopwatch(const std::string& id) { stopwatches_[id] = Time::ExactReal(); }

bool TickerService::IsStopwatchRunning(std::string_view id) const {
  return id == "any" ? !stopwatches_.empty() : stopwatches_.contains(id);
}

std::string TickerService::StopwatchCounter(std::string_view id) const {
  const auto started = stopwatches_.find(id);
  return started == stopwatches_.end() ? "-" : fmt::format("{:.1f}", Time::ExactReal() - started->second);
}

void TickerService::StartRewardTimer() {
  if (!VantaSettingsData::Instance().isRewardSystemEnabled) return;
  Log::Info("<color=yellow>RewardTimer</color>: Init");
  if (const float left = RewardTimerCooldown(); left > 0) StartTimer(left, std::string(kRewardTimerID), false);
}

// With a delay of 3600 seconds and 600 passed, 3000 are left. When no time has passed, or the
// difference is negative, the reward counts as due.
float TickerService::RewardTimerCooldown() const {
  const double passed = ToSeconds(rewardStateModel->TimeSinceLastReward(kGifts));
  const float delay = GetRewardDelayInSeconds();
  Log::Info("<color=yelow>RewardTimer: Last rewarded date </color> : {}",
            rewardStateModel->GetLastRewardedDate(kGifts));
  Log::Info("<color=yelow>RewardTimer: Reward cooldown </color> : {}", delay);
  Log::Info("<color=yelow>RewardTimer: Difference in time </color>: {}", passed);
  const double left = passed > 0 ? delay - passed : 0;
  left > 0 ? Log::Info("<color=yelow>RewardTimer: New time </color>: {}", left)
           : Log::Info("<color=yelow> RewardTimer: </color>: Timer expired");
  return float(std::max(left, 0.0));
}

float TickerService::GetRewardDelayInSeconds() const {
  const auto next = rewardStateModel->NextReward(kGifts);
  // With no reward to come the delay is 0, so the cooldown is 0 and StartRewardTimer starts
  // nothing.
  if (!next) return 0;
  const RewardConfigData& program = rewardConfigModel->GetConfig(kGifts);
  // The unsigned casts turn negative values into very large ones, so a single comparison catches
  // those as well as None and above. Such a program waits 1 second.
  return unsigned(program.delayType) >= unsigned(DelayType::None) ? 1 : float(program.SecondsBefore(next->index));
}

void TickerService::StartEventTimer(const std::string& eventId) {
  Log::Info("<color=blue>EventTimer </color>: Start");
  if (const float left = EventTimerCooldown(eventId); left > 0) StartTimer(left, eventId, false);
}

float TickerService::EventTimerCooldown(std::string_view eventId) const {
  const DateTime end = ServerTime::ToLocal(eventSchedule->GetEventEndDate(eventId));
  // Measured on the game's clock, so time skipped through skipTimeForDebug brings the end of the
  // event nearer.
  const double left = ToSeconds(end - serverTime->GetLocalTime());
  Log::Info("<color=blue>EventTimer: </color> End Event Date: {}", FormatDateTime(end));
  Log::Info("<color=blue>EventTimer: </color> Difference in time: {}", left);
  left > 0 ? Log::Info("<color=blue>EventTimer: </color> New time: {}", left)
           : Log::Info("<color=blue>EventTimer: </color>: Event {} expired!", eventId);
  return float(std::max(left, 0.0));
}

float TickerService::GetFloat(std::string_view text) { return ParseFloat(text).value_or(0); }

}  // namespace nuvo
