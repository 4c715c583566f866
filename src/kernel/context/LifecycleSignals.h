#pragma once

#include <string>

#include "engine/flow/Signal.h"

namespace nuvo {

/// Runs the start commands, once, at the end of the frame in which the contexts were built.
struct StartSignal : Signal<> {};
/// The start commands have brought up the services.
struct InitDoneSignal : Signal<> {};
/// Both with the scene's name.
struct StartSceneSignal : Signal<std::string> {};
struct FirstSceneLoadedSignal : Signal<std::string> {};
/// The context's owner is being destroyed.
struct OnDestroySignal : Signal<> {};

struct GamePausedSignal : Signal<> {};
/// With the seconds spent paused.
struct GameResumedSignal : Signal<float> {};
struct GameQuitSignal : Signal<> {};
struct FocusGainedSignal : Signal<> {};
struct FocusLostSignal : Signal<> {};
struct OnApplicationPauseSignal : Signal<bool> {};

}  // namespace nuvo
