// UI: laying out and batching a busy 200-widget screen, the work done for every frame.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/FrameData.h"
#include "engine/render/TextProvider.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"

namespace {

// Fixed-size glyphs; one texture per distinct string, as a real text cache would give.
class FixedTextProvider : public eng::TextProvider {
 public:
  eng::TextImage Get(const eng::TextKey& key) override {
    eng::TextImage img = Measure(key);
    auto it = ids_.find(key.text);
    if (it == ids_.end()) it = ids_.emplace(key.text, static_cast<eng::TextureId>(ids_.size() + 1)).first;
    img.texture = it->second;
    return img;
  }
  eng::TextImage Measure(const eng::TextKey& key) override {
    return {0, static_cast<int>(key.text.size()) * key.pixelSize / 2, key.pixelSize * 5 / 4};
  }

 private:
  std::unordered_map<std::string, eng::TextureId> ids_;
};

// 40 shop cards of five widgets: a rounded shadowed panel, a circle icon, a best-fit title, and a
// raised button with its label.
void BuildScreen(eng::World& world) {
  using namespace eng;
  Canvas* canvas = ui::MakeCanvas(world, "Canvas");
  GameObject* root = canvas->gameObject();
  for (int i = 0; i < 40; ++i) {
    const float x = (i % 4) * 260.f + 20, y = -20.f - (i / 4) * 190.f;
    Image* card =
        ui::MakePanel(root, "Card" + std::to_string(i), ui::Place::At(ui::kTopLeft, {x, y}, {240, 170}),
                      Color::Hex(0xFFFFFF, 0.96f), 36);
    card->shadow = Image::Shadow{Color::Hex(0x000000, 0.25f), {0, -10}, 24, 0};
    GameObject* c = card->gameObject();
    ui::MakeCircle(c, "Icon", ui::Place::At(ui::kTopLeft, {10, -10}, {60, 60}), Color::Hex(0xFFC83D));
    ui::MakeText(c, "Title", ui::Place::TopBand(60, 10, 10), "Item " + std::to_string(i),
                 {.size = 38, .color = Color::Hex(0x23324A), .bestFit = true, .minSize = 20});
    ui::MakeButton(c, "Buy", ui::Place::BottomBand(70, 10, 10), "BUY",
                   {.color = Color::Hex(0x2ECC71),
                    .radius = 20,
                    .edgeColor = Color::Hex(0x1E9E55),
                    .edgeHeight = 6,
                    .label = {.size = 38, .bold = true}});
  }
}

void BM_UILayoutBatch200(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::World world;
  auto* ui = world.AddSystem<eng::UISystem>(world);
  FixedTextProvider text;
  ui->SetTextProvider(&text);
  BuildScreen(world);
  eng::FrameData frame;
  for (auto _ : state) {
    frame.Clear();
    ui->Collect(frame, 1080, 2340);
    benchmark::DoNotOptimize(frame.screenUI.indices.data());
  }
  state.counters["draws"] = static_cast<double>(ui->lastDrawCalls());
  state.counters["vertices"] = static_cast<double>(frame.screenUI.vertices.size());
}
BENCHMARK(BM_UILayoutBatch200);

// A press: lays the screen out again and finds the top-most widget under the finger.
void BM_UIRaycast200(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::World world;
  auto* ui = world.AddSystem<eng::UISystem>(world);
  ui->SetViewport(1080, 2340);
  BuildScreen(world);
  for (auto _ : state) benchmark::DoNotOptimize(ui->Raycast({900, 1500}));
}
BENCHMARK(BM_UIRaycast200);

}  // namespace
