/*
 * Builds glTF binaries in memory for skinned models, plain meshes, materials and icons. Each
 * public function fills one Bundle, whose single buffer holds all the data; views, accessors and
 * images refer to it by index, and Bytes serialises the result at the end. Positions and normals
 * have x negated on the way in, which is why AddMesh also reverses the triangles. For a skinned
 * model the order matters: AddWeights decides which bones are used and numbers them, and AddSkin
 * has to list its joints in that same order.
 */
#include "tools/bake/wardrobe/Bundles.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace nuvo::bake {
namespace {

using Value = tinygltf::Value;

/// glTF is right-handed, the game left-handed.
glm::vec3 ToFileSpace(glm::vec3 vector) { return {-vector.x, vector.y, vector.z}; }

// A glTF file under construction. Its parts refer to each other by position in their lists, and
// the Add functions hand out those positions, so elements may be appended but not removed or
// reordered.
class Bundle {
 public:
  Bundle() {
    file.asset.version = "2.0";
    file.buffers.emplace_back();
  }

  // Pads the buffer to a multiple of four, so that the next view starts aligned for floats and
  // 32-bit indices. The view's own length leaves the padding out: after 10 bytes the next view
  // begins at 12. A target of 0 is for data that is neither vertices nor indices.
  int AddView(std::span<const std::byte> bytes, int target = 0) {
    std::vector<unsigned char>& data = file.buffers[0].data;
    tinygltf::BufferView& view = file.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = bytes.size();
    view.target = target;
    for (const std::byte byte : bytes) data.push_back(std::to_integer<unsigned char>(byte));
    data.resize((data.size() + 3) / 4 * 4);
    return int(file.bufferViews.size()) - 1;
  }

  // The values are copied byte for byte and no stride is set, so T must be packed exactly as
  // `type` and `component` say.
  template <class T>
  int AddAccessor(const std::vector<T>& values, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT,
                  int target = TINYGLTF_TARGET_ARRAY_BUFFER) {
    tinygltf::Accessor& accessor = file.accessors.emplace_back();
    accessor.bufferView = AddView(std::as_bytes(std::span(values)), target);
    accessor.type = type;
    accessor.componentType = component;
    accessor.count = values.size();
    return int(file.accessors.size()) - 1;
  }

  // Takes a copy, which it mirrors in place. The bounds, which glTF requires for positions, are
  // taken after mirroring because negating x swaps them: x from 1 to 3 becomes -3 to -1. An empty
  // list throws at at(0).
  int AddPositions(std::vector<glm::vec3> points) {
    std::ranges::transform(points, points.begin(), ToFileSpace);
    glm::vec3 low = points.at(0), high = low;
    for (const glm::vec3& point : points) low = min(low, point), high = max(high, point);
    const int accessor = AddAccessor(points, TINYGLTF_TYPE_VEC3);
    file.accessors.back().minValues = {low.x, low.y, low.z};
    file.accessors.back().maxValues = {high.x, high.y, high.z};
    return accessor;
  }

  int AddImage(const Bitmap& bitmap) {
    const std::string png = EncodePng(bitmap);
    tinygltf::Image& image = file.images.emplace_back();
    image.bufferView = AddView(std::as_bytes(std::span(png)));
    image.mimeType = "image/png";
    return int(file.images.size()) - 1;
  }

  // Returns the index as a Value because it goes into a material's extras, not into one of glTF's
  // own texture slots.
  Value AddTexture(const Bitmap& bitmap, bool repeats) {
    tinygltf::Sampler& sampler = file.samplers.emplace_back();
    sampler.wrapS = sampler.wrapT = repeats ? TINYGLTF_TEXTURE_WRAP_REPEAT : TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    tinygltf::Texture& texture = file.textures.emplace_back();
    texture.sampler = int(file.samplers.size()) - 1;
    texture.source = AddImage(bitmap);
    return Value(int(file.textures.size()) - 1);
  }

  std::string Bytes() {
    // Happens when a material bundle has no textures at all. glTF does not allow a buffer of
    // length zero.
    if (file.bufferViews.empty()) file.buffers.clear();
    std::ostringstream bytes;
    tinygltf::TinyGLTF writer;
    // The images are already PNG bytes in the buffer, so the library has none to write itself.
    writer.SetImageWriter(nullptr, nullptr);
    if (!writer.WriteGltfSceneToStream(&file, bytes, false, true)) throw std::runtime_error("cannot write a bundle");
    return bytes.str();
  }

