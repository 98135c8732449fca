// Outfits: the stored text, the colour options of a piece, the style view's steps, and the
// figure wearing what was chosen.
#include <gtest/gtest.h>

#include "core/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene3d/MeshRenderer.h"
#include "wealth/characters/CharCustomizer.h"
#include "wealth/characters/CharacterFigure.h"
#include "wealth/characters/CharacterLook.h"
#include "wealth/characters/Outfit.h"
#include "wealth/characters/PropMaterials.h"

using namespace tt;

namespace {

// Runs on a bare world and an in-memory store, without the core or the shops. The store is a
// member, so TearDown takes it out of use before the fixture is destroyed.
struct OutfitTest : ::testing::Test {
  eng::PrefStore store;
  eng::World w;
  void SetUp() override {
    eng::Log::SetQuiet(true);
    store.OpenInMemory();
    InstallPrefs(&store);
  }
  void TearDown() override { InstallPrefs(nullptr); }
  // A piece that was never built and one that is merely switched off both count as not shown.
  static bool Shown(eng::GameObject* root, const char* path) {
    eng::GameObject* g = root->FindChild(path);
    return g && g->activeInHierarchy();
  }
};

// The text is a comma-separated list of style.colour pairs, and a pair's place in the list decides
// its kind: hair is the second, shirt the third, hat the sixth. Each pair is judged alone, so a
// damaged one costs only its own slot.
TEST_F(OutfitTest, StoredTextReadsBackAndDamageKeepsTheFallbacksSlot) {
  const Outfit own = Outfit::Default(CharacterLook::For(1));
  Outfit o = own;
  o[Outfit::Hat] = {Outfit::Fedora, 3};
  o[Outfit::Hair] = {Outfit::Buzz, 7};
  EXPECT_EQ(Outfit::Parse(o.Serialize(), own), o);

  struct Case {
    const char* text;
    Outfit::Type type;
    Outfit::Slot expect;
  } cases[] = {
      {"0.0,5.2", Outfit::Hair, {5, 2}},       // short text: the rest stays own
      {"0.0,6.0", Outfit::Hair, own[Outfit::Hair]},   // no seventh hair style
      {"0.0,1.99", Outfit::Hair, own[Outfit::Hair]},  // no such colour
      {"0.0,-1.0", Outfit::Hair, own[Outfit::Hair]},
      {"0.0,1.x", Outfit::Hair, own[Outfit::Hair]},
      {"0.0,1.2junk,0.1", Outfit::Shirt, {0, 1}},
      {"", Outfit::Shoe, own[Outfit::Shoe]},
      {"0.0,0.0,0.0,0.0,0.0,3.1,0.0,0.0,0.0,9.9,9.9", Outfit::Hat, {3, 1}},  // extra pairs ignored
  };
  // The fallback is the figure's own look, not a row of zeros. A pair with one bad half is dropped
  // whole: "1.99" names a valid style but keeps the figure's own style and colour. Junk after a
  // valid number does not disturb the pair that follows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Outfit::Parse(c.text, own)[c.type], c.expect);
  }
}

TEST_F(OutfitTest, ColourOptionsAreClampedForSkinAndCloth) {
  PropMaterials* p = w.Create("piece")->AddComponent<PropMaterials>();
  // An empty list has no nearest entry to clamp to, so white is returned.
  EXPECT_EQ(p->GetSkinMaterial(3), eng::Color::White()) << "no options at all";
  p->materialOptions = {eng::Color::Hex(0x111111), eng::Color::Hex(0x222222), eng::Color::Hex(0x333333)};
  struct Case {
    int index;
    uint32_t hex;
  } cases[] = {{-5, 0x111111}, {0, 0x111111}, {2, 0x333333}, {3, 0x333333}, {1000, 0x333333}};
  // With three options the valid indexes are 0 to 2: -5 gives the first, 3 and 1000 give the last.
  // Skin and cloth must follow the same rule.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(p->GetSkinMaterial(c.index), eng::Color::Hex(c.hex));
    EXPECT_EQ(p->GetMatByIndex(c.index), eng::Color::Hex(c.hex));
  }
}

