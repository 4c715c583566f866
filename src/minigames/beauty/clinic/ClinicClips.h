#pragma once

#include "engine/core/Ref.h"

namespace nuvo {

class ClipPlayer;

namespace ClinicClips {

/// Plays a prop's own clip: the first that its player lists, else the one it plays by itself. Nothing without either.
void PlayDefault(const Ref<ClipPlayer>& player, float speed = 1);
/// The length of that clip; 0 without one.
float DefaultLength(const Ref<ClipPlayer>& player);

}  // namespace ClinicClips
}  // namespace nuvo
