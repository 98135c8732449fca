// PrefStore: API behaviour, persistence and runtime write failures.
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <limits>

#include "PrefTestUtil.h"

using eng::PrefStore;
using namespace prefs_test;

namespace {

// The keys that must survive a trip through SQL untouched.
std::vector<std::string> OddKeys() {
  // The position of each entry is its expected value: WriteOddKeys() stores index i under key i
  // and CheckOddKeys() looks for it there. Entries must therefore be distinct, because a repeated
  // key would overwrite the earlier index. The NUL entry passes its length, 10 = 3 + 1 + 6, since
  // a plain C string would end at "nul".
  return {
      "'",
      "\"",
      "it's \"quoted\"",
      "'); DROP TABLE prefs;--",
      "\"; DELETE FROM prefs; --",
      "key with spaces",
      "",
      "ключ-юникод",
      "日本語のキー",
      "emoji \xF0\x9F\x8E\xAE",
      "percent %s %d %n",
      "back\\slash",
      "new\nline\ttab",
      std::string("nul\0inside", 10),
      "?1 :name @p $x",
      std::string(1000, 'k'),
  };
}

// Each odd string is tested twice, as a key holding its index and as a value under "v:" plus
// itself. The defaults -1 and "?" match no stored value, so a lost key shows up as a mismatch.
void CheckOddKeys(const PrefStore& s) {
  auto keys = OddKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(s.GetInt(keys[i], -1), static_cast<int64_t>(i)) << "key #" << i;
    EXPECT_EQ(s.GetString("v:" + keys[i], "?"), keys[i]) << "key #" << i;
  }
}

// A failed ASSERT returns from this helper only. The calling test carries on, and its
// CheckOddKeys() then reports the missing entries as well.
void WriteOddKeys(PrefStore& s) {
  auto keys = OddKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    ASSERT_TRUE(s.SetInt(keys[i], static_cast<int64_t>(i))) << "key #" << i;
    ASSERT_TRUE(s.SetString("v:" + keys[i], keys[i])) << "key #" << i;
  }
}

}  // namespace

TEST(PrefStore, RoundTripInMemory) {
  PrefStore s;
  ASSERT_TRUE(s.OpenInMemory());
  EXPECT_TRUE(s.InMemory());
  EXPECT_TRUE(s.SetInt("volume", 7));
  EXPECT_TRUE(s.SetString("name", "Ada"));
  EXPECT_EQ(s.GetInt("volume", 0), 7);
  EXPECT_EQ(s.GetString("name", ""), "Ada");
  EXPECT_TRUE(s.SetInt("volume", 9));
  EXPECT_TRUE(s.SetString("name", ""));
  EXPECT_EQ(s.GetInt("volume", 0), 9);
  // The default "x" tells an empty stored string from a missing key: setting "" keeps the key, so
  // the size stays at 2.
  EXPECT_EQ(s.GetString("name", "x"), "");
  EXPECT_TRUE(s.HasKey("name"));
  EXPECT_EQ(s.Size(), 2u);
  EXPECT_TRUE(s.Save());
}

TEST(PrefStore, DefaultsForMissingKeys) {
  PrefStore s;
  ASSERT_TRUE(s.OpenInMemory());
  EXPECT_EQ(s.GetInt("nope", 42), 42);
  EXPECT_EQ(s.GetInt("nope", -5), -5);
  EXPECT_EQ(s.GetString("nope", "fallback"), "fallback");
  EXPECT_EQ(s.GetString("nope"), "");
  EXPECT_FALSE(s.HasKey("nope"));
}

TEST(PrefStore, TypeMismatchReturnsDefault) {
  PrefStore s;
  ASSERT_TRUE(s.OpenInMemory());
  ASSERT_TRUE(s.SetInt("n", 5));
  ASSERT_TRUE(s.SetString("t", "123"));
  EXPECT_EQ(s.GetString("n", "def"), "def");
  EXPECT_EQ(s.GetInt("t", -1), -1);  // no parsing of "123"
  EXPECT_TRUE(s.HasKey("n"));
  // A Set of the other type replaces the key's type.
  ASSERT_TRUE(s.SetString("n", "now text"));
  EXPECT_EQ(s.GetInt("n", 77), 77);
  EXPECT_EQ(s.GetString("n", ""), "now text");
}

