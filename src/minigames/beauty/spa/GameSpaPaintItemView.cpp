/*
 * Turns the drag of one spa tool into work on the girl's face. A press sets the tool up on the kit
 * it works on; each drag event then walks the way that the working point went and treats every
 * pixel by the tool's kind: foam, pimple or rubbing. Progress is kept in GameData, as lists of
 * points still to be reached: a point goes when the tool comes near it, and an emptied list sends
 * the signals that the work is done. The end of a drag may move on to the next category, and the
 * release puts the tool down and silences it.
 */
#include "minigames/beauty/spa/GameSpaPaintItemView.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "minigames/beauty/spa/SpaFace.h"
#include "minigames/beauty/spa/SpaSignals.h"
#include "minigames/beauty/spa/SpaSteps.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

/// The first point of the list within that squared distance.
std::vector<Vec2>::iterator NearestWithin(std::vector<Vec2>& points, Vec2 uv, float threshold) {
  // List order decides, not closeness: with points (0.2, 0.7) and (0.3, 0.7), a uv of (0.29, 0.7)
  // and a threshold of 0.01, the first point wins, since 0.09 squared is 0.0081, although the
  // second is nearer.
  return std::ranges::find_if(points, [&](Vec2 point) { return glm::dot(point - uv, point - uv) < threshold; });
}

constexpr float kParticleDepth = 3.2f;

}  // namespace

bool GameSpaPaintItemView::IsPimpleTool() const {
  return targetCategoryType == Spa_Pimple || targetCategoryType == Spa_PimpleSwab;
}
bool GameSpaPaintItemView::IsRubbingTool() const {
  return targetCategoryType == Spa_Pouch || targetCategoryType == Spa_Concealer;
}
bool GameSpaPaintItemView::PaintsFoam() const {
  return targetCategoryType == Spa_Cleanser || targetCategoryType == Spa_Mask;
}
// Gives the shared list itself, so that erasing from it is seen by both pimple tools. Any category
// but Spa_Pimple gets the swab's list, so ask only after IsPimpleTool().
std::vector<Vec2>& GameSpaPaintItemView::Pimples() const {
  return targetCategoryType == Spa_Pimple ? gameData->listPimeplePos : gameData->listPimepleSwabPos;
}
NuvoMakeupPaintKit* GameSpaPaintItemView::MainKit() const { return spaFace->MainKit(*makeupController); }
NuvoMakeupPaintKit* GameSpaPaintItemView::FaceKit() const { return spaFace->FaceKit(*makeupController); }

void GameSpaPaintItemView::OnRegister() {
  SpaTool::OnRegister();
  if (!audioSource) audioSource = Get<AudioSource>();
  // Both arguments are ignored: whether the plate comes or goes, and for whichever category, the
  // paint is taken off.
  plateSignal->Listen(this, [this](bool, AssetCategoryType) { CleanPaintData(); });
  InitPaintOverPosData();
  InitTipData();
}

void GameSpaPaintItemView::OnUnRegister() {
  CleanPaintData();
  HideHint();
  SpaTool::OnUnRegister();
}

void GameSpaPaintItemView::InitPaintOverPosData() {
  // Texture coordinates that the rubbing must pass. The assignment replaces the whole shared list,
  // so nothing that an earlier tool left there counts for this one.
  if (targetCategoryType == Spa_Pouch)
    gameData->listSpaPaintPos = {{0.2266f, 0.709f}, {0.3047f, 0.7109f}, {0.5586f, 0.709f}, {0.6309f, 0.7109f}};
  if (targetCategoryType == Spa_Concealer)
    gameData->listSpaPaintPos = {{0.2227f, 0.6328f}, {0.2617f, 0.5878f}, {0.5898f, 0.5938f}, {0.6406f, 0.6055f}};
  if (!IsPimpleTool()) return;
  if (const Ref<Node> camera = Node::FindWithTag("Camera_Particel")) particleCamera_ = camera->Get<Camera>();
  if (const Ref<Node> particle = Node::Find("particle_spa_pimple")) pimpleParticle_ = particle->Get<ParticleSystem>();
  if (gameData->mCurRole == GameCharacterTypes::Bella)
    canvasMask = Resources::Load<Texture>(targetCategoryType == Spa_Pimple ? "Spa/pimple_003" : "Spa/pimple_004");
}

void GameSpaPaintItemView::InitTipData() {
  // listTipCategoryDatas holds the categories whose hint was already dismissed; those show none
  // again.
  if (!IsRubbingTool() || std::ranges::count(gameData->listTipCategoryDatas, targetCategoryType)) return;
  showToolTipSignal->Dispatch(targetCategoryType, true);
  gameData->isTipShow = true;
  RequestClip(gameData->CA_Face_Standby);
}

