/*
 * Stands in for the three social interfaces so that their callers need no null checks or special
 * cases. Requests write a log line and end there, and queries answer false or an empty string. No
 * signal is raised, so code that waits for a result goes on waiting.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "kernel/log/CoreLogger.h"
#include "kernel/services/IService.h"
#include "online/social/IShareService.h"
#include "online/social/ISocialNetworkService.h"
#include "online/social/ISocialService.h"

/// The providers of a game without social services. They sign nobody in, and only log.
namespace nuvo {

class NullSocialProvider : public NullService, public ISocialService {
 public:
  void SignOut() override { Note("sign out"); }
  void Init() override { Note("init called"); }
  // Doesn't raise onAuthenticateEvent, so SocialServiceEvents keeps listening and dispatches
  // nothing.
  void Authenticate() override { Note("authenticate user called"); }
  void ReportProgress(const std::string& achievementId, double progress) override {
    Note(fmt::format("reporting achievement {}: {}", achievementId, progress));
  }
  void ResetAllAchievements() override { Note("resetting achievements"); }
  void SetPlayerScore(const std::string& leaderboardId, int64_t score) override {
    Note(fmt::format("reporting for leaderboard {}: {}", leaderboardId, score));
  }
  void ShowLeaderboard() override { Note("Leaderboard showing"); }
  void ShowAchievements() override { Note("Achievements showing"); }
  // Makes GamesServiceButtonView::RequireSignIn answer false on each click, so the achievement and
  // leaderboard buttons get no further than Authenticate.
  bool IsAuthenticated() const override { return false; }
  std::string SocialId() const override { return ""; }

 private:
  // Puts the same tag on each line of this class.
  static void Note(std::string_view line) { CoreLogger::LogDebug("NullSocialProvider", line); }
};

class NullSocialNetworkProvider : public ISocialNetworkService {
 public:
  bool IsInitialized() const override { return false; }
  // With this answer FacebookLoginButtonView and InviteFriendsButtonView both go on to call Login,
  // which here only logs.
  bool IsLoggedIn() const override { return false; }
  std::string UserId() const override { return ""; }
  std::string AppId() const override { return ""; }
  std::string UserToken() const override { return ""; }
  std::string UserName() const override { return ""; }
  std::string Email() const override { return ""; }
  std::string PhotoUrl() const override { return ""; }

  void Init() override { Note("Init"); }
  // Raises no login signal, neither for success nor for failure.
  void Login() override { Note("Login"); }
  void Logout() override { Note("Logout"); }
  void GetFriendList() override { Note("GetFriendList"); }
  void Publish() override { Note("Publish"); }
  void RequestPhoto(const std::string&, int, int) override { Note("RequestPhoto"); }
  void FacebookNotificationRequest(const std::string&, const std::string&, const std::string&,
                                   const std::vector<std::string>&) override {
    Note("RecommendToFriends");
  }
  void GetPermissions() override { Note("GetPermissions"); }
  void InviteFriends() override { Note("InviteFriends"); }

 private:
  static void Note(std::string_view line) { CoreLogger::LogDebug("NullSocialNetworkProvider", line); }
};

// Unlike the other two, it logs through Log::Info rather than as debug output.
class NullShareServiceProvider : public IShareService {
 public:
  void Init() override { Log::Info("NullShareServiceProvider - Initialisaion complete"); }
  void ShareWithImage(const std::string&, const std::string&, const std::string&, const std::string&) override {
    Log::Info("NullShareServiceProvider - Sharing an image");
  }
};

}  // namespace nuvo
