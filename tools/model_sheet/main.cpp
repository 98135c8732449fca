// Renders every catalogue item's model into one contact-sheet PNG, grouped by catalogue, so
// the models can be checked side by side at a glance:
//   tt_model_sheet [--out FILE]    (default /tmp/model-sheet.png)
// Always offscreen; each tile is one frame of the app, read back and pasted into the sheet.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/BenchStats.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "scenes/GameScenes.h"
#include "tools/model_sheet/SheetCapture.h"
#include "tools/model_sheet/SheetPlan.h"

namespace {
constexpr int kItemsPerRow = 10;
}

int main(int argc, char** argv) {
  const double start = eng::BenchStats::NowMs();
  const sheet::TileMetrics metrics;
  std::string out = "/tmp/model-sheet.png";

  eng::AppBackends b;
  b.platform = [] { return std::make_unique<eng::SdlPlatform>(); };
  b.renderer = [](std::string& err) -> std::unique_ptr<eng::Renderer> {
    auto r = std::make_unique<eng::Gles3Renderer>();
    if (!r->Open(err)) return nullptr;
    return r;
  };
  // The run keeps nothing: its preference store and log go to a scratch folder.
  b.dataDir = [](const std::string&, const std::string& app) {
    return (std::filesystem::temp_directory_path() / app).string();
  };

  sheet::SheetPlan plan;
  sheet::SheetResult result;
  eng::App app({.org = "Tools",
                .name = "tt-model-sheet",
                .title = "Model sheet",
                .setup =
                    [&](eng::App& a) {
                      tt::RegisterSceneItemModels();
                      plan = sheet::SheetPlan::Make(kItemsPerRow);
                      a.world()
                          .Create("ModelSheet")
                          ->AddComponent<sheet::SheetCapture>(a, plan, metrics, out, &result);
                    }},
               std::move(b));
  app.commandLine().AddFlag({.name = "--out",
                             .takesValue = true,
                             .valueName = "FILE",
                             .help = "where to write the contact sheet (default /tmp/model-sheet.png)",
                             .onSeen = [&out](const std::string& v, std::string& err) {
                               if (v.empty()) err = "expected a file name";
                               out = v;
                               return !v.empty();
                             }});

  // Offscreen at tile size; the caller's flags come after and may override.
  const std::string window = std::to_string(metrics.width) + "x" + std::to_string(metrics.height);
  std::vector<std::string> args = {argc > 0 ? argv[0] : "tt_model_sheet", "--offscreen", "--window", window};
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  std::vector<char*> cargs;
  for (auto& s : args) cargs.push_back(s.data());

  int rc = app.Main(int(cargs.size()), cargs.data(), start);
  if (plan.tiles.empty()) return rc;  // --help, or a bad flag: nothing ran
  const bool complete = result.written && result.captured == int(plan.tiles.size());
  std::printf("model sheet: %d items in %zu catalogues, %d placeholders, %d/%zu tiles -> %s (%.1f s)\n",
              plan.items, sheet::SheetPlan::Order().size(), plan.placeholders, result.captured,
              plan.tiles.size(), result.written ? out.c_str() : "not written",
              (eng::BenchStats::NowMs() - start) / 1000.0);
  if (rc == 0 && !complete) rc = 1;
  return rc;
}
