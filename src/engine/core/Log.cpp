/*
 * Turns each message into one tagged line and sends it to up to three places: stderr, an optional
 * file and a short in-memory history. SetFile opens the file and measures it; Write then keeps
 * that byte count current and calls Rotate when the next line would pass the limit. The state is
 * file-level, so all callers share one log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <deque>

namespace eng::Log {
namespace {
FILE* g_file = nullptr;
std::string g_path;
size_t g_bytes = 0;          // in the file now
size_t g_limit = 2u << 20;   // then it becomes the one old copy and a new file starts
bool g_quiet = false;
std::deque<std::string> g_recent;
const char* Tag(Level l) {
  switch (l) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warn: return "warn";
    case Level::Error: return "error";
  }
  return "?";
}
// The file as it is becomes "<path>.1" (replacing the older copy) and writing starts afresh.
void Rotate() {
  if (g_file) std::fclose(g_file);
  std::rename(g_path.c_str(), (g_path + ".1").c_str());
  g_file = std::fopen(g_path.c_str(), "a");
  g_bytes = 0;
}
}  // namespace

void Write(Level level, std::string_view text) {
  std::string line = fmt::format("[{}] {}", Tag(level), text);
  if (!g_quiet || level == Level::Error) {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
  if (g_file) {
    // The extra 1 is the newline: with a limit of 100 and 90 bytes present, a 10-character line
    // makes 101 and rotates first. Rotate leaves g_file null if reopening fails, hence the checks
    // below.
    if (g_bytes + line.size() + 1 > g_limit) Rotate();
    if (g_file && std::fprintf(g_file, "%s\n", line.c_str()) > 0) g_bytes += line.size() + 1;
    if (g_file) std::fflush(g_file);
  }
  g_recent.push_back(std::move(line));
  if (g_recent.size() > 200) g_recent.pop_front();
}

void SetFile(const std::string& path, size_t maxBytes) {
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
  g_path = path;
  g_limit = maxBytes;
  g_bytes = 0;
  if (path.empty()) return;
  g_file = std::fopen(path.c_str(), "a");
  // Appending continues an existing file, so its present size has to count towards the limit.
  if (g_file && std::fseek(g_file, 0, SEEK_END) == 0) {
    const long size = std::ftell(g_file);
    g_bytes = size > 0 ? static_cast<size_t>(size) : 0;
  }
  if (g_bytes >= g_limit) Rotate();
}

void SetQuiet(bool quiet) { g_quiet = quiet; }

std::string Recent(size_t maxLines) {
  std::string out;
  size_t start = g_recent.size() > maxLines ? g_recent.size() - maxLines : 0;
  for (size_t i = start; i < g_recent.size(); ++i) out += g_recent[i] + "\n";
  return out;
}

}  // namespace eng::Log
