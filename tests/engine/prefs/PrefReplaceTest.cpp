// Replacing the whole store: one transaction after a backup of the old one; a write that fails
// midway (a full disk) leaves the old store exactly as it was, in memory and on disk.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "PrefTestUtil.h"
#include "engine/prefs/PrefStore.h"

using eng::PrefStore;
using namespace prefs_test;

namespace {

const std::vector<PrefStore::Entry> kNew = {{"level", int64_t{9}}, {"longmoney", std::string("500")}};

TEST(PrefReplace, ReplacesEverythingAndKeepsTheOldStoreAsABackup) {
  TempDir dir;
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  s.SetInt("level", 3);
  s.SetString("car", "0100");
  std::string why;
  ASSERT_TRUE(s.ReplaceAll(kNew, dir / "old.sqlite3", &why)) << why;
  EXPECT_EQ(s.Entries(), kNew);
  s.Close();
  ASSERT_TRUE(s.Open(dir.path()));
  EXPECT_EQ(s.Entries(), kNew);

  TempDir old;
  std::filesystem::copy_file(dir / "old.sqlite3", old / "prefs.sqlite3");
  PrefStore b;
  ASSERT_TRUE(b.Open(old.path()));
  EXPECT_EQ(b.GetInt("level", 0), 3);
  EXPECT_EQ(b.GetString("car", ""), "0100");
}

TEST(PrefReplace, AFullDiskMidwayLeavesTheOldStore) {
  TempDir dir;
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    s.SetInt("level", 3);
  }
  fflush(nullptr);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    int code = 0;
    {
      eng::Log::SetQuiet(true);
      std::signal(SIGXFSZ, SIG_IGN);
      PrefStore s;
      if (!s.Open(dir.path())) _exit(10);
      rlimit lim{};
      getrlimit(RLIMIT_FSIZE, &lim);
      rlimit small = lim;
      small.rlim_cur = 256 * 1024;  // room for the backup of a small store, not for the new one
      setrlimit(RLIMIT_FSIZE, &small);
      std::vector<PrefStore::Entry> big = kNew;
      big.push_back({"big", std::string(1 << 20, 'b')});
      std::string why;
      if (s.ReplaceAll(big, dir / "old.sqlite3", &why)) code |= 1;
      if (why.empty()) code |= 2;
      if (s.Entries() != std::vector<PrefStore::Entry>{{"level", int64_t{3}}}) code |= 4;
      setrlimit(RLIMIT_FSIZE, &lim);
      if (!s.SetInt("after", 1)) code |= 8;  // the store goes on working, with nothing of the import
      s.Close();
      if (!s.Open(dir.path())) _exit(11);
      if (s.Entries() != std::vector<PrefStore::Entry>{{"after", int64_t{1}}, {"level", int64_t{3}}}) code |= 16;
    }
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks (bit mask)";
}

}  // namespace
