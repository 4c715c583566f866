#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace nuvo {
class Image;
struct Sprite;
class Texture;
}  // namespace nuvo

/// Copies of the built-in templates, and pictures. A missing template is logged and gives an empty Ref.
namespace nuvo::NVLoad {

Ref<Node> LoadSceneObject(std::string_view path, Vec3 worldPosition);
/// The template's place counts from the parent with `keepTemplateTransform`, and from the world without.
Ref<Node> LoadSceneObject(std::string_view path, Node* parent, bool keepTemplateTransform);
Ref<Node> LoadSceneObject(std::string_view path, Node* parent, Vec3 localPosition);

/// The T on the copy's root.
template <class T>
Ref<T> Load(std::string_view path, Node* parent) {
  const Ref<Node> copy = LoadSceneObject(path, parent, true);
  return copy ? copy->Get<T>() : nullptr;
}

/// The first T anywhere in the copy.
template <class T>
Ref<T> LoadResource(std::string_view path, Node* parent, bool keepTemplateTransform) {
  const Ref<Node> copy = LoadSceneObject(path, parent, keepTemplateTransform);
  return copy ? copy->GetInChildren<T>() : nullptr;
}

/// From the folder "sprite"; null if it is not there.
std::shared_ptr<Sprite> LoadSprite(std::string_view name);
/// The image keeps its sprite if that one is not there.
void SetSprite(Image& image, std::string_view name);

/// What the main camera sees, at half the screen's size; null without one.
std::shared_ptr<Texture> GetScreenShot();
/// As a PNG file in the cache folder. Throws if it cannot be written.
void SaveTexture(const std::string& fileName, Texture& picture);

}  // namespace nuvo::NVLoad
