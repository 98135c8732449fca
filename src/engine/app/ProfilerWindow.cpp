/*
 * Sends a command only when open_ changes, so repeated calls write nothing; open_ flips even when
 * the variable is unset or the path cannot be opened.
 */
#include "engine/app/ProfilerWindow.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

void ProfilerWindow::Send(const char* command) {
  const char* path = std::getenv("ENGINE_PERF_CONTROL");
  if (!path || !*path) return;
  if (FILE* f = std::fopen(path, "w")) {
    std::fputs(command, f);
    std::fclose(f);
  }
}

void ProfilerWindow::Open() {
  if (open_) return;
  open_ = true;
  Send("enable\n");
}

void ProfilerWindow::Close() {
  if (!open_) return;
  open_ = false;
  Send("disable\n");
}

}  // namespace eng
