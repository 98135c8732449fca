#pragma once
// Plain debug lines to stderr and, once a data folder is known, to a log file.
#include <cstdio>
#include <string>
#include <string_view>
#include <fmt/format.h>

namespace eng::Log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view text);
// Mirror every line into this file as well (empty path stops mirroring). Past maxBytes the file
// becomes the one old copy "<path>.1" and a new one starts, so the log never grows without end.
void SetFile(const std::string& path, size_t maxBytes = 2u << 20);
// Tests silence the console; lines are still kept for Recent().
void SetQuiet(bool quiet);
// The last lines written, newest last (for tests and the script runner).
std::string Recent(size_t maxLines = 50);

template <class... A> void Debug(fmt::format_string<A...> f, A&&... a) { Write(Level::Debug, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void Info(fmt::format_string<A...> f, A&&... a) { Write(Level::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void Warn(fmt::format_string<A...> f, A&&... a) { Write(Level::Warn, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void Error(fmt::format_string<A...> f, A&&... a) { Write(Level::Error, fmt::format(f, std::forward<A>(a)...)); }

}  // namespace eng::Log
