#pragma once

#include <string>

#include "presentation/views/GameView.h"

namespace nuvo {

class AchievementsConfigModel;
class IModalityManager;
class ISocialService;
class LeaderboardConfigModel;

/// The gate in front of the platform's games service: it asks the player's age once, and signs in only those over 12.
class NuvoGcGpgsService : public GameView {
 public:
  /// Made at first use, and kept across scenes.
  static NuvoGcGpgsService& Instance();

  /// Asks the age unless it is known, then signs in if that is allowed.
  void ShowAgeGatePopup();
  bool AgeGateAgeSelected() const;
  void SetAgeGateAge(int age, bool skip);
  bool IsGcGpgsAllowed() const;
  bool IsGcGpgsReady() const;

  void SetLeaderboardScoreByName(const std::string& name, int score);
  void SetLeaderboardScoreById(const std::string& id, int score);
  void SetAchievementProgressByName(const std::string& name, int progress);
  void SetAchievementProgressById(const std::string& id, int progress);
  void ShowLeaderboard();
  void ShowAchievements();

 private:
  void AuthenticateGcGpgs();

  Inject<IModalityManager> modalityManager{this};
  Inject<ISocialService> socialService{this};
  Inject<LeaderboardConfigModel> leaderboardConfigModel{this};
  Inject<AchievementsConfigModel> achievementsConfigModel{this};
  bool processingAgeGate_ = false;
};

}  // namespace nuvo
