#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

/// The painting arithmetic, on one row of pixels at a time. All the rows of a call have `count` elements.
namespace nuvo::PaintRows {

/// The shape where the gate is open, and 0 elsewhere; answers whether any of it is not 0.
bool Cover(uint8_t* coverage, const uint8_t* shape, const uint8_t* gate, int count);

/// Where `coverage` is not 0, the layer takes the pattern's colour with `mix` overlaid, and its alpha grows by the
/// coverage up to the pattern's.
void Paint(Color32* layer, const uint8_t* coverage, const Color32* pattern, Color32 mix, int count);

/// The layer's alpha shrinks by the coverage; its colour stays.
void Erase(Color32* layer, const uint8_t* coverage, int count);

/// Each layer, the top one first, takes its alpha's share of what those above left of 255; the origin gets the rest.
void Composite(Color32* target, std::span<const Color32* const> layers, const Color32* origin, int count);

}  // namespace nuvo::PaintRows
