#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/bake/wardrobe/Limb.h"

namespace nuvo::bake {

struct Vertex {
  glm::vec3 position{}, normal{};
  /// From the picture's top left.
  glm::vec2 uv{};
  /// With alpha 1 the material's colour and print show; with alpha 0, this colour alone.
  glm::vec4 color{1};
  Weights weights;
};

/// The same vertex on the doll's other side.
Vertex Mirrored(Vertex vertex, const Skeleton& skeleton);

/// What a submesh's material is made from. Colours and pictures are names, which each recolour reads its own way.
struct Finish {
  std::string shader = "Toon";
  std::string color = "main";
  /// A picture stretched over the piece, and one repeated over the cloth's colour.
  std::string picture, print;
  /// The part of `picture` that is used, in its own units: left, top, width, height. Empty for all.
  std::array<int, 4> window{};
  /// Whether `picture` is a front view that must be warped to the face's layout.
  bool isFaceLayout = false;
  float gloss = 0, shade = 1, outline = 1, queue = 0;

  bool operator==(const Finish&) const = default;
};

struct Submesh {
  Finish finish;
  /// Triangles, wound so that cross(b - a, c - a) points out.
  std::vector<uint32_t> indices;
};

/// One item's skinned mesh, in the game's space and the bind pose.
struct Model {
  std::vector<Vertex> vertices;
  std::vector<Submesh> submeshes;
  /// Sliders that stand at their full travel in this mesh's bind pose.
  std::vector<int> travelledBones;
  /// For each morph channel, how far each vertex moves.
  std::vector<std::vector<glm::vec3>> morphs;

  /// Joins the last `columns` x `rows` vertices, given row by row, into triangles of the submesh with that finish.
  /// They face the viewer for whom columns run towards +x and rows down, at +z; `isFlipped` turns them over.
  void JoinGrid(size_t columns, size_t rows, const Finish& finish, bool isFlipped = false);
};

}  // namespace nuvo::bake
