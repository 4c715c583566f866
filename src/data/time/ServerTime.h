#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/flow/Inject.h"
#include "engine/flow/RoutineHost.h"

namespace nuvo {

class IRoutineRunner;
class ISyncService;
struct GamePausedSignal;
struct GameQuitSignal;

/// The game's clock, in whole seconds and in the device's time zone: the time that the server last reported, plus the
/// time played since. It stands still while the game is closed, and starts at the minimum date until a server is met.
class ServerTime : public Injectable {
 public:
  /// Added by the developer panel; never saved.
  TimeSpan skipTimeForDebug{};

  DateTime GetLocalTime() const;
  /// Takes the server's time as the new base. A text that is no date is logged, and the clock runs on.
  void Set(std::string_view serverTime);
  /// Asks the server; the answer comes through Set.
  void Refresh();

  /// A text with a zone is turned to the device's. One that is no date is logged and gives the minimum date.
  static DateTime ToLocal(std::string_view serverTime);
  static DateTime ToLocal(DateTime time);
  /// "2019-05-01T10:00:00Z", for `localTime` less the time played since the base.
  std::string ToServerString(DateTime localTime) const;
  std::string GetAsServerString() const;

  /// That date at 06:00, when the game's day begins, even for an earlier hour.
  static DateTime GetDateStart(DateTime time);
  /// That date at noon.
  static DateTime TruncateTime(DateTime time);
  std::string GetTodayStart() const;
  bool IsNewDay(std::string_view lastStoredDay) const;

  /// The base as it was saved at the last pause or quit.
  static DateTime GetPersistedServerTime();

 private:
  void OnInjected() override;
  void RestartTicker();
  Routine Tick();
  void OnGamePausedOrQuit();

  DateTime serverTime_ = kMinDateTime;
  std::chrono::seconds timeDiff_{};
  RoutineHandle ticker_;

  Inject<IRoutineRunner> routineRunner{this};
  Inject<ISyncService> syncService{this};
  Inject<GamePausedSignal> gamePausedSignal{this};
  Inject<GameQuitSignal> gameQuitSignal{this};
};

}  // namespace nuvo
