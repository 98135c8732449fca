#pragma once
// A world with a UI system and a screen canvas, and a text provider that makes up sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/FrameData.h"
#include "engine/render/TextProvider.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"

namespace uitest {

// Glyphs half as wide as the pixel size, lines 1.25 times as tall; one texture per string.
class FakeTextProvider : public eng::TextProvider {
 public:
  eng::TextImage Get(const eng::TextKey& key) override {
    ++gets;
    last = key;
    eng::TextImage img = Size(key);
    auto [it, added] = ids_.try_emplace(key.text, static_cast<eng::TextureId>(100 + ids_.size()));
    img.texture = it->second;
    return img;
  }
  eng::TextImage Measure(const eng::TextKey& key) override {
    ++measures;
    return Size(key);
  }
  eng::TextureId IdOf(const std::string& text) const { return ids_.at(text); }
  int gets = 0, measures = 0;
  eng::TextKey last;

 private:
  static eng::TextImage Size(const eng::TextKey& key) {
    int width = static_cast<int>(key.text.size()) * key.pixelSize / 2;
    int lines = 1;
    if (key.wrapWidth > 0 && width > key.wrapWidth) {
      lines = (width + key.wrapWidth - 1) / key.wrapWidth;
      width = key.wrapWidth;
    }
    return eng::TextImage{0, width, lines * key.pixelSize * 5 / 4};
  }
  std::map<std::string, eng::TextureId> ids_;
};

struct UIFixture : ::testing::Test {
  eng::World world;
  eng::UISystem* ui = nullptr;
  eng::Canvas* canvas = nullptr;
  eng::GameObject* root = nullptr;
  FakeTextProvider text;
  eng::FrameData frame;

  void SetUp() override {
    eng::Log::SetQuiet(true);
    ui = world.AddSystem<eng::UISystem>(world);
    ui->SetViewport(1080, 1920);
    canvas = eng::ui::MakeCanvas(world, "Canvas");
    root = canvas->gameObject();
  }
  void Collect(int w = 1080, int h = 1920) {
    frame.Clear();
    ui->Collect(frame, w, h);
  }
  void Frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  eng::Image* Panel(const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                    eng::GameObject* parent = nullptr) {
    return eng::ui::MakePanel(parent ? parent : root, name, eng::ui::Place::Center(size, pos),
                              eng::Color::White());
  }
  // Pixel centre of a screen point given in canvas design units (y up) at 1080 x 1920.
  static eng::Vec2 Px(float x, float yUp) { return {x, 1920.f - yUp}; }
};

// Pixel bounds of a range of vertices.
inline eng::Rect Bounds(const std::vector<eng::UIVertex>& v, size_t first = 0, size_t count = SIZE_MAX) {
  count = std::min(count, v.size() - first);
  if (count == 0) return {};
  float x0 = v[first].x, y0 = v[first].y, x1 = x0, y1 = y0;
  for (size_t i = first; i < first + count; ++i) {
    x0 = std::min(x0, v[i].x);
    x1 = std::max(x1, v[i].x);
    y0 = std::min(y0, v[i].y);
    y1 = std::max(y1, v[i].y);
  }
  return eng::Rect{x0, y0, x1 - x0, y1 - y0};
}

// Summed area of the batch's triangles, in square pixels.
inline float TriangleArea(const eng::UIBatch& b) {
  float area = 0;
  for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
    const eng::UIVertex &p = b.vertices[b.indices[i]], &q = b.vertices[b.indices[i + 1]],
                        &r = b.vertices[b.indices[i + 2]];
    area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return area;
}

}  // namespace uitest
