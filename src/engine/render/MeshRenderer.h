#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace nuvo {
struct Viewpoint;

/// Draws a mesh at its node. Material k draws submesh k; materials beyond the last submesh draw that one again.
class MeshRenderer : public Renderer {
 public:
  /// The vertices as they are now, valid until the next call.
  struct Pose {
    std::span<const Vec3> positions, normals;
    Mat4 toWorld{1};
    Bounds bounds;  ///< In the world.
  };

  std::shared_ptr<Mesh> mesh;
  /// Shared with whoever else holds them. While there are none, the mesh's own are used.
  std::vector<std::shared_ptr<Material>> materials;

  /// `materials`, or else the mesh's.
  std::span<const std::shared_ptr<Material>> SharedMaterials() const;
  /// The first of those, or none.
  std::shared_ptr<Material> SharedMaterial() const;
  /// Materials that are safe to change: each that is not a copy already is first replaced by one.
  std::span<const std::shared_ptr<Material>> OwnMaterials();
  std::shared_ptr<Material> OwnMaterial();

  virtual Pose CurrentPose();
  /// False only if it is surely out of sight; cheaper than CurrentPose.
  virtual bool MayShowIn(const Viewpoint& view) const { return true; }
  Bounds WorldBounds() override { return CurrentPose().bounds; }
};

/// A mesh moved by bones and morph channels. Once bound, only the bones place it, not its own node.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  /// One for each of the mesh's `boneNames`. The vertices of a missing bone stay in the bind pose, at this node.
  std::vector<Ref<Node>> bones;
  Ref<Node> skeleton;  ///< If a template sets it, the bones are bound to it from the start.

  /// Makes each bone the first active node of its name from `root` down, or `root` itself where there is none.
  void BindBones(Node& root);

  int MorphCount() const { return mesh ? int(mesh->morphs.size()) : 0; }
  /// 100 is the channel's full shape. A channel that the mesh lacks is ignored.
  void SetMorphPercent(int channel, float percent);
  float MorphPercent(int channel) const;

  /// The current pose as a plain mesh, around this node's position and rotation, in the world's scale.
  std::shared_ptr<Mesh> Bake();

  /// Skins again only if a bone or a morph has changed since the last call.
  Pose CurrentPose() override;
  bool MayShowIn(const Viewpoint& view) const override;

  void OnCreate() override;

 private:
  Mat4 SkinMatrix(size_t bone) const;
  void Skin();

  std::vector<float> morphPercents_;
  std::weak_ptr<Mesh> skinnedMesh_;  ///< What the rest was worked out for.
  std::vector<Mat4> matrices_;
  std::vector<Vec3> positions_, normals_;
  Bounds bounds_;
};

}  // namespace nuvo
