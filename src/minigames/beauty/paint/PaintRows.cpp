#include "minigames/beauty/paint/PaintRows.h"

#include <bit>
#include <cstring>

// The helpers below pass vectors by value but are all inlined into the row functions, so how a call would pass them
// does not matter.
#pragma clang diagnostic ignored "-Wpsabi"

namespace nuvo::PaintRows {
namespace {

static_assert(std::endian::native == std::endian::little && sizeof(Color32) == 4, "alpha must be a pixel's top byte");

// Eight pixels are worked on at once. For arithmetic they are split in two: red and blue, and green and alpha, each
// channel in 16 bits, which hold every product that occurs here. A processor with 256-bit vectors takes a block in one
// instruction; the others, in two.
constexpr int kBlock = 8;
using Block = uint32_t __attribute__((vector_size(4 * kBlock)));
using Channels = uint16_t __attribute__((vector_size(4 * kBlock)));
using SmallChannels = int16_t __attribute__((vector_size(4 * kBlock)));  // Every processor compares these quickly.
using Bytes = uint8_t __attribute__((vector_size(kBlock)));

// Each row function is also built for processors with AVX2, and the loader picks the one that the machine runs. Not
// under the address or thread sanitizer, whose shared libraries are relocated before the processor's features are
// known and before the sanitizer's runtime is ready, so that the choice would be no function at all.
#if defined(__has_feature) && (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
#define NUVO_ROW_FUNCTION
#else
#define NUVO_ROW_FUNCTION __attribute__((target_clones("avx2", "default")))
#endif

/// `count` elements, and zeros after them.
template <class Vector, class T>
Vector Load(const T* from, int count) {
  Vector vector{};
  std::memcpy(&vector, from, count * sizeof(T));
  return vector;
}

void Store(Color32* to, Block pixels, int count) { std::memcpy(static_cast<void*>(to), &pixels, count * sizeof *to); }

Channels RedAndBlue(Block pixels) { return Channels(pixels) & 255; }
Channels GreenAndAlpha(Block pixels) { return Channels(pixels) >> 8; }
Block Alpha(Block pixels) { return pixels >> 24; }
Channels ForBothChannels(Block value) { return Channels(value | value << 16); }
Block Join(Channels redAndBlue, Channels greenAndAlpha) { return Block(redAndBlue | greenAndAlpha << 8); }
Block WithAlpha(Block pixels, Block alpha) { return (pixels & 0xffffff) | alpha << 24; }

/// Of numbers below 32768.
template <class Vector>
Vector Min(Vector a, Vector b) {
  return Vector(SmallChannels(a) < SmallChannels(b) ? SmallChannels(a) : SmallChannels(b));
}

Channels Overlay(Channels base, Channels top) {
  // The light half is the dark half's formula on inverted values. Both factors for the top are the same over a row,
  // and so are worked out once.
  const Channels isLight = Channels(SmallChannels(base) > 127), invert = isLight & 255;
  return ((base ^ invert) * (isLight ? 2 * (top ^ 255) : 2 * top) / 255) ^ invert;
}

/// Calls `step(first, count)` with counts that the compiler knows, so that loads and stores are single instructions.
template <class Step>
[[gnu::always_inline]] inline void InBlocks(int count, Step step) {
  int first = 0;
  for (; first + kBlock <= count; first += kBlock) step(first, std::integral_constant<int, kBlock>());
  for (; first < count; ++first) step(first, std::integral_constant<int, 1>());
}

/// Changes the layer where the dab covers it, to `touch(old, coverage, x, n)`. A block that the dab leaves alone is
/// neither computed nor written, which spares the transparent corners of a round brush.
template <class Touch>
[[gnu::always_inline]] inline void TouchRow(Color32* layer, const DabRow& dab, int count, Touch touch) {
  // Copies, which the stores cannot change, so that the compiler keeps them in registers.
  const uint8_t *const shape = dab.shape, *const gate = dab.gate;
  InBlocks(count, [&](int x, auto n) __attribute__((always_inline)) {
    const Bytes coverage = Load<Bytes>(shape + x, n) & Bytes(Load<Bytes>(gate + x, n) != 0);
    if (std::bit_cast<uint64_t>(coverage) != 0)
      Store(layer + x, touch(Load<Block>(layer + x, n), __builtin_convertvector(coverage, Block), x, n), n);
  });
}

}  // namespace

NUVO_ROW_FUNCTION void Paint(Color32* layer, const DabRow& dab, int count) {
  const Block top = Block{} + std::bit_cast<uint32_t>(dab.mix);
  const Color32* const pattern = dab.pattern;
  TouchRow(layer, dab, count, [&](Block old, Block cover, int x, auto n) __attribute__((always_inline)) {
    const Block base = Load<Block>(pattern + x, n);
    const Block color =
        Join(Overlay(RedAndBlue(base), RedAndBlue(top)), Overlay(GreenAndAlpha(base), GreenAndAlpha(top)));
    return cover == 0 ? old : WithAlpha(color, Min(Alpha(base), Alpha(old) + cover));
  });
}

NUVO_ROW_FUNCTION void Erase(Color32* layer, const DabRow& dab, int count) {
  TouchRow(layer, dab, count, [](Block old, Block cover, int, auto) __attribute__((always_inline)) {
    return WithAlpha(old, Alpha(old) - Min(Alpha(old), cover));
  });
}

NUVO_ROW_FUNCTION void Composite(const ShownRow& shown, int count) {
  const auto [target, layers, origin] = shown;
  InBlocks(count, [=](int x, auto n) __attribute__((always_inline)) {
    Channels redAndBlue{}, greenAndAlpha{}, left = Channels{} + 255;
    const auto add = [&](Block pixels, Channels weight) {
      redAndBlue += weight * RedAndBlue(pixels);
      greenAndAlpha += weight * GreenAndAlpha(pixels);
    };
    for (const Color32* layer : layers) {
      const Block pixels = Load<Block>(layer + x, n);
      const Channels weight = Min(ForBothChannels(Alpha(pixels)), left);
      add(pixels, weight);
      left -= weight;
    }
    const Block under = Load<Block>(origin + x, n);
    add(under, left);
    const Block alpha = 255 - Min(Block(left) >> 16, 255 - Alpha(under));
    Store(target + x, WithAlpha(Join(redAndBlue / 255, greenAndAlpha / 255), alpha), n);
  });
}

}  // namespace nuvo::PaintRows
