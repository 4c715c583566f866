#include "app/Launch.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace nuvo {

namespace {

constexpr const char* kFirstScene = "Start";

/// Later a missing resource is logged and play goes on; without this one there would be only an empty window.
void CheckFirstScene() {
  const std::string path = fmt::format("Scenes/{}", kFirstScene);
  try {
    if (!Template::LoadResource(path)) throw std::runtime_error(path + " is missing");
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("the content in {} is broken: {}", Resources::Folders().front().string(), error.what()));
  }
}

}  // namespace

std::vector<std::filesystem::path> ExtraContent(const std::filesystem::path& folder) {
  if (folder.empty()) return {};
  if (!is_directory(folder)) throw std::runtime_error(fmt::format("there is no content folder {}", folder.string()));
  return {canonical(folder)};
}

void LaunchGame(std::string languageCode) {
  CheckFirstScene();
  Service<Application>().languageCode = std::move(languageCode);
  Scenes::Load(kFirstScene);
}

}  // namespace nuvo
