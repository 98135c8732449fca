// The catalogues: file format, the game's own files, and a model for every item.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "scenes/GameScenes.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/catalog/ItemModels.h"

using namespace tt;

// Parses catalogue text, goes through the catalogues the game gets by key, and builds each item's
// model in a world to measure it. Parse drops a broken item without an error and keeps the others,
// but reports through err when the text as a whole gives no catalogue. The model test registers
// the scene models first, then follows each item from its model name to a built object.
TEST(Catalogue, ParseReadsItemsAndSkipsBrokenOnes) {
  std::string err;
  Catalogue c = Catalogues::Parse(R"({"key": "car", "items": [
      {"asset": "A", "name": "Alpha", "price": 10, "model": "car.sedan"},
      {"asset": "B", "price": "cheap"},
      {"name": "no asset", "price": 5},
      {"asset": "C", "price": 30, "rent": 3, "index": 7}]})",
                                  err);
  EXPECT_EQ(err, "");
  ASSERT_EQ(c.items.size(), 2u);
  EXPECT_EQ(c.items[0].itemName, "Alpha");
  EXPECT_EQ(c.items[0].translationId, "A");
  EXPECT_EQ(c.items[0].itemObject.name(), "car.sedan");
  EXPECT_EQ(c.items[1].itemName, "C");  // the asset name stands in
  EXPECT_EQ(c.items[1].rent, 3);
  EXPECT_EQ(c.items[1].index, 7);
  EXPECT_FALSE(c.items[1].itemObject);  // no model given

  for (const char* bad : {"", "[1, 2]", "{\"key\": \"car\"}", "{not json"}) {
    SCOPED_TRACE(bad);
    // Cleared each time, so that a message from the text before cannot pass for this one's.
    err.clear();
    EXPECT_TRUE(Catalogues::Parse(bad, err).items.empty());
    EXPECT_NE(err, "");
  }
}

TEST(Catalogue, GameFilesHoldEveryCategory) {
  struct Expect {
    const char* key;
    size_t atLeast;
    bool rentable;
  } want[] = {{"house", 6, false},      {"car", 8, false},  {"plane", 5, true},  {"boat", 6, true},
              {"realestate", 10, true}, {"pc", 5, false},   {"char", 11, false}, {"watch", 4, false},
              {"necklace", 4, false},   {"ring", 4, false}, {"glass", 4, false}};
  // One set for all categories, so an asset name may appear only once in the whole game, not just
  // once in its own file.
  std::set<std::string> assets;
  for (const Expect& e : want) {
    SCOPED_TRACE(e.key);
    const Catalogue& c = Catalogues::Get(e.key);
    ASSERT_GE(c.items.size(), e.atLeast);
    EXPECT_EQ(c.rentable, e.rentable);
    for (size_t p = 0; p < c.items.size(); ++p) {
      const Item& it = c.items[p];
      EXPECT_TRUE(assets.insert(it.assetName).second) << it.assetName << " twice";
      // The index in the file must equal the item's position, so inserting an item means
      // renumbering those after it.
      EXPECT_EQ(it.index, static_cast<int32_t>(p));
      EXPECT_TRUE(it.itemObject) << it.assetName;
      EXPECT_EQ(it.rent > 0, e.rentable) << it.assetName;
      if (p > 0) {
        EXPECT_GT(it.price, c.items[p - 1].price) << it.assetName << " dearer than the one before";
      }
    }
  }
  const Catalogue& pc = Catalogues::Get("pc");
  // The first computer is free and each further one costs 25 more: 0, 25, 50 and so on.
  for (size_t i = 0; i < pc.items.size(); ++i) EXPECT_EQ(pc.items[i].price, static_cast<int32_t>(25 * i));
}

TEST(Catalogue, EveryItemHasItsOwnRealModel) {
  eng::Log::SetQuiet(true);
  RegisterSceneItemModels();
  eng::World w;
  for (const std::string& key : Catalogues::Keys()) {
    SCOPED_TRACE(key);
    // Starts afresh for each catalogue, so two items may look alike if they belong to different
    // ones.
    std::set<std::string> looks;
    for (const Item& it : Catalogues::Get(key).items) {
      const std::string id = it.itemObject.name();
      ASSERT_TRUE(ItemModels::Has(id)) << id << " has no model";
      eng::GameObject* model = it.itemObject.Instantiate(w);
      ASSERT_NE(model, nullptr);
      std::vector<eng::MeshRenderer*> parts;
      model->GetComponentsInChildren(parts, true);
      EXPECT_GE(parts.size(), 3u) << id << " is hardly a model";
      const eng::Bounds3 b = eng::ModelKit::WorldBounds(model);
      ASSERT_FALSE(b.empty) << id;
      // On its origin: neither floating above it nor buried (a hull or a foundation may reach
      // below, a boat's waterline is the origin).
      EXPECT_LE(b.min.y, 0.05f * b.Size().y + 0.01f) << id << " floats above its origin";
      // More than half of the height must be above the origin. A model 2 m high may reach 0.8 m
      // below it, as its top is then at 1.2, but not 1 m.
      EXPECT_GT(b.max.y, 0.5f * b.Size().y) << id << " is buried below its origin";
      // Two items that share a look: same number of parts and the same size, to the centimetre.
      const std::string look = std::to_string(parts.size()) + ":" + std::to_string(int(b.Size().x * 100)) +
                               "x" + std::to_string(int(b.Size().y * 100)) + "x" +
                               std::to_string(int(b.Size().z * 100));
      // Sizes are cut to whole centimetres, so widths of 4.121 and 4.129 m count as equal. Two
      // items clash only if the number of parts and all three sizes agree; a different colour
      // alone does not tell them apart.
      EXPECT_TRUE(looks.insert(look).second) << id << " looks like another item of its catalogue";
      w.Destroy(model);
    }
  }
}
