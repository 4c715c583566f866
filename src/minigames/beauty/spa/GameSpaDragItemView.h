#pragma once

#include <memory>

#include "minigames/beauty/spa/SpaTool.h"

namespace nuvo {

class AudioSource;
class Image;
class ParticleSystem;
struct Sprite;

/// The steamer and the perfume: held up to her, they fill their bar, and a full bar finishes the treatment.
class GameSpaDragItemView : public SpaTool {
 public:
  Ref<Image> processBarImage;
  /// Unless set, the scene's "particle_spa_steam" or "particle_spa_perfume".
  Ref<ParticleSystem> targetParticleEffect;
  /// How far beyond the working point the particles come out.
  float targetWorldPosZ = 0;
  bool useNewSprite = false;
  std::shared_ptr<Sprite> changeSprite;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  /// The fill while the bar shows, else 0.
  float ProcessBarValue() const;

 private:
  void OnRegister() override;
  void Update() override;

  void InitDragDatas();
  void SetProcessBarValue(float value);
  void ChangeSprite(bool held);
  void PlaySoundEffect(bool play);
  void ProcessCategoryOver();
  bool IsSteam() const { return targetCategoryType == AssetCategoryType::Spa_Steam; }

  std::shared_ptr<Sprite> recordSprite_;
  Ref<AudioSource> particleSound_;
  bool isCategoryFinished_ = false, startOperation_ = false;
};

}  // namespace nuvo
