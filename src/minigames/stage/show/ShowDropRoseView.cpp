/*
 * Makes roses fall while a flag is set, each thrown along its own random arc. The rose signal
 * drives it all: one value starts the Rain routine, another clears the flag that Rain checks every
 * frame, and a third destroys the roses. To clear the stage for good, stop the rain before
 * removing the roses, or new ones follow.
 */
#include "minigames/stage/show/ShowDropRoseView.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Colliders.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/registry/GameData.h"

namespace nuvo {
namespace {

constexpr Random::Stream kLooks = Random::Stream::Looks;

}  // namespace

NUVO_COMPONENT(ShowDropRoseView, roseTemplate);

void ShowDropRoseView::OnRegister() { gameData->showEffectRoseSingal.Listen(this, &ShowDropRoseView::OnRoseSignal); }

void ShowDropRoseView::OnRoseSignal(int value) {
  if (value == 0) Run(Rain());
  if (value == 1) isEffectShow = false;
  if (value != 2) return;
  // Only children with a BoxCollider go, so the view's other children stay.
  for (const Ref<Node>& child : GetNode().Children())
    if (child->Get<BoxCollider>()) child->Destroy();
}

Routine ShowDropRoseView::Rain() {
  isEffectShow = true;
  float nextRose = Time::Now();
  while (isEffectShow) {
    if (Time::Now() >= nextRose) {
      DropOneRose();
      // The gap counts from this drop, so a long frame yields one rose and no burst to catch up.
      nextRose = Time::Now() + Random::Range(0.1f, 0.5f, kLooks);
    }
    co_await NextFrame();
  }
}

void ShowDropRoseView::DropOneRose() {
  if (!roseTemplate) return;
  const Ref<Node> rose = roseTemplate->Instantiate(&GetNode());
  if (!rose) return;
  rose->SetLocalPosition({Random::Range(-1.f, 1.f, kLooks), 0, 0});
  const Vec3 aim = Vec3(0, Random::Range(1.f, 1.8f, kLooks), 0) - rose->Position();
  // A zero vector has no direction to look along, so forward stands in for it.
  rose->SetRotation(LookRotation(glm::length(aim) > 0 ? aim : Vec3(0, 0, 1)));
  rose->SetLocalEuler(rose->LocalEuler() + Vec3(0, Random::Range(0.f, 180.f, kLooks), 0));

  const float x0 = Random::Range(-1.f, 1.f, kLooks), a = Random::Range(0.2f, 1.f, kLooks),
              b = Random::Range(-0.2f, 0.f, kLooks);
  const float c = Random::Range(-1.5f, 1.5f, kLooks), d = Random::Range(-7.f, -4.f, kLooks),
              e = Random::Range(1.5f, 2.2f, kLooks);
  const Vec3 land{c, 0.03f, d};
  // Both middle points share the height e, which makes the arc. In depth they lie at 30 and 70
  // percent of b + d: with b = 0 and d = -5, z runs 0, -1.5, -3.5, -5.
  const std::vector<Vec3> path{
      {x0, a, b}, {(x0 - c) * 0.7f, e, (b + d) * 0.3f}, {(x0 - c) * 0.3f, e, (b + d) * 0.7f}, land, land};
  MoveAlong(rose, Space::Local, path, PathShape::Through, Random::Range(1.f, 2.f, kLooks));
}

}  // namespace nuvo
