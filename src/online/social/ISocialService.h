#pragma once

#include <cstdint>
#include <string>

#include "engine/flow/Signal.h"

namespace nuvo {

/// The platform's games service: its sign-in, achievements and leaderboards.
class ISocialService {
 public:
  virtual ~ISocialService() = default;

  /// A sign-in, started by Init or Authenticate, succeeded or failed.
  Signal<bool> onAuthenticateEvent;
  Signal<> onSignOutEvent;

  virtual void SignOut() = 0;
  virtual void Init() = 0;
  virtual void Authenticate() = 0;
  virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
  virtual void ResetAllAchievements() = 0;
  virtual void SetPlayerScore(const std::string& leaderboardId, int64_t score) = 0;
  virtual void ShowLeaderboard() = 0;
  virtual void ShowAchievements() = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string SocialId() const = 0;
};

}  // namespace nuvo
