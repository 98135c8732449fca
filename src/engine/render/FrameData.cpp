#include "engine/render/FrameData.h"

namespace eng {

uint64_t Mesh::NewId() {
  static uint64_t next = 1;
  return next++;
}

WorldCanvasDraw& FrameData::AddWorldCanvas() {
  if (spareCanvases.empty()) return worldCanvases.emplace_back();
  UIBatch storage = std::move(spareCanvases.back().batch);  // emptied by Clear, capacity kept
  spareCanvases.pop_back();
  storage.targetW = storage.targetH = 0;
  WorldCanvasDraw& d = worldCanvases.emplace_back();
  d.batch = std::move(storage);
  return d;
}

void FrameData::Clear() {
  has3D = false;
  meshes.clear();
  dynamic.clear();
  for (WorldCanvasDraw& c : worldCanvases) {
    c.batch.Clear();
    spareCanvases.push_back(std::move(c));
  }
  worldCanvases.clear();  // keeps its own capacity too
  screenUI.Clear();
}

}  // namespace eng
