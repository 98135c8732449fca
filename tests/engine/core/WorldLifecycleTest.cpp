#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/core/CoreTestUtil.h"

using namespace eng;
using eng::test::Journal;
using eng::test::Recorder;

namespace {
constexpr double kFrame = 1.0 / 60.0;

std::vector<std::string> Only(const Journal& j, const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& l : j.lines)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}
}  // namespace

TEST(WorldLifecycle, CallbacksRunInOrderAndOnlyWhileActive) {
  Log::SetQuiet(true);
  Journal j;  // outlives the world: OnDestroy writes into it
  World w;
  GameObject* g = w.Create("a");
  g->AddComponent<Recorder>(&j, "a");
  w.Step(kFrame);
  w.Step(kFrame);
  g->SetActive(false);
  w.Step(kFrame);  // no Update while inactive
  g->SetActive(true);
  w.Destroy(g);
  w.Step(kFrame);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update",
                                               "a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST(WorldLifecycle, SpawnDefersAwakeUntilFieldsAreSetAndInactiveObjectsWait) {
  Journal j;  // outlives the world: OnDestroy writes into it
  World w;
  GameObject* hidden = nullptr;
  w.Spawn([&] {
    GameObject* g = w.Create("a");
    auto* r = g->AddComponent<Recorder>(&j, "a");
    r->field = 7;  // set after AddComponent, as scene builders do
    hidden = w.Create("b");
    hidden->AddComponent<Recorder>(&j, "b");
    hidden->SetActive(false);
    EXPECT_TRUE(j.lines.empty());
  });
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.Awake7", "a.OnEnable"}));
  hidden->SetActive(true);
  EXPECT_EQ(Only(j, "b."), (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
}

TEST(WorldLifecycle, DeactivatingAParentReachesActiveChildrenOnly) {
  Journal j;  // outlives the world: OnDestroy writes into it
  World w;
  GameObject* root = w.Create("root");
  GameObject* on = w.Create("on", root);
  GameObject* off = w.Create("off", root);
  on->AddComponent<Recorder>(&j, "on");
  off->SetActive(false);
  off->AddComponent<Recorder>(&j, "off");
  root->SetActive(false);
  EXPECT_FALSE(on->activeInHierarchy());
  EXPECT_TRUE(on->activeSelf());
  root->SetActive(true);
  EXPECT_EQ(Only(j, "off."), std::vector<std::string>{});  // never active: never awoken
  EXPECT_EQ(Only(j, "on."),
            (std::vector<std::string>{"on.Awake", "on.OnEnable", "on.OnDisable", "on.OnEnable"}));
}

TEST(WorldLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  Journal j;  // outlives the world: OnDestroy writes into it
  World w;
  GameObject* parent = w.Create("p");
  GameObject* child = w.Create("c", parent);
  auto* pr = parent->AddComponent<Recorder>(&j, "p");
  child->AddComponent<Recorder>(&j, "c");
  ObjectRef cref(child);
  w.Step(kFrame);
  // Destroy itself from its own Update: the rest of the frame still runs safely.
  pr->onUpdate = [&] { w.Destroy(parent); };
  w.Step(kFrame);
  EXPECT_FALSE(cref.alive());
  EXPECT_EQ(j.Count("p.OnDestroy"), 1);
  EXPECT_EQ(j.Count("c.OnDestroy"), 1);
  EXPECT_EQ(w.objectCount(), 0u);
  w.Step(kFrame);
  EXPECT_EQ(j.Count("p.Update"), 2);
}

TEST(WorldLifecycle, DestroyFromDelayedCallAndFromOnDestroyChains) {
  Journal j;  // outlives the world: OnDestroy writes into it
  World w;
  GameObject* a = w.Create("a");
  GameObject* b = w.Create("b");
  auto* ra = a->AddComponent<Recorder>(&j, "a");
  b->AddComponent<Recorder>(&j, "b");
  ra->Invoke("kill", 0.05f, [&] { w.Destroy(a); });
  struct Chain : Component {
    World* w;
    GameObject* other;
    void OnDestroy() override { w->Destroy(other); }
  };
  auto* chain = a->AddComponent<Chain>();
  chain->w = &w;
  chain->other = b;
  for (int i = 0; i < 6; ++i) w.Step(kFrame);
  EXPECT_EQ(j.Count("a.OnDestroy"), 1);
  EXPECT_EQ(j.Count("b.OnDestroy"), 1);
  EXPECT_EQ(w.objectCount(), 0u);
}

TEST(WorldLifecycle, FindSkipsInactiveUnlessAsked) {
  World w;
  GameObject* g = w.Create("target");
  g->SetActive(false);
  EXPECT_EQ(w.Find("target"), nullptr);
  EXPECT_EQ(w.Find("target", true), g);
  GameObject* root = w.Create("root");
  GameObject* mid = w.Create("mid", root);
  GameObject* leaf = w.Create("leaf", mid);
  EXPECT_EQ(root->FindChild("leaf"), leaf);
  EXPECT_EQ(root->FindChild("mid/leaf"), leaf);
  EXPECT_EQ(root->FindChild("nope/leaf"), nullptr);
}

TEST(WorldLifecycle, RemovedComponentGetsDisableAndDestroyAtFrameEnd) {
  Journal j;  // outlives the world: OnDestroy writes into it
  World w;
  GameObject* g = w.Create("g");
  auto* r = g->AddComponent<Recorder>(&j, "r");
  w.Step(kFrame);
  g->RemoveComponent(r);
  EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
  w.Step(kFrame);
  EXPECT_EQ(j.Count("r.OnDestroy"), 1);
  EXPECT_EQ(j.Count("r.Update"), 1);
  EXPECT_EQ(g->components().size(), 0u);
}

// Components without a frame hook of their own stop being visited for it; each hook is judged
// on its own, and an override inherited from a middle class counts as the component's own.
TEST(WorldLifecycle, FrameHooksReachExactlyTheComponentsThatHaveThem) {
  struct LateOnly : Component {
    int late = 0;
    void LateUpdate() override { ++late; }
  };
  struct Ticking : Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  struct Derived : Ticking {};
  World w;
  GameObject* g = w.Create("g");
  auto* late = g->AddComponent<LateOnly>();
  auto* derived = g->AddComponent<Derived>();
  for (int i = 0; i < 5; ++i) w.Step(1.0 / 60);
  EXPECT_EQ(late->late, 5);
  EXPECT_EQ(derived->updates, 5);
  // Switching off and on again keeps the hooks.
  derived->SetEnabled(false);
  w.Step(1.0 / 60);
  derived->SetEnabled(true);
  w.Step(1.0 / 60);
  EXPECT_EQ(derived->updates, 6);
}

// The frame visits only components with hooks; one destroyed by another's Update is not called
// again, one added during an Update starts and ticks from the next frame, and an inactive one
// starts when it is switched on.
TEST(WorldLifecycle, HookListsFollowDestroyAddAndLateStart) {
  struct Counter : Component {
    int starts = 0, updates = 0;
    std::function<void()> onUpdate;
    void Start() override { ++starts; }
    void Update() override {
      ++updates;
      if (onUpdate) onUpdate();
    }
  };
  World w;
  for (int i = 0; i < 50; ++i) w.Create("idle" + std::to_string(i))->AddComponent<Component>();
  auto* killer = w.Create("killer")->AddComponent<Counter>();
  GameObject* victimObject = w.Create("victim");
  auto* victim = victimObject->AddComponent<Counter>();
  GameObject* sleeper = w.Create("sleeper");
  sleeper->SetActive(false);
  auto* late = sleeper->AddComponent<Counter>();
  Counter* added = nullptr;
  killer->onUpdate = [&] {
    if (killer->updates == 2) w.Destroy(victimObject);
    if (killer->updates == 3) added = w.Create("added")->AddComponent<Counter>();
  };
  int victimUpdates = 0;
  victim->onUpdate = [&] { ++victimUpdates; };
  for (int i = 0; i < 5; ++i) w.Step(1.0 / 60);
  EXPECT_EQ(killer->updates, 5);
  EXPECT_EQ(victimUpdates, 1) << "destroyed in frame 2 before its turn: never updated again";
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->starts, 1);
  EXPECT_EQ(added->updates, 2) << "from the frame after it was added";
  EXPECT_EQ(late->starts, 0);
  sleeper->SetActive(true);
  w.Step(1.0 / 60);
  EXPECT_EQ(late->starts, 1);
  EXPECT_EQ(late->updates, 1);
}
