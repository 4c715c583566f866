/*
 * Gives limbs their surface and decides which bones carry a point. Both work by height in the
 * space that the table places, top first: Binding takes points of the doll into that space, and
 * Limb takes its rings out of it.
 */
#include "tools/bake/wardrobe/Limb.h"

#include <algorithm>

namespace nuvo::bake {

Binding::Binding(const Table& table, const Skeleton& skeleton)
    : skeleton_(&skeleton), toLimb_(inverse(Placement(table))), straddle_(table.value("straddle", 0.f)) {
  for (const Table& row : table.at("bones")) {
    // A row that names a second bone must give its share too: with 0.3, the first bone keeps 0.7.
    const float share = row.size() > 2 ? row.at(3).get<float>() : 0;
    Weights weights{{skeleton.IndexOf(row.at(1)), 1 - share}};
    if (share > 0) weights[skeleton.IndexOf(row[2])] = share;
    stops_.push_back({row[0], weights});
  }
}

Weights Binding::At(glm::vec3 point) const {
  const float height = (toLimb_ * glm::vec4(point, 1)).y;
  // Stops must run from top to bottom. Points beyond either end take the end stop whole. Between
  // stops at 0.5 and 0.3, a height of 0.35 gives t = 0.75, so the lower stop gets three quarters.
  const auto below = std::ranges::find_if(stops_, [&](const Stop& stop) { return stop.height < height; });
  const Stop& upper = below == stops_.begin() ? *below : below[-1];
  const Stop& lower = below == stops_.end() ? upper : *below;
  const float t = &upper == &lower ? 0 : (upper.height - height) / (upper.height - lower.height);
  const float onRight = straddle_ > 0 ? glm::smoothstep(-straddle_, straddle_, point.x) : 1;
  Weights weights;
  for (const auto& [stop, share] : {std::pair{&upper, 1 - t}, {&lower, t}}) {
    for (const auto& [bone, weight] : stop->weights) {
      // Adding, not assigning, matters: both stops may name the same bone, and a bone that is its
      // own twin collects both sides' parts. The total stays the same.
      weights[bone] += weight * share * onRight;
      weights[(*skeleton_)[bone].twin] += weight * share * (1 - onRight);
    }
  }
  return weights;
}

Limb::Limb(const Table& table)
    : placement_(Placement(table)),
      x_(table.at("rings"), 1),
      z_(table["rings"], 2),
      wide_(table["rings"], 3),
      deep_(table["rings"], 4),
      squareness_(table.value("squareness", 2.f)),
      columns_(table.at("around")),
      top_(table["rings"].front()[0]),
      bottom_(table["rings"].back()[0]),
      joints_(table.value("joints", std::vector<float>())) {}

glm::vec3 Limb::Point(float angle, float height) const {
  glm::vec2 round(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
  // Moves the point out to the superellipse: with squareness 4, the direction at 45 degrees goes
  // from 0.707 to 0.841 on both axes. At 2 the divisor would be 1.
  if (squareness_ != 2) {
    round /=
        std::pow(std::pow(std::abs(round.x), squareness_) + std::pow(std::abs(round.y), squareness_), 1 / squareness_);
  }
  return placement_ * glm::vec4(x_(height) + wide_(height) * round.x, height, z_(height) + deep_(height) * round.y, 1);
}

glm::vec3 Limb::Normal(float angle, float height) const {
  constexpr float kStep = 0.0004f;
  // Where a limb closes to a point, its normal runs along it.
  if (wide_(height) < 1e-5f) return placement_[1] * (height > (top_ + bottom_) / 2 ? 1.f : -1.f);
  // Down crossed with the way angles grow points outwards; swapping the two would turn the normals
  // in.
  return normalize(cross(Point(angle, height - kStep) - Point(angle, height + kStep),
                         Point(angle + 1, height) - Point(angle - 1, height)));
}

float Limb::FrontAt(float x, float height) const {
  // Solves the ring's equation for depth, with x measured from the doll's middle: at 0.6 of the
  // half width, an ellipse reaches 0.8 of its depth. Beyond the side it stays at the ring's
  // centre.
  const float across = std::min(std::abs(x) / wide_(height), 1.f);
  return z_(height) + deep_(height) * std::pow(1 - std::pow(across, squareness_), 1 / squareness_);
}

}  // namespace nuvo::bake
