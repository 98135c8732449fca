#pragma once
// How many times operator new has run in this benchmark program (bench_allocs.cpp replaces
// the global new and delete to count).
#include <cstddef>

namespace tt::bench {
size_t NewCount();
}  // namespace tt::bench
