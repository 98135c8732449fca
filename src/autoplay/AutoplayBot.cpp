#include "autoplay/AutoplayBot.h"

#include <algorithm>

#include "bonus/shell/BonusController.h"
#include "core/AdManager.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/UISystem.h"
#include "trading/level/ExchangeScript.h"
#include "trading/level/GameManager.h"
#include "trading/level/TaxPayScript.h"

namespace tt {
namespace {
constexpr float kTapGap = 0.25f;  // seconds between two taps, as a quick thumb
}

void AutoplayBot::Feed(int type, eng::Vec2 px) {
  auto* input = world().GetSystem<eng::Input>();
  if (!input) return;
  eng::PlatformEvent e;
  e.type = static_cast<eng::PlatformEvent::Type>(type);
  e.x = px.x;
  e.y = px.y;
  e.pointerId = 1;  // a finger, as on a phone
  e.touch = true;
  input->Feed(e);
}

void AutoplayBot::Down(eng::Vec2 px) {
  Feed(eng::PlatformEvent::PointerDown, px);
  fingerAt_ = px;
}

void AutoplayBot::Up() {
  Feed(eng::PlatformEvent::PointerUp, fingerAt_);
  hold_ = Hold::None;
}

bool AutoplayBot::TapWidget(const std::string& name) {
  eng::Vec2 px;
  if (!WidgetCenter(name, px)) return false;
  if (hold_ != Hold::None) Up();
  Down(px);
  hold_ = Hold::Tap;
  cooldown_ = kTapGap;
  return true;
}

bool AutoplayBot::WidgetVisible(const std::string& name) {
  auto* ui = world().GetSystem<eng::UISystem>();
  eng::WidgetInfo info;
  return ui && ui->FindWidget(name, info) && info.visible;
}

bool AutoplayBot::PlayGiftWindow(bool watch) {
  if (!WidgetVisible("GiftPanel")) {
    spun_ = false;
    return false;
  }
  if (!spun_ && TapWidget("openGiftButton")) {
    spun_ = true;
    return true;
  }
  if (watch && TapWidget("accelerateButton")) return true;
  TapWidget("continueButton");
  return true;  // nothing else to tap while the window is up
}

bool AutoplayBot::WidgetCenter(const std::string& name, eng::Vec2& px) {
  auto* ui = world().GetSystem<eng::UISystem>();
  eng::WidgetInfo info;
  if (!ui || !ui->FindWidget(name, info) || !info.visible || !info.projected) return false;
  px = ui->DesignToPixels(eng::Vec2(info.x + info.w * 0.5f, info.y + info.h * 0.5f));
  return true;
}

bool AutoplayBot::ObjectOnScreen(const std::string& name, eng::Vec2& px) {
  eng::GameObject* g = world().Find(name, false);
  eng::Camera* cam = eng::Camera::main();
  auto* input = world().GetSystem<eng::Input>();
  if (!g || !g->activeInHierarchy() || !cam || !input) return false;
  const eng::Vec3 p =
      cam->WorldToScreenPoint(g->transform.position(), input->viewportW(), input->viewportH());
  if (p.z <= 0) return false;
  px = eng::Vec2(p.x, p.y);
  return true;
}

bool AutoplayBot::TapObject(const std::string& name) {
  eng::Vec2 px;
  if (!ObjectOnScreen(name, px)) return false;
  Down(px);
  hold_ = Hold::Tap;
  cooldown_ = kTapGap;
  return true;
}

void AutoplayBot::Press(eng::Vec2 px) {
  if (hold_ != Hold::None) Up();
  Down(px);
  hold_ = Hold::Strategy;
}

void AutoplayBot::MoveTo(eng::Vec2 px) {
  Feed(eng::PlatformEvent::PointerMove, px);
  fingerAt_ = px;
}

void AutoplayBot::Release() {
  if (hold_ != Hold::None) Up();
}

eng::Vec2 AutoplayBot::ScreenSize() const {
  auto* input = world().GetSystem<eng::Input>();
  return input ? eng::Vec2(input->viewportW(), input->viewportH()) : eng::Vec2(540, 960);
}

void AutoplayBot::Report(bool won) {
  UIManager* um = UIManager::instance;
  GameManager* gm = GameManager::instance;
  const int level = um->level - (won ? 1 : 0);  // a win has advanced the level already
  std::string detail;
  if (gm) {
    switch (gm->gameState) {
      case GameState::Tax:
        detail = fmt::format("tax ${} on ${}", -gm->taxPayedAmount, um->targetProfit);
        break;
      case GameState::Exchange:
        detail = fmt::format("exchange ${} at {:+}", um->targetProfit, gm->exchangeBalance);
        break;
      default:
        detail = fmt::format("trade with ${}: profit ${} of ${}", gm->biddingAmount, um->totalProfit,
                             um->targetProfit);
        break;
    }
  }
  eng::Log::Info("autoplay: level {} {}, {}", level, won ? "won" : "lost", detail);
  std::printf("AUTOPLAY level=%d result=%s %s money=$%lld\n", level, won ? "won" : "lost", detail.c_str(),
              static_cast<long long>(um->longMoney));
  std::fflush(stdout);
  ++decided;
}

void AutoplayBot::Update() {
  if (hold_ == Hold::Tap) Up();  // a tap lasts one frame
  cooldown_ = std::max(0.f, cooldown_ - eng::Time::unscaledDeltaTime());
  UIManager* um = UIManager::instance;
  if (!um) return;

  // A decided level: report once; after the last one, quit as soon as its payout is made and
  // the next level's start menu is up.
  const int menu = static_cast<int>(um->menuSelect);
  if (menu != menuSeen_) {
    menuSeen_ = menu;
    if (um->menuSelect == MenuSelect::endWin || um->menuSelect == MenuSelect::endLose)
      Report(um->menuSelect == MenuSelect::endWin);
    else if (um->menuSelect == MenuSelect::start && decided >= levels && quit)
      quit();
  }
  if (CheckStuck()) return;
  // A video plays itself out; nothing to tap meanwhile.
  if (AdManager::instance && AdManager::instance->IsShowing()) return;
  if (IsBonusScene(um->currentScene)) {
    if (cooldown_ <= 0 || hold_ == Hold::Strategy) PlayBonus();
    return;
  }
  if (cooldown_ > 0 || hold_ == Hold::Card) {
    if (hold_ == Hold::Card) {
      auto* atm = GameManager::instance ? GameManager::instance->exchangeScript : nullptr;
      if (!atm || atm->state != ExchangeScript::GameState::InsertCard) Up();
    }
    return;
  }
  if (um->currentScene == Scenes::ChooseCharacter) {
    TapWidget("ChooseMan");
    return;
  }
  // Weekend shopping: from home into a shop, the purchase, and the shop's way back.
  if (shop_.Shopping()) {
    const float wait = shop_.Step(*this, world(), um->currentScene);
    if (wait >= 0) {
      cooldown_ = std::max(cooldown_, wait);
      return;
    }
  }
  // The weekend at home: a look around while the banner plays, now and then a purchase, then
  // back to the desk.
  if (um->currentScene == Scenes::Home) {
    if (!atHome_) {
      atHome_ = true;
      cooldown_ = kWeekendLook;
      if (um->level == homeLevel_) return;  // back from a shop
      homeLevel_ = um->level;
      ++weekends;
      std::printf("AUTOPLAY weekend=%d money=$%lld\n", weekends, static_cast<long long>(um->longMoney));
      std::fflush(stdout);
      return;
    }
    if (shoppedWeekend_ != weekends) {
      shoppedWeekend_ = weekends;
      if (shop_.Plan(um->longMoney)) return;
    }
    TapWidget("BackButton");
    return;
  }
  // A shop the bot did not mean to be in.
  if (um->currentScene == Scenes::CarShop || um->currentScene == Scenes::HouseShop ||
      um->currentScene == Scenes::PlaneShop || um->currentScene == Scenes::BoatShop) {
    TapWidget("BackButton");
    return;
  }
  atHome_ = false;
  if (um->currentScene == Scenes::BitcoinMining) {
    PlayMining();
    return;
  }
  GameManager* gm = GameManager::instance;
  if (!gm || um->currentScene != Scenes::Gameplay) return;
  if (um->popUpOn && TapWidget("CloseUpgradePopUp")) return;
  // Now and then a video: every third level's result, the welcome back, the free money.
  const bool video = AdManager::instance && AdManager::instance->CheckReadiness();
  const bool watch = video && decided % 3 == 0;
  if (um->popUpOn && PlayGiftWindow(watch)) return;
  // Pay day: collect the rent, now and then with the video.
  if (WidgetVisible("RentPanel")) {
    if (!(watch && TapWidget("RentVideoButton"))) TapWidget("CollectWeeklyIncome");
    return;
  }
  if (um->popUpOn && TapWidget(watch ? "WelcomeDoubleButton" : "CloseWelcomeScreen")) return;
  if (um->menuSelect == MenuSelect::endWin || um->menuSelect == MenuSelect::endLose) {
    if (um->clickedNextLevel) return;
    const bool won = um->menuSelect == MenuSelect::endWin;
    if (watch && TapWidget(won ? "rewardButtonWin" : "rewardButtonLose")) return;
    TapWidget("continueButtonObject");
    return;
  }
  if (um->menuSelect == MenuSelect::start) {
    if (watch && decided % 2 == 1 && TapWidget("getFreeMoney")) return;
    if (VisitMining()) return;
    if (!um->tradeStarted) TapWidget("PlayButton");
    return;
  }
  if (um->menuSelect != MenuSelect::gameplay) return;
  switch (gm->gameState) {
    case GameState::Bid:
      // All in behind a video now and then (the choice's video look takes the tap).
      if (!(watch && um->level >= 8 && TapWidget("AllInRv"))) TapWidget("BidHalf");
      break;
    case GameState::Trade:
      Trade();
      break;
    case GameState::Tax:
      if (gm->taxPayScript && !gm->taxPayScript->stop && gm->taxPayScript->time < 0.08f)
        TapWidget("TaxStopButton");
      break;
    case GameState::Exchange: {
      ExchangeScript* atm = gm->exchangeScript;
      if (!atm) break;
      if (atm->state == ExchangeScript::GameState::InsertCard) {
        if (TapObject("Card")) hold_ = Hold::Card;  // keep the finger down until the card is in
      } else if (atm->state == ExchangeScript::GameState::Exchange && !atm->buttonClicked &&
                 atm->rate >= 1.12f) {
        TapObject("ExchangeButton");
      }
      break;
    }
    default:
      break;
  }
}

// Buys after the price turned up from a dip in the lower half of the chart; sells once the
// sale makes what is still missing, or at a turn down with a profit.
void AutoplayBot::Trade() {
  UIManager* um = UIManager::instance;
  GameManager* gm = GameManager::instance;
  if (!um->tradeScreenReady || um->gameOver) return;
  const int64_t price = um->currentPrice;
  if (!prices_.empty() && prices_.back() == price) return;
  prices_.push_back(price);
  if (prices_.size() > 6) prices_.pop_front();
  if (prices_.size() < 3) return;
  const int64_t a = prices_[prices_.size() - 3], b = prices_[prices_.size() - 2], c = prices_.back();
  const bool turnedUp = b <= a && c > b, turnedDown = b >= a && c < b;
  if (!um->isBought) {
    const int64_t maxY = gm->GetMaxY();
    if (turnedUp && c * 2 <= maxY && um->bidMoney >= c && TapObject("BuyButton")) boughtAt_ = c;
    return;
  }
  const int64_t missing = um->targetProfit - um->totalProfit;
  if ((c - boughtAt_ >= missing || (turnedDown && c > boughtAt_)) && TapObject("SellButton")) prices_.clear();
}

}  // namespace tt

