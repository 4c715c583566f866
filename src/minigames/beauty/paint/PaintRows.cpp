#include "minigames/beauty/paint/PaintRows.h"

#include <bit>
#include <cstring>

namespace nuvo::PaintRows {
namespace {

static_assert(std::endian::native == std::endian::little && sizeof(Color32) == 4, "alpha must be a pixel's top byte");

// Four pixels are worked on at once. For arithmetic they are split in two: red and blue, and green and alpha, each
// channel in 16 bits, which hold every product that occurs here.
constexpr int kQuad = 4;
using Quad = uint32_t __attribute__((vector_size(16)));
using Channels = uint16_t __attribute__((vector_size(16)));
using SmallChannels = int16_t __attribute__((vector_size(16)));  // Every processor compares these quickly.
using Bytes = uint8_t __attribute__((vector_size(kQuad)));

/// `count` elements, and zeros after them.
template <class Vector, class T>
Vector Load(const T* from, int count) {
  Vector vector{};
  std::memcpy(&vector, from, count * sizeof(T));
  return vector;
}

void Store(Color32* to, Quad pixels, int count) { std::memcpy(static_cast<void*>(to), &pixels, count * sizeof *to); }

Quad LoadCoverage(const uint8_t* from, int count) { return __builtin_convertvector(Load<Bytes>(from, count), Quad); }

Channels RedAndBlue(Quad pixels) { return Channels(pixels) & 255; }
Channels GreenAndAlpha(Quad pixels) { return Channels(pixels) >> 8; }
Quad Alpha(Quad pixels) { return pixels >> 24; }
Channels ForBothChannels(Quad value) { return Channels(value | value << 16); }
Quad Join(Channels redAndBlue, Channels greenAndAlpha) { return Quad(redAndBlue | greenAndAlpha << 8); }
Quad WithAlpha(Quad pixels, Quad alpha) { return (pixels & 0xffffff) | alpha << 24; }

/// Of numbers below 32768.
template <class Vector>
Vector Min(Vector a, Vector b) {
  return Vector(SmallChannels(a) < SmallChannels(b) ? SmallChannels(a) : SmallChannels(b));
}

Channels Overlay(Channels base, Channels top) {
  // The light half is the dark half's formula on inverted values.
  const Channels invert = Channels(SmallChannels(base) > 127) & 255;
  return (2 * (base ^ invert) * (top ^ invert) / 255) ^ invert;
}

/// Calls `step(first, count)` with counts that the compiler knows, so that loads and stores are single instructions.
template <class Step>
void InQuads(int count, Step step) {
  int first = 0;
  for (; first + kQuad <= count; first += kQuad) step(first, std::integral_constant<int, kQuad>());
  for (; first < count; ++first) step(first, std::integral_constant<int, 1>());
}

}  // namespace

void Paint(Color32* layer, const uint8_t* coverage, const Color32* pattern, Color32 mix, int count) {
  const Quad top = Quad{} + std::bit_cast<uint32_t>(mix);
  InQuads(count, [=](int x, auto n) {
    const Quad cover = LoadCoverage(coverage + x, n), old = Load<Quad>(layer + x, n), base = Load<Quad>(pattern + x, n);
    const Quad color =
        Join(Overlay(RedAndBlue(base), RedAndBlue(top)), Overlay(GreenAndAlpha(base), GreenAndAlpha(top)));
    Store(layer + x, cover == 0 ? old : WithAlpha(color, Min(Alpha(base), Alpha(old) + cover)), n);
  });
}

void Erase(Color32* layer, const uint8_t* coverage, int count) {
  InQuads(count, [=](int x, auto n) {
    const Quad old = Load<Quad>(layer + x, n);
    Store(layer + x, WithAlpha(old, Alpha(old) - Min(Alpha(old), LoadCoverage(coverage + x, n))), n);
  });
}

void Composite(Color32* target, std::span<const Color32* const> layers, const Color32* origin, int count) {
  InQuads(count, [=](int x, auto n) {
    Channels redAndBlue{}, greenAndAlpha{}, left = Channels{} + 255;
    const auto add = [&](Quad pixels, Channels weight) {
      redAndBlue += weight * RedAndBlue(pixels);
      greenAndAlpha += weight * GreenAndAlpha(pixels);
    };
    for (const Color32* layer : layers) {
      const Quad pixels = Load<Quad>(layer + x, n);
      const Channels weight = Min(ForBothChannels(Alpha(pixels)), left);
      add(pixels, weight);
      left -= weight;
    }
    const Quad under = Load<Quad>(origin + x, n);
    add(under, left);
    const Quad alpha = 255 - Min(Quad(left) >> 16, 255 - Alpha(under));
    Store(target + x, WithAlpha(Join(redAndBlue / 255, greenAndAlpha / 255), alpha), n);
  });
}

}  // namespace nuvo::PaintRows
