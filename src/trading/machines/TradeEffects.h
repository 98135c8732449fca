#pragma once
// The confetti of the trade level, as TradeEffectsBuilder places them in the office. Each is a
// confetti particle effect on its own object at the world root, simulated in world space.
#include <array>

#include "engine/scene3d/ParticleSystem.h"

namespace tt {

struct TradeEffects {
  // "Confetti": a gentle rain over the desk for a won level, seen from the end-of-level view;
  // looping; its object starts hidden and plays as soon as it is shown.
  eng::ParticleSystem* confetti = nullptr;
  // "ConfettiDesk": a burst up over the machine's screen when a trade or tax phase is won,
  // seen from the machine views. Plays on Play().
  eng::ParticleSystem* confettiDesk = nullptr;
  // "ConfettiAtm": a burst up over the cash machine's screen when an exchange is won.
  eng::ParticleSystem* confettiAtm = nullptr;
  // "PurchaseConfetti0".."PurchaseConfetti4": bursts seen from the start menu's desk view, one
  // per new-purchase flag: 0 to 3 around the character (jewellery and gifts), 4 over the machine
  // (a new trading machine).
  std::array<eng::ParticleSystem*, 5> purchaseConfetties{};
};

}  // namespace tt
