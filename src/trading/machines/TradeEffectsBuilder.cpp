#include "trading/machines/TradeEffectsBuilder.h"

#include <string>
#include <vector>

#include "engine/scene3d/ConfettiPresets.h"
#include "trading/machines/MachineLook.h"

namespace tt {
namespace {

using eng::Color;
using eng::ParticleSystem;
using eng::Vec3;

const std::vector<Color> kParty = {Color::Hex(0xFFC83D), Color::Hex(0x2ECC71), Color::Hex(0x3D8BFD),
                                   Color::Hex(0xFF6FB5), Color::Hex(0xE74C3C), Color::White()};

}  // namespace

TradeEffects TradeEffectsBuilder::Build(eng::World& w, const OfficeBuilder::Office& office) {
  TradeEffects fx;
  const eng::Transform& root = office.root->transform;
  const eng::Transform& machine = office.machinePoint->transform;
  const eng::Transform& atm = office.cashMachinePoint->transform;
  const Vec3 up(0, 1, 0);

  // The rain: a wide sheet just under the end-of-level view's top edge, over the desk and the
  // character, drifting down.
  ParticleSystem* rain = eng::ConfettiRain(w, "Confetti", root.TransformPoint(Vec3(0, 2.05f, 0.1f)), -up, kParty);
  rain->shape = eng::ParticleShape::Box;
  rain->boxSize = Vec3(2.4f, 1.4f, 0.1f) * OfficeBuilder::kScale;
  rain->rateOverTime = 80;
  rain->bursts = {{0, 60}};
  rain->startSpeed = {0.5f, 1.5f};
  rain->startLifetime = {3.5f, 4.5f};
  rain->startSize = {0.24f, 0.36f};
  rain->gravity = Vec3(0, -1.2f, 0);
  rain->drag = 0.5f;
  rain->maxParticles = 420;
  rain->gameObject()->transform.localRotation = root.rotation() * eng::EulerDeg(Vec3(90, 0, 0));
  rain->gameObject()->SetActive(false);
  fx.confetti = rain;

  // Bursts in front of the machine's screen and the cash machine's, thrown up and a little
  // towards the camera that looks at them.
  const Vec3 towardsMachineView = -machine.forward(), towardsAtmView = -atm.forward();
  fx.confettiDesk = eng::ConfettiBurst(w, "ConfettiDesk", machine.TransformPoint(Vec3(0, 0.2f, -0.3f)),
                          up + towardsMachineView * 0.3f, 0.5f, 160, 2.1f, 0.09f, kParty);
  fx.confettiAtm = eng::ConfettiBurst(w, "ConfettiAtm", atm.TransformPoint(Vec3(0, 1.2f, -0.5f)),
                         up + towardsAtmView * 0.3f, 0.5f, 160, 2.0f, 0.1f, kParty);

  // Around the character for things the character wears or got, over the machine for a new one.
  const eng::Transform& stand = office.characterPoint->transform;
  const std::vector<Color> palettes[5] = {
      {look::kGold, Color::Hex(0xFFE08A), Color::White()},
      {Color::Hex(0xFF6FB5), Color::Hex(0xB36BFF), Color::White()},
      {Color::Hex(0x5CE1E6), Color::Hex(0x3D8BFD), Color::White()},
      {Color::Hex(0x2ECC71), look::kGold, Color::White()},
      kParty,
  };
  const Vec3 spots[4] = {
      {-0.45f, 1.1f, -0.15f}, {0.45f, 1.1f, -0.15f}, {-0.3f, 1.75f, -0.15f}, {0.3f, 1.75f, -0.15f}};
  for (int i = 0; i < 4; ++i)
    fx.purchaseConfetties[i] =
        eng::ConfettiBurst(w, "PurchaseConfetti" + std::to_string(i), stand.TransformPoint(spots[i]),
              up - stand.forward() * 0.3f, 0.4f, 110, 2.6f, 0.2f, palettes[i]);
  fx.purchaseConfetties[4] = eng::ConfettiBurst(w, "PurchaseConfetti4", machine.TransformPoint(Vec3(0, 0.8f, 0)), up, 0.8f,
                                   160, 2.4f, 0.22f, palettes[4]);
  return fx;
}

}  // namespace tt
