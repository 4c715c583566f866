#include "engine/motion/ClipPlayer.h"

#include <algorithm>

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
  if (name == current_) Stop();
  std::erase_if(clips, [&](const auto& clip) { return clip && clip->name == name; });
  if (const auto state = states_.find(name); state != states_.end()) states_.erase(state);
}

ClipState* ClipPlayer::Find(std::string_view name) {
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
  if (state->speed < 0 && state->time == 0) state->time = state->Length();
  driver_.Start(GetNode(), state->clip, seconds);
  return true;
}

bool ClipPlayer::IsOnFirstRun(std::string_view name) {
  if (!IsPlaying(name)) return false;
  const ClipState& state = *Find(name);
  return state.speed >= 0 ? state.time < state.Length() : state.time > 0;
}

void ClipPlayer::Stop() {
  if (playing_) Find(current_)->time = 0;
  driver_.Stop();
  current_.clear();
  playing_ = false;
}

void ClipPlayer::Sample() {
  if (playing_) driver_.Pose(Find(current_)->time);
}

void ClipPlayer::OnCreate() {
  StepWithClips(*this, [this] { Step(); });
}

void ClipPlayer::OnEnable() {
  if (!playing_ && !autoPlay.empty() && Play(autoPlay)) Sample();
}

void ClipPlayer::CheckContent() const {
  const bool listed = std::ranges::any_of(clips, [&](const auto& clip) { return clip && clip->name == autoPlay; });
  if (!autoPlay.empty() && !listed && !Resources::Load<Clip>(folder + "/" + autoPlay))
    throw JsonError("there is no clip \"" + autoPlay + "\"");
}

void ClipPlayer::Step() {
  if (!playing_) return;
  ClipState& state = *Find(current_);
  WrapMode wrap = state.wrapMode;
  if (wrap == WrapMode::Default) wrap = wrapMode != WrapMode::Default ? wrapMode : state.clip->wrap;
  const bool isOver = driver_.Advance(GetNode(), state.time, Time::Delta() * state.speed, wrap);
  if (isOver && playing_ && wrap != WrapMode::ClampForever) {
    Find(current_)->time = 0;
    playing_ = false;
  }
}

}  // namespace nuvo
