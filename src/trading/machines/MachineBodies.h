#pragma once
// The 3D bodies of the five trading machine models, built from primitives in metres around the
// chart screen (look::kScreenSize on z = look::kScreenZ, centred on x = 0), front towards -z,
// origin on the desk top. Each body gives the surfaces its buy and sell buttons stand on.
#include <string>

#include "engine/core/GameObject.h"
#include "trading/machines/MachineButtonRig.h"

namespace tt {

struct MachineBody {
  eng::GameObject* buySurface = nullptr;  // see MachineButtonRig::Build
  eng::GameObject* sellSurface = nullptr;
  MachineButtonRig::Design buy, sell;
};

class MachineBodies {
 public:
  // Height of each model's chart screen centre above the desk top, metres.
  static constexpr float kScreenHeight[5] = {0.36f, 0.40f, 0.42f, 0.44f, 0.48f};

  // A beige retro terminal with chunky keys on the front of its keyboard.
  static MachineBody RetroTerminal(eng::GameObject* machine);
  // A thin graphite monitor on an aluminium stand, round pads on a low deck.
  static MachineBody SleekMonitor(eng::GameObject* machine);
  // A white pair of stacked screens on a pole, keys on a sloped console.
  static MachineBody DualScreen(eng::GameObject* machine);
  // A dark curved screen with golden trim, round keys on a sloped console.
  static MachineBody GoldenCurve(eng::GameObject* machine);
  // A navy station with three screens, a ticker crown and a wide console.
  static MachineBody TycoonStation(eng::GameObject* machine);
};

// Shared building blocks of the bodies (metres, in the machine's space).
struct BodyKit {
  // Four bars framing the chart screen of a model whose screen centre is at `height`.
  static void Bezel(eng::GameObject* machine, float height, float border, float depth, eng::Color c);
  // A console top tilted `tilt` degrees towards the viewer: a block whose top face is centred
  // on `top` (size.x wide, size.y deep along the slope); its lower part sinks into the desk.
  static eng::GameObject* Slope(eng::GameObject* parent, eng::Vec3 top, eng::Vec2 size, float tilt,
                                eng::Color c);
  // A button surface on that slope, `x` to the side of its centre.
  static eng::GameObject* SlopeSurface(eng::GameObject* parent, const std::string& name, eng::Vec3 top,
                                       float tilt, float x);
  // A rear cover on a back face centred on `back` (facing +z, towards the desk view): a
  // panel with vent slots and a round badge, so the machine looks finished from behind.
  static void Back(eng::GameObject* parent, eng::Vec3 back, eng::Vec2 size, eng::Color cover,
                   eng::Color badge);
  // A small static world canvas (a decorative side screen), facing -z, at `pos`.
  static eng::GameObject* StaticScreen(eng::GameObject* parent, const std::string& name, eng::Vec3 pos,
                                       eng::Vec2 size, eng::Vec2 design, eng::Color background);
  // Ticker rows "NAME +1.2% ▲" in green or red on a static screen.
  struct Quote {
    const char* name;
    float change;
  };
  static void Quotes(eng::GameObject* screen, const Quote* quotes, int count, int columns, float textSize);
};

}  // namespace tt
