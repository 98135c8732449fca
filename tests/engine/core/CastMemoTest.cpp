#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/CastMemo.h"

using namespace eng;

namespace {

struct Tagged {
  virtual ~Tagged() = default;
  virtual int tag() const = 0;
};
// Puts the Tagged part further into the object than in First.
struct Padding {
  virtual ~Padding() = default;
  double pad[3] = {};
};

struct First : Component, Tagged {
  int tag() const override { return 1; }
};
struct Second : Component, Padding, Tagged {
  int tag() const override { return 2; }
};
struct Third : Second {
  int tag() const override { return 3; }
};
struct Plain : Component {};

}  // namespace

// The memo gives what dynamic_cast gives, for each concrete type, on the first ask and on the
// ones after it, whatever the offset of the interface inside the object.
TEST(CastMemo, GivesWhatADynamicCastGivesForEveryConcreteType) {
  std::vector<std::unique_ptr<Component>> parts;
  for (int round = 0; round < 2; ++round) {
    parts.push_back(std::make_unique<First>());
    parts.push_back(std::make_unique<Plain>());
    parts.push_back(std::make_unique<Second>());
    parts.push_back(std::make_unique<Third>());
  }
  const int tags[] = {1, 0, 2, 3, 1, 0, 2, 3};
  CastMemo<Tagged> asTagged;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < parts.size(); ++i) {
      SCOPED_TRACE(i);
      Tagged* t = asTagged(parts[i].get());
      EXPECT_EQ(t, dynamic_cast<Tagged*>(parts[i].get()));
      EXPECT_EQ(t ? t->tag() : 0, tags[i]);
    }
}
