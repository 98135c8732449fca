#pragma once
// The banknotes of the fake money game, drawn from flat shapes: the plain note (pale green paper,
// a printed frame, an oval with a portrait, "100" in the corners) and a fake's look under
// ultraviolet light (the paper gone violet and a glowing "FAKE" stamp across it). Notes lie
// flat, their long side along z; the meshes are made once and shared.
#include "engine/core/World.h"
#include "engine/scene3d/Primitives.h"

namespace tt {

struct FakeMoneyNotes {
  static constexpr eng::Vec3 kSize{0.3f, 0.012f, 0.66f};

  static eng::MeshPtr PlainNote();
  // A fake as the lamp shows it: the paper and print gone violet, the glowing stamp on top.
  static eng::MeshPtr UvNote();

  // One note as the game's template builds it: a kinematic body with a box collider, a
  // FakeMoneyChanger, and the looks "Plain" (shown) and "Marked" (hidden).
  static eng::GameObject* Build(eng::World& w, eng::GameObject* parent);
};

}  // namespace tt
