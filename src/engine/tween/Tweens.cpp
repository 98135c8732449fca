/*
 * Builds tweens and sequences on request: each factory gets a fresh tween of one kind from a
 * manager, writes its end values into the TweenData behind the handle and returns the handle for
 * chaining. Transform tweens go through Make, getter/setter tweens through MakeValue, and the kind
 * decides which fields of TweenData have to be filled. No tween factory reads a start value,
 * because that is captured later, when the tween begins. The overloads without a manager look one
 * up with ManagerFor and forward to the explicit form, so the field setup exists only once.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenData.h"
#include "engine/tween/TweenManager.h"

namespace eng::Tweens {
namespace {

// A new transform tween; `fill` sets its end values.
template <class F>
Tween Make(TweenManager& m, TweenKind kind, Transform& t, float duration, F&& fill) {
  // The transform's own object becomes the target, which ties the tween's lifetime to it.
  Tween h = m.Create(kind, t.gameObject(), duration);
  // The handle was created one line above, so its data is used without a null check. Pooled tweens
  // never move, so the pointer stays good while fill runs.
  TweenData* d = m.Data(h);
  d->transform = &t;
  // Runs before Make returns, which is why the callers' lambdas may capture their parameters by
  // reference.
  fill(*d);
  return h;
}

template <class T>
Tween MakeValue(TweenManager& m, TweenKind kind, GameObject* target, std::function<T()> get,
                std::function<void(T)> set, float duration) {
  Tween h = m.Create(kind, target, duration);
  m.Data(h)->prop = TweenProp<T>{std::move(get), std::move(set)};
  return h;
}

// Packs a colour into the four-component form that the shared from and to fields use.
Vec4 ToVec4(const Color& c) { return Vec4(c.r, c.g, c.b, c.a); }

}  // namespace

// A null target falls back to the current world. The result is a reference, so a world without a
// manager still has to yield one: a single static instance shared by all such worlds.
TweenManager& ManagerFor(GameObject* target) {
  World& w = target ? target->world() : World::Current();
  if (auto* m = w.GetSystem<TweenManager>()) return *m;
  // Tweens made here never advance; the world is missing its AddSystem<TweenManager>().
  static TweenManager orphan;
  // One flag for the whole process: the first miss logs, and later ones stay quiet even if they
  // come from another world.
  static bool logged = false;
  if (!logged) Log::Error("tween: this world has no TweenManager; tweens will not run");
  logged = true;
  return orphan;
}

// --- transforms ---

Tween Move(TweenManager& m, Transform& t, const Vec3& to, float duration) {
  // The end field is a Vec4 shared by many kinds; a position fills three components and the fourth
  // is padding.
  return Make(m, TweenKind::Move, t, duration, [&](TweenData& d) { d.to = Vec4(to, 0.f); });
}
Tween LocalMove(TweenManager& m, Transform& t, const Vec3& to, float duration) {
  return Make(m, TweenKind::LocalMove, t, duration, [&](TweenData& d) { d.to = Vec4(to, 0.f); });
}

namespace {
// The end value goes into to.x whichever axis is moved, and axis alone selects the component.
// LocalMoveY to 5 stores axis = 1 and to.x = 5, leaving to.y at 0.
Tween LocalMoveAxis(TweenManager& m, Transform& t, int axis, float to, float duration) {
  return Make(m, TweenKind::LocalMoveAxis, t, duration, [&](TweenData& d) {
    d.axis = axis;
    d.to.x = to;
  });
}
}  // namespace

Tween LocalMoveX(TweenManager& m, Transform& t, float to, float duration) {
  return LocalMoveAxis(m, t, 0, to, duration);
}
Tween LocalMoveY(TweenManager& m, Transform& t, float to, float duration) {
  return LocalMoveAxis(m, t, 1, to, duration);
}
Tween LocalMoveZ(TweenManager& m, Transform& t, float to, float duration) {
  return LocalMoveAxis(m, t, 2, to, duration);
}

// The end is kept as a quaternion, which holds an orientation and not a number of turns: 360
// degrees ends in the same orientation as 0. Use LocalRotateBy for full spins.
Tween Rotate(TweenManager& m, Transform& t, const Vec3& eulerDeg, float duration) {
  return Make(m, TweenKind::Rotate, t, duration, [&](TweenData& d) { d.qTo = EulerDeg(eulerDeg); });
}
Tween LocalRotate(TweenManager& m, Transform& t, const Vec3& eulerDeg, float duration) {
  return Make(m, TweenKind::LocalRotate, t, duration, [&](TweenData& d) { d.qTo = EulerDeg(eulerDeg); });
}
// Keeps the raw degrees in to, not a quaternion in qTo, so a delta of 360 or 720 is not lost.
Tween LocalRotateBy(TweenManager& m, Transform& t, const Vec3& deltaDeg, float duration) {
  return Make(m, TweenKind::LocalRotateBy, t, duration, [&](TweenData& d) { d.to = Vec4(deltaDeg, 0.f); });
}
Tween Scale(TweenManager& m, Transform& t, const Vec3& to, float duration) {
  return Make(m, TweenKind::Scale, t, duration, [&](TweenData& d) { d.to = Vec4(to, 0.f); });
}
// Spreads the one factor over all three axes and reuses the per-axis form.
Tween Scale(TweenManager& m, Transform& t, float to, float duration) {
  return Scale(m, t, Vec3(to), duration);
}

// --- punches and shakes ---

namespace {
// Shared by the three punch kinds. Here to holds the punch itself, an offset from the base value,
// and not a place to end at. Vibrato and elasticity are stored as given, without clamping.
Tween Punch(TweenManager& m, TweenKind kind, Transform& t, const Vec3& punch, float duration, int vibrato,
            float elasticity) {
  return Make(m, kind, t, duration, [&](TweenData& d) {
    d.to = Vec4(punch, 0.f);
    d.vibrato = vibrato;
    d.elasticity = elasticity;
  });
}
// Shared by both shake kinds. As with punches, to holds a strength per axis and not an end value;
// randomness takes the place that elasticity has in Punch.
Tween Shake(TweenManager& m, TweenKind kind, Transform& t, float duration, const Vec3& strength, int vibrato,
            float randomness) {
  return Make(m, kind, t, duration, [&](TweenData& d) {
    d.to = Vec4(strength, 0.f);
    d.vibrato = vibrato;
    d.randomness = randomness;
  });
}
}  // namespace

Tween PunchPosition(TweenManager& m, Transform& t, const Vec3& punch, float duration, int vibrato,
                    float elasticity) {
  return Punch(m, TweenKind::PunchPosition, t, punch, duration, vibrato, elasticity);
}
Tween PunchScale(TweenManager& m, Transform& t, const Vec3& punch, float duration, int vibrato,
                 float elasticity) {
  return Punch(m, TweenKind::PunchScale, t, punch, duration, vibrato, elasticity);
}
Tween PunchRotation(TweenManager& m, Transform& t, const Vec3& punchDeg, float duration, int vibrato,
                    float elasticity) {
  return Punch(m, TweenKind::PunchRotation, t, punchDeg, duration, vibrato, elasticity);
}
Tween ShakePosition(TweenManager& m, Transform& t, float duration, const Vec3& strength, int vibrato,
                    float randomness) {
  return Shake(m, TweenKind::ShakePosition, t, duration, strength, vibrato, randomness);
}
Tween ShakeRotation(TweenManager& m, Transform& t, float duration, const Vec3& strengthDeg, int vibrato,
                    float randomness) {
  return Shake(m, TweenKind::ShakeRotation, t, duration, strengthDeg, vibrato, randomness);
}

// --- values ---

Tween To(TweenManager& m, GameObject* target, std::function<float()> get, std::function<void(float)> set,
         float end, float duration) {
  // The getter and setter are only stored here; neither is called while the tween is being built.
  Tween h = MakeValue(m, TweenKind::Float, target, std::move(get), std::move(set), duration);
  m.Data(h)->to.x = end;
  return h;
}
Tween To(TweenManager& m, GameObject* target, std::function<Color()> get, std::function<void(Color)> set,
         Color end, float duration) {
  Tween h = MakeValue(m, TweenKind::Color, target, std::move(get), std::move(set), duration);
  m.Data(h)->to = ToVec4(end);
  return h;
}
Tween To(TweenManager& m, GameObject* target, std::function<Vec2()> get, std::function<void(Vec2)> set,
         Vec2 end, float duration) {
  Tween h = MakeValue(m, TweenKind::Vec2, target, std::move(get), std::move(set), duration);
  // Two components carry the value and the other two are padding.
  m.Data(h)->to = Vec4(end, 0.f, 0.f);
  return h;
}
Tween To(TweenManager& m, GameObject* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
         Vec3 end, float duration) {
  Tween h = MakeValue(m, TweenKind::Vec3, target, std::move(get), std::move(set), duration);
  m.Data(h)->to = Vec4(end, 0.f);
  return h;
}
Tween To(TweenManager& m, GameObject* target, std::function<int64_t()> get, std::function<void(int64_t)> set,
         int64_t end, float duration) {
  Tween h = MakeValue(m, TweenKind::Int64, target, std::move(get), std::move(set), duration);
  // Integers have their own end field because the float components of to are exact only up to
  // 2^24: 16777217 would turn into 16777216.
  m.Data(h)->iTo = end;
  return h;
}

Sequence NewSequence(TweenManager& m, GameObject* target) { return m.CreateSequence(target); }

// --- the same, with the manager of the target's world ---

Tween Move(Transform& t, const Vec3& to, float d) { return Move(ManagerFor(t.gameObject()), t, to, d); }
// The manager comes from the world of the transform's object, as in the other transform overloads
// below.
Tween LocalMove(Transform& t, const Vec3& to, float d) {
  return LocalMove(ManagerFor(t.gameObject()), t, to, d);
}
Tween LocalMoveX(Transform& t, float to, float d) { return LocalMoveX(ManagerFor(t.gameObject()), t, to, d); }
Tween LocalMoveY(Transform& t, float to, float d) { return LocalMoveY(ManagerFor(t.gameObject()), t, to, d); }
Tween LocalMoveZ(Transform& t, float to, float d) { return LocalMoveZ(ManagerFor(t.gameObject()), t, to, d); }
Tween Rotate(Transform& t, const Vec3& e, float d) { return Rotate(ManagerFor(t.gameObject()), t, e, d); }
Tween LocalRotate(Transform& t, const Vec3& e, float d) {
  return LocalRotate(ManagerFor(t.gameObject()), t, e, d);
}
Tween LocalRotateBy(Transform& t, const Vec3& e, float d) {
  return LocalRotateBy(ManagerFor(t.gameObject()), t, e, d);
}
Tween Scale(Transform& t, const Vec3& to, float d) { return Scale(ManagerFor(t.gameObject()), t, to, d); }
// Forwards to the uniform overload, which widens the factor to a Vec3.
Tween Scale(Transform& t, float to, float d) { return Scale(ManagerFor(t.gameObject()), t, to, d); }
Tween PunchPosition(Transform& t, const Vec3& p, float d, int v, float e) {
  return PunchPosition(ManagerFor(t.gameObject()), t, p, d, v, e);
}
Tween PunchScale(Transform& t, const Vec3& p, float d, int v, float e) {
  return PunchScale(ManagerFor(t.gameObject()), t, p, d, v, e);
}
Tween PunchRotation(Transform& t, const Vec3& p, float d, int v, float e) {
  return PunchRotation(ManagerFor(t.gameObject()), t, p, d, v, e);
}
Tween ShakePosition(Transform& t, float d, const Vec3& s, int v, float r) {
  return ShakePosition(ManagerFor(t.gameObject()), t, d, s, v, r);
}
Tween ShakeRotation(Transform& t, float d, const Vec3& s, int v, float r) {
  return ShakeRotation(ManagerFor(t.gameObject()), t, d, s, v, r);
}
// The target is used twice: to find the manager and to bound the tween's lifetime. With null, the
// manager is the current world's and no object's death ends the tween.
Tween To(GameObject* target, std::function<float()> get, std::function<void(float)> set, float end, float d) {
  return To(ManagerFor(target), target, std::move(get), std::move(set), end, d);
}
Tween To(GameObject* target, std::function<Color()> get, std::function<void(Color)> set, Color end, float d) {
  return To(ManagerFor(target), target, std::move(get), std::move(set), end, d);
}
Tween To(GameObject* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float d) {
  return To(ManagerFor(target), target, std::move(get), std::move(set), end, d);
}
Tween To(GameObject* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float d) {
  return To(ManagerFor(target), target, std::move(get), std::move(set), end, d);
}
Tween To(GameObject* target, std::function<int64_t()> get, std::function<void(int64_t)> set, int64_t end,
         float d) {
  return To(ManagerFor(target), target, std::move(get), std::move(set), end, d);
}
Sequence NewSequence(GameObject* target) { return NewSequence(ManagerFor(target), target); }

// Both steps have absolute ends taken from one reading of y, so the key returns to exactly that
// height. With y = 2, depth = 0.5 and step = 0.1 it moves to 1.5 and back to 2, in 0.2 seconds
// altogether.
Sequence LocalDipY(Transform& t, float depth, float step) {
  // Read at the call, not when the first step begins.
  const float rest = t.localPosition.y;
  Sequence s = NewSequence(t.gameObject());
  // Linear has to be set on each step, since new tweens default to OutQuad.
  s.Append(LocalMoveY(t, rest - depth, step).SetEase(Ease::Linear));
  s.Append(LocalMoveY(t, rest, step).SetEase(Ease::Linear));
  return s;
}

}  // namespace eng::Tweens
