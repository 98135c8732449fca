#pragma once
// What the model tests of every family share: the model ids of a catalogue file, the parts of a
// model, and the bounds of its parts of one name.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"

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

}  // namespace tt::modeltest
