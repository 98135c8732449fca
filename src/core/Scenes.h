#pragma once
// Build indexes of every scene of the game, and the four menus of the trade desk.
#include <array>
#include <string_view>

namespace tt {

enum class Scenes : int {
  None = 0,
  Gameplay = 1,
  Home = 2,
  HouseShop = 3,
  CarShop = 4,
  PlaneShop = 5,
  InfoTheft = 6,
  UploadVirus = 7,
  CharShop = 8,
  BlingShop = 9,
  BoatShop = 10,
  BitcoinMining = 11,
  SortMoney = 12,
  CityView = 13,
  UntangleGraph = 14,
  RotateGraph = 15,
  GraphRace = 16,
  ChooseCharacter = 17,
  MatchFlagCurrency = 18,
  HighestValueCurrency = 19,
  SafeCrack = 20,
  FakeMoney = 21,
};

inline constexpr int kSceneCount = 22;

// The name each scene is registered under (scripts use these names).
inline constexpr std::array<std::string_view, kSceneCount> kSceneNames = {
    "None",      "Gameplay",      "Home",          "HouseShop",   "CarShop",         "PlaneShop",
    "InfoTheft", "UploadVirus",   "CharShop",      "BlingShop",   "BoatShop",        "BitcoinMining",
    "SortMoney", "CityView",      "UntangleGraph", "RotateGraph", "GraphRace",       "ChooseCharacter",
    "MatchFlagCurrency", "HighestValueCurrency", "SafeCrack", "FakeMoney"};

inline constexpr std::string_view SceneName(Scenes s) { return kSceneNames[static_cast<int>(s)]; }

// The bonus rotation: level L (10 or more, divisible by 5) plays entry floor(L / 5) mod 10.
inline constexpr std::array<Scenes, 10> kBonusRotation = {
    Scenes::HighestValueCurrency, Scenes::MatchFlagCurrency, Scenes::UploadVirus, Scenes::InfoTheft,
    Scenes::UntangleGraph,        Scenes::SortMoney,         Scenes::GraphRace,   Scenes::RotateGraph,
    Scenes::SafeCrack,            Scenes::FakeMoney};

inline constexpr bool IsBonusScene(Scenes s) {
  for (Scenes b : kBonusRotation)
    if (b == s) return true;
  return false;
}

enum class MenuSelect : int { start = 0, gameplay = 1, endWin = 2, endLose = 3 };

}  // namespace tt
