/*
 * Two head tools share this code, and each does its work in Work, at the point it is given. The
 * shower fades out foam near that point and announces the strand each foam belongs to; the drier
 * casts a ray through the point and fades the overlay of the strands it hits. Both count finished
 * pieces in count_ and call Finish when the count is full, so each piece must be counted only
 * once.
 */
#include "minigames/beauty/salon/GameSalonShowerItemView.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Colliders.h"
#include "engine/motion/Clip.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "minigames/beauty/salon/GameWaterDropDownView.h"
#include "minigames/beauty/salon/SalonSignals.h"
#include "minigames/beauty/salon/SalonTools.h"

namespace nuvo {
namespace {

constexpr float kNearX = 0.73f, kNearY = 0.8f, kRinseSeconds = 0.5f;
constexpr float kRayReach = 1000, kDryAlpha = 0.02f;

/// The third part of "foam_2_3" and its like.
std::optional<int> StrandOf(std::string_view name) {
  // Two rounds cut off "foam_" and then "2_", which leaves "3". A name with fewer than two
  // underscores gives no strand, and neither does a part that is not wholly a number, such as
  // "3a".
  for (int part = 0; part < 2; ++part) {
    const size_t cut = name.find('_');
    if (cut == std::string_view::npos) return {};
    name.remove_prefix(cut + 1);
  }
  name = name.substr(0, name.find('_'));
  int strand = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), strand);
  if (error != std::errc() || end != name.data() + name.size()) return {};
  return strand;
}

/// The one it plays by itself, or else its first.
std::string DefaultClip(const ClipPlayer& player) {
  if (!player.autoPlay.empty() || player.clips.empty() || !player.clips.front()) return player.autoPlay;
  return player.clips.front()->name;
}

}  // namespace

void GameSalonShowerItemView::OnRegister() {
  SalonHeadToolView::OnRegister();
  // The list is taken once, inactive foam included, and its size is the count that Work has to
  // reach.
  if (FoamParent) foamsAnim_ = FoamParent->GetAllInChildren<ClipPlayer>(Inactive::Include);
}

void GameSalonShowerItemView::Work(Vec3 at, float) {
  for (const Ref<ClipPlayer>& foam : foamsAnim_) {
    if (!foam || !SalonTools::IsNear(foam->Position(), at, kNearX, kNearY)) continue;
    const Ref<Image> image = foam->Get<Image>();
    // Foam that is still playing a clip or is not fully opaque is passed over, so only settled
    // foam can be rinsed.
    if (foam->IsPlaying() || !image || image->color.a != 1) continue;
    // Dropping the alpha below 1 at once marks this foam as taken, so it cannot be counted again
    // while it fades.
    image->color = Color(1, 1, 1, 0.98f);
    ColorTo(image, Color(1, 1, 1, 0), kRinseSeconds);
    ++count_;
    if (const auto strand = StrandOf(foam->Name()))
      setWaterActiveSignal->Dispatch(*strand);
    else
      Log::Error("The foam {} names no strand", foam->Name());
    // Foam whose name gives no strand has been counted as well, so a wrong name does not keep the
    // rinse from ending.
    if (count_ == int(foamsAnim_.size())) return Finish();
  }
}

void GameSalonDrierItemView::Work(Vec3 at, float seconds) {
  const Camera* camera = UICamera();
  if (!camera) return;
  // The point is taken to the screen and back out as a ray, so strands at another depth than the
  // tool are still hit.
  const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(at));
  // All hits are handled, so strands that overlap under the tool dry together.
  for (const RayHit& hit : RaycastAll(ray, kRayReach, camera->cullingMask)) {
    const Ref<GameWaterDropDownView> strand = hit.collider->Get<GameWaterDropDownView>();
    if (!strand || !strand->targetObj) continue;
    if (const Ref<ClipPlayer> wobble = strand->targetObj->Get<ClipPlayer>(); wobble && !wobble->IsPlaying())
      wobble->Play(DefaultClip(*wobble));
    const Ref<Image> overlay = strand->targetObj->Get<Image>();
    if (!overlay) continue;
    // Drying goes by time and not by frames: at a speed of 0.5, a call with 0.1 s takes the alpha
    // from 1 to 0.95.
    overlay->color.a = Clamp01(overlay->color.a - speed * seconds);
    if (overlay->color.a > kDryAlpha) continue;
    // With its collider off, a dry strand is not hit by later rays and so is not counted twice.
    hit.collider->SetEnabled(false);
    if (++count_ == maxCount) return Finish();
  }
}

NUVO_COMPONENT(GameSalonShowerItemView, TargetObject, Trigger, isCanDrag, FoamParent);
NUVO_COMPONENT(GameSalonDrierItemView, TargetObject, Trigger, isCanDrag, maxCount, speed);

}  // namespace nuvo
