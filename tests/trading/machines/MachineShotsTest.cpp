// Offscreen pictures of the trading machines, their screens and the cash machine, for looking
// at them by eye; they check nothing. Run with TT_MACHINE_SHOTS=1 (PNG files go to
// /tmp/tt-machines/).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Screenshot.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/render/GlesTestUtil.h"
#include "trading/machines/CashMachineBuilder.h"
#include "trading/machines/MachineLook.h"
#include "trading/machines/MachineViews.h"
#include "trading/machines/ScreenThemes.h"
#include "trading/machines/TradeEffectsBuilder.h"
#include "trading/machines/TradeMachineBuilder.h"
#include "trading/office/OfficeBuilder.h"
#include "wealth/characters/CharacterFigure.h"

namespace tt {
namespace {

using eng::Vec2;
using eng::Vec3;

// The trailing slash is needed, since Shoot joins directory and file name by plain concatenation.
const std::string kDir = "/tmp/tt-machines/";

class MachineShots : public ::testing::Test {
 protected:
  // Both skips come before anything is built, and a skip in SetUp also keeps the test body from
  // running, so a body never meets the null ui and camera pointers.
  void SetUp() override {
    if (!std::getenv("TT_MACHINE_SHOTS"))
      GTEST_SKIP() << "set TT_MACHINE_SHOTS=1 to render the machine pictures";
    if (!eng::test::GlesWindow::Get().ok)
      GTEST_SKIP() << "no offscreen GL: " << eng::test::GlesWindow::Get().error;
    std::filesystem::create_directories(kDir);
    ui = world.AddSystem<eng::UISystem>(world);
    ui->SetTextProvider(&eng::test::GlesWindow::Get().renderer->text());
    camera = world.Create("Main Camera")->AddComponent<eng::Camera>();
    office = OfficeBuilder::Build(world);
  }
  void Aim(const Vec3& position, const Vec3& euler, float fov) {
    camera->transform().localPosition = position;
    camera->transform().SetLocalEulerAngles(euler);
    camera->fieldOfView = fov;
  }
  // Rounds to whole frames, so 0.05 s is 3 and 0.4 s is 24; without the added half a product just
  // under a whole number would lose a frame.
  void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) world.Step(1.0 / 60);
  }
  // Draws the world as it stands and steps nothing, so callers use Run first when changed texts or
  // objects need frames to settle. A failed assertion here leaves only this function, and the test
  // goes on to its next picture.
  void Shoot(const std::string& name, int w = eng::test::kW, int h = eng::test::kH) {
    eng::FrameData frame;
    eng::FrameBuilder::Build(world, frame, w, h);
    auto& r = *eng::test::GlesWindow::Get().renderer;
    r.Render(frame, w, h);
    std::vector<uint8_t> px;
    int pw = 0, ph = 0;
    ASSERT_TRUE(r.ReadPixels(px, pw, ph));
    ASSERT_TRUE(eng::WritePng(kDir + name + ".png", px, pw, ph));
  }
  // A made-up price line in the drawing area, drawn the way the chart draws its segments.
  static void FakeChart(TradeMachineModel& m, eng::Color line) {
    // One height for each of the 14 points of the loop below.
    const float ys[] = {60, 110, 90, 170, 150, 240, 200, 280, 330, 300, 380, 350, 310, 360};
    eng::GameObject* area = m.tradeWindow->gameObject();
    Vec2 last(0);
    for (int i = 0; i < 14; ++i) {
      const Vec2 p(30.f + 30.f * float(i) * 1.9f, ys[i]);
      if (i > 0) {
        const Vec2 d = p - last;
        // Each segment is a bar 7 thick, as long as the distance between two points and centred
        // halfway between them. With the pivot in the middle, turning it by the slope puts its
        // ends on both points.
        eng::Image* bar = look::Deco(
            area, "dotConnection",
            eng::ui::Place::At(eng::ui::kBottomLeft, (p + last) * 0.5f, {glm::length(d), 7}), line);
        auto* rt = bar->gameObject()->GetComponent<eng::RectTransform>();
        rt->pivot = {0.5f, 0.5f};
        // atan2 returns radians and the factor converts them to degrees.
        bar->gameObject()->transform.SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
      }
      // Heights and amounts start over after eleven labels: i = 10 stands at 450 and reads $120, i
      // = 11 is back at 0 with $0.
      eng::Text* label = eng::ui::MakeText(
          area, "labelY", eng::ui::Place::At(eng::ui::kBottomLeft, {-7, 45.f * float(i % 11)}, {92, 36}),
          "$" + std::to_string(i % 11 * 12),
          {.size = 28, .color = line, .bold = true, .align = eng::TextAnchor::MiddleRight});
      // With the pivot at the right edge the label ends 7 units left of the drawing area, however
      // wide it is.
      label->gameObject()->GetComponent<eng::RectTransform>()->pivot = {1.f, 0.5f};
      last = p;
    }
    m.particle->anchoredPosition = last;
    m.redLine->anchoredPosition.y = 170;
    m.redLine->gameObject()->SetActive(true);
  }
  static void Theme(TradeMachineModel& m, const ScreenTheme& t) {
    m.backgroundImage->color = t.backgroundColor;
    m.axisXImage->color = m.axisYImage->color = t.lineColor;
    m.particleImage->color = t.particleColor;
  }
  // 0 is the bid screen, 1 the trade and 2 the tax screen; showing one hides the other two.
  static void Show(TradeMachineModel& m, int screen) {
    for (int i = 0; i < 3; ++i) m.screens[i]->SetActive(i == screen);
  }
  // The shape picks matching entries of the position and field-of-view tables, and the model's own
  // camYDelta shifts the camera vertically.
  void MachineView(const TradeMachineModel& m, bool trade, int shape = 1) {
    const MachineViews& v = kMachineViews;
    const Vec3 p = (trade ? v.tradePositions : v.bidPositions)[shape] + Vec3(0, m.camYDelta, 0);
    Aim(p, MachineViews::kRotation, v.fovIndexes[shape]);
  }