  tinygltf::Model file;
};

// `field` may be a pointer to a member or a function, since std::invoke takes both. The decay
// turns the reference that a member pointer yields into a type that a vector can hold.
template <class Field>
auto Collect(const Model& model, Field field) {
  std::vector<std::decay_t<std::invoke_result_t<Field, const Vertex&>>> values;
  for (const Vertex& vertex : model.vertices) values.push_back(std::invoke(field, vertex));
  return values;
}

/// A primitive with the vertices of the model and no triangles yet.
tinygltf::Primitive Vertices(const Model& model, Bundle& bundle) {
  tinygltf::Primitive primitive;
  primitive.mode = TINYGLTF_MODE_TRIANGLES;
  primitive.attributes = {
      {"POSITION", bundle.AddPositions(Collect(model, &Vertex::position))},
      {"NORMAL", bundle.AddAccessor(Collect(model, [](const Vertex& vertex) { return ToFileSpace(vertex.normal); }),
                                    TINYGLTF_TYPE_VEC3)},
      {"TEXCOORD_0", bundle.AddAccessor(Collect(model, &Vertex::uv), TINYGLTF_TYPE_VEC2)},
      {"COLOR_0", bundle.AddAccessor(Collect(model, &Vertex::color), TINYGLTF_TYPE_VEC4)}};
  return primitive;
}

/// The file's only mesh: one copy of `primitive` for each submesh, with that submesh's triangles.
void AddMesh(const std::string& name, const Model& model, tinygltf::Primitive primitive, Bundle& bundle) {
  tinygltf::Mesh& mesh = bundle.file.meshes.emplace_back();
  mesh.name = name;
  for (const Submesh& submesh : model.submeshes) {
    // Mirroring turned every triangle over.
    const std::vector<uint32_t> indices(submesh.indices.rbegin(), submesh.indices.rend());
    // Reversing the whole list flips each triangle and also their order: 0 1 2, 3 4 5 becomes 5 4
    // 3, 2 1 0.
    primitive.indices = bundle.AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                           TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    // The copies share their attribute accessors, so the vertices are stored once however many
    // submeshes there are.
    mesh.primitives.push_back(primitive);
  }
}

/// Adds each vertex's four strongest bones to `attributes`. Returns the bones in use, in the skin's order.
std::vector<int> AddWeights(const Model& model, Bundle& bundle, std::map<std::string, int>& attributes) {
  std::vector<int> bones;
  std::vector<glm::u8vec4> joints;
  std::vector<glm::vec4> weights;
  for (const Vertex& vertex : model.vertices) {
    std::vector<std::pair<int, float>> shares(vertex.weights.begin(), vertex.weights.end());
    // Strongest first, so back() is the smallest share and the loop below can stop at the first
    // negligible one. A vertex needs at least one weight.
    std::ranges::sort(shares, std::greater(), &std::pair<int, float>::second);
    // A slider takes its share from the head bone. If a vertex has to slide 1.2 times the bone's
    // travel, the head is left with -0.2. The tolerance forgives rounding.
    if (shares.back().second < -1e-4f) throw std::runtime_error("a slider's travel is too short");
    glm::u8vec4& joint = joints.emplace_back(0);
    glm::vec4& weight = weights.emplace_back(0);
    for (int i = 0; i < std::min<int>(4, shares.size()) && shares[i].second > 1e-4f; ++i) {
      // Bones are numbered in the order they are first met: if the first vertex uses bones 7 and
      // 3, they become joints 0 and 1. The number is stored in a byte, so a skin can have at most
      // 256.
      if (std::ranges::count(bones, shares[i].first) == 0) bones.push_back(shares[i].first);
      joint[i] = std::ranges::find(bones, shares[i].first) - bones.begin();
      weight[i] = shares[i].second;
    }
    // Shares that were dropped leave a gap. Of 0.5, 0.2, 0.15, 0.1 and 0.05 the first four add up
    // to 0.95, so 0.5 becomes 0.526.
    weight /= weight.x + weight.y + weight.z + weight.w;
  }
  attributes["JOINTS_0"] = bundle.AddAccessor(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
  attributes["WEIGHTS_0"] = bundle.AddAccessor(weights, TINYGLTF_TYPE_VEC4);
  return bones;
}

/// The mesh's node, and a skin whose joints hang side by side under one root.
void AddSkin(const std::string& name, const std::vector<int>& bones, const Model& model, const Skeleton& skeleton,
             Bundle& bundle) {
  tinygltf::Model& file = bundle.file;
  tinygltf::Skin& skin = file.skins.emplace_back();
  // Node 0 draws the mesh and node 1 is the root of the joints, so the joints themselves start at
  // node 2.
  file.nodes.resize(2);
  file.nodes[0].name = name;
  file.nodes[0].mesh = file.nodes[0].skin = 0;
  file.nodes[1].name = "Skeleton";
  std::vector<glm::mat4> inverseBinds;
  for (const int index : bones) {
    const Bone& bone = skeleton[index];
    const bool hasTravelled = std::ranges::count(model.travelledBones, index) > 0;
    // A travelled bone is bound at the far end of its travel, because the vertices it moves were
    // modelled there, as the face's shut lids are.
    const glm::vec3 place = ToFileSpace(bone.position + (hasTravelled ? bone.travel : glm::vec3(0)));
    skin.joints.push_back(int(file.nodes.size()));
    tinygltf::Node& joint = file.nodes.emplace_back();
    joint.name = bone.NodeName();
    joint.translation = {place.x, place.y, place.z};
    // The exact opposite of the joint's translation, so the mesh keeps its modelled shape while
    // the joints stay where the file puts them. No rotation is involved, as the joints have none.
    inverseBinds.push_back(translate(glm::mat4(1), -place));
  }
  file.nodes[1].children = skin.joints;
  skin.inverseBindMatrices = bundle.AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT, 0);
  file.scenes.emplace_back().nodes = {0, 1};
  file.defaultScene = 0;
}

Value ColorValue(glm::vec3 color) {
  return Value(Value::Array{Value(color.r), Value(color.g), Value(color.b), Value(1.0)});
}

}  // namespace

