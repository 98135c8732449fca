// Scene 8: the character shop. The figures stand in a row on a stage, each on its own podium;
// the standard shop screen browses and buys them, and the style view dresses an owned figure.
#include <array>
#include <cstdlib>
#include <string>

#include "core/Phrases.h"
#include "core/Theme.h"
#include "core/UIKit.h"
#include "core/UIManager.h"
#include "engine/core/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/scene3d/Primitives.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Scenery.h"
#include "scenes/Showroom.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/characters/CharCustomizer.h"
#include "wealth/characters/CharacterFigure.h"
#include "wealth/characters/PropMaterials.h"
#include "wealth/shop/CharShop.h"
#include "wealth/shop/ShopCamera.h"
#include "wealth/shop/ShopScreen.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;
using scenery::Slab;

constexpr float kSpacing = 1.9f;          // metres between figures
constexpr Vec3 kShopView{0, 1.32f, -4.6f};  // the camera from a figure's feet
constexpr Vec3 kStyleView{0, 1.24f, -3.25f};  // closer: knees to hat above the style panel
constexpr float kPitch = 4.f, kStylePitch = 10.8f;
constexpr int kSwatches = 8;
// The order here is the order on the style panel, four to a row: Hair to Hat above, Glass to Char
// below.
constexpr Outfit::Type kKinds[] = {Outfit::Hair, Outfit::Shirt,  Outfit::Jacket, Outfit::Hat,
                                   Outfit::Glass, Outfit::Tie,   Outfit::Shoe,   Outfit::Char};

// Returns a string by value because the name and the key built from it are gone once the function
// ends.
std::string KindPhrase(Outfit::Type t) {
  const std::string name = Outfit::TypeName(t);
  return Phrase(("Kind_" + name).c_str(), name.c_str());
}
std::string StylePhrase(Outfit::Type t, int style) {
  std::string key = "Style_";
  for (const char* c = Outfit::StyleName(t, style); *c; ++c)
    if (*c != ' ') key += *c;  // "Bow tie" -> "Style_Bowtie"
  return Phrase(key.c_str(), Outfit::StyleName(t, style));
}

// The stage: boards, a curtain wall with folds, a gold marquee and a podium under every figure.
void BuildStage(World& w, int figures) {
  GameObject* g = w.Create("Stage");
  // The stage reaches 4 m past the first and the last figure. With 3 figures x1 is 7.8, the centre
  // 1.9 and the width 11.8.
  const float x0 = -4.f, x1 = kSpacing * float(figures - 1) + 4.f, cx = 0.5f * (x0 + x1), width = x1 - x0;
  Slab(w, "Boards", g, Color::Hex(0xC28A57), {cx, -0.1f, 0.5f}, {width, 0.2f, 5.f});
  Slab(w, "StageEdge", g, Color::Hex(0x8E5B34), {cx, -0.25f, -2.05f}, {width, 0.5f, 0.12f});
  Slab(w, "Floor", g, Color::Hex(0x5B3A6E), {cx, -0.55f, -6.f}, {width, 0.1f, 8.f});
  for (float x = x0; x < x1; x += 0.55f) {
    // Recovers the fold's number from x. The added 0.5 rounds, so a quotient of 2.9999 still
    // counts as 3 and light and dark keep alternating.
    const bool light = int((x - x0) / 0.55f + 0.5f) % 2 == 0;
    // Strips are 0.56 wide on a 0.55 step, so neighbours overlap by a centimetre and leave no
    // slit. Both depths share one centre, which brings the light folds 6.5 cm further forward.
    Slab(w, "Curtain", g, light ? Color::Hex(0xB8344E) : Color::Hex(0x962A42), {x + 0.275f, 2.6f, 2.9f},
         {0.56f, 5.6f, light ? 0.25f : 0.12f});
  }
  Slab(w, "Valance", g, Color::Hex(0x7A1F36), {cx, 4.6f, 2.6f}, {width, 0.9f, 0.3f});
  Slab(w, "Marquee", g, theme::kGold, {cx, 4.12f, 2.42f}, {width, 0.1f, 0.06f});
  for (int i = 0; i < figures; ++i) {
    const float x = kSpacing * float(i);
    // The podium's top is at 0.12, the height at which BuildCharShopScene sets the figure spots;
    // change both together.
    ModelKit::Part(w, "Podium", g, Primitives::Cylinder(24), Color::Hex(0xF4E9D8), {x, 0.06f, 0},
                   {1.15f, 0.12f, 1.15f});
    ModelKit::Part(w, "PodiumRim", g, Primitives::Cylinder(24), theme::kGold, {x, 0.02f, 0}, {1.25f, 0.04f, 1.25f});
    // A pool of light on the curtain behind each figure.
    GameObject* glow = ModelKit::Part(w, "Spot", g, Primitives::Cylinder(24), Color::Hex(0xFFD98A),
                                      {x, 1.45f, 2.74f}, {1.3f, 0.02f, 1.75f}, {-90, 0, 0});
    glow->GetComponent<MeshRenderer>()->emission = 0.55f;
  }
}

