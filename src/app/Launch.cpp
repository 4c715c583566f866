/*
 * Starts the game by checking that its first scene can be loaded, setting the language and then
 * asking for that scene. Problems with the content are thrown as std::runtime_error before any
 * scene is asked for.
 */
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
  // The last folder is taken to be the built-in one.
  const std::filesystem::path& builtIn = Resources::Folders().back();
  if (!is_directory(builtIn))
    throw std::runtime_error(fmt::format("the content folder {} is missing", builtIn.string()));
  bool loaded = false;
  // An exception leaves loaded false, so a scene that fails to load and one that is not found end
  // in the same error below.
  try {
    loaded = Template::LoadResource(fmt::format("Scenes/{}", kFirstScene)) != nullptr;
  } catch (const std::exception&) {
  }
  if (!loaded) throw std::runtime_error(Scenes::WhyNotLoaded(kFirstScene));
}

}  // namespace

std::vector<std::filesystem::path> ExtraContent(const std::filesystem::path& folder) {
  if (folder.empty()) return {};
  if (!is_directory(folder))
    throw std::runtime_error(fmt::format("the content folder {} is missing", absolute(folder).string()));
  // The canonical path is absolute, so a later change of the working directory does not affect it.
  return {canonical(folder)};
}

void LaunchGame(std::string languageCode) {
  CheckFirstScene();
  Service<Application>().languageCode = std::move(languageCode);
  Scenes::Load(kFirstScene);
}

}  // namespace nuvo
