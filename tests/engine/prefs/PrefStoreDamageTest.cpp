// PrefStore: damaged save files, the backup, and unusable data folders.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "PrefTestUtil.h"
#include "engine/prefs/PrefStore.h"

using eng::PrefStore;
using namespace prefs_test;

namespace {

constexpr const char* kMain = "prefs.sqlite3";

// Fills a store with enough data to span many pages, closes it; opens it again so the
// backup holds exactly these values, then adds "late" (which only the main file has).
void MakeStoreWithBackup(const TempDir& dir) {
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(s.SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26)));
    ASSERT_TRUE(s.SetInt("lives", 3));
  }
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));  // verified: the backup now holds the values above
    ASSERT_TRUE(s.SetInt("late", 1));
  }
  ASSERT_TRUE(fs::exists(dir / "prefs.sqlite3.bak"));
}

void ExpectBackupValues(const PrefStore& s) {
  EXPECT_EQ(s.GetInt("lives", 0), 3);
  EXPECT_EQ(s.GetString("key7", ""), std::string(200, 'h'));
  EXPECT_EQ(s.GetString("key299", ""), std::string(200, 'a' + 299 % 26));
  EXPECT_FALSE(s.HasKey("late"));  // written after the backup was taken
  EXPECT_EQ(s.Size(), 301u);
}

// The moved-aside main files (not their -wal/-shm companions).
std::vector<std::string> BadCopies(const TempDir& dir, const std::string& prefix = "prefs.sqlite3.bad-") {
  std::vector<std::string> out;
  for (auto& n : FilesStartingWith(dir.path(), prefix)) {
    if (!n.ends_with("-wal") && !n.ends_with("-shm")) out.push_back(n);
  }
  return out;
}

std::string RandomBytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(rng());
  return out;
}

// Opens the store, expecting it to find a damaged file: checks the moved-aside copy holds
// exactly `damaged` and that one warning line says so.
void OpenExpectingDamage(PrefStore& s, const TempDir& dir, const std::string& damaged) {
  LogMark mark;
  ASSERT_TRUE(s.Open(dir.path()));
  auto bad = BadCopies(dir);
  ASSERT_EQ(bad.size(), 1u) << mark.Text();
  EXPECT_TRUE(ReadFile(dir / bad[0]) == damaged) << "the moved-aside copy differs from the damaged file";
  EXPECT_EQ(mark.Count("[warn]") + mark.Count("[error]"), 1u) << mark.Text();
  EXPECT_NE(mark.Text().find("damaged"), std::string::npos) << mark.Text();
  EXPECT_NE(mark.Text().find(bad[0]), std::string::npos) << mark.Text();
}

// After recovering, the store is a normal store again: writable, and clean on the next start.
void ExpectHealthyAfter(PrefStore& s, const TempDir& dir) {
  ASSERT_TRUE(s.SetInt("fresh", 11));
  s.Close();
  LogMark mark;
  ASSERT_TRUE(s.Open(dir.path()));
  EXPECT_EQ(s.GetInt("fresh", 0), 11);
  EXPECT_EQ(mark.Count("[warn]") + mark.Count("[error]"), 0u) << mark.Text();
}

}  // namespace

TEST(PrefStoreDamage, TruncatedFileIsMovedAsideAndBackupRestored) {
  TempDir dir;
  MakeStoreWithBackup(dir);
  const std::string file = dir / kMain;
  std::string bytes = ReadFile(file);
  ASSERT_GT(bytes.size(), 40000u);
  ASSERT_FALSE(fs::exists(file + "-wal"));  // checkpointed on close
  bytes.resize(bytes.size() / 2);
  WriteFile(file, bytes);

  PrefStore s;
  OpenExpectingDamage(s, dir, bytes);
  EXPECT_NE(eng::Log::Recent().find("restored the last good backup"), std::string::npos);
  ExpectBackupValues(s);
  ExpectHealthyAfter(s, dir);
}