// The style view over the shop: hides the shop screen, brings the camera close, and lays the
// customizer's buttons over the lower screen.
class CharStyleView : public Component {
 public:
  CharShop* shop = nullptr;
  CharCustomizer* custom = nullptr;
  GameObject* shopScreen = nullptr;
  GameObject* panel = nullptr;
  GameObject* styleButton = nullptr;
  // One spot per character, under the same index as the shop's charAnimators and the customizer's
  // chars.
  std::vector<GameObject*> spots;
  // Indexed by Outfit::Type, not by place on the panel; an entry may be null.
  std::array<Button*, Outfit::kTypes> kindButtons{};
  Text* styleName = nullptr;
  std::array<Image*, kSwatches> swatches{};
  // Each ring is the parent of its swatch, so hiding a ring hides both.
  std::array<Image*, kSwatches> rings{};

  // Polls the shop each frame, so neither buying nor browsing has to tell the view. The style
  // button shows only while the view is closed, the figure is owned and no character choice is
  // under way; without a UIManager it stays hidden.
  void Update() override {
    const bool show = !open_ && shop->IsBought(shop->currentIndex) && UIManager::instance &&
                      !UIManager::instance->IsChoosingCharacter();
    if (styleButton->activeSelf() != show) styleButton->SetActive(show);
    // Only the figure on show and its neighbours move; the rest of the row is out of sight.
    if (shop->currentIndex != awake_) {
      // With figure 3 on show, animators 2, 3 and 4 run and the others stop. The pass is repeated
      // only when the index changes.
      awake_ = shop->currentIndex;
      for (size_t i = 0; i < shop->charAnimators.size(); ++i)
        if (eng::Animator* a = shop->charAnimators[i]) a->SetEnabled(std::abs(int(i) - awake_) <= 1);
    }
  }

  // Does nothing for an index outside the row or a figure not yet bought. Otherwise it makes sure
  // the figure can be dressed, hands it to the customizer, swaps the shop screen for the panel and
  // moves the camera in.
  void Open() {
    const int i = shop->currentIndex;
    if (i < 0 || i >= static_cast<int>(spots.size()) || !shop->IsBought(i)) return;
    auto& c = custom->chars[static_cast<size_t>(i)];
    // A null avatar means this figure has not been styled since the scene was built. Later visits
    // skip the block and reuse the same wardrobe figure.
    if (!c.avatar) {
      // The figure on show becomes a wardrobe (it looks the same) the first time it is styled.
      if (GameObject* old = spots[size_t(i)]->FindChild("Character" + std::to_string(i))) world().Destroy(old);
      GameObject* f = CharacterFigure::Dress(world(), i, Outfit::Load(i), true, spots[size_t(i)]);
      // The old animator belonged to the figure just destroyed. Update walks this list, so the
      // entry has to move to the new figure.
      shop->charAnimators[size_t(i)] = CharacterFigure::AnimatorOf(f);
      // c is a reference into custom->chars, so this stores the wardrobe for the customizer and
      // for the next visit.
      c = CharCustomizer::Char::Of(f);
    }
    // Comes after the block above, so that chars[i] already describes the wardrobe figure.
    custom->Open(i);
    open_ = true;
    shopScreen->SetActive(false);
    panel->SetActive(true);
    for (Outfit::Type t : kKinds)
      if (Button* b = kindButtons[size_t(t)]) b->gameObject()->SetActive(custom->Styleable(t));
    custom->SelectButton(Outfit::Hair);
    Fly(kStyleView, kStylePitch);
  }

