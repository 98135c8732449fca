// Offscreen pictures of the trade chart for looking at by eye; they check nothing.
// Run with TT_CHART_SHOTS=1 (PNG files go to /tmp/tt-chart/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Screenshot.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/render/GlesTestUtil.h"
#include "tests/trading/chart/ChartTestUtil.h"
#include "trading/office/OfficeBuilder.h"
#include "trading/office/OfficeProps.h"

namespace tt {
namespace {

using eng::Vec3;

// File names are appended directly, so the trailing slash is needed.
const std::string kDir = "/tmp/tt-chart/";

// The level as the trade controller would drive it: the particle follows the newest point.
struct ShotHost : charttest::FakeHost {
  // Null until Screen has built the chart; positions reported before that are dropped.
  eng::RectTransform* particle = nullptr;
  void SetParticlePosition(eng::Vec2 p) override {
    if (particle) particle->anchoredPosition = p;
  }
};

class ChartShots : public ::testing::Test {
 protected:
  // A skip here returns at once and keeps the test body from running, so the camera and the UI
  // system exist whenever a body runs.
  void SetUp() override {
    if (!std::getenv("TT_CHART_SHOTS")) GTEST_SKIP() << "set TT_CHART_SHOTS=1 to render the chart pictures";
    if (!eng::test::GlesWindow::Get().ok)
      GTEST_SKIP() << "no offscreen GL: " << eng::test::GlesWindow::Get().error;
    std::filesystem::create_directories(kDir);
    auto* ui = world.AddSystem<eng::UISystem>(world);
    // Text comes from the same renderer that later draws the frame.
    ui->SetTextProvider(&eng::test::GlesWindow::Get().renderer->text());
    camera = world.Create("Main Camera")->AddComponent<eng::Camera>();
  }
  // A machine screen: a 1000 x 654 world canvas, worldWidth metres wide, with a chart flowing
  // on level 7 until `seconds` have passed, a unit bought at `buyAt` seconds.
  ChartScreen Screen(eng::GameObject* parent, float worldWidth, float seconds, float buyAt) {
    // Set before the chart is built and started. Level 7 also avoids the pause for the tip with
    // which level 1 begins.
    host.level = 7;
    host.maxY = 1000;
    const eng::Vec2 size{1000, 654};
    // One factor scales both sides, which keeps the proportions: a worldWidth of 0.44 gives about
    // 0.44 x 0.288 metres.
    eng::Canvas* c =
        eng::ui::MakeWorldCanvas(world, "ScreenCanvas", size, 1.4f, size * (worldWidth / size.x), parent);
    c->background = eng::Color::Hex(0x0A1322);
    ChartScreen s = ChartScreenBuilder::Build(c->gameObject(), eng::ui::Place::Fill(10, 10, 10, 10), &host);
    host.particle = s.particle;
    world.Step(1.0 / 60);
    // The fixed seed makes the price draws repeat from run to run.
    eng::Random::Seed(42);
    s.graph->StartFlow();
    for (int i = 0; i < int(seconds * 60); ++i) {
      world.Step(1.0 / 60);
      // A buyAt of 30 matches frame 1800, after that frame's step, so the line marks the price
      // just reached. buyAt must be less than seconds, or the loop ends without a purchase.
      if (i == int(buyAt * 60)) {
        host.bought = true;
        s.graph->SetRedLine();
      }
    }
    return s;
  }
  // Draws the world as it stands, without stepping it, then reads the pixels back and writes them
  // as a PNG. A failed ASSERT leaves just this helper, not the calling test, so it is best called
  // last.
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

  eng::World world;
  // Owned by the world, like the object it sits on.
  eng::Camera* camera = nullptr;
  ShotHost host;
};

TEST_F(ChartShots, CloseUp) {
  world.Create("Sun")->AddComponent<eng::Light>()->transform().SetLocalEulerAngles({40, 20, 0});
  eng::GameObject* holder = world.Create("Holder");
  holder->transform.localPosition = {0, 0, 1.8f};
  // Runs for 40 seconds and buys at 30, so the line has been up for ten seconds when the picture
  // is taken.
  Screen(holder, 1.0f, 40, 30);
  camera->transform().localPosition = {0, 0, 0};
  camera->fieldOfView = 60;
  Shoot("chart_closeup");
}

TEST_F(ChartShots, OnTheMachineInTheOffice) {
  OfficeBuilder::Office o = OfficeBuilder::Build(world);
  const Vec3 body{0.62f, 0.7f, 0.4f};
  // The part is placed by its centre: raising it by half its height, 0.35, puts its base at the
  // machine point.
  OfficeProps::Part(world, "MachineBody", o.machinePoint, eng::Primitives::RoundedBox(),
                    eng::Color::Hex(0x3D4B63), Vec3(0, body.y / 2, 0), body);
  eng::GameObject* holder = world.Create("ScreenHolder", o.machinePoint);
  // The front face lies at z = -0.2; another 0.004 puts the screen just in front, so the two
  // surfaces don't flicker through each other.
  holder->transform.localPosition = {0, OfficeBuilder::kMachineScreenHeight, -body.z / 2 - 0.004f};
  Screen(holder, 0.44f, 25, 20);
  // Uses the camera pose that the office builder supplies, so the picture follows any change made
  // there.
  const auto& pose = o.machineCameraPose;
  camera->transform().localPosition = pose.position;
  camera->transform().SetLocalEulerAngles(pose.eulerAngles);
  camera->fieldOfView = pose.fieldOfView;
  Shoot("chart_machine");
}

}  // namespace
}  // namespace tt
