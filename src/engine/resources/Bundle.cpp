/*
 * Turns the bytes of a glTF binary into pictures, materials and meshes. The header and the JSON's
 * nesting are checked on the raw bytes before tinygltf reads the model. Pictures are then built
 * first, materials next and meshes last, since materials look up pictures and meshes look up
 * materials by index. Faults travel as exceptions, so no half-built bundle reaches the caller.
 */
#include "engine/resources/Bundle.h"

#include <fmt/format.h>
#include <strings.h>
#include <tiny_gltf.h>

#include <cstring>
#include <stdexcept>

#include "engine/render/MeshRenderer.h"
#include "engine/resources/GltfMesh.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"

namespace nuvo {
namespace {

/// The reader walks JSON by recursion, so a text nested deeper than any model (they need about six levels) would
/// overflow the stack; a bundle may come from a server.
constexpr int kMaxJsonDepth = 64;

[[noreturn]] void Refuse(std::string_view why) { throw std::runtime_error(fmt::format("not a glTF binary: {}", why)); }

/// The JSON chunk, once the header and the chunk's length hold.
std::string_view JsonChunk(std::string_view file) {
  // The file header (magic, version, whole length) and the chunk header (length, type) put the
  // start of the JSON text at byte 20.
  constexpr size_t kHeader = 12, kChunkHeader = 8;
  if (file.size() < kHeader + kChunkHeader) Refuse(fmt::format("{} bytes are too few for its header", file.size()));
  if (!file.starts_with("glTF")) Refuse("it does not begin with \"glTF\"");
  uint32_t version = 0, length = 0, jsonLength = 0;
  std::memcpy(&version, file.data() + 4, 4);
  std::memcpy(&length, file.data() + 8, 4);
  std::memcpy(&jsonLength, file.data() + kHeader, 4);
  if (version != 2) Refuse(fmt::format("it is of version {}, not 2", version));
  if (length > file.size()) Refuse(fmt::format("it says it has {} bytes, but has {}", length, file.size()));
  if (file.substr(kHeader + 4, 4) != "JSON") Refuse("its first chunk is not JSON");
  // The first size check leaves at least 20 bytes, so this subtraction cannot wrap: in a file of
  // 100 bytes the JSON may take up to 80.
  if (jsonLength > file.size() - kHeader - kChunkHeader) Refuse("its JSON runs past its end");
  return file.substr(kHeader + kChunkHeader, jsonLength);
}

// Counts open brackets in one pass, without recursion. Brackets inside strings do not nest, so
// quotes and backslashes are followed too: in "a\"[" the escaped quote does not end the string,
// and the bracket is passed over.
void CheckNesting(std::string_view json) {
  int depth = 0;
  bool inText = false, escaped = false;
  for (const char c : json) {
    if (inText) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inText = false;
    } else if (c == '"') {
      inText = true;
    } else if ((c == '[' || c == '{') && ++depth > kMaxJsonDepth) {
      Refuse(fmt::format("its JSON nests deeper than {} levels", kMaxJsonDepth));
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

tinygltf::Model ReadModel(std::string_view file) {
  CheckNesting(JsonChunk(file));
  tinygltf::TinyGLTF reader;
  // ReadMaterial takes its settings from the extras' JSON text, which tinygltf keeps only when
  // told to.
  reader.SetStoreOriginalJSONForExtrasAndExtensions(true);
  // Pictures stay encoded until they are needed.
  reader.SetImageLoader([](auto...) { return true; }, nullptr);
  // A bundle may come from a server, and must not name files on this computer.
  reader.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                         .ExpandFilePath = [](const std::string& path, void*) { return path; },
                         .ReadWholeFile = [](auto...) { return false; }});
  tinygltf::Model model;
  std::string error, warning;
  if (!reader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(file.data()),
                                   unsigned(file.size())))
    Refuse(error.empty() ? "the reader gives no reason" : error.substr(0, error.find('\n')));
  return model;
}

// An image outside the buffers has the view index -1, which turns into a huge unsigned number that
// `at` refuses. The bytes are copied, as the model goes away after parsing.
std::shared_ptr<Texture> ReadImage(const tinygltf::Model& model, const tinygltf::Image& image) {
  const auto texture = Texture::FromBytes(std::string(ReadGltfView(model, image.bufferView)), image.name);
  if (!texture) throw std::runtime_error("an image is not a picture");
  return texture;
}

std::shared_ptr<Material> ReadMaterial(const tinygltf::Model& model, const tinygltf::Material& source,
                                       const Bundle& bundle) {
  const Json settings = source.extras_json_string.empty() ? Json::object() : ParseJson(source.extras_json_string);
  const auto material = Material::Parse(settings, [&](int index) {
    const tinygltf::Texture& use = model.textures.at(index);
    const std::shared_ptr<Texture>& texture = bundle.textures.at(use.source);
    // In glTF a texture without a sampler repeats, hence the test for a negative index. Mirrored
    // repeating counts as repeating too.
    texture->repeats = use.sampler < 0 || model.samplers.at(use.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    return texture;
  });
  material->name = source.name;
  return material;
}

}  // namespace

// Indices from the file are looked up with `at`, here and in the mesh reader, so a bad one ends in
// the handler below and leaves as a runtime_error like the other faults.
std::shared_ptr<Bundle> Bundle::Parse(std::string_view file) try {
  const tinygltf::Model model = ReadModel(file);
  const auto bundle = std::make_shared<Bundle>();
  for (const tinygltf::Image& image : model.images) bundle->textures.push_back(ReadImage(model, image));
  for (const tinygltf::Material& material : model.materials)
    bundle->materials.push_back(ReadMaterial(model, material, *bundle));
  for (int index = 0; index < std::ssize(model.meshes); ++index)
    bundle->meshes.push_back(std::make_shared<Mesh>(ReadGltfMesh(model, index, bundle->materials)));
  return bundle;
} catch (const std::out_of_range&) {
  throw std::runtime_error("it refers to a part that it does not have");
}

// Gives nullptr if there is no file to read, but an unsound file still throws from Parse.
std::shared_ptr<Bundle> Bundle::LoadResource(const std::string& path) {
  const auto file = Resources::Read(path, {".glb"});
  return file ? Parse(*file) : nullptr;
}

std::shared_ptr<Mesh> Mesh::LoadResource(const std::string& path) {
  const auto bundle = Resources::Load<Bundle>(path);
  return bundle ? bundle->MainMesh() : nullptr;
}

Ref<SkinnedMeshRenderer> Bundle::InstantiateMainMesh(Node* parent) const {
  if (!MainMesh()) return {};
  const auto renderer = Node::Create(MainMesh()->name + "(Clone)", parent)->Add<SkinnedMeshRenderer>();
  renderer->mesh = MainMesh();
  return renderer;
}

// The tuple of the three lists is indexed by type, so T alone picks the list, and any other T
// fails to compile. The first match in file order wins. The name is copied because strcasecmp
// needs a terminating zero, which a string_view does not promise.
template <class T>
std::shared_ptr<T> Bundle::Find(std::string_view name) const {
  const std::string wanted(name);
  for (const auto& asset : std::get<const std::vector<std::shared_ptr<T>>&>(std::tie(meshes, materials, textures)))
    if (strcasecmp(asset->name.c_str(), wanted.c_str()) == 0) return asset;
  return nullptr;
}

// The template's body is visible only here, so other sources link against these three.
template std::shared_ptr<Mesh> Bundle::Find(std::string_view) const;
template std::shared_ptr<Material> Bundle::Find(std::string_view) const;
template std::shared_ptr<Texture> Bundle::Find(std::string_view) const;

}  // namespace nuvo
