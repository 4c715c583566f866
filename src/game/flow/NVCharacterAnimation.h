#pragma once

#include <memory>

#include "engine/flow/Signal.h"
#include "game/registry/NVAnimationData.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class ClipPlayer;
class NVSound;

/// A doll has begun that clip.
struct PlayModelAnimationSignal : Signal<NVAnimationData> {};

/// Plays a doll's clips with their voices, on the ClipPlayer beside it. When one ends it asks the scene's chooser for
/// the next; a looping one repeats its voice until the next request.
class NVCharacterAnimation : public GameView {
 public:
  std::shared_ptr<ISceneAnimationData> m_AniData;

  void SetAnimationData(std::shared_ptr<ISceneAnimationData> chooser) { m_AniData = std::move(chooser); }
  void PlayAnimation(const NVAnimationData& clip, float fadeSeconds);
  /// Plays the chooser's next clip now.
  void SwitchAnimation();
  /// The clip runs on, but nothing follows it.
  void Stop() { playRoutine_.Stop(); }

  /// The clip asked for last; nameless before the first.
  const NVAnimationData& CurrAnimData() const { return current_; }
  /// In seconds; 0 for a clip that the doll does not have.
  float GetClipLength(const NVAnimationData& clip) const;
  /// Until the doll's clip player has played that clip to its end, however long the frames are: what waits for a clip
  /// that it started waits for this, not for a timer of the clip's length. At least a frame; no more for a clip that
  /// the doll does not play.
  Routine UntilPlayed(NVAnimationData clip);

 private:
  Routine Play(NVAnimationData clip, float fadeSeconds);

  Inject<PlayModelAnimationSignal> playModelAnimationSignal{this};
  Inject<NVSound> sound{this};

  NVAnimationData current_;
  RoutineHandle playRoutine_;
};

/// The cover page's chooser: the girl strikes a pose, and half of the time rests before the next.
class CoverPageAnimationData : public ISceneAnimationData {
 public:
  const NVAnimationData* GetNextAnimData(const NVAnimationData& current) override;
};

}  // namespace nuvo
