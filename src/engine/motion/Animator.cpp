/*
 * Drives one node's pose from a state machine read from JSON. In the clip phase, Step enters the
 * start state if the machine is new, takes at most one transition and then lets the driver advance
 * the state's clip. Transitions and outside calls alike change state through CrossFade, which
 * keeps the state's name, clip and time in line with each other.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_RECORD(StateMachine::Transition, to, trigger, when, above, below, atEnd, fade)
NUVO_RECORD(StateMachine::State, clips, chooseBy, speed, transitions)
NUVO_COMPONENT(Animator, machine, speed, SetTrigger, Play);

namespace {
struct StateMachineFile : StateMachine {};
NUVO_RECORD(StateMachineFile, start, states, transitions)
}  // namespace

std::shared_ptr<StateMachine> StateMachine::LoadResource(const std::string& path) {
  const auto text = Resources::Read(path, {".json"});
  return text ? Parse(ParseJson(*text)) : nullptr;
}

std::shared_ptr<StateMachine> StateMachine::Parse(const Json& json) {
  auto machine = std::make_shared<StateMachine>(FromJson<StateMachineFile>(json, {.strict = true}));
  // Step looks states up with at(), which throws for an unknown name, so a wrong name is refused
  // here, while loading.
  auto require = [&](const std::string& state) {
    if (!machine->states.contains(state)) throw JsonError("there is no state \"" + state + "\"");
  };
  require(machine->start);
  for (const Transition& transition : machine->transitions) require(transition.to);
  for (const auto& [name, state] : machine->states)
    for (const Transition& transition : state.transitions) require(transition.to);
  return machine;
}

float Animator::GetFloat(const std::string& name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::CrossFade(const std::string& name, float seconds) {
  if (!machine || !machine->states.contains(name)) return Log::Error("{} has no state \"{}\"", GetNode().Path(), name);
  const StateMachine::State& state = machine->states.at(name);
  // The parameter is cut to a whole number and kept within the list: with 3 clips, 7.9 becomes 7
  // and then 2. With no clips the upper bound gives -1, which means none.
  const int choice = std::min(std::max(int(GetFloat(state.chooseBy)), 0), int(state.clips.size()) - 1);
  state_ = name;
  // Marks the machine as entered, so that a state chosen before the first Step is not replaced by
  // the start state.
  running_ = machine;
  time_ = 0;
  clip_ = choice < 0 ? nullptr : state.clips[choice];
  clip_ ? driver_.Start(GetNode(), clip_, seconds) : driver_.Stop();
}

float Animator::SecondsLeft() const {
  if (!clip_ || !machine || !machine->states.contains(state_)) return 0;
  // With a length of 2, 0.5 played and a rate of 1.5, 1 second is left. A rate of 0 counts as 1,
  // to avoid dividing by zero.
  const float rate = std::abs(speed * machine->states.at(state_).speed);
  return std::max(clip_->length - time_, 0.f) / (rate > 0 ? rate : 1);
}

void Animator::OnCreate() {
  StepWithClips(*this, [this] { Step(); });
}

void Animator::OnDisable() {
  running_ = nullptr;
  triggers_.clear();
}

void Animator::Step() {
  const Ref<ClipPlayer> player = Get<ClipPlayer>();
  if (!machine || (player && player->IsEnabled() && !player->CurrentClip().empty())) return;
  bool entered = running_ != machine;
  if (entered) Play(machine->start);
  entered |= TakeTransition(machine->transitions) || TakeTransition(machine->states.at(state_).transitions);
  if (!clip_) return;
  // A state's first frame shows its time 0.
  const float seconds = entered ? 0 : Time::Delta() * speed * machine->states.at(state_).speed;
  driver_.Advance(GetNode(), time_, seconds, clip_->wrap);
}

bool Animator::TakeTransition(const std::vector<StateMachine::Transition>& transitions) {
  for (const StateMachine::Transition& transition : transitions) {
    const bool byTrigger = !transition.trigger.empty();
    // A condition that stays true must not restart its state every frame.
    if (byTrigger ? !triggers_.contains(transition.trigger) : transition.to == state_ && !transition.atEnd) continue;
    // A state without a clip, or with one of length 0, counts as played through, so its ways out
    // at the end are open at once.
    if (transition.atEnd && NormalizedTime() < 1) continue;
    if (!std::ranges::all_of(transition.when, [&](const auto& need) { return GetBool(need.first) == need.second; }))
      continue;
    if (!std::ranges::all_of(transition.above, [&](const auto& bound) { return GetFloat(bound.first) > bound.second; }))
      continue;
    if (!std::ranges::all_of(transition.below, [&](const auto& bound) { return GetFloat(bound.first) < bound.second; }))
      continue;
    // Used up only once all conditions hold; until then the trigger stays set for later frames.
    triggers_.erase(transition.trigger);
    CrossFade(transition.to, transition.fade);
    return true;
  }
  return false;
}

}  // namespace nuvo
