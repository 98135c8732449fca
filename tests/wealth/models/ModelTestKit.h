#pragma once
// What the model tests of every family share: the model ids of a catalogue file, the parts of a
// model, the bounds of its parts of one name, and the checks every family's models must pass.
#include <algorithm>
#include <fstream>
#include <set>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/scene3d/ModelKit.h"
#include "wealth/catalog/ItemModels.h"

namespace tt::modeltest {

using eng::GameObject;

inline std::vector<std::string> CatalogueModels(const std::string& key) {
  std::ifstream in(std::string(TT_ASSET_DIR) + "/catalogues/" + key + ".json");
  const nlohmann::json doc = nlohmann::json::parse(in);
  std::vector<std::string> ids;
  for (const auto& item : doc.at("items")) ids.push_back(item.at("model").get<std::string>());
  return ids;
}

inline std::vector<eng::MeshRenderer*> Parts(const GameObject* root) {
  std::vector<eng::MeshRenderer*> parts;
  root->GetComponentsInChildren(parts);
  return parts;
}

inline eng::Bounds3 BoundsOf(const GameObject* root, const std::string& name) {
  eng::Bounds3 b;
  for (eng::MeshRenderer* r : Parts(root)) {
    if (r->gameObject()->name != name) continue;
    const eng::Bounds3 p = eng::ModelKit::WorldBounds(r->gameObject());
    if (b.empty) {
      b = p;
    } else {
      b.min = glm::min(b.min, p.min);
      b.max = glm::max(b.max, p.max);
    }
  }
  return b;
}

// The family's table names exactly the catalogue's models, and each is registered and builds a
// root named after its id.
inline void ExpectCoversCatalogue(eng::World& world, const std::string& key, std::vector<std::string> ids) {
  std::vector<std::string> catalogue = CatalogueModels(key);
  std::sort(catalogue.begin(), catalogue.end());
  std::sort(ids.begin(), ids.end());
  ASSERT_EQ(catalogue, ids);
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(ItemModels::Has(id));
    GameObject* root = ItemModels::Build(id, world);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, id);
    world.Destroy(root);
  }
}

// A second build reuses the first one's meshes and makes no new primitive; the part count stays
// in [fewest, most] (detailed enough to read, cheap enough to build); no part is mirrored (a
// mirrored part is drawn inside out).
inline void ExpectCheapRebuild(eng::World& world, const std::string& id, size_t fewest, size_t most) {
  SCOPED_TRACE(id);
  GameObject* first = ItemModels::Build(id, world);
  const size_t cached = eng::Primitives::cachedCount();
  GameObject* second = ItemModels::Build(id, world);
  EXPECT_EQ(eng::Primitives::cachedCount(), cached) << "a rebuild made a new primitive";
  const auto a = Parts(first), b = Parts(second);
  ASSERT_EQ(a.size(), b.size());
  EXPECT_GE(b.size(), fewest) << "detailed enough to read";
  EXPECT_LE(b.size(), most) << "cheap enough to build in well under a millisecond";
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i]->mesh, b[i]->mesh) << b[i]->gameObject()->name << " has a new mesh";
    EXPECT_GT(glm::determinant(glm::mat3(b[i]->gameObject()->transform.WorldMatrix())), 0.f)
        << b[i]->gameObject()->name << " is mirrored";
  }
  world.Destroy(first);
  world.Destroy(second);
}

// The sorted names of a model's parts, then its size in units of `unit` metres: two models
// with the same key are built alike.
inline std::string ShapeKey(const GameObject* root, float unit) {
  std::vector<std::string> names;
  for (const eng::MeshRenderer* r : Parts(root)) names.push_back(r->gameObject()->name);
  std::sort(names.begin(), names.end());
  std::string key;
  for (const std::string& n : names) key += n + ",";
  const eng::Vec3 s = eng::ModelKit::WorldBounds(root).Size() / unit;
  return key + std::to_string(int(s.x)) + "x" + std::to_string(int(s.y)) + "x" + std::to_string(int(s.z));
}

// Every size axis within [min, max].
inline void ExpectSizeWithin(eng::Vec3 size, eng::Vec3 min, eng::Vec3 max) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_GE(size[axis], min[axis]) << "axis " << axis;
    EXPECT_LE(size[axis], max[axis]) << "axis " << axis;
  }
}

}  // namespace tt::modeltest
