#pragma once

#include <string>
#include <vector>

#include "game/rewards/RewardSignals.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;

/// The values of `count` coins, which add up to `total`: equal if they can be, else with the rest in the last coin.
std::vector<int> SplitIntoCoins(int count, int total);

/// Answers GenerateStarSingal by dropping its coins, one after another.
class GameGenerateStarView : public GameView {
 public:
  /// For each coin of a request, the least and the greatest x at which it starts. Further coins use the list again.
  std::vector<Vec2> starRange;
  float y = 0;
  /// For a request that earns something, and for one that does not. The coin is the template's child "Gold".
  std::string starTemplateName = "UIPrefabs/Restaurant/Gold", reduceStarTemplateName = "UIPrefabs/Restaurant/Gold";
  std::string ParentObjectName = "AnchorBottom";

  void startGenerateStar(int count, int value);

 private:
  void OnRegister() override;
  Routine GenerateArrayStar(int count, int value);
  bool Spawn(const std::string& templateName, size_t index, int value);

  Inject<GenerateStarSingal> generateStarSignal{this};
  Inject<GoldMoveFinishSignal> goldMoveFinishSignal{this};
  Inject<GameData> gameData{this};
};

}  // namespace nuvo
