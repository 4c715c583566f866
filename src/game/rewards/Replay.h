#pragma once

namespace nuvo {

class ClipPlayer;
class Node;
class ParticleSystem;

/// Plays the player's first clip from its start. Like the others here, it does nothing for a part that is left out.
void Replay(ClipPlayer* player);
void Replay(ParticleSystem* particles);
/// The first particle system on the node or below; null if there is none.
ParticleSystem* ParticlesBelow(Node& node);

}  // namespace nuvo
