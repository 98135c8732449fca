// The object pool: pieces made once, lent active and taken back inactive, never more than made.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"

TEST(ObjectPool, LendsActivePiecesAndTakesThemBackInactive) {
  eng::World w;
  int made = 0;
  eng::Prefab piece("Piece", [&made](eng::World& wr, eng::GameObject* parent) {
    ++made;
    return wr.Create("Piece", parent);
  });
  eng::ObjectPool pool;
  pool.Fill(w, piece, 3);
  pool.Fill(w, piece, 3);  // a full pool is not filled again
  ASSERT_EQ(made, 3);
  for (size_t i = 0; i < pool.size(); ++i) EXPECT_FALSE(pool.at(i)->activeSelf());

  eng::GameObject* a = pool.Take();
  eng::GameObject* b = pool.Take();
  EXPECT_EQ(a, pool.at(0)) << "first made, first lent";
  EXPECT_TRUE(a->activeSelf());
  EXPECT_NE(pool.Take(), nullptr);
  EXPECT_EQ(pool.Take(), nullptr) << "all out";
  EXPECT_EQ(pool.inUse(), 3u);

  pool.Give(b);
  pool.Give(b);  // twice is once
  eng::GameObject* stranger = w.Create("Stranger");
  pool.Give(stranger);  // not the pool's: left alone
  EXPECT_TRUE(stranger->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(pool.available(), 1u);
  EXPECT_EQ(pool.Take(), b) << "the last given back is lent next";
  EXPECT_EQ(made, 3);
}
