#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/Math.h"

/// The game's only source of chance, so that a seed replays it.
namespace nuvo::Random {

void Seed(uint32_t seed);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
/// 0 up to but not including 1.
float Value();
Vec2 InsideUnitCircle();

/// Throws for an empty list.
template <class List>
decltype(auto) Pick(List& list) {
  if (std::empty(list)) throw std::out_of_range("nothing to pick from");
  return list[Range(0, int(std::size(list)))];
}

template <class List>
void Shuffle(List& list) {
  for (int last = int(std::size(list)) - 1; last > 0; --last) std::swap(list[last], list[Range(0, last + 1)]);
}

}  // namespace nuvo::Random
