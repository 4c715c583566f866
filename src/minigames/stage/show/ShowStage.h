#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/flow/Routine.h"

namespace nuvo {

class Animator;
class ClipPlayer;
class GameData;
class NVCharacterAnimation;
class Node;
struct NVAnimationData;

/// Where the couple stands on the stage, each in the middle of its own root.
inline const Vec3 kShowGirlPlace{-0.42f, 0, 0}, kShowBoyPlace{0.42f, 0, 0};
/// Where the show's camera first stands; the couple turns to it as they arrive, and a replay turns them the same way.
inline const Vec3 kShowOpeningCamera{0, 2.23f, 7};

/// The turn of a doll standing at that place on the stage towards the opening camera.
inline Quat ShowFacingTurn(Vec3 place) { return LookRotation((kShowOpeningCamera - place) * Vec3(1, 0, 1)); }

/// The couple on the stage: what plays each one's clips, and what chooses them.
struct ShowCouple {
  Ref<ClipPlayer> girlClips, boyClips;
  Ref<NVCharacterAnimation> girlAnimation, boyAnimation;

  /// Both fade into a clip of their own within a tenth of a second.
  void PlayBoth(const NVAnimationData& girl, const NVAnimationData& boy) const;
  bool GirlPlays(const NVAnimationData& clip) const;
  /// Whether either is still in the clip that was chosen for it last.
  bool EitherPlays() const;
  /// Of a wait for the clips that play now: what is left of the longer, and a margin.
  Bound ClipsBound() const;
  /// Until neither plays the clip chosen for it, each frame doing `meanwhile` first.
  Routine UntilBothEnd(std::function<void()> meanwhile = {}) const;
  Routine UntilGirlEnds(NVAnimationData clip) const;
};

/// Until the curtain is in that state, or gone, within its clip's length and a margin.
Routine UntilCurtainIs(Ref<Animator> curtain, std::string state);

/// Fills the registry's lists of the eight dance moves, the girl's and the boy's, in the order of the move buttons.
void SetShowDanceMoves(GameData& data);

/// Plays the six clips of the camera rig under `rigParent` once each, in turn, and every frame stands the node that
/// `camera` gives on the rig's "camera", looking at its "cameratarget". Before each clip it ends unless `goOn` holds.
Routine FollowShowCameraRig(Ref<Node> rigParent, std::function<Node*()> camera, std::function<bool()> goOn);

}  // namespace nuvo
