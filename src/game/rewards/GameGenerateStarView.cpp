/*
 * Answers a request for coins by splitting its points and spawning one coin after another. Each
 * coin carries its share, and a coin that cannot be placed reports its share at once through the
 * finish signal, so the request's total still arrives.
 */
#include "game/rewards/GameGenerateStarView.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/registry/GameData.h"
#include "game/rewards/GameRestaurantGoldMoveView.h"

namespace nuvo {

NUVO_COMPONENT(GameGenerateStarView, starRange, y, starTemplateName, reduceStarTemplateName, ParentObjectName);

// For 4 coins and 10 points, three carry 10 / 3 = 3 and the last carries the remainder 1. A single
// coin always divides evenly, so count - 1 is never zero below. Negative totals add up as well,
// because division and remainder both round toward zero.
std::vector<int> SplitIntoCoins(int count, int total) {
  if (count <= 0) return {};
  if (total % count == 0) return std::vector<int>(count, total / count);
  std::vector<int> values(count - 1, total / (count - 1));
  values.push_back(total % (count - 1));
  return values;
}

void GameGenerateStarView::OnRegister() { generateStarSignal->Listen(this, &GameGenerateStarView::startGenerateStar); }

void GameGenerateStarView::startGenerateStar(int count, int value) {
  if (count <= 0) return Log::Warning("{} coins cannot carry {} points", count, value);
  Run(GenerateArrayStar(count, value));
}

Routine GameGenerateStarView::GenerateArrayStar(int count, int value) {
  const std::vector<int> values = SplitIntoCoins(count, value);
  for (size_t i = 0; i < values.size(); ++i) {
    if (!Spawn(value > 0 ? starTemplateName : reduceStarTemplateName, i, values[i])) {
      Log::Error("{}: a coin could not be placed, so it is paid unseen", GetNode().Path());
      goldMoveFinishSignal->Dispatch(values[i]);
    }
    // The random pause spaces the coins out by about half a second.
    co_await Seconds(Random::Range(0.4f, 0.61f, Random::Stream::Looks));
  }
}

bool GameGenerateStarView::Spawn(const std::string& templateName, size_t index, int value) {
  const Ref<Node> parent = Node::Find(ParentObjectName);
  // An empty starRange fails here, before anything is created, which also keeps the modulo below
  // from dividing by zero.
  const Ref<Node> root = parent && !starRange.empty() ? Instantiate(templateName, parent) : nullptr;
  if (!root) return false;
  const auto coin = root->GetInChildren<GameRestaurantGoldMoveView>();
  if (!coin) {
    root->Destroy();
    return false;
  }

  coin->value = value;
  // The first two coins keep the template's direction; from the third on they are mirrored, except
  // in the clinic.
  coin->isLeft = index >= 2;
  if (coin->isLeft && gameData->currentSceneId != GameSceneId::Clinic) {
    // The root mirrors the coin's way down; the coin turns back to face the player.
    root->SetLocalEuler({0, 180, 0});
    coin->GetNode().SetLocalEuler({0, 180, 0});
  }
  // With two ranges, the third coin has index 2 and uses the first range again.
  const Vec2 range = starRange[index % starRange.size()];
  root->SetLocalPosition({Random::Range(range.x, range.y, Random::Stream::Looks), y, 10});
  root->SetLocalScale(Vec3(1));
  return true;
}

}  // namespace nuvo
