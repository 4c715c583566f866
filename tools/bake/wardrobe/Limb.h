#pragma once

#include <map>
#include <vector>

#include "tools/bake/wardrobe/Skeleton.h"

namespace nuvo::bake {

/// Each bone's share of a vertex, by the bone's index.
using Weights = std::map<int, float>;

/// Says which bones carry a point, by how far along a limb it lies.
class Binding {
 public:
  /// From "bones", rows of [height, bone, bone that shares, its share], in the space that `table` places.
  Binding(const Table& table, const Skeleton& skeleton);

  /// `point` is in the doll's space, on her right side for a limb that she has two of.
  Weights At(glm::vec3 point) const;

 private:
  struct Stop {
    float height;
    Weights weights;
  };
  const Skeleton* skeleton_;
  glm::mat4 toLimb_;
  std::vector<Stop> stops_;
  /// For a skirt: the width over which it passes from one leg to the other.
  float straddle_;
};

/// A part of the body as a stack of rings. Skin and clothes are all cut from these.
class Limb {
 public:
  /// From "rings", rows of [height, x, z, half width, half depth], top first.
  explicit Limb(const Table& table);

  /// In the doll's space. Angle 0 is the front and 90 her right.
  glm::vec3 Point(float angle, float height) const;
  glm::vec3 Normal(float angle, float height) const;
  /// How far forward the surface is, seen from the front. For an upright limb.
  float FrontAt(float x, float height) const;
  float HalfWidth(float height) const { return wide_(height); }
  /// How many columns of triangles go round it.
  float Columns() const { return columns_; }
  /// The heights, top first, at which it needs rows to bend well.
  const std::vector<float>& Joints() const { return joints_; }

 private:
  glm::mat4 placement_;
  Profile x_, z_, wide_, deep_;
  /// 2 makes the rings ellipses; more makes them boxier.
  float squareness_;
  float columns_;
  float top_, bottom_;
  std::vector<float> joints_;
};

}  // namespace nuvo::bake