TEST(PrefStore, DeleteKeyAndDeleteAll) {
  TempDir dir;
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(s.SetInt("k" + std::to_string(i), i));
    EXPECT_TRUE(s.DeleteKey("k3"));
    EXPECT_FALSE(s.HasKey("k3"));
    EXPECT_EQ(s.GetInt("k3", -1), -1);
    // Deleting a key that does not exist counts as success and leaves the size alone: 10 keys
    // minus "k3" is 9.
    EXPECT_TRUE(s.DeleteKey("never-there"));
    EXPECT_EQ(s.Size(), 9u);
  }
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    EXPECT_EQ(s.Size(), 9u);
    EXPECT_FALSE(s.HasKey("k3"));
    EXPECT_EQ(s.GetInt("k4", -1), 4);
    EXPECT_TRUE(s.DeleteAll());
    EXPECT_EQ(s.Size(), 0u);
    EXPECT_FALSE(s.HasKey("k4"));
    ASSERT_TRUE(s.SetInt("after", 1));  // the table still works after DeleteAll
  }
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  // A size of 1 shows that DeleteAll() reached the disk: had it cleared only the cache, the nine
  // older keys would be back beside "after".
  EXPECT_EQ(s.Size(), 1u);
  EXPECT_EQ(s.GetInt("after", 0), 1);
}

TEST(PrefStore, OddKeysInMemory) {
  PrefStore s;
  ASSERT_TRUE(s.OpenInMemory());
  WriteOddKeys(s);
  CheckOddKeys(s);
}

TEST(PrefStore, OddKeysSurviveReopen) {
  TempDir dir;
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    WriteOddKeys(s);
    CheckOddKeys(s);
    ASSERT_TRUE(s.DeleteKey("'); DROP TABLE prefs;--"));
  }
  // The store is closed by now, so this counts what is really in the file. 16 odd keys give 32
  // rows, less the one deleted above, which is 31. The '__store' row is left out because OddKeys()
  // does not contain it.
  EXPECT_EQ(RawQuery(dir / "prefs.sqlite3", "SELECT count(*) FROM prefs WHERE key <> '__store'"), std::to_string(OddKeys().size() * 2 - 1));
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  EXPECT_FALSE(s.HasKey("'); DROP TABLE prefs;--"));
  EXPECT_TRUE(s.HasKey("v:'); DROP TABLE prefs;--"));
  // 3 is this key's index in OddKeys(), so CheckOddKeys() passes again. Reordering that list means
  // changing this number.
  ASSERT_TRUE(s.SetInt("'); DROP TABLE prefs;--", 3));
  CheckOddKeys(s);
  // Values with SQL in them are plain text too.
  ASSERT_TRUE(s.SetString("sql", "x'); DELETE FROM prefs; SELECT ('"));
  s.Close();
  ASSERT_TRUE(s.Open(dir.path()));
  EXPECT_EQ(s.GetString("sql", ""), "x'); DELETE FROM prefs; SELECT ('");
  CheckOddKeys(s);
}

TEST(PrefStore, Int64Extremes) {
  // Besides the limits, these catch a detour through double: 2^53 + 1 = 9007199254740993 has no
  // exact double and would come back as 9007199254740992. The last value is its negative twin.
  const int64_t values[] = {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), 0, -1, 1,
                            int64_t{1} << 53, (int64_t{1} << 53) + 1, int64_t{-9007199254740993}};
  TempDir dir;
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    for (size_t i = 0; i < std::size(values); ++i) ASSERT_TRUE(s.SetInt("v" + std::to_string(i), values[i]));
  }
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  for (size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(s.GetInt("v" + std::to_string(i), 12345), values[i]) << i;
}

