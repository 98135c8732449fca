/*
 * Collects the geometry of each visible graphic, then emits it again grouped by texture and clip.
 * Vertices go straight into the output in hierarchy order, while indices wait in scratch_ and are
 * copied out in sorted order, so regrouping moves indices only. ComputeDepths needs the complete
 * element list, and its depths limit how far the sort may move a widget. The member vectors are
 * working storage reused by every Build, so one batcher cannot run two builds at once.
 */
#include "engine/ui/UIBatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Growth.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UITree.h"

namespace eng {

// The address makes this value differ between runs, so it only identifies a graphic while that
// graphic lives.
uint64_t UIBatcher::WidgetId(const Graphic& g) {
  const GameObject* o = g.gameObject();
  const uint64_t id = o ? o->id() : 0;
  // Ids count up from 1; a graphic's address keeps two on one object apart.
  return id == 0 ? 0 : id * 0x9E3779B97F4A7C15ull ^ reinterpret_cast<uintptr_t>(&g);
}

void UIBatcher::Build(const UITree& tree, const UICanvasPass& pass, TextProvider* text, UIBatch& out) {
  out.targetW = pass.targetW;
  out.targetH = pass.targetH;
  elements_.clear();
  scratch_.clear();
  const float s = pass.scale;
  // Canvas design units (y up) to target pixels (y down).
  const Affine2 toPixels{{s, 0.f}, {0.f, -s}, {0.f, pass.size.y * s}};
  // The y flip makes a clip's top edge its pixel origin: at height 1920 and scale 0.5, a clip at y
  // 1720 and 200 tall becomes pixel y 0, 100 tall.
  pixelClips_.clear();
  for (const Rect& c : tree.clips())
    pixelClips_.push_back(Rect{c.x * s, (pass.size.y - c.yMax()) * s, c.w * s, c.h * s});

  UIGeometry geo(out.vertices, scratch_);
  const auto& nodes = tree.nodes();
  for (size_t i = pass.firstNode; i < pass.firstNode + pass.nodeCount; ++i) {
    const UINode& n = nodes[i];
    if (!n.graphic || n.alpha <= 0) continue;
    if (n.clip >= 0 && pixelClips_[static_cast<size_t>(n.clip)].empty()) continue;
    Color mul = n.graphic->stateTint();
    mul.a *= n.alpha;
    const size_t firstVertex = out.vertices.size();
    const uint32_t firstIndex = static_cast<uint32_t>(scratch_.size());
    geo.Begin(toPixels * n.toCanvas, mul);
    n.graphic->Populate(geo, GraphicContext{n.rect, s, text});
    const uint32_t count = static_cast<uint32_t>(scratch_.size()) - firstIndex;
    Rect bounds = geo.bounds();
    if (n.clip >= 0) bounds = bounds.Intersect(pixelClips_[static_cast<size_t>(n.clip)]);
    // Nothing would show, so both buffers are cut back to their sizes before this graphic and no
    // stray geometry remains.
    if (count == 0 || bounds.empty()) {
      out.vertices.resize(firstVertex);
      scratch_.resize(firstIndex);
      continue;
    }
    elements_.push_back(Element{firstIndex, count, geo.texture(), n.clip, bounds, 0, WidgetId(*n.graphic)});
  }

  // With a single texture and clip every depth would be 0 and the sort would change nothing, so
  // both are skipped.
  bool mixed = false;
  for (size_t i = 1; i < elements_.size() && !mixed; ++i)
    mixed = elements_[i].texture != elements_[0].texture || elements_[i].clip != elements_[0].clip;
  order_.resize(elements_.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<uint32_t>(i);
  if (mixed) {
    ComputeDepths(pass.targetW, pass.targetH);
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
      const Element &x = elements_[a], &y = elements_[b];
      if (x.depth != y.depth) return x.depth < y.depth;
      if (x.clip != y.clip) return x.clip < y.clip;
      if (x.texture != y.texture) return x.texture < y.texture;
      // std::sort is not stable; the index as last key keeps hierarchy order among equals.
      return a < b;
    });
  }