void GameSpaPaintItemView::OnPointerDown(const PointerEvent& event) {
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  SetDragToolParent(true);
  HideTargetObjs(true);
  ChangeTransform(true, event.position);
  SetBlocksRays(false);
  SetGirlCollider(false);
  TurnGirlToCamera();
  InitMainMakeupKitData();
  InitPaintData();
  if (targetCategoryType == Spa_Pouch) PlayLoopAudio(true);
}

void GameSpaPaintItemView::InitMainMakeupKitData() {
  // This and InitPaintData split the tools by kit: pimple and rubbing tools work on the blemishes
  // in the main kit, foam goes on the face kit. A press calls both, and at most one of them acts.
  if (NuvoMakeupPaintKit* kit = MainKit(); kit && (IsPimpleTool() || IsRubbingTool()))
    SpaSteps::SetUpTool(*kit, targetCategoryType, brushMask, canvasMask);
}

void GameSpaPaintItemView::InitPaintData() {
  if (NuvoMakeupPaintKit* kit = FaceKit(); kit && PaintsFoam())
    SpaSteps::SetUpTool(*kit, targetCategoryType, brushMask, canvasMask);
}

void GameSpaPaintItemView::OnBeginDrag(const PointerEvent&) {
  // Without this, the first step would run from where the last drag stopped and treat the face in
  // between.
  workingWay_.Forget();
  if (targetCategoryType == Spa_Pimple) GetNode().SetLocalEuler(changeAngle);
  RequestClip(gameData->CA_Face_Closeeye);
  if (IsPimpleTool()) InitPimpleTip();
}

void GameSpaPaintItemView::InitPimpleTip() {
  if (std::ranges::count(gameData->listTipCategoryDatas, targetCategoryType)) return;
  showToolTipSignal->Dispatch(targetCategoryType, true);
  const Ref<Node> hint = Node::Find("Tip_Pimples");
  if (!hint) return;
  // Its pictures stand in pimple order; only those that this tool has still to take off show.
  const std::vector<Ref<Node>> pictures = hint->Children();
  // Points are compared exactly, so the lists must hold the very values of mRandPimplePos; a
  // rounded copy would hide its picture.
  const std::vector<Vec2>& left = Pimples();
  for (size_t i = 0; i < pictures.size() && i < GameData::mRandPimplePos.size(); ++i)
    pictures[i]->SetActive(std::ranges::count(left, GameData::mRandPimplePos[i]) > 0);
}

void GameSpaPaintItemView::OnDrag(const PointerEvent& event) {
  ChangeTransform(true, event.position);
  // A quick finger jumps far between two events; walking the way between them keeps the strokes
  // whole and lets no checkpoint be skipped.
  for (const Vec2 pixel : workingWay_.To(WorkingPoint())) {
    if (PaintsFoam()) {
      ProcessPaintMaskUpdate(pixel);
    } else if (IsPimpleTool()) {
      ProcessCleanPimplePaint(pixel);
    } else if (IsRubbingTool()) {
      ProcessCleanMainMaskPaint(pixel);
    }
  }
}

void GameSpaPaintItemView::ProcessPaintMaskUpdate(Vec2 pixel) { PaintUnderTool(FaceKit(), false, pixel); }

void GameSpaPaintItemView::PaintUnderTool(NuvoMakeupPaintKit* kit, bool dismissesHint, Vec2 pixel) {
  const auto uv = UvAt(pixel);
  if (!kit || !uv) {
    if (kit) kit->PaintEnd();
    return PlayAudioEffect(false);
  }
  kit->Paint(*uv);
  CheckHitOverPos(*uv);
  if (dismissesHint) FinishedTip();
  PlayAudioEffect(true);
}

void GameSpaPaintItemView::ProcessCleanPimplePaint(Vec2 pixel) {
  NuvoMakeupPaintKit* kit = MainKit();
  const auto uv = UvAt(pixel);
  if (!kit || !uv) return;
  std::vector<Vec2>& pimples = Pimples();
  const auto pimple = NearestWithin(pimples, *uv, SpaSteps::Reach(targetCategoryType));
  if (pimple == pimples.end()) return;
  // The dab lands on the pimple's own point rather than under the finger, so a touch at the edge
  // of the reach still takes it off. Ending the stroke at once keeps two pimples from being joined
  // by a line.
  kit->Paint(*pimple);
  kit->PaintEnd();
  // Last use of the iterator, which the erase invalidates. It also has to come before
  // CheckHitOverPos and FinishedTip, which both look at what is left.
  pimples.erase(pimple);

  if (pimpleParticle_ && particleCamera_) {
    pimpleParticle_->GetNode().SetPosition(particleCamera_->ScreenToWorldPoint(Vec3(WorkingPoint(), kParticleDepth)));
    pimpleParticle_->Play();
  }
  const bool isNeedle = targetCategoryType == Spa_Pimple;
  const auto& sounds = CustomSoundMapping::Map();
  soundManager->PlaySound(isNeedle ? sounds.PimpleNeedle : sounds.PimpleSwab, SoundLayer::Main, false);
  if (isNeedle) RequestClip(gameData->CA_Face_Pain);
  CheckHitOverPos(*uv);
  FinishedTip();
}

