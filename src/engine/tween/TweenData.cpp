/*
 * Computes and writes the values of a single tween. CaptureStart reads the current value into
 * from, qFrom or iFrom; Apply then blends from there for an eased fraction and a loop number, so
 * the capture has to come first. Punches and shakes treat the to field as a strength around the
 * start, not as a destination, and shakes also keep state between calls. Sequence tweens write
 * nothing here and just supply their length to TotalTime.
 */
#include "engine/tween/TweenData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

// Offset factor of a punch at time t: `vibrato` swings out, each swing back past the start
// scaled by the elasticity, all fading out linearly to exactly zero at the end.
float PunchCurve(float t, int vibrato, float elasticity) {
  t = std::clamp(t, 0.f, 1.f);
  if (t >= 1.f) return 0.f;
  // With vibrato 2 and elasticity 0.5, t = 0.125 is the first peak, 1 * 0.875; t = 0.375 is the
  // first swing back, -0.5 * 0.625 = -0.3125.
  float s = std::sin(2.f * glm::pi<float>() * static_cast<float>(std::max(1, vibrato)) * t);
  if (s < 0.f) s *= std::clamp(elasticity, 0.f, 1.f);
  return s * (1.f - t);
}

// Draws points in a cube and keeps those inside the unit ball, so directions are spread evenly;
// points too near zero are rejected before the division. After eight misses it settles for kUp.
Vec3 RandomUnit() {
  for (int i = 0; i < 8; ++i) {
    Vec3 v(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
    float len2 = glm::dot(v, v);
    if (len2 > 1e-4f && len2 <= 1.f) return v / std::sqrt(len2);
  }
  return kUp;
}

template <class T>
void Set(auto& prop, const T& v) {
  if (auto* p = std::get_if<TweenProp<T>>(&prop); p && p->set) p->set(v);
}

// On a type mismatch or a missing getter, out is left untouched, so the caller's start value stays
// as it was.
template <class T>
bool Get(const auto& prop, T& out) {
  auto* p = std::get_if<TweenProp<T>>(&prop);
  if (!p || !p->get) return false;
  out = p->get();
  return true;
}

}  // namespace

// The weak reference follows the object without keeping it alive. Passing null clears all three
// fields together.
void TweenData::SetTarget(GameObject* g) {
  target = g;
  hasTarget = g != nullptr;
  targetRef = g ? g->weak_from_this() : std::weak_ptr<GameObject>();
}

// The delay is not counted. Zero length is checked before endless looping, so an empty tween with
// loops = -1 totals 0 rather than infinity.
double TweenData::TotalTime() const {
  const double len = kind == TweenKind::Sequence ? (seq ? seq->length : 0.0) : duration;
  if (len <= 0) return 0;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return len * std::max(1, loops);
}

float TweenData::Eased(float t) const {
  if (ease == Ease::Custom) return curve ? curve(t) : t;
  return EaseValue(ease, t);
}

void TweenData::CaptureStart() {
  // No segment is current after this, so the next ShakeOffset draws new points, and a zero
  // shakeDir leaves the first of them free to point anywhere.
  shakeSeg = -1;
  shakeDir = Vec3(0.f);
  switch (kind) {
    case TweenKind::Move:
      from = Vec4(transform->position(), 0.f);
      break;
    case TweenKind::LocalMove:
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition:
      from = Vec4(transform->localPosition, 0.f);
      break;
    case TweenKind::LocalMoveAxis:
      // The single axis is kept in x whichever axis it is; Apply reads it back from v.x.
      from.x = transform->localPosition[axis];
      break;
    case TweenKind::Rotate:
      qFrom = transform->rotation();
      break;
    case TweenKind::LocalRotate:
    case TweenKind::LocalRotateBy:
    case TweenKind::PunchRotation:
    case TweenKind::ShakeRotation:
      qFrom = transform->localRotation;
      break;
    case TweenKind::Scale:
    case TweenKind::PunchScale:
      from = Vec4(transform->localScale, 0.f);
      break;
    case TweenKind::Float:
      Get(prop, from.x);
      break;
    case TweenKind::Color: {
      eng::Color c;
      if (Get(prop, c)) from = Vec4(c.r, c.g, c.b, c.a);
      break;
    }
    case TweenKind::Vec2: {
      eng::Vec2 v;
      if (Get(prop, v)) from = Vec4(v, 0.f, 0.f);
      break;
    }
    case TweenKind::Vec3: {
      eng::Vec3 v;
      if (Get(prop, v)) from = Vec4(v, 0.f);
      break;
    }
    case TweenKind::Int64:
      Get(prop, iFrom);
      break;
    case TweenKind::Sequence:
      break;
  }
}

