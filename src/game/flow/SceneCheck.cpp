/*
 * Checks a scene id in two steps, first that it has a name and then that the content has that
 * scene; RequireScene turns a no into an exception.
 */
#include "game/flow/SceneCheck.h"

#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "game/registry/GameData.h"

namespace nuvo {

bool SceneExists(GameSceneId scene) {
  const std::string name = GameData::GetSceneName(scene);
  return !name.empty() && Scenes::Exists(name);
}

void RequireScene(GameSceneId target) {
  if (target != GameSceneId::None && !SceneExists(target))
    throw std::runtime_error(fmt::format("there is no scene for {}", EnumName(target)));
}

}  // namespace nuvo
