#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/models/StateModel.h"
#include "online/matches/MatchStateData.h"

namespace nuvo {

class CurrencyStateModel;
class ISyncService;
class IVantaAnalyticsProvider;
class LevelStateModel;
class ProgressStateModel;

struct MatchStartSignal : Signal<MatchStateData> {};
struct MatchEndSignal : Signal<> {};
struct MatchRestoreSignal : Signal<MatchStateData> {};
/// With the score before the change.
struct MatchScoreUpdatedSignal : Signal<int> {};

/// The running match. Only its end saves it, and carries its results into the player's progress.
class MatchStateModel : public StateModel<MatchStateData> {
 public:
  static constexpr int kAnySeed = -1;
  static constexpr const char* kNoLevel = "-1";

  bool SyncDataOnMatchEnd = true;

  void StartMatch() { StartMatchWithSeed(kAnySeed); }
  void StartMatchInLevel(int levelConfigId) { StartMatchInLevel(std::to_string(levelConfigId)); }
  void StartMatchInLevel(const std::string& levelConfigId) { StartMatchInLevelWithSeed(kAnySeed, levelConfigId); }
  void StartMatchWithSeed(int seed) { StartMatchInLevelWithSeed(seed, kNoLevel); }
  void StartMatchInLevelWithSeed(int seed, const std::string& levelConfigId);
  void EndMatch(MatchStatus matchStatus);
  /// The counter that decides a level's best result ahead of the score.
  void SetLeadingProgressType(const ValueName& key) { leadingProgressType_ = key.text; }

  /// The stored record of the local player, who is added if there is none.
  PlayerMatchData& Player();
  MatchStatus GetMatchStatus() { return Player().matchStatus; }
  std::optional<PlayerMatchData> GetPlayer(std::string_view profileId) const;
  std::vector<PlayerMatchData> GetPlayers() const { return data_.playersMatchData; }
  /// Takes only a stored record, such as Player's, and never a copy.
  bool SetPlayer(const PlayerMatchData& player);

  /// Without an id, the local player's; 0 for an unknown player.
  int GetScore(std::string_view profileId = "");
  bool SetScore(int score);
  bool IncreaseScore(int delta) { return SetScore(SaturatedSum(GetScore(), delta)); }

  GameElementData GetProgress(const ValueName& key);
  /// False when it was refused for being lower.
  bool SetProgress(const ValueName& key, int value, bool setOnlyIfHigher);
  bool IncreaseProgress(const ValueName& key, int value);
  bool IncreaseXp(int deltaXp);
  /// The player has it at once, however the match ends.
  bool IncreaseCurrencyEarned(const ValueName& key, int value);

  LevelMatchData GetLevelData() const { return data_.levelMatchData.value_or(LevelMatchData{}); }
  std::optional<std::string> GetLevel() const { return GetLevelData().levelConfigId; }
  int MatchSeed() const { return GetLevelData().seed; }

  /// Matches of one seed draw the same numbers. The upper bound is never reached.
  double GetRandValue();
  int GetRandValue(int min, int max);
  float GetRandValue(float min, float max) { return float(GetRandValue() * (max - min) + min); }

 private:
  void ReportToAnalytics(const PlayerMatchData& player);
  void ReportToProgress(const PlayerMatchData& player);
  void KeepBestResult(const PlayerMatchData& player, const std::string& level);

  std::mt19937 random_;
  std::optional<std::string> leadingProgressType_;

  Inject<MatchStartSignal> matchStartSignal{this};
  Inject<MatchEndSignal> matchEndSignal{this};
  Inject<MatchScoreUpdatedSignal> matchScoreUpdateSignal{this};
  Inject<ProgressStateModel> progressStateModel{this};
  Inject<CurrencyStateModel> currencyStateModel{this};
  Inject<InventoryStateModel> inventoryStateModel{this};
  Inject<LevelStateModel> levelStateModel{this};
  Inject<SocialStateModel> socialStateModel{this};
  Inject<IVantaAnalyticsProvider> analytics{this};
  Inject<ISyncService> syncService{this};
};

}  // namespace nuvo
