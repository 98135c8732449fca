#include "bonus/match_flags/MatchManager.h"

#include <algorithm>

#include "core/HapticsManager.h"
#include "core/MyExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene3d/LineRenderer.h"

namespace tt {

MatchManager* MatchManager::instance = nullptr;

namespace {
constexpr int kFirstOther = 4, kCountriesEnd = kCountryCount;  // Russia .. Japan
}

MatchManager::MatchManager() {
  rules = {.divisor = 5,
           .onSuccess = BonusRules::Menu::AtOnceBanner,
           .onFailure = BonusRules::Menu::Delayed,
           .successText = "Success!",
           .failureText = "FAILED!",
           .paidDelay = 2.f,
           .unpaidDelay = 0.5f,
           .skipButton = true};
  connectionDict.fill(kNone);
  lineDict.fill(false);
}

const CurrencyCatalogue& MatchManager::Catalogue() const { return items ? *items : CurrencyCatalogue::Get(); }

void MatchManager::Awake() {
  BonusController::Awake();
  instance = this;
}

void MatchManager::OnDestroy() {
  BonusController::OnDestroy();
  if (instance == this) instance = nullptr;
}

void MatchManager::Start() {
  BonusController::Start();
  // The pictures are the start: input counts from the first frame, and the tutorial panel stays
  // up until the game is won (the finger stays hidden).
  MarkStarted();
  gameStarted = isStarted;
  if (tutorialObject) tutorialObject->SetActive(true);
  input_ = world().GetSystem<eng::Input>();
}

void MatchManager::CreateMatches() {
  const CurrencyCatalogue& cat = Catalogue();
  auto has = [&](int c) { return !cat.NotesOf(static_cast<Country>(c)).empty(); };
  // Three of the first four and one of the others, as far as the catalogue has notes for them.
  countryList.clear();
  for (int c = 0; c < kFirstOther; ++c)
    if (has(c)) countryList.push_back(c);
  std::vector<int32_t> others;
  for (int c = kFirstOther; c < kCountriesEnd; ++c)
    if (has(c)) others.push_back(c);
  if (!others.empty()) countryList.push_back(others[static_cast<size_t>(eng::Random::Range(0, int(others.size())))]);
  MyExtensions::Shuffle(countryList);
  if (countryList.size() < static_cast<size_t>(numberOfSelection)) {
    eng::Log::Error("match flags: the catalogue has notes of {} countries, {} are needed", countryList.size(),
                    numberOfSelection);
  }
  countryList.resize(std::min(countryList.size(), static_cast<size_t>(numberOfSelection)));
  // A note of each country, drawn among that country's notes: a draw that cannot miss.
  moneyList.clear();
  for (int32_t c : countryList) moneyList.push_back(cat.DrawNoteOf(static_cast<Country>(c)));
  MyExtensions::Shuffle(moneyList);
  lineDict.fill(false);
  connectionDict.fill(kNone);
  PlaceSprites();
}

void MatchManager::PlaceSprites() {
  const CurrencyCatalogue& cat = Catalogue();
  for (size_t i = 0; i < flags.size() && i < countryList.size(); ++i)
    flags[i].Paint(static_cast<Country>(countryList[i]));
  for (size_t j = 0; j < notes.size() && j < moneyList.size(); ++j)
    notes[j].Paint(cat.items[static_cast<size_t>(moneyList[j])]);
}

void MatchManager::StartSorting() {
  isStarted = true;
  if (auto* h = HapticsManager::instance) h->LightClick();
  gameStarted = true;
}

void MatchManager::ShowLine(int i, bool on) {
  if (i >= 0 && i < kLines && lines[i]) lines[i]->gameObject()->SetActive(on);
}

void MatchManager::SetLineEnd(int i, int end, eng::Vec3 p) {
  if (i < 0 || i >= kLines || !lines[i]) return;
  auto& pts = lines[i]->positions;
  if (pts.size() < 2) pts.resize(2, p);
  pts[static_cast<size_t>(end)] = p;
}

void MatchManager::ClickedObject(int data) {
  if (isGameOver || !IsPlaying() || data < 0 || data >= kPictures) return;
  holdIndex = data;
  if (!isStarted) StartSorting();
  // A picture already on a line takes that whole line back to draw it again.
  if (const int k = connectionDict[data]; k != kNone) {
    lineIndex = k;
    lineDict[k] = false;
    for (int32_t& e : connectionDict)
      if (e == k) e = kNone;
  }
  connectionDict[data] = lineIndex;
  side = data < 3 ? -1 : 1;
  ShowLine(lineIndex, true);
  lineStart = {attachmentPoints[data].x, attachmentPoints[data].y, planeZ};
  lineFinish = lineStart;
  SetLineEnd(lineIndex, 0, lineStart);
  SetLineEnd(lineIndex, 1, lineFinish);
  holdStarted = true;
  if (auto* h = HapticsManager::instance) h->LightClick();
}

void MatchManager::AttachToPoint(int data) {
  if (isGameOver || !holdStarted || data < 0 || data >= kPictures || data == holdIndex) return;
  if ((data < 3 ? -1 : 1) == side) return;
  // A picture owned by another line: that line is taken away.
  if (const int m = connectionDict[data]; m != kNone) {
    ShowLine(m, false);
    lineDict[m] = false;
    for (int p = 0; p < kPictures; ++p)
      if (p != holdIndex && connectionDict[p] == m) connectionDict[p] = kNone;
  }
  connectionDict[data] = lineIndex;
  lineFinish = attachmentPoints[data];
  SetLineEnd(lineIndex, 1, lineFinish);
  holdStarted = false;
  lineDict[lineIndex] = true;
  int next = kNone;
  for (int k = 0; k < kLines; ++k)
    if (!lineDict[k]) next = k;
  if (next == kNone)
    EndGame();
  else
    lineIndex = next;
  if (auto* h = HapticsManager::instance) h->HapticCardEntered();
}

bool MatchManager::CheckPairs() const {
  const CurrencyCatalogue& cat = Catalogue();
  if (countryList.size() < 3 || moneyList.size() < 3) return false;
  for (int i = 0; i < kLines; ++i) {
    int flag = kNone, note = kNone;
    for (int p = 0; p < 3 && flag == kNone; ++p)
      if (connectionDict[p] == i) flag = p;
    for (int p = 3; p < kPictures && note == kNone; ++p)
      if (connectionDict[p] == i) note = p;
    if (flag == kNone || note == kNone) return false;
    if (static_cast<int>(cat.items[static_cast<size_t>(NoteAt(note))].country) != countryList[flag]) return false;
  }
  return true;
}

void MatchManager::EndGame() {
  if (!CheckPairs()) return;  // the lines stay; the player redraws
  isGameOver = true;
  EndLevel(true);
}

void MatchManager::OnEndLevel(bool) {
  isGameOver = true;
  holdStarted = false;
}

void MatchManager::GetInput() {
  if (!input_) return;
  if (input_->held() && holdStarted) {
    eng::Vec3 p;
    if (input_->PointerOnPlane({0, 0, planeZ}, {0, 0, -1}, p)) lineFinish = {p.x, p.y, planeZ};
  }
  if (input_->releasedThisFrame() && holdStarted) {
    holdStarted = false;
    ShowLine(lineIndex, false);
    // Released away from the other side: the pressed picture leaves the hidden line too, so a
    // later press never takes back a line it shares no picture with.
    if (holdIndex != kNone && connectionDict[holdIndex] == lineIndex) connectionDict[holdIndex] = kNone;
  }
}

void MatchManager::Update() {
  if (isGameOver || !IsPlaying()) return;
  GetInput();
  SetLineEnd(lineIndex, 1, lineFinish);
}

}  // namespace tt
