/*
 * While the bottle is over the hair, each drag event reads the tint from the hair material, moves
 * it one step towards the bottle's colour and writes it back. The colour is stored and announced
 * by Apply, either on reaching the target or on release after a partial change. Two text labels
 * serve as flags: one blocks further dyeing, and the other, set once a comb has finished, lifts
 * that limit. OnBeginDrag notes the starting colour, by which OnEndDrag tells whether anything
 * changed.
 */
#include "minigames/beauty/salon/GameSalonDyeItemView.h"

#include <fmt/format.h>

#include <cmath>

#include "characters/dressing/GamePlayerDressController.h"
#include "characters/dressing/ItemColors.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Colliders.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/record/GameRecordStateModel.h"
#include "minigames/beauty/salon/SalonSignals.h"
#include "minigames/beauty/salon/SalonTools.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/FollowFinger.h"

namespace nuvo {
namespace {

constexpr float kSnap = 0.02f, kHeldDegrees = 30;
constexpr const char* kTint = "_Discolor";

bool IsOn(const Ref<Label>& flag) { return flag && flag->text != "0"; }
void Set(const Ref<Label>& flag, bool on) {
  if (flag) flag->SetText(on ? "1" : "0");
}
// Exact comparison works here because ChangeColor returns the target itself once a channel is
// close enough.
bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

float GameSalonDyeItemView::ChangeColor(float current, float target, float step) {
  // A long frame must not carry a channel past its target.
  if (current > target)
    current = std::max(target, current - step);
  else if (current < target)
    current = std::min(target, current + step);
  // With current 0.50, target 0.53 and step 0.02 the channel moves to 0.52, which is within 0.02
  // of the target, so 0.53 is returned.
  return std::abs(current - target) <= kSnap ? target : current;
}

float GameSalonDyeItemView::ProgressOf(float value, float initial, float distance) {
  return distance > 0 ? Clamp01(std::abs(value - initial) / distance) : 1;
}

void GameSalonDyeItemView::OnRegister() {
  initPosition_ = GetNode().LocalPosition();
  camera_ = SalonTools::UICamera();
  sound_ = Get<AudioSource>();
}

void GameSalonDyeItemView::OnEnable() {
  isCanDrag = true;
  if (mCollider) mCollider->SetActive(true);
  if (CompleteCollier) CompleteCollier->SetActive(false);
  ShowBar(false);
  Set(IsChangeValue, false);
  isCanPlayPar_ = true;
  maxValue_ = 0;
}

void GameSalonDyeItemView::OnDisable() {
  if (mCollider) mCollider->SetActive(false);
  if (CompleteCollier) CompleteCollier->SetActive(false);
}

// Looked up on each call and not kept from registration, so a change of hair is followed. The
// result is null when the character, her hair or its materials are absent, and callers must check
// it.
std::shared_ptr<Material> GameSalonDyeItemView::HairMaterial() const {
  const Ref<CharacterController> girl = dressController ? dressController->MainCharacter() : nullptr;
  const auto hair = girl ? girl->GetDressupStatusRef(AssetCategoryType::HairSalon_Hair) : nullptr;
  return hair && !hair->targetMats.empty() ? hair->targetMats.front() : nullptr;
}

// Once IsChangeValue is set, drag events are ignored until OnEnable clears it, so whoever sets it
// in the middle of a drag must also put the bottle back.
bool GameSalonDyeItemView::Refuses() const { return IsOn(IsChangeValue) || !isCanDrag; }

void GameSalonDyeItemView::OnBeginDrag(const PointerEvent&) {
  if (Refuses()) return;
  isHairMissingLogged_ = false;
  if (mCollider && CompleteCollier) SalonTools::SetColliderBox(*mCollider, *CompleteCollier);
  // Without her hair's material nothing will change in this hold, and nothing is applied.
  if (const auto material = HairMaterial()) currentColor_ = material->GetColor(kTint);
  // Stays fixed for the whole hold, while currentColor_ moves with the dye.
  initColor_ = currentColor_;
  playIdleAniSignal->Dispatch(false);
  SalonTools::Hold(GetNode(), targetScale, kHeldDegrees);
}

void GameSalonDyeItemView::OnDrag(const PointerEvent& event) {
  if (Refuses()) return;
  FollowFinger(GetNode(), camera_.Get(), event.position);
  if (GetNode().LocalScale().x != targetScale) SalonTools::Hold(GetNode(), targetScale, kHeldDegrees);
  const Ref<Collider> hit = SalonTools::ColliderUnder(GetNode().Position());
  if (!hit || (&hit->GetNode() != mCollider.Get() && &hit->GetNode() != CompleteCollier.Get())) return;
  SalonTools::StartSound(sound_.Get(), *soundManager);
  MoveToTargetColor();
}

void GameSalonDyeItemView::MoveToTargetColor() {
  if (progressBarImg) progressBarImg->SetActive(true);
  const Color target = GetTargetColorByColorType(hairColor);
  currentMaterial_ = HairMaterial();
  // Without her hair there is nothing to dye.
  if (!currentMaterial_) {
    if (!std::exchange(isHairMissingLogged_, true)) Log::Warning("The dye finds no hair to colour");
    return;
  }
  currentColor_ = currentMaterial_->GetColor(kTint);
  if (SameColor(currentColor_, target)) return;

  // All three channels move by the same step, so the one with the farthest to go arrives last.
  const float step = Time::Delta() * speed;
  // Alpha is set to 1, so the colour can equal the target only if the target's alpha is 1 as well.
  const Color next{ChangeColor(currentColor_.r, target.r, step), ChangeColor(currentColor_.g, target.g, step),
                   ChangeColor(currentColor_.b, target.b, step), 1};
  currentColor_ = next;
  const float channels[] = {next.r, next.g, next.b}, targets[] = {target.r, target.g, target.b};
  // Zero means that no channel is tracked yet in this hold. The farthest channel is chosen, and on
  // a tie the later one, so the bar fills up only as the whole colour arrives.
  if (maxValue_ == 0) {
    float farthest = -1;
    for (int channel = 0; channel < 3; ++channel) {
      const float distance = std::abs(channels[channel] - targets[channel]);
      if (distance < farthest) continue;
      farthest = distance;
      index_ = channel + 1;
    }
    // Measured after the first step, so the bar starts at 0. A channel going from 0.20 to 0.80
    // with a step of 0.01 gives an initial value of 0.21 and a distance of 0.59; at 0.505 the bar
    // stands at one half.
    maxValue_ = farthest;
    initValue_ = channels[index_ - 1];
  }
  ShowBar(true, ProgressOf(channels[index_ - 1], initValue_, maxValue_));
  currentMaterial_->SetColor(kTint, currentColor_);

  if (!SameColor(currentColor_, target)) return;
  // Tells OnEndDrag that this colour is already applied, so that release does not apply it a
  // second time.
  isCanPlayPar_ = false;
  // After a comb has finished, the block is not set and the bottle stays in the hand, so OnEndDrag
  // still runs and puts it back.
  if (IsOn(CombIsCompleteValue)) return Apply();
  Set(IsChangeValue, true);
  Apply();
  // The flag set above makes OnEndDrag return at once, so the bottle has to go back here.
  PutBack();
}

void GameSalonDyeItemView::OnEndDrag(const PointerEvent&) {
  if (Refuses()) return;
  // Three cases: nothing changed, so nothing is applied; a partial change, which is applied as it
  // stands; or a target already reached and applied, after which only the mark is reset.
  if (SameColor(initColor_, currentColor_)) {
    isCanPlayPar_ = true;
  } else if (isCanPlayPar_) {
    if (!IsOn(CombIsCompleteValue)) Set(IsChangeValue, true);
    Apply();
  } else {
    isCanPlayPar_ = true;
  }
  // Makes the next hold choose its channel and distance afresh.
  maxValue_ = 0;
  ShowBar(false);
  PutBack();
}

void GameSalonDyeItemView::Apply() {
  // Stored as four numbers parted by commas in the order r, g, b, a, for instance 1,0.5,0,1.
  gameRecord->GirlHairColor =
      fmt::format("{},{},{},{}", currentColor_.r, currentColor_.g, currentColor_.b, currentColor_.a);
  ShowBar(false);
  payItemAnimationSignal->Dispatch(true);
  changeMaterialColorSignal->Dispatch();
  SalonTools::StopSound(sound_.Get());
}

void GameSalonDyeItemView::PutBack() { SalonTools::PutBack(GetNode(), initScale, initPosition_, 0); }

void GameSalonDyeItemView::ShowBar(bool show, float fill) {
  if (!progressBarImg) return;
  progressBarImg->SetActive(show);
  // The bar's frame may hold the filled picture.
  for (const Ref<Image>& image : progressBarImg->GetAllInChildren<Image>(Inactive::Include))
    if (image->fill != ImageFill::None) return void(image->fillAmount = fill);
}

NUVO_COMPONENT(GameSalonDyeItemView, hairColor, initScale, targetScale, mCollider, CompleteCollier, progressBarImg,
               IsChangeValue, CombIsCompleteValue, speed, isCanDrag);

}  // namespace nuvo
