// PrefStore: a writer killed with SIGKILL at random moments keeps every acknowledged write.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "PrefTestUtil.h"
#include "engine/prefs/PrefStore.h"

using eng::PrefStore;
using namespace prefs_test;

namespace {

constexpr int kKeys = 50;
constexpr int64_t kRoundStride = 1'000'000'000;  // each round writes sequence numbers of its own

std::string IntKey(int64_t i) { return "k" + std::to_string(i % kKeys); }

// ~20 KB spread over several overflow pages; every byte depends on the sequence number, so a
// mix of two versions (a torn write) can't pass for either.
std::string LongValue(int64_t seq) {
  std::string s = "seq=" + std::to_string(seq) + ";";
  uint64_t x = static_cast<uint64_t>(seq) * 0x9E3779B97F4A7C15ull + 1;
  while (s.size() < 20000) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    s += static_cast<char>('a' + x % 26);
  }
  return s;
}

bool ParseLong(const std::string& s, int64_t* seq) {
  if (s.rfind("seq=", 0) != 0) return false;
  size_t end = s.find(';');
  if (end == std::string::npos) return false;
  try {
    *seq = std::stoll(s.substr(4, end - 4));
  } catch (...) {
    return false;
  }
  return s == LongValue(*seq);
}

bool WriteAll(int fd, const void* data, size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// The child: opens the store fresh (the parent holds no handle), writes forever, reports each
// sequence number once both of its writes are committed.
[[noreturn]] void Writer(const std::string& dir, int64_t start, int ackFd) {
  eng::Log::SetQuiet(true);
  PrefStore s;
  if (!s.Open(dir)) _exit(3);
  for (int64_t i = start;; ++i) {
    if (!s.SetInt(IntKey(i), i)) _exit(4);
    if (!s.SetString("long", LongValue(i))) _exit(5);
    if (!WriteAll(ackFd, &i, sizeof i)) _exit(6);
  }
}

using Clock = std::chrono::steady_clock;

}  // namespace

TEST(PrefStoreCrash, SigkillNeverLosesAcknowledgedWrites) {
  TempDir dir;
  // A new seed each run covers new kill moments; it is printed so a failure can be replayed
  // (set PREFS_CRASH_SEED to it).
  const char* seedEnv = std::getenv("PREFS_CRASH_SEED");
  const unsigned seed = seedEnv ? static_cast<unsigned>(std::strtoul(seedEnv, nullptr, 10)) : std::random_device{}();
  SCOPED_TRACE("PREFS_CRASH_SEED=" + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(0, 20000);

  std::array<int64_t, kKeys> lastAcked;  // per key: the newest value acknowledged so far
  lastAcked.fill(-1);
  int64_t lastAckedLong = -1;
  int64_t totalAcks = 0;
  int roundsWithAcks = 0;
  const int kRounds = 40;
  const auto testStart = Clock::now();

  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int64_t start = (round + 1) * kRoundStride;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    fflush(nullptr);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      Writer(dir.path(), start, fds[1]);
    }
    ::close(fds[1]);
    const int readFd = fds[0];

    int64_t lastThisRound = -1;
    int64_t acksThisRound = 0;
    std::string pending;
    bool eof = false;
    auto consume = [&](int timeoutUs) {
      pollfd p{readFd, POLLIN, 0};
      timespec ts{timeoutUs / 1000000, (timeoutUs % 1000000) * 1000L};
      if (::ppoll(&p, 1, &ts, nullptr) <= 0) return;
      char buf[4096];
      ssize_t n = ::read(readFd, buf, sizeof buf);
      if (n <= 0) {
        if (n == 0) eof = true;
        return;
      }
      pending.append(buf, static_cast<size_t>(n));
      size_t whole = pending.size() / 8 * 8;
      for (size_t off = 0; off < whole; off += 8) {
        int64_t seq;
        std::memcpy(&seq, pending.data() + off, 8);
        lastThisRound = seq;
        ++acksThisRound;
        lastAcked[static_cast<size_t>(seq % kKeys)] = seq;
        lastAckedLong = seq;
      }
      pending.erase(0, whole);
    };

    // Every 4th round the clock starts at fork, so some kills land during Open (verify,
    // backup refresh); otherwise it starts at the first acknowledged write.
    const bool fromFork = round % 4 == 0;
    if (!fromFork) {
      auto waitUntil = Clock::now() + std::chrono::seconds(5);
      while (acksThisRound == 0 && !eof && Clock::now() < waitUntil) consume(10000);
    }
    const auto deadline = Clock::now() + std::chrono::microseconds(delayUs(rng));
    while (!eof) {
      auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
      if (left <= 0) break;
      consume(static_cast<int>(left));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Everything the child reported before it died is still in the pipe.
    while (!eof) consume(1000000);
    ::close(readFd);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status << " (exit code " << WEXITSTATUS(status) << ")";
    ASSERT_TRUE(pending.empty());
    totalAcks += acksThisRound;
    roundsWithAcks += acksThisRound > 0;

    // The child may have committed at most one step beyond its last report.
    const int64_t maxPossible = lastThisRound >= 0 ? lastThisRound + 1 : start;
    LogMark mark;
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.path()));
    EXPECT_EQ(mark.Count("[warn]") + mark.Count("[error]"), 0u) << mark.Text();
    for (int k = 0; k < kKeys; ++k) {
      std::string key = "k" + std::to_string(k);
      if (lastAcked[static_cast<size_t>(k)] < 0) continue;
      int64_t v = s.GetInt(key, -1);
      EXPECT_GE(v, lastAcked[static_cast<size_t>(k)]) << key << " lost an acknowledged write";
      EXPECT_LE(v, maxPossible) << key;
      EXPECT_EQ(v % kKeys, k) << key;
    }
    if (lastAckedLong >= 0) {
      std::string text = s.GetString("long", "");
      int64_t seq = -1;
      ASSERT_TRUE(ParseLong(text, &seq)) << "torn long value, " << text.size() << " bytes: " << text.substr(0, 40);
      EXPECT_GE(seq, lastAckedLong);
      EXPECT_LE(seq, maxPossible);
    }
    s.Close();  // no open handle while the next child is forked
    if (HasFatalFailure() || HasFailure()) break;
  }
  double secs = std::chrono::duration<double>(Clock::now() - testStart).count();
  RecordProperty("acknowledged_writes", std::to_string(totalAcks));
  // Loose floors: a sanitizer build on a busy two-core machine writes far less per round.
  EXPECT_GE(roundsWithAcks, kRounds / 4) << "too few rounds wrote anything";
  EXPECT_GT(totalAcks, 30) << "too few writes to mean anything";
  std::printf("[ PrefStoreCrash ] seed %u: %d rounds, %d with writes, %lld acknowledged writes, %.2f s\n", seed,
              kRounds, roundsWithAcks, static_cast<long long>(totalAcks), secs);
}
