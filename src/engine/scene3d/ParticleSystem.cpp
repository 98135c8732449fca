/*
 * Runs a particle pool from birth to drawing. Each Update first moves and retires live particles,
 * then turns the elapsed slice of the cycle into a count from the rate and the bursts, and Spawn
 * creates that many within maxParticles. Collect later has BuildDraw turn the pool into
 * world-space quads. Playing and emitting are separate states: a one-shot stops emitting at the
 * end of its cycle but keeps playing until the pool is empty.
 */
#include "engine/scene3d/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Growth.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"

namespace eng {
namespace {
constexpr float kTwoPi = 6.28318530718f;

Vec3 RandomUnit() {
  // Equal bands of z cover equal areas of a sphere, so a uniform z and angle spread directions
  // evenly, without crowding at the poles.
  float z = Random::Range(-1.f, 1.f), a = Random::Range(0.f, kTwoPi);
  float r = std::sqrt(std::max(0.f, 1.f - z * z));
  return Vec3(r * std::cos(a), r * std::sin(a), z);
}
}  // namespace

float FloatRange::Pick() const { return min == max ? min : Random::Range(min, max); }

void ParticleSystem::Play() {
  touched_ = true;
  // A one-shot that has stopped emitting but still has live particles passes this test and
  // restarts; its old particles stay.
  if (playing_ && emitting_) return;
  playing_ = emitting_ = true;
  time_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  touched_ = true;
  playing_ = emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  // Particles beyond the cap are dropped, not queued for later.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) Spawn();
}

void ParticleSystem::Start() {
  if (playOnAwake && !touched_) Play();
}

void ParticleSystem::Spawn() {
  Vec3 pos(0.f), dir = kForward;
  switch (shape) {
    case ParticleShape::Point:
      dir = RandomUnit();
      break;
    case ParticleShape::Sphere: {
      dir = RandomUnit();
      // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius, which
      // encloses an eighth of the volume.
      pos = dir * (radius * std::cbrt(Random::value()));
      break;
    }
    case ParticleShape::Cone: {
      // Farther out on the base disc leans farther out, up to coneAngle at the rim.
      float a = Random::Range(0.f, kTwoPi), u = std::sqrt(Random::value());
      // With coneAngle 25, u = 0.5 starts halfway to the rim and leans 12.5 degrees. At radius 0
      // there is no disc to tie the lean to, so it gets its own draw.
      float tilt = glm::radians(coneAngle) * (radius > 0 ? u : Random::value());
      pos = Vec3(std::cos(a), std::sin(a), 0.f) * (radius * u);
      dir = Vec3(std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a), std::cos(tilt));
      break;
    }
    case ParticleShape::Box:
      pos =
          Vec3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)) * boxSize;
      break;
  }
  Particle p{};
  p.velocity = dir * startSpeed.Pick();
  p.position = pos;
  if (simulationSpace == ParticleSpace::World) {
    p.position = transform().TransformPoint(pos);
    // Velocity is only rotated, so its length stays the picked start speed.
    p.velocity = transform().rotation() * p.velocity;
  }
  p.axis = RandomUnit();
  // The floor keeps the age / lifetime division in BuildDraw away from zero.
  p.lifetime = std::max(startLifetime.Pick(), 1e-4f);
  p.size = startSize.Pick();
  p.rotation = startRotation.Pick();
  p.spin = spinSpeed.Pick();
  if (!palette.empty())
    p.color = palette[static_cast<size_t>(Random::Range(0, static_cast<int>(palette.size())))];
  else if (startColorMax)
    p.color = Color::Lerp(startColor, *startColorMax, Random::value());
  else
    p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::EmitOver(float from, float to) {
  // Rate emission carries its fraction over, so 10/s at 60 fps gives 10 a second.
  rateCarry_ += rateOverTime * (to - from);
  // The cast cuts off the fraction: at 10 per second and steps of 0.04 s the carry runs 0.4, 0.8,
  // 1.2, so the third step emits one and keeps 0.2.
  int n = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(n);
  for (const ParticleBurst& b : bursts)
    if (b.time >= from && b.time < to) n += b.count;
  Emit(n);
}

