#include "engine/render/FrameData.h"


namespace eng {

uint64_t Mesh::NewId() {
  static uint64_t next = 1;
  return next++;
}

void FrameData::Clear() {
  has3D = false;
  meshes.clear();
  dynamic.clear();
  worldCanvases.clear();
  screenUI.Clear();
}

}  // namespace eng
