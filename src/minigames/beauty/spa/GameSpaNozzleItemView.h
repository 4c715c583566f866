#pragma once

#include <memory>

#include "data/items/AssetCategoryType.h"
#include "engine/core/Way.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class AudioSource;
class GameData;
class GameMakeupController;
class GamePlayerDressController;
class Material;
class NuvoMakeupPaintKit;
class ParticleSystem;
class SoundManager;
class SpaFace;
class Texture;
struct MoveModelByPosSignal;
struct NVAnimationData;
struct RequestPlayAnimationSignal;
struct ShowOrHideSpaPlateSignal;
struct SpaCategoryOverSignal;
struct SpaCleanMainPaintSignal;
struct SpaNozzleStatusSignal;
struct UICategoryButtonSelectByNameSignal;

/// The shower head beside the girl. Dragged over her face, it rinses the cleanser or the mask off, and finishes them.
class GameSpaNozzleItemView : public GameView {
 public:
  Vec3 showPos{0.111f, 1.44f, -0.239f}, hidePos{10, 10, 10};
  /// How far in front of the camera it is held.
  float offSet = 0.011f;
  /// Unless set, the first below.
  Ref<ParticleSystem> waterParticle;
  Ref<AudioSource> waterSound;
  std::shared_ptr<Texture> eraseMask, cleanserEraseCanvasMask, maskEraseCanvasMask;

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void Update() override;

  void ShowOrHidePlateEvent(bool show, AssetCategoryType category);
  void MovePosEvent(const Ref<Node>& object, Vec3 position);
  void InitPaintData();
  void InitEraseData();
  void InitPaintOverPosData();
  void ProcessMakeupUpdate(Vec2 aim);
  void CheckHitOverPos(Vec2 uv);
  void AddWaterColorAlpha(bool raise);
  void ProcessCategoryOver();
  void PlaySoundEffect(bool play);
  NuvoMakeupPaintKit* FaceKit() const;

  Inject<GameData> gameData{this};
  Inject<GameMakeupController> makeupController{this};
  Inject<SpaFace> spaFace{this};
  Inject<GamePlayerDressController> dressController{this};
  Inject<SoundManager> soundManager{this};
  Inject<ShowOrHideSpaPlateSignal> plateSignal{this};
  Inject<MoveModelByPosSignal> moveModelByPosSignal{this};
  Inject<SpaNozzleStatusSignal> nozzleStatusSignal{this};
  Inject<SpaCategoryOverSignal> categoryOverSignal{this};
  Inject<SpaCleanMainPaintSignal> cleanMainPaintSignal{this};
  Inject<RequestPlayAnimationSignal> requestPlayAnimationSignal{this};
  Inject<UICategoryButtonSelectByNameSignal> selectByNameSignal{this};

  AssetCategoryType curCategoryType_ = AssetCategoryType::None;
  bool isCategoryFinished_ = false;
  /// Its own copy, laid over her face.
  std::shared_ptr<Material> water_;
  float waterAlpha_ = 0;
  Vec2 lastPoint_{0};
  /// Where the nozzle aimed since the last frame, on the screen.
  Way<Vec2> aimWay_{16};
};

}  // namespace nuvo
