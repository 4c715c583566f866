/*
 * Moves the nodes under a root as a clip's tracks say, fading from the pose before. Start binds
 * tracks to channels; Advance moves the caller's time on, has Pose write the channels and then
 * calls the events passed. A channel that the new clip does not move is led back to its rest value
 * and then dropped. Events and node hooks can start another clip in the middle of this, so the
 * order of steps matters.
 */
#include "engine/motion/PoseDriver.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/flow/Signal.h"
#include "engine/motion/Tintable.h"
#include "engine/scene/Node.h"

namespace nuvo {
namespace {

struct ClipPhase : Signal<> {
  ClipPhase() {
    Frame::Every(Phase::Clips, [this] { Dispatch(); });
  }
};

Ref<Node> FindTarget(Node& root, const std::string& path) {
  Ref<Node> found = root.FindChild(path);
  // Inactive nodes count too, so that a clip can switch them on.
  if (!found) root.Search([&](Node& node) { return node.name == path && (found = node); }, Inactive::Include);
  return found;
}

Vec4 Read(Node& node, ClipProperty property) {
  const Quat rotation = node.LocalRotation();
  const Ref<Tintable> tintable = node.Get<Tintable>();
  switch (property) {
    case ClipProperty::position:
      return {node.LocalPosition(), 0};
    case ClipProperty::rotation:
      return {rotation.x, rotation.y, rotation.z, rotation.w};
    case ClipProperty::scale:
      return {node.LocalScale(), 0};
    case ClipProperty::anchoredPosition:
      return {node.GetRect().AnchoredPosition(), 0, 0};
    case ClipProperty::size:
      return {node.GetRect().SizeDelta(), 0, 0};
    case ClipProperty::color:
      return tintable ? tintable->GetColor().ToVec4() : Vec4(1);
    case ClipProperty::alpha:
      return Vec4(tintable ? tintable->GetColor().a : 1);
    default:
      return Vec4(node.IsActiveSelf());
  }
}

void Write(Node& node, ClipProperty property, const std::string& field, Vec4 value) {
  switch (property) {
    case ClipProperty::position:
      return node.SetLocalPosition(value);
    case ClipProperty::rotation:
      return node.SetLocalRotation({value.w, value.x, value.y, value.z});
    case ClipProperty::scale:
      return node.SetLocalScale(value);
    case ClipProperty::anchoredPosition:
      return node.GetRect().SetAnchoredPosition(value);
    case ClipProperty::size:
      return node.GetRect().SetSizeDelta(value);
    case ClipProperty::color:
      if (const Ref<Tintable> tintable = node.Get<Tintable>()) tintable->SetColor({value.r, value.g, value.b, value.a});
      return;
    case ClipProperty::alpha:
      // Like reading, which takes such a node as opaque white: a node that nothing tints is passed over.
      if (const Ref<Tintable> tintable = node.Get<Tintable>())
        tintable->SetColor(tintable->GetColor().WithAlpha(value.x));
      return;
    case ClipProperty::active:
      return node.SetActive(value.x > 0.5f);
    case ClipProperty::field:
      return node.SetField(field, value.x);
  }
}

/// How often an event, which comes round again every `period` (never, for 0), lies in (from, to]: a looping clip may
/// come round more than once in a long frame.
int TimesPassed(float eventTime, float from, float to, float period) {
  if (period <= 0) return from < eventTime && eventTime <= to;
  // For an event at 0.5 with period 1, a step from 0.4 to 2.6 covers rounds 0 to 2, which makes 3
  // calls. Going backwards, `last` is below `first` and nothing is called.
  const float first = std::max(0.f, std::floor((from - eventTime) / period) + 1),
              last = std::floor((to - eventTime) / period);
  return int(std::max(0.f, last - first + 1));
}

}  // namespace

void PoseDriver::Start(Node& root, std::shared_ptr<Clip> clip, float fadeSeconds) {
  std::erase_if(channels_, [](const Channel& channel) { return !channel.node; });
  // The old tracks belong to the clip that is let go below.
  for (Channel& channel : channels_) channel.track = nullptr;
  for (const Clip::Track& track : clip->tracks) {
    const Ref<Node> node = FindTarget(root, track.node);
    if (!node) continue;
    auto channel = std::ranges::find_if(channels_, [&](const Channel& known) {
      return known.node == node && known.property == track.property && known.field == track.field;
    });
    // Rest is read only for a new channel; one still in use keeps the value from when it was
    // added, not the pose of the moment.
    if (channel == channels_.end())
      channel = channels_.insert(channel, {node, track.property, track.field, Read(*node, track.property)});
    channel->track = &track;
  }
  // Channels without a track are read too, as they fade from here to rest.
  for (Channel& channel : channels_) channel.fadeFrom = Read(*channel.node, channel.property);
  clip_ = std::move(clip);
  fadeSeconds_ = fadeSeconds;
  fadeElapsed_ = 0;
  isFirstStep_ = true;
}

bool PoseDriver::Advance(Node& root, float& time, float clipSeconds, WrapMode wrap) {
  // Keeps the clip alive while its events are walked, as one of them may start another.
  const std::shared_ptr<Clip> clip = clip_;
  if (!clip) return false;
  const float length = clip->length;
  const bool repeats = length > 0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong);
  // An event exactly at `from` is not counted, so the first step begins a little earlier to
  // include one at the very start.
  const float from = std::exchange(isFirstStep_, false) ? time - 1e-4f : time;
  // Stored before Pose and the events, and not touched after them: they may rewind this time or
  // remove its owner.
  const float to = time = repeats ? time + clipSeconds : std::clamp(time + clipSeconds, 0.f, length);
  const bool isOver = !repeats && (clipSeconds < 0 ? to <= 0 : to >= length);
  // Fades run on game time, whatever the clip's speed. The end of a once-clip completes the fade,
  // since ClipPlayer takes no more steps then and the pose would stay half mixed.
  fadeElapsed_ = isOver && wrap == WrapMode::Once ? fadeSeconds_ : fadeElapsed_ + Time::Delta();

