// A scene change leaves nothing behind: two hundred round trips through the real desk scene
// keep the heap where the first few left it. (Sanitizer builds check the same at exit.)
#include <gtest/gtest.h>
#include <malloc.h>

#include "core/GamePrefs.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "scenes/SceneBuilders.h"
#include "services/LocalizationRecorder.h"
#include "services/Services.h"

using namespace tt;

TEST(SceneChangeMemory, TwoHundredDeskLoadsKeepTheHeapFlat) {
  eng::Log::SetQuiet(true);
  eng::PrefStore store;
  store.OpenInMemory();
  InstallPrefs(&store);
  // The recorder would keep a line per phrase looked up, which is the test's, not the game's.
  Services::InstallRecorders().loc->recordGets = false;
  {
    eng::World w;
    w.AddSystem<eng::UISystem>();
    w.AddSystem<eng::Physics>();
    w.AddSystem<eng::TweenManager>();
    w.RegisterScene(0, "None", BuildStartupScene);
    w.RegisterScene(1, "Gameplay", BuildGameplayScene);
    w.RegisterScene(17, "ChooseCharacter", BuildChooseCharacterScene);
    store.SetInt("firstrun", 1);
    int loads = 0;
    w.AddSceneLoadedListener(&loads, [&loads](int i) { loads += i == 1; });
    w.LoadScene(0);
    auto cycle = [&] {
      UIManager::instance->LoadGamePlay();
      for (int i = 0; i < 70; ++i) w.Step(1.0 / 60);  // fade out, load, fade in
    };
    for (int i = 0; i < 10; ++i) cycle();  // warm-up: caches, pools, first-time growth
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 200; ++i) cycle();
    const size_t after = mallinfo2().uordblks;
    ASSERT_EQ(w.activeScene(), 1);
    EXPECT_GE(loads, 210);
#if !defined(__SANITIZE_ADDRESS__)
    // Log lines and allocator slack may move a little; a leak per load would be far above this.
    EXPECT_LT(after, before + 64 * 1024) << "heap grew from " << before << " to " << after;
#else
    (void)before;
    (void)after;
#endif
  }
  InstallPrefs(nullptr);
}
