#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/flow/Operation.h"
#include "engine/flow/Signal.h"

namespace nuvo {

struct SceneLoad : Operation {
  /// While false, the load stays at a progress of 0.9, and later loads wait behind it.
  bool allowActivation = true;
  /// The scene is missing or unreadable; that was logged, and nothing changed.
  bool failed = false;
  /// Why, naming the file, for the player.
  std::string reason;
};

/// A scene is the resource "Scenes/<name>", a template whose root's children become the roots of the world.
/// A load happens at a frame's end: the old roots go, except those kept; the new ones are created; then every
/// component gets OnLevelLoaded, and Loaded is dispatched.
namespace Scenes {

enum class Mode { Replace, Add };

bool Exists(std::string_view name);
/// Why the scene cannot be loaded, in words that name its file, or the folders where there was none.
std::string WhyNotLoaded(std::string_view name);
/// The last scene that replaced another; empty before the first.
const std::string& Current();
/// At the end of this frame.
std::shared_ptr<SceneLoad> Load(std::string name, Mode mode = Mode::Replace);
/// At the end of the next frame, or as soon after as it is allowed.
std::shared_ptr<SceneLoad> LoadAsync(std::string name, Mode mode = Mode::Replace);
/// With the scene's name.
Signal<std::string>& Loaded();
/// With the scene's name and why it could not be loaded, naming its file or the folders it was looked for in.
Signal<std::string, std::string>& Failed();

}  // namespace Scenes
}  // namespace nuvo
