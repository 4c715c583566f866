#include "minigames/stage/show/ShowStage.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/registry/GameData.h"

namespace nuvo {

void ShowCouple::PlayBoth(const NVAnimationData& girl, const NVAnimationData& boy) const {
  constexpr float kFade = 0.1f;
  if (girlAnimation) girlAnimation->PlayAnimation(girl, kFade);
  if (boyAnimation) boyAnimation->PlayAnimation(boy, kFade);
}

bool ShowCouple::GirlPlays(const NVAnimationData& clip) const {
  return girlClips && girlClips->IsPlaying(clip.AnimName);
}

bool ShowCouple::EitherPlays() const {
  const auto plays = [](const Ref<ClipPlayer>& clips, const Ref<NVCharacterAnimation>& animation) {
    return clips && animation && clips->IsPlaying(animation->CurrAnimData().AnimName);
  };
  return plays(girlClips, girlAnimation) || plays(boyClips, boyAnimation);
}

Bound ShowCouple::ClipsBound() const {
  const auto left = [](const Ref<ClipPlayer>& clips) { return clips ? clips->SecondsLeft() : 0.f; };
  return {"the dancers' clips", std::max(left(girlClips), left(boyClips)) + kBoundMarginSeconds};
}

Routine ShowCouple::UntilBothEnd(std::function<void()> meanwhile) const {
  co_await Until(
      [this, meanwhile] {
        if (meanwhile) meanwhile();
        return !EitherPlays();
      },
      ClipsBound());
}

Routine ShowCouple::UntilGirlEnds(NVAnimationData clip) const {
  co_await Until([this, clip] { return !GirlPlays(clip); }, ClipsBound());
}

Routine UntilCurtainIs(Ref<Animator> curtain, std::string state) {
  if (!curtain) co_return;
  co_await Until([curtain, state] { return !curtain || curtain->CurrentState() == state; },
                 {"the curtain's " + state, curtain->SecondsLeft() + kBoundMarginSeconds});
}

void SetShowDanceMoves(GameData& data) {
  data.danceAnimationList = {data.CA_Girl_Dance01, data.CA_Girl_Dance02, data.CA_Girl_Dance03, data.CA_Girl_Dance09,
                             data.CA_Girl_Dance05, data.CA_Girl_Dance10, data.CA_Girl_Dance07, data.CA_Girl_Dance08};
  data.boyDanceAnimationList = {data.CA_Boy_Dance01, data.CA_Boy_Dance02, data.CA_Boy_Dance03, data.CA_Boy_Dance09,
                                data.CA_Boy_Dance05, data.CA_Boy_Dance10, data.CA_Boy_Dance07, data.CA_Boy_Dance08};
}

Routine FollowShowCameraRig(Ref<Node> rigParent, std::function<Node*()> camera, std::function<bool()> goOn) {
  if (!rigParent || rigParent->ChildCount() == 0) co_return;
  const Ref<ClipPlayer> clips = rigParent->GetInChildren<ClipPlayer>(Inactive::Include);
  const Ref<Node> rig = rigParent->Child(0);
  const Ref<Node> follow = rig->FindChild("camera"), target = rig->FindChild("cameratarget");
  if (!clips || !follow || !target) co_return;
  for (const char* name : {"dance_01", "dance_02", "dance_03", "dance_04", "dance_05", "dance_06"}) {
    if (!clips || !goOn()) co_return;
    clips->Play(name);
    const Wait end = clips->End();
    co_await NextFrame();
    if (end.bound)
      co_await Until(
          [&] {
            if (Node* node = camera(); node && follow && target) {
              node->SetPosition(follow->Position());
              node->SetRotation(LookRotation(target->Position() - follow->Position()));
            }
            return !clips || end.isOver();
          },
          *end.bound);
  }
}

}  // namespace nuvo
