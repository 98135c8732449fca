/*
 * Adds a pulsing red alarm to a light and builds the lamp and the guard that go with it.
 * AttachAlarm saves the calm look of the light and lamp in one rig, shared by the animator's
 * callbacks: beginPose puts the calm values back and turns the reflector, and the Alarm state
 * blends from those saved values by its weight. BuildLamp and AttachAlarm are tied by child names,
 * Dome and Reflector.
 */
#include "bonus/shell/AlarmRoom.h"

#include <cmath>
#include <memory>

#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/scene3d/Primitives.h"
#include "wealth/characters/CharacterFigure.h"

namespace tt {
namespace {
using eng::Color;
using eng::GameObject;
using eng::ModelKit;
using eng::Primitives;
using eng::Vec3;

constexpr float kTau = 6.2831853f;
constexpr Color kNavy = Color::Hex(0x22324F), kNavyDark = Color::Hex(0x18243A), kShirt = Color::Hex(0xBFD6EE),
                kBadge = Color::Hex(0xFFC83D), kVisor = Color::Hex(0x15151A);

// What the alarm animates, with the calm values it puts back every frame.
struct AlarmRig {
  eng::Light* light = nullptr;
  Color color;
  float intensity = 1;
  Color ambient;
  eng::MeshRenderer* dome = nullptr;
  float domeEmission = 0;
  eng::Transform* reflector = nullptr;
  float turn = 0;  // the reflector's yaw, kept across frames so it turns smoothly

  // The light must be set, as AttachAlarm does; the dome may be null when there is no lamp. The
  // reflector is left where it stopped, so its yaw does not jump back to zero when the alarm ends.
  void Restore() {
    light->color = color;
    light->intensity = intensity;
    light->ambient = ambient;
    if (dome) dome->emission = domeEmission;
  }
};

// Alpha is taken from a, so blending towards the alarm colours leaves the calm alpha as it was.
Color Mix(Color a, Color b, float t) {
  return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a);
}
}  // namespace

eng::Animator* AlarmRoom::AttachAlarm(eng::Light& light, GameObject* lamp) {
  // Both the Alarm state and beginPose hold this pointer, so the rig lives as long as either of
  // them. The light, dome and reflector inside are raw pointers it does not own, and they must
  // still exist whenever those callbacks run.
  auto rig = std::make_shared<AlarmRig>();
  rig->light = &light;
  rig->color = light.color;
  rig->intensity = light.intensity;
  rig->ambient = light.ambient;
  if (lamp) {
    if (GameObject* dome = lamp->FindChild("Dome")) rig->dome = dome->GetComponent<eng::MeshRenderer>();
    if (GameObject* r = lamp->FindChild("Reflector")) rig->reflector = &r->transform;
    if (rig->dome) rig->domeEmission = rig->dome->emission;
  }
  auto* anim = light.gameObject()->AddComponent<eng::Animator>();
  anim->AddState("Calm", [](GameObject&, float, float) {}, true, 1);
  anim->AddState(
      "Alarm",
      [rig](GameObject&, float t, float w) {
        // Swings between 0 and 1. At full weight a pulse of 0 gives 55% red and 75% of the
        // intensity; a pulse of 1 gives 90% red and full intensity.
        const float pulse = 0.5f + 0.5f * std::sin(kTau * kPulseHz * t);
        rig->light->color = Mix(rig->color, kAlarmRed, w * (0.55f + 0.35f * pulse));
        rig->light->intensity = rig->intensity * (1 - 0.25f * w * (1 - pulse));
        rig->light->ambient = Mix(rig->ambient, Color(0.45f, 0.12f, 0.12f, 1), w * 0.8f);
        // At full weight and full pulse the emission reaches 1 whatever the calm value: 0.15 +
        // 0.85 for the lamp built below.
        if (rig->dome) rig->dome->emission = rig->domeEmission + (1 - rig->domeEmission) * w * pulse;
      },
      true, 1 / kPulseHz);
  anim->AddTransition("Calm", "Alarm").When(eng::Animator::Bool("Alarm", true)).Fade(0.15f);
  anim->AddTransition("Alarm", "Calm").When(eng::Animator::Bool("Alarm", false)).Fade(0.4f);
  anim->beginPose = [rig](GameObject& g) {
    auto* a = g.GetComponent<eng::Animator>();
    // The countdown's warning sets the trigger; from then on the alarm stays on until told off.
    if (a && a->IsTriggerSet("Alarm")) {
      // Both transitions test the bool, so the trigger has to be converted. Clearing it here keeps
      // a later false on the bool from being undone on the next frame.
      a->ResetTrigger("Alarm");
      a->SetBool("Alarm", true);
    }
    rig->Restore();
    if (rig->reflector && a && (a->IsInState("Alarm") || a->GetNextStateName() == "Alarm")) {
      rig->turn = std::fmod(rig->turn + kBeaconTurn * g.world().time.deltaTime, 360.f);
      rig->reflector->SetLocalEulerAngles({0, rig->turn, 0});
    }
  };
  return anim;
}

