#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/Math.h"

/// The game's only source of chance, so that a seed replays it.
namespace nuvo::Random {

/// What draws as often as the frames, the clips or the clock come has a stream apart, so that the frame step never
/// changes what the game itself chooses.
enum class Stream {
  /// What the game decides: outfits, orders, scores, what a place offers.
  Game,
  /// Particles, made as often as the frames come.
  Particles,
  /// How the game looks and sounds: the next clip or pose, a sound, a sprite's variant, a decorative pause or place.
  Looks,
  /// What is drawn each time something is polled, such as a probe's cache-buster.
  Polls,
};

/// Seeds every stream, each differently.
void Seed(uint32_t seed);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max, Stream stream = Stream::Game);
float Range(float min, float max, Stream stream = Stream::Game);
/// 0 up to but not including 1.
float Value(Stream stream = Stream::Game);
Vec2 InsideUnitCircle(Stream stream = Stream::Game);

/// Throws for an empty list.
template <class List>
decltype(auto) Pick(List& list, Stream stream = Stream::Game) {
  if (std::empty(list)) throw std::out_of_range("nothing to pick from");
  return list[Range(0, int(std::size(list)), stream)];
}

template <class List>
void Shuffle(List& list) {
  for (int last = int(std::size(list)) - 1; last > 0; --last) std::swap(list[last], list[Range(0, last + 1)]);
}

}  // namespace nuvo::Random
