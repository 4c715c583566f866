#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Way.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Camera;
class GameData;
class SoundManager;
struct PayItemAnimationSignal;
struct PlayChataterAnimationSignal;
struct PlayIdleAniSignal;
struct Sprite;

/// A shampoo bottle: foam grows on the hair wherever its nozzle passes over a hidden anchor, and the station is done
/// when all but five anchors have foam. Bottles side by side share one foam layer.
class GameSalonShampooItemView : public GameView, public DragHandler {
 public:
  float initScale = 1, targetScale = 1.2f;
  /// At the nozzle.
  Ref<Node> Trigger;
  /// Holds the anchors, invisible images on the hair.
  Ref<Node> FoamParent;
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::string foamTemplate = "UIPrefabs/Salon/little_foam";
  bool isCanDrag = true;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnRegister() override;
  /// Foam for the anchors near the nozzle there.
  void CheckFoam(Vec3 nozzle);
  void Complete();
  void PutBack();

  Inject<GameData> gameData{this};
  Inject<SoundManager> soundManager{this};
  Inject<PayItemAnimationSignal> payItemAnimationSignal{this};
  Inject<PlayChataterAnimationSignal> playChataterAnimationSignal{this};
  Inject<PlayIdleAniSignal> playIdleAniSignal{this};

  Vec3 initPosition_{0};
  Ref<Camera> camera_;
  /// FoamParent and all below it, itself included.
  std::vector<Ref<Node>> foamsTrans_;
  /// "Foam" and its pieces.
  std::vector<Ref<Node>> formArr_;
  float timeLimit_ = 0;
  /// Where the nozzle went since the last frame, in world units.
  Way<Vec3> nozzleWay_{0.1f};
};

}  // namespace nuvo
