#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace nuvo::play {

class Game;

/// A player's hand on the mouse and keyboard. It feeds the engine what a window would, at a person's pace, running
/// the game's frames as it goes. Points are screen pixels.
class Hand {
 public:
  explicit Hand(Game& game);

  void Press(Vec2 point);
  /// Also with nothing pressed, to choose where the wheel turns.
  void Move(Vec2 to, double seconds);
  void Release();
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds);
  /// A drag with the right button, which the game takes for two fingers.
  void TwoFingerDrag(Vec2 from, Vec2 to, double seconds);
  /// Positive notches turn away from the player.
  void Wheel(float notches);
  void Back();
  /// A line break in the text is the Enter key.
  void Type(std::string_view text);
  /// Lets go of everything and starts the game again.
  void RestartGame();

  bool IsPressed() const { return pressed_; }

 private:
  void RequireRunningGame() const;

  Game& game_;
  Vec2 point_;
  bool pressed_ = false;
};

}  // namespace nuvo::play
