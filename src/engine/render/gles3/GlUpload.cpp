/*
 * Brings a GL buffer in line with new CPU data by comparing it with a byte copy of what was sent
 * last. Growth replaces the storage and sends everything; otherwise differing runs of the common
 * prefix go out, then the tail.
 */
#include "engine/render/gles3/GlUpload.h"

#include <algorithm>

#include "engine/render/gles3/GlTally.h"

namespace eng::glupload {

void Changed(GLuint buffer, GLenum target, const void* data, size_t bytes, size_t& capacity,
             std::vector<uint8_t>& holds, size_t minCapacity) {
  glBindBuffer(target, buffer);
  const auto* p = static_cast<const uint8_t*>(data);
  if (bytes > capacity) {
    // Orphan the old storage so a draw still reading it never stalls this upload.
    capacity = std::max(bytes + bytes / 2, minCapacity);
    glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, GLsizeiptr(bytes), data);
    holds.assign(p, p + bytes);
    gltally::Upload(bytes);
    return;
  }
  constexpr size_t kGap = 512;
  const size_t common = std::min(bytes, holds.size());
  auto send = [&](size_t first, size_t end) {
    glBufferSubData(target, GLintptr(first), GLsizeiptr(end - first), p + first);
    gltally::Upload(end - first);
  };
  size_t at = 0;
  while (at < common) {
    const size_t first =
        size_t(std::mismatch(holds.begin() + std::ptrdiff_t(at), holds.begin() + std::ptrdiff_t(common), p + at).first -
               holds.begin());
    if (first == common) break;
    size_t end = first + 1;
    // A run ends after kGap equal bytes in a row, which are trimmed off again. Differences at
    // bytes 10 and 100 go out as one call for 10 to 101; at 10 and 1000 they take two.
    for (size_t same = 0; end < common && same < kGap; ++end) same = holds[end] == p[end] ? same + 1 : 0;
    while (end > first && holds[end - 1] == p[end - 1]) --end;
    send(first, end);
    at = end;
  }
  if (bytes > common) send(common, bytes);
  holds.assign(p, p + bytes);
}

}  // namespace eng::glupload
