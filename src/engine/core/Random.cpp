/*
 * Keeps one generator per stream in a shared Sources, started from random_device until Seed gives
 * them a repeatable start. Draws reach their generator through Bits and advance that stream alone.
 * One draw more or less therefore shifts all that follows in the same stream.
 */
#include "engine/core/Random.h"

#include <array>
#include <numbers>
#include <random>

#include "engine/core/Service.h"

namespace nuvo::Random {
namespace {

// Right only while Polls is the last enumerator.
constexpr size_t kStreams = size_t(Stream::Polls) + 1;

struct Sources {
  std::array<std::mt19937, kStreams> streams = [] {
    std::random_device device;
    std::array<std::mt19937, kStreams> unseeded;
    for (std::mt19937& stream : unseeded) stream.seed(device());
    return unseeded;
  }();
};

std::mt19937& Bits(Stream stream) { return Service<Sources>().streams[size_t(stream)]; }

}  // namespace

void Seed(uint32_t seed) {
  Bits(Stream::Game).seed(seed);
  for (size_t stream = 1; stream < kStreams; ++stream) {
    std::seed_seq mixed{seed, uint32_t(stream)};
    Bits(Stream(stream)).seed(mixed);
  }
}

int Range(int min, int max, Stream stream) {
  // An empty range draws nothing, so the stream does not advance.
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Bits(stream));
}

float Range(float min, float max, Stream stream) { return min + (max - min) * Value(stream); }

// A float holds 24 bits exactly, so the largest result is 16777215/16777216 and cannot round up to
// 1.
float Value(Stream stream) { return float(Bits(stream)() >> 8) / float(1 << 24); }

Vec2 InsideUnitCircle(Stream stream) {
  const float angle = Range(0.f, 2 * std::numbers::pi_v<float>, stream);
  // The root spreads points evenly by area: a quarter fall within radius 0.5.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value(stream));
}

}  // namespace nuvo::Random
