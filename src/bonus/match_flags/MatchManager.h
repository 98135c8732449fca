#pragma once
// Match flags to currency: three flags on the left, three banknotes on the right. The player
// presses a picture and drags a line to a picture on the other side; three lines with every
// flag on its country's note win. It cannot be lost; a skip for a video shows after 5 s.
//
// Pictures 0-2 are the flags, 3-5 the notes. connectionDict maps a picture to the line it is on
// (kNone: none), lineDict a line to whether it is complete.
//
//   auto* game = w.Create("MatchManager")->AddComponent<MatchManager>();
//   game->flags[i] = CurrencyArt::BuildFlag(...); game->lines[i] = ...; game->CreateMatches();
#include <array>
#include <cstdint>
#include <vector>

#include "bonus/shell/BonusController.h"
#include "bonus/shell/CurrencyArt.h"

namespace eng {
class Input;
class LineRenderer;
}  // namespace eng

namespace tt {

class MatchManager : public BonusController {
 public:
  static MatchManager* instance;

  static constexpr int kPictures = 6, kLines = 3;
  static constexpr int kNone = -1;

  // Scene data.
  const CurrencyCatalogue* items = nullptr;  // null: the game's catalogue
  std::array<eng::Vec3, kPictures> attachmentPoints{};
  std::array<CurrencyArt::Flag, 3> flags;  // pictures 0-2
  std::array<CurrencyArt::Note, 3> notes;  // pictures 3-5
  std::array<eng::LineRenderer*, kLines> lines{};

  // State.
  eng::Vec3 lineStart{0.f}, lineFinish{0.f};
  int32_t numberOfSelection = 3;
  int32_t holdIndex = kNone;
  int32_t lineIndex = 0;
  bool holdStarted = false;
  float planeZ = 0;
  bool isGameOver = false;
  int32_t side = 0;
  bool isStarted = false;
  std::vector<int32_t> countryList;  // the country of flag i
  std::vector<int32_t> moneyList;    // the catalogue index of note position j
  std::array<int32_t, kPictures> connectionDict{};
  std::array<bool, kLines> lineDict{};

  MatchManager();

  const CurrencyCatalogue& Catalogue() const;
  // Deals three distinct countries (three of USA, Canada, Europe, UK and at most one other)
  // and a note of each, then paints the pictures. Only countries with notes are dealt.
  void CreateMatches();
  void PlaceSprites();
  // A press on picture data.
  void ClickedObject(int data);
  // The pointer over picture data during a press.
  void AttachToPoint(int data);
  void StartSorting();
  // Every line drawn: the win when all pairs are right, else nothing.
  void EndGame();
  bool CheckPairs() const;
  // The catalogue index of the note at picture p (3-5), the country of flag p (0-2).
  int NoteAt(int p) const { return moneyList[static_cast<size_t>(p - 3)]; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void OnEndLevel(bool success) override;

 private:
  void GetInput();
  void ShowLine(int i, bool on);
  void SetLineEnd(int i, int end, eng::Vec3 p);
  eng::Input* input_ = nullptr;
};

}  // namespace tt
