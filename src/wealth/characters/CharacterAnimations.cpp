#include "wealth/characters/CharacterAnimations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace tt {
namespace {

using eng::Animator;
using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

enum J { kBody, kHips, kSpine, kHead, kArmL, kArmR, kForeL, kForeR, kLegL, kLegR, kJoints };
constexpr const char* kJointNames[kJoints] = {"Body", "Hips",     "Spine",    "Head", "ArmL",
                                              "ArmR", "ForearmL", "ForearmR", "LegL", "LegR"};

// The animated joints with the rest pose they had when the animator was attached.
struct Rig {
  std::array<eng::Transform*, kJoints> joint{};
  std::array<Vec3, kJoints> pos{};
  std::array<eng::Quat, kJoints> rot{};

  void Restore() {
    for (int i = 0; i < kJoints; ++i)
      if (joint[i]) joint[i]->localPosition = pos[i], joint[i]->localRotation = rot[i];
  }
  // Euler offsets in degrees (applied z, x, y like every rotation), scaled by the clip weight.
  void Turn(J j, Vec3 deg, float w) {
    if (joint[j]) joint[j]->localRotation = joint[j]->localRotation * eng::EulerDeg(deg * w);
  }
  void Move(J j, Vec3 offset, float w) {
    if (joint[j]) joint[j]->localPosition += offset * w;
  }
  // The left arm's angles; the right arm mirrors them across the body.
  void Arms(Vec3 left, Vec3 right, float w) {
    Turn(kArmL, left, w);
    Turn(kArmR, Vec3(right.x, -right.y, -right.z), w);
  }
};

constexpr float kTau = 6.2831853f;

float Wave(float t, float period, float phase = 0) { return std::sin(kTau * (t / period + phase)); }

// Eases through (time, value) keys; holds the first and last values outside them.
float Keys(std::initializer_list<Vec2> keys, float t) {
  const Vec2* prev = keys.begin();
  if (t <= prev->x) return prev->y;
  for (const Vec2* k = prev + 1; k != keys.end(); prev = k++) {
    if (t > k->x) continue;
    const float u = (t - prev->x) / (k->x - prev->x);
    return prev->y + (k->y - prev->y) * u * u * (3 - 2 * u);
  }
  return prev->y;
}

// Height of a hop that leaves the floor at t0 and lands at t1 (a parabola); 0 outside.
float Hop(float t, float t0, float t1, float height) {
  if (t <= t0 || t >= t1) return 0;
  const float u = (t - t0) / (t1 - t0);
  return 4 * height * u * (1 - u);
}

void Idle(Rig& r, float t, float w) {
  const float breath = Wave(t, 3), sway = Wave(t, 6), look = Wave(t, 6, 0.25f);
  r.Move(kBody, Vec3(0, 0.004f * breath, 0), w);
  r.Turn(kHips, Vec3(0, 0, -0.8f * sway), w);
  r.Turn(kSpine, Vec3(1.2f * breath, 0, 1.2f * sway), w);
  r.Turn(kHead, Vec3(1.5f * Wave(t, 3, 0.3f), 6 * look, -1.5f * sway), w);
  r.Arms(Vec3(1.5f * sway, 0, 1.5f + breath), Vec3(-1.5f * sway, 0, 1.5f + breath), w);
  r.Turn(kForeL, Vec3(3 + 2 * breath, 0, 0), w);
  r.Turn(kForeR, Vec3(3 + 2 * breath, 0, 0), w);
}

// Crouch a little, jump with both arms flung up, land, a smaller hop with fist pumps, settle.
void Excited(Rig& r, float t, float w) {
  r.Move(kBody, Vec3(0, Hop(t, 0.22f, 0.72f, 0.3f) + Hop(t, 0.92f, 1.18f, 0.08f), 0), w);
  const float up = Keys(
      {{0, 0}, {0.18f, -12}, {0.38f, 165}, {0.8f, 158}, {0.92f, 138}, {1.05f, 162}, {1.18f, 142}, {1.45f, 0}},
      t);
  const float swing = Keys({{0, 0}, {0.18f, -28}, {0.38f, 0}}, t);
  r.Arms(Vec3(swing, 0, up), Vec3(swing, 0, up), w);
  const float elbow =
      Keys({{0, 0}, {0.18f, 20}, {0.38f, 6}, {0.86f, 6}, {0.98f, 50}, {1.1f, 8}, {1.22f, 45}, {1.45f, 0}}, t);
  r.Turn(kForeL, Vec3(elbow, 0, 0), w);
  r.Turn(kForeR, Vec3(elbow, 0, 0), w);
  // Spine and head lean forward with a negative pitch.
  r.Turn(
      kSpine,
      Vec3(Keys({{0, 0}, {0.18f, -12}, {0.38f, 8}, {0.72f, 3}, {0.86f, -6}, {1.0f, 6}, {1.45f, 0}}, t), 0, 0),
      w);
  r.Turn(kHead, Vec3(Keys({{0, 0}, {0.18f, -6}, {0.42f, 15}, {0.8f, 8}, {1.45f, 0}}, t), 0, 0), w);
  r.Turn(kLegL, Vec3(Keys({{0.22f, 0}, {0.45f, -22}, {0.72f, 0}}, t), 0, 0), w);
  r.Turn(kLegR, Vec3(Keys({{0.22f, 0}, {0.45f, 14}, {0.72f, 0}}, t), 0, 0), w);
}

// Two beats: bounce, hips swinging side to side, the arms pointing up in turn.
void Dance(Rig& r, float t, float w) {
  const float p = kTau * t / CharacterAnimations::kDanceLength;
  const float s = std::sin(p);
  r.Move(kBody, Vec3(0, 0.03f * std::abs(s), 0), w);
  r.Move(kHips, Vec3(0.02f * s, 0, 0), w);
  r.Turn(kHips, Vec3(0, 10 * s, 8 * s), w);
  r.Turn(kSpine, Vec3(0, -6 * s, -11 * s), w);
  r.Turn(kHead, Vec3(6 * std::abs(s) - 3, 0, 9 * s), w);
  const float left = std::max(s, 0.f), right = std::max(-s, 0.f);
  r.Arms(Vec3(20, 0, 40 + 110 * left), Vec3(20, 0, 40 + 110 * right), w);
  r.Turn(kForeL, Vec3(70 - 55 * left, 0, 0), w);
  r.Turn(kForeR, Vec3(70 - 55 * right, 0, 0), w);
  r.Turn(kLegL, Vec3(0, 0, 3 * s), w);
  r.Turn(kLegR, Vec3(0, 0, 3 * s), w);
}

// Slump forward, head down, both hands up to the head; the last pose is held.
void Lose(Rig& r, float t, float w) {
  const float slump = Keys({{0, 0}, {0.6f, 1}}, t);
  const float hands = Keys({{0.1f, 0}, {0.65f, 1}}, t);
  r.Turn(kSpine, Vec3(-22 * slump, 0, 0), w);
  r.Turn(kHead, Vec3(-24 * slump, 0, 0), w);
  r.Arms(Vec3(80, 0, 32) * hands, Vec3(80, 0, 32) * hands, w);
  r.Turn(kForeL, Vec3(132 * hands, 0, 0), w);
  r.Turn(kForeR, Vec3(132 * hands, 0, 0), w);
}

// Forearms forward over a keyboard at waist height, the hands striking in turn, the head nodding
// along to the screen.
void Typing(Rig& r, float t, float w) {
  const float p = kTau * t / CharacterAnimations::kTypingLength;
  const float left = std::max(0.f, std::sin(2 * p)), right = std::max(0.f, -std::sin(2 * p));
  r.Turn(kSpine, Vec3(-6, 0, 0), w);
  r.Turn(kHead, Vec3(-8 + 2 * std::sin(p), 3 * std::sin(0.5f * p), 0), w);
  r.Arms(Vec3(30, 0, 8), Vec3(30, 0, 8), w);
  r.Turn(kForeL, Vec3(58 + 14 * left, 0, 0), w);
  r.Turn(kForeR, Vec3(58 + 14 * right, 0, 0), w);
}

// Leaning in, both fists raised and shaking, the head jutting forward.
void Angry(Rig& r, float t, float w) {
  const float p = kTau * t / CharacterAnimations::kAngryLength;
  const float shake = std::sin(4 * p);
  r.Turn(kSpine, Vec3(-10, 0, 2 * shake), w);
  r.Turn(kHead, Vec3(-10, 4 * std::sin(p), 0), w);
  r.Arms(Vec3(70, 0, 30 + 6 * shake), Vec3(70, 0, 30 - 6 * shake), w);
  r.Turn(kForeL, Vec3(95 + 10 * shake, 0, 0), w);
  r.Turn(kForeR, Vec3(95 - 10 * shake, 0, 0), w);
  r.Move(kBody, Vec3(0, 0.01f * std::abs(shake), 0), w);
}

Animator::Clip ClipOf(std::shared_ptr<Rig> rig, void (*fn)(Rig&, float, float)) {
  return [rig = std::move(rig), fn](GameObject&, float t, float w) { fn(*rig, t, w); };
}

}  // namespace

