/*
 * Turns scalp places into points, pinning frames and hair surfaces. Locks, mane and frames all go
 * through Scalp::Point, so they agree on where the head lies. Locks hands its rings to Sweep,
 * while Mane maps its whole sheet itself.
 */
#include "tools/bake/wardrobe/Hair.h"

#include <glm/gtc/constants.hpp>

#include "tools/bake/wardrobe/Solids.h"

namespace nuvo::bake {
namespace {

/// The drop at the bottom of the hair's print. All locks share it, so their highlights line up in a ring.
constexpr float kPrintDrop = 300;

}  // namespace

glm::vec3 Scalp::Outwards(glm::vec3 place) const {
  const float turn = glm::radians(place.x), drop = glm::radians(std::min(place.y, 90.f));
  return {std::sin(turn) * std::sin(drop), std::cos(drop), std::cos(turn) * std::sin(drop)};
}

glm::vec3 Scalp::Point(glm::vec3 place) const {
  // Past 90 degrees the direction stays level and the rest becomes length: with radii_.y at 0.1, a
  // drop of 150 hangs 0.105 below the centre.
  const float hang = radii_.y * glm::radians(std::max(place.y - 90, 0.f));
  return centre_ + (radii_ + place.z) * Outwards(place) - glm::vec3(0, hang, 0);
}

glm::mat4 Scalp::Frame(glm::vec3 place) const {
  glm::mat4 frame = Turn({std::min(place.y, 90.f) - 90, place.x, 0});
  frame[3] = glm::vec4(Point(place), 1);
  return frame;
}

std::vector<Surface> Scalp::Locks(const Table& piece) const {
  const glm::vec3 fan = VectorOr(piece, "fan", {0, 0, 1});
  // This bend curves a flat lock round the head's half width; the piece's own entries override
  // both defaults.
  Table style = {{"around", 4}, {"bend", 1 / radii_.x}};
  style.update(piece);
  std::vector<Surface> locks;
  for (int i = 0; i < int(fan.z); ++i) {
    const float turn = glm::mix(fan.x, fan.y, i / std::max(fan.z - 1, 1.f));
    // Neighbours differ in length and lie alternately over and under, which draws a line between them.
    const float extraDrop = piece.value("vary", 0.f) * std::sin(2.4f * i + 1), extraLift = 0.004f * (i % 2);
    const Table& rows = piece["lock"];
    std::vector<Ring> rings;
    std::vector<glm::vec3> places;
    for (const Table& row : rows) {
      const float along = float(rings.size()) / (rows.size() - 1);
      // Squaring `along` keeps the root in place and moves mostly the tip. A lock needs at least
      // two rows for `along` to run from 0 to 1.
      places.push_back(ToVector(row) + glm::vec3(turn, extraDrop * along * along, extraLift));
      rings.push_back({Point(places.back()), row.at(3), row.at(4), Outwards(places.back())});
    }
    Surface& lock = locks.emplace_back(Sweep(rings, style));
    // The sine follows Sweep's sideways offset, so front and back of a lock show the same print.
    // `places` is copied because the surface outlives this pass.
    lock.uv = [places](float u, float v) {
      return glm::vec2(0.5f + 0.5f * std::sin(glm::two_pi<float>() * u), Spline(places, v).y / kPrintDrop);
    };
  }
  return locks;
}

Surface Scalp::Mane(const Table& piece) const {
  const glm::vec2 arc = VectorOr(piece, "arc", {-180, 180, 0}), ridges = VectorOr(piece, "ridges", {14, 0, 0});
  const auto place = [=, hairline = Profile(piece["mane"]), lift = Profile(piece.value("lifts", Table::array()))](
                         float u, float v) {
    const float turn = glm::mix(arc.x, arc.y, u), drop = v * hairline.AtAngle(turn);
    // Ridges grow from nothing at the crown to full height at a drop of 40, so the columns still
    // meet in one point there.
    const float ridge = std::abs(std::sin(glm::pi<float>() * ridges.x * u)) * std::min(drop / 40, 1.f);
    return glm::vec3(turn, drop, lift(drop) + ridges.y * ridge);
  };
  // The point function holds `this`, so the scalp must outlive the surface.
  return {.point = [=, this](float u, float v) { return Point(place(u, v)); },
          .uv = [=](float u, float v) { return glm::vec2(ridges.x * u, place(u, v).y / kPrintDrop); },
          .around = piece.value("around", int(ridges.x) * (ridges.y > 0 ? 3 : 2)),
          .along = piece.value("along", 9)};
}

}  // namespace nuvo::bake
