#include "tools/play/Monkey.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "tools/play/Game.h"
#include "tools/play/Hand.h"
#include "tools/play/Sight.h"

namespace nuvo::play {

Monkey::Monkey(Game& game, Hand& hand) : game_(game), hand_(hand), dice_(game.Options().seed) {}

void Monkey::Play(int moves) {
  if (hand_.IsPressed()) hand_.Release();
  for (int move = 1; move <= moves; ++move) {
    try {
      MakeMove();
      // Mostly hasty, now and then long enough for things to settle.
      game_.RunSeconds(Chance() < 0.1 ? 2 * Chance() : 0.2 * Chance());
      if (game_.HasQuit()) hand_.RestartGame();
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("at move {} in {}: {}", move, Scenes::Current(), error.what()));
    }
  }
}

void Monkey::MakeMove() {
  const double kind = Chance();
  const Vec2 point = Chance() < 0.7 ? InterestingPoint() : AnyPoint();
  if (kind < 0.65) {
    hand_.Tap(point);
  } else if (kind < 0.92) {
    const Vec2 to = AnyPoint();
    hand_.Drag(point, to, 0.05 + 0.5 * Chance());
  } else if (kind < 0.97) {
    hand_.Move(point, 0);
    if (!game_.HasQuit()) hand_.Wheel(static_cast<int>(dice_() % 7) - 3);
  } else {
    hand_.Back();
  }
}

Vec2 Monkey::AnyPoint() { return Vec2{Chance(), Chance()} * Vec2(Screen::Size()); }

/// Buttons are a small part of the screen, and blind taps would seldom get past the first page.
Vec2 Monkey::InterestingPoint() {
  const std::vector<Vec2> points = TouchablePoints();
  return points.empty() ? AnyPoint() : points[dice_() % points.size()];
}

}  // namespace nuvo::play