TEST(PrefStoreDamage, TruncatedFilesWithoutBackupStartEmpty) {
  for (size_t keep : {size_t{0}, size_t{50}, size_t{100}, size_t{1000}, size_t{4096}, size_t{5000}}) {
    SCOPED_TRACE("kept " + std::to_string(keep) + " bytes");
    TempDir dir;
    {
      PrefStore s;
      ASSERT_TRUE(s.Open(dir.path()));
      for (int i = 0; i < 100; ++i) ASSERT_TRUE(s.SetString("k" + std::to_string(i), std::string(300, 'q')));
    }
    std::string bytes = ReadFile(dir / kMain);
    ASSERT_GT(bytes.size(), keep);
    bytes.resize(keep);
    WriteFile(dir / kMain, bytes);
    PrefStore s;
    OpenExpectingDamage(s, dir, bytes);
    EXPECT_NE(eng::Log::Recent().find("starting empty"), std::string::npos);
    EXPECT_EQ(s.Size(), 0u);
    ExpectHealthyAfter(s, dir);
  }
}

TEST(PrefStoreDamage, GarbageFileStartsEmptyWithoutBackup) {
  TempDir dir;
  const std::string garbage = RandomBytes(10000, 1);
  WriteFile(dir / kMain, garbage);
  PrefStore s;
  OpenExpectingDamage(s, dir, garbage);
  EXPECT_EQ(s.Size(), 0u);
  ExpectHealthyAfter(s, dir);
}

TEST(PrefStoreDamage, GarbageFileWithWalCompanionsIsMovedAsideWithThem) {
  TempDir dir;
  MakeStoreWithBackup(dir);
  const std::string garbage = RandomBytes(8192, 2);
  WriteFile(dir / kMain, garbage);
  WriteFile(dir / "prefs.sqlite3-wal", "wal garbage");
  WriteFile(dir / "prefs.sqlite3-shm", "shm garbage");
  PrefStore s;
  OpenExpectingDamage(s, dir, garbage);
  auto bad = BadCopies(dir);
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_EQ(ReadFile(dir / (bad[0] + "-wal")), "wal garbage");
  // The -shm is only an index that SQLite rebuilds from the WAL; it just has to go along.
  EXPECT_TRUE(fs::exists(dir / (bad[0] + "-shm")));
  ExpectBackupValues(s);
}

TEST(PrefStoreDamage, WrongTableIsMovedAside) {
  const char* schemas[] = {
      "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);",
      "CREATE TABLE other(key TEXT PRIMARY KEY, type TEXT, value);",
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);",  // no CHECK
      "CREATE VIEW prefs AS SELECT 1 AS key, 'int' AS type, 2 AS value;",
  };
  for (const char* sql : schemas) {
    SCOPED_TRACE(sql);
    TempDir dir;
    ASSERT_TRUE(RawExec(dir / kMain, sql));
    const std::string bytes = ReadFile(dir / kMain);
    PrefStore s;
    OpenExpectingDamage(s, dir, bytes);
    EXPECT_NE(eng::Log::Recent(1).find("prefs table"), std::string::npos) << eng::Log::Recent(1);
    EXPECT_EQ(s.Size(), 0u);
    ExpectHealthyAfter(s, dir);
  }
}

// A sound save with something else in the file is kept: other tables stay, and whatever could
// change or block what saving does (a trigger, a view, an index on the prefs) is removed.
TEST(PrefStoreDamage, ExtraSchemaObjectsNeverCostTheSave) {
  const char* kTable =
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN ('int','string')), value);"
      "INSERT INTO prefs VALUES('level', 'int', 8);";
  struct Case {
    const char* what;
    const char* extra;
    const char* left;  // the schema objects besides the prefs table afterwards
  } cases[] = {
      {"another table", "CREATE TABLE notes(x);", "notes"},
      {"an index on another table", "CREATE TABLE notes(x); CREATE INDEX notes_x ON notes(x);", "notes notes_x"},
      {"an index on the prefs", "CREATE UNIQUE INDEX one_value ON prefs(value);", ""},
      {"a trigger that would undo every write", "CREATE TRIGGER eat AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;", ""},
      {"a view", "CREATE VIEW v AS SELECT * FROM prefs;", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    ASSERT_TRUE(RawExec(dir / kMain, (std::string(kTable) + c.extra).c_str()));
    {
      PrefStore s;
      ASSERT_TRUE(s.Open(dir.path()));
      EXPECT_TRUE(BadCopies(dir).empty());
      EXPECT_EQ(s.GetInt("level"), 8);
      EXPECT_TRUE(s.SetInt("money", 5));
      EXPECT_TRUE(s.SetInt("level", 9));
    }
    PrefStore again;
    ASSERT_TRUE(again.Open(dir.path()));
    EXPECT_EQ(again.GetInt("level"), 9);
    EXPECT_EQ(again.GetInt("money"), 5);
    again.Close();
    EXPECT_EQ(RawQuery(dir / kMain,
                       "SELECT coalesce(group_concat(name, ' '), '') FROM (SELECT name FROM sqlite_schema WHERE name NOT IN "
                       "('prefs', 'sqlite_autoindex_prefs_1') ORDER BY name)"),
              c.left);
  }
}