  // Undoes Open. The style button needs no call here: with open_ false, the next Update brings it
  // back.
  void Close() {
    open_ = false;
    panel->SetActive(false);
    shopScreen->SetActive(true);
    Fly(kShopView, kPitch);
    shop->UpdateTexts();
  }

  // Repaints the style name and the swatch row from the customizer's selected kind. It runs
  // through custom->onChanged, which is set before the panel exists, hence the null test on the
  // label.
  void Refresh() {
    if (!styleName) return;
    const Outfit::Type t = custom->selectedType;
    const Outfit::Slot& slot = custom->outfit[t];
    styleName->text = t == Outfit::Char ? KindPhrase(t) : StylePhrase(t, slot.style);
    // Stays null when the character index is out of range or the style number lies past the kind's
    // pieces. Then n is 0 and the whole row of swatches disappears.
    const PropMaterials* piece = nullptr;
    if (t == Outfit::Char) {
      if (custom->charIndex >= 0 && custom->charIndex < int(custom->chars.size()))
        piece = custom->chars[size_t(custom->charIndex)].skin;
    } else if (const auto& p = custom->Pieces(t); slot.style < int(p.size())) {
      piece = p[size_t(slot.style)];
    }
    const int n = piece ? piece->GetSkinLength() : 0;
    // With 5 colours, rings 0 to 4 show and 5 to 7 hide. A piece with more than kSwatches colours
    // offers just the first eight.
    for (int k = 0; k < kSwatches; ++k) {
      if (!swatches[size_t(k)]) continue;
      rings[size_t(k)]->gameObject()->SetActive(k < n);
      if (k < n) swatches[size_t(k)]->color = piece->GetMatByIndex(k);
      rings[size_t(k)]->color = k == slot.color ? theme::kTextDark : Color::Hex(0xDDE1E8);
    }
  }

 private:
  // Sends the camera to a view measured from the current figure's item point. For figure 2 the
  // style view is (3.8, 0, 0) + (0, 1.24, -3.25) = (3.8, 1.24, -3.25).
  void Fly(Vec3 view, float pitch) {
    // One pose object is made on first use and moved afterwards. It is a child of the customizer's
    // object, and a world position is written to its local one, so that object must stay unmoved
    // at the origin.
    if (!pose_) pose_ = world().Create("StyleCameraPose", gameObject());
    pose_->transform.localPosition = shop->itemTransforms[size_t(shop->currentIndex)]->position() + view;
    pose_->transform.SetLocalEulerAngles(Vec3(pitch, 0, 0));
    shop->cameraScript->GoToCar(pose_->transform);
  }
  bool open_ = false;
  // The index the animators were last set for; -1 matches no figure, so the first frame sets them.
  int awake_ = -1;
  GameObject* pose_ = nullptr;
};

