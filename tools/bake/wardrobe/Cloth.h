#pragma once

#include <memory>

#include "tools/bake/wardrobe/Surface.h"

namespace nuvo::bake {

/// A piece cut from a limb's rings plus an allowance, or a trim cut likewise from the piece it is sewn on.
class Cloth {
 public:
  /// `under` is the piece that a trim lies on, or null. It and the limb must outlive this.
  Cloth(const Table& piece, const Limb& limb, const Cloth* under);

  const Limb& OfLimb() const { return limb_; }
  glm::vec3 Point(float angle, float height) const;
  /// The space of something pinned on there: z points out of the cloth and y up along it.
  glm::mat4 Frame(float angle, float height) const;
  Surface ToSurface() const;

 private:
  enum class Edge { None, Top, Hem };

  float Allowance(float angle, float height) const;
  /// How deep the pleats are there, from 0 at the top to about 1 at the hem.
  float Gathering(float angle, float height) const;
  /// 1 on top of a pleat, 0 between two.
  float Crest(float angle) const;
  float Shadow(float angle, float height) const;
  /// The height that this piece's rows count from.
  float Origin(float angle) const;
  float Top(float angle) const;
  float Hem(float angle) const;
  /// The angle and height at (u, v).
  glm::vec2 Place(float u, float v) const;
  std::function<glm::vec2(float, float)> PrintMapping() const;

  const Table& piece_;
  const Limb& limb_;
  const Cloth* under_;
  Edge from_ = Edge::None;
  float top_, hem_;
  Profile allowance_, arcStart_, arcEnd_, topLine_, hemLine_;
  /// Each is a count around the whole limb and a depth.
  glm::vec2 pleats_, scallops_;
};

}  // namespace nuvo::bake
