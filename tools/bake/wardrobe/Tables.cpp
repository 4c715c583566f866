/*
 * Reads the wardrobe's JSON and turns its numbers into vectors, transforms and curves. ToVector is
 * the base of the transforms: VectorOr supplies defaults around it, and Placement joins three such
 * vectors. A Profile is fitted once, when it is built from its rows, and after that is only
 * evaluated. Bad data ends in an exception with a message for whoever edits the tables.
 */
#include "tools/bake/wardrobe/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace nuvo::bake {

Table ReadTable(const fs::path& file) {
  try {
    return Table::parse(ReadFile(file), nullptr, true, true);
  } catch (const Table::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error.what()));
  }
}

const Table& Named(const Table& table, const std::string& name, std::string_view kind) {
  if (!table.contains(name)) throw std::runtime_error(fmt::format("no {} is named \"{}\"", kind, name));
  return table[name];
}

glm::vec3 ToVector(const Table& value) {
  if (value.is_number()) return glm::vec3(value.get<float>());
  // Starts at zero, so a list of two numbers leaves z at 0 and an empty list gives the origin.
  glm::vec3 vector{};
  for (int i = 0; i < std::min<int>(3, value.size()); ++i) vector[i] = value.at(i);
  return vector;
}

glm::vec3 VectorOr(const Table& table, const char* name, glm::vec3 fallback) {
  return table.contains(name) ? ToVector(table[name]) : fallback;
}

glm::mat4 Turn(glm::vec3 degrees) {
  const glm::vec3 angles = glm::radians(degrees);
  return rotate(rotate(rotate(glm::mat4(1), angles.y, {0, 1, 0}), angles.x, {1, 0, 0}), angles.z, {0, 0, 1});
}

glm::mat4 Placement(const Table& table) {
  // Applied to a point from right to left: scale, then turn, then move, so "at" is not itself
  // scaled or turned.
  return scale(translate(glm::mat4(1), VectorOr(table, "at")) * Turn(VectorOr(table, "turn")),
               VectorOr(table, "scale", glm::vec3(1)));
}

Profile::Profile(const Table& rows, size_t column) {
  for (const Table& row : rows) knots_.push_back({row.at(0), row.at(column), 0});
  // A single row needs no slope: the function is then that row's value everywhere.
  if (knots_.size() < 2) return;
  if (knots_.front().x > knots_.back().x) std::ranges::reverse(knots_);
  std::vector<float> chords;
  for (size_t i = 1; i < knots_.size(); ++i) {
    // Equal x values throw too, which keeps the division below from dividing by zero.
    if (knots_[i].x <= knots_[i - 1].x) throw std::runtime_error("rows are out of order: " + rows.dump());
    chords.push_back((knots_[i].y - knots_[i - 1].y) / (knots_[i].x - knots_[i - 1].x));
  }
  knots_.front().slope = chords.front();
  knots_.back().slope = chords.back();
  for (size_t i = 1; i < chords.size(); ++i) {
    // A weighted harmonic mean of the chords keeps the curve monotone between rows.
    if (chords[i - 1] * chords[i] <= 0) continue;
    const float before = knots_[i].x - knots_[i - 1].x, after = knots_[i + 1].x - knots_[i].x;
    // With rows one apart and chords of 1 and 3, this gives 3 * 2 / (3 / 1 + 3 / 3) = 1.5, nearer
    // to the flatter chord. Where the chords change sign or one is level, the slope stays 0.
    knots_[i].slope = 3 * (before + after) / ((2 * after + before) / chords[i - 1] + (after + 2 * before) / chords[i]);
  }
}

float Profile::operator()(float x) const {
  if (knots_.empty()) return 0;
  if (x <= knots_.front().x) return knots_.front().y;
  if (x >= knots_.back().x) return knots_.back().y;
  // The two tests above leave x strictly inside the rows, so there is a knot on either side of it.
  const auto next = std::ranges::upper_bound(knots_, x, {}, &Knot::x);
  const Knot &a = next[-1], &b = *next;
  const float span = b.x - a.x, t = (x - a.x) / span, s = 1 - t;
  return s * s * ((1 + 2 * t) * a.y + t * span * a.slope) + t * t * ((3 - 2 * t) * b.y - s * span * b.slope);
}

// The remainder lies from -180 to 180, so 270 becomes -90 and is looked up as 90.
float Profile::AtAngle(float degrees) const { return (*this)(std::abs(std::remainder(degrees, 360.f))); }

glm::vec3 Spline(const std::vector<glm::vec3>& points, float t, bool isLoop) {
  const int count = int(points.size()), spans = isLoop ? count : count - 1;
  if (count < 2) throw std::runtime_error("a curve needs two points");
  const auto point = [&](int i) {
    if (isLoop) return points[(i % count + count) % count];
    if (i < 0) return 2.f * points[0] - points[1];
    return i < count ? points[i] : 2.f * points[count - 1] - points[count - 2];
  };
  // On an open curve t = 1 falls on the last span with s = 1, not on a span past the end. A loop
  // needs no clamp, since its indices wrap round.
  const int below = int(std::floor(t * spans)), i = isLoop ? below : std::clamp(below, 0, spans - 1);
  const float s = t * spans - i;
  const glm::vec3 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
  return b + 0.5f * s * (c - a + s * (2.f * a - 5.f * b + 4.f * c - d + s * (3.f * (b - c) + d - a)));
}

}  // namespace nuvo::bake
