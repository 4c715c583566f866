#pragma once

#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/wardrobe/Skeleton.h"

namespace nuvo::bake {

/// Where a doll's hands and feet are, how she leans and what her face does, by channel: "head", "R hand", "L blink".
/// The left side's channels are written as if for the right. content/wardrobe/poses.jsonc explains each.
using Pose = std::map<std::string, glm::vec3>;

/// Lays poses of the library over each other in turn. `names` is like "stand wave ~smile"; "~" mirrors one.
Pose Compose(const std::string& names, const Table& library);

/// A bone within its parent.
struct BonePose {
  glm::vec3 position{};
  glm::quat rotation{1, 0, 0, 0};
};

/// Bends the skeleton so that hands and feet reach their places. One for each bone.
std::vector<BonePose> Solve(const Pose& pose, const Skeleton& skeleton);

}  // namespace nuvo::bake
