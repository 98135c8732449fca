/*
 * Builds a demo scene wholly in code: spinning shapes on a stage, a canvas standing in the world,
 * and a screen canvas with chips, a tweened panel and labels. Register ties the Build function to
 * the scene index and loads it. Build creates the objects in order and hands later ones to
 * components and callbacks as pointers, so a label has to exist before whatever writes to it is
 * wired up. After that the spin, the tween and the routine keep the scene moving without input,
 * while taps change the title and the counter text.
 */
#include "engine/app/Showcase.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIBuilder.h"

namespace eng {
namespace {

// Turns its object a little every frame.
class Spin : public Component {
 public:
  explicit Spin(Vec3 degPerSecond) : speed_(degPerSecond) {}
  void Update() override {
    // Scaling by the frame time keeps the speed independent of the frame rate: 40 degrees per
    // second over a 0.02 s frame is a turn of 0.8 degrees.
    transform().localRotation = transform().localRotation * EulerDeg(speed_ * world().time.deltaTime);
  }

 private:
  Vec3 speed_;
};

// Counts up on a label from a routine, and answers taps on its object.
class Counter : public Component {
 public:
  Text* label = nullptr;
  // Raised by the TapButton callback in Build; the routine does not touch it.
  int taps = 0;
  void Start() override { StartRoutine(Count()); }
  // Never finishes by itself. Each co_await gives control back for 0.25 s, so the label advances
  // about four times a second, and `n` lives on in the coroutine between ticks.
  Routine Count() {
    for (int n = 0;; ++n) {
      if (label) label->text = fmt::format("Routine tick {}", n);
      co_await Seconds(0.25);
    }
  }
};

// Renames the title when its object is tapped in the 3D view.
class TapToRename : public Component {
 public:
  Text* title = nullptr;
  bool WantsPointer() const override { return true; }
  void OnPointerClick(const PointerEvent&) override {
    if (title) title->text = "Box tapped";
  }
};

void Build(World& w) {
  // 3D: a box and a cylinder on a floor under a camera and a sun.
  GameObject* cam = w.Create("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 50;
  camera->clearGradient = false;  // a plain sky: the showcase measures the engine, not the backdrop
  cam->transform.localPosition = {0, 4.0f, -10.0f};
  // The position is set first, because the direction to the target depends on where the camera
  // stands.
  cam->transform.LookAt({0, 2.2f, 0});
  GameObject* sun = w.Create("Sun");
  sun->AddComponent<Light>()->intensity = 1.0f;
  sun->transform.SetLocalEulerAngles({50, 30, 0});

  // A low round stage under the two shapes.
  GameObject* stage = MakePrimitive(w, "Stage", PrimitiveKind::Cylinder, Color::Hex(0xB98A5E));
  // For primitives one unit tall and centred on their origin, the stage's top is at -0.1 + 0.1 =
  // 0. The box (0.6 - 0.6) and the cylinder (0.75 - 0.75) then rest exactly on it; change a height
  // and its y together.
  stage->transform.localPosition = {0, -0.1f, 0.2f};
  stage->transform.localScale = {5.2f, 0.2f, 2.6f};
  GameObject* box = MakePrimitive(w, "Box", PrimitiveKind::RoundedBox, Color::Hex(0xFFC83D));
  box->transform.localPosition = {-1.2f, 0.6f, 0};
  box->transform.localScale = Vec3(1.2f);
  box->AddComponent<Spin>(Vec3(0, 40, 0));
  box->AddComponent<BoxCollider>();
  GameObject* cyl = MakePrimitive(w, "Cylinder", PrimitiveKind::Cylinder, Color::Hex(0x3D8BFD));
  cyl->transform.localPosition = {1.3f, 0.75f, 0.3f};
  cyl->transform.localScale = {1.0f, 1.5f, 1.0f};
  cyl->AddComponent<Spin>(Vec3(0, -25, 0));

  // A screen standing in the world: a canvas drawn onto a quad.
  Canvas* sign = ui::MakeWorldCanvas(w, "ScreenCanvas", {400, 160}, 1.0f, {1.6f, 0.64f});
  sign->transform().localPosition = {0, 2.2f, 1.5f};
  ui::MakePanel(sign->gameObject(), "ScreenPanel", ui::Place::Fill(), Color::Hex(0x23324A), 24);
  ui::MakeText(sign->gameObject(), "ScreenLabel", ui::Place::Fill(16, 16, 16, 16), "World canvas",
               {.size = 48, .color = Color::Hex(0x2ECC71), .bold = true});

  // UI: a title, 30 labelled chips, a tweened panel, a routine counter and a delayed label.
  Canvas* canvas = ui::MakeCanvas(w, "ShowcaseCanvas");
  GameObject* root = canvas->gameObject();
  Image* header = ui::MakePanel(root, "Header", ui::Place::At(ui::kTop, {0, -40}, {760, 130}),
                                Color::White().WithAlpha(0.96f), 36);
  Text* title = ui::MakeText(header->gameObject(), "Title", ui::Place::Fill(20, 20, 8, 8), "Engine showcase",
                             {.size = 64, .color = Color::Hex(0x23324A), .bold = true});
  // Attached only now because the title did not exist when the box was made.
  box->AddComponent<TapToRename>()->title = title;

  static const char* kValues[] = {"$1.2K", "$35", "$980", "$4.5M", "$12K", "$7.1B"};
  for (int i = 0; i < 30; ++i) {
    // Five columns and six rows. Chip 7 is column 2, row 1, so it sits at x 90 + 368 = 458 and y
    // -200 - 84 = -284, with the second colour and the value "$35". Steps of 184 and 84 around a
    // 168 x 66 chip leave gaps of 16 and 18.
    int col = i % 5, row = i / 5;
    Vec2 pos{90.f + col * 184.f, -200.f - row * 84.f};
    Color c = (i % 3 == 0) ? Color::Hex(0x2ECC71) : (i % 3 == 1) ? Color::Hex(0x3D8BFD) : Color::Hex(0xF7931A);
    Image* chip = ui::MakePanel(root, fmt::format("Card{}", i), ui::Place::At(ui::kTopLeft, pos, {168, 66}), c, 22);
    ui::MakeText(chip->gameObject(), "Label", ui::Place::Fill(6, 6, 2, 2), kValues[i % 6],
                 {.size = 38, .color = Color::White(), .bold = true});
  }

  Image* mover = ui::MakePanel(root, "TweenPanel", ui::Place::At(ui::kBottom, {-300, 420}, {360, 120}),
                               Color::Hex(0x3A2A10), 60);
  ui::MakeText(mover->gameObject(), "Label", ui::Place::Fill(10, 10, 0, 0), "$12.3K",
               {.size = 60, .color = Color::Hex(0xFFC83D), .bold = true});
  RectTransform* mrt = mover->gameObject()->GetComponent<RectTransform>();
  // Slides x between -300 and 300, 1.5 s each way, without end; y is 420 at both ends. The lambdas
  // hold a bare pointer to the panel's rect, so the tween must not outlive the panel.
  Tweens::To(mover->gameObject(), [mrt] { return mrt->anchoredPosition; },
             [mrt](Vec2 p) { mrt->anchoredPosition = p; }, Vec2(300, 420), 1.5f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);

  Text* counterText = ui::MakeText(root, "RoutineText", ui::Place::At(ui::kBottom, {0, 280}, {800, 80}), "",
                                   {.size = 52, .color = Color::Hex(0x23324A), .bold = true});
  auto* counter = root->AddComponent<Counter>();
  // Count skips writing while the label is null, so assigning it after the component was added
  // does no harm.
  counter->label = counterText;

  Text* ready = ui::MakeText(root, "DelayedText", ui::Place::At(ui::kBottom, {0, 170}, {800, 80}), "Ready",
                             {.size = 52, .color = Color::Hex(0x27AE60), .bold = true});
  ready->gameObject()->SetActive(false);
  // The callback runs a second later, when the label may be gone. The reference is checked at that
  // point, which a bare pointer would not allow.
  ObjectRef readyRef(ready->gameObject());
  counter->Invoke("ShowReady", 1.0f, [readyRef] {
    if (GameObject* g = readyRef.get()) g->SetActive(true);
  });

  ui::MakeButton(root, "TapButton", ui::Place::At(ui::kBottom, {0, 40}, {520, 110}), "TAP ME",
                 {.color = Color::Hex(0x2ECC71), .edgeColor = Color::Hex(0x1E9E55), .edgeHeight = 10},
                 [counter, counterText] {
                   counter->taps++;
                   // The routine writes to this same label, so the tap count shows only until its
                   // next tick, about 0.25 s at most.
                   counterText->text = fmt::format("Tapped {}", counter->taps);
                 });
}

}  // namespace

void Showcase::Register(World& world) {
  // Registered first, since loading goes by the index.
  world.RegisterScene(kBuildIndex, "Showcase", Build);
  world.LoadScene(kBuildIndex);
}

}  // namespace eng
