/*
 * Plays named clips one at a time and tracks when they end. CrossFade finds a clip's state and
 * starts the driver, and Step then advances it in the clip phase until the driver reports the end.
 * After that `current_` still names the clip while `playing_` is false: the last pose holds, and
 * the animator stays away until Stop. While `playing_` is true, `states_` has an entry for
 * `current_`, so Find is dereferenced without a check.
 */
#include "engine/motion/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(ClipPlayer, clips, folder, autoPlay, wrapMode, Play, Stop);

void ClipPlayer::AddClip(std::shared_ptr<Clip> clip, std::string name) {
  RemoveClip(name);
  if (clip) states_[std::move(name)] = {std::move(clip)};
}

void ClipPlayer::RemoveClip(std::string_view removed) {
  const std::string name(removed);  // It may be the current clip's own name, which goes here.
  // Before the state is erased, since Stop rewinds it.
  if (name == current_) Stop();
  std::erase_if(clips, [&](const auto& clip) { return clip && clip->name == name; });
  if (const auto state = states_.find(name); state != states_.end()) states_.erase(state);
}

ClipState* ClipPlayer::Find(std::string_view name) {
  // Map entries do not move, so the returned pointer outlasts later additions.
  if (const auto state = states_.find(name); state != states_.end()) return &state->second;
  const auto listed = std::ranges::find_if(clips, [&](const auto& clip) { return clip && clip->name == name; });
  std::shared_ptr<Clip> clip = listed != clips.end() ? *listed : nullptr;
  if (!clip && !folder.empty()) clip = Resources::Load<Clip>(folder + "/" + std::string(name));
  return clip ? &(states_[std::string(name)] = {std::move(clip)}) : nullptr;
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
  ClipState* state = Find(name);
  if (!state || IsPlaying(name)) return state != nullptr;
  std::string next(name);
  if (playing_) Stop();
  current_ = std::move(next);
  playing_ = true;
  sinceEnd_.reset();
  // Backwards from 0 means from the end: speed -1 on a clip of length 2 starts at 2. A time set
  // beforehand is kept.
  if (state->speed < 0 && state->time == 0) state->time = state->Length();
  driver_.Start(GetNode(), state->clip, seconds);
  return true;
}

bool ClipPlayer::IsOnFirstRun(std::string_view name) {
  if (!IsPlaying(name)) return false;
  const ClipState& state = *Find(name);
  // A looping clip's time is not wrapped, so at length 2 a time of 2.1 is already in the second
  // round.
  return state.speed >= 0 ? state.time < state.Length() : state.time > 0;
}

void ClipPlayer::Stop() {
  if (playing_) Find(current_)->time = 0;
  driver_.Stop();
  current_.clear();
  playing_ = false;
  sinceEnd_.reset();
}

bool ClipPlayer::PlayNext(std::string_view name) {
  // Taken first, as Stop clears it. Stop also lets the same clip start again, which Play alone
  // would just leave running.
  const std::optional<float> late = sinceEnd_;
  Stop();
  if (!Play(std::string(name))) return false;
  ClipState& state = *Find(name);
  if (late) state.time = std::clamp(state.time + state.speed * *late, 0.f, state.Length());
  return true;
}

void ClipPlayer::Sample() {
  if (playing_) driver_.Pose(Find(current_)->time);
}

float ClipPlayer::SecondsLeft() {
  if (!playing_) return 0;
  const ClipState& state = *Find(current_);
  // At length 2, time 5 and speed 0.5, this round has played 1 and has 1 left, which takes 2
  // seconds.
  const float length = state.Length(), played = length > 0 ? std::fmod(state.time, length) : 0;
  const float left = state.speed > 0 ? length - played : state.speed < 0 && played > 0 ? played : length;
  return left / (state.speed != 0 ? std::abs(state.speed) : 1);
}

Wait ClipPlayer::End() {
  if (!playing_) return NextFrame();
  return {Wait::Kind::Condition, 0,
          [self = Ref<ClipPlayer>(this), name = current_] {
            if (!self || !self->IsPlaying(name)) return true;
            // Such a clip plays on, holding its last pose.
            const ClipState& state = *self->Find(name);
            return self->WrapOf(state) == WrapMode::ClampForever && state.time >= state.Length();
          },
          EndBound()};
}

Bound ClipPlayer::EndBound(std::string what) {
  if (what.empty()) what = fmt::format("the clip {} of {}", current_, GetNode().Path());
  // Read before this frame's clips step, a held frame counts for a moment: the bound stands still to within a frame.
  return {std::move(what), SecondsLeft() + kBoundMarginSeconds, Bound::Clock::Game,
          [held = heldSeconds_] { return Time::Exact() - *held; }};
}

void ClipPlayer::OnCreate() {
  StepWithClips(*this, [this] { Step(); });
}

void ClipPlayer::OnEnable() {
  // Posed at once, so that the nodes need not wait for the next clip phase to leave their old
  // pose.
  if (!playing_ && !autoPlay.empty() && Play(autoPlay)) Sample();
}

void ClipPlayer::CheckContent() const {
  const bool listed = std::ranges::any_of(clips, [&](const auto& clip) { return clip && clip->name == autoPlay; });
  if (!autoPlay.empty() && !listed && !Resources::Load<Clip>(folder + "/" + autoPlay))
    throw JsonError("there is no clip \"" + autoPlay + "\"");
}

WrapMode ClipPlayer::WrapOf(const ClipState& state) const {
  if (state.wrapMode != WrapMode::Default) return state.wrapMode;
  return wrapMode != WrapMode::Default ? wrapMode : state.clip->wrap;
}

void ClipPlayer::Step() {
  if (!playing_) {
    if (sinceEnd_) *sinceEnd_ += Time::Delta();
    return;
  }
  ClipState& state = *Find(current_);
  if (state.speed == 0) *heldSeconds_ += Time::Delta();
  const WrapMode wrap = WrapOf(state);
  const float speed = state.speed, step = Time::Delta() * speed;
  // How far this frame's step goes past the clip's end, should it get there.
  const float past = speed > 0 ? state.time + step - state.Length() : -(state.time + step);
  const bool isOver = driver_.Advance(GetNode(), state.time, step, wrap);
  // Events called by Advance may have stopped, replaced or removed the clip, so `playing_` is
  // tested again and `state` is no longer used.
  if (isOver && playing_ && wrap != WrapMode::ClampForever) {
    Find(current_)->time = 0;
    playing_ = false;
    // Turned into game seconds for PlayNext: 0.04 of clip time past the end at speed 2 is 0.02
    // seconds, and a next clip at speed 1 starts 0.02 in.
    sinceEnd_ = speed != 0 ? std::max(0.f, past / std::abs(speed)) : 0;
  }
}

}  // namespace nuvo
