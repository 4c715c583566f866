/*
 * Drives the markers and hints over the wounds of the clinic's girl. A spot projects itself over
 * its wound in LateUpdate, and a tip signal for its tool starts or stops two routines, one for the
 * circle and one for the arrow and hand. GameHandTipView lends the hand to a spot that it picks,
 * and PointAt uses whatever hand the spot holds at that moment.
 */
#include "minigames/beauty/clinic/ClinicSpots.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "minigames/beauty/clinic/ClinicSignals.h"

namespace nuvo {
namespace {

/// The hand starts this far below the tool that it points from.
constexpr float kHandDrop = 90;
// Shared by the circle and the arrow; after so many rounds the hint stops by itself.
constexpr int kHintPasses = 3;

}  // namespace

// A sprite's colour takes precedence over a mesh's material. A node with neither reads as 0, just
// like a wound that has faded out.
float WoundAlpha(const Node& wound) {
  if (const Ref<SpriteRenderer> sprite = wound.Get<SpriteRenderer>()) return sprite->color.a;
  if (const Ref<MeshRenderer> mesh = wound.Get<MeshRenderer>())
    if (const auto material = mesh->SharedMaterial()) return material->GetColor("_Color").a;
  return 0;
}

void SetWoundAlpha(Node& wound, float alpha) {
  if (const Ref<SpriteRenderer> sprite = wound.Get<SpriteRenderer>()) sprite->color.a = alpha;
  if (const Ref<MeshRenderer> mesh = wound.Get<MeshRenderer>()) {
    const auto material = mesh->OwnMaterial();
    Color color = material->GetColor("_Color");
    color.a = alpha;
    material->SetColor("_Color", color);
  }
}

void GameClinicSickItemView::OnRegister() {
  mClinicTipSignal->Listen(this, &GameClinicSickItemView::Tip);
  if (ArrowTrans) arrowInitPos = ArrowTrans->LocalPosition();
}

void GameClinicSickItemView::LateUpdate() {
  Camera* main = Camera::Main();
  if (!SpineObj || !mUICamera || !main) return;
  const Vec3 screen = main->WorldToScreenPoint(SpineObj->Position());
  // Main camera to screen, then screen to the interface camera's world. Only x and y are used, so
  // the spot keeps its own depth.
  const Vec3 point = mUICamera->ScreenToWorldPoint({screen.x, screen.y, 0});
  Node& spot = GetNode();
  spot.SetPosition({point.x, point.y, spot.Position().z});
  // Added in local units. The position was just rebuilt from the wound, so the offset does not
  // pile up from frame to frame.
  spot.SetLocalPosition(spot.LocalPosition() + Offset);
}

void GameClinicSickItemView::Tip(GameClinicItemId tool, bool show) {
  // The signal reaches the spots of other tools as well.
  if (tool != itemId) return;
  if (show) {
    if (circleTrans) Run(Blink(), "Blink");
    if (ArrowTrans) {
      arrowInitPos = ArrowTrans->LocalPosition();
      Run(PointAt(), "Arrow");
    }
    if (handTrans && itemTrans) {
      handTrans->SetPosition(itemTrans->Position());
      // The tool's place is copied in world space, but the drop is in the units of the hand's
      // parent.
      handTrans->SetLocalPosition(handTrans->LocalPosition() - Vec3(0, kHandDrop, 0));
    }
  } else {
    StopRoutine("Blink");
    if (circleTrans) circleTrans->SetActive(false);
    // The routine stops before the arrow is reset and hidden; otherwise its next pass would show
    // and move it again.
    StopRoutine("Arrow");
    if (ArrowTrans) {
      CancelTweens(ArrowTrans.Get());
      ArrowTrans->SetActive(false);
      ArrowTrans->SetLocalPosition(arrowInitPos);
    }
    if (handTrans) {
      CancelTweens(handTrans.Get());
      handTrans->SetActive(false);
      if (itemTrans) handTrans->SetPosition(itemTrans->Position());
    }
  }
  // Later passes of PointAt put the hand back here.
  if (handTrans) handInitPos = handTrans->LocalPosition();
}

Routine GameClinicSickItemView::Blink() {
  // With time at 0.5 the circle first shows after 0.25 s, is on and off for 0.5 s each, and goes
  // out for good after 2.75 s.
  co_await Seconds(time / 2);
  for (int blink = 0; blink < kHintPasses; ++blink) {
    circleTrans->SetActive(true);
    co_await Seconds(time);
    circleTrans->SetActive(false);
    if (blink + 1 < kHintPasses) co_await Seconds(time);
  }
}

Routine GameClinicSickItemView::PointAt() {
  for (int pass = 0; pass < kHintPasses; ++pass) {
    ArrowTrans->SetLocalPosition(arrowInitPos);
    ArrowTrans->SetActive(true);
    // Tested again on each pass and after the waits, since LendHand may give or take the hand
    // while this routine sleeps.
    if (handTrans) {
      handTrans->SetLocalPosition(handInitPos);
      handTrans->SetActive(true);
      MoveLocalTo(handTrans, targetHandPos, time);
    }
    MoveAxisTo(ArrowTrans, Space::Local, Axis::X, targetPos, time);
    co_await Seconds(time);
    MoveAxisTo(ArrowTrans, Space::Local, Axis::X, arrowInitPos.x, time);
    co_await Seconds(time / 2);
    // The hand goes halfway through the arrow's return: at 0.75 s of a 1 s pass when time is 0.5.
    if (handTrans) handTrans->SetActive(false);
    co_await Seconds(time / 2);
  }
  ArrowTrans->SetActive(false);
}

void GameClinicWoundPosView::Update() {
  // Also marks the work as done. Until the bone is found the search repeats each frame, and a
  // parent set beforehand prevents the attachment.
  if (ObjParent) return;
  const Ref<Node> bone = Node::Find(BoneName);
  if (!bone) return;
  ObjParent = bone;
  Node& wound = GetNode();
  wound.SetParent(bone, Keep::Local);
  wound.SetLocalPosition(pos);
  wound.SetLocalEuler(rotate);
  wound.SetLocalScale(Vec3(1));
}

void GameHandTipView::OnRegister() { mSprayHandTipSignal->Listen(this, &GameHandTipView::ShowHand); }

void GameHandTipView::ShowHand(bool show) {
  if (show) {
    // Gathered anew on each show; the hide branch relies on this list and index to find the spot
    // that got the hand.
    tipList = GetNode().GetAllInChildren<GameClinicSickItemView>();
    if (tipList.empty()) return;
    index = Random::Range(0, int(tipList.size()));
    tipList[index]->LendHand(handTip);
  } else if (!tipList.empty() && index < int(tipList.size()) && tipList[index]) {
    tipList[index]->LendHand({});
  }
}

NUVO_COMPONENT(GameClinicSickItemView, itemId, SpineObj, mUICamera, Offset, circleTrans, ArrowTrans, targetPos,
               handTrans, targetHandPos, itemTrans, time);
NUVO_COMPONENT(GameClinicWoundPosView, BoneName, pos, rotate, ObjParent);
NUVO_COMPONENT(GameHandTipView, handTip);

}  // namespace nuvo
