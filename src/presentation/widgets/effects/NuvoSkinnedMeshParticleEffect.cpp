/*
 * Emits particles from random vertices of a skinned mesh and carries them along with it.
 * BeginPhase draws the lengths of a phase and of the pause after it; LateUpdate then counts the
 * times down, lets Burst add sparks and has Advance place, age and hand them to the particle
 * system. The phase is over for good, or the pause begins, once sparks_ is empty.
 */
#include "presentation/widgets/effects/NuvoSkinnedMeshParticleEffect.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

constexpr int kLargestBurst = 8;
// Sparks come as often as the frames do, so they draw apart from the game's choices.
constexpr Random::Stream kChance = Random::Stream::Particles;

}  // namespace

NUVO_COMPONENT(NuvoSkinnedMeshParticleEffect, isLooped, loopIntervalMin, loopIntervalMax, emitDurationMin,
               emitDurationMax, emitIntervalMin, emitIntervalMax, emitCountRatioMin, emitCountRatioMax,
               particleLifetimeMin, particleLifetimeMax, particleSizeMin, particleSizeMax,
               particleSizeCurveOverLifetime);

void NuvoSkinnedMeshParticleEffect::OnRegister() {
  soundManager->PlaySound(CustomSoundMapping::Map().CommonDressEffect, SoundLayer::Main, false);
}

void NuvoSkinnedMeshParticleEffect::Start() {
  GameView::Start();
  skin_ = GetNode().GetInParents<SkinnedMeshRenderer>();
  BeginPhase();
}

void NuvoSkinnedMeshParticleEffect::BeginPhase() {
  // This pause starts to count only when no spark is left, since LateUpdate returns before it
  // until then.
  loopInterval_ = Random::Range(loopIntervalMin, loopIntervalMax, kChance);
  emitDuration_ = Random::Range(emitDurationMin, emitDurationMax, kChance);
}

void NuvoSkinnedMeshParticleEffect::LateUpdate() {
  if (!skin_) return;
  const MeshRenderer::Pose pose = skin_->CurrentPose();
  // The second countdown runs only while the first is above 0. emitInterval_ starts at 0, so the
  // first burst comes in the first frame.
  if ((emitDuration_ -= Time::Delta()) > 0 && (emitInterval_ -= Time::Delta()) <= 0) {
    Burst(pose.positions.size());
    emitInterval_ = Random::Range(emitIntervalMin, emitIntervalMax, kChance);
  }
  // After Burst, so that new sparks get their place on the skin in the same frame.
  Advance(pose);

  // Lifetimes must outlast the gap between bursts, or an empty moment would end the effect in
  // mid-phase. The defaults keep to this: at least 2 s against at most 1 s.
  if (!sparks_.empty()) return;
  if (!isLooped) return GetNode().Destroy();
  if ((loopInterval_ -= Time::Delta()) <= 0) BeginPhase();
}

void NuvoSkinnedMeshParticleEffect::Burst(size_t vertexCount) {
  // With no vertices the upper bound below would be 0, under the lower bound of 1, which
  // std::clamp does not allow.
  if (vertexCount == 0) return;
  const int wanted = int(Random::Range(emitCountRatioMin, emitCountRatioMax, kChance) * float(vertexCount));
  // At a ratio of 0.02, 1000 vertices ask for 20 sparks and get 8, while 30 vertices ask for 0 and
  // get 1.
  for (int count = std::clamp(wanted, 1, std::min(kLargestBurst, int(vertexCount))); count > 0; --count) {
    const float lifetime = Random::Range(particleLifetimeMin, particleLifetimeMax, kChance);
    sparks_.push_back(
        {{.startLifetime = lifetime, .remainingLifetime = lifetime, .rotation = Random::Range(-180.f, 180.f, kChance)},
         Random::Range(particleSizeMin, particleSizeMax, kChance),
         size_t(Random::Range(0, int(vertexCount), kChance))});
  }
}

void NuvoSkinnedMeshParticleEffect::Advance(const MeshRenderer::Pose& pose) {
  std::erase_if(sparks_, [](const Spark& spark) { return spark.particle.remainingLifetime <= 0; });
  std::vector<Particle> particles;
  for (auto& [particle, baseSize, vertex] : sparks_) {
    // If the mesh now has fewer vertices, the spark stays where it was last.
    if (vertex < pose.positions.size())
      particle.position = GetNode().ToLocal(pose.toWorld * Vec4(pose.positions[vertex], 1));
    // The share of life gone by: with 3 s left of 4, the curve is read at 0.25.
    const float factor =
        FactorOverLife(particleSizeCurveOverLifetime, 1 - particle.remainingLifetime / particle.startLifetime);
    // Taken from baseSize each time; scaling the last size would multiply the factors up frame
    // after frame.
    particle.size = factor * baseSize;
    particle.color = Color32::From(Color::White().WithAlpha(factor));
    particle.remainingLifetime -= Time::Delta();
    particles.push_back(particle);
  }
  if (const Ref<ParticleSystem> system = Get<ParticleSystem>()) system->SetParticles(particles);
}

}  // namespace nuvo
