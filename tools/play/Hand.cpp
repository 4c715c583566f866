/*
 * Plays the mouse and keyboard by changing the game's input and then running frames, so that a
 * button or key is seen down before it is let go. Tap and Drag are made of Press, Move and
 * Release. pressed_ keeps presses and releases in pairs, and point_ carries the hand's place from
 * one gesture to the next.
 */
#include "tools/play/Hand.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <stdexcept>
#include <string>

#include "engine/core/Screen.h"
#include "tools/play/Game.h"

namespace nuvo::play {

namespace {

/// How long a button or key is down, and how long the game gets to answer: as long as a child's, but never less
/// than a frame, which a slow machine may make longer.
constexpr double kBeatSeconds = 0.05;

void Beat(Game& game) { game.RunSeconds(kBeatSeconds, 1); }

Vec2 Middle() { return Vec2(Screen::Size()) / 2.f; }

void Strike(Game& game, Key key) {
  for (const bool down : {true, false}) {
    game.Input().SetKey(key, down);
    Beat(game);
  }
}

}  // namespace

Hand::Hand(Game& game) : game_(game), point_(Middle()) {}

void Hand::Press(Vec2 point) {
  RequireRunningGame();
  if (pressed_) throw std::runtime_error("the last press is not released yet");
  pressed_ = true;
  point_ = point;
  game_.Input().MoveMouse(point);
  game_.Input().SetMouseButton(MouseButton::Left, true);
  Beat(game_);
}

void Hand::Move(Vec2 to, double seconds) {
  const Vec2 from = point_;
  // Where the hand is at the end of each frame, however long the frames are.
  double elapsed = 0;
  for (bool last = false; !last;) {
    // The step is asked for before the frame runs, so that the mouse is already where the hand
    // will be at that frame's end. If the first frame reaches `seconds`, as with 0, the hand goes
    // straight to `to` and nothing is divided.
    elapsed += game_.NextStep();
    last = game_.Reaches(elapsed, seconds);
    point_ = last ? to : Lerp(from, to, float(elapsed / seconds));
    game_.Input().MoveMouse(point_);
    game_.RunFrames();
  }
}

void Hand::Release() {
  // A running game is not required here, so a Tap or Drag whose press makes the game quit still
  // ends normally.
  if (!pressed_) throw std::runtime_error("nothing is pressed");
  pressed_ = false;
  game_.Input().SetMouseButton(MouseButton::Left, false);
  Beat(game_);
}

void Hand::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Hand::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  Move(to, seconds);
  Release();
}

void Hand::TwoFingerDrag(Vec2 from, Vec2 to, double seconds) {
  RequireRunningGame();
  if (pressed_) throw std::runtime_error("the last press is not released yet");
  // pressed_ stays false, as the right button goes down and up within this call and Release
  // handles only the left one.
  point_ = from;
  game_.Input().MoveMouse(from);
  game_.Input().SetMouseButton(MouseButton::Right, true);
  Beat(game_);
  Move(to, seconds);
  game_.Input().SetMouseButton(MouseButton::Right, false);
  Beat(game_);
}

void Hand::Wheel(float notches) {
  RequireRunningGame();
  game_.Input().MoveMouse(point_);
  // 2.5 notches turn as 1, 1 and 0.5, each with the sign of `notches` and a beat of its own.
  for (float left = std::abs(notches); left > 0; --left) {
    game_.Input().TurnWheel(std::copysign(std::min(left, 1.f), notches));
    Beat(game_);
  }
}

void Hand::Back() {
  RequireRunningGame();
  Strike(game_, Key::Escape);
}

void Hand::Type(std::string_view text) {
  RequireRunningGame();
  bool first = true;
  for (const auto line : std::views::split(text, '\n')) {
    if (!std::exchange(first, false)) Strike(game_, Key::Enter);
    game_.Input().Type({line.begin(), line.end()});
    Beat(game_);
  }
}

void Hand::RestartGame() {
  pressed_ = false;
  point_ = Middle();
  game_.Restart();
}

void Hand::RequireRunningGame() const {
  if (game_.HasQuit()) throw std::runtime_error("the game has quit");
}

}  // namespace nuvo::play
