/*
 * Builds materials from shader names, JSON or resource files, and keeps their values in three maps
 * keyed by property name. Parse creates the material first, which fills in the shader's defaults
 * through SetShader, then writes the file's values over them. Setters add a name that is absent,
 * while getters fall back to a fixed value and add nothing.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include "engine/resources/Resources.h"

namespace nuvo {
namespace {

// Textures stay raw JSON here, because a number can only be resolved with the lookup that Parse is
// given.
struct MaterialFile {
  std::string name, shader = "Toon";
  std::map<std::string, Json> textures;
  std::map<std::string, Color> colors;
  std::map<std::string, float> floats;
};
NUVO_RECORD(MaterialFile, name, shader, textures, colors, floats)

std::shared_ptr<Texture> ReadTexture(const Json& json, const Material::TextureLookup& numberedTexture) {
  if (json.is_null()) return nullptr;
  // Without a lookup, a number goes on to the ordinary texture reader below.
  if (json.is_number() && numberedTexture) return numberedTexture(json.get<int>());
  return FromJson<std::shared_ptr<Texture>>(json);
}

// Returns a reference into the map or to `otherwise`, so the fallback must live as long as the
// result is used. GetColor and GetFloat copy it at once; GetTexture passes a static.
template <class Map>
const auto& ValueOr(const Map& map, std::string_view key, const typename Map::mapped_type& otherwise) {
  const auto found = map.find(key);
  return found == map.end() ? otherwise : found->second;
}

}  // namespace

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  const Shader* shader = Shader::Find(shaderName);
  if (!shader) throw std::runtime_error(fmt::format("there is no shader \"{}\"", shaderName));
  return std::make_shared<Material>(*shader);
}

std::shared_ptr<Material> Material::Parse(const Json& json, const TextureLookup& numberedTexture) {
  const auto file = FromJson<MaterialFile>(json, {.strict = true});
  const auto material = Create(file.shader);
  material->name = file.name;
  for (const auto& [property, color] : file.colors) material->SetColor(property, color);
  for (const auto& [property, value] : file.floats) material->SetFloat(property, value);
  // Read once the floats are in, so that it sees the file's tiling: 2 in either direction asks for
  // repeating, the default 1 doesn't.
  const bool tiles = material->GetFloat("_TilingU") > 1 || material->GetFloat("_TilingV") > 1;
  for (const auto& [property, source] : file.textures) {
    const auto texture = ReadTexture(source, numberedTexture);
    // The flag sits on the texture, so whoever shares that texture gets it too.
    if (texture && tiles) texture->repeats = true;
    material->SetTexture(property, texture);
  }
  return material;
}

std::shared_ptr<Material> Material::LoadResource(const std::string& path) {
  const auto text = Resources::Read(path, {".json"});
  if (!text) return nullptr;
  const auto material = Parse(ParseJson(*text));
  if (material->name.empty()) material->name = std::filesystem::path(path).filename();
  return material;
}

std::shared_ptr<Material> Material::Copy() const {
  const auto copy = std::make_shared<Material>(*this);
  // IsCopy looks for this suffix, which keeps OwnMaterials from copying a copy again.
  copy->name += "(Clone)";
  return copy;
}

void Material::SetShader(const Shader& shader) {
  using enum Shader::Look;
  // Both try_emplace and insert leave existing entries alone, so values survive a change of
  // shader, "_Queue" included.
  shader_ = &shader;
  if (shader.look == Crossfade) {
    textures_.try_emplace("_tex1");
    floats_.insert({{"_startTime", 0}, {"_endTime", 1}, {"_now", 0}});
    return;
  }
  textures_.try_emplace("_MainTex");
  colors_.try_emplace("_Color", Color::White());
  floats_.insert({{"_TilingU", 1}, {"_TilingV", 1}, {"_OffsetU", 0}, {"_OffsetV", 0}, {"_TwoSided", 0}});
  floats_.try_emplace("_Queue", float(shader.queue));
  if (shader.look == Unlit) return;
  textures_.try_emplace("_PrintTex");
  // With alpha 0 the tint has no effect until someone sets it.
  colors_.try_emplace("_Discolor", Color::White().WithAlpha(0));
  floats_.insert({{"_Shade", shader.look == Face ? .45f : 1}, {"_Gloss", 0}, {"_Rim", 1}, {"_Outline", 1}});
  if (shader.look == Face) textures_.insert({{"_DetailTex1", nullptr}, {"_DetailTex3", nullptr}});
}

bool Material::HasProperty(std::string_view property) const {
  return textures_.contains(property) || colors_.contains(property) || floats_.contains(property);
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
  static const std::shared_ptr<Texture> none;
  return ValueOr(textures_, property, none);
}

Color Material::GetColor(std::string_view property) const { return ValueOr(colors_, property, Color::Clear()); }

float Material::GetFloat(std::string_view property) const { return ValueOr(floats_, property, 0.f); }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  textures_[std::string(property)] = std::move(texture);
}

void Material::SetColor(std::string_view property, Color color) { colors_[std::string(property)] = color; }

void Material::SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }

Color Material::TintedColor() const {
  const Color own = GetColor("_Color"), tint = GetColor("_Discolor");
  // A red of 1 tinted towards 0 with a tint alpha of .25 gives .75.
  return Lerp(own, tint, tint.a).WithAlpha(own.a);
}

void ReadJson(const Json& json, std::shared_ptr<Material>& material, const JsonOptions& options) {
  // Naming the template argument below selects the general reader; a plain call would come back to
  // this overload.
  if (json.is_object())
    material = Material::Parse(json);
  else
    ReadJson<Material>(json, material, options);
}

}  // namespace nuvo
