// Every text a player reads is in the player's language: each scene is built in English and
// in each other language, and a widget whose words stay the same English in both fails (a
// short list of names that read the same everywhere aside).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GamePrefs.h"
#include "core/Scenes.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "scenes/SceneBuilders.h"
#include "services/Services.h"

using namespace tt;

namespace {

// Words that read the same in every language of the game: names, units and the ticker symbols
// of the decorative quote screens; the languages of the settings window, each in its own name
// (as the words are split at accented letters: "Espa" "ol", "Fran" "ais"); "Standard", which
// German and French share.
const std::set<std::string> kSameEverywhere = {"Bitcoin", "Btc",     "BTC",  "USD", "ETH", "EUR",     "GAS",
                                               "OIL",     "GOLD",    "TSLA", "TOTAL", "Max", "OK",    "Ava",
                                               "English", "Deutsch", "Espa", "ol",    "Fran", "ais", "Standard"};

bool HasWords(const std::string& s) {
  // Words of two letters or more outside the allow-list: "$1.5K", "x2" and "▶" carry none.
  std::string word;
  auto flush = [&] {
    bool counts = word.size() > 1 && !kSameEverywhere.count(word);
    word.clear();
    return counts;
  };
  for (char ch : s + " ") {
    // English is plain ASCII: symbols and accented words are not English words.
    if (std::isalpha(static_cast<unsigned char>(ch))) {
      word += ch;
    } else if (flush()) {
      return true;
    }
  }
  return false;
}

// Numbers masked: amounts drawn at random differ between two builds, the words around them not.
std::string Masked(const std::string& s) {
  std::string out;
  for (char ch : s)
    if (!std::isdigit(static_cast<unsigned char>(ch)) || out.empty() || out.back() != '#')
      out += std::isdigit(static_cast<unsigned char>(ch)) ? '#' : ch;
  return out;
}

std::string PathOf(const eng::GameObject* g) {
  std::string path = g->name;
  for (const eng::GameObject* p = g->parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

// The text of every Text in the world, shown or not, by the path of its object.
std::multimap<std::string, std::string> Texts(eng::World& w) {
  std::multimap<std::string, std::string> out;
  std::vector<eng::Text*> texts;
  for (eng::GameObject* root : w.roots()) root->GetComponentsInChildren(texts, true);
  for (const eng::Text* t : texts) out.emplace(PathOf(t->gameObject()), Masked(t->text));
  return out;
}

// Each scene's texts, built in one language.
std::map<int, std::multimap<std::string, std::string>> BuildAll(const std::string& lang, const std::string& dir) {
  Services::InstallLocal({.language = lang, .dataDir = dir});
  std::map<int, std::multimap<std::string, std::string>> scenes;
  eng::World w;
  w.AddSystem<eng::UISystem>();
  w.AddSystem<eng::Physics>();
  w.AddSystem<eng::TweenManager>();
  w.RegisterScene(static_cast<int>(Scenes::None), "None", BuildStartupScene);
  w.RegisterScene(static_cast<int>(Scenes::Gameplay), "Gameplay", BuildGameplayScene);
  w.RegisterScene(static_cast<int>(Scenes::Home), "Home", BuildHomeScene);
  w.RegisterScene(static_cast<int>(Scenes::ChooseCharacter), "ChooseCharacter", BuildChooseCharacterScene);
  w.LoadScene(static_cast<int>(Scenes::None));
  for (Scenes s : {Scenes::Gameplay, Scenes::Home, Scenes::ChooseCharacter}) {
    w.LoadScene(static_cast<int>(s));
    for (int i = 0; i < 90; ++i) w.Step(1.0 / 60);  // texts set on start and after a load
    scenes[static_cast<int>(s)] = Texts(w);
  }
  return scenes;
}

}  // namespace

TEST(Translation, EveryWidgetOfEveryScenePassesThroughThePhraseTables) {
  eng::Log::SetQuiet(true);
  const std::string dir = (std::filesystem::temp_directory_path() / "tt-translation").string();
  std::filesystem::create_directories(dir);
  eng::PrefStore store;
  store.OpenInMemory();
  InstallPrefs(&store);
  store.SetInt("firstrun", 1);
  store.SetInt("level", 4);
  const auto english = BuildAll("en", dir);
  for (const char* lang : {"de", "es", "fr"}) {
    SCOPED_TRACE(lang);
    const auto other = BuildAll(lang, dir);
    std::vector<std::string> untranslated;
    for (const auto& [scene, texts] : english) {
      const auto& theirs = other.at(scene);
      for (auto it = texts.begin(); it != texts.end();) {
        const auto [lo, hi] = texts.equal_range(it->first);
        const auto [olo, ohi] = theirs.equal_range(it->first);
        std::multiset<std::string> seen;
        for (auto o = olo; o != ohi; ++o) seen.insert(o->second);
        for (auto e = lo; e != hi; ++e)
          if (HasWords(e->second) && seen.count(e->second))
            untranslated.push_back(e->first + " \"" + e->second + "\"");
        it = hi;
      }
    }
    std::string list;
    for (const std::string& u : untranslated) list += "\n  " + u;
    EXPECT_TRUE(untranslated.empty()) << untranslated.size() << " English texts:" << list;
  }
  Services::InstallRecorders();
  InstallPrefs(nullptr);
}
