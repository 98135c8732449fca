// The include-arrow check of the source tree, run on small planted trees: it must pass a clean
// tree and fail every kind of arrow pointing the wrong way.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Plants the given path and text pairs as files under a temporary root, runs the layering script
// on that root and returns the script's exit code.
int RunCheck(const std::vector<std::pair<std::string, std::string>>& files) {
  // The process id keeps test processes running at the same time apart. Calls within one process
  // share the folder, so it is emptied first, or files from the previous case would still be
  // there.
  const fs::path root = fs::temp_directory_path() / ("layering-" + std::to_string(::getpid()));
  fs::remove_all(root);
  for (const auto& [path, text] : files) {
    fs::create_directories((root / path).parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // script reads it.
    std::ofstream(root / path) << text << "\n";
  }
  const std::string cmd =
      std::string(TT_SOURCE_DIR) + "/tools/check-layering.sh " + root.string() + " >/dev/null 2>&1";
  // system() returns a wait status, not the exit code, so WEXITSTATUS has to unpack it. A script
  // the shell cannot find gives 127, which fails the 0 cases as well as the 1 cases.
  const int status = std::system(cmd.c_str());
  fs::remove_all(root);
  return WEXITSTATUS(status);
}

}  // namespace

TEST(LayeringCheck, PassesCleanTreesAndFailsPlantedViolations) {
  // Every case starts from these allowed includes. main.cpp names a header that is not planted, so
  // the check must judge the include's path without needing its target.
  const std::pair<std::string, std::string> base[] = {
      {"engine/core/World.h", "#pragma once"},
      {"bonus/shell/BonusController.h", "#include \"engine/core/World.h\""},
      {"bonus/upload_virus/HackingScript.h", "#include \"bonus/shell/BonusController.h\""},
      {"bonus/info_theft/OfficeManager.h", "#include \"bonus/shell/BonusController.h\""},
      {"main.cpp", "#include \"scenes/GameScenes.h\""},
  };
  // Each case adds one file holding one include. The expected exit is 0 for an allowed arrow and 1
  // for a forbidden one: autoplay/AutoplayBot.h passes from scenes/ but fails from
  // bonus/upload_virus/.
  struct Case {
    const char* what;
    const char* path;
    const char* line;
    int exit;
  } cases[] = {
      {"clean tree", "bonus/info_theft/Keys.cpp", "#include \"bonus/info_theft/OfficeManager.h\"", 0},
      {"a game includes another game", "bonus/info_theft/Keys.cpp", "#include \"bonus/upload_virus/HackingScript.h\"", 1},
      {"the shell includes a game", "bonus/shell/Kit.cpp", "#include \"bonus/info_theft/OfficeManager.h\"", 1},
      {"the engine includes a game folder", "engine/core/Thing.cpp", "#include \"bonus/shell/BonusController.h\"", 1},
      {"a game includes the scene builders", "bonus/upload_virus/X.cpp", "#include \"scenes/GameScenes.h\"", 1},
      {"a bonus game uses a character figure", "bonus/info_theft/Guard.cpp", "#include \"wealth/characters/CharacterFigure.h\"", 0},
      {"the scene builders use the bot", "scenes/GameScenes.cpp", "#include \"autoplay/AutoplayBot.h\"", 0},
      {"the core includes wealth", "core/UIManager.cpp", "#include \"wealth/shop/Ownership.h\"", 1},
      {"a service includes the core", "services/Ads.cpp", "#include \"core/UIManager.h\"", 1},
      {"trading includes wealth", "trading/level/GameManager.cpp", "#include \"wealth/catalog/Catalogues.h\"", 1},
      {"wealth includes trading", "wealth/home/HomeManager.cpp", "#include \"trading/rig/CameraScript.h\"", 1},
      {"a bonus game includes the bot", "bonus/upload_virus/Bot.cpp", "#include \"autoplay/AutoplayBot.h\"", 1},
      {"game code includes a GL backend", "wealth/shop/Shop.cpp", "#include \"engine/render/gles3/Gles3Renderer.h\"", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy per case, so a planted violation cannot carry over and fail the next one.
    std::vector<std::pair<std::string, std::string>> files(std::begin(base), std::end(base));
    files.emplace_back(c.path, c.line);
    EXPECT_EQ(RunCheck(files), c.exit);
  }
}