  eng::World world;
  eng::UISystem* ui = nullptr;
  eng::Camera* camera = nullptr;
  OfficeBuilder::Office office;
};

TEST_F(MachineShots, EachModelInItsViews) {
  std::vector<TradeMachineModel> all = TradeMachineBuilder::BuildAll(world, office.machinePoint);
  const std::vector<ScreenTheme> themes = DefaultScreenThemes();
  CharacterFigure::Build(world, 1, office.characterPoint);
  for (int i = 0; i < TradeMachineBuilder::kModels; ++i) {
    // All models are built at the same point, so the others are switched off before one is
    // photographed.
    for (auto& other : all) other.machine->SetActive(false);
    TradeMachineModel& m = all[size_t(i)];
    m.machine->SetActive(true);
    Theme(m, themes[size_t(i) % themes.size()]);
    FakeChart(m, themes[size_t(i) % themes.size()].lineColor);
    m.bidMoneyText->text = "$1.2K";
    m.fillText->text = "+$40/120";
    m.targetFill->fillAmount = 0.33f;
    m.sellResult->text = "+$24 \u25B2";
    Show(m, 1);
    Run(0.1f);
    MachineView(m, true);
    Shoot("trade_" + std::to_string(i));
    Aim(office.deskCameraPose.position, office.deskCameraPose.eulerAngles, office.deskCameraPose.fieldOfView);
    Shoot("desk_" + std::to_string(i));
    Show(m, 0);
    // Slot 2, the all-in choice, keeps what the builder gave it.
    m.texts[0]->text = "$300";
    m.texts[1]->text = "$600";
    m.texts[3]->text = "$1.2K";
    // Odd models show the all-in variant with the video and even ones keep the builder's state.
    if (i % 2) {
      m.allInRv->SetActive(true);
      m.allInNoRv->SetActive(false);
    }
    Run(0.05f);
    MachineView(m, false);
    Shoot("bid_" + std::to_string(i));
    Show(m, 2);
    // The marker stands at 0.42 of a 390-unit track that begins at 5, so x is 168.8. At 50 percent
    // for the full track that makes the 21 on the button.
    m.arrow->anchoredPosition = {5 + 0.42f * 390, -21.8f};
    m.buttonText->text = "%21";
    Run(0.05f);
    // Still taken with the bid camera aimed above; only the screen has changed.
    Shoot("tax_" + std::to_string(i));
    if (i == 0) {
      m.menus[0]->SetActive(false);
      m.menus[1]->SetActive(true);
      m.beforeTaxText->text = "$35";
      m.taxAmountText->text = "-$9";
      m.balanceText->text = "$26";
      Run(0.05f);
      Shoot("tax_result");
      for (int shape : {0, 2}) {
        Show(m, 1);
        MachineView(m, true, shape);
        Run(0.05f);
        // The sizes keep the proportions of the shapes: 480 x 960 is 1:2 for shape 0, 540 x 810 is
        // 2:3 for shape 2.
        Shoot("trade_shape" + std::to_string(shape), shape == 0 ? 480 : 540, shape == 0 ? 960 : 810);
      }
    }
  }
}

