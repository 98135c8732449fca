// Ticker Tycoon: picks the backends and hands the game's scenes to the app.
#include <charconv>
#include <string>
#include <tuple>

#include "core/SaveTransfer.h"
#include "engine/app/App.h"
#include "engine/app/BenchStats.h"
#include "engine/platform/sdl/SdlAudioOutput.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/gles3/Gles3Renderer.h"
#include "engine/render/null/NullRenderer.h"
#include "scenes/GameScenes.h"
#include "services/ServiceConfig.h"

// Fills a table of backend factories, registers the game's command-line flags and gives control to
// the app, whose result becomes the exit code. The flag callbacks only check and store values; the
// work they ask for happens later, once the app runs.
int main(int argc, char** argv) {
  // Read before anything else, so that the time passed to Main covers the whole start-up.
  const double start = eng::BenchStats::NowMs();
  eng::AppBackends b;
  // Each backend is a factory rather than an object, so building this table opens no window,
  // graphics context or audio device.
  b.platform = [] { return std::make_unique<eng::SdlPlatform>(); };
  b.renderer = [](std::string& err) -> std::unique_ptr<eng::Renderer> {
    auto r = std::make_unique<eng::Gles3Renderer>();
    // A renderer that fails to open is destroyed here and null is returned; err is handed to Open
    // to carry the reason.
    if (!r->Open(err)) return nullptr;
    return r;
  };
  b.headlessRenderer = [](std::string&) -> std::unique_ptr<eng::Renderer> {
    return std::make_unique<eng::NullRenderer>();
  };
  b.audio = [] { return std::make_unique<eng::SdlAudioOutput>(); };
  b.dataDir = [](const std::string& org, const std::string& app) { return eng::DefaultDataDir(org, app); };
  // Static, so the captureless beforeStart lambda can name them and the pointers held by the flag
  // callbacks stay valid. They are still empty when the app is constructed and are read only when
  // beforeStart runs.
  static std::string exportSave, importSave;
  eng::App app({.org = "TickerTycoon",
                .name = "TickerTycoon",
                .title = "Ticker Tycoon",
                .setup = tt::SetupGame,
                .beforeStart = [](eng::App& a) { return tt::SaveTransfer::RunCommandLine(a.prefs(), exportSave, importSave); },
                .escapeQuits = false},
               std::move(b));
  // Both flags share one callback that differs only in its target. The tuples are temporaries, but
  // path is copied into the lambda and points to a static string, so it outlives the loop.
  for (auto [flag, path, help] :
       {std::tuple{"--export-save", &exportSave, "write the whole save to FILE (JSON) and exit"},
        std::tuple{"--import-save", &importSave, "replace the save by FILE after checking it whole, then exit"}})
    app.commandLine().AddFlag({.name = flag,
                               .takesValue = true,
                               .valueName = "FILE",
                               .help = help,
                               .onSeen = [path](const std::string& v, std::string& err) {
                                 // Both strings start out empty, so an empty name would look the
                                 // same as a flag that was not given.
                                 if (v.empty()) {
                                   err = "expected a file name";
                                   return false;
                                 }
                                 *path = v;
                                 return true;
                               }});
  app.commandLine().AddFlag({.name = "--lang",
                             .takesValue = true,
                             .valueName = "CODE",
                             .help = "language of the texts for this run (en, de, es, fr; default: the saved choice, else the system's)",
                             .onSeen = [](const std::string& v, std::string& err) {
                               if (v.empty()) {
                                 err = "expected a language code";
                                 return false;
                               }
                               // Stored as typed: only emptiness is checked here, not whether
                               // texts exist for the code.
                               tt::g_language = v;
                               return true;
                             }});
  app.commandLine().AddFlag({.name = "--ads",
                             .takesValue = true,
                             .valueName = "MODE",
                             .help = "how rewarded videos behave: available, unavailable, abandon or fail",
                             .onSeen = [](const std::string& v, std::string& err) {
                               // The parser is handed the global mode to fill, and its result
                               // decides whether the flag is accepted.
                               if (tt::ParseAdsMode(v, tt::g_adsMode)) return true;
                               err = "expected available, unavailable, abandon or fail";
                               return false;
                             }});
  app.commandLine().AddFlag({.name = "--autoplay",
                             .takesValue = true,
                             .valueName = "N",
                             .help = "let the bot play N levels with the player's taps, then quit",
                             .onSeen = [](const std::string& v, std::string& err) {
                               // The whole value, digits only: "5abc", "3.9", " 2" and "+2" are refused.
                               int n = 0;
                               auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                               // Parsing stops at the first character that is not part of the
                               // number, so end must reach the end of the text: "5abc" yields 5
                               // but stops at "a". A number too large for int sets ec, and "-3"
                               // parses but fails the test for a positive count.
                               if (v.empty() || ec != std::errc() || end != v.data() + v.size() || n <= 0) {
                                 err = "expected a number of levels above 0";
                                 return false;
                               }
                               tt::g_autoplayLevels = n;
                               return true;
                             }});
  // An installed game carries its assets beside it; a build tree uses the source folder.
  tt::ServiceConfig::UseAssetDirNear(eng::ProgramDir());
  // Flags must be registered before this call, which receives the arguments. The asset folder is
  // also chosen first, so it is already set when the game's setup runs.
  return app.Main(argc, argv, start);
}