// The style panel: kinds in two rows, the style between arrows, the colour swatches, and Done.
void BuildStylePanel(GameObject* root, CharStyleView* view, CharCustomizer* custom) {
  Image* panel = ui::MakePanel(root, "StylePanel", Place::At(ui::kBottom, {0, 40}, {1000, 780}), theme::kPanel, 48);
  panel->shadow = theme::kPanelShadow;
  GameObject* p = panel->gameObject();
  kit::Banner(p, 1040, Color::Hex(0x9B59B6), Phrase("Style", "Style"), 72);
  // Sized by type rather than by button, so that size_t(t) can index it below.
  custom->buttons.assign(Outfit::kTypes, nullptr);
  int slot = 0;
  for (Outfit::Type t : kKinds) {
    // Slot 5 falls in column 1 of row 1: x = -357 + 238 = -119, y = -140 - 110 = -250.
    const Vec2 at(-357.f + 238.f * float(slot % 4), -140.f - 110.f * float(slot / 4));
    ++slot;
    Button* b = ui::MakeButton(p, std::string("Kind") + Outfit::TypeName(t), Place::At(ui::kTop, at, {222, 96}),
                               KindPhrase(t),
                               {.color = Color::White(), .radius = 30, .edgeColor = Color::Hex(0xC9CED8),
                                .edgeHeight = 6,
                                .label = {.size = 40, .color = theme::kTextDark, .bold = true, .bestFit = true,
                                          .minSize = 24}});
    b->AddListener([custom, t] { custom->SelectButton(t); });
    // The button is registered twice under its type: the view shows or hides it, and the
    // customizer gets its Image.
    view->kindButtons[size_t(t)] = b;
    custom->buttons[size_t(t)] = b->gameObject()->GetComponent<Image>();
  }
  // The style of the kind between its arrows.
  Image* name = ui::MakePanel(p, "StyleNameCard", Place::At(ui::kTop, {0, -378}, {560, 116}), Color::Hex(0xF1EAF7), 60);
  view->styleName = ui::MakeText(name->gameObject(), "StyleName", Place::Fill(24, 24, 0, 0), "",
                                 {.size = 58, .color = theme::kTextDark, .bold = true, .bestFit = true, .minSize = 30});
  kit::RoundButton(p, "StylePrevious", Place::At(ui::kTop, {-370, -378}, {130, 130}), "\u25C0", Color::Hex(0x9B59B6),
                   [custom] { custom->NextPrevStyle(-1); });
  kit::RoundButton(p, "StyleNext", Place::At(ui::kTop, {370, -378}, {130, 130}), "\u25B6", Color::Hex(0x9B59B6),
                   [custom] { custom->NextPrevStyle(1); });
  // One row of swatches serves every kind; the customizer's selectors are that row.
  GameObject* row = ui::MakeNode(p, "ColorSwatches", Place::At(ui::kTop, {0, -508}, {960, 110}))->gameObject();
  for (int k = 0; k < kSwatches; ++k) {
    // Eight swatches 114 apart run from -399 to 399, centred on the row.
    const Vec2 at(-399.f + 114.f * float(k), 0);
    Image* ring = ui::MakeCircle(row, "SwatchRing" + std::to_string(k), Place::At(ui::kCenter, at, {100, 100}),
                                 Color::White());
    Image* s = ui::MakeCircle(ring->gameObject(), "Swatch" + std::to_string(k), Place::At(ui::kCenter, {0, 0}, {82, 82}),
                              Color::White());
    auto* b = s->gameObject()->AddComponent<Button>();
    b->AddListener([custom, k] { custom->ChangeColor(k); });
    view->swatches[size_t(k)] = s;
    view->rings[size_t(k)] = ring;
  }
  custom->hairColorSelector = custom->skinSelector = nullptr;  // the row stays; SelectButton hides none
  kit::WideButton(p, "StyleDone", Place::At(ui::kBottom, {0, 26}, {480, 118}), Phrase("Done", "Done"),
                  theme::kPrimary, [view] { view->Close(); });
  view->panel = p;
  p->SetActive(false);
}

}  // namespace

