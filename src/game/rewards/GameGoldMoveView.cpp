/*
 * Counts down while it is enabled, then moves, turns and shrinks its node together, and reports,
 * plays the sound and starts the target's effects once the flight is over.
 */
#include "game/rewards/GameGoldMoveView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/rewards/Replay.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

NUVO_COMPONENT(GameGoldMoveView, isAuto, flyTime, isStar, targetObject, IconAnimation, particle);

void GameGoldMoveView::Start() {
  GameView::Start();
  if (isStar) Replay(ParticlesBelow(GetNode()));
}

void GameGoldMoveView::Update() {
  if (!isAuto) return;
  waited_ += Time::Delta();
  if (waited_ <= flyTime) return;
  // Cleared before the flight starts, so later frames cannot launch a second one.
  isAuto = false;
  FlyToTarget();
}

Routine GameGoldMoveView::Fly() {
  constexpr float kSeconds = 0.8f;
  const Ref<Node> node = GetNode();
  const Ref<ParticleSystem> trail = ParticlesBelow(*node);
  Replay(trail);
  if (targetObject) {
    MoveTo(node, targetObject->Position(), kSeconds);
  } else {
    // Without a target the coin still turns, shrinks and reports its landing, so the fans are paid
    // all the same.
    Log::Error("{} has nowhere to fly", node->Path());
  }
  RotateTo(node, Space::World, {0, 0, 15}, kSeconds);
  // Awaiting the scaling alone is enough, since all the tweens last the same 0.8 seconds.
  co_await ScaleTo(node, Vec3(isStar ? 0.5f : 0.7f), kSeconds);

  if (!isStar) oneMoveFinishSignal->Dispatch();
  const CustomSoundMapping& sounds = CustomSoundMapping::Map();
  soundManager->PlaySound(isStar ? sounds.MapStarFlyToMapButton : sounds.HeartFlyButton, SoundLayer::Main, false);
  node->SetLocalScale(Vec3(0));
  Replay(IconAnimation);
  Replay(particle);
  if (trail) trail->Stop();
}

}  // namespace nuvo
