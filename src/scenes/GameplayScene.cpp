// Scene 1: the trade desk in the office, with the chosen character standing at it, the five
// trading machines (the owned one shown), the cash machine of the exchange phase, the confetti
// and the wall clock, all driven by the trade level controller.
#include <algorithm>
#include <vector>

#include "core/AdButtonActivator.h"
#include "core/GamePrefs.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/SceneBuilders.h"
#include "core/UIKit.h"
#include "trading/chart/Window_Graph.h"
#include "trading/cues/Click3DButton.h"
#include "trading/cues/ClickScript.h"
#include "trading/cues/ClickScriptTM2.h"
#include "trading/cues/ClickScriptTM2a.h"
#include "trading/cues/ClickScriptTM3.h"
#include "trading/cues/ClockScript.h"
#include "trading/cues/TutorialScript.h"
#include "trading/level/BidScript.h"
#include "trading/level/ExchangeScript.h"
#include "trading/level/GameManager.h"
#include "trading/level/TaxPayScript.h"
#include "trading/level/TipTutorial.h"
#include "trading/machines/CashMachineBuilder.h"
#include "trading/machines/MachineViews.h"
#include "trading/machines/ScreenThemes.h"
#include "trading/machines/TradeEffectsBuilder.h"
#include "trading/machines/TradeMachineBuilder.h"
#include "trading/office/OfficeBuilder.h"
#include "trading/rig/CameraScript.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/shop/Ownership.h"
#include "wealth/shop/PcShop.h"
#include "wealth/shop/ShopScreen.h"
#include "wealth/characters/CharacterFigure.h"
#include "wealth/mining/BitcoinManager.h"