namespace tt {

void AutoplayBot::PlayBonus() {
  UIManager* um = UIManager::instance;
  BonusController* c = BonusController::current;
  if (!c) return;
  if (c->IsDecided()) {
    if (hold_ == Hold::Strategy) Up();
    // Once paid the game waits out its delay with the next level already counted: no result
    // to take from it then.
    if (!bonusResult_ && !c->moneyAdded) {
      bonusResult_ = c->Won() ? "won" : "lost";
      bonusLevel_ = um->level;
      bonusScene_ = std::string(SceneName(um->currentScene));
    }
    bonusReward_ = c->rewardMoney;  // the tripled amount once a triple has counted up
    if (c->moneyAdded || um->bonusTripleCounting || !WidgetVisible("BonusContinue")) return;
    // Now and then the triple video, as on the trade levels.
    const bool video = AdManager::instance && AdManager::instance->CheckReadiness();
    if (video && decided % 3 == 0 && c->rewardMoney > 0 && TapWidget("button3x")) return;
    TapWidget("BonusContinue");
    return;
  }
  if (!c->IsPlaying()) {
    // A game without a start button starts on its own first move (the race's choice).
    if (!TapWidget("startButton") && BonusStrategy::current) BonusStrategy::current->Play(*this);
    return;
  }
  if (BonusStrategy::current) BonusStrategy::current->Play(*this);
}

void AutoplayBot::ReportBonus(const char* result) {
  UIManager* um = UIManager::instance;
  eng::Log::Info("autoplay: bonus level {} ({}) {}", bonusLevel_, bonusScene_, result);
  std::printf("AUTOPLAY level=%d result=%s bonus=%s reward=$%lld money=$%lld\n", bonusLevel_, result,
              bonusScene_.c_str(), static_cast<long long>(bonusReward_), static_cast<long long>(um->longMoney));
  std::fflush(stdout);
  ++decided;
  bonusResult_ = nullptr;
  bonusReward_ = 0;
  menuSeen_ = -1;  // the next start menu is looked at afresh (to quit after the last level)
}

bool AutoplayBot::CheckStuck() {
  UIManager* um = UIManager::instance;
  const double now = world().time.time;
  if (um->level != lastLevel_) {
    const int left = lastLevel_;
    lastLevel_ = um->level;
    lastProgress_ = now;
    // A bonus level was left: played to its end or skipped for a video.
    if (left >= 10 && left % 5 == 0 && um->level == left + 1) {
      if (!bonusResult_) {
        bonusLevel_ = left;
        bonusScene_ = std::string(SceneName(um->BonusSceneFor(left)));
        bonusReward_ = 0;
        ReportBonus("skipped");
      } else {
        ReportBonus(bonusResult_);
      }
    }
    return false;
  }
  if (decided != lastDecided_) {  // a lost level counts as progress too
    lastDecided_ = decided;
    lastProgress_ = now;
  }
  if (now - lastProgress_ < kStuckAfter) return false;
  std::printf("AUTOPLAY stuck: level=%d scene=%s menu=%d: no level completed in %.0f s of game time\n",
              um->level, std::string(SceneName(um->currentScene)).c_str(), static_cast<int>(um->menuSelect),
              kStuckAfter);
  std::fflush(stdout);
  lastProgress_ = now;  // say it once
  if (fail)
    fail();
  else if (quit)
    quit();
  return true;
}

}  // namespace tt
