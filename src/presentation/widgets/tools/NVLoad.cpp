/*
 * Copies templates into the scene, loads sprites and takes and saves screen pictures. The
 * overloads of LoadSceneObject all end in the one with the flag, which does the loading and logs a
 * missing template.
 */
#include "presentation/widgets/tools/NVLoad.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

namespace nuvo::NVLoad {

Ref<Node> LoadSceneObject(std::string_view path, Vec3 worldPosition) {
  // Without a parent, the local position that is set there is the world position.
  return LoadSceneObject(path, nullptr, worldPosition);
}

Ref<Node> LoadSceneObject(std::string_view path, Node* parent, bool keepTemplateTransform) {
  const auto source = Resources::Load<Template>(path);
  if (!source) {
    Log::Error("{} is null", path);
    return {};
  }
  const Ref<Node> copy = source->Instantiate();
  // For a template at x = 1 and an unscaled, unturned parent at x = 5, Keep::Local puts the copy
  // at world x = 6 and Keep::World at 1.
  if (copy && parent) copy->SetParent(parent, keepTemplateTransform ? Keep::Local : Keep::World);
  return copy;
}

Ref<Node> LoadSceneObject(std::string_view path, Node* parent, Vec3 localPosition) {
  const Ref<Node> copy = LoadSceneObject(path, parent, false);
  // Replaces only the position; rotation and scale stay as the template has them in the world.
  if (copy) copy->SetLocalPosition(localPosition);
  return copy;
}

std::shared_ptr<Sprite> LoadSprite(std::string_view name) {
  return Resources::Load<Sprite>("sprite/" + std::string(name));
}

void SetSprite(Image& image, std::string_view name) {
  if (auto sprite = LoadSprite(name)) image.sprite = std::move(sprite);
}

std::shared_ptr<Texture> GetScreenShot() {
  Camera* camera = Camera::Main();
  return camera ? camera->Capture(Screen::Width() / 2, Screen::Height() / 2) : nullptr;
}

void SaveTexture(const std::string& fileName, Texture& picture) {
  WriteFileAtomically(CacheFolder() / fileName, picture.EncodePng());
}

}  // namespace nuvo::NVLoad
