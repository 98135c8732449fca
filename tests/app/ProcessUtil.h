#pragma once
// Runs the game binary as a child process and captures what it prints.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tt::test {

struct RunResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

inline RunResult RunGame(const std::string& args, const std::string& env = "") {
  std::string cmd = env + " " + TT_GAME_BINARY + std::string(" ") + args + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

// A fresh folder under the test temp dir, removed first if it exists.
inline std::string FreshDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("tt-test-" + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

inline std::string WriteFile(const std::string& dir, const std::string& name, const std::string& text) {
  std::string path = dir + "/" + name;
  FILE* f = fopen(path.c_str(), "w");
  fputs(text.c_str(), f);
  fclose(f);
  return path;
}

// The number after "key=" in the output (the last one), -1 when absent.
inline double FieldOf(const std::string& out, const std::string& key) {
  const size_t at = out.rfind(" " + key + "=");
  return at == std::string::npos ? -1 : std::atof(out.c_str() + at + key.size() + 2);
}

// Pixels of two same-sized RGBA pictures that differ by more than `tolerance` in a channel;
// -1 when a file cannot be read or the sizes differ.
long DifferingPixels(const std::string& pngA, const std::string& pngB, int tolerance = 0);

// Lines of the output that are not debug/info log lines.
inline int CountLinesContaining(const std::string& out, const std::string& needle) {
  int n = 0;
  size_t pos = 0;
  while ((pos = out.find(needle, pos)) != std::string::npos) {
    ++n;
    pos += needle.size();
  }
  return n;
}

}  // namespace tt::test