// A value stored under the other type is kept when it reads as that type, and the log names it.
TEST(PrefStoreDamage, ValuesOfTheOtherTypeAreKeptWhenTheyParse) {
  TempDir dir;
  ASSERT_TRUE(RawExec(dir / kMain,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN ('int','string')), value);"
                      "INSERT INTO prefs VALUES('level', 'int', '12'), ('weekday', 'int', 3.0), ('junk', 'int', '4x'),"
                      "('longmoney', 'string', 2500), ('blob', 'string', x'00ff');"));
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  EXPECT_EQ(s.GetInt("level"), 12);
  EXPECT_EQ(s.GetInt("weekday"), 3);
  EXPECT_EQ(s.GetString("longmoney"), "2500");
  EXPECT_FALSE(s.HasKey("junk"));
  EXPECT_FALSE(s.HasKey("blob"));
  EXPECT_NE(eng::Log::Recent().find("junk"), std::string::npos);
}

TEST(PrefStoreDamage, FailedQuickCheckRestoresBackup) {
  TempDir dir;
  MakeStoreWithBackup(dir);
  const std::string file = dir / kMain;
  std::string bytes = ReadFile(file);
  // Scribble over the middle of the file, keeping page 1 (header + schema) intact: the file
  // still opens, only the check finds the damage.
  ASSERT_GT(bytes.size(), 8 * 4096u);
  std::string noise = RandomBytes(3 * 4096, 3);
  bytes.replace(4 * 4096, noise.size(), noise);
  WriteFile(file, bytes);
  ASSERT_EQ(RawQuery(file, "SELECT count(*) FROM sqlite_schema"), "2");  // table + its key index

  PrefStore s;
  OpenExpectingDamage(s, dir, bytes);
  EXPECT_NE(eng::Log::Recent().find("restored the last good backup"), std::string::npos);
  ExpectBackupValues(s);
  ExpectHealthyAfter(s, dir);
}

TEST(PrefStoreDamage, DamagedBackupTooStartsEmpty) {
  TempDir dir;
  MakeStoreWithBackup(dir);
  const std::string garbage = RandomBytes(5000, 4);
  WriteFile(dir / kMain, garbage);
  WriteFile(dir / "prefs.sqlite3.bak", RandomBytes(5000, 5));
  PrefStore s;
  OpenExpectingDamage(s, dir, garbage);
  EXPECT_NE(eng::Log::Recent().find("backup is damaged too"), std::string::npos);
  EXPECT_EQ(s.Size(), 0u);
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3.bak"));
  EXPECT_EQ(BadCopies(dir, "prefs.sqlite3.bak.bad-").size(), 1u);
  ExpectHealthyAfter(s, dir);
}

TEST(PrefStoreDamage, MissingFileIsRestoredFromBackup) {
  TempDir dir;
  MakeStoreWithBackup(dir);
  fs::remove(dir / kMain);
  LogMark mark;
  PrefStore s;
  ASSERT_TRUE(s.Open(dir.path()));
  EXPECT_EQ(mark.Count("[warn]"), 1u) << mark.Text();
  ExpectBackupValues(s);
}

TEST(PrefStoreDamage, RepeatedDamageKeepsEveryBadCopy) {
  TempDir dir;
  for (int i = 0; i < 3; ++i) {
    WriteFile(dir / kMain, RandomBytes(3000, 10 + i));
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
  }
  EXPECT_EQ(BadCopies(dir).size(), 3u);
}

