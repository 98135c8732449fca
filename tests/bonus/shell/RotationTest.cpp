// Every bonus game of the rotation is part of the game: a level that is due one always plays it.
#include <gtest/gtest.h>

#include <set>

#include "core/Scenes.h"
#include "engine/core/World.h"
#include "scenes/GameScenes.h"

namespace tt {

TEST(BonusRotation, EveryGameOfTheRotationIsRegisteredOnce) {
  eng::World w;
  RegisterGameScenes(w);
  std::set<Scenes> seen;
  for (Scenes s : kBonusRotation) {
    SCOPED_TRACE(std::string(SceneName(s)));
    EXPECT_TRUE(w.HasScene(static_cast<int>(s)));
    EXPECT_TRUE(seen.insert(s).second) << "twice in the rotation";
  }
  EXPECT_EQ(seen.size(), 10u);
}

}  // namespace tt
