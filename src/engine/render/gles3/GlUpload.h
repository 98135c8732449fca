#pragma once
// Sends a buffer's new contents to the GPU, only the runs that differ from what it holds.
#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::glupload {

// buffer is bound to target. holds is what the buffer holds (the caller keeps it), capacity its
// size in bytes; a buffer too small gets new storage of at least minCapacity and is sent whole.
// Otherwise the runs that changed are sent (a label counting up, a shine sweeping a button),
// runs closer than a few hundred bytes as one, and whatever lies past the old end.
void Changed(GLuint buffer, GLenum target, const void* data, size_t bytes, size_t& capacity,
             std::vector<uint8_t>& holds, size_t minCapacity);

}  // namespace eng::glupload
