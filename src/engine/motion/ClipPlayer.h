#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Routine.h"
#include "engine/motion/PoseDriver.h"
#include "engine/scene/Component.h"

namespace nuvo {

/// One clip of a player.
struct ClipState {
  std::shared_ptr<Clip> clip;
  /// Negative plays backwards, 0 holds.
  float speed = 1;
  WrapMode wrapMode = WrapMode::Default;
  /// Goes on past the length while the clip loops; exactly 0 once it has finished or was stopped.
  float time = 0;

  float Length() const { return clip->length; }
  float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
};

/// Plays clips by name, one at a time. A finished once-clip holds its last pose.
class ClipPlayer : public Component {
 public:
  /// Its clips by their own names.
  std::vector<std::shared_ptr<Clip>> clips;
  /// Or: any clip of this folder ("Clips/girl"), loaded when its name is first asked for.
  std::string folder;
  /// The clip that starts whenever the player is enabled and none is playing.
  std::string autoPlay;
  WrapMode wrapMode = WrapMode::Default;

  void AddClip(std::shared_ptr<Clip> clip, std::string name);
  void RemoveClip(std::string_view name);
  /// Null when the player has no such clip. Valid until that clip is removed.
  ClipState* Find(std::string_view name);

  /// False when there is no such clip. The clip that is playing already just goes on.
  bool Play(std::string name) { return CrossFade(name, 0); }
  bool CrossFade(std::string_view name, float seconds);
  /// Plays that clip from as far in as game time has gone since the once-clip that played before came to its end, so
  /// that clips played one after the other keep their beat however long the frames are. Otherwise as Stop and Play.
  bool PlayNext(std::string_view name);
  /// Leaves the pose as it is, and the nodes to the animator.
  void Stop();
  /// Poses the nodes now rather than later in the frame.
  void Sample();

  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const { return playing_ && name == current_; }
  /// Whether that clip plays and has not yet come to its end once: false once a once-clip ends, a looping one comes
  /// round or a held one reaches its last pose, however long the frames are. What waits for a clip waits for this.
  bool IsOnFirstRun(std::string_view name);
  /// The clip that plays or holds its last pose; empty after Stop.
  const std::string& CurrentClip() const { return current_; }
  /// Awaiting it waits until the clip that plays now ends, stops or gives way to another. One that loops or holds is
  /// given what is left of one play, and a margin.
  Wait End();
  /// The bound of a wait for the end of the clip that plays now: what is left of one play and a margin, on the game's
  /// time less what this player spends holding its clip at speed 0. A clip frozen under a hint, or a paused game, is
  /// waited for as long as it is held; one that plays on past its end is a stall. By default "the clip X of Node".
  Bound EndBound(std::string what = {});
  /// Game seconds to the end of one play of the clip that plays now, at its speed; 0 when none plays.
  float SecondsLeft();

  void OnCreate() override;
  void OnEnable() override;
  void CheckContent() const override;

 private:
  void Step();
  WrapMode WrapOf(const ClipState& state) const;

  std::map<std::string, ClipState, std::less<>> states_;
  PoseDriver driver_;
  std::string current_;
  bool playing_ = false;
  /// Game seconds in which the clip that played was held at speed 0; shared with the bounds that discount them.
  std::shared_ptr<double> heldSeconds_ = std::make_shared<double>(0);
  /// Game seconds since the once-clip that played last came to its end, while no other has started.
  std::optional<float> sinceEnd_;
};

}  // namespace nuvo
