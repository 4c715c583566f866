/*
 * Rinses cleanser or mask off the face with a nozzle driven by signals. The plate signal slides it
 * in or out and sets the category; the move signal brings finger positions, with a negative z for
 * release. Each aim that meets the face paints with the erase setup, deepens the water layer and
 * may tick off a point in the nozzle list shared through gameData. Once that list is empty the
 * category is reported over, and release then selects the next one. The list of paint points has
 * to be empty first, or the rinse resets both lists.
 */
#include "minigames/beauty/spa/GameSpaNozzleItemView.h"

#include <algorithm>

#include "characters/dressing/GamePlayerDressController.h"
#include "characters/panel/PanelSignals.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "minigames/beauty/spa/SpaFace.h"
#include "minigames/beauty/spa/SpaSignals.h"
#include "minigames/beauty/spa/SpaSteps.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

constexpr float kMoveSeconds = 0.2f, kRayLength = 5;
// Both are compared with squared distances: 0.0081 is a reach of 0.09 in face UV, and 4 is a move
// of 2 pixels on the screen.
constexpr float kRinseReach = 0.0081f, kSmallestMove = 4;
/// The water leaves the nozzle's mouth there, from the finger.
constexpr Vec2 kAimFromFinger{-120, 50};
constexpr float kWaterPerSecond = 0.5f;

bool IsRinsed(AssetCategoryType category) { return category == Spa_Cleanser || category == Spa_Mask; }

}  // namespace

NuvoMakeupPaintKit* GameSpaNozzleItemView::FaceKit() const { return spaFace->FaceKit(*makeupController); }

void GameSpaNozzleItemView::OnRegister() {
  GetNode().SetLocalPosition(hidePos);
  plateSignal->Listen(this, &GameSpaNozzleItemView::ShowOrHidePlateEvent);
  moveModelByPosSignal->Listen(this, &GameSpaNozzleItemView::MovePosEvent);
  if (!waterParticle) waterParticle = GetNode().GetInChildren<ParticleSystem>();
  if (waterParticle) {
    waterParticle->playOnAwake = false;
    waterParticle->Stop();
  }
  InitPaintData();
}

void GameSpaNozzleItemView::OnUnRegister() {
  if (!makeupController) return;
  spaFace->CleanPaintData(*makeupController);
}

void GameSpaNozzleItemView::Update() {
  // The other methods change only waterAlpha_, and this carries it to the material each frame
  // while keeping the colour's other channels.
  if (water_) water_->SetColor("_Color", water_->GetColor("_Color").WithAlpha(waterAlpha_));
}

void GameSpaNozzleItemView::InitPaintData() {
  // This runs at registration and again whenever the water starts, so a face that was not ready
  // the first time gets its layer later. Once water_ is set, further calls add no second layer.
  if (water_ || !FaceKit() || !makeupController->face.target) return;
  const Ref<MeshRenderer> face = makeupController->face.target->Get<MeshRenderer>();
  const auto water = Resources::Load<Material>(gameData->mCurRole == GameCharacterTypes::Bella ? "Spa/spa_water_002"
                                                                                               : "Spa/spa_water_001");
  if (!face || !water) return;
  // The alpha changes all the time, so the nozzle works on its own copy and leaves the loaded
  // material as it was.
  water_ = water->Copy();
  std::vector<std::shared_ptr<Material>> materials(face->OwnMaterials().begin(), face->OwnMaterials().end());
  // The water goes after the face's own materials, which keep their places in the list.
  materials.push_back(water_);
  face->materials = std::move(materials);
  waterAlpha_ = 0;
}

void GameSpaNozzleItemView::ShowOrHidePlateEvent(bool, AssetCategoryType category) {
  MoveLocalTo(&GetNode(), IsRinsed(category) ? showPos : hidePos, kMoveSeconds);
  // curCategoryType_ still names the previous treatment here, so this has to come before the
  // assignment below. Leaving a cleanser that is not yet over, for example, asks for the
  // cleanser's paint to be cleaned.
  if (!std::ranges::count(gameData->listSpaOverCategory, curCategoryType_))
    cleanMainPaintSignal->Dispatch(curCategoryType_, false);
  // For any other category the nozzle only slides away, and the lists and the current category
  // stay as they were.
  if (!IsRinsed(category)) return;
  curCategoryType_ = category;
  InitPaintOverPosData();
  AddWaterColorAlpha(false);
}

void GameSpaNozzleItemView::InitPaintOverPosData() {
  // The flag is cleared together with the lists, so a refilled rinse can be reported over again.
  // The eight paint points and six nozzle points are places in face UV.
  isCategoryFinished_ = false;
  gameData->listSpaPaintPos = {{0.3086f, 0.8652f}, {0.5781f, 0.8633f}, {0.4277f, 0.7012f}, {0.2285f, 0.6836f},
                               {0.3027f, 0.6367f}, {0.6211f, 0.6936f}, {0.5684f, 0.6328f}, {0.4375f, 0.4092f}};
  gameData->listSpaNozzlePos = {{0.3086f, 0.8652f}, {0.5781f, 0.8633f}, {0.4277f, 0.7012f},
                                {0.2734f, 0.6543f}, {0.6016f, 0.6582f}, {0.4375f, 0.4092f}};
}

