#pragma once

#include "engine/flow/Signal.h"

namespace nuvo {

struct VibrationSignal : Signal<> {};
/// The publishing SDK asks for silence (true) around an advertisement, or gives the sound back.
struct PauseGameMusicSignal : Signal<bool> {};

}  // namespace nuvo
