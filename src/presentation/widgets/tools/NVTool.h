#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace nuvo {

class Camera;
class Material;
class Node;

/// The studio's small helpers. One that needs a camera that the scene lacks logs it and answers zero.
namespace NVTool {

/// Throws for a text that names no value.
template <class E>
E GetEnmu(std::string_view name) {
  if (const auto value = ParseEnum<E>(name)) return *value;
  throw std::invalid_argument("no value is named \"" + std::string(name) + "\"");
}

template <class E>
E TrunEnum(std::string_view name) {
  return GetEnmu<E>(name);
}

/// An index, as likely as its weight is large; 0 when there is no weight at all.
int RandomByWeight(std::span<const int> weights);
bool RandomBool();
inline bool JSContainsKey(const Json& json, const std::string& key) { return json.is_object() && json.contains(key); }

// ---- Colour. Without the renderer or the image nothing happens.

/// Of every material of the node's mesh renderer.
void SetOpacity(Node& node, float opacity);
void SetColor(Node& node, Color color);
/// Also makes the image white.
void SetImageOpacity(Node& node, float opacity);
void SetMaterialAlpha(Material& material, float alpha);

// ---- Between the scene, the screen and the interface

/// The camera tagged "UICamera"; null if there is none.
Camera* UICamera();
Vec3 GetUIToScreenPos(Vec3 world);
Vec3 GetSceneToScreenPos(Vec3 world);
Vec3 GetScreenToUIWorldPos(Vec3 screen);
/// Where a point of the scene shows on the interface, at z = 0.
Vec3 GetSceneToUIWorldPos(Vec3 world);
/// How much of the world the main camera sees at that z.
Vec2 GetSceneSize(float z);
/// Of the first canvas, in its units.
Vec2 GetWindowSize();

// ---- Texts

/// Reads "(1, 2, 3)"; zero for anything else.
Vec3 CreateVecotr3(std::string_view text);
std::string Vector3ToString(Vec3 vector);
/// Reads "RGBA(1, 0.5, 0, 1)"; white for anything else.
Color StringToColor(std::string_view text);

/// Seconds of a clip of the node's ClipPlayer, of its automatic one for an empty name; 0 if there is no such clip.
float GetAnimLength(Node& node, std::string_view clipName);

}  // namespace NVTool

enum class NVShaderType { Transparent_Non, Transparent_Half, Transparent_All };

class Image;
class MeshRenderer;

namespace NVShader {
/// Changes the renderer's shared material, and so every object that uses it.
void Set(MeshRenderer* renderer, NVShaderType type);
}  // namespace NVShader

namespace NVDark {
/// Tints an image with a grey from 0 to 255, keeping its alpha.
void SetImage(Image* image, int grey);
void SetImage(Node* node, int grey);
}  // namespace NVDark

}  // namespace nuvo
