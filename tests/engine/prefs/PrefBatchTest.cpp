// Several changes as one write: a process killed inside a batch leaves none of them on disk,
// one killed after the batch leaves all of them; nested batches write once, at the outermost
// end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PrefTestUtil.h"
#include "engine/prefs/PrefStore.h"

using eng::PrefBatch;
using eng::PrefStore;
using namespace prefs_test;

namespace {
// In a child: a purchase's three writes in a batch, killed before or after its end.
void PurchaseThenDie(const std::string& dir, bool killInside) {
  PrefStore s;
  s.Open(dir);
  s.Begin();
  s.SetString("longmoney", "400");
  s.SetString("car", "0100");
  s.SetInt("carselected", 1);
  if (killInside) ::kill(::getpid(), SIGKILL);
  s.Commit();
  ::kill(::getpid(), SIGKILL);
}
}  // namespace

TEST(PrefBatch, AKillInsideABatchKeepsNoneOfItAndAfterItAll) {
  for (bool inside : {true, false}) {
    SCOPED_TRACE(inside ? "killed inside" : "killed after");
    TempDir dir;
    {
      PrefStore s;
      ASSERT_TRUE(s.Open(dir.path()));
      s.SetString("longmoney", "1000");
      s.SetString("car", "0000");
    }
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      PurchaseThenDie(dir.path(), inside);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    EXPECT_EQ(s.GetString("longmoney"), inside ? "1000" : "400");
    EXPECT_EQ(s.GetString("car"), inside ? "0000" : "0100");
    EXPECT_EQ(s.GetInt("carselected", -1), inside ? -1 : 1);
  }
}

TEST(PrefBatch, NestedBatchesReadAtOnceAndWriteAtTheOutermostEnd) {
  TempDir dir;
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  {
    PrefBatch outer(s);
    s.SetInt("a", 1);
    {
      PrefBatch inner(s);
      s.SetInt("b", 2);
    }
    EXPECT_TRUE(s.InBatch());
    EXPECT_EQ(s.GetInt("b"), 2);  // the cache has it at once
    PrefStore other;
    ASSERT_TRUE(other.Open(dir.path()));
    EXPECT_FALSE(other.HasKey("a"));  // the disk not yet
    EXPECT_FALSE(other.HasKey("b"));
  }
  EXPECT_FALSE(s.InBatch());
  PrefStore after;
  ASSERT_TRUE(after.Open(dir.path()));
  EXPECT_EQ(after.GetInt("a"), 1);
  EXPECT_EQ(after.GetInt("b"), 2);
}
