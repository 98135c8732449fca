#pragma once
// Room for more elements in a vector that is refilled every frame. A plain reserve of the exact
// size reallocates whenever the count grows by one; this grows at least geometrically, so the
// storage settles after a few frames.
#include <algorithm>
#include <cstddef>

namespace eng {

template <class Vector>
void ReserveMore(Vector& v, std::size_t extra) {
  const std::size_t need = v.size() + extra;
  if (need > v.capacity()) v.reserve(std::max(need, v.capacity() * 2));
}

}  // namespace eng
