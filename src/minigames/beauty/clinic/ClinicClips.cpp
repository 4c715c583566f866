/*
 * Finds a prop's default clip by name and plays or measures it. Both public functions get the name
 * from DefaultName, so they mean the same clip.
 */
#include "minigames/beauty/clinic/ClinicClips.h"

#include <algorithm>

#include "engine/motion/Clip.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/Node.h"

namespace nuvo::ClinicClips {
namespace {

std::string DefaultName(const ClipPlayer& player) {
  if (!player.clips.empty() && player.clips.front()) return player.clips.front()->name;
  return player.autoPlay;
}

}  // namespace

void PlayDefault(const Ref<ClipPlayer>& player, float speed) {
  if (!player) return;
  const std::string name = DefaultName(*player);
  if (name.empty()) return;
  player->Stop();
  player->Play(name);
  if (ClipState* state = player->Find(name)) state->speed = speed;
}

float DefaultLength(const Ref<ClipPlayer>& player) {
  if (!player) return 0;
  const ClipState* state = player->Find(DefaultName(*player));
  // Length 2 at speed 0.5 gives 4. The floor of 0.01 keeps a zero speed from dividing by zero.
  return state ? state->Length() / std::max(state->speed, 0.01f) : 0;
}

}  // namespace nuvo::ClinicClips
