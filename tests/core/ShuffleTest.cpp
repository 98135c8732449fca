#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "core/MyExtensions.h"

using tt::MyExtensions;

namespace {

class Shuffle : public ::testing::Test {
 protected:
  void SetUp() override {
    MyExtensions::rng().Seed(12345);
    MyExtensions::rng().ResetDraws();
  }
};

// Chi-square statistic of observed counts against one expected count per cell.
double ChiSquare(const std::map<std::vector<int>, int>& counts, int cells, double expected) {
  double chi = 0;
  for (auto& [perm, n] : counts) chi += (n - expected) * (n - expected) / expected;
  chi += (cells - static_cast<int>(counts.size())) * expected;  // cells never seen
  return chi;
}

}  // namespace

TEST_F(Shuffle, EmptyAndSingleListsStayAndDrawNothing) {
  std::vector<int> none;
  std::vector<int> one{7};
  std::array<std::string, 1> oneText{"a"};
  MyExtensions::Shuffle(none);
  MyExtensions::Shuffle(one);
  MyExtensions::Shuffle(oneText);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_EQ(oneText[0], "a");
  EXPECT_EQ(MyExtensions::rng().draws(), 0u);
}

TEST_F(Shuffle, IsAPermutationOfAnyIndexableList) {
  std::vector<int> ints(50);
  std::iota(ints.begin(), ints.end(), 0);
  const std::vector<int> original = ints;
  MyExtensions::Shuffle(ints);
  EXPECT_EQ(MyExtensions::rng().draws(), 49u);  // one draw per step of Fisher-Yates
  EXPECT_NE(ints, original);
  std::vector<int> sorted = ints;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, original);

  // Object references: the same objects come back, none copied or lost.
  std::array<int, 6> storage{};
  std::array<int*, 6> refs;
  for (size_t i = 0; i < refs.size(); ++i) refs[i] = &storage[i];
  MyExtensions::Shuffle(refs);
  std::sort(refs.begin(), refs.end());
  for (size_t i = 0; i < refs.size(); ++i) EXPECT_EQ(refs[i], &storage[i]);

  std::deque<std::string> words{"a", "b", "c", "d"};
  MyExtensions::Shuffle(words);
  std::sort(words.begin(), words.end());
  EXPECT_EQ(words, (std::deque<std::string>{"a", "b", "c", "d"}));
}

TEST_F(Shuffle, EveryOrderIsEquallyLikely) {
  // 4 items have 24 orders; a biased shuffle (j drawn from the whole list, or never j == i)
  // misses this by a wide margin. Critical value for 23 degrees of freedom at p = 0.001: 49.7.
  constexpr int kRuns = 48000, kOrders = 24;
  std::map<std::vector<int>, int> counts;
  for (int r = 0; r < kRuns; ++r) {
    std::vector<int> v{0, 1, 2, 3};
    MyExtensions::Shuffle(v);
    ++counts[v];
  }
  EXPECT_EQ(counts.size(), static_cast<size_t>(kOrders));
  EXPECT_LT(ChiSquare(counts, kOrders, double(kRuns) / kOrders), 49.7);
}

TEST_F(Shuffle, SameSeedSameOrder) {
  std::vector<int> a(20), b(20);
  std::iota(a.begin(), a.end(), 0);
  std::iota(b.begin(), b.end(), 0);
  MyExtensions::rng().Seed(99);
  MyExtensions::Shuffle(a);
  MyExtensions::rng().Seed(99);
  MyExtensions::Shuffle(b);
  EXPECT_EQ(a, b);
}
