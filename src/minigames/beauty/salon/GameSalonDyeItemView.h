#pragma once

#include <memory>

#include "data/items/AssetCategoryType.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class AudioSource;
class Camera;
class GamePlayerDressController;
class GameRecordStateModel;
class Image;
class Label;
class Material;
class SoundManager;
struct ChangeMaterialColorSignal;
struct PayItemAnimationSignal;
struct PlayIdleAniSignal;

/// A dye bottle: held over the hair, it moves her hair's colour step by step to its own, with a bar that shows how
/// far the colour has come; letting go after a change, or reaching the colour, dyes her.
class GameSalonDyeItemView : public GameView, public DragHandler {
 public:
  AssetColorType hairColor = AssetColorType::Color_Red;
  float initScale = 1, targetScale = 1.2f;
  Ref<Node> mCollider, CompleteCollier;
  /// Its image is filled.
  Ref<Node> progressBarImg;
  /// "1" once a dye was applied since the station was shown; "1" once a comb finished this visit.
  Ref<Label> IsChangeValue, CombIsCompleteValue;
  /// Channel values a second.
  float speed = 0.5f;
  bool isCanDrag = true;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// One channel's step towards its target, which it never passes; within 0.02 it is there.
  static float ChangeColor(float current, float target, float step);
  /// How far the tracked channel has come of the way it had to go; one that had no way to go is there.
  static float ProgressOf(float value, float initial, float distance);

 private:
  void OnRegister() override;
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<Material> HairMaterial() const;
  bool Refuses() const;
  void MoveToTargetColor();
  void Apply();
  void PutBack();
  void ShowBar(bool show, float fill = 0);

  Inject<GamePlayerDressController> dressController{this};
  Inject<GameRecordStateModel> gameRecord{this};
  Inject<SoundManager> soundManager{this};
  Inject<PlayIdleAniSignal> playIdleAniSignal{this};
  Inject<PayItemAnimationSignal> payItemAnimationSignal{this};
  Inject<ChangeMaterialColorSignal> changeMaterialColorSignal{this};

  Vec3 initPosition_{0};
  Ref<Camera> camera_;
  Ref<AudioSource> sound_;
  Color initColor_, currentColor_ = Color::White();
  std::shared_ptr<Material> currentMaterial_;
  int index_ = 1;
  float maxValue_ = 0, initValue_ = 0;
  bool isCanPlayPar_ = true, isHairMissingLogged_ = false;
};

}  // namespace nuvo
