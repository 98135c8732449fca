/*
 * Frees the coroutine frame a Routine still owns, and turns an exception that escapes a routine
 * into a log line plus the failed flag, which RoutineRunner checks after each resume.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
  failed = true;
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("routine stopped by exception: {}", e.what());
  } catch (...) {
    Log::Error("routine stopped by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

}  // namespace eng
