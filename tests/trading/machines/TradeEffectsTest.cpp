/*
 * Checks that the particle effects stay quiet until they are played, that they then show up in the
 * view used at that moment, and that the screen themes have enough contrast. The effect tests
 * build an office and its effects, step the world by hand at 60 steps a second and count live
 * particles through a probe camera. The theme test needs no world and reads only the default theme
 * list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/trading/machines/MachineTestUtil.h"
#include "trading/level/GameManager.h"
#include "trading/machines/MachineViews.h"
#include "trading/machines/ScreenThemes.h"
#include "trading/machines/TradeEffectsBuilder.h"

namespace tt {
namespace {

using eng::ParticleSystem;
using eng::Vec3;

class TradeEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    office = OfficeBuilder::Build(world);
    fx = TradeEffectsBuilder::Build(world, office);
    eng::Camera* cam = world.Create("Probe")->AddComponent<eng::Camera>();
    cam->isMain = false;
    probe = std::make_unique<test::ViewProbe>(cam);
  }
  void Run(float seconds) {
    // The step count is cut to a whole number, so a time shorter than 1/60 s runs nothing; 0.5 s
    // is 30 steps.
    for (int i = 0; i < int(seconds * 60); ++i) world.Step(1.0 / 60);
  }
  // Share of an effect's live particles the probe sees.
  float SeenShare(const ParticleSystem* p) const {
    // An effect with no particles counts as unseen, which also avoids dividing by zero.
    if (p->particleCount() == 0) return 0;
    int seen = 0;
    for (const auto& q : p->particles()) seen += probe->OnScreen(q.position);
    return float(seen) / float(p->particleCount());
  }

  eng::World world;
  OfficeBuilder::Office office;
  TradeEffects fx;
  std::unique_ptr<test::ViewProbe> probe;
};

TEST_F(TradeEffectsTest, EffectsWaitUntilTheLevelPlaysThem) {
  std::vector<ParticleSystem*> bursts = {fx.confettiDesk, fx.confettiAtm};
  bursts.insert(bursts.end(), fx.purchaseConfetties.begin(), fx.purchaseConfetties.end());
  Run(0.5f);
  std::set<std::string> names;
  for (ParticleSystem* p : bursts) {
    ASSERT_NE(p, nullptr);
    names.insert(p->gameObject()->name);
    EXPECT_FALSE(p->isPlaying()) << p->gameObject()->name;
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->looping);
  }
  // Comparing whole sets catches a wrong name and also a repeated one: seven effects sharing a
  // name would leave fewer than seven entries.
  EXPECT_EQ(names,
            (std::set<std::string>{"ConfettiDesk", "ConfettiAtm", "PurchaseConfetti0", "PurchaseConfetti1",
                                   "PurchaseConfetti2", "PurchaseConfetti3", "PurchaseConfetti4"}));
  ASSERT_NE(fx.confetti, nullptr);
  EXPECT_EQ(fx.confetti->gameObject()->name, "Confetti");
  // The looping effect waits in another way than the bursts: its object is inactive, so it has to
  // be switched on before it can play.
  EXPECT_FALSE(fx.confetti->gameObject()->activeSelf());
  EXPECT_TRUE(fx.confetti->looping);
}

// Each effect, once played, is mostly seen from the view the level shows at that moment.
TEST_F(TradeEffectsTest, EachEffectIsSeenFromTheViewItPlaysIn) {
  const test::Screen phone{1080, 1920, 1};
  const OfficeBuilder::CameraPose& desk = office.deskCameraPose;
  struct Case {
    const char* name;
    ParticleSystem* effect;
    Vec3 position, euler;
    float fov;
  };
  // Index 1 in the view tables matches the shape of the phone screen above; changing the screen
  // means changing these indexes too.
  const Case cases[] = {
      {"won trade", fx.confettiDesk, kMachineViews.tradePositions[1], MachineViews::kRotation,
       kMachineViews.fovIndexes[1]},
      {"won tax", fx.confettiDesk, kMachineViews.bidPositions[1], MachineViews::kRotation,
       kMachineViews.fovIndexes[1]},
      {"won exchange", fx.confettiAtm, {7.988f, 5.36f, -2.215f}, {11.3f, -270, 0}, 63.5f},
      {"won level", fx.confetti, {3.575f, 5.536f, 0}, {18.912f, -122.9f, 0}, desk.fieldOfView},
      {"new jewellery", fx.purchaseConfetties[0], desk.position, desk.eulerAngles, desk.fieldOfView},
      {"new gift", fx.purchaseConfetties[3], desk.position, desk.eulerAngles, desk.fieldOfView},
      {"new machine", fx.purchaseConfetties[4], desk.position, desk.eulerAngles, desk.fieldOfView},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    probe->Aim(c.position, c.euler, c.fov, phone);
    c.effect->gameObject()->SetActive(true);
    c.effect->Play();
    for (float t : {0.4f, 0.8f}) {
      // The time already run is taken off, so the samples fall 0.4 s and 0.8 s after Play, at
      // steps 24 and 48.
      Run(t - (t > 0.5f ? 0.4f : 0.f));
      EXPECT_GT(c.effect->particleCount(), 40) << t;
      EXPECT_GT(SeenShare(c.effect), 0.6f) << t << " s after it began";
    }
    // The won trade and won tax cases share confettiDesk, so it is stopped before the next case
    // plays it again.
    c.effect->Stop(true);
  }
}

TEST(ScreenThemesTest, AtLeastFourDistinctThemesWhoseLinesReadOnTheirScreens) {
  const std::vector<ScreenTheme> themes = DefaultScreenThemes();
  ASSERT_GE(themes.size(), 4u);
  // The weights add up to 1, so black gives 0 and white gives 1.
  auto luma = [](eng::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  std::set<std::string> names;
  for (const ScreenTheme& t : themes) {
    SCOPED_TRACE(t.name);
    // The difference is signed: the line must be lighter than its background, and a dark line on a
    // light screen fails however strong the contrast.
    names.insert(t.name);
    // The chart paints the lower half of the screen darker still, so the line must stand out.
    EXPECT_GT(luma(t.lineColor) - luma(t.backgroundColor), 0.35f);
    EXPECT_GT(luma(t.particleColor) - luma(t.backgroundColor), 0.35f);
    EXPECT_EQ(t.backgroundColor.a, 1.f) << "an opaque screen";
  }
  EXPECT_EQ(names.size(), themes.size());
}

}  // namespace
}  // namespace tt
