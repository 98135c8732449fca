// The log file never grows without end: past its limit it becomes the one old copy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

TEST(LogFile, RotatesToOneOldCopyPastItsLimit) {
  eng::Log::SetQuiet(true);
  const fs::path dir = fs::temp_directory_path() / ("log-test-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "log.txt").string();
  eng::Log::SetFile(path, 4096);
  for (int i = 0; i < 1000; ++i) eng::Log::Info("line {} of a long session", i);
  EXPECT_LE(fs::file_size(path), 4096u);
  EXPECT_LE(fs::file_size(path + ".1"), 4096u);
  EXPECT_FALSE(fs::exists(path + ".2"));
  // A large file left by an earlier run starts afresh on open.
  eng::Log::SetFile("");
  fs::resize_file(path, 10000);
  eng::Log::SetFile(path, 4096);
  eng::Log::Info("new session");
  EXPECT_LT(fs::file_size(path), 100u);
  eng::Log::SetFile("");
  fs::remove_all(dir);
}
