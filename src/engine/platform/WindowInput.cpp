/*
 * Translates between SDL events and the engine's input, in both directions. FeedInput sorts an
 * event by its type, has the window turn any position it uses into pixels of the picture, and
 * calls InputFeed. The WindowEvents functions build SDL events and push them on SDL's queue
 * through Post, so they reach FeedInput once the queue is read and handed to it. Both directions
 * share the table kKeys.
 */
#include "engine/platform/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace nuvo {

namespace {

// Several codes may feed one key, but SetKey posts the first row that has it: Enter goes out as
// SDLK_RETURN, though SDLK_KP_ENTER is taken in as well. The order of the rows therefore matters,
// and a key without a row makes SetKey throw.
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
  // The event carries its own position, so the button acts there even if no motion came before it.
  InputFeed::MoveMouse(window.PointToScreen({event.x, event.y}));
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT) InputFeed::SetMouseButton(MouseButton::Left, down);
  if (event.button == SDL_BUTTON_RIGHT) InputFeed::SetMouseButton(MouseButton::Right, down);
}

void FeedFinger(const SDL_TouchFingerEvent& event, const Window& window) {
  // A touchpad reports fingers too, but they are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL's finger id is signed. Clearing the sign bit keeps it from being negative: -1 becomes
  // INT64_MAX.
  const int64_t finger = event.fingerId & INT64_MAX;
  const Vec2 position = window.FractionToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) return InputFeed::PressFinger(finger, position);
  // LiftFinger takes no position, so a finger that leaves is first moved to where it left.
  InputFeed::MoveFinger(finger, position);
  if (event.type == SDL_FINGERUP) InputFeed::LiftFinger(finger);
}

void Post(SDL_Event& event) {
  event.common.timestamp = SDL_GetTicks();
  // Zero is no failure: it means that an event filter dropped the event.
  if (SDL_PushEvent(&event) < 0) Log::Warning("An input event was lost: {}", SDL_GetError());
}

/// A text event holds a few bytes, so a longer text is cut between characters.
std::string_view FirstPiece(std::string_view text, std::size_t room) {
  if (text.size() <= room) return text;
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so the cut steps back
  // past them. With room for 4, "abcé" of 5 bytes would be cut inside its last character; the end
  // moves from 4 to 3 and the piece is "abc".
  std::size_t end = room;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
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

namespace nuvo::WindowEvents {

void MoveMouse(const Window& window, Vec2 position) {
  const IVec2 point = window.ScreenToPoint(position);
  SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}};
  Post(event);
}

void SetMouseButton(const Window& window, Vec2 position, MouseButton button, bool down) {
  const IVec2 point = window.ScreenToPoint(position);
  SDL_Event event{.button = {.type = Uint32(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                             .button = Uint8(button == MouseButton::Left ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT),
                             .state = Uint8(down ? SDL_PRESSED : SDL_RELEASED),
                             .clicks = 1,
                             .x = point.x,
                             .y = point.y}};
  Post(event);
}

void TurnWheel(float notches) {
  // The whole number loses the fraction, so half a notch has a y of 0; FeedInput reads preciseY,
  // which keeps it.
  SDL_Event event{.wheel = {.type = SDL_MOUSEWHEEL,
                            .y = static_cast<Sint32>(notches),
                            .direction = SDL_MOUSEWHEEL_NORMAL,
                            .preciseY = notches}};
  Post(event);
}

void SetKey(Key key, bool down) {
  const auto known = std::ranges::find(kKeys, key, &std::pair<SDL_Keycode, Key>::second);
  if (known == std::end(kKeys)) throw std::invalid_argument("the window has no such key");
  SDL_Event event{.key = {.type = Uint32(down ? SDL_KEYDOWN : SDL_KEYUP),
                          .state = Uint8(down ? SDL_PRESSED : SDL_RELEASED),
                          .keysym = {.scancode = SDL_GetScancodeFromKey(known->first), .sym = known->first}}};
  Post(event);
}

void Type(std::string_view text) {
  while (!text.empty()) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // One byte is left zero, as the event starts out, to end the text. A longer text goes out as
    // several events in order.
    const std::string_view piece = FirstPiece(text, sizeof(event.text.text) - 1);
    std::ranges::copy(piece, event.text.text);
    Post(event);
    text.remove_prefix(piece.size());
  }
}

}  // namespace nuvo::WindowEvents