std::string ModelBundle(const std::string& name, const Model& model, const Skeleton& skeleton) {
  Bundle bundle;
  tinygltf::Primitive primitive = Vertices(model, bundle);
  const std::vector<int> bones = AddWeights(model, bundle, primitive.attributes);
  // Morphs hold offsets, not places, but negating x mirrors both alike.
  for (const auto& moves : model.morphs) primitive.targets.push_back({{"POSITION", bundle.AddPositions(moves)}});
  // AddMesh copies the primitive into each submesh, so the weights and morph targets must be on it
  // by now.
  AddMesh(name, model, primitive, bundle);
  AddSkin(name, bones, model, skeleton, bundle);
  return bundle.Bytes();
}

std::string MeshBundle(const std::string& name, const Model& model) {
  Bundle bundle;
  AddMesh(name, model, Vertices(model, bundle), bundle);
  tinygltf::Node& node = bundle.file.nodes.emplace_back();
  node.name = name;
  node.mesh = 0;
  bundle.file.scenes.emplace_back().nodes = {0};
  bundle.file.defaultScene = 0;
  return bundle.Bytes();
}

std::string MaterialBundle(const std::string& name, std::span<const Finish> finishes, const Table& colors,
                           const Wardrobe& wardrobe) {
  Bundle bundle;
  for (const Finish& finish : finishes) {
    Value::Object textures;
    if (!finish.picture.empty()) {
      // Only a picture that is neither in the face's layout nor cut to a window repeats. window[2]
      // is the window's width, and 0 stands for no window.
      const bool repeats = !finish.isFaceLayout && finish.window[2] == 0;
      textures["_MainTex"] = bundle.AddTexture(wardrobe.Draw(finish.picture, finish, colors), repeats);
    }
    if (!finish.print.empty()) textures["_PrintTex"] = bundle.AddTexture(wardrobe.Draw(finish.print, {}, colors), true);
    if (finish.shader == "Toon/Face") {
      // The spa paints on a copy of this, so it has the face's size.
      constexpr int kSize = 1024;
      // The zeroed pixels are fully transparent, so the layer shows nothing until it is painted
      // on.
      textures["_DetailTex1"] = bundle.AddTexture({kSize, kSize, std::vector<uint8_t>(4 * kSize * kSize)}, false);
    }
    const Value::Object floats{{"_Gloss", Value(finish.gloss)},
                               {"_Shade", Value(finish.shade)},
                               {"_Outline", Value(finish.outline)},
                               {"_Queue", Value(finish.queue)}};
    // The shader's name and its properties travel in the extras, since glTF's own material fields
    // have no place for them.
    Value::Object extras{{"shader", Value(finish.shader)},
                         {"colors", Value(Value::Object{{"_Color", ColorValue(wardrobe.Color(finish.color, colors))}})},
                         {"floats", Value(floats)}};
    if (!textures.empty()) extras["textures"] = Value(textures);
    tinygltf::Material& material = bundle.file.materials.emplace_back();
    // The new material is already counted, so the numbers start at 1: "name_1", "name_2".
    material.name = fmt::format("{}_{}", name, bundle.file.materials.size());
    material.emissiveFactor = {0, 0, 0};
    material.extras = Value(extras);
  }
  return bundle.Bytes();
}

std::string IconBundle(const Bitmap& icon) {
  Bundle bundle;
  bundle.AddImage(icon);
  return bundle.Bytes();
}

}  // namespace nuvo::bake
