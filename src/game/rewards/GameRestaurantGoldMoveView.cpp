/*
 * Takes a coin from its drop to the bar. Start() runs a timed routine that drops it, lets it
 * glitter and shake, and collects it at the end; a tap or a swipe may do so earlier. All these
 * ways meet in FlyToTarget(), where isCollected_ lets the first one through, and the flight
 * replaces the routines. The value is paid on arrival, just before the node is destroyed.
 */
#include "game/rewards/GameRestaurantGoldMoveView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "game/registry/GameData.h"
#include "game/rewards/GameAddValueView.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

namespace {

constexpr float kDropSeconds = 2.7f, kFlightSeconds = 0.8f;
/// The dropping clips end at this local height.
constexpr float kFloor = 120, kFloorTolerance = 10;
constexpr Vec3 kScaleOnArrival{0.48f, 0.48f, 1};

/// The coins under a point of the screen. They have no colliders, which would catch the scenes' own rays too.
auto GoldGetComponents(Vec2 point) {
  auto coins = Node::FindComponents<GameRestaurantGoldMoveView>();
  std::erase_if(coins, [&](const auto& coin) { return !ContainsScreenPoint(coin->GetNode(), point); });
  return coins;
}

bool IsAnyBarFull() {
  return std::ranges::any_of(Node::FindComponents<GameAddValueView>(), [](const auto& bar) { return bar->IsFull(); });
}

}  // namespace

NUVO_COMPONENT(GameRestaurantGoldMoveView, value, isLeft, starPar, destoryTime);

void GameRestaurantGoldMoveView::Start() {
  GameView::Start();
  // A swipe that began on another coin can collect this one before it starts.
  if (!isCollected_) Run(Idle());
}

void GameRestaurantGoldMoveView::Update() {
  // The clip moves the node, so landing is read from its height: the first frame between 110 and
  // 130 counts, and hasLanded_ keeps the sound from playing again.
  if (hasLanded_ || isCollected_ || std::abs(GetNode().LocalPosition().y - kFloor) >= kFloorTolerance) return;
  hasLanded_ = true;
  const CustomSoundMapping& sounds = CustomSoundMapping::Map();
  soundManager->PlaySound(IsHeart() ? sounds.HeartDown : sounds.GoldDown, SoundLayer::Main, false);
}

Routine GameRestaurantGoldMoveView::Idle() {
  // A coin that can add nothing more would only drop in front of the doll and lie there: it goes straight up.
  if (IsAnyBarFull()) co_return FlyToTarget();
  PlayClip(isLeft && gameData->currentSceneId == GameSceneId::Clinic ? "GoldLeftMove" : "GoldMove");
  co_await Seconds(kDropSeconds);
  if (starPar) starPar->Play();
  Run(Shake());
  co_await Seconds(destoryTime);
  FlyToTarget();
}

Routine GameRestaurantGoldMoveView::Shake() {
  while (true) {
    co_await Seconds(float(Random::Range(2, 4, Random::Stream::Looks)));
    PlayClip("GoldPunch");
  }
}

void GameRestaurantGoldMoveView::FlyToTarget() {
  if (std::exchange(isCollected_, true)) return;
  // This ends the waiting and the shaking. It has to come before Run(Fly()), which it would stop
  // as well.
  StopAllRoutines();
  if (const auto clips = Get<ClipPlayer>()) clips->Stop();
  Get<Image>()->takesTouches = false;
  Run(Fly());
}

Routine GameRestaurantGoldMoveView::Fly() {
  const Ref<Node> icon = Node::Find("statesIcon");
  if (!icon) co_return;
  const Ref<Node> coin = GetNode(), root = coin->Parent();
  // The path runs in the parent's space, so the icon's world position is converted to it.
  const Vec3 from = coin->LocalPosition(), to = root->ToLocal(icon->Position());
  // Both inner points are this midpoint, so the path is straight in x and y: from (0, 120) to
  // (200, 520) it passes (100, 320).
  const Vec3 middle(Vec2(from + to) / 2.f, 0);
  if (starPar) starPar->Play();
  MoveAlong(coin, Space::Local, {from, middle, middle, to}, PathShape::Bezier, kFlightSeconds);
  co_await ScaleTo(coin, kScaleOnArrival, kFlightSeconds);

  goldMoveFinishSignal->Dispatch(value);
  const CustomSoundMapping& sounds = CustomSoundMapping::Map();
  soundManager->PlaySound(IsHeart() ? sounds.HeartUp : sounds.GoldFlyToTarget, SoundLayer::Main, false);
  root->Destroy();
}

void GameRestaurantGoldMoveView::OnDrag(const PointerEvent& event) {
  isSwiping_ = true;
  gameData->dressCanDrag = false;
  // The coin on which the drag began looks for the coins under the finger itself; those already
  // flying ignore the call.
  for (const auto& coin : GoldGetComponents(event.position)) coin->FlyToTarget();
}

void GameRestaurantGoldMoveView::EndSwipe() {
  // Only the coin that switched dress dragging off switches it on again, so another coin's removal
  // cannot end the swipe early.
  if (std::exchange(isSwiping_, false)) gameData->dressCanDrag = true;
}

void GameRestaurantGoldMoveView::PlayClip(const std::string& name) {
  const auto clips = Get<ClipPlayer>();
  if (!clips || !clips->Play(name)) Log::Error("{} has no clip \"{}\"", GetNode().Path(), name);
}

bool GameRestaurantGoldMoveView::IsHeart() const {
  const std::shared_ptr<Sprite>& sprite = Get<Image>()->sprite;
  return sprite && sprite->name == "heart";
}

}  // namespace nuvo
