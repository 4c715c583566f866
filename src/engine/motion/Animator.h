#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/PoseDriver.h"
#include "engine/scene/Component.h"

namespace nuvo {

/// An animator's states and the ways between them: a ".json" resource. See "Clips" in docs/content.md.
struct StateMachine {
  struct Transition {
    std::string to;
    /// A trigger that must be set, and is then used up.
    std::string trigger;
    /// Boolean parameters and the values that they must have.
    std::map<std::string, bool> when;
    /// Float parameters and the bounds that they must lie beyond.
    std::map<std::string, float> above, below;
    /// Only once the state's clip has played through.
    bool atEnd = false;
    float fade = 0;
  };

  struct State {
    /// With none, the pose stays. Of several, the float parameter `chooseBy` picks one on entry.
    std::vector<std::shared_ptr<Clip>> clips;
    std::string chooseBy;
    float speed = 1;
    std::vector<Transition> transitions;
  };

  std::string start;
  std::map<std::string, State> states;
  /// Tried from every state, before the state's own.
  std::vector<Transition> transitions;

  static std::shared_ptr<StateMachine> LoadResource(const std::string& path);
  /// Throws JsonError.
  static std::shared_ptr<StateMachine> Parse(const Json& json);
};

/// Plays clips as a state machine says. It stands still while a ClipPlayer on its node has a clip.
class Animator : public Component {
 public:
  /// Changing it starts the new one from its start.
  std::shared_ptr<StateMachine> machine;
  float speed = 1;

  void SetTrigger(std::string name) { triggers_.insert(std::move(name)); }
  void SetBool(const std::string& name, bool value) { parameters_[name] = value; }
  void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
  float GetFloat(const std::string& name) const;

  /// Goes to a state at once; an unknown one is logged.
  void Play(std::string state) { CrossFade(state, 0); }
  void CrossFade(const std::string& state, float seconds);

  const std::string& CurrentState() const { return state_; }
  /// Null in a state without one.
  const std::shared_ptr<Clip>& CurrentClip() const { return clip_; }
  /// 0 on entering a state, 1 at its clip's end.
  float NormalizedTime() const { return clip_ && clip_->length > 0 ? time_ / clip_->length : 1; }
  /// Game seconds to the end of the state's clip, when a way out at its end is taken: what a routine that waits for
  /// the next state may allow it, with a margin.
  float SecondsLeft() const;

  void OnCreate() override;
  /// It begins anew when it is enabled again.
  void OnDisable() override;

 private:
  void Step();
  bool TakeTransition(const std::vector<StateMachine::Transition>& transitions);

  std::shared_ptr<StateMachine> running_;
  std::shared_ptr<Clip> clip_;
  std::map<std::string, float> parameters_;
  std::set<std::string> triggers_;
  PoseDriver driver_;
  std::string state_;
  float time_ = 0;
};

}  // namespace nuvo