Animator* CharacterAnimations::Attach(GameObject& root) {
  auto rig = std::make_shared<Rig>();
  for (int i = 0; i < kJoints; ++i)
    if (GameObject* g = root.FindChild(kJointNames[i])) {
      rig->joint[i] = &g->transform;
      rig->pos[i] = g->transform.localPosition;
      rig->rot[i] = g->transform.localRotation;
    }

  auto* anim = root.AddComponent<Animator>();
  anim->AddState("Idle", ClipOf(rig, Idle), true, kIdleLength);
  anim->AddState("Excited", ClipOf(rig, Excited), false, kExcitedLength);
  anim->AddState("Dance", ClipOf(rig, Dance), true, kDanceLength);
  anim->AddState("Lose", ClipOf(rig, Lose), false, kLoseLength);
  anim->AddState("Typing", ClipOf(rig, Typing), true, kTypingLength);
  anim->AddState("Angry", ClipOf(rig, Angry), true, kAngryLength);
  for (const char* state : {"Idle", "Excited", "Dance", "Lose", "Typing", "Angry"})
    anim->AddAnyStateTransition(state).When(Animator::Trigger(state)).Fade(0.2f);
  anim->AddTransition("Excited", "Idle").AtExitTime(1.f).Fade(0.3f);

  anim->beginPose = [rig](GameObject& g) {
    rig->Restore();
    // A trigger for the state already playing is spent, so it cannot fire later by surprise.
    if (auto* a = g.GetComponent<Animator>(); a && !a->isInTransition())
      a->ResetTrigger(a->GetCurrentStateName());
  };
  return anim;
}

}  // namespace tt
