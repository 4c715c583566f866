#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"

namespace nuvo {

/// A span of numbers with a current value that is kept inside it.
class Range {
 public:
  float min = 0, max = 0;

  Range() = default;
  /// The bounds are kept as given, even in the wrong order.
  Range(float min, float max) : Range(min, max, min) {}
  Range(float min, float max, float current) : min(min), max(max), current_(Clamp(current)) {}
  /// The smaller of the two is min.
  explicit Range(Vec2 bounds) : Range(glm::min(bounds.x, bounds.y), glm::max(bounds.x, bounds.y)) {}

  static Range Clamp01() { return {0, 1}; }
  static Range Clamp100() { return {0, 100}; }

  float Current() const { return current_; }
  void SetCurrent(float value) {
    if (value != current_) current_ = Clamp(value);
  }
  /// 0 is min, 1 max and 2 the current value. Any other index throws std::out_of_range.
  float operator[](int index) const;
  void Set(int index, float value);

  float Clamp(float value) const { return value < min ? min : value > max ? max : value; }
  /// The bounds alone.
  Range Clone() const { return {min, max}; }
  bool IsEmpty() const { return min == 0 && max == 0; }
  bool IsZeroLength() const { return min == max; }
  bool Contains(float point) const { return min <= point && point <= max; }
  float Avarege() const { return (min + max) * 0.5f; }
  float Length() const { return max - min; }
  float MappedPoint(float t) const { return min + Length() * t; }

  /// A divisor of 0 counts as the smallest positive number.
  float MinToMaxRatio() const { return Ratio(min, max); }
  float MaxToMinRatio() const { return Ratio(max, min); }
  float CurrentToMaxRatio() const { return Ratio(current_, max); }
  float CurrentOffset() const { return current_ - min; }
  /// Fractions of the length; 0 when there is none. Only the first is clamped.
  float Percentage(float value) const { return IsZeroLength() ? 0 : nuvo::Clamp01((value - min) / Length()); }
  float CurrentPercentage() const { return IsZeroLength() ? 0 : CurrentOffset() / Length(); }

  float GetRandom() const;
  /// Below max.
  int IntRandom() const;

  /// These move the bounds and leave the current value.
  void Negate() { min = -std::exchange(max, -min); }
  void Offset(float distance);
  void Scale(float factor);
  void Spread(float amount);
  /// Puts the bounds in order.
  static void Sort(Range& range);

  std::string ToString() const;

 private:
  static float Ratio(float dividend, float divisor);

  float current_ = 0;
};

}  // namespace nuvo
