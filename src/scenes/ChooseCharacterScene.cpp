// Scene 17: the first character choice, two figures on a stage.
#include "core/Phrases.h"
#include "core/Theme.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/SceneBuilders.h"
#include "wealth/CharacterSelection.h"
#include "wealth/characters/CharacterFigure.h"

namespace tt {
namespace {
using namespace eng;

// A tap on a figure chooses it, like its button.
class ChooseOnTap : public Component {
 public:
  explicit ChooseOnTap(int choice) : choice_(choice) {}
  bool WantsPointer() const override { return true; }
  void OnPointerClick(const PointerEvent&) override {
    // The selection is looked up through its static pointer at the moment of the tap, so a tap
    // while none is set does nothing. The buttons call Click on a pointer they captured instead.
    if (CharacterSelection::characterSelection) CharacterSelection::characterSelection->Click(choice_);
  }

 private:
  // Either -1 for the woman or 1 for the man, as BuildChooseCharacterScene passes them.
  int choice_;
};

// The spot holds the place and the turn; the figure hangs under it and carries the collider and
// the tap handler. The figure is returned, not the spot, because the caller asks for its animator.
GameObject* Figure(World& w, int catalogueIndex, int choice, float x) {
  GameObject* spot = w.Create(catalogueIndex == 0 ? "WomanSpot" : "ManSpot");
  spot->transform.localPosition = {x, 0, 0};
  // The side decides the turn, which mirrors the pair: x = -0.62 gives 12 degrees and x = 0.62
  // gives -12.
  spot->transform.SetLocalEulerAngles({0, x < 0 ? 12.f : -12.f, 0});
  GameObject* fig = CharacterFigure::Build(w, catalogueIndex, spot);
  // The tap target, in the figure's own space: 0.85 plus or minus 0.875 runs from y = -0.025 to
  // 1.725.
  auto* col = fig->AddComponent<BoxCollider>();
  col->center = {0, 0.85f, 0};
  col->size = {0.8f, 1.75f, 0.6f};
  fig->AddComponent<ChooseOnTap>(choice);
  return fig;
}
}  // namespace

void BuildChooseCharacterScene(World& w) {
  GameObject* cam = w.Create("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 36;
  // The camera is 0.65 above the point it looks at and 7.4 in front of it, so it looks down by
  // about 5 degrees.
  cam->transform.localPosition = {0, 1.6f, -7.4f};
  cam->transform.LookAt({0, 0.95f, 0});
  // A soft sun from the front and a strong ambient: low-poly heads keep their lower facets
  // light instead of reading as shadowed.
  GameObject* sun = w.Create("Sun");
  auto* light = sun->AddComponent<Light>();
  light->intensity = 0.6f;
  light->ambient = Color(0.62f, 0.6f, 0.62f, 1);
  sun->transform.SetLocalEulerAngles({25, -20, 0});

  GameObject* stage = MakePrimitive(w, "Stage", PrimitiveKind::Cylinder, theme::kGold);
  // With a height of 0.2 and its centre at -0.1 the stage has its top at y = 0, where Figure
  // places the spots. Change one of the two values and the other has to follow, or the figures
  // float or sink.
  stage->transform.localPosition = {0, -0.1f, 0.3f};
  stage->transform.localScale = {3.2f, 0.2f, 2.0f};
  GameObject* wall = MakePrimitive(w, "Backdrop", PrimitiveKind::Box, theme::kWall);
  wall->transform.localPosition = {0, 2.5f, 2.2f};
  wall->transform.localScale = {12, 7, 0.2f};
  GameObject* stripe = MakePrimitive(w, "BackdropStripe", PrimitiveKind::Box, Color::Hex(0xE2C9A6));
  // The wall's front face is at z = 2.1; the stripe fills z = 2.0 to 2.1, so it lies against the
  // wall instead of inside it.
  stripe->transform.localPosition = {0, 0.35f, 2.05f};
  stripe->transform.localScale = {12, 0.7f, 0.1f};
  GameObject* floor = MakePrimitive(w, "Floor", PrimitiveKind::Box, theme::kFloor);
  // The floor's top comes out at y = -0.1, leaving the upper half of the stage showing.
  floor->transform.localPosition = {0, -0.25f, -2.0f};
  floor->transform.localScale = {12, 0.3f, 8.6f};

  // Made before the buttons, since their click handlers keep this pointer.
  auto* selection = w.Create("CharacterSelection")->AddComponent<CharacterSelection>();
  GameObject* woman = Figure(w, 0, -1, -0.62f);
  GameObject* man = Figure(w, 1, 1, 0.62f);
  selection->animWomanNew = CharacterFigure::AnimatorOf(woman);
  selection->animManNew = CharacterFigure::AnimatorOf(man);
  selection->woman = woman;
  selection->man = man;

  Canvas* canvas = ui::MakeCanvas(w, "ChooseCanvas");
  GameObject* root = canvas->gameObject();
  Image* banner =
      ui::MakePanel(root, "TitleBanner", ui::Place::At(ui::kTop, {0, -120}, {900, 170}), theme::kPanel, 36);
  banner->shadow = theme::kPanelShadow;
  ui::MakeText(banner->gameObject(), "ChooseTitle", ui::Place::Fill(30, 30, 10, 10),
               Phrase("ChooseYourCharacter", "Choose your character"),
               {.size = 72, .color = theme::kTextDark, .bold = true, .bestFit = true});
  auto button = [&](const char* name, float x, int choice, const std::string& who) {
    // The figure's name on a plate above its button.
    Image* plate = ui::MakePanel(root, std::string(name) + "Name", ui::Place::At(ui::kBottom, {x, 370}, {300, 96}),
                                 theme::kPanel, 48);
    plate->shadow = theme::kSoftShadow;
    ui::MakeText(plate->gameObject(), "Text", ui::Place::Fill(20, 20, 6, 6), who,
                 {.size = 56, .color = theme::kTextDark, .bold = true, .bestFit = true, .minSize = 30});
    // The click handler outlives this function, so it copies the pointer and the number; the
    // enclosing lambda may capture by reference because it runs only in here.
    ui::MakeButton(root, name, ui::Place::At(ui::kBottom, {x, 170}, {400, 170}), Phrase("Choose", "CHOOSE"),
                   {.color = theme::kPrimary,
                    .radius = 36,
                    .edgeColor = theme::Darker(theme::kPrimary),
                    .edgeHeight = 10,
                    .shadow = theme::kSoftShadow,
                    .label = {.size = 64, .color = Color::White(), .bold = true}},
                   [selection, choice] { selection->Click(choice); });
  };
  // Choice and side must match the Figure calls above, or a button would choose the figure on the
  // other side.
  button("ChooseWoman", -240, -1, Phrase("Char_Ava", "Ava"));
  button("ChooseMan", 240, 1, Phrase("Char_Max", "Max"));
}

}  // namespace tt