TEST(PrefStoreFile, ReopenPersistsAndUsesTheDocumentedSchema) {
  TempDir dir;
  // Longer than SQLite's largest page size of 65536 bytes, so the value has to span several pages
  // whatever page size is in use.
  const std::string big(100000, 'z');
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    EXPECT_TRUE(s.IsOpen());
    EXPECT_EQ(s.FilePath(), dir / "prefs.sqlite3");
    ASSERT_TRUE(s.SetInt("width", 1920));
    ASSERT_TRUE(s.SetString("lang", "de"));
    ASSERT_TRUE(s.SetString("big", big));
    // The key goes from int to string and back to int. The raw query below then checks that both
    // the type column and SQLite's own storage class follow the last Set.
    ASSERT_TRUE(s.SetString("width", "typed again"));
    ASSERT_TRUE(s.SetInt("width", 1280));
  }
  const std::string file = dir / "prefs.sqlite3";
  // sqlite_schema keeps the text of the CREATE statement, so even a change of spacing in the
  // store's SQL fails this comparison.
  EXPECT_EQ(RawQuery(file, "SELECT sql FROM sqlite_schema WHERE name='prefs'"),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN ('int','string')), value)");
  // WAL mode is recorded in the database file itself, which is why a new connection still reports
  // it after the store has closed.
  EXPECT_EQ(RawQuery(file, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(RawQuery(file, "SELECT type || ':' || typeof(value) FROM prefs WHERE key='width'"), "int:integer");
  EXPECT_EQ(RawQuery(file, "SELECT type || ':' || value FROM prefs WHERE key='lang'"), "string:de");
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  EXPECT_EQ(s.GetInt("width", 0), 1280);
  EXPECT_EQ(s.GetString("lang", ""), "de");
  EXPECT_EQ(s.GetString("big", ""), big);
  EXPECT_EQ(s.Size(), 3u);
}

TEST(PrefStoreFile, EachSetIsCommittedAtOnce) {
  TempDir dir;
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  ASSERT_TRUE(s.SetInt("score", 99));
  // Another connection sees it without Save() or Close().
  EXPECT_EQ(RawQuery(dir / "prefs.sqlite3", "SELECT value FROM prefs WHERE key='score'"), "99");
  ASSERT_TRUE(s.DeleteKey("score"));
  EXPECT_EQ(RawQuery(dir / "prefs.sqlite3", "SELECT value FROM prefs WHERE key='score'"), "<none>");
}

TEST(PrefStoreFile, BackupIsRefreshedAtStartup) {
  TempDir dir;
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    ASSERT_TRUE(s.SetInt("a", 1));
  }
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3.bak"));  // nothing verified yet on the first start
  {
    // The backup trails the main file by one start. This Open() copies a=1 before the session
    // writes 2, and only the next Open() copies the 2.
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    ASSERT_TRUE(s.SetInt("a", 2));
  }
  EXPECT_EQ(RawQuery(dir / "prefs.sqlite3.bak", "SELECT value FROM prefs WHERE key='a'"), "1");
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
  }
  EXPECT_EQ(RawQuery(dir / "prefs.sqlite3.bak", "SELECT value FROM prefs WHERE key='a'"), "2");
  // The trailing dot in the prefix keeps the backup itself out of the match and finds names such
  // as "prefs.sqlite3.bak.tmp".
  EXPECT_TRUE(FilesStartingWith(dir.path(), "prefs.sqlite3.bak.").empty());  // no temp file left
  // A leftover temp backup from a crash is simply dropped.
  WriteFile(dir / "prefs.sqlite3.bak.tmp", "half a backup");
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3.bak.tmp"));
  EXPECT_EQ(s.GetInt("a", 0), 2);
}

TEST(PrefStoreFile, DeferredBackupWaitsForRefreshAndHoldsTheStateOfOpen) {
  TempDir dir;
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    ASSERT_TRUE(s.SetInt("a", 1));
  }
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path(), /*deferBackup=*/true));
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3.bak"));
  // Written between Open() and RefreshBackup() to show when the copy is made: the backup holds 5,
  // not the 1 that Open() found.
  ASSERT_TRUE(s.SetInt("a", 5));
  s.RefreshBackup();
  ASSERT_TRUE(fs::exists(dir / "prefs.sqlite3.bak"));
  // The copy is of the verified store (plus what was written since), never of a damaged one.
  EXPECT_EQ(RawQuery(dir / "prefs.sqlite3.bak", "SELECT value FROM prefs WHERE key='a'"), "5");
  ASSERT_TRUE(s.SetInt("a", 6));
  s.RefreshBackup();  // only once per Open
  EXPECT_EQ(RawQuery(dir / "prefs.sqlite3.bak", "SELECT value FROM prefs WHERE key='a'"), "5");
}