  ReserveMore(out.indices, scratch_.size());
  int lastClip = -2;  // never merge into another canvas's last command
  for (uint32_t k : order_) {
    const Element& e = elements_[k];
    // The -2 test comes first, which also keeps back() from being called on an empty list.
    if (lastClip == -2 || out.cmds.back().texture != e.texture || lastClip != e.clip) {
      UIDrawCmd cmd;
      cmd.texture = e.texture;
      cmd.firstIndex = static_cast<uint32_t>(out.indices.size());
      if (e.clip >= 0) {
        const Rect& c = pixelClips_[static_cast<size_t>(e.clip)];
        cmd.scissor = true;
        // Rounded outwards so partly covered pixels stay in: 10.4 to 20.2 gives sx 10 and sw 11.
        cmd.sx = static_cast<int>(std::floor(c.x));
        cmd.sy = static_cast<int>(std::floor(c.y));
        cmd.sw = static_cast<int>(std::ceil(c.xMax())) - cmd.sx;
        cmd.sh = static_cast<int>(std::ceil(c.yMax())) - cmd.sy;
      }
      out.cmds.push_back(cmd);
      lastClip = e.clip;
    }
    // One entry per widget in both lists, so widgets stay distinguishable inside a merged command.
    out.pieces.push_back(static_cast<uint32_t>(out.indices.size()));
    out.pieceWidgets.push_back(e.widget);
    out.indices.insert(out.indices.end(), scratch_.begin() + e.firstIndex,
                       scratch_.begin() + e.firstIndex + e.indexCount);
    out.cmds.back().indexCount += e.indexCount;
  }
}

// Depth: one more than any earlier overlapping widget of another texture or clip, equal to
// earlier overlapping ones of the same. Widgets of one depth never overlap across keys, so
// sorting by (depth, clip, texture) keeps every visible order.
void UIBatcher::ComputeDepths(int targetW, int targetH) {
  cells_.resize(kGrid * kGrid);
  for (auto& c : cells_) c.clear();
  seen_.assign(elements_.size(), 0);
  const float cw = std::max(1, targetW) / static_cast<float>(kGrid);
  const float ch = std::max(1, targetH) / static_cast<float>(kGrid);
  // Clamping puts bounds beyond the target into the border cells, so overlapping widgets still
  // share a cell there.
  auto cell = [](float v, float size) {
    return std::clamp(static_cast<int>(std::floor(v / size)), 0, kGrid - 1);
  };
  for (size_t i = 0; i < elements_.size(); ++i) {
    Element& e = elements_[i];
    const int x0 = cell(e.bounds.x, cw), x1 = cell(e.bounds.xMax(), cw);
    const int y0 = cell(e.bounds.y, ch), y1 = cell(e.bounds.yMax(), ch);
    // Stamps start at 1 because seen_ is filled with 0; each earlier widget is tested once even
    // when it shares several cells.
    const uint32_t stamp = static_cast<uint32_t>(i) + 1;
    for (int cy = y0; cy <= y1; ++cy)
      for (int cx = x0; cx <= x1; ++cx) {
        auto& list = cells_[static_cast<size_t>(cy * kGrid + cx)];
        for (uint32_t j : list) {
          if (seen_[j] == stamp) continue;
          seen_[j] = stamp;
          const Element& o = elements_[j];
          if (!o.bounds.Overlaps(e.bounds)) continue;
          const bool same = o.texture == e.texture && o.clip == e.clip;
          // Two separate panels of one texture, each followed by its label of another, get depths
          // 0, 1, 0, 1 and, under one clip, sort into two draws instead of four.
          e.depth = std::max(e.depth, o.depth + (same ? 0 : 1));
        }
        // Added after the scan, so the widget never meets itself and the list does not grow while
        // being iterated.
        list.push_back(static_cast<uint32_t>(i));
      }
  }
}

}  // namespace eng
