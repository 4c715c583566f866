#pragma once

#include <string>

#include "engine/ui/PointerEvents.h"
#include "game/rewards/RewardSignals.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class ParticleSystem;
class SoundManager;

/// A coin, or a heart: it drops, glitters, and at a tap, a swipe or the end of its time flies to the node "statesIcon"
/// and pays its value. Its node has an Image and a ClipPlayer, and its parent goes with it.
class GameRestaurantGoldMoveView : public GameView, public ClickHandler, public DragHandler {
 public:
  int value = 0;
  /// It drops to the left.
  bool isLeft = false;
  Ref<ParticleSystem> starPar;
  /// How long it glitters before it collects itself.
  float destoryTime = 4;

  /// A coin flies once.
  void FlyToTarget();

  void Start() override;
  void Update() override;
  void OnPointerClick(const PointerEvent&) override { FlyToTarget(); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { EndSwipe(); }

 private:
  /// The coin on which a swipe began is gone before a long one ends.
  void OnUnRegister() override { EndSwipe(); }
  Routine Idle();
  Routine Shake();
  Routine Fly();
  void EndSwipe();
  void PlayClip(const std::string& name);
  bool IsHeart() const;

  Inject<GoldMoveFinishSignal> goldMoveFinishSignal{this};
  Inject<GameData> gameData{this};
  Inject<SoundManager> soundManager{this};

  bool hasLanded_ = false, isCollected_ = false, isSwiping_ = false;
};

}  // namespace nuvo
