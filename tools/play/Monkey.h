#pragma once

#include <random>

#include "engine/core/Math.h"

namespace nuvo::play {

class Game;
class Hand;

/// A small child at the mouse. It has its own dice, so that it leaves the game's alone.
class Monkey {
 public:
  Monkey(Game& game, Hand& hand);

  /// Random taps, drags, wheels and back keys with random pauses. When the game quits it is started again.
  void Play(int moves);

 private:
  void MakeMove();
  double Chance() { return std::generate_canonical<double, 32>(dice_); }
  Vec2 AnyPoint();
  Vec2 InterestingPoint();

  Game& game_;
  Hand& hand_;
  std::mt19937 dice_;
};

}  // namespace nuvo::play
