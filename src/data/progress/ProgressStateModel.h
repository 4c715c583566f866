#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/elements/GameElementData.h"
#include "data/models/StateModel.h"

namespace nuvo {

class RankConfigModel;

/// The built-in values that a State restriction can name.
enum class ProgressType { maxLevel, rank, xp, topScore };
NUVO_ENUM(ProgressType, maxLevel, rank, xp, topScore);

struct ProgressStateData {
  int maxLevel = 0;
  int xp = 0;
  int topScore = 0;
  int rankIndex = 0;
  /// Free counters.
  GameElements progress;

  static const char* GetStateName() { return "progressState"; }
  std::string ToLogString() const;
};
NUVO_RECORD(ProgressStateData, maxLevel, xp, topScore, rankIndex, progress);

/// Each carries the new value.
struct RankUpSignal : Signal<int> {};
struct TopScoreSignal : Signal<int> {};
struct FirstWinInLevelSignal : Signal<int> {};
/// A synchronisation replaced the progress.
struct SocialProgressUpdatedSignal : Signal<> {};

/// How far the player has come in level matches. Every change is saved, and answers whether it was; a report that is
/// no improvement answers false.
class ProgressStateModel : public StateModel<ProgressStateData> {
 public:
  int GetMaxLevel() const { return data_.maxLevel; }
  int GetRank() const { return data_.rankIndex; }
  int GetXp() const { return data_.xp; }
  int GetTopScore() const { return data_.topScore; }

  bool ReportLevel(int level);
  bool ReportScore(int score, bool notify);
  bool IncreaseXp(int delta);
  /// Raises the rank to what the experience earns; never lowers it.
  bool UpdateRank();
  bool ResetMaxLevel() { return Reset(data_.maxLevel); }
  bool ResetXp() { return Reset(data_.xp); }
  bool ResetTopScore() { return Reset(data_.topScore); }
  bool ResetRank();

  std::optional<GameElementData> GetProgress(std::string_view key) const;
  int GetProgressValue(std::string_view key) const;
  bool IncreaseProgress(const GameElementData& amount);
  bool IncreaseProgress(std::string key, int value);
  /// The type serves only a new counter.
  void SetProgress(std::string key, int value, GameElementType type);
  void SetProgress(const GameElementData& amount);
  /// False when there is no such counter.
  bool ResetProgress(std::string key, int value);

  bool VerifyRestriction(const GameElementData& restriction) const;

 private:
  void PerformAfterSync() override;
  bool Reset(int& value);
  bool StoreProgress(const GameElementData& amount);

  Inject<RankConfigModel> rankConfigModel{this};
  Inject<RankUpSignal> rankUpSignal{this};
  Inject<TopScoreSignal> topScoreSignal{this};
  Inject<FirstWinInLevelSignal> firstWinInLevelSignal{this};
  Inject<SocialProgressUpdatedSignal> socialProgressUpdatedSignal{this};
};

}  // namespace nuvo
