/*
 * Implements the indexed access, random draws, bound changes and text form of a range. The bounds
 * change directly, and the current value is clamped again only when it is next set to a different
 * number.
 */
#include "util/Range.h"

#include <fmt/format.h>

#include <array>
#include <limits>

#include "engine/core/Random.h"

namespace nuvo {
namespace {

/// At most three decimals and no zero at either end: 0.5 is ".5", and 0 is nothing at all.
std::string Terse(float number) {
  std::string digits = fmt::format("{:.3f}", std::abs(number));
  // The point stops this search, so whole numbers keep their zeros: "10.000" becomes "10." and
  // then "10", while "0.000" shrinks to "." and then to nothing.
  digits.erase(digits.find_last_not_of('0') + 1);
  digits.erase(0, digits.find_first_not_of('0'));
  if (digits.ends_with('.')) digits.pop_back();
  // A number that rounds away, such as -0.0001, gets no lone minus sign.
  return number < 0 && !digits.empty() ? "-" + digits : digits;
}

}  // namespace

float Range::operator[](int index) const { return std::array{min, max, current_}.at(index); }

void Range::Set(int index, float value) {
  if (index == 2) return SetCurrent(value);
  *std::array{&min, &max}.at(index) = value;
}

float Range::GetRandom() const { return Random::Range(min, max); }

int Range::IntRandom() const { return Random::Range(int(min), int(max)); }

void Range::Offset(float distance) {
  min += distance;
  max += distance;
}

void Range::Scale(float factor) {
  min *= factor;
  max *= factor;
}

void Range::Spread(float amount) {
  min -= amount / 2;
  max += amount / 2;
}

void Range::Sort(Range& range) {
  if (range.min > range.max) std::swap(range.min, range.max);
}

std::string Range::ToString() const { return fmt::format("[Min - {} , Max - {}]", Terse(min), Terse(max)); }

float Range::Ratio(float dividend, float divisor) {
  // The tiny divisor makes 0 / 0 come out as 0 instead of NaN; 1 / 0 still overflows to infinity.
  return dividend / (divisor == 0 ? std::numeric_limits<float>::denorm_min() : divisor);
}

}  // namespace nuvo