void GameSpaNozzleItemView::MovePosEvent(const Ref<Node>& object, Vec3 position) {
  // The signal names the node it moves, and those meant for other tools are passed over.
  if (object.Get() != &GetNode()) return;
  if (position.z < 0) {
    GetNode().SetLocalPosition(showPos);
    if (waterParticle) waterParticle->Stop();
    PlaySoundEffect(false);
    nozzleStatusSignal->Dispatch(false);
    requestPlayAnimationSignal->Dispatch(gameData->CA_Face_Standby);
    // The release is handled after the standby clip has been requested, so the empty request made
    // for a finished category comes later and is not replaced by standby.
    return ProcessCategoryOver();
  }
  // The particles double as the mark of a press: if they are stopped, this is its first move, and
  // everything a new press needs is set up once.
  if (waterParticle && !waterParticle->IsPlaying()) {
    if (const Ref<CharacterController> girl = dressController->CurrentCharacter()) girl->MakeCharacterFaceToCamera();
    waterParticle->Play();
    PlaySoundEffect(true);
    nozzleStatusSignal->Dispatch(true);
    requestPlayAnimationSignal->Dispatch(gameData->CA_Face_Closeeye);
    InitPaintData();
    InitEraseData();
    lastPoint_ = Vec2(0);
    // Without this the way would run on from the last press and rinse a line across the face
    // between the two.
    aimWay_.Forget();
  }
  // The aim is shifted from the finger to the nozzle's mouth: a finger at (500, 300) aims at (380,
  // 350). A quick move yields the points between as well, so the rinse leaves no gaps.
  for (const Vec2 aim : aimWay_.To(Vec2(position) + kAimFromFinger)) ProcessMakeupUpdate(aim);
  if (const Camera* camera = Camera::Main())
    GetNode().SetPosition(camera->ScreenToWorldPoint({position.x, position.y, offSet}));
}

void GameSpaNozzleItemView::InitEraseData() {
  if (NuvoMakeupPaintKit* kit = FaceKit())
    SpaSteps::SetUpRinse(*kit, curCategoryType_, eraseMask,
                         curCategoryType_ == Spa_Cleanser ? cleanserEraseCanvasMask : maskEraseCanvasMask);
}

void GameSpaNozzleItemView::ProcessMakeupUpdate(Vec2 aim) {
  // A move of (1, 1) gives 2, which is below 4, and is skipped. lastPoint_ then stays where it
  // was, so slow moves add up until they count.
  if (glm::dot(aim - lastPoint_, aim - lastPoint_) < kSmallestMove) return;
  lastPoint_ = aim;
  NuvoMakeupPaintKit* kit = FaceKit();
  const auto uv = spaFace->UvAt(*makeupController, aim, kRayLength);
  if (!kit) return;
  // Off the face the stroke ends, and neither the water nor the list of points changes.
  if (!uv) return kit->PaintEnd();
  kit->Paint(*uv);
  AddWaterColorAlpha(true);
  CheckHitOverPos(*uv);
}

void GameSpaNozzleItemView::CheckHitOverPos(Vec2 uv) {
  // Rinsing before the foam is on everywhere starts the treatment over.
  if (!gameData->listSpaPaintPos.empty()) return InitPaintOverPosData();
  auto& rinse = gameData->listSpaNozzlePos;
  if (!rinse.empty()) {
    // One aim removes at most one point. An aim at (0.45, 0.42) is about 0.0003 in squared
    // distance from (0.4375, 0.4092), well within 0.0081, so that point goes.
    const auto reached = std::ranges::find_if(rinse, [&](Vec2 p) { return glm::dot(p - uv, p - uv) < kRinseReach; });
    if (reached != rinse.end()) rinse.erase(reached);
    // The aim that removes the last point also returns here; the finish comes with the next aim
    // that meets the face.
    return;
  }
  // Later aims in the same rinse stop here, so the category is reported over once until the lists
  // are filled again.
  if (std::exchange(isCategoryFinished_, true)) return;
  categoryOverSignal->Dispatch(curCategoryType_);
  InitEraseData();
  if (FaceKit()) makeupController->ResetCurrentStepType();
}

void GameSpaNozzleItemView::AddWaterColorAlpha(bool raise) {
  // The rise stops at 1, while the fall is immediate, with no fade.
  waterAlpha_ = raise ? std::min(1.0f, waterAlpha_ + kWaterPerSecond * Time::Delta()) : 0;
}

void GameSpaNozzleItemView::ProcessCategoryOver() {
  // The shared list has to hold the category and this nozzle must have finished it; otherwise a
  // release leaves the water layer and the selection as they are, and the next press carries on.
  if (!std::ranges::count(gameData->listSpaOverCategory, curCategoryType_) || !isCategoryFinished_) return;
  AddWaterColorAlpha(false);
  requestPlayAnimationSignal->Dispatch({});
  selectByNameSignal->Dispatch(GameData::GetNextSpaCategoryName(curCategoryType_));
}

void GameSpaNozzleItemView::PlaySoundEffect(bool play) {
  if (!waterSound) return;
  if (!play) return waterSound->Stop();
  // The mute is read only when the sound starts.
  if (!soundManager->IsLayerMuted(SoundLayer::Music) && !waterSound->IsPlaying()) waterSound->Play();
}

NUVO_COMPONENT(GameSpaNozzleItemView, showPos, hidePos, offSet, waterParticle, waterSound, eraseMask,
               cleanserEraseCanvasMask, maskEraseCanvasMask);

}  // namespace nuvo
