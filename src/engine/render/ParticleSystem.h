#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace nuvo {

struct Particle {
  Vec3 position{0}, velocity{0};
  float startLifetime = 1;
  float remainingLifetime = 1;   ///< At 0 or below it is gone.
  float size = 1;                ///< Its width.
  float rotation = 0, spin = 0;  ///< Degrees, and degrees a second.
  Color32 color{255, 255, 255, 255};
  int sprite = 0;  ///< Which of the system's sprites it shows.
};

/// Between evenly spaced factors, at an age from 0 to 1; 1 when there are none.
float FactorOverLife(const std::vector<float>& factors, float age);

/// Where particles are born, around the node. A circle and a ring lie in its xy plane.
enum class EmitterShape { Point, Box, Circle, Ring, Sphere };
NUVO_ENUM(EmitterShape, Point, Box, Circle, Ring, Sphere)

/// Little pictures that face the camera: sparkles, confetti, bubbles, steam. Lengths are in the node's units, so on an
/// interface node they are canvas units. A Vec2 is a range from which each particle draws its value.
class ParticleSystem : public FlatRenderer {
 public:
  std::vector<std::shared_ptr<Sprite>> sprites;  ///< Each particle takes one at random, like one of the colours.
  std::vector<Color> colors;
  bool additive = false;

  bool playOnAwake = true;  ///< Plays whenever it is enabled.
  bool loop = false;
  bool prewarm = false;  ///< Starts as if it had been running for a particle's lifetime.
  float delay = 0;
  float duration = 1;  ///< Of the emission, or of one round of it.
  float rate = 0;      ///< Particles a second.
  int burst = 0;       ///< Particles at the start of each round.
  int maxParticles = 200;

  EmitterShape shape = EmitterShape::Point;
  Vec3 shapeSize{0};        ///< The whole width, height and depth.
  Vec3 direction{0, 1, 0};  ///< (0, 0, 0) is away from the centre.
  float spread = 0;         ///< Degrees to either side of the direction, in the xy plane; 180 is all around.

  Vec2 lifetime{1, 1}, speed{0, 0}, size{1, 1}, rotation{0, 0}, spin{0, 0};
  Vec3 gravity{0};
  float drag = 0;                    ///< How fast the speed dies away, per second.
  std::vector<float> sizeOverLife;   ///< Factors, evenly spaced from birth to death.
  std::vector<float> alphaOverLife;  ///< The same.
  bool worldSpace = false;           ///< Particles stay behind when the node moves.

  /// If set, particles that fly into a collider end there, and it is told of each frame's points.
  std::function<void(std::span<const Vec3> points)> onCollision;

  /// These five also reach the systems on the active nodes below. Play resumes a paused system, leaves an emitting one
  /// alone and starts any other; Stop ends the emission and lets the particles live on.
  void Play();
  void Stop();
  void Pause();
  void Clear();
  /// Whether any is emitting or has particles.
  bool IsAlive() const;

  bool IsPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }
  bool IsPaused() const { return paused_; }

  /// Adds particles at once.
  void Emit(int count);
  std::span<const Particle> Particles() const { return particles_; }
  /// Replaces all particles, dropping the dead ones. They are in the node's space unless `worldSpace`.
  void SetParticles(std::span<const Particle> particles);

  Bounds WorldBounds() override;
  void Draw(Batcher& batcher) override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Begin();
  void Advance(float seconds);
  void EmitFor(float seconds);
  Particle NewParticle() const;
  Mat4 ParticlesToWorld() const;

  std::vector<Particle> particles_;
  bool emitting_ = false, paused_ = false;
  float time_ = 0;  ///< Into the round; negative during the delay.
  float owed_ = 0;  ///< The fraction of a particle that the rate has built up.
  bool burstDue_ = false, warmUpDue_ = false;
};

}  // namespace nuvo