// A customizer over a figure with three hair pieces of its own.
TEST_F(OutfitTest, HairStepWrapsOverTheFiguresPiecesAndPaintsTheChosenColour) {
  eng::GameObject* avatar = w.Create("avatar");
  CharCustomizer::Char c;
  c.avatar = avatar;
  for (int s = 0; s < 3; ++s) {
    eng::GameObject* g = w.Create("hair" + std::to_string(s), avatar);
    auto* p = g->AddComponent<PropMaterials>();
    p->type = Outfit::Hair, p->style = s;
    p->materialOptions = {eng::Color::Hex(0x101010), eng::Color::Hex(0x202020)};
    eng::GameObject* mesh = w.Create("mesh", g);
    // The mesh is registered as cloth of the piece, which is how the chosen colour reaches its
    // renderer.
    p->cloth.emplace_back(mesh->AddComponent<eng::MeshRenderer>(), 1.f);
    c.pieces[Outfit::Hair].push_back(p);
  }
  auto* cc = w.Create("Customizer")->AddComponent<CharCustomizer>();
  cc->chars.push_back(c);
  cc->Open(0);
  // Set after Open(), so the steps below start from a known style and colour whatever outfit was
  // opened.
  cc->outfit[Outfit::Hair] = {0, 0};
  w.Step(1.0 / 60);
  EXPECT_EQ(cc->selectedType, Outfit::Hair);
  // Steps wrap over the three pieces this figure has, not over all the hair styles that exist: one
  // back from 0 is 2.
  cc->NextPrevStyle(-1);
  EXPECT_EQ(cc->outfit[Outfit::Hair].style, 2);
  EXPECT_TRUE(avatar->FindChild("hair2")->activeSelf());
  EXPECT_FALSE(avatar->FindChild("hair0")->activeSelf());
  cc->ChangeHairColor(7);  // past the options: the last one
  EXPECT_EQ(avatar->FindChild("hair2/mesh")->GetComponent<eng::MeshRenderer>()->color, eng::Color::Hex(0x202020));
  EXPECT_TRUE(avatar->FindChild("hair2")->activeSelf());
  // One forward from the last piece, 2, wraps to 0.
  cc->NextPrevStyle(+1);
  EXPECT_EQ(cc->outfit[Outfit::Hair].style, 0);
  // A kind this figure has no pieces of changes nothing.
  cc->SelectButton(Outfit::Hat);
  // A copy of the whole outfit, so a change to any slot would be noticed, not just one to the hat.
  const Outfit before = cc->outfit;
  cc->NextPrevStyle(1);
  cc->NextPrevColor(1);
  EXPECT_EQ(cc->outfit, before);
}

TEST_F(OutfitTest, StyledFigureKeepsItsOutfitWhenBuiltAgain) {
  // Dressed this way the figure carries every piece, worn or not, so styles can be switched by
  // showing and hiding them. The six hair pieces checked below confirm it.
  eng::GameObject* wardrobe = CharacterFigure::Dress(w, 1, Outfit::Load(1), true);
  auto* cc = w.Create("Customizer")->AddComponent<CharCustomizer>();
  // The list is indexed by character position, so it needs two entries to reach position 1. Entry
  // 0 stays empty and is never opened.
  cc->chars.resize(2);
  cc->chars[1] = CharCustomizer::Char::Of(wardrobe);
  cc->Open(1);
  ASSERT_EQ(cc->Pieces(Outfit::Hair).size(), 6u);
  cc->SelectButton(Outfit::Hat);
  cc->NextPrevStyle(1);  // a cap
  cc->NextPrevColor(-1);  // wraps to the last colour
  cc->SelectButton(Outfit::Shirt);
  cc->NextPrevStyle(1);  // shirt -> sweater
  cc->ChangeTColor(2);
  cc->SelectButton(Outfit::Char);
  cc->ChangeSkin(99);  // clamped to the darkest tone
  EXPECT_TRUE(Shown(wardrobe, "Hat.Cap"));
  EXPECT_FALSE(Shown(wardrobe, "Hat.None"));
  EXPECT_TRUE(Shown(wardrobe, "Shirt.Sweater"));

  // Nothing in the test saves explicitly: the customizer's own steps must have stored the outfit
  // for it to load back equal.
  const Outfit kept = Outfit::Load(1);
  EXPECT_EQ(kept, cc->outfit);
  // One colour step back wrapped from 0 to the last index, ColorCount - 1.
  EXPECT_EQ(kept[Outfit::Hat], (Outfit::Slot{Outfit::Cap, Outfit::ColorCount(Outfit::Hat) - 1}));
  EXPECT_EQ(kept[Outfit::Char].color, Outfit::ColorCount(Outfit::Char) - 1);

  // At the desk, at home or in a bonus game the figure is built from its position alone.
  eng::GameObject* again = CharacterFigure::Build(w, 1);
  EXPECT_NE(again->FindChild("Hat.Cap"), nullptr);
  EXPECT_NE(again->FindChild("Shirt.Sweater"), nullptr);
  EXPECT_EQ(again->FindChild("Shirt.Buttoned"), nullptr) << "only what is worn is built";
  // The hat's colour is read from the "Crown" part and the skin from the "Skull" part. Both were
  // left on the last index, so each must match the end of its palette.
  EXPECT_EQ(again->FindChild("Crown")->GetComponent<eng::MeshRenderer>()->color, Outfit::Palette(Outfit::Hat).back());
  EXPECT_EQ(again->FindChild("Skull")->GetComponent<eng::MeshRenderer>()->color, Outfit::Palette(Outfit::Char).back());
  // Another figure is untouched.
  EXPECT_EQ(CharacterFigure::Build(w, 2)->FindChild("Hat.Cap"), nullptr);
}

}  // namespace
