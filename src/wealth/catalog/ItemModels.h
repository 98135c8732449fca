#pragma once
// The 3D model of every catalogue item, by model id ("car.hatchback", "machine.2", ...).
//
//   GameObject* car = ItemModels::Build("car.sports", world, holder);
//
// Model conventions: metres, y up, the root's origin on the ground at the model's centre, its
// front towards -z (a camera in front looks along +z), real-world size (a car about 4.3 m long, a
// ring about 2 cm across). Everything is built from shared primitive meshes. The showcase and the
// contact sheet fit a model to their space from its bounds (eng::ModelKit::WorldBounds).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tt {

using ModelBuilder = std::function<eng::GameObject*(eng::World&, eng::GameObject* parent)>;

class ItemModels {
 public:
  // Adds or replaces a builder (the scenes add the ones that live outside wealth/, such as the
  // trading machines).
  static void Register(const std::string& id, ModelBuilder builder);
  static bool Has(const std::string& id);
  // Builds the model; an unknown id gives a plain crate named after it, with one log line.
  static eng::GameObject* Build(const std::string& id, eng::World& world, eng::GameObject* parent = nullptr);
};

// The builders of each model family, registered on first use of ItemModels.
void RegisterCarModels();
void RegisterPlaneModels();
void RegisterBoatModels();
void RegisterHouseModels();
void RegisterRealEstateModels();
void RegisterJewelleryModels();

}  // namespace tt
