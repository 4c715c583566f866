/*
 * Moves, emits and draws particles as flat pictures turned to the camera. Begin arms a round; from
 * then on Update drives Advance, which moves the living, drops the dead and lets EmitFor turn
 * elapsed time into a count for Emit. Particles are kept in the node's space or the world's, as
 * worldSpace says, and ParticlesToWorld settles the difference for drawing, bounds and collisions.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Colliders.h"
#include "engine/render/Batcher.h"
#include "engine/render/FillCount.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(ParticleSystem, sprites, colors, additive, playOnAwake, loop, prewarm, delay, duration, rate, burst,
               maxParticles, shape, shapeSize, direction, spread, lifetime, speed, size, rotation, spin, gravity, drag,
               sizeOverLife, alphaOverLife, worldSpace, Play, Stop);

namespace {

// Particles are made as often as the frames come, so they draw from a stream that the game's choices do not share.
constexpr Random::Stream kChance = Random::Stream::Particles;

float Within(Vec2 range) { return glm::mix(range.x, range.y, Random::Value(kChance)); }

Vec3 InsideCube() { return {Within({-1, 1}), Within({-1, 1}), Within({-1, 1})}; }

Vec3 Turned(Vec3 vector, float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)) * vector; }

/// A point of the shape at two units across.
Vec3 PointOf(EmitterShape shape) {
  switch (shape) {
    case EmitterShape::Point:
      break;
    case EmitterShape::Box:
      return InsideCube();
    case EmitterShape::Circle:
      return {Random::InsideUnitCircle(kChance), 0};
    case EmitterShape::Ring:
      return Turned({1, 0, 0}, Within({0, 360}));
    case EmitterShape::Sphere:
      for (;;)
        if (const Vec3 point = InsideCube(); glm::length(point) <= 1) return point;
  }
  return Vec3(0);
}

float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[1])); }

}  // namespace

// With {0, 1, 0.5} at age 0.75, place is 1.5 and the result lies halfway between 1 and 0.5: 0.75.
// At age 1 there is no next key, so the last stands in for it.
float FactorOverLife(const std::vector<float>& factors, float age) {
  if (factors.empty()) return 1;
  const float place = Clamp01(age) * float(factors.size() - 1);
  const size_t key = size_t(place);
  return glm::mix(factors[key], factors[std::min(key + 1, factors.size() - 1)], place - float(key));
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  emitting_ = paused_ = false;
}

void ParticleSystem::Play() {
  // A paused system only loses its pause, keeping its clock and any burst still due; a stopped one
  // begins a new round among the particles it still has.
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>())
    if (!std::exchange(system->paused_, false) && !system->emitting_) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>())
    system->emitting_ = system->paused_ = false;
}

void ParticleSystem::Pause() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->paused_ |= system->IsPlaying();
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(GetNode().GetAllInChildren<ParticleSystem>(),
                             [](ParticleSystem* system) { return system->emitting_ || !system->particles_.empty(); });
}

/// Nothing is emitted before the next update, by when whoever made the node has put it in its place.
void ParticleSystem::Begin() {
  emitting_ = burstDue_ = true;
  time_ = -delay;
  owed_ = 0;
  warmUpDue_ = prewarm;
}

void ParticleSystem::Update() {
  constexpr float kWarmUpStep = 0.1f;
  if (!IsPlaying() || Time::Delta() == 0) return;
  // Runs once for each Begin, in short steps so that particles are born and age as in play; a
  // lifetime.y of 0.25 takes three steps.
  if (std::exchange(warmUpDue_, false))
    for (float done = 0; done < lifetime.y; done += kWarmUpStep) Advance(kWarmUpStep);
  Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
  // World-space velocities were scaled by the node at birth, so gravity is scaled to match, but it
  // keeps to the world's axes.
  const Vec3 pull = gravity * seconds * (worldSpace ? ScaleOf(GetNode().WorldMatrix()) : 1);
  const float kept = std::exp(-drag * seconds);
  const Mat4 toWorld = ParticlesToWorld();
  std::vector<Vec3> collisions;
  for (Particle& particle : particles_) {
    const Vec4 before(particle.position, 1);
    particle.velocity = particle.velocity * kept + pull;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.remainingLifetime -= seconds;
    if (!onCollision) continue;
    if (const auto hit = Linecast(toWorld * before, toWorld * Vec4(particle.position, 1))) {
      collisions.push_back(hit->point);
      particle.remainingLifetime = 0;
    }
  }
  // Erasing comes before emission, so the dead make room under maxParticles and the newborn are
  // first moved in the next step.
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
  if (emitting_) EmitFor(seconds);
  // Called last, with a list of its own, so that the callback may change the particles without
  // upsetting the loop above.
  if (!collisions.empty()) onCollision(collisions);
}

void ParticleSystem::EmitFor(float seconds) {
  time_ += seconds;
  if (time_ < 0) return;
  if (std::exchange(burstDue_, false)) Emit(burst);
  // At a rate of 6, a step of 0.25 s owes 1.5: one particle is born and 0.5 carried over, so the
  // next such step makes two.
  owed_ += rate * seconds;
  Emit(int(owed_));
  owed_ -= std::floor(owed_);
  if (time_ < duration) return;
  // Time past the end counts towards the next round, which keeps loops in step: 1.02 of a duration
  // of 1 leaves 0.02.
  time_ -= duration;
  emitting_ = burstDue_ = loop;
}

void ParticleSystem::Emit(int count) {
  for (; count > 0 && std::ssize(particles_) < maxParticles; --count) particles_.push_back(NewParticle());
}

Particle ParticleSystem::NewParticle() const {
  const Vec3 point = PointOf(shape);
  // The point is taken before shapeSize applies, so even a shape of no size sends particles
  // outwards. At the very centre a random ring direction steps in, as a zero vector cannot be
  // normalized.
  const Vec3 heading = direction != Vec3(0) ? direction : point != Vec3(0) ? point : PointOf(EmitterShape::Ring);
  const float life = Within(lifetime);
  Particle particle{.position = point * shapeSize / 2.f,
                    .velocity = Turned(glm::normalize(heading), Within({-spread, spread})),
                    .startLifetime = life,
                    .remainingLifetime = life,
                    .size = Within(size),
                    .rotation = Within(rotation),
                    .spin = Within(spin),
                    .color = Color32::From(colors.empty() ? Color::White() : Random::Pick(colors, kChance)),
                    .sprite = Random::Range(0, int(sprites.size()), kChance)};
  particle.velocity *= Within(speed);
  // Converted once, at birth, so later moves of the node do not carry the particle along. The w of
  // 0 keeps the node's position out of the velocity.
  if (worldSpace) {
    const Mat4& toWorld = GetNode().WorldMatrix();
    particle.position = toWorld * Vec4(particle.position, 1);
    particle.velocity = toWorld * Vec4(particle.velocity, 0);
    particle.size *= ScaleOf(toWorld);
  }
  return particle;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  particles_ = std::vector(particles.begin(), particles.end());
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

Mat4 ParticleSystem::ParticlesToWorld() const { return worldSpace ? Mat4(1) : GetNode().WorldMatrix(); }

Bounds ParticleSystem::WorldBounds() {
  // Each side gets the full size, not half, which leaves room for a turned square's corner at 0.71
  // of its size.
  const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
  Bounds bounds;
  for (const Particle& particle : particles_)
    bounds.Add(Bounds{particle.position - particle.size * growth, particle.position + particle.size * growth});
  return bounds.Transformed(ParticlesToWorld());
}

void ParticleSystem::Draw(Batcher& batcher) {
  const fill::Scope kind(FillKind::Particles);
  const Viewpoint& view = batcher.GetViewpoint();
  const Mat4 toWorld = ParticlesToWorld();
  // The facing matrix has unit axes and brings no scale of its own. In world space this is 1,
  // because NewParticle has already scaled the size.
  const float scale = ScaleOf(toWorld);
  for (const Particle& particle : particles_) {
    const float age = particle.startLifetime > 0 ? 1 - particle.remainingLifetime / particle.startLifetime : 1;
    const float halfWidth = particle.size * FactorOverLife(sizeOverLife, age) * scale / 2;
    Texture* texture = nullptr;
    // The cast turns a negative index into a huge one, so one test catches both ends; the particle
    // is then drawn without a texture.
    if (size_t(particle.sprite) < sprites.size() && sprites[particle.sprite])
      texture = sprites[particle.sprite]->texture.get();
    const Vec2 half(halfWidth, texture ? halfWidth * texture->Size().y / texture->Size().x : halfWidth);

    const float cos = std::cos(glm::radians(particle.rotation)), sin = std::sin(glm::radians(particle.rotation));
    const Mat4 facing(Vec4(view.right * cos + view.up * sin, 0), Vec4(view.up * cos - view.right * sin, 0), Vec4(0),
                      toWorld * Vec4(particle.position, 1));
    Color color = particle.color.ToColor();
    color.a *= FactorOverLife(alphaOverLife, age);
    batcher.DrawRect({texture, color, additive}, facing, -half, half);
  }
}

}  // namespace nuvo
