// The whole game killed at random moments of autoplay, fifty times on one save: after every
// kill the save opens whole and is a state the player could have reached (the level never goes
// back, nothing owned disappears, money and bitcoin stay sane), and the game plays on from it.
// The seed is printed so a failure replays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "tests/app/ProcessUtil.h"

extern char** environ;

namespace tt::test {
namespace {

pid_t Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&io);
  return pid;
}

// PRAGMA integrity_check's first line: "ok" for a whole file (and before the first save).
std::string RawIntegrity(const std::string& file) {
  if (!std::filesystem::exists(file)) return "ok";
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return result;
}

struct Snapshot {
  int64_t level = 0;
  std::vector<std::string> owned;  // the ownership strings, in kKinds order
};
const char* kKinds[] = {"car", "house", "plane", "boat", "realestate", "char", "pc"};

}  // namespace

TEST(CrashSoak, FiftyKillsNeverLeaveAStateThePlayerCouldNotHaveReached) {
  eng::Log::SetQuiet(true);
  const unsigned seed = std::random_device{}();
  std::printf("crash soak seed %u\n", seed);
  std::mt19937 rng(seed);
  const std::string dir = FreshDir("crash-soak");
  Snapshot last;
  for (int kill = 0; kill < 50; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + ", seed " + std::to_string(seed));
    const pid_t pid = Spawn({TT_GAME_BINARY, "--headless", "--data-dir", dir, "--seed", std::to_string(rng()),
                             "--autoplay", "1000", "--seconds", "100000"});
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(30, 700)(rng)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);

    EXPECT_EQ(RawIntegrity(dir + "/prefs.sqlite3"), "ok");
    eng::PrefStore s;
    ASSERT_TRUE(s.Open(dir));
    Snapshot now;
    now.level = s.GetInt("level", 1);
    EXPECT_GE(now.level, last.level) << "the level went back";
    for (size_t k = 0; k < std::size(kKinds); ++k) {
      now.owned.push_back(s.GetString(kKinds[k], ""));
      for (size_t i = 0; k < last.owned.size() && i < last.owned[k].size(); ++i) {
        if (last.owned[k][i] != '1') continue;
        EXPECT_TRUE(i < now.owned[k].size() && now.owned[k][i] == '1') << kKinds[k] << " item " << i << " lost";
      }
    }
    const std::string money = s.GetString("longmoney", "0");
    EXPECT_TRUE(!money.empty() && money[0] != '-' && money.size() < 16) << "money " << money;
    const double btc = std::atof(s.GetString("btcAmount", "0").c_str());
    EXPECT_TRUE(std::isfinite(btc) && btc >= 0 && btc < 1e9) << "bitcoin " << btc;
    const int64_t day = s.GetInt("weekday", 1);
    EXPECT_TRUE(day >= 1 && day <= 6) << "weekday " << day;
    last = now;
  }
  std::printf("crash soak reached level %lld\n", static_cast<long long>(last.level));
  // And the game plays on from what the kills left.
  const RunResult r = RunGame("--headless --data-dir " + dir + " --autoplay 1 --seconds 300");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("AUTOPLAY level="), std::string::npos) << r.output;
}

}  // namespace tt::test
