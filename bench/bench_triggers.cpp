// The trigger pass of one physics step: 50 kinematic bodies with colliders (balls, boxes and
// capsules) drifting through a field with 5 trigger boxes, so pairs keep entering and
// leaving; with the heap allocations of a step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "BenchAllocs.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/CapsuleCollider.h"
#include "engine/scene3d/Physics.h"
#include "engine/scene3d/Rigidbody.h"
#include "engine/scene3d/SphereCollider.h"

namespace {
using namespace eng;

struct Counter : Component {
  int events = 0;
  void OnTriggerEnter(Collider*) override { ++events; }
  void OnTriggerExit(Collider*) override { ++events; }
};

// Passes a trigger's events on to the shared counter.
struct Relay : Component {
  Counter* to = nullptr;
  void OnTriggerEnter(Collider* c) override { to->OnTriggerEnter(c); }
  void OnTriggerExit(Collider* c) override { to->OnTriggerExit(c); }
};

struct Field {
  World w;
  Physics& physics = Physics::Get(w);
  std::vector<Rigidbody*> bodies;
  Counter* counter = nullptr;  // shared by the triggers

  Field() {
    Log::SetQuiet(true);
    counter = w.Create("Counter")->AddComponent<Counter>();
    for (int i = 0; i < 5; ++i) {
      GameObject* g = w.Create("Trigger");
      g->transform.localPosition = {-8.f + 4.f * i, 0, 0};
      g->transform.SetLocalEulerAngles({0, 20.f * i, 0});
      auto* box = g->AddComponent<BoxCollider>(Vec3(0), Vec3(2, 2, 6));
      box->isTrigger = true;
      g->AddComponent<Rigidbody>();
      g->AddComponent<Relay>()->to = counter;
    }
    for (int i = 0; i < 50; ++i) {
      GameObject* g = w.Create("Body");
      g->transform.localPosition = {-10.f + 0.4f * i, std::sin(1.7f * float(i)) * 1.5f,
                                    std::cos(float(i)) * 3.f};
      if (i % 3 == 0)
        g->AddComponent<SphereCollider>(Vec3(0), 0.3f);
      else if (i % 3 == 1)
        g->AddComponent<BoxCollider>(Vec3(0), Vec3(0.4f, 0.2f, 0.8f));
      else
        g->AddComponent<CapsuleCollider>(Vec3(0), 0.2f, 1.f, CapsuleCollider::Axis::Z);
      auto* rb = g->AddComponent<Rigidbody>();
      rb->velocity = {(i % 2 ? 1.f : -1.f) * (1.f + 0.05f * i), 0, 0};
      rb->angularVelocity = {0, 30.f, 0};
      bodies.push_back(rb);
    }
  }
  // Bodies that left the field come back in from the other side.
  void Wrap() {
    for (Rigidbody* b : bodies) {
      Vec3& p = b->gameObject()->transform.localPosition;
      if (p.x > 11.f) p.x -= 22.f;
      if (p.x < -11.f) p.x += 22.f;
    }
  }
};

void BM_TriggerPass(benchmark::State& state) {
  Field f;
  for (int i = 0; i < 200; ++i) {  // warm: the lists reach their working sizes
    f.physics.FixedStep(f.w, 0.02f);
    f.Wrap();
  }
  size_t steps = 0, allocs = 0;
  const int eventsBefore = f.counter->events;
  for (auto _ : state) {
    f.Wrap();
    // The bodies move first, as in a fixed step; only the trigger pass is timed.
    for (Rigidbody* b : f.bodies) b->Step(0.02f, Vec3(0));
    const size_t before = tt::bench::NewCount();
    const auto t0 = std::chrono::steady_clock::now();
    f.physics.UpdateTriggers();
    const auto t1 = std::chrono::steady_clock::now();
    allocs += tt::bench::NewCount() - before;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    ++steps;
  }
  state.counters["contacts"] = static_cast<double>(f.physics.triggerContactCount());
  state.counters["events_per_step"] =
      static_cast<double>(f.counter->events - eventsBefore) / static_cast<double>(steps);
  state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(steps);
}
BENCHMARK(BM_TriggerPass)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole fixed step: the 55 bodies moved, then the trigger pass.
void BM_PhysicsStepWithTriggers(benchmark::State& state) {
  Field f;
  size_t steps = 0, allocs = 0;
  for (auto _ : state) {
    const size_t before = tt::bench::NewCount();
    f.physics.FixedStep(f.w, 0.02f);
    allocs += tt::bench::NewCount() - before;
    ++steps;
    f.Wrap();
  }
  state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(steps);
}
BENCHMARK(BM_PhysicsStepWithTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
