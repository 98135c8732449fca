// The first character choice: each figure is named, and a choice gets its moment (the chosen
// figure stays, the other steps back) before the desk opens.
#include <gtest/gtest.h>

#include "core/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "scenes/SceneBuilders.h"
#include "services/Services.h"
#include "wealth/CharacterSelection.h"

using namespace tt;

// Builds the real scene on an in-memory store, checks the name plates, then clicks the man and
// lets 45 frames, 0.75 s, pass. By then the woman must have moved back in z while the man has not
// moved in z.
TEST(CharacterChoice, FiguresAreNamedAndTheOneNotChosenStepsBack) {
  eng::Log::SetQuiet(true);
  eng::PrefStore store;
  store.OpenInMemory();
  InstallPrefs(&store);
  Services::InstallRecorders();
  {
    // The inner scope destroys the world before the preferences are uninstalled, so its objects
    // have a store for their whole life.
    eng::World w;
    w.AddSystem<eng::UISystem>();
    w.AddSystem<eng::Physics>();
    w.AddSystem<eng::TweenManager>();
    w.RegisterScene(17, "ChooseCharacter", BuildChooseCharacterScene);
    w.LoadScene(17);
    w.Step(1.0 / 60);
    for (auto [plate, name] : {std::pair{"ChooseWomanName", "Ava"}, std::pair{"ChooseManName", "Max"}}) {
      eng::GameObject* g = w.Find(plate, true);
      ASSERT_NE(g, nullptr) << plate;
      EXPECT_EQ(g->FindChild("Text")->GetComponent<eng::Text>()->text, name);
    }
    CharacterSelection* s = CharacterSelection::characterSelection;
    ASSERT_NE(s, nullptr);
    const eng::Vec3 woman = s->woman->transform.position(), man = s->man->transform.position();
    s->Click(1);  // the man
    for (int i = 0; i < 45; ++i) w.Step(1.0 / 60);
    EXPECT_GT(s->woman->transform.position().z, woman.z + 0.5f) << "the other one steps back";
    EXPECT_FLOAT_EQ(s->man->transform.position().z, man.z);
    // The default of -1 sets a choice that was never saved apart from figure 0.
    EXPECT_EQ(store.GetInt("charselected", -1), 1);
  }
  // The store is local to this test, so the installed pointer would dangle if it were left in
  // place.
  InstallPrefs(nullptr);
}
