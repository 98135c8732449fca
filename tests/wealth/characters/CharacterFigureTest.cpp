/*
 * Builds character figures into an otherwise empty world and checks their proportions, named
 * parts, mesh sharing and animation. The shape tests measure a figure straight after Build,
 * without stepping the world. The animation tests take the figure's animator, set a trigger, step
 * time with Run and then read the state and the world positions of body parts. The fixture gives
 * each test its own world, so looking a figure up by name cannot find one from another test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene3d/MeshRenderer.h"
#include "wealth/characters/CharacterAnimations.h"
#include "wealth/characters/CharacterFigure.h"

namespace tt {
namespace {

using eng::GameObject;
using eng::Vec3;

// World-space box around every mesh of a figure.
struct Bounds {
  // Starts inside out, so the first corner measured replaces both ends.
  Vec3 min{1e9f}, max{-1e9f};
};
// Takes all eight corners of each mesh's local box, because once a part is rotated any of them may
// be the outermost. For rotated parts the result can be somewhat larger than the real vertices.
Bounds Measure(GameObject* root) {
  Bounds b;
  std::vector<eng::MeshRenderer*> parts;
  root->GetComponentsInChildren(parts);
  for (eng::MeshRenderer* r : parts)
    for (int i = 0; i < 8; ++i) {
      const Vec3 lo = r->mesh->boundsMin, hi = r->mesh->boundsMax;
      // Bits 0, 1 and 2 of i choose the high end on x, y and z: i = 5 gives (hi.x, lo.y, hi.z).
      const Vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
      const Vec3 p = r->transform().TransformPoint(corner);
      b.min = glm::min(b.min, p);
      b.max = glm::max(b.max, p);
    }
  return b;
}

// Sorted because Has searches by halving; repeated names stay in the list.
std::vector<std::string> PartNames(GameObject* g) {
  std::vector<std::string> names;
  std::vector<eng::MeshRenderer*> parts;
  g->GetComponentsInChildren(parts);
  for (auto* p : parts) names.push_back(p->gameObject()->name);
  std::sort(names.begin(), names.end());
  return names;
}

// Only valid on a sorted list, such as PartNames returns.
bool Has(const std::vector<std::string>& names, const std::string& n) {
  return std::binary_search(names.begin(), names.end(), n);
}

class CharacterFigureTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetQuiet(true); }
  // Steps whole frames of 1/60 s. Adding 0.5 before the cut to int rounds to the nearest frame, so
  // 0.3 s gives 18 steps even if the product lands just below 18.
  void Run(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) world.Step(1.0 / 60);
  }
  eng::World world;
};

TEST_F(CharacterFigureTest, EveryCatalogueFigureStandsOnTheFloorAtHumanHeightFacingMinusZ) {
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    GameObject* f = CharacterFigure::Build(world, i);
    EXPECT_EQ(f->name, "Character" + std::to_string(i));
    const Bounds b = Measure(f);
    EXPECT_NEAR(b.min.y, 0.f, 0.005f) << "feet on the floor";
    EXPECT_GE(b.max.y, 1.6f);
    EXPECT_LE(b.max.y, 1.8f);
    EXPECT_LT(b.max.x - b.min.x, 0.8f) << "arms hang by the sides";
    GameObject* head = f->FindChild("Head");
    ASSERT_NE(head, nullptr);
    EXPECT_LT(f->FindChild("Head/Nose")->transform.position().z, head->transform.position().z);
    EXPECT_LT(f->FindChild("Shoe")->transform.position().z, f->FindChild("LegL")->transform.position().z)
        << "toes point forward";
    world.Destroy(f);
  }
}

TEST_F(CharacterFigureTest, WomanAndManOfTheFirstChoiceAreBuiltDifferently) {
  const auto woman = PartNames(CharacterFigure::Build(world, 0));
  const auto man = PartNames(CharacterFigure::Build(world, 1));
  for (const char* p : {"Skirt", "HairBack", "Necklace"}) {
    EXPECT_TRUE(Has(woman, p)) << p;
    EXPECT_FALSE(Has(man, p)) << p;
  }
  for (const char* p : {"Tie", "Pelvis", "Lapel"}) {
    EXPECT_TRUE(Has(man, p)) << p;
    EXPECT_FALSE(Has(woman, p)) << p;
  }
  // Finds the figures by their root names, which works because both built above are still in the
  // world.
  auto torso = [&](const char* root) {
    return world.Find(root)->FindChild("Torso")->GetComponent<eng::MeshRenderer>()->color;
  };
  EXPECT_FALSE(torso("Character0") == torso("Character1"));
  EXPECT_GT(Measure(world.Find("Character1")).max.y, Measure(world.Find("Character0")).max.y)
      << "he is taller";
}

TEST_F(CharacterFigureTest, PositionsOutsideTheCatalogueAreClampedWithALogLine) {
  struct Case {
    int index;
    const char* name;
  };
  // -1 must land on the first figure; 11, one past the last, and 1000 must both land on figure 10.
  for (const Case& c : {Case{-1, "Character0"}, Case{11, "Character10"}, Case{1000, "Character10"}}) {
    SCOPED_TRACE(c.index);
    GameObject* f = CharacterFigure::Build(world, c.index);
    EXPECT_EQ(f->name, c.name);
    EXPECT_NE(CharacterFigure::AnimatorOf(f), nullptr);
    // The message must be readable from the recent log even though SetUp made logging quiet.
    EXPECT_NE(eng::Log::Recent(3).find("not in the catalogue"), std::string::npos);
  }
}

TEST_F(CharacterFigureTest, FiguresShareTheirMeshes) {
  // The first round fills the cache with the meshes of all eleven figures. Only then does an
  // unchanged count after the second round prove reuse rather than a figure seen for the first
  // time.
  for (int i = 0; i < 11; ++i) CharacterFigure::Build(world, i);
  const size_t meshes = eng::Primitives::cachedCount();
  for (int i = 0; i < 11; ++i) CharacterFigure::Build(world, i);
  EXPECT_EQ(eng::Primitives::cachedCount(), meshes) << "a second set of figures made new meshes";
  GameObject* a = CharacterFigure::Build(world, 0);
  GameObject* b = CharacterFigure::Build(world, 0);
  EXPECT_EQ(a->FindChild("Skirt")->GetComponent<eng::MeshRenderer>()->mesh,
            b->FindChild("Skirt")->GetComponent<eng::MeshRenderer>()->mesh);
  EXPECT_EQ(CharacterFigure::AnimatorOf(nullptr), nullptr);
  // Only the figure's root leads to its animator; a part below it gives null, as does a null
  // figure.
  EXPECT_EQ(CharacterFigure::AnimatorOf(a->FindChild("Head")), nullptr);
}

TEST_F(CharacterFigureTest, ExcitedJumpsOnceAndReturnsToIdle) {
  GameObject* f = CharacterFigure::Build(world, 1);
  eng::Animator* anim = CharacterFigure::AnimatorOf(f);
  GameObject* body = f->FindChild("Body");
  Run(0.5);
  EXPECT_TRUE(anim->IsInState("Idle"));
  EXPECT_LT(std::abs(body->transform.localPosition.y), 0.01f);

  anim->SetTrigger("Excited");
  // The checks follow the clip's timing: 0.3 s after the trigger the state has switched, and 0.5 s
  // after it the body is near its highest.
  Run(0.3);
  EXPECT_TRUE(anim->IsInState("Excited"));
  Run(0.2);  // the top of the jump
  EXPECT_GT(body->transform.localPosition.y, 0.15f);
  EXPECT_GT(f->FindChild("HandL")->transform.position().y, f->FindChild("Head")->transform.position().y)
      << "arms up";
  Run(0.5);
  EXPECT_TRUE(anim->IsInState("Excited"));
  // One second has already passed since the trigger, so this ends one second beyond a full clip
  // length. That leaves time for the blend back to idle, which must be over as well.
  Run(CharacterAnimations::kExcitedLength);
  EXPECT_TRUE(anim->IsInState("Idle"));
  EXPECT_FALSE(anim->isInTransition());
  EXPECT_LT(std::abs(body->transform.localPosition.y), 0.01f) << "back on the floor";
  Run(1);
  EXPECT_TRUE(anim->IsInState("Idle")) << "no second jump";
}

TEST_F(CharacterFigureTest, LoseSlumpsAndHoldsItsLastPose) {
  GameObject* f = CharacterFigure::Build(world, 0);
  eng::Animator* anim = CharacterFigure::AnimatorOf(f);
  // Follows the nose instead of the head's own origin: it sits in front of the head, so tilting
  // the head also moves it.
  GameObject* head = f->FindChild("Head/Nose");
  Run(0.1);
  const Vec3 upright = head->transform.position();
  anim->SetTrigger("Lose");
  // Long enough to reach the final pose, which is then recorded and compared again five seconds
  // later.
  Run(3);
  const Vec3 slumped = head->transform.position();
  EXPECT_TRUE(anim->IsInState("Lose"));
  EXPECT_LT(slumped.y, upright.y - 0.05f) << "head down";
  EXPECT_LT(slumped.z, upright.z) << "leaning forward";
  EXPECT_LT(
      glm::distance(f->FindChild("HandR")->transform.position(), f->FindChild("Head")->transform.position()),
      0.35f)
      << "hands at the head";
  Run(5);
  EXPECT_TRUE(anim->IsInState("Lose"));
  EXPECT_LT(glm::distance(head->transform.position(), slumped), 1e-4f) << "held still";
}

// Each row plays one state for two seconds, then asks for another on the same figure, including
// leaving the held Lose pose.
TEST_F(CharacterFigureTest, TriggersSwitchFromAnyState) {
  struct Case {
    const char* first;
    const char* then;
    const char* expect;
  };
  for (const Case& c :
       {Case{"Lose", "Dance", "Dance"}, Case{"Dance", "Lose", "Lose"}, Case{"Dance", "Idle", "Idle"},
        Case{"Lose", "Excited", "Excited"}, Case{"Lose", "Idle", "Idle"}}) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.then);
    GameObject* f = CharacterFigure::Build(world, 0);
    eng::Animator* anim = CharacterFigure::AnimatorOf(f);
    anim->SetTrigger(c.first);
    Run(2);
    EXPECT_TRUE(anim->IsInState(c.first));
    anim->SetTrigger(c.then);
    // Enough for the switch, yet too short for Excited to finish and fall back to Idle, so that
    // row can still expect Excited.
    Run(0.5);
    EXPECT_TRUE(anim->IsInState(c.expect));
    world.Destroy(f);
  }
}

// A trigger for the state already playing must not linger and fire later.
TEST_F(CharacterFigureTest, RepeatedTriggerOfThePlayingStateIsSpent) {
  GameObject* f = CharacterFigure::Build(world, 1);
  eng::Animator* anim = CharacterFigure::AnimatorOf(f);
  anim->SetTrigger("Dance");
  Run(1);
  anim->SetTrigger("Dance");
  Run(0.1);
  EXPECT_TRUE(anim->IsInState("Dance"));
  // Checked after only six frames: the request must be used up even though the state does not
  // change.
  EXPECT_FALSE(anim->IsTriggerSet("Dance"));
  anim->SetTrigger("Idle");
  // A leftover Dance trigger would have pulled the figure out of Idle again within this second.
  Run(1);
  EXPECT_TRUE(anim->IsInState("Idle"));
}

}  // namespace
}  // namespace tt
