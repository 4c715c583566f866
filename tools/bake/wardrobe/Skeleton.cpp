/*
 * Reads the figure's bones into one flat list and answers questions about it by index. Each
 * right-side bone is followed at once by its left twin, and parents precede children, which the
 * lookups and paths rely on.
 */
#include "tools/bake/wardrobe/Skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace nuvo::bake {
namespace {

// "R Hand" becomes "L Hand"; other names come back unchanged, which marks a bone without a twin.
std::string OnLeft(const std::string& name) { return name.starts_with("R ") ? "L" + name.substr(1) : name; }

}  // namespace

std::string Bone::NodeName() const { return parent < 0 ? "Bip001" : "Bip001 " + name; }

Skeleton::Skeleton(const Table& figure) {
  for (const auto& [name, row] : figure.at("bones").items()) {
    const glm::mat4 space =
        row.contains("limb") ? Placement(Named(figure.at("limbs"), row["limb"], "limb")) : glm::mat4(1);
    const glm::vec3 position = space * glm::vec4(ToVector(row.at("at")), 1), travel = VectorOr(row, "travel");
    const std::string parent = row.value("parent", "");
    const int index = int(bones_.size());
    const bool hasTwin = OnLeft(name) != name;
    // A bone at index 7 with a twin points to 8, and the twin back to 7. IndexOf throws if the
    // parent hasn't been read yet.
    bones_.push_back({name, parent.empty() ? -1 : IndexOf(parent), position, travel, index + hasTwin});
    if (hasTwin)
      bones_.push_back({OnLeft(name), IndexOf(OnLeft(parent)), position * glm::vec3(-1, 1, 1), travel, index});
  }
}

int Skeleton::IndexOf(const std::string& name) const {
  const auto found = std::ranges::find(bones_, name, &Bone::name);
  if (found == bones_.end()) throw std::runtime_error("no bone is named \"" + name + "\"");
  return int(found - bones_.begin());
}

// Subtraction is enough because no bone is turned in the bind pose.
glm::vec3 Skeleton::LocalPosition(int index) const {
  const Bone& bone = bones_[index];
  return bone.parent < 0 ? bone.position : bone.position - bones_[bone.parent].position;
}

std::string Skeleton::PathOf(int index) const {
  const Bone& bone = bones_[index];
  return bone.parent < 0 ? bone.NodeName() : PathOf(bone.parent) + "/" + bone.NodeName();
}

}  // namespace nuvo::bake
