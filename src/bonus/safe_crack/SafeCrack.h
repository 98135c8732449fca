#pragma once
// Safe crack: the camera closes in on a safe and the player turns its dial by sliding sideways,
// like a joystick: the further the finger is from where it pressed, the faster the dial turns.
// The dial glows from red to green as it nears the hidden number; on it a lamp lights and the
// next number is drawn. The third number turns the handle, swings the door open and wins.
//
// A new number is never drawn within reach of where the dial already stands, so each one takes
// a real turn to find.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class MeshRenderer;
}  // namespace eng

namespace tt {

class BonusController;

class SafeCrack : public eng::Component {
 public:
  static SafeCrack* instance;  // the running game

  // A lamp's look: 0 off, 1 on.
  struct LampMaterial {
    eng::Color color;
    float emission = 0;
  };

  static constexpr int kSteps = 3;
  static constexpr float kSpeed = 0.1f;   // degrees per second per design unit of offset
  static constexpr float kPass = 0.98f;   // closeness that finds the number (within 3.6 degrees)
  static constexpr float kNear = (1 - kPass) * 180;
  static constexpr int kCombMin = -180, kCombEnd = 180;  // the first number, [min, end)
  static constexpr int kStepMin = 90, kStepEnd = 120;    // how far on the next one is, [min, end)
  static constexpr float kSignRange = 5;                  // the next one's sign: of U[-5, 5]
  static constexpr float kZoomDelay = 0.5f, kZoomTime = 1;
  static constexpr float kHapticGap = 0.2f;
  static constexpr float kKnobTime = 1, kDoorTime = 2, kFinishDelay = 1;
  static constexpr eng::Vec3 kCamIn{16.08f, 2.91f, -16.96f}, kCamOut{16.08f, 3.06f, -16.18f};
  static constexpr eng::Vec3 kKnobOpen{0, 180, 0};   // local
  static constexpr eng::Vec3 kDoorOpen{-90, 0, -120};  // world

  // Scene data.
  BonusController* ui = nullptr;  // the bonus controller (a UISafeOpen)
  eng::GameObject* dial = nullptr;  // turned about its own up axis
  eng::GameObject* knob = nullptr;
  eng::GameObject* door = nullptr;
  eng::MeshRenderer* dialRenderer = nullptr;
  std::array<LampMaterial, 2> lightMaterials{};
  std::array<eng::MeshRenderer*, kSteps> lights{};
  eng::GameObject* cam = nullptr;
  eng::Color far = eng::Color::Hex(0xE74C3C), near = eng::Color::Hex(0x2ECC71);

  // State.
  bool clicked = false;
  eng::Quat dialRotation{1, 0, 0, 0};
  float touch0 = 0;  // pointer x at the press, design units
  float speed = kSpeed;
  float angle = 0;  // the dial's whole turn, not wrapped
  int32_t combination = 0;
  bool gameOver = true;
  bool isGameStarted = false;
  float hapticTimer = 0;
  int32_t step = 0;

  // 1 on the number, 0 opposite it, from the shortest difference however many turns.
  static float Closeness(float angle, float combination);
  // ((combination + r) rem 180, keeping the dividend's sign) x sign.
  static int32_t NextCombination(int32_t combination, int r, int sign);
  // Within reach of the dial at `angle`: it would be found without a turn.
  static bool TooNear(float angle, int32_t number) { return Closeness(angle, static_cast<float>(number)) > kPass - 1e-4f; }
  // The whole number opposite the dial, in [-180, 180).
  static int32_t Opposite(float angle);
  // Draws with `draw` until the number lies beyond reach of the dial at `angle`.
  template <class Draw>
  static int32_t DrawAwayFrom(float angle, Draw draw);

  void CamZoomIn();
  void StartToPlay();
  void RotatingHaptics(float dt);
  void ChangeColor();
  void PassStep();
  void ControlLight();
  void TurnKnob();
  void OpenDoor();
  void CallUIFinish();
  void CamZoomOut();

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int32_t DrawNext() const;
};

template <class Draw>
int32_t SafeCrack::DrawAwayFrom(float angle, Draw draw) {
  // Each draw has dozens of outcomes and at most a few lie that close, so this ends at once;
  // the cap and the number opposite the dial only make the end certain.
  int32_t c = draw();
  for (int tries = 0; tries < 256 && TooNear(angle, c); ++tries) c = draw();
  return TooNear(angle, c) ? Opposite(angle) : c;
}

}  // namespace tt
