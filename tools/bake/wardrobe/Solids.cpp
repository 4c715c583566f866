/*
 * Builds the parametric solids that pieces are made of. Each function returns a Surface whose
 * closures hold copies of their inputs, with u running round and v along or from pole to pole.
 * Hoop is a closed Sweep along the same kind of outline that Puff fills.
 */
#include "tools/bake/wardrobe/Solids.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <limits>

namespace nuvo::bake {
namespace {

constexpr float kTurn = glm::two_pi<float>();

/// The outline's points, counter-clockwise and stretched by "size".
std::vector<glm::vec3> Rim(const Table& outline, const Table& style) {
  std::vector<glm::vec3> rim;
  for (const Table& point : outline) rim.push_back(ToVector(point) * VectorOr(style, "size", glm::vec3(1)));
  float area = 0;
  for (size_t i = 0; i < rim.size(); ++i) area += cross(rim[i], rim[(i + 1) % rim.size()]).z;
  // The sum is twice the signed area, negative for a clockwise outline. Reversing it keeps Puff's
  // normals pointing out, even when "size" mirrors the points.
  if (area < 0) std::ranges::reverse(rim);
  return rim;
}

}  // namespace

Surface Sweep(const std::vector<Ring>& rings, const Table& style) {
  std::vector<glm::vec3> centres, radii, fronts;
  float length = 0;
  for (const Ring& ring : rings) {
    if (!centres.empty()) length += distance(centres.back(), ring.centre);
    centres.push_back(ring.centre);
    radii.emplace_back(ring.wide, ring.deep, 0);
    fronts.push_back(ring.front);
  }
  const glm::vec2 pleats = VectorOr(style, "pleats"), bulges = VectorOr(style, "bulges");
  const glm::vec2 wave = VectorOr(style, "wave");
  const float twist = style.value("twist", 0.f), bend = style.value("bend", 0.f);
  const bool isLoop = style.value("loop", false);
  const auto point = [=](float u, float v) {
    const glm::vec3 tangent = normalize(Spline(centres, v + 0.01f, isLoop) - Spline(centres, v - 0.01f, isLoop));
    // The ring's front only steers: it is made square to the tube here, so it must not run
    // parallel to it.
    const glm::vec3 side = normalize(cross(Spline(fronts, v, isLoop), tangent)), front = cross(tangent, side);
    // Pleats wind round by `twist` turns over the length, and close at the seam only if their
    // number is whole. Bulges of [3, 0.2] swell the tube between 0.9 and 1.1 of its radius, three
    // times.
    const float swell = (1 + pleats.y * std::cos(kTurn * pleats.x * (u + twist * v))) *
                        (1 + bulges.y * (std::abs(std::sin(kTurn * bulges.x * v / 2)) - 0.5f));
    // A spline can dip below zero between rings, and a negative radius would turn the tube inside
    // out.
    glm::vec2 offset =
        glm::vec2(max(Spline(radii, v, isLoop), 0.f)) * swell * glm::vec2(std::sin(kTurn * u), std::cos(kTurn * u));
    // A parabola close to a circle of radius 1 / bend: with bend 10, a point 0.03 to the side
    // drops back 0.0045.
    offset.y -= bend * offset.x * offset.x / 2;
    // The sway fades in, so the first 0.15 of the tube stays where its rings put it.
    offset.x += wave.y * glm::smoothstep(0.15f, 0.5f, v) * std::sin(kTurn * wave.x * v);
    return Spline(centres, v, isLoop) + side * offset.x + front * offset.y;
  };
  const float strands = std::max(pleats.x, 2.f);
  // The print twists along with the pleats. With "along" at 0, the rows are chosen later, by how
  // much the surface curves.
  return {.point = point,
          .uv = [=](float u, float v) { return glm::vec2(strands * (u + twist * v) + 0.5f, 0.08f + v * length); },
          .around = style.value("around", std::max(8, 4 * int(pleats.x))),
          .along = style.value("along", 0)};
}

Surface Ball(glm::vec3 radii, const Table& style) {
  const glm::vec2 bumps = VectorOr(style, "bumps");
  const int around = style.value("around", 8);
  const auto point = [=](float u, float v) {
    const float down = v * kTurn / 2;
    // The first sine flattens the bumps towards the poles, where all columns must meet in one
    // point. The seam closes only if bumps.x is whole.
    const float bump = std::sin(down) * std::cos(kTurn * u * bumps.x) * std::cos(down * bumps.x);
    return radii * (1 + bumps.y * bump) *
           glm::vec3(std::sin(kTurn * u) * std::sin(down), std::cos(down), std::cos(kTurn * u) * std::sin(down));
  };
  return {.point = point,
          .uv = [](float u, float v) { return glm::vec2(6 * u, 0.02f + 0.4f * v); },
          .around = around,
          .along = style.value("along", (around + 1) / 2)};
}

Surface Puff(const Table& outline, const Table& style) {
  const float depth = style.value("depth", 0.3f), bend = style.value("bend", 0.f);
  const std::vector<glm::vec3> rim = Rim(outline, style);
  const auto point = [=](float u, float v) {
    // Each layer is the rim shrunk towards the origin, full size at v = 0.5, so the outline must
    // surround the origin.
    const glm::vec3 flat = Spline(rim, u, true) * std::sin(v * kTurn / 2);
    return flat + glm::vec3(0, 0, depth * std::cos(v * kTurn / 2) - bend * flat.x * flat.x / 2);
  };
  Surface surface{
      .point = point, .around = style.value("around", int(outline.size())), .along = style.value("along", 4)};
  // A picture laid flat over the outline, as over a nail or a badge, its top at the outline's top.
  if (style.value("flat", false)) {
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : rim) {
      low = glm::min(low, glm::vec2(corner));
      high = glm::max(high, glm::vec2(corner));
    }
    // Depth is ignored, so front and back show the same picture. From -0.2 to 0.2, an x of 0.1
    // maps to 0.75; the floor avoids dividing by zero.
    surface.uv = [=](float u, float v) { return (glm::vec2(point(u, v)) - low) / glm::max(high - low, 1e-6f); };
  }
  return surface;
}

Surface Hoop(const Table& outline, const Table& style) {
  const float radius = style.at("radius");
  std::vector<Ring> rings;
  for (const glm::vec3& point : Rim(outline, style)) rings.push_back({point, radius, radius});
  // Only "along" is passed on; "size" has already been applied by Rim.
  return Sweep(rings, {{"loop", true}, {"around", 5}, {"along", style.value("along", 2 * int(outline.size()))}});
}

}  // namespace nuvo::bake
