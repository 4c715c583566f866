/*
 * Waits for the signal that carries this strand's index, then turns the overlay white and lets
 * drops fall one after another until the overlay's alpha is below 0.1. The loop reads the overlay
 * itself to know when to stop, so whatever dries the strand only has to lower that alpha.
 */
#include "minigames/beauty/salon/GameWaterDropDownView.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "minigames/beauty/salon/SalonSignals.h"

namespace nuvo {
namespace {

constexpr float kWetSeconds = 0.5f, kFallSeconds = 0.5f, kFallToY = -150, kStillWet = 0.1f;
constexpr int kLeastPause = 1, kMostPause = 4;

}  // namespace

void GameWaterDropDownView::OnRegister() {
  setWaterActiveSignal->Listen(this, [this](int strand) {
    if (strand == index) Run(ToStart());
  });
}

Routine GameWaterDropDownView::ToStart() {
  co_await Seconds(kWetSeconds);
  // The fade is not awaited, so the first drop falls while it runs. The first alpha check comes
  // only after the pause, by when the 0.5 s fade is over and a strand still turning wet is not
  // taken for dry.
  if (targetObj) ColorTo(targetObj, Color::White(), kWetSeconds);
  co_await GenerateWater();
}

Routine GameWaterDropDownView::GenerateWater() {
  for (;;) {
    const Vec3 place = GetNode().LocalPosition();
    if (const Ref<Node> drop = Instantiate(dropTemplate, GetNode().Parent().Get())) {
      drop->SetLocalScale(Vec3(1));
      drop->SetLocalPosition(
          {Random::Range(place.x + RangeX.x, place.x + RangeX.y, Random::Stream::Looks), place.y - 10, 0});
      MoveLocalTo(drop, {drop->LocalPosition().x, kFallToY, 0}, kFallSeconds);
      co_await Seconds(kFallSeconds);
      // The drop is tested again because it may have gone during the wait.
      if (drop) drop->Destroy();
    }
    co_await Seconds(float(Random::Range(kLeastPause, kMostPause + 1, Random::Stream::Looks)));
    const Ref<Node> overlay = GetNode().FindChild("Image");
    const Ref<Image> image = overlay ? overlay->Get<Image>() : nullptr;
    if (!image || image->color.a < kStillWet) co_return;
  }
}

NUVO_COMPONENT(GameWaterDropDownView, index, RangeX, targetObj, dropTemplate);

}  // namespace nuvo