TEST(PrefStoreDamage, UnwritableDataFolderFailsWithOneErrorLine) {
  TempDir dir;
  std::vector<std::string> targets;
  // A folder below a regular file can never be created, root or not.
  WriteFile(dir / "plain-file", "x");
  targets.push_back(dir / "plain-file/prefs");
  targets.push_back("/dev/null/prefs");
  targets.push_back(dir / "plain-file");  // the "folder" is a file
  if (::geteuid() != 0) {                // chmod only blocks non-root users
    const std::string ro = dir / "read-only";
    fs::create_directories(ro);
    ::chmod(ro.c_str(), 0500);
    targets.push_back(ro);
    targets.push_back(ro + "/sub");
  }
  for (const std::string& t : targets) {
    SCOPED_TRACE(t);
    LogMark mark;
    PrefStore s;
    EXPECT_FALSE(s.Open(t));
    EXPECT_FALSE(s.IsOpen());
    EXPECT_EQ(mark.Lines().size(), 1u) << mark.Text();
    EXPECT_EQ(mark.Count("[error] prefs:"), 1u) << mark.Text();
    EXPECT_NE(mark.Text().find(t), std::string::npos) << mark.Text();
    // The game can go on: values live in memory, writes report failure quietly.
    EXPECT_FALSE(s.SetInt("x", 1));
    EXPECT_EQ(s.GetInt("x", 0), 1);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(mark.Lines().size(), 1u) << mark.Text();
  }
}

// A backup refreshed at a safe point (a level's end) is what a damaged file falls back to, and
// copies of damaged files do not pile up.
TEST(PrefStoreDamage, BackupsFromSafePointsAndFewDamagedCopies) {
  TempDir dir;
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    s.SetInt("level", 8);
    ASSERT_TRUE(s.Backup());
    s.SetInt("level", 9);  // after the safe point: lost with the file
  }
  for (int round = 0; round < 5; ++round) {
    WriteFile(dir / kMain, RandomBytes(6000, 10 + round));
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    EXPECT_EQ(s.GetInt("level"), 8);
    s.Close();
    // The copies carry their time; make each round's the newest.
    for (const std::string& b : BadCopies(dir))
      fs::last_write_time(dir / b, fs::last_write_time(dir / b) - std::chrono::seconds(10));
  }
  EXPECT_LE(BadCopies(dir).size(), PrefStore::kKeptDamagedCopies);
}

// A WAL left beside the save by another database (another player's store) is not replayed
// into it; the store's own WAL after a crash is.
TEST(PrefStoreDamage, AForeignWalIsMovedAsideAndTheOwnOneReplayed) {
  // A store killed while its WAL still holds the newest writes: returns the WAL's bytes.
  auto walOf = [](const std::string& d, int level, const std::string& money) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      PrefStore s;
      s.Open(d);
      s.Save();  // the identity reaches the main file
      s.SetInt("level", level);
      s.SetString("longmoney", money);
      ::kill(::getpid(), SIGKILL);
    }
    ::waitpid(pid, nullptr, 0);
    return ReadFile(d + "/prefs.sqlite3-wal");
  };
  TempDir mine, other;
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(mine.path()));
    s.SetInt("level", 8);
    s.SetString("longmoney", "22222");
  }
  const std::string foreign = walOf(other.path(), 31, "999999");
  ASSERT_FALSE(foreign.empty());
  WriteFile(mine / "prefs.sqlite3-wal", foreign);
  {
    PrefStore s;
    ASSERT_TRUE(s.Open(mine.path()));
    EXPECT_EQ(s.GetInt("level"), 8);
    EXPECT_EQ(s.GetString("longmoney"), "22222");
    EXPECT_NE(eng::Log::Recent().find("belongs to another database"), std::string::npos);
  }
  // Its own WAL after a crash is taken.
  walOf(mine.path(), 9, "30000");
  PrefStore s;
  ASSERT_TRUE(s.Open(mine.path()));
  EXPECT_EQ(s.GetInt("level"), 9);
  EXPECT_EQ(s.GetString("longmoney"), "30000");
}
