#include "trading/machines/TradeEffectsBuilder.h"

#include <string>
#include <vector>

#include "trading/machines/MachineLook.h"

namespace tt {
namespace {

using eng::Color;
using eng::ParticleSystem;
using eng::Vec3;

const std::vector<Color> kParty = {Color::Hex(0xFFC83D), Color::Hex(0x2ECC71), Color::Hex(0x3D8BFD),
                                   Color::Hex(0xFF6FB5), Color::Hex(0xE74C3C), Color::White()};

ParticleSystem* Confetti(eng::World& w, const std::string& name, Vec3 position, Vec3 aim,
                         const std::vector<Color>& palette) {
  eng::GameObject* g = w.Create(name);
  g->transform.localPosition = position;
  g->transform.LookAt(position + aim);
  auto* p = g->AddComponent<ParticleSystem>();
  p->renderMode = eng::ParticleRender::Confetti;
  p->simulationSpace = eng::ParticleSpace::World;
  p->blend = eng::BlendMode::Opaque;
  p->emission = 0.35f;
  p->palette = palette;
  p->startRotation = {0, 360};
  p->spinSpeed = {-540, 540};
  p->maxParticles = 220;
  return p;
}

// A one-shot fountain from a disc of `radius` world units, thrown along `aim`: it rises about
// rise world units, then flutters down slowly, so it stays in the view that looks at it.
ParticleSystem* Burst(eng::World& w, const std::string& name, Vec3 position, Vec3 aim, float radius,
                      int count, float rise, float size, const std::vector<Color>& palette) {
  ParticleSystem* p = Confetti(w, name, position, aim, palette);
  p->looping = false;
  p->playOnAwake = false;
  p->duration = 0.25f;
  p->rateOverTime = 0;
  p->bursts = {{0, count}};
  p->shape = eng::ParticleShape::Cone;
  p->radius = radius;
  p->coneAngle = 28;
  // With this much drag a piece thrown at v climbs about v / drag.
  p->drag = 2.2f;
  p->startSpeed = {rise * 2.2f * 0.6f, rise * 2.2f};
  p->startLifetime = {2.2f, 3.0f};
  p->startSize = {size * 0.7f, size};
  p->gravity = Vec3(0, -3.5f, 0);
  p->alphaOverLifetime = {1, 0.7f};
  return p;
}

}  // namespace

TradeEffects TradeEffectsBuilder::Build(eng::World& w, const OfficeBuilder::Office& office) {
  TradeEffects fx;
  const eng::Transform& root = office.root->transform;
  const eng::Transform& machine = office.machinePoint->transform;
  const eng::Transform& atm = office.cashMachinePoint->transform;
  const Vec3 up(0, 1, 0);

  // The rain: a wide sheet just under the end-of-level view's top edge, over the desk and the
  // character, drifting down.
  ParticleSystem* rain = Confetti(w, "Confetti", root.TransformPoint(Vec3(0, 2.05f, 0.1f)), -up, kParty);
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
  fx.confettiDesk = Burst(w, "ConfettiDesk", machine.TransformPoint(Vec3(0, 0.2f, -0.3f)),
                          up + towardsMachineView * 0.3f, 0.5f, 160, 2.1f, 0.09f, kParty);
  fx.confettiAtm = Burst(w, "ConfettiAtm", atm.TransformPoint(Vec3(0, 1.2f, -0.5f)),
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
        Burst(w, "PurchaseConfetti" + std::to_string(i), stand.TransformPoint(spots[i]),
              up - stand.forward() * 0.3f, 0.4f, 110, 2.6f, 0.2f, palettes[i]);
  fx.purchaseConfetties[4] = Burst(w, "PurchaseConfetti4", machine.TransformPoint(Vec3(0, 0.8f, 0)), up, 0.8f,
                                   160, 2.4f, 0.22f, palettes[4]);
  return fx;
}

}  // namespace tt
