#pragma once
// Raycasts against the enabled colliders of one world, the fixed-step motion of its
// rigidbodies, and its trigger volumes. Reach it with Physics::Get(world); it is added to the world on first
// use. Call it once at start-up, so it never joins the world's systems in the middle of a frame.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/System.h"
#include "engine/scene3d/Overlap.h"
#include "engine/scene3d/Ray.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class World;

class Physics : public System {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;  // bit n selects GameObject::layer n

  // The world's physics; adds it as a system when the world has none yet.
  static Physics& Get(World& world);

  Vec3 gravity{0.f, -9.81f, 0.f};  // pulls non-kinematic bodies that use gravity

  // Nearest hit along the ray within maxDistance among active, enabled colliders whose
  // object's layer is in the mask; triggers are not hit. A zero direction hits nothing.
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
               uint32_t layerMask = kAllLayers) const;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, uint32_t layerMask = kAllLayers) const;
  // Every hit along the ray, nearest first (one per collider).
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY,
                                     uint32_t layerMask = kAllLayers) const;

  // The object a press at this pixel (origin top-left) of a w x h screen goes to, seen through
  // Camera::main(): the hit collider's object or its nearest parent that has an active
  // component wanting pointer events, else the hit object itself; null on a miss.
  GameObject* PointerTarget(const Vec2& screenPx, int w, int h, RaycastHit* hitOut = nullptr,
                            uint32_t layerMask = kAllLayers) const;
  // The receiver search of PointerTarget, from a hit object upwards.
  static GameObject* PointerReceiver(GameObject* hitObject);

  // Moves the bodies (pending MovePosition/MoveRotation, else velocity and angular velocity),
  // then runs the trigger pass.
  void FixedStep(World& world, float dt) override;
  // Trigger pass: every enabled trigger against every other enabled collider (not triggers,
  // not its own object's); a pair that starts overlapping gets OnTriggerEnter, one that stops
  // gets OnTriggerExit, each once, on both objects. Called by FixedStep.
  void UpdateTriggers();
  // Pairs overlapping now (trigger, other), entered and not yet exited.
  size_t triggerContactCount() const;
  bool InContact(const Collider* trigger, const Collider* other) const;

  // Engine-internal: registration by the components' OnEnable/OnDisable.
  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(Rigidbody* b);
  void Remove(Rigidbody* b);
  size_t colliderCount() const { return colliders_.size(); }

 private:
  struct Contact {
    Collider* trigger;
    Collider* other;
    uint64_t seen;  // the last pass that found the pair overlapping
    bool entered;   // its enter was told (so an exit is owed)
    bool dead;      // exited or dropped; swept out after delivery
  };
  // Ends a contact: marks it dead and tells the exit if the enter was told.
  void EndContact(size_t i);
  void Sweep();

  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  // Reused every pass, so a steady pass allocates nothing.
  std::vector<Contact> contacts_;
  std::vector<WorldShape> shapes_;
  std::vector<uint32_t> live_, triggers_;  // indexes into colliders_ and shapes_
  uint64_t pass_ = 0;
  int delivering_ = 0;  // > 0 while events are being told: contacts are only marked dead
};

}  // namespace eng
