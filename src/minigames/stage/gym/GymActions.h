#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/Routine.h"

namespace nuvo {

class Animator;
class Label;

/// Steps of the girl's gym state machine that both exercises take.
namespace GymActions {

/// Sets the bool `value`, waits for the state to begin, clears the bool and waits the state's length. It reads the
/// animator afresh at each step, and ends as soon as the exercise has let go of her.
Routine PlayChataterAnimation(std::function<Ref<Animator>()> animator, std::string value, std::string stateName);

/// Whether the current state is that one, by its full name ("Base Layer.Rotate") or by its last part ("Rotate").
bool IsInState(const Animator& animator, std::string_view name);

/// Adds one to the point counter, which holds the digits that the exercises write, and answers the new count.
int CountPoint(Label* counter);

/// The coin of an exercise's visit, counted from 1; the last value stands for every later visit.
int CoinForVisit(const std::array<int, 4>& values, int visit);

/// What a measure that comes round (a swing's time, a yaw in degrees) went through since the last frame, so that a
/// long frame judges a window that it stepped over as a short one judges the window that it lands in.
struct Sweep {
  float last = 0, now = 0;
  /// Where the measure comes round to 0: 1 for a swing's time, 360 for a yaw.
  float round = 1;
  /// Whether it went up, or came round from `round` to 0; otherwise it went down.
  bool forward = true;

  /// How far along the sweep it met the open window (from, to), or nothing: it meets the window where it ends inside
  /// it or where it stepped over all of it. One that was inside already at the last frame was judged then, so frames
  /// shorter than the window judge just as samples of it do.
  std::optional<float> Meets(float from, float to) const;
};

}  // namespace GymActions
}  // namespace nuvo
