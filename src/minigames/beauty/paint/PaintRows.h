#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

/// The painting arithmetic, on one row of pixels at a time. All the rows of a call have `count` elements.
namespace nuvo::PaintRows {

/// What a dab lays over a row. The shape counts only where the gate is open (not 0).
struct DabRow {
  const uint8_t* shape;
  const uint8_t* gate;
  /// Unused by erasing.
  const Color32* pattern;
  Color32 mix;
};

/// A row of the painted texture, and what it shows: the layers with paint in it, the top one first, over the origin.
struct ShownRow {
  Color32* target;
  std::span<const Color32* const> layers;
  const Color32* origin;
};

/// Where the dab covers, the layer takes the pattern's colour with `mix` overlaid, and its alpha grows by the coverage
/// up to the pattern's.
void Paint(Color32* layer, const DabRow& dab, int count);

/// The layer's alpha shrinks by the dab's coverage; its colour stays.
void Erase(Color32* layer, const DabRow& dab, int count);

/// Each layer, the top one first, takes its alpha's share of what those above left of 255; the origin gets the rest.
void Composite(const ShownRow& shown, int count);

}  // namespace nuvo::PaintRows
