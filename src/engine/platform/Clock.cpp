/*
 * Returns monotonic seconds counted from its own first call, so values start near zero.
 */
#include <chrono>

#include "engine/platform/Platform.h"

namespace eng {

double MonotonicSeconds() {
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}

}  // namespace eng
