/*
 * Supplies a mesh's materials and its vertices as they stand now. A plain mesh lends its own
 * vertices with its node's matrix, while a skinned one works them out in world space on the CPU
 * and keeps them with the bone matrices used. CurrentPose compares those matrices and calls Skin
 * only when something differs. Materials stay shared until OwnMaterials puts copies in their
 * place.
 */
#include "engine/render/MeshRenderer.h"

#include <unordered_map>

#include "engine/render/Viewpoint.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(Renderer, sortingOrder);
NUVO_COMPONENT(MeshRenderer, mesh, materials);
NUVO_COMPONENT(SkinnedMeshRenderer, bones, skeleton);

std::span<const std::shared_ptr<Material>> MeshRenderer::SharedMaterials() const {
  return materials.empty() && mesh ? mesh->materials : materials;
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
  return SharedMaterials().empty() ? nullptr : SharedMaterials().front();
}

std::span<const std::shared_ptr<Material>> MeshRenderer::OwnMaterials() {
  // Takes over the mesh's list first, so the copies replace entries here and not in the mesh that
  // others may draw.
  if (materials.empty() && mesh) materials = mesh->materials;
  for (std::shared_ptr<Material>& material : materials)
    if (material && !material->IsCopy()) material = material->Copy();
  return materials;
}

std::shared_ptr<Material> MeshRenderer::OwnMaterial() { return OwnMaterials().empty() ? nullptr : materials.front(); }

MeshRenderer::Pose MeshRenderer::CurrentPose() {
  if (!mesh) return {};
  const Mat4& toWorld = GetNode().WorldMatrix();
  return {mesh->positions, mesh->normals, toWorld, mesh->bounds.Transformed(toWorld)};
}

void SkinnedMeshRenderer::OnCreate() {
  if (skeleton) BindBones(*skeleton);
}

void SkinnedMeshRenderer::BindBones(Node& root) {
  bones.clear();
  if (!mesh) return;
  std::unordered_map<std::string_view, Node*> byName;
  root.Search([&](Node& node) {
    // try_emplace keeps the first node found under a name; later ones with the same name change
    // nothing.
    byName.try_emplace(node.name, &node);
    return false;
  });
  // One lookup serves both cases: a known name yields its node, an unknown one is inserted with
  // the root and yields that.
  for (const std::string& name : mesh->boneNames) bones.emplace_back(byName.try_emplace(name, &root).first->second);
}

void SkinnedMeshRenderer::SetMorphPercent(int channel, float percent) {
  if (channel < 0 || channel >= MorphCount() || MorphPercent(channel) == percent) return;
  morphPercents_.resize(MorphCount());
  morphPercents_[channel] = percent;
  // Forgetting the mesh makes the next CurrentPose see a mismatch and skin again.
  skinnedMesh_.reset();
}

float SkinnedMeshRenderer::MorphPercent(int channel) const {
  // A negative channel turns into a huge size_t and so reads as 0.
  return size_t(channel) < morphPercents_.size() ? morphPercents_[channel] : 0;
}

Mat4 SkinnedMeshRenderer::SkinMatrix(size_t bone) const {
  // The mesh must be set, which callers check. A vertex goes from the mesh's space to the bone's
  // by the bind pose, then into the world.
  const Node* node = bone < bones.size() && bone < mesh->bindPoses.size() ? bones[bone].Get() : nullptr;
  return node ? node->WorldMatrix() * mesh->bindPoses[bone] : GetNode().WorldMatrix();
}

bool SkinnedMeshRenderer::MayShowIn(const Viewpoint& view) const {
  if (!mesh) return false;
  // No pose takes a vertex further from where the first bone alone would put it than the mesh is long, twice over.
  const Vec3 reach(2 * glm::length(mesh->bounds.Size()));
  // A mesh of 1 by 2 by 2 has a diagonal of 3, so its box grows by 6 on each side.
  return !view.Cover(Bounds{mesh->bounds.min - reach, mesh->bounds.max + reach}.Transformed(SkinMatrix(0))).Empty();
}

MeshRenderer::Pose SkinnedMeshRenderer::CurrentPose() {
  if (!mesh) return {};
  bool stale = skinnedMesh_.lock() != mesh;
  // At least one matrix is kept, so a mesh without bones still has matrices_[0], which is then
  // this node's own.
  matrices_.resize(std::max<size_t>(mesh->bindPoses.size(), 1));
  for (size_t bone = 0; bone < matrices_.size(); ++bone) {
    const Mat4 matrix = SkinMatrix(bone);
    // The loop doesn't stop at the first difference, since each matrix must be stored for Skin.
    stale |= std::exchange(matrices_[bone], matrix) != matrix;
  }
  if (stale) Skin();
  return {positions_, normals_, Mat4(1), bounds_};
}

void SkinnedMeshRenderer::Skin() {
  skinnedMesh_ = mesh;
  positions_ = mesh->positions;
  normals_ = mesh->normals;
  normals_.resize(positions_.size(), Vec3(0, 0, 1));
  for (int channel = 0; channel < MorphCount(); ++channel) {
    // 50 percent adds half of each offset; the share isn't clamped.
    const float share = MorphPercent(channel) / 100;
    if (share == 0) continue;
    for (const Mesh::MorphOffset& offset : mesh->morphs[channel]) {
      positions_[offset.vertex] += offset.position * share;
      normals_[offset.vertex] += offset.normal * share;
    }
  }

  Bounds bounds;
  for (size_t i = 0; i < positions_.size(); ++i) {
    Mat4 blend = matrices_[0];
    if (!mesh->influences.empty()) {
      const Mesh::Influence& influence = mesh->influences[i];
      // The first bone starts the sum even at weight 0; the others are skipped then.
      blend = matrices_[influence.bones[0]] * influence.weights[0];
      for (int k = 1; k < 4; ++k)
        if (influence.weights[k] != 0) blend += matrices_[influence.bones[k]] * influence.weights[k];
    }
    // A fourth component of 1 lets the matrix move the position, while 0 below only turns and
    // scales the normal.
    positions_[i] = blend * Vec4(positions_[i], 1);
    const Vec3 normal = blend * Vec4(normals_[i], 0);
    // The floor avoids dividing by zero, so a normal of no length stays zero.
    normals_[i] = normal * glm::inversesqrt(std::max(glm::dot(normal, normal), 1e-20f));
    bounds.Add(positions_[i]);
  }
  bounds_ = bounds;
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::Bake() {
  const auto baked = std::make_shared<Mesh>();
  if (!mesh) return baked;
  const Pose pose = CurrentPose();
  const Vec3 origin = GetNode().Position();
  // Undoes the node's turn but not its scale, which stays in the baked vertices.
  const glm::mat3 unturn = glm::mat3_cast(glm::inverse(GetNode().Rotation()));
  *baked = {.name = mesh->name, .uvs = mesh->uvs, .indices = mesh->indices, .submeshes = mesh->submeshes};
  for (const Vec3 position : pose.positions) baked->positions.push_back(unturn * (position - origin));
  for (const Vec3 normal : pose.normals) baked->normals.push_back(unturn * normal);
  baked->MeasureBounds();
  return baked;
}

}  // namespace nuvo
