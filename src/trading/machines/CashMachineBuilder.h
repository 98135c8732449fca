#pragma once
// The cash machine of the exchange phase: a teal kiosk with a golden exchange sign, a screen of
// three steps (insert card, exchange with a rate gauge, complete), a card reader with a glowing
// slot and a card in it, a big green exchange button on the shelf, and a note dispenser.
//
//   CashMachine atm = CashMachineBuilder::Build(world, office.cashMachinePoint);
//   exchangeScript->money = [](eng::GameObject* d) { return CashMachineBuilder::Banknote(d->world(), d); };
//
// Modelled in metres, origin on the floor; the exchange view of the camera rig looks at its
// screen from about 1.5 m in front.
#include "engine/core/World.h"
#include "trading/machines/CashMachine.h"

namespace tt {

class CashMachineBuilder {
 public:
  static CashMachine Build(eng::World& world, eng::GameObject* parent);
  // A fresh banknote "Money" lying flat at the parent's origin, long side along its x.
  static eng::GameObject* Banknote(eng::World& world, eng::GameObject* parent);

 private:
  static void BuildScreen(eng::GameObject* root, CashMachine& atm);
};

}  // namespace tt