void TweenData::Apply(float e, int64_t loop) {
  // Incremental loops carry on from where the previous loop ended.
  const float k = loopType == LoopType::Incremental ? e + static_cast<float>(loop) : e;
  // In incremental loops k runs past 1: from 1 to 3 in loop 2 at e = 0.25, k is 2.25 and the value
  // 5.5.
  const Vec4 v = k == 1.f ? to : from + (to - from) * k;  // the end lands exactly
  const Vec3 v3(v);
  switch (kind) {
    case TweenKind::Move:
      transform->SetPosition(v3);
      break;
    case TweenKind::LocalMove:
      transform->localPosition = v3;
      break;
    case TweenKind::LocalMoveAxis:
      transform->localPosition[axis] = v.x;
      break;
    case TweenKind::Rotate:
      // Uses e, not k, so incremental loops do not add up for this kind; LocalRotateBy does
      // accumulate.
      transform->SetRotation(e == 1.f ? qTo : glm::normalize(glm::slerp(qFrom, qTo, e)));
      break;
    case TweenKind::LocalRotate:
      transform->localRotation = e == 1.f ? qTo : glm::normalize(glm::slerp(qFrom, qTo, e));
      break;
    case TweenKind::LocalRotateBy:
      // Scaling the angles before building the quaternion keeps full turns: 360 degrees at k = 0.5
      // gives 180, whereas a slerp to the same pose would not move.
      transform->localRotation = glm::normalize(qFrom * EulerDeg(Vec3(to) * k));
      break;
    case TweenKind::Scale:
      transform->localScale = v3;
      break;
    case TweenKind::PunchPosition:
      // The curve is zero at both ends, so a punch finishes where it began.
      transform->localPosition = Vec3(from) + Vec3(to) * PunchCurve(e, vibrato, elasticity);
      break;
    case TweenKind::PunchScale:
      transform->localScale = Vec3(from) + Vec3(to) * PunchCurve(e, vibrato, elasticity);
      break;
    case TweenKind::PunchRotation:
      transform->localRotation = qFrom * EulerDeg(Vec3(to) * PunchCurve(e, vibrato, elasticity));
      break;
    case TweenKind::ShakePosition:
      transform->localPosition = Vec3(from) + ShakeOffset(e);
      break;
    case TweenKind::ShakeRotation:
      transform->localRotation = qFrom * EulerDeg(ShakeOffset(e));
      break;
    case TweenKind::Float:
      Set(prop, v.x);
      break;
    case TweenKind::Color:
      Set(prop, eng::Color(v.x, v.y, v.z, v.w));
      break;
    case TweenKind::Vec2:
      Set(prop, eng::Vec2(v));
      break;
    case TweenKind::Vec3:
      Set(prop, v3);
      break;
    case TweenKind::Int64: {
      // Interpolated in double and rounded; the end of a loop lands on the exact integer.
      const int64_t steps = loopType == LoopType::Incremental ? loop : 0;
      int64_t out;
      // Integer arithmetic here avoids double, which cannot hold every integer above 2^53. From 10
      // to 15, incremental loop 1 ends at 10 + 5 * 2 = 20.
      if (e == 1.f)
        out = iFrom + (iTo - iFrom) * (steps + 1);
      else
        out = std::llround(static_cast<double>(iFrom) +
                           (static_cast<double>(iTo) - static_cast<double>(iFrom)) * static_cast<double>(k));
      Set(prop, out);
      break;
    }
    case TweenKind::Sequence:
      break;
  }
}

void TweenData::ApplyStart() {
  shakeSeg = -1;
  shakeDir = Vec3(0.f);
  switch (kind) {
    // The captured quaternion is written back directly, without a slerp and normalise that could
    // alter it slightly.
    case TweenKind::Rotate:
      transform->SetRotation(qFrom);
      break;
    case TweenKind::LocalRotate:
      transform->localRotation = qFrom;
      break;
    default:
      Apply(0.f, 0);
      break;
  }
}

Vec3 TweenData::ShakeOffset(float t) {
  // `vibrato` straight segments between random points; the first and last point are zero.
  t = std::clamp(t, 0.f, 1.f);
  const int n = std::max(1, vibrato);
  if (t >= 1.f) return Vec3(0.f);
  const float pos = t * static_cast<float>(n);
  // With vibrato 4, t = 0.6 gives pos 2.4: segment 2, 40% of the way to its end. The min guards
  // against t * n rounding up to n.
  const int seg = std::min(static_cast<int>(pos), n - 1);
  if (seg != shakeSeg) {
    // Stepping to the next segment starts at the point where the last one ended, which keeps the
    // motion continuous.
    if (seg == shakeSeg + 1)
      shakeA = shakeB;
    else
      shakeA = seg == 0 ? Vec3(0.f) : ShakePoint(seg, n);
    shakeB = seg + 1 >= n ? Vec3(0.f) : ShakePoint(seg + 1, n);
    shakeSeg = seg;
  }
  return glm::mix(shakeA, shakeB, pos - static_cast<float>(seg));
}

Vec3 TweenData::ShakePoint(int k, int count) {
  // Each point heads roughly away from the last; randomness (degrees, 0..180) widens the cone.
  const Vec3 r = RandomUnit();
  const float mixAmt = std::clamp(randomness / 180.f, 0.f, 1.f);
  Vec3 d = r;
  if (glm::dot(shakeDir, shakeDir) > 0.f) {
    // Randomness 0 reverses the last direction exactly, 180 ignores it, and 90 mixes both equally.
    // If the two parts cancel out, the plain random direction is kept, since a near-zero blend
    // cannot be normalised.
    Vec3 blend = -shakeDir * (1.f - mixAmt) + r * mixAmt;
    if (glm::dot(blend, blend) > 1e-6f) d = glm::normalize(blend);
  }
  shakeDir = d;
  const float decay = 1.f - static_cast<float>(k) / static_cast<float>(count);
  // The strength applies per axis and fades with k: point 1 of 4 has 0.75 of it, point 3 has 0.25.
  return d * Vec3(to) * decay;
}

}  // namespace eng
