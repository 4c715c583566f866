#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/flow/Routine.h"

namespace nuvo {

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

  /// The clips that PlayBoth started last. What the idle chooser plays after them never stands for them.
  std::string girlMove, boyMove;

  /// Both fade into a clip of their own within a tenth of a second.
  void PlayBoth(const NVAnimationData& girl, const NVAnimationData& boy);
  /// Whether the girl is still in that clip, short of its end.
  bool GirlPlays(const NVAnimationData& clip) const;
  /// Whether either is still in the clip that PlayBoth gave it, short of its end, whatever the frame steps.
  bool EitherPlays() const;
  /// From 0 to 1, how far the girl is through the clip that PlayBoth gave her; 1 once it has played.
  float GirlProgress() const;
};

/// Fills the registry's lists of the eight dance moves, the girl's and the boy's, in the order of the move buttons.
void SetShowDanceMoves(GameData& data);

/// Plays the six clips of the camera rig under `rigParent` once each, in turn, and every frame stands the node that
/// `camera` gives on the rig's "camera", looking at its "cameratarget". Before each clip it ends unless `goOn` holds.
Routine FollowShowCameraRig(Ref<Node> rigParent, std::function<Node*()> camera, std::function<bool()> goOn);

}  // namespace nuvo
