/*
 * Recycles draw entries so that their buffers keep their capacity from frame to frame. Clear
 * empties the used entries into the spare lists, and AddDynamic and AddWorldCanvas take from there
 * before creating new ones.
 */
#include "engine/render/FrameData.h"

namespace eng {

uint64_t Mesh::NewId() {
  // Starts at 1, so no id equals Mesh's default 0.
  static uint64_t next = 1;
  return next++;
}

WorldCanvasDraw& FrameData::AddWorldCanvas() {
  if (spareCanvases.empty()) return worldCanvases.emplace_back();
  UIBatch storage = std::move(spareCanvases.back().batch);  // emptied by Clear, capacity kept
  spareCanvases.pop_back();
  // UIBatch::Clear leaves the target size, so the old one is reset here.
  storage.targetW = storage.targetH = 0;
  WorldCanvasDraw& d = worldCanvases.emplace_back();
  d.batch = std::move(storage);
  return d;
}

DynamicDraw& FrameData::AddDynamic() {
  if (spareDynamic.empty()) return dynamic.emplace_back();
  DynamicDraw& d = dynamic.emplace_back(std::move(spareDynamic.back()));  // emptied by Clear
  spareDynamic.pop_back();
  d.emission = 1;
  d.blend = BlendMode::Alpha;
  return d;
}

void FrameData::Clear() {
  has3D = false;
  meshes.clear();
  for (DynamicDraw& d : dynamic) {
    d.vertices.clear();
    d.indices.clear();
    spareDynamic.push_back(std::move(d));
  }
  dynamic.clear();
  for (WorldCanvasDraw& c : worldCanvases) {
    c.batch.Clear();
    spareCanvases.push_back(std::move(c));
  }
  worldCanvases.clear();  // keeps its own capacity too
  screenUI.Clear();
}

}  // namespace eng