GameObject* AlarmRoom::BuildLamp(eng::World& w, GameObject* parent, Vec3 at) {
  GameObject* lamp = ModelKit::Group(w, "AlarmLamp", parent, at);
  ModelKit::Part(w, "Base", lamp, Primitives::Cylinder(16), Color::Hex(0x3A3F4B), {0, 0.03f, 0},
                 {0.26f, 0.06f, 0.26f});
  GameObject* dome = ModelKit::Part(w, "Dome", lamp, Primitives::Sphere(14, 8), Color::Hex(0xE8352B),
                                    {0, 0.1f, 0}, {0.22f, 0.24f, 0.22f});
  // AttachAlarm saves this as the calm emission, so it has to be set before the alarm is attached.
  dome->GetComponent<eng::MeshRenderer>()->emission = 0.15f;
  GameObject* reflector = ModelKit::Group(w, "Reflector", lamp, {0, 0.1f, 0});
  ModelKit::Part(w, "Mirror", reflector, Primitives::Box(), Color::Hex(0xFFE7A0), {0.03f, 0, 0},
                 {0.05f, 0.12f, 0.1f});
  return lamp;
}

CharacterLook AlarmRoom::GuardLook() {
  CharacterLook k = CharacterLook::For(1);
  k.hair = CharacterLook::Hair::Buzz;
  k.hairColor = Color::Hex(0x2A211C);
  k.top = CharacterLook::Top::Jacket;
  k.top1 = kNavy;
  k.top2 = kShirt;
  k.accent = kNavyDark;
  k.bottom = CharacterLook::Bottom::Trousers;
  k.bottomColor = kNavyDark;
  k.shoes = kVisor;
  k.necklace = false;
  k.glasses = false;
  return k;
}

GameObject* AlarmRoom::BuildGuard(eng::World& w, GameObject* parent) {
  GameObject* guard = CharacterFigure::Build(w, GuardLook(), "SecurityGuard", parent);
  // The cap is a child of the head, so it follows the head when the figure moves; a figure without
  // a Head goes without one.
  if (GameObject* head = guard->FindChild("Head")) {
    // On the crown of the head (the skull's top is about 0.31 m above the neck), peak forward.
    GameObject* cap = ModelKit::Group(w, "Cap", head, {0, 0.295f, 0.0f});
    ModelKit::Part(w, "Crown", cap, Primitives::Cylinder(16), kNavy, {0, 0, 0.01f}, {0.31f, 0.08f, 0.32f});
    ModelKit::Part(w, "Band", cap, Primitives::Cylinder(16), kNavyDark, {0, -0.035f, 0.01f}, {0.3f, 0.03f, 0.31f});
    ModelKit::Part(w, "Visor", cap, Primitives::Box(), kVisor, {0, -0.045f, -0.17f}, {0.22f, 0.018f, 0.11f},
                   {-8, 0, 0});
    ModelKit::Part(w, "CapBadge", cap, Primitives::Box(), kBadge, {0, 0.005f, -0.158f}, {0.05f, 0.04f, 0.01f});
  }
  if (GameObject* spine = guard->FindChild("Spine"))
    ModelKit::Part(w, "Badge", spine, Primitives::Sphere(8, 6), kBadge, {0.1f, 0.36f, -0.12f}, {0.06f, 0.07f, 0.02f});
  return guard;
}

}  // namespace tt
