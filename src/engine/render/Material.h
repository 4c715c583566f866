#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace nuvo {

/// A shader with named textures, colours and numbers. It starts with its shader's properties at their defaults; setting
/// any other adds it. Everything that shares a material sees its changes.
///
/// As a resource: `<path>.json`, in the form that docs/content.md gives.
class Material {
 public:
  /// Finds the texture that a number in a material's JSON stands for.
  using TextureLookup = std::function<std::shared_ptr<Texture>(int)>;

  /// Throws std::runtime_error for an unknown shader.
  static std::shared_ptr<Material> Create(std::string_view shaderName);
  /// Throws for an unknown shader, a missing texture or a malformed value.
  static std::shared_ptr<Material> Parse(const Json& json, const TextureLookup& numberedTexture = {});
  static std::shared_ptr<Material> LoadResource(const std::string& path);

  explicit Material(const Shader& shader) { SetShader(shader); }

  /// A material of its own with the same values, named this one's name + "(Clone)". Textures are shared.
  std::shared_ptr<Material> Copy() const;
  bool IsCopy() const { return name.find("Clone") != std::string::npos; }

  const Shader& GetShader() const { return *shader_; }
  /// Keeps the values and adds the new shader's missing properties.
  void SetShader(const Shader& shader);

  bool HasProperty(std::string_view property) const;
  /// An absent property reads as no texture, transparent black or 0.
  const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  void SetColor(std::string_view property, Color color);
  void SetFloat(std::string_view property, float value);

  const std::shared_ptr<Texture>& MainTexture() const { return GetTexture("_MainTex"); }
  /// "_Color" with its red, green and blue moved towards "_Discolor" by that one's alpha.
  Color TintedColor() const;

  std::string name;

 private:
  template <class T>
  using Properties = std::map<std::string, T, std::less<>>;

  const Shader* shader_ = nullptr;
  Properties<std::shared_ptr<Texture>> textures_;
  Properties<Color> colors_;
  Properties<float> floats_;
};

/// In content, a material is a resource's path or is written out in place.
void ReadJson(const Json& json, std::shared_ptr<Material>& material, const JsonOptions&);

}  // namespace nuvo
