#include "engine/core/Random.h"

#include <numbers>
#include <random>

#include "engine/core/Service.h"

namespace nuvo::Random {
namespace {
struct Source {
  std::mt19937 bits{std::random_device()()};
};
}  // namespace

void Seed(uint32_t seed) { Service<Source>().bits.seed(seed); }

int Range(int min, int max) {
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Service<Source>().bits);
}

float Range(float min, float max) { return min + (max - min) * Value(); }

float Value() { return float(Service<Source>().bits() >> 8) / float(1 << 24); }

Vec2 InsideUnitCircle() {
  const float angle = Range(0.f, 2 * std::numbers::pi_v<float>);
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace nuvo::Random
