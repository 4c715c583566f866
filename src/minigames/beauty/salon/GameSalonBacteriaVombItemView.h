#pragma once

#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class AudioSource;
class Camera;
class GameData;
class SoundManager;
struct BacteriaCountAddSignal;
struct ChangeMaterialColorSignal;
struct CloseBactrtiaPanleSignal;
struct PayItemAnimationSignal;
struct PlayChataterAnimationSignal;
struct PlayIdleAniSignal;

/// The bacteria comb: a second of combing in all opens a close-up of the hair, where four bugs wait to be tapped.
class GameSalonBacteriaVombItemView : public GameView, public PressHandler, public DragHandler {
 public:
  float initScale = 1, targetScale = 1.2f;
  /// At the teeth.
  Ref<Node> Trigger;
  /// The hair, to be combed.
  Ref<Node> mCollider;
  /// Its child "gray" dims the scene behind it.
  Ref<Node> BacteriaPanel;
  int BacteriaCount = 4;
  int tempValue = 1;
  float speed = 1;
  bool isCanDrag = true;

  bool IsDone() const { return isDone_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnRegister() override;
  void OnEnable() override;
  void OnDisable() override;

  void StrokeDone();
  Routine OpenPanel();
  void AddBacteriaCount();
  void CloseBactrtiaPanle();
  Routine DelayHidden();
  void SetGray(bool on);
  void PutBack();

  Inject<GameData> gameData{this};
  Inject<SoundManager> soundManager{this};
  Inject<BacteriaCountAddSignal> bacteriaCountAddSignal{this};
  Inject<CloseBactrtiaPanleSignal> closePanelSignal{this};
  Inject<PlayChataterAnimationSignal> playChataterAnimationSignal{this};
  Inject<PlayIdleAniSignal> playIdleAniSignal{this};
  Inject<ChangeMaterialColorSignal> changeMaterialColorSignal{this};
  Inject<PayItemAnimationSignal> payItemAnimationSignal{this};

  Vec3 initPosition_{0};
  Ref<Camera> camera_;
  Ref<AudioSource> sound_;
  float value_ = 0;
  int dieCount_ = 0;
  bool isHide_ = false, isDone_ = false;
};

}  // namespace nuvo
