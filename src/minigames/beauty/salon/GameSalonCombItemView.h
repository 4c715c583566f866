#pragma once

#include "engine/ui/PointerEvents.h"
#include "game/registry/BeautyData.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class AudioSource;
class Camera;
class GameData;
class Image;
class Label;
class SoundManager;
struct ChangeHairTypeSignal;
struct ChangeNextItemSignal;
struct PayItemAnimationSignal;
struct PlayChataterAnimationSignal;
struct PlayIdleAniSignal;

/// A comb, one for each style: a second of combing in all fills the style meter that the combs share, and the girl
/// gets the style of the comb that filled it.
class GameSalonCombItemView : public GameView, public DragHandler {
 public:
  HairType hairType = HairType::Default;
  /// The comb in the tray, and the one that follows the finger.
  Ref<Node> selfObj, targetObject;
  Ref<Node> mCollider, CompleteCollier;
  /// The meter, shared by all combs, and the flag that a comb has finished this visit.
  Ref<Label> valueText, CombIsCompleteValue;
  int lastValue = 2;
  float speed = 2;
  bool isCanDrag = true;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnRegister() override;
  void OnEnable() override;
  void OnDisable() override;

  void DyeProgress();
  void ItemComplete();
  void PutBack();

  Inject<GameData> gameData{this};
  Inject<SoundManager> soundManager{this};
  Inject<PlayChataterAnimationSignal> playChataterAnimationSignal{this};
  Inject<PlayIdleAniSignal> playIdleAniSignal{this};
  Inject<ChangeHairTypeSignal> changeHairTypeSignal{this};
  Inject<PayItemAnimationSignal> payItemAnimationSignal{this};
  Inject<ChangeNextItemSignal> changeNextItemSignal{this};

  Vec3 initPosition_{0};
  Ref<Camera> camera_;
  Ref<AudioSource> sound_;
  float value_ = 0;
  bool isComplete_ = false;
};

}  // namespace nuvo
