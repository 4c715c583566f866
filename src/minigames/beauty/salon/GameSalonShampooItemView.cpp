/*
 * As the bottle is dragged, the path of its nozzle is checked point by point against invisible
 * anchor images. An anchor that is reached is switched off and a foam piece is created in its
 * place under the scene's "Foam" node, while pieces already there wobble as the nozzle passes.
 * OnBeginDrag brings the list of pieces up to date, and the count of that list against the anchors
 * decides when Complete ends the work for every bottle on the shelf.
 */
#include "minigames/beauty/salon/GameSalonShampooItemView.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/registry/GameData.h"
#include "game/widgets/TouchAnimation.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/salon/SalonSignals.h"
#include "minigames/beauty/salon/SalonTools.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/FollowFinger.h"

namespace nuvo {
namespace {

constexpr float kNear = 0.25f, kHeldDegrees = 30;
constexpr float kFoamSoundSeconds = 1.17f, kFoamInSeconds = 0.5f;
/// Anchors that may stay bare.
constexpr int kBareAnchors = 5;

std::vector<Ref<Node>> SelfAndBelow(Node& root) {
  std::vector<Ref<Node>> nodes;
  // The visitor returns false for each node so that the search never stops early and visits the
  // whole tree.
  root.Search(
      [&](Node& node) {
        nodes.emplace_back(node);
        return false;
      },
      Inactive::Include);
  return nodes;
}

}  // namespace

void GameSalonShampooItemView::OnRegister() {
  initPosition_ = GetNode().LocalPosition();
  camera_ = SalonTools::UICamera();
  if (FoamParent) foamsTrans_ = SelfAndBelow(*FoamParent);
}

void GameSalonShampooItemView::OnBeginDrag(const PointerEvent&) {
  timeLimit_ = 0;
  // Otherwise the path would run on from where the last drag ended and foam would grow along the
  // line between.
  nozzleWay_.Forget();
  if (!isCanDrag) return;
  playChataterAnimationSignal->Dispatch(gameData->CA_Salon_Stand);
  if (const Ref<Node> foam = Node::Find("Foam")) {
    std::vector<Ref<Node>> now = SelfAndBelow(*foam);
    // Another bottle may have added pieces since this one was last used. A different count shows
    // it, and the list is then taken from the scene.
    if (now.size() != formArr_.size()) formArr_ = std::move(now);
  }
  playIdleAniSignal->Dispatch(false);
  SalonTools::Hold(GetNode(), targetScale, kHeldDegrees);
}

void GameSalonShampooItemView::OnDrag(const PointerEvent& event) {
  if (!isCanDrag) return;
  FollowFinger(GetNode(), camera_.Get(), event.position);
  if (!Trigger) return;
  // Points between two frames are checked too, so a fast stroke does not skip anchors. CheckFoam
  // can finish the station at any of them, hence the test of isCanDrag for each point.
  for (const Vec3 nozzle : nozzleWay_.To(Trigger->Position()))
    if (isCanDrag) CheckFoam(nozzle);
}

void GameSalonShampooItemView::CheckFoam(Vec3 nozzle) {
  const Ref<Node> foam = Node::Find("Foam");
  for (const Ref<Node>& anchor : foamsTrans_) {
    if (!anchor || !foam || !SalonTools::IsNear(anchor->Position(), nozzle, kNear, kNear)) continue;
    const Ref<Image> image = anchor->Get<Image>();
    if (!image || !image->IsEnabled() || image->color.a >= 0.01f) continue;
    // Marks the anchor as used: the test above passes over disabled images, so no second piece
    // grows here.
    image->SetEnabled(false);

    const Ref<Node> piece = Instantiate(foamTemplate, foam.Get());
    if (!piece) continue;
    // A local position is carried from one parent to another, so the piece covers its anchor only
    // if both parents have the same placement.
    piece->SetLocalPosition(anchor->LocalPosition());
    if (const Ref<ClipPlayer> clips = piece->Get<ClipPlayer>()) clips->Play("Salon_Foam_Tobig");
    if (const Ref<Image> picture = piece->Get<Image>(); picture && !sprites.empty()) {
      picture->sprite = sprites[Random::Range(0, int(sprites.size()), Random::Stream::Looks)];
      picture->SetNativeSize();
    }
    // The name is kept because the shower's StrandOf reads a strand number from the names of the
    // foam it rinses.
    piece->name = anchor->name;
    piece->SetAsLastSibling();
    formArr_.push_back(piece);
    ColorTo(piece, Color::White(), kFoamInSeconds);

    // Many pieces can appear at once, so the sound is limited: played at 10 s, it is not started
    // again before 11.17 s.
    if (timeLimit_ < Time::Now()) {
      soundManager->PlaySound(CustomSoundMapping::Map().SalonShampo, SoundLayer::Main, false);
      timeLimit_ = Time::Now() + kFoamSoundSeconds;
    }
    // Both lists also hold their parent node, so the extra entries cancel out. With 30 anchors the
    // lists compare as pieces + 1 against 31 - 5, and the 25th piece completes the station.
    if (int(formArr_.size()) >= int(foamsTrans_.size()) - kBareAnchors) return Complete();
  }
  for (const Ref<Node>& piece : formArr_) {
    if (!piece || !SalonTools::IsNear(piece->Position(), nozzle, kNear, kNear)) continue;
    // A clip that is running is left alone, so a new piece finishes growing and the wobble does
    // not restart at every point.
    if (const Ref<ClipPlayer> clips = piece->Get<ClipPlayer>(); clips && !clips->IsPlaying())
      clips->Play("Salon_Foam_ScaleChange");
  }
}

void GameSalonShampooItemView::Complete() {
  // Set first, as it ends the loop in OnDrag. It also makes OnEndDrag do nothing, which is why the
  // bottle is put back here.
  isCanDrag = false;
  PutBack();
  payItemAnimationSignal->Dispatch(true);
  const Ref<Node> shelf = GetNode().Parent();
  if (!shelf) return;
  // The shelf's children include this bottle, so it is switched off together with the others.
  for (const Ref<Node>& bottle : shelf->Children()) {
    if (const auto press = bottle->Get<GameButtonTouchDownUpView>()) press->allowTouch = false;
    if (const auto shampoo = bottle->Get<GameSalonShampooItemView>()) shampoo->SetEnabled(false);
  }
}

void GameSalonShampooItemView::OnEndDrag(const PointerEvent&) {
  if (isCanDrag) PutBack();
}

void GameSalonShampooItemView::PutBack() { SalonTools::PutBack(GetNode(), initScale, initPosition_, 0); }

NUVO_COMPONENT(GameSalonShampooItemView, initScale, targetScale, Trigger, FoamParent, sprites, foamTemplate, isCanDrag);

}  // namespace nuvo
