#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/OutlineTriangles.h"

namespace nuvo {
class Material;

/// Triangles, with what a skeleton and morphs need to move them. Seen from the front, a triangle's corners run
/// clockwise.
///
/// As a resource: the first mesh of `<path>.glb`.
struct Mesh {
  struct Submesh {
    uint32_t firstIndex = 0, indexCount = 0;
  };
  /// Fewer triangles over the same vertices, for where a submesh is small on the screen.
  struct Lighter {
    Submesh triangles;  ///< In `lighterIndices`.
    float error = 0;    ///< How far its surface may stray from the full one, in the mesh's units.
  };
  struct Influence {
    std::array<uint16_t, 4> bones{};
    Vec4 weights{0};
  };
  /// What a morph channel adds at 100 percent. Only the vertices that it moves are listed.
  struct MorphOffset {
    uint32_t vertex;
    Vec3 position, normal;
  };

  static std::shared_ptr<Mesh> LoadResource(const std::string& path);

  /// A submesh's triangles: its lightest version that strays no further than `mostError` (in the mesh's units), or
  /// the full one.
  std::span<const uint32_t> Triangles(size_t submesh, float mostError) const {
    Submesh triangles = submeshes.at(submesh);
    const std::vector<uint32_t>* from = &indices;
    if (submesh < lighter.size())
      for (const Lighter& version : lighter[submesh])
        if (version.error <= mostError) triangles = version.triangles, from = &lighterIndices;
    return std::span(*from).subspan(triangles.firstIndex, triangles.indexCount);
  }

  /// Call it after changing `positions`.
  void MeasureBounds() {
    bounds = {};
    for (const Vec3 position : positions) bounds.Add(position);
  }

  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  ///< One for each position, like the next three; or none.
  std::vector<Vec2> uvs;
  std::vector<Color32> colors;
  std::vector<Influence> influences;
  std::vector<uint32_t> indices;
  std::vector<Submesh> submeshes;
  /// For each submesh, its lighter versions from the finest to the lightest; empty where it has none.
  std::vector<std::vector<Lighter>> lighter;
  std::vector<uint32_t> lighterIndices;
  /// Found as the mesh is read; without them its outline is drawn from all of its triangles.
  MeshPlaces places;
  Bounds bounds;

  std::vector<std::string> boneNames;
  std::vector<Mat4> bindPoses;  ///< From the mesh's space to each bone's.
  std::vector<std::vector<MorphOffset>> morphs;

  /// Those that its file gave the submeshes; a renderer with none of its own draws with these.
  std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace nuvo
