#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

/// Removes its node when the particles there have died.
class GameParticleItemView : public Component {
 public:
  void Update() override {
    if (const auto particles = Get<ParticleSystem>(); particles && !particles->IsAlive()) GetNode().Destroy();
  }
};
NUVO_COMPONENT(GameParticleItemView);

/// Fades the picture that a clip below is moving, and removes its node when the clip ends.
class GameDestoryAnimationView : public Component {
 public:
  void Start() override {
    animation_ = GetNode().GetInChildren<ClipPlayer>();
    if (animation_) ColorTo(Ref(&animation_->GetNode()), Color::White().WithAlpha(0), 0.2f).Delay(0.67f);
  }

  void Update() override {
    if (animation_ && !animation_->IsPlaying()) GetNode().Destroy();
  }

 private:
  Ref<ClipPlayer> animation_;
};
NUVO_COMPONENT(GameDestoryAnimationView);

/// Keeps its node where a sibling is.
class GameStarMoveView : public Component {
 public:
  Ref<Node> targetTrans;

  void Update() override {
    if (targetTrans) GetNode().SetLocalPosition({Vec2(targetTrans->LocalPosition()), 0});
  }
};
NUVO_COMPONENT(GameStarMoveView, targetTrans);

/// Marks a coin's particles.
class GameGoldParticle : public Component {};
NUVO_COMPONENT(GameGoldParticle);

}  // namespace nuvo
