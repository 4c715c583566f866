#include "engine/resources/Bundle.h"

#include <strings.h>
#include <tiny_gltf.h>

#include <stdexcept>

#include "engine/render/MeshRenderer.h"
#include "engine/resources/GltfMesh.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"

namespace nuvo {
namespace {

tinygltf::Model ReadModel(std::string_view file) {
  tinygltf::TinyGLTF reader;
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
    throw std::runtime_error("not a glTF binary: " + error.substr(0, error.find('\n')));
  return model;
}

std::shared_ptr<Texture> ReadImage(const tinygltf::Model& model, const tinygltf::Image& image) {
  const auto texture = Texture::FromBytes(std::string(ReadGltfView(model, image.bufferView)));
  if (!texture) throw std::runtime_error("an image is not a picture");
  texture->name = image.name;
  return texture;
}

std::shared_ptr<Material> ReadMaterial(const tinygltf::Model& model, const tinygltf::Material& source,
                                       const Bundle& bundle) {
  const Json settings = source.extras_json_string.empty() ? Json::object() : ParseJson(source.extras_json_string);
  const auto material = Material::Parse(settings, [&](int index) {
    const tinygltf::Texture& use = model.textures.at(index);
    const std::shared_ptr<Texture>& texture = bundle.textures.at(use.source);
    texture->repeats = use.sampler < 0 || model.samplers.at(use.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    return texture;
  });
  material->name = source.name;
  return material;
}

}  // namespace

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

template <class T>
std::shared_ptr<T> Bundle::Find(std::string_view name) const {
  const std::string wanted(name);
  for (const auto& asset : std::get<const std::vector<std::shared_ptr<T>>&>(std::tie(meshes, materials, textures)))
    if (strcasecmp(asset->name.c_str(), wanted.c_str()) == 0) return asset;
  return nullptr;
}

template std::shared_ptr<Mesh> Bundle::Find(std::string_view) const;
template std::shared_ptr<Material> Bundle::Find(std::string_view) const;
template std::shared_ptr<Texture> Bundle::Find(std::string_view) const;

}  // namespace nuvo