void ParticleSystem::Simulate(float dt) {
  Vec3 g = gravity;
  // Local particles go through the world matrix when drawn, so gravity is turned the opposite way
  // first and still pulls along its world direction.
  if (simulationSpace == ParticleSpace::Local) g = glm::inverse(transform().rotation()) * gravity;
  // A drag of 2 over 0.1 s keeps 80% of the speed; the clamp stops a large drag * dt from
  // reversing the motion.
  const float keep = std::max(0.f, 1.f - drag * dt);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, and i stays put so that the moved one is still stepped
      // this frame. Order in the pool is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity = (p.velocity + g * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    ++i;
  }
}

void ParticleSystem::Update() {
  const float dt = world().time.deltaTime;
  if (dt <= 0.f) return;  // time scale 0: everything holds still
  // Stepping comes before emission, so new particles are first drawn at their birth position with
  // age 0.
  Simulate(dt);
  if (emitting_) {
    float from = time_, to = time_ + dt;
    const float cycle = std::max(duration, 1e-3f);
    if (looping) {
      // A long frame may cross several cycle ends. With a cycle of 1, time 0.9 and dt 0.3, it
      // emits over 0.9 to 1, then 0 to 0.2. Slices include their start but not their end, so a
      // burst at time 0 fires once per cycle.
      while (to >= cycle) {
        EmitOver(from, cycle);
        from = 0;
        to -= cycle;
      }
    } else if (to >= cycle) {
      to = cycle;
      emitting_ = false;
    }
    EmitOver(from, to);
    time_ = to;
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::BuildDraw(DynamicDraw& out, const Vec3& right, const Vec3& up,
                               const Vec3& forward) const {
  out.blend = blend;
  out.emission = emission;
  const bool local = simulationSpace == ParticleSpace::Local;
  const Mat4 m = local ? transform().WorldMatrix() : Mat4(1.f);
  const bool confetti = renderMode == ParticleRender::Confetti;
  ReserveMore(out.vertices, particles_.size() * (confetti ? 8 : 4));
  ReserveMore(out.indices, particles_.size() * (confetti ? 12 : 6));
  auto quad = [&out](const Vec3& c, const Vec3& r, const Vec3& u, const Vec3& n, uint32_t col) {
    // Bottom-left, top-left, top-right, bottom-right: clockwise seen from where n points.
    auto base = static_cast<uint32_t>(out.vertices.size());
    for (const Vec3& p : {c - r - u, c - r + u, c + r + u, c + r - u}) out.vertices.push_back({p, n, col});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };
  for (const Particle& p : particles_) {
    const float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    const float half = 0.5f * p.size * sizeOverLifetime.At(life);
    Color c = p.color;
    c.a *= std::clamp(alphaOverLifetime.At(life), 0.f, 1.f);
    const uint32_t col = c.PackRGBA8();
    // Only the centre goes through the matrix: object scale spreads local particles apart but does
    // not enlarge them.
    const Vec3 centre = local ? Vec3(m * Vec4(p.position, 1.f)) : p.position;
    const float a = glm::radians(p.rotation);
    if (!confetti) {
      // Turns the camera's axes within the view plane: at 90 degrees r becomes up and u becomes
      // -right.
      Vec3 r = right * std::cos(a) + up * std::sin(a), u = up * std::cos(a) - right * std::sin(a);
      quad(centre, r * half, u * half, -forward, col);
      continue;
    }
    const Quat q = glm::angleAxis(a, p.axis);
    const Vec3 r = q * kRight * half, u = q * kUp * (half * confettiAspect), n = q * -kForward;
    quad(centre, r, u, n, col);
    // Negating r also reverses the corner order, so this quad is clockwise seen from behind.
    quad(centre, -r, u, -n, col);  // the back face, so a tumbling piece never vanishes
  }
}

void ParticleSystem::Collect(FrameData& frame) {
  if (particles_.empty() || !isActiveAndEnabled()) return;
  Vec3 right = kRight, up = kUp, forward = kForward;
  if (Camera* cam = Camera::main()) {
    const Transform& t = cam->transform();
    right = t.right();
    up = t.up();
    forward = t.forward();
  }
  BuildDraw(frame.AddDynamic(), right, up, forward);
}

}  // namespace eng
