/*
 * Assembles trading machines from a table with one row per model. A working machine gets its chart
 * screen and phase screens from MachineDisplay, its body from the row's function and its moving
 * buttons from MachineButtonRig, and all the resulting pointers are gathered in one
 * TradeMachineModel. A showpiece shares the body and the button rig but gets a static screen and
 * fills no model.
 */
#include "trading/machines/TradeMachineBuilder.h"

#include <algorithm>
#include <string>

#include "engine/scene3d/BoxCollider.h"
#include "engine/ui/UIBuilder.h"
#include "trading/machines/MachineBodies.h"
#include "trading/machines/MachineButtonRig.h"
#include "trading/machines/MachineDisplay.h"
#include "trading/machines/MachineLook.h"

namespace tt {
namespace {

struct ModelInfo {
  const char* name;
  int32_t limit;
  PressStyle style;
  MachineBody (*body)(eng::GameObject*);
  eng::Color greenText;  // a green that reads on that model's dark chart
};

// The row index is the model number and also indexes MachineBodies::kScreenHeight, so both must
// keep the same order. A missing row would still compile, zero-filled, and leave a null body
// function for Build to call.
const ModelInfo kModels[TradeMachineBuilder::kModels] = {
    {"Retro Terminal", 50000, PressStyle::ClickScript, &MachineBodies::RetroTerminal,
     eng::Color::Hex(0x4CEB8B)},
    {"Sleek Pro", 250000, PressStyle::ClickScriptTM2, &MachineBodies::SleekMonitor,
     eng::Color::Hex(0x4CEB8B)},
    {"Dual Desk", 500000, PressStyle::ClickScriptTM2a, &MachineBodies::DualScreen, eng::Color::Hex(0x4CEB8B)},
    {"Golden Curve", 1000000, PressStyle::ClickScriptTM3, &MachineBodies::GoldenCurve,
     eng::Color::Hex(0x5CF29A)},
    {"Tycoon Station", 5000000, PressStyle::ClickScriptTM2a, &MachineBodies::TycoonStation,
     eng::Color::Hex(0x5CF29A)},
};

// Out-of-range numbers land on the nearest model: -1 gives row 0, 7 gives row 4. Inside the
// class's methods kModels means the count, which hides the table of that name, so they reach the
// rows through here.
const ModelInfo& Info(int model) { return kModels[std::clamp(model, 0, TradeMachineBuilder::kModels - 1)]; }

}  // namespace

const char* TradeMachineBuilder::ModelName(int model) { return Info(model).name; }
int32_t TradeMachineBuilder::TradeLimit(int model) { return Info(model).limit; }

TradeMachineModel TradeMachineBuilder::Build(eng::World& world, int model, eng::GameObject* parent) {
  // Info clamps only its own copy; the number is used again below for the object's name and as an
  // index into kScreenHeight.
  model = std::clamp(model, 0, kModels - 1);
  const ModelInfo& info = Info(model);
  TradeMachineModel m;
  m.model = model;
  m.name = info.name;
  m.maxTradeAmount = info.limit;
  m.pressStyle = info.style;
  m.machine = world.Create("TradeMachine" + std::to_string(model), parent);
  // Read after parenting, so it includes the parent's scale and turns the height difference from
  // model 0 into world units. Model 0 itself always gets 0.
  const float scale = m.machine->transform.lossyScale().y;
  const float height = MachineBodies::kScreenHeight[model];
  m.camYDelta = (height - MachineBodies::kScreenHeight[0]) * scale;

  MachineDisplay::Build(m.machine, height, info.greenText, m);
  MachineBody body = info.body(m.machine);
  // The buttons and their collars in one group, keeping where the body put them.
  m.controls = world.Create("Controls", m.machine);
  // The collars are not moved here by name: whatever hangs under each surface follows it.
  for (eng::GameObject* s : {body.buySurface, body.sellSurface}) s->SetParent(m.controls, true);
  m.buy = MachineButtonRig::Build(body.buySurface, info.style, body.buy);
  m.sell = MachineButtonRig::Build(body.sellSurface, info.style, body.sell);
  return m;
}

std::vector<TradeMachineModel> TradeMachineBuilder::BuildAll(eng::World& world, eng::GameObject* parent) {
  std::vector<TradeMachineModel> all;
  for (int i = 0; i < kModels; ++i) all.push_back(Build(world, i, parent));
  return all;
}

eng::GameObject* TradeMachineBuilder::BuildShowpiece(eng::World& world, int model, eng::GameObject* parent,
                                                     const std::string& caption) {
  model = std::clamp(model, 0, kModels - 1);
  const ModelInfo& info = Info(model);
  eng::GameObject* machine = world.Create("Showpiece" + std::to_string(model), parent);
  MachineBody body = info.body(machine);
  for (const MachineButtonParts& b : {MachineButtonRig::Build(body.buySurface, info.style, body.buy),
                                      MachineButtonRig::Build(body.sellSurface, info.style, body.sell)}) {
    // The parts are temporary copies, but their pointers reach the real objects, so the rename and
    // the collider's removal last.
    b.object->name = "ShowpieceButton";  // not a button the player or a script can press
    if (auto* collider = b.object->GetComponent<eng::BoxCollider>()) b.object->RemoveComponent(collider);
  }
  const float height = MachineBodies::kScreenHeight[model];
  eng::GameObject* screen =
      BodyKit::StaticScreen(machine, "ShowpieceScreen", eng::Vec3(0, height, look::kScreenZ),
                            look::kScreenSize, look::kScreenDesign, look::kDefaultScreen);
  eng::ui::MakeText(screen, "NewLabel", eng::ui::Place::TopBand(170, 70, 40), "NEW",
                    look::Bold(150, look::kGold));
  auto style = look::Bold(96, info.greenText);
  style.bestFit = true;
  eng::ui::MakeText(screen, "Caption", eng::ui::Place::Fill(60, 60, 260, 90), caption, style);
  return machine;
}

}  // namespace tt
