#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/motion/Clip.h"

namespace nuvo {

class Component;

/// Plays one clip at a time on the nodes below a root: what the clip player and the animator share. A fade starts from
/// the pose as it is, so it never jumps. What an earlier clip moved and the new one does not goes back to rest.
class PoseDriver {
 public:
  void Start(Node& root, std::shared_ptr<Clip> clip, float fadeSeconds);
  /// Leaves the pose as it is.
  void Stop() { clip_ = nullptr; }
  /// Moves `time` on by `clipSeconds`, poses the nodes and calls the events passed. True when the end of a clip that
  /// does not repeat is reached. An event may start another clip.
  bool Advance(Node& root, float& time, float clipSeconds, WrapMode wrap);
  /// Poses the nodes at that time of the clip.
  void Pose(float time);

 private:
  struct Channel {
    Ref<Node> node;
    ClipProperty property;
    std::string field;
    Vec4 rest, fadeFrom;
    const Clip::Track* track = nullptr;
  };

  std::shared_ptr<Clip> clip_;
  std::vector<Channel> channels_;
  float fadeSeconds_ = 0, fadeElapsed_ = 0;
  bool isFirstStep_ = false;
};

/// Calls `step` in the clip phase of every frame in which the component is active and enabled.
void StepWithClips(Component& component, std::function<void()> step);

}  // namespace nuvo
