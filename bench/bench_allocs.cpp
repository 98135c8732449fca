// Counts every operator new of the benchmark program, so a benchmark can say how many heap
// allocations its frames make. (GCC takes the malloc/free pair behind a replaced new/delete for
// a mismatch.)
#include <cstdlib>
#include <new>

#include "BenchAllocs.h"

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
size_t g_news = 0;
}

size_t tt::bench::NewCount() { return g_news; }

void* operator new(std::size_t n) {
  ++g_news;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
