/*
 * Helpers for the gym's exercises: one routine drives a single animation through an animator bool,
 * and plain functions test states, count points, pick coins and judge whether a moving measure
 * passed through a window.
 */
#include "minigames/stage/gym/GymActions.h"

#include <charconv>

#include "engine/core/Math.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Clip.h"
#include "engine/ui/Label.h"

namespace nuvo::GymActions {

Routine PlayChataterAnimation(std::function<Ref<Animator>()> animator, std::string value, std::string stateName) {
  const Ref<Animator> first = animator();
  if (first) first->SetBool(value, true);
  co_await EndOfFrame();
  // The state comes by the end of the clip that plays, at the latest.
  co_await Until(
      [animator, stateName] {
        // A null animator also ends the wait; the check after it then leaves the routine.
        const Ref<Animator> target = animator();
        return !target || target->CurrentState() == stateName;
      },
      {"the state " + stateName, (first ? first->SecondsLeft() : 0) + kBoundMarginSeconds});
  const Ref<Animator> target = animator();
  if (!target) co_return;
  target->SetBool(value, false);
  const auto& clip = target->CurrentClip();
  co_await Seconds(clip ? clip->length : 0);
}

bool IsInState(const Animator& animator, std::string_view name) {
  const std::string& state = animator.CurrentState();
  if (state == name) return true;
  const auto dot = state.rfind('.');
  return dot != std::string::npos && std::string_view(state).substr(dot + 1) == name;
}

int CountPoint(Label* counter) {
  if (!counter) return 0;
  int count = 0;
  // Text without leading digits leaves the count at 0, so an empty label becomes "1" and "7"
  // becomes "8".
  std::from_chars(counter->text.data(), counter->text.data() + counter->text.size(), count);
  counter->text = std::to_string(++count);
  return count;
}

int CoinForVisit(const std::array<int, 4>& values, int visit) {
  return visit >= 1 && visit <= int(values.size()) ? values[visit - 1] : values.back();
}

std::optional<float> Sweep::Meets(float from, float to) const {
  const auto inside = [from, to](float value) { return from < value && value < to; };
  // Going down is going up on the measure turned round.
  const auto along = [this](float value) { return forward ? value : round - value; };
  const float start = along(last), length = Repeat(along(now) - start, round);
  const float entry = Repeat(along(forward ? from : to) - start, round);
  if (inside(now)) return inside(last) ? 0 : entry;
  // Example with round 1, going up from 0.9 to 0.2: the length is 0.3. The window (0.05, 0.1)
  // begins 0.15 along and is 0.05 wide, so 0.2 fits and the answer is 0.15.
  if (!inside(last) && entry + (to - from) <= length) return entry;
  return std::nullopt;
}

}  // namespace nuvo::GymActions