namespace tt {
namespace {
using namespace eng;

// Copies a fixed-size array into the vector that the scripts and the controller's records hold;
// later changes to the array do not reach the copy.
template <size_t N, class T>
std::vector<T> Vec(const std::array<T, N>& a) {
  return std::vector<T>(a.begin(), a.end());
}

// Works for any script type with an index member, so the press scripts need no common base for it.
template <class Script>
void AddPressScript(GameObject* button, int index) {
  button->AddComponent<Script>()->index = index;
}

// The press script the model's buttons are built for.
void AddPress(GameObject* button, PressStyle style, int index) {
  // There is no default case: a style without a case here would leave its button with no press
  // script, so a new style needs its own line.
  switch (style) {
    case PressStyle::ClickScript:
      return AddPressScript<ClickScript>(button, index);
    case PressStyle::ClickScriptTM2:
      return AddPressScript<ClickScriptTM2>(button, index);
    case PressStyle::ClickScriptTM2a:
      return AddPressScript<ClickScriptTM2a>(button, index);
    case PressStyle::ClickScriptTM3:
      return AddPressScript<ClickScriptTM3>(button, index);
  }
}

// Puts the level's scripts on one built machine and returns the controller's record of it.
TradeMachine WireMachine(const TradeMachineModel& m, GameManager* gm) {
  // The record mostly points at objects the model already built; the scripts added further down
  // are attached to those same objects. The order of the model's screens matters, because screen 0
  // receives the bidding script and screen 2 the tax script.
  TradeMachine t;
  t.name = m.name;
  t.maxTradeAmount = m.maxTradeAmount;
  t.machine = m.machine;
  t.screens = Vec(m.screens);
  t.particle = m.particle;
  t.camYDelta = m.camYDelta;
  t.bidMoneyText = m.bidMoneyText;
  t.targetFill = m.targetFill;
  t.sellResult = m.sellResult;
  t.fillText = m.fillText;
  t.greenTextColor = m.greenTextColor;
  t.BackgroundImage = m.backgroundImage;
  t.axisXImage = m.axisXImage;
  t.axisYImage = m.axisYImage;
  t.buyButtonRend = m.buy.renderer;
  t.sellButtonRend = m.sell.renderer;
  t.controls = m.controls;

  // The chart and its tip refer to each other: the graph holds the tip object, and the TipTutorial
  // on that object holds the graph. The graph also keeps the controller as its host, which is why
  // the controller must exist before any machine is wired.
  auto* graph = m.chart->AddComponent<Window_Graph>();
  graph->host = gm;
  graph->TutorialTip = m.tutorialTip;
  graph->redLineTransform = m.redLine;
  t.graph = graph;
  m.tutorialTip->AddComponent<TipTutorial>()->graph = graph;

  auto* bid = m.screens[0]->AddComponent<BidScript>();
  bid->texts = m.texts;
  bid->allInRv = m.allInRv;
  bid->allInNoRv = m.allInNoRv;
  bid->allInButton = m.allInButton;
  bid->allInActivator = m.allInButton->gameObject()->AddComponent<AdButtonActivator>();
  // The activator starts switched off, so it does nothing to the all-in button until other code
  // enables it.
  bid->allInActivator->SetEnabled(false);
  // The index is captured by value, so the three buttons keep 0, 1 and 2. A reference would be
  // left dangling once the loop ends.
  for (int i = 0; i < 3; ++i)
    m.bidButtons[static_cast<size_t>(i)]->AddListener([bid, i] { bid->ChooseBid(i); });

  auto* tax = m.screens[2]->AddComponent<TaxPayScript>();
  tax->arrow = m.arrow;
  tax->menus = m.menus;
  tax->beforeTaxText = m.beforeTaxText;
  tax->taxAmountText = m.taxAmountText;
  tax->balanceText = m.balanceText;
  tax->buttonText = m.buttonText;
  // Nothing is captured here: the UI manager is looked up at each tap, and the tap is ignored when
  // there is none.
  m.taxStopButton->AddListener([] {
    if (UIManager::instance) UIManager::instance->TaxStop();
  });

  // Index 0 means buy and 1 means sell, whichever press script the model uses.
  AddPress(m.buy.object, m.pressStyle, 0);
  AddPress(m.sell.object, m.pressStyle, 1);
  return t;
}

// Level 1's finger tutorial, over the trade view: what each step asks, where the finger points
// (places on the screen where the trade view shows the chart, the buttons and the target), and
// a closing line. Nothing of it takes touches.
TutorialScript* BuildTutorial(World& w) {
  Canvas* canvas = ui::MakeCanvas(w, "TutorialCanvas", 5);
  GameObject* root = canvas->gameObject();
  auto* tutorial = root->AddComponent<TutorialScript>();
  const char* steps[] = {"Watch the price move up and down", "Tap BUY while the price is low",
                         "Tap SELL when the price is higher", "Every profit fills your target!",
                         "Reach the target to win the day!"};
  for (int i = 0; i < 5; ++i) {
    Image* pill = ui::MakePanel(root, "TutorialText" + std::to_string(i),
                                ui::Place::At(ui::kBottom, {0, 150}, {900, 130}), theme::kPillDark, 65);
    pill->raycastTarget = false;
    pill->shadow = theme::kSoftShadow;
    Text* t = ui::MakeText(pill->gameObject(), "Text", ui::Place::Fill(30, 30, 0, 0), Phrase(("Tutorial" + std::to_string(i)).c_str(), steps[i]),
                           {.size = 54, .color = theme::kGold, .bold = true, .bestFit = true, .minSize = 30});
    t->raycastTarget = false;
    pill->gameObject()->SetActive(false);
    tutorial->tutorialTexts.push_back(pill->gameObject());
  }
  // Anchors as fractions of the screen, so every screen shape points at the same things.
  const Vec2 at[4] = {{0.5f, 0.6f}, {0.23f, 0.3f}, {0.77f, 0.3f}, {0.75f, 0.72f}};
  for (int i = 0; i < 4; ++i)
    tutorial->points.push_back(
        ui::MakeNode(root, "TutorialPoint" + std::to_string(i), ui::Place::At(at[i], {0, -40}, {10, 10}))
            ->gameObject());
  Text* finger = ui::MakeText(root, "TutorialFinger", ui::Place::At(at[0], {0, -40}, {160, 160}), "\u261D",
                              {.size = 140,
                               .color = Color::White(),
                               .bold = true,
                               .shadowColor = Color(0, 0, 0, 0.45f),
                               .shadowOffset = {0, -6}});
  finger->raycastTarget = false;
  finger->gameObject()->GetComponent<RectTransform>()->pivot = Vec2(0.5f, 1.f);  // the fingertip at the point
  finger->gameObject()->SetActive(false);
  tutorial->finger = finger->gameObject();
  root->SetActive(false);  // shown by the game core on level 1
  return tutorial;
}

ExchangeScript* WireCashMachine(const CashMachine& atm) {
  auto* ex = atm.root->AddComponent<ExchangeScript>();
  ex->menus = atm.menus;
  ex->card = atm.card;
  ex->slotMaterial = atm.slot;
  ex->darkGreen = atm.darkGreen;
  ex->buttonAnimation = atm.buttonAttention;
  ex->dispenser = atm.dispenser;
  ex->money = [](GameObject* d) { return CashMachineBuilder::Banknote(d->world(), d); };
  ex->euroText = atm.euroText;
  ex->dollarText = atm.dollarText;
  ex->resultMoney = atm.resultMoney;
  ex->exchangeTypeText = atm.exchangeTypeText;
  ex->signText = atm.signText;
  ex->green = atm.green;
  ex->red = atm.red;
  auto* press = atm.exchangeButton->AddComponent<Click3DButton>();
  press->onPress.push_back([ex] { ex->Exchange(); });
  press->inExchangeStep = [ex] { return ex->ButtonActive(); };
  return ex;
}
// The stage of the gift showcase: a holder where the machine stands (the machines and the
// cash machine step aside), a confetti burst, and a banner over the scene.
void BuildGiftShowcase(World& w, const OfficeBuilder::Office& office, GameManager* gm,
                       const TradeEffects& fx) {
  Transform& point = office.machinePoint->transform;
  GameObject* holder = w.Create("GiftHolder", point.parent() ? point.parent()->gameObject() : nullptr);
  holder->transform.localPosition = point.localPosition + Vec3(0, 0.02f, 0);
  holder->transform.localRotation = point.localRotation;
  holder->transform.localScale = point.localScale;
  gm->giftHolder = holder;
  gm->giftConfetti = fx.confettiDesk;
  gm->computers = office.machinePoint;
  gm->sceneObjects = gm->exchangeScript ? gm->exchangeScript->gameObject() : nullptr;

  Canvas* canvas = ui::MakeCanvas(w, "GiftCanvas", 4);
  Image* band = ui::MakePanel(canvas->gameObject(), "GiftBanner",
                              ui::Place::At(ui::kTop, {0, -260}, {900, 190}), Color::Hex(0x9B59B6), 48);
  band->shadow = theme::kPanelShadow;
  band->raycastTarget = false;
  gm->giftTitle = ui::MakeText(band->gameObject(), "giftTitle", ui::Place::Fill(40, 40, 10, 10), Phrase("FreeCarTitle", "FREE CAR!"),
                               kit::Headline(100));
  gm->giftCanvas = canvas->gameObject();
  gm->giftCanvas->SetActive(false);
}

// The machine shop, a mode of this scene: the shop screen over the showroom plinth, on which
// the machine on show stands. Built when the stats panel first opens it, so desk loads that
// never visit it pay nothing for it.
GameObject* BuildMachineShop(World& w, GameManager* gm, GameObject* cam) {
  if (!gm->showroomPoint) return nullptr;
  Canvas* canvas = ui::MakeCanvas(w, "MachineShopCanvas", 5);
  GameObject* root = canvas->gameObject();
  auto* shop = root->AddComponent<PcShop>();
  shop->MY_KEY = Consts::PC;
  shop->items = Catalogues::Get(Consts::PC).items;
  shop->itemTransforms.assign(shop->items.size(), &gm->showroomPoint->transform);
  shop->showItem = [gm](int i) { gm->ShowOnPlinth(i, false); };
  BuildShopScreen(root, shop,
                  {.title = Phrase("MachineShopTitle", "MACHINES"), .accent = theme::kSecondary, .buyLabel = "Get",
                   .pillGlyph = "\u2605"});
  shop->ps = ShopConfetti(w, cam, 2.2f);
  return root;
}

}  // namespace

void BuildGameplayScene(World& w) {
  OfficeBuilder::Office office = OfficeBuilder::Build(w);
  GameObject* cam = w.Create("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  cam->transform.localPosition = office.deskCameraPose.position;
  cam->transform.SetLocalEulerAngles(office.deskCameraPose.eulerAngles);
  camera->fieldOfView = office.deskCameraPose.fieldOfView;
  auto* rig = cam->AddComponent<CameraScript>();
  rig->bidPositions = Vec(kMachineViews.bidPositions);
  rig->tradePositions = Vec(kMachineViews.tradePositions);
  rig->fovIndexes = Vec(kMachineViews.fovIndexes);
  rig->fovOriginal = Vec(kMachineViews.fovOriginal);
  rig->fitAspects = Vec(kMachineViews.fitAspects);
  rig->startPosition = office.deskCameraPose.position;
  rig->startEuler = office.deskCameraPose.eulerAngles;

  int64_t chosen = Prefs().GetInt("charselected", 0);
  if (chosen < 0 || chosen > 10) {
    Log::Warn("stored character {} is outside the catalogue; showing 0", chosen);
    chosen = 0;
  }
  GameObject* figure = CharacterFigure::Build(w, static_cast<int>(chosen), office.characterPoint);

  GameManager* gm = w.Create("GameManager")->AddComponent<GameManager>();
  gm->cameraScript = rig;
  gm->screenThemes = DefaultScreenThemes();
  // One slot per catalogue position; the chosen figure is the one in the scene.
  gm->characters.assign(static_cast<size_t>(chosen) + 1, nullptr);
  gm->animator.assign(static_cast<size_t>(chosen) + 1, nullptr);
  gm->characters.back() = figure;
  rig->hideInWideMachineViews = figure;
  gm->animator.back() = CharacterFigure::AnimatorOf(figure);

  for (const TradeMachineModel& m : TradeMachineBuilder::BuildAll(w, office.machinePoint))
    gm->tradeMachines.push_back(WireMachine(m, gm));

  const CashMachine atm = CashMachineBuilder::Build(w, office.cashMachinePoint);
  gm->exchangeScript = WireCashMachine(atm);

  const TradeEffects fx = TradeEffectsBuilder::Build(w, office);
  gm->confetti = fx.confetti;
  gm->confettiDesk = fx.confettiDesk;
  gm->confettiAtm = fx.confettiAtm;
  gm->purchaseConfetties.assign(fx.purchaseConfetties.begin(), fx.purchaseConfetties.end());
  gm->showroom = office.showroom;
  gm->showroomPoint = office.showroomPoint;

  gm->buildMachineShop = [&w, gm, cam] { return BuildMachineShop(w, gm, cam); };
  gm->tutorial = BuildTutorial(w);
  BuildGiftShowcase(w, office, gm, fx);

  // The mining clock the welcome-back screen reads.
  BitcoinManager::Ensure(w);

  auto* clock = office.wallClock->AddComponent<ClockScript>();
  clock->minuteArm = office.minuteHand;
  clock->hourArm = office.hourHand;
}

}  // namespace tt
