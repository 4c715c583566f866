#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class SoundManager;

/// Makes the skinned mesh on or above its node sparkle, through the ParticleSystem beside it: each particle stays on
/// its vertex while the skin moves. When the last has died it destroys its node, unless it loops.
class NuvoSkinnedMeshParticleEffect : public GameView {
 public:
  /// Begins again after a pause. All times are seconds, drawn at random between a Min and a Max.
  bool isLooped = false;
  float loopIntervalMin = 7, loopIntervalMax = 14;
  float emitDurationMin = 2, emitDurationMax = 3;
  /// Between two bursts.
  float emitIntervalMin = 0, emitIntervalMax = 1;
  /// A burst's share of the mesh's vertices; it makes from one to eight particles.
  float emitCountRatioMin = 0.01f, emitCountRatioMax = 0.025f;
  float particleLifetimeMin = 2, particleLifetimeMax = 5;
  float particleSizeMin = 0.1f, particleSizeMax = 0.6f;
  /// Factors of size and alpha, evenly spaced from birth to death.
  std::vector<float> particleSizeCurveOverLifetime;

  void Start() override;
  /// Late, when the bones have their pose for this frame.
  void LateUpdate() override;

 protected:
  void OnRegister() override;

 private:
  struct Spark {
    Particle particle;
    float baseSize;
    size_t vertex;
  };

  void BeginPhase();
  void Burst(size_t vertexCount);
  void Advance(const MeshRenderer::Pose& pose);

  Ref<SkinnedMeshRenderer> skin_;
  std::vector<Spark> sparks_;
  float loopInterval_ = 0, emitDuration_ = 0, emitInterval_ = 0;

  Inject<SoundManager> soundManager{this};
};

}  // namespace nuvo