// Builds in order of need: the row of figures and the shop first, then the camera and the shop
// screen, and last the customizer and its view, which take the spots and the screen's root.
void BuildCharShopScene(World& w) {
  const Catalogue& cat = Catalogues::Get("char");
  const int n = static_cast<int>(cat.items.size());
  showroom::Sun(w, {38, -20, 0}, Color(0.55f, 0.5f, 0.58f, 1));
  BuildStage(w, n);
  GameObject* row = w.Create("Figures");
  std::vector<GameObject*> spots;
  auto* shop = w.Create("ShopManager")->AddComponent<CharShop>();
  for (int i = 0; i < n; ++i) {
    GameObject* spot = scenery::Point(w, "FigureSpot" + std::to_string(i), row, Vec3(kSpacing * float(i), 0.12f, 0), 180.f);
    spot->transform.SetLocalEulerAngles(Vec3(0));
    GameObject* fig = CharacterFigure::Build(w, i, spot);
    // The animator, the spot and the item point are each added once per turn of the loop, which
    // keeps one index valid for all three lists.
    shop->charAnimators.push_back(CharacterFigure::AnimatorOf(fig));
    spots.push_back(spot);
    // The item point lies on the boards at height 0, not on the podium, and the camera views are
    // measured from it.
    shop->itemTransforms.push_back(&scenery::Point(w, "ItemPoint" + std::to_string(i), row, Vec3(kSpacing * float(i), 0, 0))->transform);
  }
  // Figure 0 stands at x = 0, so the plain shop view already frames it.
  GameObject* cam = showroom::MakeCamera(w, kShopView, Vec3(kPitch, 0, 0), 60.f);
  shop->MY_KEY = "char";
  shop->items = cat.items;
  shop->cameraScript = cam->GetComponent<ShopCamera>();
  Canvas* canvas = ui::MakeCanvas(w, "ShopCanvas");
  const ShopScreen screen =
      BuildShopScreen(canvas->gameObject(), shop,
                      {.title = Phrase("CharShopTitle", "CHARACTERS"), .accent = Color::Hex(0x9B59B6),
                       .buyLabel = Phrase("Buy", "Buy")});
  shop->nextPrevButtons = {screen.previous, screen.next};
  shop->ps = ShopConfetti(w, cam, 4.f);

  // The note of the free choice, under the name card.
  Image* note = ui::MakePanel(screen.root, "avatarNote", Place::At(ui::kTop, {0, -400}, {860, 110}), theme::kGold, 55);
  note->shadow = theme::kSoftShadow;
  ui::MakeText(note->gameObject(), "avatarNoteText", Place::Fill(30, 30, 0, 0), Phrase("AvatarNote", "Pick anyone you like: it's free!"),
               {.size = 48, .color = theme::kPillDark, .bold = true, .bestFit = true, .minSize = 28});
  shop->avatarNote = note->gameObject();
  note->gameObject()->SetActive(false);

  auto* custom = w.Create("CharCustomizer")->AddComponent<CharCustomizer>();
  // One empty entry per character; Open fills an entry when its figure is first styled.
  custom->chars.resize(size_t(n));
  // Sits on the customizer's object instead of the shop screen, which Open switches off while the
  // view must go on working.
  auto* view = custom->gameObject()->AddComponent<CharStyleView>();
  view->shop = shop;
  view->custom = custom;
  view->shopScreen = screen.root;
  view->spots = spots;
  custom->onChanged = [view] { view->Refresh(); };
  Button* style = kit::WideButton(screen.root, "StyleButton", Place::At(ui::kBottomRight, {-50, 680}, {300, 130}),
                                  Phrase("Style", "Style"), Color::Hex(0x9B59B6), [view] { view->Open(); });
  view->styleButton = style->gameObject();
  // Hung on the canvas, not on screen.root, because Open hides that root while the panel is
  // showing.
  BuildStylePanel(canvas->gameObject(), view, custom);
}

}  // namespace tt
