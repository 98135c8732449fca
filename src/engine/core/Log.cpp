/*
 * Formats each message once with its level tag, then hands the same line to stderr, to the
 * optional file and to an in-memory list of the latest 200 lines. Quiet mode holds back only the
 * console, and errors still pass it.
 */
#include "engine/core/Log.h"

#include <deque>

namespace eng::Log {
namespace {
FILE* g_file = nullptr;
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
}  // namespace

void Write(Level level, std::string_view text) {
  std::string line = fmt::format("[{}] {}", Tag(level), text);
  if (!g_quiet || level == Level::Error) {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
  if (g_file) {
    std::fprintf(g_file, "%s\n", line.c_str());
    // Flushed per line, so a crash does not lose lines still in the buffer.
    std::fflush(g_file);
  }
  g_recent.push_back(std::move(line));
  if (g_recent.size() > 200) g_recent.pop_front();
}

void SetFile(const std::string& path) {
  if (g_file) std::fclose(g_file);
  g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void SetQuiet(bool quiet) { g_quiet = quiet; }

std::string Recent(size_t maxLines) {
  std::string out;
  // With 200 lines kept and maxLines 50, start is 150.
  size_t start = g_recent.size() > maxLines ? g_recent.size() - maxLines : 0;
  for (size_t i = start; i < g_recent.size(); ++i) out += g_recent[i] + "\n";
  return out;
}

}  // namespace eng::Log
