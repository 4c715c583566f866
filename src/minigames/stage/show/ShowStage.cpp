/*
 * Plays the couple's clips, answers how far they have come, and drives a camera along a rig.
 * PlayBoth records the two clip names that EitherPlays and GirlProgress later ask about, so those
 * two follow the latest PlayBoth call. FollowShowCameraRig is a routine of its own and shares
 * nothing with the couple.
 */
#include "minigames/stage/show/ShowStage.h"

#include <algorithm>

#include "engine/motion/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/registry/GameData.h"

namespace nuvo {

void ShowCouple::PlayBoth(const NVAnimationData& girl, const NVAnimationData& boy) {
  constexpr float kFade = 0.1f;
  girlMove = girl.AnimName;
  boyMove = boy.AnimName;
  if (girlAnimation) girlAnimation->PlayAnimation(girl, kFade);
  if (boyAnimation) boyAnimation->PlayAnimation(boy, kFade);
}

bool ShowCouple::GirlPlays(const NVAnimationData& clip) const {
  return girlClips && girlClips->IsOnFirstRun(clip.AnimName);
}

bool ShowCouple::EitherPlays() const {
  const auto plays = [](const Ref<ClipPlayer>& clips, const Ref<NVCharacterAnimation>& animation,
                        const std::string& move) { return clips && animation && clips->IsOnFirstRun(move); };
  // A partner with no clip player or no animation counts as finished, so one doll alone cannot
  // hold up the wait.
  return plays(girlClips, girlAnimation, girlMove) || plays(boyClips, boyAnimation, boyMove);
}

float ShowCouple::GirlProgress() const {
  if (!girlClips || !girlClips->IsOnFirstRun(girlMove)) return 1;
  return std::clamp(girlClips->Find(girlMove)->NormalizedTime(), 0.f, 1.f);
}

void SetShowDanceMoves(GameData& data) {
  // The place in the list decides the move, not the number in its name: index 3 is Dance09 and
  // index 5 is Dance10. The boy's list keeps the same order, so one index gives a matching pair.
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
    co_await NextFrame();
    while (clips && clips->IsPlaying(name)) {
      // The camera is asked for again each frame, and the references are tested after each wait,
      // because nodes may go away meanwhile.
      if (Node* node = camera(); node && follow && target) {
        node->SetPosition(follow->Position());
        node->SetRotation(LookRotation(target->Position() - follow->Position()));
      }
      co_await NextFrame();
    }
  }
}

}  // namespace nuvo
