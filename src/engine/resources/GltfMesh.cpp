/*
 * Builds one engine mesh from a glTF mesh, checking the file's numbers before they are used as
 * offsets or indices. ReadGltfMesh reads the skin first, because the vertex code consults the bone
 * names, then appends each primitive's vertices and triangles to shared arrays. Raw data comes
 * through ReadGltfView and ReadAccessor, which turn every component type into floats. Faults are
 * thrown, so the caller gets a whole mesh or none.
 */
#include "engine/resources/GltfMesh.h"

#include <tiny_gltf.h>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace nuvo {
namespace {

// Flipping x changes the handedness of the space. Positions, normals, morphs, bind poses and the
// winding of triangles must all follow it; leaving one out would bend or invert the model.
constexpr Vec3 kMirror{-1, 1, 1};

void Require(bool condition, const char* fault) {
  if (!condition) throw std::runtime_error(fault);
}

// The bytes are copied out because they need not be aligned for T. Normalized integers are scaled
// by their largest value: an unsigned byte of 255 gives 1, while a signed byte of -128 gives about
// -1.008 and is raised to -1.
template <class T>
float ReadAs(const char* bytes, bool normalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return normalized ? std::max(float(value) / float(std::numeric_limits<T>::max()), -1.f) : float(value);
}

// All the instances of ReadAs have one signature, so a single function pointer serves for any
// component type.
auto ReaderOf(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadAs<int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadAs<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadAs<int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadAs<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadAs<uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadAs<float>;
    default:
      throw std::runtime_error("an accessor has an unknown component type");
  }
}

/// The elements of an accessor as a float, vector or matrix each; components that the file lacks keep those of `blank`.
template <class T>
std::vector<T> ReadAccessor(const tinygltf::Model& model, int index, T blank = T(0)) {
  const tinygltf::Accessor& accessor = model.accessors.at(index);
  Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
  const auto read = ReaderOf(accessor.componentType);
  const std::string_view bytes = ReadGltfView(model, accessor.bufferView);
  const size_t componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  // Takes the smaller of what the file has and what T holds: an RGB colour read into a Vec4 keeps
  // the blank's alpha, and surplus components are skipped.
  const size_t components =
      std::min<size_t>(tinygltf::GetNumComponentsInType(accessor.type), sizeof(T) / sizeof(float));
  const int stride = accessor.ByteStride(model.bufferViews[accessor.bufferView]);
  // Bounding count and offset by the size first keeps the sum below from overflowing, and keeps
  // the count from asking for a huge allocation. The last element needs only its components, not a
  // full stride: three Vec3 of floats at offset 12 with stride 32 need 12 + 2 * 32 + 12 = 88
  // bytes.
  Require(stride > 0 && accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
              accessor.byteOffset + (accessor.count - 1) * stride + components * componentSize <= bytes.size(),
          "an accessor reaches past its data");

  std::vector<T> elements(accessor.count, blank);
  for (size_t i = 0; i < accessor.count; ++i) {
    const char* from = bytes.data() + accessor.byteOffset + i * stride;
    auto* to = reinterpret_cast<float*>(&elements[i]);
    for (size_t c = 0; c < components; ++c) {
      to[c] = read(from + c * componentSize, accessor.normalized);
      Require(std::isfinite(to[c]), "an accessor holds something that is not a number");
    }
  }
  return elements;
}

/// One value for each vertex: the attribute's, or `blank` where there is no such attribute.
template <class T>
std::vector<T> ReadAttribute(const tinygltf::Model& model, const std::map<std::string, int>& attributes,
                             const char* name, size_t count, T blank) {
  const auto found = attributes.find(name);
  if (found == attributes.end()) return std::vector<T>(count, blank);
  std::vector<T> values = ReadAccessor(model, found->second, blank);
  Require(values.size() == count, "the attributes of a primitive differ in length");
  return values;
}

// The order of the joints sets the bone numbers that vertices refer to. The mirror is its own
// inverse, so mirror * pose * mirror is the same pose in mirrored space: a shift of 2 along x
// becomes -2, and one along y stays.
void ReadSkin(const tinygltf::Model& model, const tinygltf::Skin& skin, Mesh& mesh) {
  for (const int joint : skin.joints) mesh.boneNames.push_back(model.nodes.at(joint).name);
  const Mat4 mirror = glm::scale(Mat4(1), kMirror);
  for (const Mat4& pose : ReadAccessor<Mat4>(model, skin.inverseBindMatrices))
    mesh.bindPoses.push_back(mirror * pose * mirror);
  Require(!mesh.boneNames.empty() && mesh.bindPoses.size() == mesh.boneNames.size(),
          "a skin needs one matrix for each joint");
}

// Weights are scaled to add up to 1, so (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0); if they add up
// to nothing, the first joint takes it all.
void AppendInfluences(const tinygltf::Model& model, const tinygltf::Primitive& primitive, size_t count, Mesh& mesh) {
  const auto joints = ReadAttribute(model, primitive.attributes, "JOINTS_0", count, Vec4(0));
  const auto weights = ReadAttribute(model, primitive.attributes, "WEIGHTS_0", count, Vec4(1, 0, 0, 0));
  for (size_t i = 0; i < count; ++i) {
    const float sum = glm::dot(weights[i], Vec4(1));
    Mesh::Influence influence{.weights = sum > 0 ? weights[i] / sum : Vec4(1, 0, 0, 0)};
    for (int k = 0; k < 4; ++k) {
      // Checked while still a float, since converting one that is out of range to an integer is
      // undefined. Joints of zero weight must exist too.
      Require(joints[i][k] >= 0 && joints[i][k] < float(mesh.boneNames.size()), "a vertex names a missing joint");
      influence.bones[k] = uint16_t(uint32_t(joints[i][k]));
    }
    mesh.influences.push_back(influence);
  }
}

