#pragma once
// CPU particles on the game clock (they stand still at time scale 0), drawn as one dynamic
// mesh: camera-facing quads, or flat quads tumbling in 3D (confetti).
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/FrameData.h"
#include "engine/render/Renderable.h"

namespace eng {

// A random value between min and max, both included.
struct FloatRange {
  float min = 0, max = 0;
  float Pick() const;
};

// A straight line over a particle's life: start at birth, end at death (multipliers).
struct ParticleCurve {
  float start = 1, end = 1;
  float At(float t01) const { return start + (end - start) * t01; }
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;
};

enum class ParticleShape { Point, Sphere, Cone, Box };
enum class ParticleSpace { Local, World };
enum class ParticleRender { Billboard, Confetti };

class ParticleSystem : public Component, public Renderable {
 public:
  struct Particle {
    Vec3 position, velocity;  // in the simulation space
    Vec3 axis;                // confetti tumble axis
    float age, lifetime, size;
    float rotation, spin;  // degrees, degrees per second
    Color color;
  };

  // --- main ---
  float duration = 5;  // one cycle, seconds
  bool looping = true;
  bool playOnAwake = true;  // starts playing before its first frame unless Play/Stop came first
  FloatRange startLifetime{5, 5};
  FloatRange startSpeed{5, 5};
  FloatRange startSize{1, 1};
  FloatRange startRotation{0, 0};  // degrees
  FloatRange spinSpeed{0, 0};      // degrees per second
  Color startColor = Color::White();
  std::optional<Color> startColorMax;  // set: each particle mixes startColor and this at random
  std::vector<Color> palette;          // not empty: each particle picks one of these instead
  Vec3 gravity{0.f};                   // world-space acceleration, units per second squared
  float drag = 0;                      // share of the speed lost per second
  int maxParticles = 1000;
  ParticleSpace simulationSpace = ParticleSpace::Local;

  // --- emission ---
  float rateOverTime = 10;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;

  // --- shape (local space; cone and box emit along +z) ---
  ParticleShape shape = ParticleShape::Cone;
  float radius = 1;      // sphere radius, cone base radius
  float coneAngle = 25;  // degrees from +z at the rim of the cone base
  Vec3 boxSize{1.f};

  // --- over lifetime ---
  ParticleCurve sizeOverLifetime;
  ParticleCurve alphaOverLifetime;

  // --- renderer ---
  ParticleRender renderMode = ParticleRender::Billboard;
  float confettiAspect = 0.6f;  // height / width of a confetti piece
  BlendMode blend = BlendMode::Alpha;
  float emission = 1;

  // Starts a cycle from time 0 (does nothing while already playing).
  void Play();
  // Stops emitting; live particles finish their lives unless clear is set.
  void Stop(bool clear = false);
  // Removes every live particle.
  void Clear();
  // Emits this many particles now, playing or not (up to maxParticles).
  void Emit(int count);
  // From Play until Stop, or until a one-shot's cycle is over and its last particle died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }  // seconds into the current cycle
  const std::vector<Particle>& particles() const { return particles_; }

  // Quads for a viewer with this basis (camera right, up, forward in world space).
  void BuildDraw(DynamicDraw& out, const Vec3& right, const Vec3& up, const Vec3& forward) const;

  void Start() override;
  void Update() override;
  // One DynamicDraw when particles are alive, facing Camera::main() (or +z without one).
  void Collect(FrameData& frame) override;

 private:
  void Simulate(float dt);
  void EmitOver(float from, float to);
  void Spawn();
  std::vector<Particle> particles_;
  float time_ = 0;
  float rateCarry_ = 0;
  bool playing_ = false, emitting_ = false, touched_ = false;
};

}  // namespace eng
