/*
 * Restarts clips and particles by stopping them before playing them.
 */
#include "game/rewards/Replay.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace nuvo {

void Replay(ClipPlayer* player) {
  // An empty list is caught here because front() on it would be undefined.
  if (!player || player->clips.empty()) return;
  player->Stop();
  player->Play(player->clips.front()->name);
}

void Replay(ParticleSystem* particles) {
  if (!particles) return;
  particles->Stop();
  particles->Play();
}

ParticleSystem* ParticlesBelow(Node& node) { return node.GetInChildren<ParticleSystem>(); }

}  // namespace nuvo
