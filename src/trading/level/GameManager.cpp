/*
 * Leads a level on the trading desk from the choice of machine to its end. Awake() registers the
 * instance and shows the stored character and machine; StartGame() picks the first state from the
 * level number, and ChangeState() swaps screens, camera and chart for it. The bid, trade, tax and
 * exchange parts report back through BidComplete(), TradeComplete(), TaxComplete() and
 * ExchangeComplete(), which move to the next state or end the game through UIManager. The active
 * machine and UIManager may both be absent, and the code tests for them before use.
 */
#include "trading/level/GameManager.h"

#include <algorithm>
#include <cmath>

#include "core/AbbrevationUtility.h"
#include "core/GamePrefs.h"
#include "core/HapticsManager.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "trading/chart/Window_Graph.h"
#include "trading/cues/TutorialScript.h"
#include "trading/level/ExchangeScript.h"
#include "trading/level/TaxPayScript.h"
#include "trading/machines/TradeMachineBuilder.h"
#include "trading/rig/CameraScript.h"

namespace tt {

GameManager* GameManager::instance = nullptr;

namespace {
UIManager* Core() { return UIManager::instance; }
std::string Abbrev(int64_t v) { return AbbrevationUtility::AbbreviateNumber(static_cast<double>(v)); }
}  // namespace

void GameManager::Show(eng::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

int32_t GameManager::Level() const { return Core() ? Core()->level : 1; }

// Gives null while activeMachine is no valid index, as with an empty machine list. The pointer
// leads into the tradeMachines vector, so it must not be kept across a change to that vector's
// size.
const TradeMachine* GameManager::Active() const {
  if (activeMachine < 0 || activeMachine >= static_cast<int>(tradeMachines.size())) return nullptr;
  return &tradeMachines[static_cast<size_t>(activeMachine)];
}

int32_t GameManager::GetTradeLimit(int index) {
  static constexpr int32_t kLimits[] = {50000, 250000, 500000, 1000000, 5000000};
  return index >= 0 && index < 5 ? kLimits[index] : kLimits[0];
}

void GameManager::Awake() {
  instance = this;
  TradeLevel::current = this;
  ToggleConfetti(false);
  if (Core()) Core()->ToggleStopText(false);
  int64_t chosen = Prefs().GetInt("charselected", 0);
  if (chosen < 0 || chosen >= static_cast<int64_t>(std::max<size_t>(characters.size(), 1))) chosen = 0;
  charIndex = static_cast<int32_t>(chosen);
  for (size_t i = 0; i < characters.size(); ++i) Show(characters[i], static_cast<int32_t>(i) == charIndex);
  if (exchangeScript) Show(exchangeScript->gameObject(), false);
  int64_t pc = Prefs().GetInt("pcselected", 0);
  if (pc < 0 || pc >= static_cast<int64_t>(tradeMachines.size())) {
    if (!tradeMachines.empty()) eng::Log::Warn("stored machine {} is not in the scene; showing 0", pc);
    pc = 0;
  }
  ToggleMachine(static_cast<int>(pc));
}

void GameManager::Start() {
  // The buttons' own colours, read once their renderers are set up.
  if (const TradeMachine* m = Active()) {
    // The colours are kept as they are on the model. The palette is applied through
    // theme::GainLoss() at each use, so a palette change starts from the original tone and not
    // from one already converted.
    if (m->buyButtonRend) greenStart = m->buyButtonRend->color;
    if (m->sellButtonRend) redStart = m->sellButtonRend->color;
  }
  PaletteChanged();
  Invoke("CelebrateNewPurchases", 1.f, [this] { CelebrateNewPurchases(); });
}

void GameManager::OnDestroy() {
  if (instance == this) instance = nullptr;
  if (TradeLevel::current == this) TradeLevel::current = nullptr;
}

void GameManager::ToggleMachine(int index) {
  // The theme advances every 25 levels and wraps round: with three themes, level 60 gives 2 and
  // level 75 gives 0. It is set before the index check, so it follows the level even when the
  // index is refused.
  if (!screenThemes.empty()) themeIndex = (Level() / 25) % static_cast<int>(screenThemes.size());
  if (index < 0 || index >= static_cast<int>(tradeMachines.size())) return;
  for (TradeMachine& m : tradeMachines) Show(m.machine, false);
  // Set before GetCamYDelta() and HideScreens() run, since both find the machine through Active().
  activeMachine = index;
  TradeMachine& m = tradeMachines[static_cast<size_t>(index)];
  Show(m.machine, true);
  window_Graph = m.graph;
  if (m.controls) controller = m.controls;
  // The third screen is the tax screen; its script is looked up anew for each machine, so
  // TaxStopButton() and the Tax state act on the one on show.
  taxPayScript = m.screens.size() > 2 && m.screens[2] ? m.screens[2]->GetComponent<TaxPayScript>() : nullptr;
  maxTradeAmount = GetTradeLimit(index);
  if (cameraScript) cameraScript->machineOffset = GetCamYDelta();
  HideScreens();
  if (!screenThemes.empty()) {
    const ScreenTheme& t = screenThemes[static_cast<size_t>(themeIndex)];
    if (eng::Image* glow = m.particle ? m.particle->gameObject()->GetComponent<eng::Image>() : nullptr)
      glow->color = t.particleColor;
    if (m.axisXImage) m.axisXImage->color = theme::GainLoss(t.lineColor);
    if (m.axisYImage) m.axisYImage->color = theme::GainLoss(t.lineColor);
    if (m.BackgroundImage) m.BackgroundImage->color = t.backgroundColor;
  }
}

void GameManager::HideScreens() {
  if (const TradeMachine* m = Active())
    for (eng::GameObject* s : m->screens) Show(s, false);
}

// From level 3 on, the remainder by 4 picks the opening state: 5 and 9 give Exchange, 3 and 7 give
// Tax, and even levels such as 4 and 6 give Bid. Levels 1 and 2 skip the bid and trade with a
// fixed 100.
void GameManager::StartGame() {
  const int32_t level = Level();
  if (level <= 2) {
    biddingAmount = 100;
    ChangeState(GameState::Trade);
    return;
  }
  switch (level % 4) {
    case 1:
      ChangeState(GameState::Exchange);
      break;
    case 3:
      ChangeState(GameState::Tax);
      break;
    default:
      ChangeState(GameState::Bid);
      break;
  }
}

// The active machine's screens are all hidden first, so each case needs to show just its own.
// gameState is also what AllInAdResult() tests to drop a reward that comes too late.
void GameManager::ChangeState(GameState state) {
  HideScreens();
  gameState = state;
  const TradeMachine* m = Active();
  auto screen = [&](size_t i) { return m && m->screens.size() > i ? m->screens[i] : nullptr; };
  UIManager* core = Core();
  // The goal line belongs to the bid and the trade; tax and exchange show their own amounts.
  if (core && core->ui.targetText)
    Show(core->ui.targetText->gameObject()->parent(), state == GameState::Bid || state == GameState::Trade);
  switch (state) {
    case GameState::Bid:
      if (cameraScript) cameraScript->MoveToScreenPosition();
      Show(screen(0), true);
      break;
    case GameState::Trade:
      Show(controller, true);
      if (cameraScript) cameraScript->MoveToTradePosition();
      Invoke("LateStartTrade", 1.f, [this] { LateStartTrade(); });
      Show(screen(1), true);
      ToggleButtons();
      // An index of 0 means that the tutorial is still at its first step, so entering Trade again
      // after it has moved on does not show that step again.
      if (Level() == 1 && core && tutorial && tutorial->index == 0) core->ShowTutorialStep();
      if (core) {
        core->SetBidMoney(biddingAmount);
        core->SetMoneyText();
      }
      break;
    case GameState::Tax:
      Show(controller, false);
      if (window_Graph) window_Graph->StopFlow();
      if (cameraScript) cameraScript->MoveToScreenPosition();
      // The amount is handed over before the screen is shown, so code that runs when the screen
      // becomes active already finds it.
      if (taxPayScript && core) taxPayScript->moneyAmount = core->targetProfit;
      Show(screen(2), true);
      if (core) {
        core->ToggleStopText(true);
        core->SetBidMoney(core->targetProfit);
      }
      break;
    case GameState::Exchange:
      if (window_Graph) window_Graph->StopFlow();
      if (cameraScript) cameraScript->MoveToExchangePosition();
      // The machine is activated before SetEuro(), because SetEuro() ends by putting the card back
      // at the position that ExchangeScript::Awake() records.
      if (exchangeScript) Show(exchangeScript->gameObject(), true);
      if (core) core->SetBidMoney(core->targetProfit);
      if (exchangeScript && core) exchangeScript->SetEuro(core->targetProfit);
      break;
    case GameState::Bitcoin:
      break;
  }
}

void GameManager::LateStartTrade() {
  if (window_Graph) window_Graph->StartFlow();
}

void GameManager::BidComplete(int64_t bid) {
  biddingAmount = bid;
  ChangeState(GameState::Trade);
}

void GameManager::AllInAdResult(bool state) {
  // A reward that arrives after the bid screen has gone starts nothing.
  if (!state || gameState != GameState::Bid) return;
  biddingAmount = bidToSetAfterAd;
  ChangeState(GameState::Trade);
  if (Core() && Core()->haptics) Core()->haptics->HapticButtonClick();
}

std::string GameManager::ExchangeCurrencySymbol() const {
  return exchangeScript ? exchangeScript->CurrencySymbol() : TradeLevel::ExchangeCurrencySymbol();
}

void GameManager::TaxComplete(int64_t, int64_t taxAmount) {
  taxPayedAmount = taxAmount;
  if (Core()) Core()->EndGame(true);
  if (confettiDesk) confettiDesk->Play();
}

void GameManager::ExchangeComplete(int64_t, int64_t balance) {
  exchangeBalance = balance;
  if (Core()) Core()->EndGame(true);
  if (confettiAtm) confettiAtm->Play();
}

// Entering Exchange again calls SetEuro(), so the retry draws a new currency, puts the card back
// and clears the note count.
void GameManager::ResetExchangeReward() {
  if (Core()) Core()->ResetBidMoney();
  ChangeState(GameState::Exchange);
}

void GameManager::TradeComplete() {
  if (!Core() || !Core()->TradeSuccess()) {
    FinishGame(false);
    return;
  }
  if (window_Graph) window_Graph->StopFlow();
  Invoke("DelayTradeComplete", 1.f, [this] { DelayTradeComplete(); });
  if (confettiDesk) confettiDesk->Play();
}

void GameManager::DelayTradeComplete() {
  const int32_t level = Level();
  // Up to level 1000 a won trade ends the level. Above that one more state follows, Tax on even
  // levels and Exchange on odd ones, and its own completion calls EndGame(true).
  if (level <= 1000) {
    if (Core()) Core()->EndGame(true);
    return;
  }
  ChangeState(level % 2 == 0 ? GameState::Tax : GameState::Exchange);
}

// Stops the chart and shows the outcome on the chosen character. Only the losing branch calls
// EndGame(); the winning paths in this class call EndGame(true) themselves.
void GameManager::FinishGame(bool success) {
  if (window_Graph) window_Graph->StopFlow();
  if (cameraScript) cameraScript->MoveToEndGamePosition();
  eng::Animator* a = charIndex >= 0 && charIndex < static_cast<int>(animator.size())
                         ? animator[static_cast<size_t>(charIndex)]
                         : nullptr;
  // The figures' dance and slump are triggers of their animators.
  if (success) {
    ToggleConfetti(true);
    if (a) a->SetTrigger("Dance");
  } else {
    if (Core()) Core()->EndGame(false);
    if (a) a->SetTrigger("Lose");
  }
}

void GameManager::ToggleConfetti(bool on) {
  if (!confetti) return;
  Show(confetti->gameObject(), on);
  if (on)
    confetti->Play();
  else
    confetti->Stop(true);
}

void GameManager::ShowTutorial(bool on) {
  if (tutorial) Show(tutorial->gameObject(), on);
}

void GameManager::StartTutorial() {
  if (tutorial && tutorial->gameObject()->activeInHierarchy()) tutorial->StartTutorial();
}

void GameManager::NextTutorial() {
  if (tutorial && tutorial->gameObject()->activeInHierarchy()) tutorial->NextTutorial();
}

// Closes a step only if it is the current one, so a repeated report leaves the tutorial alone.
// SetRedline() reports step 1 and SetSellProfit() step 2; after step 2 a timer closes step 3, and
// its test for index 3 makes it do nothing if that step has already been left.
void GameManager::TutorialDone(int step) {
  if (!tutorial || Level() != 1 || tutorial->index != step || !Core()) return;
  Core()->NextTutorialStep();
  Core()->ShowTutorialStep();
  if (step == 2)  // the last step only points at the result: it closes on its own
    Invoke("CloseTutorial", 2.5f, [this] {
      if (tutorial && tutorial->index == 3 && Core()) Core()->NextTutorialStep();
    });
}

void GameManager::TaxStopButton() {
  if (taxPayScript) taxPayScript->Stop();
}

void GameManager::UpgradeMachine() {
  // One slot opens per 25 levels: at level 50 i is 2, and the default string 10000 becomes 10100.
  // Shorter stored strings are padded with zeros to five characters, so the marks already set are
  // kept.
  const int i = Level() / 25;
  std::string owned = Prefs().GetString(PC, "10000");
  if (owned.size() < 5) owned.resize(5, '0');
  if (i >= 0 && i < static_cast<int>(owned.size())) owned[static_cast<size_t>(i)] = '1';
  Prefs().SetInt("pcselected", i);
  Prefs().SetString(PC, owned);
  Prefs().Save();
  if (purchaseConfetties.size() > 4 && purchaseConfetties[4]) purchaseConfetties[4]->Play();
  if (Core() && Core()->haptics) Core()->haptics->HapticBuyStuff();
  ToggleMachine(i);
}

void GameManager::ShowOnPlinth(int model, bool isNew) {
  if (!showroom || !showroomPoint) return;
  if (showpiece) world().Destroy(showpiece);
  const int32_t limit = TradeMachineBuilder::TradeLimit(model);
  showpiece = TradeMachineBuilder::BuildShowpiece(world(), model, showroomPoint,
                                                  "LIMIT $" + AbbrevationUtility::AbbreviateNumber(limit));
  if (eng::GameObject* label = isNew ? nullptr : showpiece->FindChild("NewLabel")) label->SetActive(false);
  showroom->SetActive(true);
}

void GameManager::MoveToUpgradeMachinePosition() {
  ShowOnPlinth(activeMachine, true);
  if (cameraScript) cameraScript->MoveToMachineUpgradePosition();
}

void GameManager::OpenMachineShop() {
  if (!machineShop && buildMachineShop) machineShop = buildMachineShop();
  if (!machineShop) return;
  // A hide still pending from LeaveUpgradeMachinePosition() would otherwise switch the showroom
  // off within a second of the shop opening.
  CancelInvoke("HideShowroom");
  if (showroom) showroom->SetActive(true);
  if (cameraScript) cameraScript->MoveToMachineUpgradePosition();
  machineShop->SetActive(true);
}

void GameManager::LeaveUpgradeMachinePosition() {
  if (cameraScript) cameraScript->MoveToStartPosition();
  // Hidden once the camera has turned away from it.
  if (showroom) Invoke("HideShowroom", 1.f, [this] { showroom->SetActive(false); });
}

void GameManager::CelebrateNewPurchases() {
  UIManager* core = Core();
  if (!core) return;
  for (size_t i = 0; i < core->newPurchasesList.size() && i < purchaseConfetties.size(); ++i)
    if (core->newPurchasesList[i] && purchaseConfetties[i]) {
      purchaseConfetties[i]->Play();
      eng::Log::Info("new purchase celebrated: slot {}", i);
    }
  core->CleanNewPurchases();
}

// Returns true only when the showcase has started; on false the desk and character have not been
// hidden. The end of the turn calls CompleteGiftShowcase(), which brings them back.
bool GameManager::CreateGift(int index) {
  UIManager* core = Core();
  giftObject = !core        ? eng::Prefab()
               : index == 0 ? core->ReturnCarGiftFromDashboard()
                            : core->ReturnBoatGiftFromDashboard();
  if (!giftObject || !giftHolder) return false;
  if (giftConfetti) giftConfetti->Play();
  if (instantiated) world().Destroy(instantiated);
  instantiated = giftObject.Instantiate(world(), giftHolder);
  if (!instantiated) return false;
  // Real-size models are shown as a desk-sized model of themselves.
  const eng::Bounds3 b = eng::ModelKit::WorldBounds(instantiated);
  const float longest = std::max({b.Size().x, b.Size().y, b.Size().z});
  const float holderScale = glm::length(eng::Vec3(giftHolder->transform.WorldMatrix()[0]));
  // longest already includes the holder's scale, and multiplying by holderScale cancels it. For a
  // model 4 long with its own scale at 1, a holder scale of 2 and a giftSize of 1, longest is 8
  // and the local scale 2 / 8 = 0.25. The gift is then 4 * 0.25 * 2 = 2 long in the world, which
  // is one unit of the holder.
  if (longest > 0) instantiated->transform.localScale = eng::Vec3(giftSize * holderScale / longest);
  // A full turn on the desk; the showcase ends with it.
  eng::Tweens::LocalRotateBy(instantiated->transform, eng::Vec3(0, 360, 0), kGiftTurnTime)
      .SetEase(eng::Ease::InOutSine)
      .OnComplete([this] { CompleteGiftShowcase(); });
  if (giftTitle) giftTitle->text = index == 0 ? Phrase("FreeCarTitle", "FREE CAR!") : Phrase("FreeBoatTitle", "FREE BOAT!");
  Show(giftCanvas, true);
  ToggleSceneObjects(false);
  return true;
}

void GameManager::ToggleSceneObjects(bool state) {
  if (!sceneObjects) return;
  Show(computers, state);
  Show(sceneObjects, state);
  if (charIndex >= 0 && static_cast<size_t>(charIndex) < characters.size())
    Show(characters[static_cast<size_t>(charIndex)], state);
}

void GameManager::CompleteGiftShowcase() {
  if (instantiated) world().Destroy(instantiated);
  instantiated = nullptr;
  Show(giftCanvas, false);
  if (Core()) Core()->FinishedShowingGift();
  ToggleSceneObjects(true);
}

void GameManager::ToggleButtons() {
  const TradeMachine* m = Active();
  if (!m) return;
  const bool held = Core() && Core()->isBought;
  if (m->sellButtonRend) m->sellButtonRend->color = held ? theme::GainLoss(redStart) : disabledRed;
  if (m->buyButtonRend) m->buyButtonRend->color = held ? disabledGreen : theme::GainLoss(greenStart);
}

void GameManager::ToggleBuyButton(bool state) {
  if (const TradeMachine* m = Active(); m && m->buyButtonRend)
    m->buyButtonRend->color = state ? theme::GainLoss(greenStart) : disabledGreen;
}

// A dimmed button is recognised by its colour being exactly the disabled one, which works because
// ToggleButtons() and ToggleBuyButton() assign that same value. A new way of dimming has to do
// likewise.
void GameManager::PaletteChanged() {
  const TradeMachine* m = Active();
  if (!m) return;
  // A lit face takes the palette's tone; a dimmed one stays dimmed.
  if (m->buyButtonRend && m->buyButtonRend->color != disabledGreen) m->buyButtonRend->color = theme::GainLoss(greenStart);
  if (m->sellButtonRend && m->sellButtonRend->color != disabledRed) m->sellButtonRend->color = theme::GainLoss(redStart);
  if (!screenThemes.empty()) {
    const eng::Color line = GetTextColor();
    if (m->axisXImage) m->axisXImage->color = line;
    if (m->axisYImage) m->axisYImage->color = line;
  }
  if (Window_Graph::instance) Window_Graph::instance->LineColorChanged();
}

void GameManager::SetBidText(int64_t amount) {
  if (const TradeMachine* m = Active(); m && m->bidMoneyText) m->bidMoneyText->text = "$" + Abbrev(amount);
}

void GameManager::SetFillAmount(float f) {
  const TradeMachine* m = Active();
  if (!m || !m->targetFill) return;
  // The tween holds the image itself, so it finishes on the same bar even if another machine
  // becomes active within the half second.
  eng::Image* fill = m->targetFill;
  eng::Tweens::To(
      fill->gameObject(), [fill] { return fill->fillAmount; }, [fill](float v) { fill->fillAmount = v; }, f,
      0.5f);
}

void GameManager::SetFillText(const std::string& text) {
  if (const TradeMachine* m = Active(); m && m->fillText) m->fillText->text = text;
}

void GameManager::SetSellProfit(int64_t amount) {
  const TradeMachine* m = Active();
  if (!m || !m->sellResult) return;
  // A second sale 1.5 seconds after the first would otherwise have its text wiped after half a
  // second by the first sale's timer.
  CancelInvoke("HideSellResult");
  eng::Text* t = m->sellResult;
  // A loss tells itself from a gain by its sign and mark too, not by colour alone.
  t->text = AbbrevationUtility::SignedDollars(amount);
  t->color = amount > 0 ? theme::GainLoss(m->greenTextColor) : amount < 0 ? theme::LossOnDark() : eng::Color::White();
  eng::Tweens::PunchScale(t->gameObject()->transform, eng::Vec3(0.25f), 1.f, 0, 0.f);
  Invoke("HideSellResult", 2.f, [this] { HideSellResult(); });
  TutorialDone(2);
}

void GameManager::HideSellResult() {
  if (const TradeMachine* m = Active(); m && m->sellResult) m->sellResult->text = "";
}

void GameManager::SetParticlePosition(eng::Vec2 position) {
  if (const TradeMachine* m = Active(); m && m->particle) m->particle->anchoredPosition = position;
}

void GameManager::SetRedline() {
  if (window_Graph) window_Graph->SetRedLine();
  TutorialDone(1);
}

void GameManager::RemoveRedline() {
  if (window_Graph) window_Graph->ToggleRedLine(false);
}

bool GameManager::IsBought() const { return Core() && Core()->isBought; }
void GameManager::SetBuyPrice(int32_t value) {
  if (Core()) Core()->SetBuyPrice(value);
}
void GameManager::SetSellPrice(int32_t value) {
  if (Core()) Core()->SetSellPrice(value);
}
void GameManager::Sell() {
  if (Core()) Core()->Sell();
}
bool GameManager::IsGameOver() const { return !Core() || Core()->gameOver; }
void GameManager::LightClick() {
  if (Core() && Core()->haptics) Core()->haptics->LightClick();
}

// The result is the target times 2, 1.8 or 1.6, the factor falling as levels rise, but at least
// 100. At level 5 a target of 400 gives 800, while a target of 40 gives 80 and is raised to 100.
int32_t GameManager::GetMaxY() const {
  const int32_t level = Level();
  const float f = level <= 9 ? 2.0f : level <= 19 ? 1.8f : 1.6f;
  const float target = Core() ? static_cast<float>(Core()->targetProfit) : 0.f;
  return static_cast<int32_t>(std::floor(std::max(100.f, f * target)));
}

eng::Color GameManager::GetTextColor() const {
  if (screenThemes.empty()) return eng::Color::White();
  // ToggleMachine() keeps themeIndex within screenThemes, so after a change to the list's length
  // it has to run again before this is used.
  return theme::GainLoss(screenThemes[static_cast<size_t>(themeIndex)].lineColor);
}

eng::Vec3 GameManager::GetCamYDelta() const {
  const TradeMachine* m = Active();
  return eng::Vec3(0, m ? m->camYDelta : 0.f, 0);
}

}  // namespace tt
