#pragma once
// The five trading machine models of the trade level, from a beige retro terminal (model 0) to
// a three-screen trading station (model 4), each with its chart screen, phase screens and 3D
// buy and sell buttons.
//
//   OfficeBuilder::Office office = OfficeBuilder::Build(world);
//   std::vector<TradeMachineModel> machines = TradeMachineBuilder::BuildAll(world, office.machinePoint);
//   // the trade controller shows one of them and hides the others
//
// Every model puts its chart screen at the same place in front of the anchor, only higher or
// lower (camYDelta), so the camera views of MachineViews frame each of them. Their buttons move
// as the press script named by pressStyle moves them:
//   model 0 ClickScript, 1 ClickScriptTM2, 2 ClickScriptTM2a, 3 ClickScriptTM3, 4 ClickScriptTM2a.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "trading/machines/TradeMachineModel.h"

namespace tt {

class TradeMachineBuilder {
 public:
  static constexpr int kModels = 5;

  // Builds model 0..4 under parent (null: at the world root), active, with every phase screen
  // shown except the tax result view, and the all-in choice in its plain look. camYDelta and
  // the world-space press depth of ClickScriptTM2a follow the parent's scale, so build the
  // model where it will stand.
  static TradeMachineModel Build(eng::World& world, int model, eng::GameObject* parent);
  static std::vector<TradeMachineModel> BuildAll(eng::World& world, eng::GameObject* parent);
  // A display copy of a model for the office's showroom: its body and buttons, which take no
  // taps, and `caption` lit up on its chart screen. Front towards -z like the working models.
  static eng::GameObject* BuildShowpiece(eng::World& world, int model, eng::GameObject* parent,
                                         const std::string& caption);

  static const char* ModelName(int model);
  // Trade limit of each model, dollars.
  static int32_t TradeLimit(int model);
};

}  // namespace tt
