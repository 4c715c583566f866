#pragma once

#include <string>
#include <vector>

#include "tools/bake/wardrobe/Tables.h"

namespace nuvo::bake {

/// In the bind pose no bone is turned, so a place says all about it.
struct Bone {
  /// As the tables write it: "R Hand".
  std::string name;
  /// Index of the parent, which comes earlier; -1 for the hip.
  int parent = -1;
  /// In the doll's space.
  glm::vec3 position{};
  /// For a slider of the face: how far it has moved when its expression is full. A vertex that should move less gets
  /// that share of its weight, so one bone bends a whole lid or lip.
  glm::vec3 travel{};
  /// The same bone of the other side, or itself.
  int twin = 0;

  /// As the game knows it: "Bip001 R Hand".
  std::string NodeName() const;
};

/// The bones that every doll has, from content/wardrobe/figure.jsonc.
class Skeleton {
 public:
  explicit Skeleton(const Table& figure);

  const std::vector<Bone>& Bones() const { return bones_; }
  const Bone& operator[](int index) const { return bones_[index]; }
  /// Throws if there is no such bone.
  int IndexOf(const std::string& name) const;
  /// The place within its parent.
  glm::vec3 LocalPosition(int index) const;
  /// "Bip001/Bip001 Spine/...".
  std::string PathOf(int index) const;

 private:
  std::vector<Bone> bones_;
};

}  // namespace nuvo::bake
