#pragma once
// Registers every scene of the game with the app and loads the start-up scene.
#include <string>

#include "services/AdsMode.h"

namespace eng {
class App;
class Audio;
class World;
}  // namespace eng

namespace tt {

// The language asked for on the command line (empty: the system's).
extern std::string g_language;
// Levels the autoplay bot plays before quitting (--autoplay N; 0: nobody plays for the player).
extern int g_autoplayLevels;
extern AdsMode g_adsMode;
// The app's mixer, for scenes that play music (null until SetupGame).
extern eng::Audio* g_audio;
void SetupGame(eng::App& app);
// Every scene of the game, the ten bonus games of the rotation among them, by build index.
void RegisterGameScenes(eng::World& w);
// Adds the catalogue models that live outside wealth/ (the trading machines) to ItemModels.
void RegisterSceneItemModels();

}  // namespace tt