TEST_F(MachineShots, CashMachine) {
  CashMachine atm = CashMachineBuilder::Build(world, office.cashMachinePoint);
  TradeEffects fx = TradeEffectsBuilder::Build(world, office);
  Aim({7.988f, 5.36f, -2.215f}, {11.3f, -270, 0}, 63.5f);
  atm.euroText->text = "\u20AC35";
  Run(0.1f);
  Shoot("atm_insert");
  atm.menus[0]->SetActive(false);
  atm.menus[1]->SetActive(true);
  atm.dollarText->text = "$28";
  atm.dollarText->color = eng::Color(1, 0, 0, 1);
  // Matches the amounts shown: $28 for 35 is a rate of 0.8, and 0.2 below even is 0.8 of the
  // quarter that fills the red bar.
  atm.red->fillAmount = 0.8f;
  atm.buttonAttention->SetActive(true);
  atm.card->transform.SetPosition(atm.card->transform.position() + Vec3(0.23f, 0, 0));
  Run(0.05f);
  Shoot("atm_exchange");
  atm.menus[1]->SetActive(false);
  atm.menus[2]->SetActive(true);
  atm.resultMoney->text = "$28";
  for (int i = 1; i <= 10; ++i) {
    eng::GameObject* note = CashMachineBuilder::Banknote(world, atm.dispenser);
    // Each note lies 0.01 higher than the one before, so the ten form a pile instead of sharing
    // one plane.
    note->transform.SetPosition(note->transform.position() + Vec3(-0.22f, 0.01f * float(i), 0));
  }
  fx.confettiAtm->Play();
  Run(0.6f);
  Shoot("atm_complete");
}

TEST_F(MachineShots, Confetti) {
  TradeMachineModel m = TradeMachineBuilder::Build(world, 2, office.machinePoint);
  CashMachineBuilder::Build(world, office.cashMachinePoint);
  CharacterFigure::Build(world, 0, office.characterPoint);
  TradeEffects fx = TradeEffectsBuilder::Build(world, office);
  const OfficeBuilder::CameraPose& desk = office.deskCameraPose;
  struct Case {
    const char* name;
    eng::ParticleSystem* effect;
    Vec3 position, euler;
    float fov;
  };
  const Case cases[] = {
      {"desk", fx.confettiDesk, kMachineViews.tradePositions[1] + Vec3(0, m.camYDelta, 0),
       MachineViews::kRotation, kMachineViews.fovIndexes[1]},
      {"atm", fx.confettiAtm, {7.988f, 5.36f, -2.215f}, {11.3f, -270, 0}, 63.5f},
      {"rain", fx.confetti, {3.575f, 5.536f, 0}, {18.912f, -122.9f, 0}, desk.fieldOfView},
      {"purchase0", fx.purchaseConfetties[0], desk.position, desk.eulerAngles, desk.fieldOfView},
      {"purchase4", fx.purchaseConfetties[4], desk.position, desk.eulerAngles, desk.fieldOfView},
  };
  for (const Case& c : cases) {
    Aim(c.position, c.euler, c.fov);
    // The object is activated before Play and switched off again after its pictures, so no effect
    // shows up in those of the next case.
    c.effect->gameObject()->SetActive(true);
    c.effect->Play();
    // Three moments of the same burst, at 0.4, 0.8 and 1.2 seconds.
    for (int k = 1; k <= 3; ++k) {
      Run(0.4f);
      Shoot(std::string("fx_") + c.name + std::to_string(k));
    }
    c.effect->Stop(true);
    c.effect->gameObject()->SetActive(false);
  }
}

}  // namespace
}  // namespace tt
