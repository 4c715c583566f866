/*
 * Runs a spa tool that works while it is held: pressing shows the bar, Update aims the particles
 * and fills the bar, and release resets the tool and moves on if the treatment is over. Steam
 * fills only while its aim meets the face, perfume wherever it is held. isCategoryFinished_
 * carries the result from Update to the release and is not cleared again, so the category is
 * reported only once.
 */
#include "minigames/beauty/spa/GameSpaDragItemView.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/flow/GameMainController.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/spa/SpaFace.h"
#include "minigames/beauty/spa/SpaSignals.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

// A full bar takes about 3.3 s of steam on the face or 2.5 s of perfume, all within one hold,
// because release empties it.
constexpr float kSteamPerSecond = 0.3f, kPerfumePerSecond = 0.4f;
/// Where the steam is aimed, in the tool's own space.
constexpr Vec3 kSteamAim{0, 100, 0};

}  // namespace

void GameSpaDragItemView::OnRegister() {
  SpaTool::OnRegister();
  InitDragDatas();
}

void GameSpaDragItemView::InitDragDatas() {
  if (!targetParticleEffect)
    if (const Ref<Node> scene = Node::Find(IsSteam() ? "particle_spa_steam" : "particle_spa_perfume"))
      targetParticleEffect = scene->Get<ParticleSystem>();
  if (targetParticleEffect) particleSound_ = targetParticleEffect->GetNode().Get<AudioSource>();
  if (const Ref<Image> image = Get<Image>()) recordSprite_ = image->sprite;
  SetProcessBarValue(0);
}

void GameSpaDragItemView::SetProcessBarValue(float value) {
  if (!processBarImage) return;
  processBarImage->GetNode().SetActive(value > 0);
  processBarImage->fillAmount = value;
}

// The image is the only store of progress: a hidden bar reads as 0, and without an image nothing
// adds up.
float GameSpaDragItemView::ProcessBarValue() const {
  return processBarImage && processBarImage->GetNode().IsActiveSelf() ? processBarImage->fillAmount : 0;
}

void GameSpaDragItemView::ChangeSprite(bool held) {
  const Ref<Image> image = Get<Image>();
  if (!image || !useNewSprite) return;
  image->sprite = held ? changeSprite : recordSprite_;
  image->SetNativeSize();
}

void GameSpaDragItemView::OnPointerDown(const PointerEvent& event) {
  SetDragToolParent(true);
  HideTargetObjs(true);
  ChangeSprite(true);
  ChangeTransform(true, event.position);
  SetBlocksRays(false);
  TurnGirlToCamera();
  startOperation_ = true;
  // Any value above 0 makes the bar visible, so it shows at once, even before the steam has found
  // the face.
  SetProcessBarValue(0.001f);
  RequestClip(gameData->CA_Face_Closeeye);
}

void GameSpaDragItemView::OnDrag(const PointerEvent& event) { ChangeTransform(true, event.position); }

void GameSpaDragItemView::Update() {
  if (!startOperation_) return;
  if (targetParticleEffect) {
    const Ref<Node> camera = Node::FindWithTag("Camera_Particel");
    // The tip passes through screen space because the tool and the particles are seen by different
    // cameras: the interface's camera gives the pixel, and the particle camera turns it into a
    // world point at depth targetWorldPosZ.
    const Vec3 tip = GameMainController::UICamera()->WorldToScreenPoint(GetNode().ToWorld(toolRayPos));
    if (const Camera* particles = camera ? camera->Get<Camera>().Get() : nullptr)
      targetParticleEffect->GetNode().SetPosition(particles->ScreenToWorldPoint({tip.x, tip.y, targetWorldPosZ}));
    // Play is called only when the effect has stopped, so it is not restarted each frame, and its
    // sound starts along with it.
    if (!targetParticleEffect->IsPlaying()) {
      targetParticleEffect->Play();
      PlaySoundEffect(true);
    }
  }
  float bar = ProcessBarValue();
  // A full bar has nothing more to do, but the particles above go on following the tool until
  // release.
  if (bar >= 1) return;
  if (IsSteam()) {
    const Vec2 aim(GameMainController::UICamera()->WorldToScreenPoint(GetNode().ToWorld(kSteamAim)));
    if (!spaFace->UvAt(*makeupController, aim)) return;
    bar = std::min(1.0f, bar + kSteamPerSecond * Time::Delta());
  } else {
    bar = std::min(1.0f, bar + kPerfumePerSecond * Time::Delta());
  }
  SetProcessBarValue(bar);
  // The exchange lets only the first full bar through; filling it again in a later hold sends no
  // second report.
  if (bar < 1 || std::exchange(isCategoryFinished_, true)) return;
  if (IsSteam() && !IsOver(Spa_Steam)) cleanMainPaintSignal->Dispatch(Spa_Steam, true);
  categoryOverSignal->Dispatch(targetCategoryType);
}

void GameSpaDragItemView::OnPointerUp(const PointerEvent&) {
  SetDragToolParent(false);
  HideTargetObjs(false);
  ChangeSprite(false);
  SetBlocksRays(true);
  startOperation_ = false;
  SetProcessBarValue(0);
  if (targetParticleEffect) targetParticleEffect->Stop();
  PlaySoundEffect(false);
  ChangeTransform(false);
  RequestClip(gameData->CA_Face_Openeyes);
  // This comes last, so the perfume clip is requested after the open-eyes clip and not before it.
  ProcessCategoryOver();
}

void GameSpaDragItemView::ProcessCategoryOver() {
  // Both must hold: the category counts as over, and this tool has filled its bar. Letting go at
  // 0.6 on the first hold changes nothing here.
  if (!IsOver(targetCategoryType) || !isCategoryFinished_) return;
  if (IsSteam()) return SelectNextCategory();
  plateSignal->Dispatch(false, Spa_Perfume);
  RequestClip(gameData->CA_Face_Perfume);
}

void GameSpaDragItemView::PlaySoundEffect(bool play) {
  if (!particleSound_) return;
  if (!play) return particleSound_->Stop();
  if (!soundManager->IsLayerMuted(SoundLayer::Music) && !particleSound_->IsPlaying()) particleSound_->Play();
}

NUVO_COMPONENT(GameSpaDragItemView, processBarImage, targetParticleEffect, targetWorldPosZ, useNewSprite, changeSprite);

}  // namespace nuvo
