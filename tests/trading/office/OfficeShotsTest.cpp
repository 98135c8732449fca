// Offscreen pictures of the office and the figures for looking at them by eye; they check
// nothing. Run with TT_PROP_SHOTS=1 (PNG files go to /tmp/tt-props/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Screenshot.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "tests/engine/render/GlesTestUtil.h"
#include "trading/office/OfficeBuilder.h"
#include "trading/office/OfficeProps.h"
#include "wealth/characters/CharacterFigure.h"

namespace tt {
namespace {

using eng::Vec3;

// Builds the office, the two figures and a row of poses, lets time run, and writes what one camera
// sees to PNG files through an offscreen GL renderer. Within a test the order matters: objects are
// placed, Run steps the world, and Shoot then draws the world as it stands without stepping it.
// The fixture owns the world and the camera, and Aim overwrites the same camera for each picture.
const std::string kDir = "/tmp/tt-props/";

class OfficeShots : public ::testing::Test {
 protected:
  // GTEST_SKIP returns from here at once and keeps the test body from running, so a body never
  // meets the camera while it is still null. The folder is made before any picture, because Shoot
  // only writes files into it.
  void SetUp() override {
    if (!std::getenv("TT_PROP_SHOTS")) GTEST_SKIP() << "set TT_PROP_SHOTS=1 to render the prop pictures";
    if (!eng::test::GlesWindow::Get().ok)
      GTEST_SKIP() << "no offscreen GL: " << eng::test::GlesWindow::Get().error;
    std::filesystem::create_directories(kDir);
    camera = world.Create("Main Camera")->AddComponent<eng::Camera>();
  }
  void Aim(const Vec3& position, const Vec3& euler, float fov) {
    camera->transform().localPosition = position;
    camera->transform().SetLocalEulerAngles(euler);
    camera->fieldOfView = fov;
  }
  void Aim(const OfficeBuilder::CameraPose& p) { Aim(p.position, p.eulerAngles, p.fieldOfView); }
  // Whole steps of 1/60 s, rounded to the nearest: 0.24 s gives 14.4, so 14 steps. Without the
  // added half, a product that lands a hair under a whole number would lose a step, and Run(1.f /
  // 60) might not step at all.
  void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) world.Step(1.0 / 60);
  }
  // The asserts leave only this function, so after a failed picture the test goes on to the next
  // one. Build and Render must be given the same size; the PNG takes the size that ReadPixels
  // hands back.
  void Shoot(const std::string& name) {
    eng::FrameData frame;
    eng::FrameBuilder::Build(world, frame, eng::test::kW, eng::test::kH);
    auto& r = *eng::test::GlesWindow::Get().renderer;
    r.Render(frame, eng::test::kW, eng::test::kH);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(r.ReadPixels(px, w, h));
    ASSERT_TRUE(eng::WritePng(kDir + name + ".png", px, w, h));
  }
  // Stand-ins for the machines the trade level brings, fronts towards their own -z.
  void StandIn(eng::GameObject* anchor, Vec3 size, float screenY, eng::Vec2 screen) {
    // Raised by half its height so that it stands on the anchor: a box 0.7 high has its centre at
    // 0.35.
    OfficeProps::Part(world, "StandIn", anchor, eng::Primitives::Box(), eng::Color::Hex(0x3D4B63),
                      Vec3(0, size.y / 2, 0), size);
    // The screen sits 0.002 in front of the box's front face, at z -0.202 for a depth of 0.4. In
    // the same plane the two surfaces would flicker through each other.
    auto* s = OfficeProps::Part(world, "Screen", anchor, eng::Primitives::Quad(), eng::Color::Hex(0x0F2A3F),
                                Vec3(0, screenY, -size.z / 2 - 0.002f), Vec3(screen, 1));
    s->GetComponent<eng::MeshRenderer>()->emission = 1;
  }
  eng::World world;
  eng::Camera* camera = nullptr;
};

