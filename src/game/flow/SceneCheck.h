#pragma once

#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

/// Whether the id names a scene, and the content has it.
bool SceneExists(GameSceneId scene);
/// For the content check: throws for a target that would lead a player nowhere. None is a target not yet set.
void RequireScene(GameSceneId target);

}  // namespace nuvo