// Must run after the primitive's positions are appended, as it finds its first vertex by counting
// back from their end. Only vertices that a target moves or turns are stored, by their index in
// the whole mesh. Primitives share channels by number, and the list grows to the longest.
void AppendMorphs(const tinygltf::Model& model, const tinygltf::Primitive& primitive, size_t count, Mesh& mesh) {
  const size_t first = mesh.positions.size() - count;
  mesh.morphs.resize(std::max(mesh.morphs.size(), primitive.targets.size()));
  for (size_t channel = 0; channel < primitive.targets.size(); ++channel) {
    const auto moves = ReadAttribute(model, primitive.targets[channel], "POSITION", count, Vec3(0));
    const auto turns = ReadAttribute(model, primitive.targets[channel], "NORMAL", count, Vec3(0));
    for (size_t i = 0; i < count; ++i)
      if (moves[i] != Vec3(0) || turns[i] != Vec3(0))
        mesh.morphs[channel].push_back({uint32_t(first + i), moves[i] * kMirror, turns[i] * kMirror});
  }
}

void AppendVertices(const tinygltf::Model& model, const tinygltf::Primitive& primitive, Mesh& mesh) {
  const auto& attributes = primitive.attributes;
  Require(attributes.contains("POSITION"), "a primitive has no positions");
  const auto positions = ReadAccessor<Vec3>(model, attributes.at("POSITION"));
  const size_t count = positions.size();
  for (const Vec3 position : positions) mesh.positions.push_back(position * kMirror);
  for (const Vec3 normal : ReadAttribute(model, attributes, "NORMAL", count, Vec3(0, 0, 1)))
    mesh.normals.push_back(normal * kMirror);
  // glTF measures v from the top of the picture and the engine from the bottom, so 0.25 becomes
  // 0.75.
  for (const Vec2 uv : ReadAttribute(model, attributes, "TEXCOORD_0", count, Vec2(0)))
    mesh.uvs.emplace_back(uv.x, 1 - uv.y);
  for (const Vec4 color : ReadAttribute(model, attributes, "COLOR_0", count, Vec4(1)))
    mesh.colors.push_back(Color32::From({color.r, color.g, color.b, color.a}));
  if (!mesh.boneNames.empty()) AppendInfluences(model, primitive, count, mesh);
  AppendMorphs(model, primitive, count, mesh);
}

// The submesh is recorded before its indices are added, so its start is the current end of the
// list. Indices count from the primitive's own first vertex: with firstVertex 100, the triangle 0,
// 1, 2 is stored as 100, 102, 101.
void AppendTriangles(const tinygltf::Model& model, const tinygltf::Primitive& primitive, size_t firstVertex,
                     Mesh& mesh) {
  Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.indices >= 0, "a primitive is not indexed triangles");
  const auto indices = ReadAccessor<float>(model, primitive.indices);
  Require(indices.size() % 3 == 0, "a primitive ends inside a triangle");
  mesh.submeshes.push_back({uint32_t(mesh.indices.size()), uint32_t(indices.size())});
  for (size_t i = 0; i < indices.size(); i += 3)
    for (const float index : {indices[i], indices[i + 2], indices[i + 1]}) {  // The mirror turned them inside out.
      Require(index >= 0 && index < float(mesh.positions.size() - firstVertex), "a triangle names a missing vertex");
      mesh.indices.push_back(uint32_t(firstVertex) + uint32_t(index));
    }
}

}  // namespace

// The result points into the model's buffer, so it is valid only while the model lives unchanged.
std::string_view ReadGltfView(const tinygltf::Model& model, int index) {
  const tinygltf::BufferView& view = model.bufferViews.at(index);
  const std::vector<unsigned char>& data = model.buffers.at(view.buffer).data;
  // Subtracting the offset, once it is known to fit, avoids a sum that could wrap around.
  Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
          "a buffer view reaches past its buffer");
  return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

Mesh ReadGltfMesh(const tinygltf::Model& model, int index, std::span<const std::shared_ptr<Material>> materials) {
  const tinygltf::Mesh& source = model.meshes.at(index);
  Mesh mesh{.name = source.name};
  // A glTF skin belongs to a node, not to a mesh, so the first node that shows this mesh supplies
  // it.
  const auto node = std::ranges::find(model.nodes, index, &tinygltf::Node::mesh);
  if (node != model.nodes.end() && node->skin >= 0) ReadSkin(model, model.skins.at(node->skin), mesh);

  const tinygltf::Primitive* previous = nullptr;
  size_t firstVertex = 0;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    // Successive primitives with the same attributes and targets share one set of vertices and
    // differ only in triangles and material. Only the neighbour is compared, so the sequence A, B,
    // A stores A twice.
    if (!previous || previous->attributes != primitive.attributes || previous->targets != primitive.targets) {
      firstVertex = mesh.positions.size();
      AppendVertices(model, primitive, mesh);
    }
    previous = &primitive;
    AppendTriangles(model, primitive, firstVertex, mesh);
    // One entry for each submesh, in the same order. A primitive without a material has -1, which
    // as a size_t exceeds any list and so gives nullptr.
    mesh.materials.push_back(size_t(primitive.material) < materials.size() ? materials[primitive.material] : nullptr);
  }
  mesh.MeasureBounds();
  return mesh;
}

}  // namespace nuvo