void GameSpaPaintItemView::ProcessCleanMainMaskPaint(Vec2 pixel) { PaintUnderTool(MainKit(), true, pixel); }

void GameSpaPaintItemView::CheckHitOverPos(Vec2 uv) {
  auto& checkpoints = gameData->listSpaPaintPos;
  // Foam that covers the face is only half the treatment, so it reports None, which earns the
  // effect but no stars; the nozzle finishes the category by rinsing.
  if (PaintsFoam()) {
    const auto passed = NearestWithin(checkpoints, uv, SpaSteps::Reach(targetCategoryType));
    // An empty list ends here too, so further rubbing after the last checkpoint does not send the
    // signals again. Each call removes one point at most, so four checkpoints take at least four
    // pixels.
    if (passed == checkpoints.end()) return;
    checkpoints.erase(passed);
    if (!checkpoints.empty()) return;
    cleanMainPaintSignal->Dispatch(targetCategoryType, true);
    return categoryOverSignal->Dispatch(None);
  }
  if (IsRubbingTool()) {
    const auto passed = NearestWithin(checkpoints, uv, SpaSteps::Reach(targetCategoryType));
    if (passed == checkpoints.end()) return;
    checkpoints.erase(passed);
    if (!checkpoints.empty()) return;
    // The flag lets this tool report its category once, even if the list is filled and emptied
    // again.
    if (!std::exchange(isCategoryFinished_, true)) categoryOverSignal->Dispatch(targetCategoryType);
    return cleanMainPaintSignal->Dispatch(targetCategoryType, true);
  }
  // Needle and swab share one treatment: it is over when both lists are empty, whichever tool took
  // the last pimple. Only that tool sets its flag, and so only that one moves on in
  // ProcessCategoryOver.
  if (gameData->listPimeplePos.empty() && gameData->listPimepleSwabPos.empty() && !IsOver(targetCategoryType)) {
    categoryOverSignal->Dispatch(targetCategoryType);
    isCategoryFinished_ = true;
  }
}

void GameSpaPaintItemView::FinishedTip() {
  auto& dismissed = gameData->listTipCategoryDatas;
  if (std::ranges::count(dismissed, targetCategoryType)) return;
  // While this tool has pimples left, the hint is hidden but not recorded as dismissed. With three
  // left, taking one off hides it, and the next drag shows it again through InitPimpleTip.
  if (IsPimpleTool() && !Pimples().empty()) return HideHint();
  dismissed.push_back(targetCategoryType);
  HideHint();
}

void GameSpaPaintItemView::OnEndDrag(const PointerEvent&) {
  if (gameData->spaDropItemInUse) return;
  RequestClip(gameData->CA_Face_Openeyes);
  // Foam still has to be rinsed off, so the end of its drag never selects the next category.
  if (PaintsFoam()) return;
  if (targetCategoryType == Spa_Pimple) GetNode().SetLocalRotation(record_.rotation);
  ProcessCategoryOver();
}

void GameSpaPaintItemView::ProcessCategoryOver() {
  if (IsOver(targetCategoryType) && isCategoryFinished_) SelectNextCategory();
}

void GameSpaPaintItemView::OnPointerUp(const PointerEvent&) {
  SetDragToolParent(false);
  HideTargetObjs(false);
  SetGirlCollider(true);
  SetBlocksRays(true);
  ChangeTransform(false);
  HideHint();
  PlayLoopAudio(false);
  PlayAudioEffect(false);
}

void GameSpaPaintItemView::CleanPaintData() {
  // OnUnRegister comes through here as well, so the controller is tested before it is used.
  if (makeupController) spaFace->CleanPaintData(*makeupController);
}

void GameSpaPaintItemView::PlayLoopAudio(bool play) {
  // The eye-bag tool sounds from press to release, whereas PlayAudioEffect follows the contact
  // with the face. They share one source, but their categories do not overlap, so neither stops
  // the other's sound.
  if (!audioSource || targetCategoryType != Spa_Pouch) return;
  if (!play) return audioSource->Stop();
  if (!soundManager->IsLayerMuted(SoundLayer::Main) && !audioSource->IsPlaying()) audioSource->Play();
}

void GameSpaPaintItemView::PlayAudioEffect(bool play) {
  if (!audioSource || !(PaintsFoam() || targetCategoryType == Spa_Concealer)) return;
  if (!play) return audioSource->Stop();
  if (!soundManager->IsLayerMuted(SoundLayer::Main) && !audioSource->IsPlaying()) audioSource->Play();
}

NUVO_COMPONENT(GameSpaPaintItemView, brushMask, canvasMask, audioSource);

}  // namespace nuvo
