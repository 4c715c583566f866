/*
 * Implements the games service and sharing with empty or merely logging methods. The player counts
 * as signed out throughout, and onAuthenticateEvent isn't raised, so nothing that depends on a
 * sign-in starts from here.
 */
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/flow/Inject.h"
#include "online/social/IShareService.h"
#include "online/social/ISocialService.h"

/// The providers over the publishing SDK, which supports none of this yet.
namespace nuvo {

class SocialService : public ISocialService {
 public:
  void SignOut() override {}
  void Init() override {}
  void Authenticate() override {}
  void ReportProgress(const std::string&, double) override {}
  void ResetAllAchievements() override {}
  void SetPlayerScore(const std::string& leaderboardId, int64_t score) override {
    Log::Info("SocialService::SetPlayerScore: leaderboardId = {}, score = {}", leaderboardId, score);
  }
  void ShowLeaderboard() override {}
  void ShowAchievements() override {}
  bool IsAuthenticated() const override { return false; }
  // Each call logs an error. SocialServiceAuthenticateCommand makes one for its own log line,
  // before it checks for a sign-in.
  std::string SocialId() const override {
    Log::Error("SocialService::SocialId: BRP doesn't support socialId");
    return "";
  }
};

class ShareService : public IShareService, public Injectable {
 public:
  void Init() override { Log::Info("ShareService : Init"); }
  void ShareWithImage(const std::string&, const std::string&, const std::string&, const std::string&) override {
    Log::Error("ShareWithImage is deprecated. Please use ShareVideo, ShareImage or ShareLink according to your need.");
  }
  void ShareScreenshot() {}
  void ShareVideo(const std::string& pathToVideo) {}
  void ShareImage(const std::string& pathToImage) {}
  void ShareLink(const std::string& link) {}
  void ShareAppLink() {}

 private:
  // Initialises itself once its dependencies are there. A further call to Init would only repeat
  // the log line.
  void OnInjected() override { Init(); }
};

}  // namespace nuvo
