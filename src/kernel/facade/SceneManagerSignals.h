#pragma once

#include <string>

#include "engine/flow/Signal.h"

namespace nuvo {

/// With the name of any scene that the engine has loaded, whoever asked for it.
struct SceneLoadedSignal : Signal<std::string> {};

/// The scene manager's events of the same names, for a context that wants to relay them.
struct SceneRequestedSignal : Signal<std::string> {};
struct SceneLoadStartedSignal : Signal<std::string> {};
struct SceneTransitionOutStartedSignal : Signal<std::string> {};
struct SceneTransitionOutEndedSignal : Signal<std::string> {};
struct SceneTransitionInStartedSignal : Signal<std::string> {};
struct SceneTransitionInEndedSignal : Signal<std::string> {};

}  // namespace nuvo
