/*
 * Opens each .glb below the resource folder with tinygltf and checks its contents against the
 * format. The test at the end finds and loads the files, then hands each parsed model to a
 * Validator, which goes from buffer views to textures to meshes. The order matters, since the
 * typed reads of mesh data rely on views already known to lie inside their buffers. Broken
 * references surface as exceptions from at(), which the test turns into failures.
 */
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <glm/glm.hpp>

#include "engine/resources/Resources.h"

namespace nuvo {
namespace {

/// Holds a file to the rules of glTF 2.0 that a reader does not enforce.
class Validator {
 public:
  explicit Validator(const tinygltf::Model& file) : file_(file) {}

  // A fatal assertion leaves only the function it stands in. One that fails in a helper therefore
  // ends that helper, and Check goes on with the next part.
  void Check() {
    EXPECT_EQ(file_.asset.version, "2.0");
    for (const tinygltf::BufferView& view : file_.bufferViews) {
      EXPECT_EQ(view.byteOffset % 4, 0u);
      // Fatal, because Read copies straight out of the buffer and relies on this range.
      ASSERT_LE(view.byteOffset + view.byteLength, file_.buffers.at(view.buffer).data.size());
    }
    for (const tinygltf::Texture& texture : file_.textures)
      EXPECT_EQ(file_.images.at(texture.source).mimeType, "image/png");
    for (const tinygltf::Mesh& mesh : file_.meshes) {
      CheckVertices(mesh.primitives.at(0));
      for (const tinygltf::Primitive& primitive : mesh.primitives) CheckTriangles(primitive);
    }
  }

 private:
  // Copies an accessor's values, tightly packed, from the start of its view. T must match the
  // stored element in size: a vec3 of floats is 4 * 3 = 12 bytes, and indices read as uint32_t
  // must be stored in 32 bits. Empty accessors are refused too, so callers may take a maximum
  // without checking.
  template <class T>
  std::vector<T> Read(int index) const {
    const tinygltf::Accessor& accessor = file_.accessors.at(index);
    const tinygltf::BufferView& view = file_.bufferViews.at(accessor.bufferView);
    const size_t size =
        tinygltf::GetComponentSizeInBytes(accessor.componentType) * tinygltf::GetNumComponentsInType(accessor.type);
    if (size != sizeof(T) || accessor.count == 0 || accessor.count * size > view.byteLength)
      throw std::runtime_error("bad accessor");
    std::vector<T> values(accessor.count);
    std::memcpy(values.data(), &file_.buffers.at(view.buffer).data.at(view.byteOffset), accessor.count * size);
    return values;
  }

  void CheckBounds(int index) const {
    glm::vec3 low(INFINITY), high(-INFINITY);
    for (const glm::vec3 point : Read<glm::vec3>(index)) {
      // One sum tests all three: a NaN or an infinity in any of them leaves the sum NaN or
      // infinite.
      ASSERT_TRUE(std::isfinite(point.x + point.y + point.z));
      low = min(low, point), high = max(high, point);
    }
    // Exact comparison is sound here, as a float converts to double without loss.
    EXPECT_EQ(file_.accessors[index].minValues, (std::vector<double>{low.x, low.y, low.z}));
    EXPECT_EQ(file_.accessors[index].maxValues, (std::vector<double>{high.x, high.y, high.z}));
  }

  void CheckVertices(const tinygltf::Primitive& primitive) const {
    const auto& attributes = primitive.attributes;
    const size_t count = file_.accessors.at(attributes.at("POSITION")).count;
    for (const auto& [name, accessor] : attributes) ASSERT_EQ(file_.accessors.at(accessor).count, count) << name;
    CheckBounds(attributes.at("POSITION"));
    // Morph targets hold their own positions, so their bounds are checked separately.
    for (const auto& target : primitive.targets) CheckBounds(target.at("POSITION"));
    for (const glm::vec3 normal : Read<glm::vec3>(attributes.at("NORMAL"))) ASSERT_NEAR(length(normal), 1, 1e-3);
    for (const glm::vec2 uv : Read<glm::vec2>(attributes.at("TEXCOORD_0"))) ASSERT_TRUE(std::isfinite(uv.x + uv.y));
    // A NaN fails as well, since it equals nothing, not even itself.
    for (const glm::vec4 color : Read<glm::vec4>(attributes.at("COLOR_0")))
      ASSERT_TRUE(color == clamp(color, 0.f, 1.f));
    // A mesh of a scene that no bones move has neither skin nor weights; one of a doll has both.
    ASSERT_EQ(file_.skins.empty(), !attributes.contains("JOINTS_0"));
    if (file_.skins.empty()) return;
    const size_t bones = file_.skins[0].joints.size();
    EXPECT_EQ(Read<glm::mat4>(file_.skins[0].inverseBindMatrices).size(), bones);
    // All four slots must name an existing bone, even one whose weight is zero.
    for (const glm::u8vec4 joint : Read<glm::u8vec4>(attributes.at("JOINTS_0"))) {
      ASSERT_LT(std::max({joint.x, joint.y, joint.z, joint.w}), bones);
    }
    // Absolute values expose negative weights: 1.5 and -0.5 add up to 1, but their magnitudes to
    // 2.
    for (const glm::vec4 weight : Read<glm::vec4>(attributes.at("WEIGHTS_0")))
      ASSERT_NEAR(dot(abs(weight), glm::vec4(1)), 1, 1e-5);
  }

  void CheckTriangles(const tinygltf::Primitive& primitive) const {
    const std::vector<uint32_t> indices = Read<uint32_t>(primitive.indices);
    EXPECT_EQ(indices.size() % 3, 0u);
    EXPECT_LT(std::ranges::max(indices), file_.accessors.at(primitive.attributes.at("POSITION")).count);
  }

  // Only a reference, so the model must outlive the validator.
  const tinygltf::Model& file_;
};

TEST(BakedBundles, AreValidGltf) {
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::DefaultFolder())) {
    if (entry.path().extension() != ".glb") continue;
    SCOPED_TRACE(entry.path().filename());
    tinygltf::TinyGLTF reader;
    // Accepts each picture without decoding it; the checks need no more than its declared type.
    reader.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model file;
    std::string error, warning;
    ASSERT_TRUE(reader.LoadBinaryFromFile(&file, &error, &warning, entry.path())) << error;
    EXPECT_EQ(error + warning, "");
    // Catching here lets the remaining files be checked after a malformed one.
    EXPECT_NO_THROW(Validator(file).Check());
    ++count;
  }
  // With no bundles the loop would pass without having checked anything.
  EXPECT_GT(count, 0) << "bake the content first";
}

}  // namespace
}  // namespace nuvo
