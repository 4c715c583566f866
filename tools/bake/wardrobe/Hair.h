#pragma once

#include <vector>

#include "tools/bake/wardrobe/Surface.h"

namespace nuvo::bake {

/// Where hair lies. A place on it is a turn (degrees from the nose towards her right), a drop (degrees from the crown;
/// past 90 it hangs straight down, as far per degree) and a lift above it.
class Scalp {
 public:
  /// From "at" and "radii".
  explicit Scalp(const Table& table) : centre_(VectorOr(table, "at")), radii_(VectorOr(table, "radii")) {}

  glm::vec3 Point(glm::vec3 place) const;
  /// The space of something pinned on there: z points out and y to the crown.
  glm::mat4 Frame(glm::vec3 place) const;

  /// Flat locks through "lock", rows of [turn, drop, lift, half width, half thickness], one for each turn of "fan".
  std::vector<Surface> Locks(const Table& piece) const;
  /// The sheet of hair under the locks, from the crown to "mane", rows of [turn, drop].
  Surface Mane(const Table& piece) const;

 private:
  glm::vec3 Outwards(glm::vec3 place) const;

  glm::vec3 centre_, radii_;
};

}  // namespace nuvo::bake
