/*
 * Looks up a builder function by model id and runs it to create the model. The public methods all
 * call EnsureBuiltIns before touching the table, so the built-in families are registered on first
 * use, whichever method comes first.
 */
#include "wealth/catalog/ItemModels.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene3d/ModelKit.h"
#include "wealth/characters/CharacterFigure.h"

namespace tt {
namespace {

std::map<std::string, ModelBuilder>& Table() {
  static std::map<std::string, ModelBuilder> table = [] {
    std::map<std::string, ModelBuilder> t;
    // Fills in "char.0" to "char.10"; each builder captures its own copy of i.
    for (int i = 0; i < 11; ++i)
      t["char." + std::to_string(i)] = [i](eng::World& w, eng::GameObject* parent) {
        return CharacterFigure::Build(w, i, parent);
      };
    return t;
  }();
  return table;
}

void EnsureBuiltIns() {
  static bool done = false;
  if (done) return;
  // Set before the calls below: a family that registers through ItemModels::Register comes back
  // into this function, and would recurse without end if the flag were still false.
  done = true;
  RegisterCarModels();
  RegisterPlaneModels();
  RegisterBoatModels();
  RegisterHouseModels();
  RegisterRealEstateModels();
  RegisterJewelleryModels();
}

}  // namespace

void ItemModels::Register(const std::string& id, ModelBuilder builder) {
  // The built-ins go in first, so a caller's builder replaces one of the same id instead of being
  // overwritten later.
  EnsureBuiltIns();
  Table()[id] = std::move(builder);
}

bool ItemModels::Has(const std::string& id) {
  EnsureBuiltIns();
  return Table().count(id) != 0;
}

eng::GameObject* ItemModels::Build(const std::string& id, eng::World& world, eng::GameObject* parent) {
  EnsureBuiltIns();
  auto it = Table().find(id);
  // An entry holding an empty function also gets the crate, since calling it would throw, although
  // Has reports such an id as present.
  if (it == Table().end() || !it->second) {
    eng::Log::Warn("item model \"{}\" is unknown; a crate stands in", id);
    eng::GameObject* crate = eng::ModelKit::Group(world, id, parent, eng::Vec3(0));
    eng::ModelKit::Part(world, "Crate", crate, eng::Primitives::Box(), eng::Color::Hex(0xB98A5E),
                        eng::Vec3(0, 0.5f, 0));
    return crate;
  }
  return it->second(world, parent);
}

}  // namespace tt
