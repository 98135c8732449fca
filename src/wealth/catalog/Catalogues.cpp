/*
 * Reads item catalogues from JSON files and keeps them in a map shared by the whole program. Get
 * answers from that map or loads the file, lets Parse turn its text into items, and stores the
 * result even when it is empty, so a failed file is not read again.
 */
#include "wealth/catalog/Catalogues.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "services/ServiceConfig.h"
#include "wealth/catalog/ItemModels.h"

namespace tt {
namespace {

std::map<std::string, Catalogue>& Cache() {
  static std::map<std::string, Catalogue> cache;
  return cache;
}

eng::Prefab ModelPrefab(const std::string& model) {
  // An item without a model gets an empty prefab; passing the empty id on would ask ItemModels for
  // a model of that name.
  if (model.empty()) return {};
  return eng::Prefab(
      model, [model](eng::World& w, eng::GameObject* parent) { return ItemModels::Build(model, w, parent); });
}

}  // namespace

const std::vector<std::string>& Catalogues::Keys() {
  static const std::vector<std::string> keys = {"realestate", "boat",     "plane", "pc",   "car",  "house",
                                                "watch",      "necklace", "char",  "ring", "glass"};
  return keys;
}

Catalogue Catalogues::Parse(const std::string& text, std::string& error) {
  Catalogue c;
  // The false turns exceptions off, so bad syntax comes back as a discarded value, tested next.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return c;
  }
  c.key = doc.value("key", std::string());
  c.rentable = doc.value("rentable", false);
  const auto items = doc.find("items");
  if (items == doc.end() || !items->is_array()) {
    error = "no \"items\" list";
    // Returns a fresh catalogue, so the key and rentable flag already read do not go out with an
    // error.
    return {};
  }
  for (const auto& j : *items) {
    // The contains tests must precede the lookups, since [] on a const JSON object requires the
    // key to exist. A price of 18000 passes; 18000.5 or a quoted number does not.
    if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string() || !j.contains("price") ||
        !j["price"].is_number_integer()) {
      eng::Log::Warn("catalogue \"{}\": item {} lacks an asset name or an integer price; skipped", c.key,
                     c.items.size());
      continue;
    }
    Item it;
    it.assetName = j["asset"].get<std::string>();
    it.itemName = j.value("name", it.assetName);
    it.translationId = j.value("phrase", it.assetName);
    it.price = j["price"].get<int32_t>();
    it.rent = j.value("rent", 0);
    // The default counts accepted items, not file entries: if the second of three is skipped, the
    // third gets 1.
    it.index = j.value("index", static_cast<int32_t>(c.items.size()));
    it.itemObject = ModelPrefab(j.value("model", std::string()));
    c.items.push_back(std::move(it));
  }
  return c;
}

const Catalogue& Catalogues::Get(const std::string& key) {
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const std::string folder = ServiceConfig::DefaultAssetDir() + "/catalogues";
  const std::string path = folder + "/" + key + ".json";
  Catalogue c;
  std::ifstream in(path);
  if (!in) {
    eng::Log::Warn("catalogue {} is missing; \"{}\" lists nothing", path, key);
  } else {
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    c = Parse(ss.str(), error);
    if (!error.empty()) eng::Log::Warn("catalogue {} is broken ({}); \"{}\" lists nothing", path, error, key);
  }
  // The requested key overrides the file's own, and also labels an empty catalogue.
  c.key = key;
  // Map nodes stay put when later keys are added, so the returned reference remains valid.
  return cache.emplace(key, std::move(c)).first->second;
}

}  // namespace tt