TEST(PrefStoreFile, SaveIsCheapAndSafeToCallOften) {
  TempDir dir;
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(s.SetInt("i", i));
    ASSERT_TRUE(s.Save());
  }
  // The loop above ended with a Save(), so nothing is pending here. The bound below allows 0.2 ms
  // per call on average.
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 10000; ++i) ASSERT_TRUE(s.Save());
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_LT(ms, 2000.0);  // nothing to do: a stat and no I/O per call
  s.Close();
  ASSERT_TRUE(s.Open(dir.path()));
  EXPECT_EQ(s.GetInt("i", -1), 99);
}

TEST(PrefStoreFile, SettingTheSameValueAgainIsFree) {
  TempDir dir;
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  ASSERT_TRUE(s.SetInt("x", 5));
  ASSERT_TRUE(s.Save());
  // Measured while the store is open, because SQLite removes the WAL when the last connection
  // closes cleanly. Frames appended by the repeated Sets would make the file grow.
  auto walSize = fs::file_size(dir / "prefs.sqlite3-wal");
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(s.SetInt("x", 5));
  EXPECT_EQ(fs::file_size(dir / "prefs.sqlite3-wal"), walSize);
}

TEST(PrefStoreFile, UnopenedStoreKeepsValuesInMemoryOnly) {
  PrefStore s;
  EXPECT_FALSE(s.IsOpen());
  // False means "not stored on disk", not "rejected": the value can still be read until Close()
  // empties the cache.
  EXPECT_FALSE(s.SetInt("x", 1));
  EXPECT_EQ(s.GetInt("x", 0), 1);
  EXPECT_FALSE(s.Save());
  s.Close();
  EXPECT_EQ(s.GetInt("x", 0), 0);
}

TEST(PrefStoreRuntime, FileRemovedWhileOpenIsWrittenAgain) {
  TempDir dir;
  const std::string sub = dir / "data";
  PrefStore s;
  ASSERT_TRUE(s.Open(sub));
  ASSERT_TRUE(s.SetInt("a", 1));
  ASSERT_TRUE(s.SetString("b", "two"));
  // On POSIX an open file outlives its name, so writes through the old handle could succeed and
  // still be lost. The store has to notice that the path no longer leads to its file. From here on
  // "a" and "b" survive only in its cache.
  fs::remove_all(sub);
  LogMark mark;
  ASSERT_TRUE(s.SetInt("c", 3));  // notices, recreates the folder and file, writes everything
  EXPECT_NE(mark.Text().find("removed or replaced"), std::string::npos) << mark.Text();
  s.Close();
  ASSERT_TRUE(s.Open(sub));
  EXPECT_EQ(s.GetInt("a", 0), 1);
  EXPECT_EQ(s.GetString("b", ""), "two");
  EXPECT_EQ(s.GetInt("c", 0), 3);
  // Save() notices a removed file too, even with nothing new to write.
  fs::remove(sub + "/prefs.sqlite3");
  ASSERT_TRUE(s.Save());
  s.Close();
  ASSERT_TRUE(s.Open(sub));
  EXPECT_EQ(s.GetInt("c", 0), 3);
}

