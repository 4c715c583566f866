#pragma once

#include "engine/flow/Signal.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

/// The only way to change scenes. A request during a change is dropped.
struct GameLoadLevelSignal : Signal<GameSceneId> {};
/// A scene that is still making its dolls holds (true) or releases the change that is under way.
struct GameDelayLoadLevelSignal : Signal<bool> {};
/// The new scene is there and the cover is gone.
struct GameLoadLevelFinishedSignal : Signal<> {};

enum class SceneStatus { Ready, Play, Using, Complete };
struct SceneStatusChangedSingal : Signal<SceneStatus> {};

}  // namespace nuvo
