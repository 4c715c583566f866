#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/InputFeed.h"

union SDL_Event;

namespace nuvo {

class Window;

/// Passes an event of the window's mouse, touch screen or keyboard on to the engine, and ignores any other.
void FeedInput(const SDL_Event& event, const Window& window);

/// The other way: input put on the queue of the window's events as the desktop reports it, so that a script plays the
/// real window as a person does, and FeedInput takes it from there. Positions are pixels of the picture, as
/// InputFeed's.
namespace WindowEvents {

void MoveMouse(const Window& window, Vec2 position);
void SetMouseButton(const Window& window, Vec2 position, MouseButton button, bool down);
void TurnWheel(float notches);
void SetKey(Key key, bool down);
void Type(std::string_view text);

}  // namespace WindowEvents
}  // namespace nuvo