TEST(PrefStoreRuntime, FailedWritesStayInCacheLogOnceAndAreRetried) {
  TempDir dir;
  const std::string sub = dir / "data";
  PrefStore s;
  ASSERT_TRUE(s.Open(sub));
  ASSERT_TRUE(s.SetInt("a", 1));
  // The data folder vanishes and a regular file takes its place: nothing can be written.
  fs::remove_all(sub);
  // A regular file at the folder's path stops the folder from being created even for root, which
  // permission bits would not.
  WriteFile(sub, "in the way");
  LogMark mark;
  EXPECT_FALSE(s.SetInt("b", 2));
  EXPECT_FALSE(s.SetString("c", "three"));
  // A failed delete still takes effect in memory and stays pending. The check after the reopen
  // makes sure "a" does not return.
  EXPECT_FALSE(s.DeleteKey("a"));
  EXPECT_FALSE(s.Save());
  EXPECT_TRUE(s.HasUnsavedChanges());
  EXPECT_EQ(s.GetInt("b", 0), 2);  // the game goes on with the values
  EXPECT_EQ(s.GetString("c", ""), "three");
  EXPECT_FALSE(s.HasKey("a"));
  // Four calls failed, but only the first may log, or a game that saves often would flood its log.
  EXPECT_EQ(mark.Count("[error]"), 1u) << mark.Text();
  EXPECT_EQ(mark.Count("[warn]"), 0u) << mark.Text();
  EXPECT_NE(mark.Text().find("removed or replaced"), std::string::npos) << mark.Text();
  // The way is clear again: the next write stores everything.
  fs::remove(sub);
  // One successful write carries the whole backlog: "b", "c" and the removal of "a" go to disk
  // along with "d".
  EXPECT_TRUE(s.SetInt("d", 4));
  EXPECT_FALSE(s.HasUnsavedChanges());
  EXPECT_EQ(mark.Count("[error]"), 1u) << mark.Text();
  s.Close();
  ASSERT_TRUE(s.Open(sub));
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("b", 0), 2);
  EXPECT_EQ(s.GetString("c", ""), "three");
  EXPECT_EQ(s.GetInt("d", 0), 4);
}

// Disk full, simulated with a file size limit in a child process (no root or mounts needed).
TEST(PrefStoreRuntime, DiskFullKeepsValuesAndRetries) {
  TempDir dir;
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    ASSERT_TRUE(s.SetInt("before", 1));
  }
  // fork() copies unwritten stdio buffers, so without this flush the child could print the
  // parent's pending output a second time.
  fflush(nullptr);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Test failures recorded in the child never reach the parent, so each check sets its own bit
    // in the exit status. For example, 20 = 4 + 16 means the cached values were wrong and the
    // write after space returned failed.
    int code = 0;
    {
      eng::Log::SetQuiet(true);
      // The default action of SIGXFSZ kills the process. With it ignored, a write past the limit
      // fails with EFBIG, an error the store can handle.
      std::signal(SIGXFSZ, SIG_IGN);
      PrefStore s;
      if (!s.Open(dir.path())) _exit(10);
      rlimit lim{};
      getrlimit(RLIMIT_FSIZE, &lim);
      rlimit small = lim;
      // Only the soft limit drops, since an unprivileged process can raise it again up to the
      // untouched hard limit. 256 KiB cannot hold the 1 MiB value below. The limit is set after
      // Open() so that opening is not affected.
      small.rlim_cur = 256 * 1024;
      setrlimit(RLIMIT_FSIZE, &small);
      const std::string big(1 << 20, 'b');
      LogMark mark;
      if (s.SetString("big", big)) code |= 1;
      if (s.SetInt("small", 5)) code |= 2;  // retries "big" too, fails again
      if (s.GetString("big", "") != big || s.GetInt("small", 0) != 5) code |= 4;
      // Must be read before the limit is lifted: it counts the error lines of the two failed Sets
      // alone.
      if (mark.Count("[error]") != 1) code |= 8;
      setrlimit(RLIMIT_FSIZE, &lim);  // space again
      if (!s.SetInt("after", 6)) code |= 16;
      s.Close();
      // Closing empties the cache, so the values compared next can only come from the file.
      if (!s.Open(dir.path())) _exit(11);
      if (s.GetString("big", "") != big || s.GetInt("small", 0) != 5 || s.GetInt("after", 0) != 6 ||
          s.GetInt("before", 0) != 1)
        code |= 32;
    }
    // _exit() skips the destructors of the enclosing scope. Returning instead would run the
    // child's copy of TempDir's destructor and go on with the parent's test run. The inner block
    // has already destroyed the store.
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // WEXITSTATUS means something only after a normal exit, so a child killed by a signal has to be
  // caught here first.
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks bitmask";
}