  const float period = !repeats ? 0 : wrap == WrapMode::Loop ? length : 2 * length;
  // Ping-pong folds the time back: at length 2, time 3 gives 2 - |3 - 2| = 1.
  Pose(!repeats ? to : wrap == WrapMode::Loop ? Repeat(to, length) : length - std::abs(Repeat(to, period) - length));
  for (const Clip::Event& event : clip->events)
    for (int times = TimesPassed(event.time, from, to, period); times > 0; --times)
      root.Call(event.method, event.argument);
  // If the flag is set again, another clip was started meanwhile, and this end is not that clip's.
  return isOver && !isFirstStep_;
}

void PoseDriver::Pose(float time) {
  // A fade of 0 seconds gets full weight here without reaching the division.
  const float weight = fadeElapsed_ >= fadeSeconds_ ? 1 : Eased(Ease::InOutSine, fadeElapsed_ / fadeSeconds_);
  // By index: activating a node runs hooks, which may start another clip.
  for (size_t index = 0; clip_ && index < channels_.size(); ++index) {
    const Channel& channel = channels_[index];
    const bool fades = channel.property != ClipProperty::field;  // A field cannot be read back.
    if (!channel.node || (!channel.track && !fades)) continue;
    Vec4 value = channel.track ? channel.track->Sample(time) : channel.rest;
    if (weight < 1 && fades)
      value = channel.property == ClipProperty::rotation ? MixRotations(channel.fadeFrom, value, weight)
                                                         : glm::mix(channel.fadeFrom, value, weight);
    Write(*channel.node, channel.property, channel.field, value);
  }
  // What is back at rest is free for others to move.
  if (weight == 1) std::erase_if(channels_, [](const Channel& channel) { return !channel.track; });
}

void StepWithClips(Component& component, std::function<void()> step) {
  // Testing at each dispatch lets a disabled component pause and later go on without listening
  // anew.
  Service<ClipPhase>().Listen(&component, [&component, step = std::move(step)] {
    if (component.IsActiveAndEnabled()) step();
  });
}

}  // namespace nuvo
