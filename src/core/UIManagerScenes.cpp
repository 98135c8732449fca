// Scene changes, menus, level progression and the week.
#include <algorithm>
#include <optional>

#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "core/TradeLevel.h"
#include "core/UIManager.h"
#include "core/UIManagerParts.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "services/Services.h"

namespace tt {
using uim::Click;
using uim::Show;

// --- fades ---

void UIManager::FadeOut() {
  eng::Image* f = ui.fader;
  // Without a fader there is no tween to wait for, so the scene loads at once.
  if (!f) {
    LoadScene();
    return;
  }
  f->gameObject()->SetActive(true);
  f->raycastTarget = true;  // no taps get through while the screen goes dark
  // The load hangs on the end of this tween. Its id lets SelectScene stop it when another scene is
  // chosen within the half second.
  eng::Tweens::To(
      f->gameObject(), [f] { return f->color; }, [f](eng::Color c) { f->color = c; }, eng::Color(0, 0, 0, 1),
      0.5f)
      .SetId("fade")
      .OnComplete([this] { LoadScene(); });
}

void UIManager::FadeIn() {
  eng::Image* f = ui.fader;
  if (!f) return;
  f->gameObject()->SetActive(true);
  f->raycastTarget = true;
  // Starts from full black whatever the colour was, so a load that had no fade-out looks the same.
  f->color = eng::Color(0, 0, 0, 1);
  eng::Tweens::To(
      f->gameObject(), [f] { return f->color; }, [f](eng::Color c) { f->color = c; }, eng::Color(0, 0, 0, 0),
      0.5f)
      .SetId("fade")
      .OnComplete([f] {
        // A transparent image would still catch taps, so the cover is switched off once the scene
        // is visible.
        f->raycastTarget = false;
        f->gameObject()->SetActive(false);
      });
}

void UIManager::LoadScene() {
  // The bar sits on the persistent canvas and would stay over the next scene, so it is hidden for
  // every target but gameplay, even if it was shown just before.
  if (sceneToLoad != static_cast<int>(Scenes::Gameplay)) Show(ui.myMoneyBar, false);
  world().LoadScene(sceneToLoad);
}

void UIManager::SelectScene(int newScene) {
  if (!world().HasScene(newScene)) {
    std::string_view name = newScene >= 0 && newScene < kSceneCount ? kSceneNames[newScene] : "unknown";
    eng::Log::Warn("scene {} ({}) is not part of this build; staying here", newScene, name);
    return;
  }
  // Set before FadeOut, which loads this scene immediately when there is no fader.
  sceneToLoad = newScene;
  // Ends a fade still running in either direction, so that two tweens do not drive the fader's
  // colour at once.
  eng::World::Current().GetSystem<eng::TweenManager>()->Kill("fade");
  FadeOut();
  Click(haptics);
}

void UIManager::LoadGamePlay() { SelectScene(static_cast<int>(Scenes::Gameplay)); }

void UIManager::GoHome() {
  Click(haptics);
  TurnUIOff();
  SelectScene(static_cast<int>(Scenes::Home));
}

void UIManager::OpenCharShop() {
  Click(haptics);
  TurnUIOff();
  SelectScene(static_cast<int>(Scenes::CharShop));
}

// The stats panel or the invest menu is left for a shop: both close (they are persistent and
// would stay over the shop) and end their pop-up, or Play would stay refused on return.
void UIManager::LeaveStats() {
  CloseStats();
  Show(ui.investObject, false);
}

void UIManager::OpenBitcoinShop() {
  Click(haptics);
  TurnUIOff();
  LeaveStats();
  ShowMoneyBar();
  SelectScene(static_cast<int>(Scenes::BitcoinMining));
}

void UIManager::OpenCityView() {
  Click(haptics);
  TurnUIOff();
  LeaveStats();
  SelectScene(static_cast<int>(Scenes::CityView));
}

void UIManager::OpenBoatShop() {
  Click(haptics);
  TurnUIOff();
  LeaveStats();
  SelectScene(static_cast<int>(Scenes::BoatShop));
}

void UIManager::OpenPlaneShop() {
  Click(haptics);
  TurnUIOff();
  LeaveStats();
  SelectScene(static_cast<int>(Scenes::PlaneShop));
}

void UIManager::OpenMachineShop() {
  if (!TradeLevel::current) return;
  Click(haptics);
  TurnUIOff();
  LeaveStats();
  TradeLevel::current->OpenMachineShop();
}

void UIManager::ChooseCharacter() {
  // The forced choice comes once: SetChoosingCharacterOff stores charChosen, and from then on this
  // returns here.
  if (Prefs().GetInt("charChosen", 0) != 0) return;
  TurnUIOff();
  // Raised before the load, so it is already set when the shop scene opens.
  isChoosingChar = true;
  SelectScene(static_cast<int>(Scenes::CharShop));
}

void UIManager::SetChoosingCharacterOff() {
  Prefs().SetInt("charChosen", 1);
  Prefs().Save();
  isChoosingChar = false;
}

// --- after every load ---

void UIManager::OnSceneLoaded(int buildIndex) {
  tradeScreenReady = false;
  gameOver = true;
  tradeStarted = false;
  currentScene = static_cast<Scenes>(buildIndex);
  LoadPersistentState();
  // Whatever a bonus game left waiting (a triple's listener, its count-up, the repeat offer)
  // ends with its scene.
  onRewardComplete_ = nullptr;
  onRewardCompleteOwner_ = nullptr;
  bonusRewardText = nullptr;
  bonusTripleCounting = false;
  bonusSettled = bonusDecided = false;
  ToggleRepeatBonusLevelButton(false);
  // The bonus payout's latch counts per bonus game: free money taken at the desk before it
  // must not swallow the game's reward.
  if (IsBonusScene(currentScene)) moneyCollected = false;
  if (currentScene == Scenes::Gameplay) SetupGameplayScene();
  FadeIn();
}

void UIManager::SetupGameplayScene() {
  if (freeMoneyRewardAmount == 0) freeMoneyRewardAmount = CalculateFreeMoney();
  Show(ui.rentWindow, false);
  ToggleBtcBar(true);
  clickedNextLevel = false;
  moneyCollected = false;
  totalProfit = 0;
  profit = 0;
  isBought = false;
  ToggleFillBar(false);
  SetTargetProfit();
  CheckTradeMachineUpgrade();
  if (dashboardManager) dashboardManager->CheckAvailableUpgrades();
  FillDayBar();
  TurnUIOn();
  if (popUpOn) {
    // The new machine is shown off in the showroom; the start menu comes back with the camera.
    Show(ui.menus[static_cast<int>(MenuSelect::start)], false);
    if (TradeLevel::current) TradeLevel::current->MoveToUpgradeMachinePosition();
  }
  if (level == 1) {
    if (TradeLevel::current) TradeLevel::current->ShowTutorial(true);
    for (auto* b : ui.otherButtons) Show(b, false);
  }
  ShowFreeMoneyRewardButton(true);
  WarnIfSavesFail();
  if (!returnedToGame) ReturnToGame();
  if (!popUpOn && Prefs().GetInt("review", 0) == 0) {
    if (level == 2) {
      eng::Log::Info("Request Review");
      RateButton();
    } else if (level == 3) {
      eng::Log::Info("Launch Review");
      if (hasReviewTicket) StartRoutine(LaunchReviewAtLevel3());
    }
  }
}

void UIManager::WarnIfSavesFail() {
  if (savesWarned_ || !Prefs().SavesFailing() || !ui.saveWarning) return;
  savesWarned_ = true;  // once a run: the game keeps trying to save meanwhile
  Show(ui.saveWarning, true);
  Invoke("HideSaveWarning", 5.f, [this] { Show(ui.saveWarning, false); });
}

// --- menus ---

void UIManager::ToggleMenu(MenuSelect m) {
  menuSelect = m;
  for (auto* menu : ui.menus) Show(menu, false);
  Show(ui.menus[static_cast<int>(m)], true);
  Show(ui.resultWindow, m == MenuSelect::endWin || m == MenuSelect::endLose);
  UpdateMenu(m);
  ShowStake();
}

void UIManager::UpdateMenu(MenuSelect m) {
  switch (m) {
    case MenuSelect::start:
      if (ui.levelText) {
        Show(ui.levelText->gameObject(), true);
        ui.levelText->text = Phrase("Day", "Day") + " " + std::to_string(level);
      }
      if (currentScene == Scenes::Gameplay && TradeLevel::current) TradeLevel::current->ToggleConfetti(false);
      break;
    case MenuSelect::gameplay:
      if (ui.levelText) Show(ui.levelText->gameObject(), false);
      ShowMoneyBar();
      break;
    case MenuSelect::endWin:
      ResultWindow(true);
      if (ui.levelText) Show(ui.levelText->gameObject(), true);
      LogAchieveLevelEvent(level);
      level += 1;
      weekDay = weekDay % 6 + 1;
      SaveWonLevel();
      eng::Log::Info("Level Increased");
      break;
    case MenuSelect::endLose:
      ResultWindow(false);
      if (ui.levelText) Show(ui.levelText->gameObject(), true);
      break;
  }
}

void UIManager::TurnUIOn() {
  ToggleMenu(MenuSelect::start);
  // Level 1 is the first trade alone: its start menu has no side buttons, also after a window.
  for (auto* b : ui.otherButtons) Show(b, level != 1);
  if (ChinaVersion && ui.otherButtons.size() > 1) Show(ui.otherButtons[1], false);
  ShowMoneyBar();
}

// menuSelect keeps its value although no menu is visible. The bitcoin bar goes too, and TurnUIOn
// does not bring it back; that takes ToggleBtcBar(true).
void UIManager::TurnUIOff() {
  for (auto* menu : ui.menus) Show(menu, false);
  Show(ui.myMoneyBar, false);
  Show(ui.myBtcBar, false);
}

void UIManager::ToggleClickBlockerOff() { Show(ui.clickBlocker, false); }

// --- levels ---

Scenes UIManager::BonusSceneFor(int32_t lvl) const {
  // The two branches differ in value category, so the result is a temporary copy whose life the
  // reference extends to the end of the function.
  const auto& rot =
      bonusScenes.empty() ? std::vector<Scenes>(kBonusRotation.begin(), kBonusRotation.end()) : bonusScenes;
  // One entry further per bonus level: level 10 asks for entry 2, level 15 for entry 3, and the
  // remainder wraps it to the length of the list.
  return rot[static_cast<size_t>(lvl / 5) % rot.size()];
}

void UIManager::PlayGame() {
  if (weekDay == 6 || popUpOn) return;
  const bool bonus = level >= 10 && level % 5 == 0;
  if (!bonus && !TradeLevel::current) {
    eng::Log::Warn("no trade level controller in this scene; play does nothing");
    return;
  }
  tradeStarted = true;
  Click(haptics);
  TurnUIOff();
  ShowFreeMoneyRewardButton(false);
  ToggleBtcBar(false);
  moneyAtStart = longMoney;
  if (!bonus) {
    bonusScenePlaying = false;
    TradeLevel::current->StartGame();
    gameOver = false;
  } else {
    Show(ui.myMoneyBar, false);
    bonusScenePlaying = true;
    SelectScene(static_cast<int>(BonusSceneFor(level)));
  }
  Services::analytics().ProgressionEvent(IAnalytics::Progression::Start, "Level" + std::to_string(level),
                                         std::nullopt);
}

void UIManager::IncreaseLevel() {
  LogAchieveLevelEvent(level);
  AFLevelAchieved(level);
  level += 1;
  eng::Log::Info("Level Increased");
  weekDay = weekDay % 6 + 1;
  SaveGameInfo();
  Prefs().Backup();
}

void UIManager::PassToNextLevel() {
  Invoke("DelayedNextLevel", 0.5f, [this] { DelayedNextLevel(); });
}

void UIManager::DelayedNextLevel() {
  Click(haptics);
  // The load rereads the progress from the store, so it has to be there first.
  SaveGameInfo();
  SelectScene(static_cast<int>(Scenes::Gameplay));
}

// --- the week ---

void UIManager::FillDayBar() {
  if (ui.weekText) ui.weekText->text = Phrase("week", "Week") + " " + std::to_string(level / 6 + 1);
  // The weekday as a count of the week, with its segment lit: the title alone says "Day".
  if (ui.dayText) ui.dayText->text = std::to_string(weekDay) + "/6";
  for (size_t i = 0; i < ui.dayLit.size(); ++i) Show(ui.dayLit[i], static_cast<int32_t>(i) + 1 == weekDay);
  eng::Image* fill = ui.dayBarFill;
  if (!fill) return;
  fill->fillAmount = std::clamp((weekDay - 1) / 6.f, 0.f, 1.f);
  auto tweenFill = [fill](float to, float seconds) {
    return eng::Tweens::To(
        fill->gameObject(), [fill] { return fill->fillAmount; }, [fill](float v) { fill->fillAmount = v; },
        to, seconds);
  };
  if (weekDay == 6) {
    // Pay day: the rent first when there is any; without, the week closes at once.
    if (dashboardManager && dashboardManager->GetWeeklyProfitAmount() > 0 && ui.rentWindow) {
      ShowRentCollectionWindow();
      return;
    }
    tweenFill(1.f, 0.5f).OnComplete([this] { AnimateShopImage(); });
  } else {
    tweenFill(weekDay / 6.f, 1.f);
  }
}

void UIManager::AnimateShopImage() {
  // Without the image there is no animation to wait for, and the week must still move on.
  if (!ui.shopImage) {
    OpenShop();
    return;
  }
  eng::Tweens::PunchScale(ui.shopImage->transform, eng::Vec3(0.5f), 1.f, 10, 1.f).OnComplete([this] {
    OpenShop();
  });
}

void UIManager::OpenShop() {
  // Day 6 wraps to 1 and is saved before the scene changes; otherwise the load would read day 6
  // back and run pay day again.
  weekDay = weekDay % 6 + 1;
  SaveGameInfo();
  isWeekend = true;
  if (world().HasScene(static_cast<int>(Scenes::Home))) {
    GoHome();
  } else {
    // No home to spend the weekend in yet: the new week starts at the desk.
    isWeekend = false;
    LoadGamePlay();
  }
}

}  // namespace tt
