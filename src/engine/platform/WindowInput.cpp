#include "engine/platform/WindowInput.h"

#include <SDL.h>

#include <utility>

#include "engine/input/InputFeed.h"
#include "engine/platform/Window.h"

namespace nuvo {

namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down}};

void FeedKey(const SDL_KeyboardEvent& event) {
  // Each stroke takes a frame, so a key that is leant on would hold up the mouse on a slow computer.
  if (event.repeat && event.keysym.sym != SDLK_BACKSPACE) return;
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.sym) InputFeed::SetKey(key, event.state == SDL_PRESSED);
  }
}

void FeedButton(const SDL_MouseButtonEvent& event, const Window& window) {
  InputFeed::MoveMouse(window.PointToScreen({event.x, event.y}));
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT) InputFeed::SetMouseButton(MouseButton::Left, down);
  if (event.button == SDL_BUTTON_RIGHT) InputFeed::SetMouseButton(MouseButton::Right, down);
}

void FeedFinger(const SDL_TouchFingerEvent& event, const Window& window) {
  // A touchpad reports fingers too, but they are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const int64_t finger = event.fingerId & INT64_MAX;
  const Vec2 position = window.FractionToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) return InputFeed::PressFinger(finger, position);
  InputFeed::MoveFinger(finger, position);
  if (event.type == SDL_FINGERUP) InputFeed::LiftFinger(finger);
}

}  // namespace

void FeedInput(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputFeed::MoveMouse(window.PointToScreen({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedButton(event.button, window);
    case SDL_MOUSEWHEEL:
      return InputFeed::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedFinger(event.tfinger, window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return InputFeed::Type(event.text.text);
  }
}

}  // namespace nuvo
