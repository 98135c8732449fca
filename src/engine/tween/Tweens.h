#pragma once
// Tween factories. Each starts a playing tween (OutQuad, one loop, no delay) and returns its
// handle for chaining. The start value is read when the tween begins, after its delay.
// The first form finds the manager in the target's world (World::Current() without a
// target); the second takes it explicitly. Every tween dies silently with its target object.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace eng {

class GameObject;
class Transform;
class TweenManager;

namespace Tweens {

// The manager of the target's world (of the current world for null); logs if there is none.
TweenManager& ManagerFor(GameObject* target);

// --- transforms ---
// World position.
Tween Move(Transform& t, const Vec3& to, float duration);
Tween Move(TweenManager& m, Transform& t, const Vec3& to, float duration);
// Local position, and one axis of it (other axes stay free for other tweens).
Tween LocalMove(Transform& t, const Vec3& to, float duration);
Tween LocalMove(TweenManager& m, Transform& t, const Vec3& to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveX(TweenManager& m, Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
Tween LocalMoveY(TweenManager& m, Transform& t, float to, float duration);
Tween LocalMoveZ(Transform& t, float to, float duration);
Tween LocalMoveZ(TweenManager& m, Transform& t, float to, float duration);
// World rotation to Euler degrees, the shortest way round.
Tween Rotate(Transform& t, const Vec3& eulerDeg, float duration);
Tween Rotate(TweenManager& m, Transform& t, const Vec3& eulerDeg, float duration);
// Local rotation to Euler degrees, the shortest way round.
Tween LocalRotate(Transform& t, const Vec3& eulerDeg, float duration);
Tween LocalRotate(TweenManager& m, Transform& t, const Vec3& eulerDeg, float duration);
// Local rotation by Euler degrees on top of the start, any amount (a full 360 spin).
Tween LocalRotateBy(Transform& t, const Vec3& deltaDeg, float duration);
Tween LocalRotateBy(TweenManager& m, Transform& t, const Vec3& deltaDeg, float duration);
// Local scale, per axis or uniform.
Tween Scale(Transform& t, const Vec3& to, float duration);
Tween Scale(TweenManager& m, Transform& t, const Vec3& to, float duration);
Tween Scale(Transform& t, float to, float duration);
Tween Scale(TweenManager& m, Transform& t, float to, float duration);

// --- punches and shakes: they end exactly where they began ---
// Swings `vibrato` times towards start + punch, fading out; elasticity 0..1 is how far each
// swing comes back past the start. Local position / local scale / local Euler degrees.
Tween PunchPosition(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(TweenManager& m, Transform& t, const Vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(TweenManager& m, Transform& t, const Vec3& punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween PunchRotation(Transform& t, const Vec3& punchDeg, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchRotation(TweenManager& m, Transform& t, const Vec3& punchDeg, float duration, int vibrato = 10,
                    float elasticity = 1);
// `vibrato` random jolts of up to `strength` per axis, fading out; randomness (degrees,
// 0..180) is how far each jolt may turn from the opposite of the last. Uses eng::Random.
Tween ShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                    float randomness = 90);
Tween ShakePosition(TweenManager& m, Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                    float randomness = 90);
Tween ShakeRotation(Transform& t, float duration, const Vec3& strengthDeg, int vibrato = 10,
                    float randomness = 90);
Tween ShakeRotation(TweenManager& m, Transform& t, float duration, const Vec3& strengthDeg, int vibrato = 10,
                    float randomness = 90);

// --- values through a getter and a setter; the type of `end` picks the overload ---
// The target only decides the lifetime (null: lives until done or killed).
Tween To(GameObject* target, std::function<float()> get, std::function<void(float)> set, float end,
         float duration);
Tween To(TweenManager& m, GameObject* target, std::function<float()> get, std::function<void(float)> set,
         float end, float duration);
Tween To(GameObject* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration);
Tween To(TweenManager& m, GameObject* target, std::function<Color()> get, std::function<void(Color)> set,
         Color end, float duration);
Tween To(GameObject* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
         float duration);
Tween To(TweenManager& m, GameObject* target, std::function<Vec2()> get, std::function<void(Vec2)> set,
         Vec2 end, float duration);
Tween To(GameObject* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
         float duration);
Tween To(TweenManager& m, GameObject* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
         Vec3 end, float duration);
// Whole numbers: interpolated in double, rounded to nearest, the end value exact.
Tween To(GameObject* target, std::function<int64_t()> get, std::function<void(int64_t)> set, int64_t end,
         float duration);
Tween To(TweenManager& m, GameObject* target, std::function<int64_t()> get, std::function<void(int64_t)> set,
         int64_t end, float duration);

// --- sequences ---
// An empty sequence; with a target it dies with that object.
Sequence NewSequence(GameObject* target = nullptr);
Sequence NewSequence(TweenManager& m, GameObject* target = nullptr);
// A pressed key: down by `depth` along local y from where it is now, then back up, `step`
// seconds each way, linear. Dies with the transform's object.
Sequence LocalDipY(Transform& t, float depth, float step);

}  // namespace Tweens
}  // namespace eng
