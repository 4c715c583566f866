#pragma once

#include <array>
#include <functional>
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

}  // namespace GymActions
}  // namespace nuvo
