#pragma once

#include "game/rewards/RewardSignals.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class ClipPlayer;
class ParticleSystem;
class SoundManager;

/// The coin or the star in a gift. Once it has been enabled for `flyTime` seconds it flies to its target, which then
/// bounces and sparkles.
class GameGoldMoveView : public GameView {
 public:
  bool isAuto = true;
  float flyTime = 0;
  /// A star for the map; only a coin raises GiftOneGoldMoveFinishSignal.
  bool isStar = false;
  Ref<Node> targetObject;
  Ref<ClipPlayer> IconAnimation;
  Ref<ParticleSystem> particle;

  void FlyToTarget() { Run(Fly()); }

  void Start() override;
  void Update() override;

 private:
  Routine Fly();

  Inject<SoundManager> soundManager{this};
  Inject<GiftOneGoldMoveFinishSignal> oneMoveFinishSignal{this};

  float waited_ = 0;
};

}  // namespace nuvo