TEST_F(OfficeShots, OfficeViews) {
  OfficeBuilder::Office o = OfficeBuilder::Build(world);
  eng::GameObject* figure = CharacterFigure::Build(world, 0, o.characterPoint);
  StandIn(o.machinePoint, {0.62f, 0.7f, 0.4f}, OfficeBuilder::kMachineScreenHeight, {0.5f, 0.34f});
  StandIn(o.cashMachinePoint, {0.8f, 1.8f, 0.6f}, 1.35f, {0.46f, 0.34f});
  Run(1);
  Aim(o.deskCameraPose);
  Shoot("office_desk_woman");
  // The second figure takes the same characterPoint, so the first has to go or both would stand in
  // one place.
  world.Destroy(figure);
  CharacterFigure::Build(world, 1, o.characterPoint);
  Run(0.5f);
  Shoot("office_desk_man");
  // The end of a won level: the same view at the trade views' field of view, dancing.
  CharacterFigure::AnimatorOf(world.Find("Character1"))->SetTrigger("Dance");
  Run(0.6f);
  Aim(o.deskCameraPose.position, o.deskCameraPose.eulerAngles, o.machineCameraPose.fieldOfView);
  Shoot("office_end_dance");
  Aim(o.machineCameraPose);
  Shoot("view_machine");
  // This pose and the next repeat by hand the positions and angles that the camera rig tests
  // expect of the exchange and upgrade moves. If the rig's poses change, these have to be changed
  // too, or the pictures show another view.
  Aim({7.988f, 5.36f, -2.215f}, {11.3f, -270, 0}, 63.5f);
  Shoot("view_exchange");
  Aim({8.17f, 1.99f, -16.52f}, {11.3f, -22.89f, 0}, 60);
  Shoot("view_upgrade");
}

TEST_F(OfficeShots, ChooseCharacterScreen) {
  camera->clearTop = eng::Color::Hex(0xFFD9A8);
  camera->clearBottom = eng::Color::Hex(0xFFF3E0);
  eng::GameObject* sun = world.Create("Sun");
  sun->AddComponent<eng::Light>()->ambient = eng::Color(0.5f, 0.48f, 0.5f);
  sun->transform.SetLocalEulerAngles({40, 20, 0});
  OfficeProps::Part(world, "Stage", nullptr, eng::Primitives::Cylinder(32), eng::Color::Hex(0xFFE9C7),
                    Vec3(0, -0.05f, 0.2f), Vec3(2.6f, 0.1f, 1.6f));
  for (int i : {0, 1}) {
    eng::GameObject* f = CharacterFigure::Build(world, i, nullptr);
    f->transform.localPosition = Vec3(i == 0 ? -0.42f : 0.42f, 0, 0);
    f->transform.SetLocalEulerAngles({0, i == 0 ? 12.f : -12.f, 0});
  }
  Aim({0, 1.25f, -3.6f}, {7, 0, 0}, 40);
  Run(1);
  Shoot("choose_character");
  // The x of each close-up is the x at which that figure was placed above, so moving a figure
  // means moving its camera.
  Aim({-0.42f, 1.52f, -0.9f}, {0, 0, 0}, 30);
  Shoot("head_woman");
  Aim({0.42f, 1.58f, -0.9f}, {0, 0, 0}, 30);
  Shoot("head_man");
}

// Each state three times, caught at 0.6, 1 and 1.6 times the given moment.
TEST_F(OfficeShots, Poses) {
  world.Create("Sun")->AddComponent<eng::Light>()->transform().SetLocalEulerAngles({40, 20, 0});
  Aim({0, 1.0f, -4.2f}, {0, 0, 0}, 40);
  const char* states[] = {"Excited", "Dance", "Lose"};
  const float times[] = {0.45f, 0.24f, 1.3f};
  for (int look : {0, 1})
    for (int i = 0; i < 3; ++i) {
      std::vector<eng::GameObject*> figures;
      for (int k = 0; k < 3; ++k) {
        eng::GameObject* f = CharacterFigure::Build(world, look, nullptr);
        // k - 1 runs over -1, 0 and 1, which puts the figures at x -0.75, 0 and 0.75, turned by
        // 35, 0 and -35 degrees.
        f->transform.localPosition = Vec3(float(k - 1) * 0.75f, 0, 0);
        f->transform.SetLocalEulerAngles({0, float(k - 1) * -35.f, 0});
        figures.push_back(f);
      }
      // The new figures go through one step before their animators are told to play a state.
      Run(1.f / 60);
      for (int k = 0; k < 3; ++k) {
        eng::Animator* a = CharacterFigure::AnimatorOf(figures[k]);
        a->Play(states[i]);
        // All three share one Run, so the speed alone sets them apart. For "Excited", 0.45 s of
        // world time takes them 0.27, 0.45 and 0.72 s into the state.
        a->speed = k == 0 ? 0.6f : k == 1 ? 1.f : 1.6f;
      }
      Run(times[i]);
      Shoot(std::string("pose_") + states[i] + std::to_string(look));
      // The next three figures use the same places, so these must be gone before the next picture.
      for (eng::GameObject* f : figures) world.Destroy(f);
      Run(1.f / 60);
    }
}

}  // namespace
}  // namespace tt
