/*
 * Builds the widgets of a bonus game from code and hands them to its controller. Build makes the
 * canvas, then the tutorial, the optional start panel and skip button, and last the end menu,
 * storing each in the controller field that its flow later shows or hides. Button callbacks keep
 * the raw controller pointer, so the controller must live as long as the buttons can be pressed.
 * Countdown, SwayFinger and Celebration are extras a game calls for itself.
 */
#include "bonus/shell/BonusUI.h"

#include "bonus/shell/BonusController.h"
#include "core/Phrases.h"
#include "core/Theme.h"
#include "core/UIKit.h"
#include "engine/scene3d/ConfettiPresets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIBuilder.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;

const std::vector<Color> kParty = {Color::Hex(0xFFC83D), Color::Hex(0x2ECC71), Color::Hex(0x3D8BFD),
                                   Color::Hex(0xFF6FB5), Color::Hex(0xE74C3C), Color::White()};

// Returns the card, which becomes startMenu, and gives the button back through `button`, because
// the controller hides the two separately. The callback is moved into the button, so the caller's
// copy is spent.
GameObject* StartPanel(GameObject* root, BonusController* c, const BonusUIOptions& o,
                       std::function<void()> onStart, GameObject** button) {
  Image* card = ui::MakePanel(root, "startMenu", Place::At(ui::kBottom, {0, 120}, {940, 620}), theme::kPanel, 44);
  card->shadow = theme::kPanelShadow;
  // The card takes touches itself, so a tap beside the button does not reach what lies behind.
  card->raycastTarget = true;
  ui::MakeText(card->gameObject(), "StartTitle", Place::At(ui::kTop, {0, -50}, {840, 120}), o.title,
               {.size = 80, .color = theme::kTextDark, .bold = true, .bestFit = true, .minSize = 40});
  ui::MakeText(card->gameObject(), "StartHint", Place::At(ui::kTop, {0, -180}, {820, 170}), o.hint,
               {.size = 46, .color = Color::Hex(0x4A5A72), .wrap = true, .bestFit = true, .minSize = 30});
  Button* start = kit::WideButton(card->gameObject(), "startButton", Place::At(ui::kBottom, {0, 60}, {640, 190}),
                                  Phrase("Start", "START"), theme::kPrimary, std::move(onStart));
  ui::LabelOf(start)->fontSize = 80;
  // A gentle pulse says where to press.
  Tweens::Scale(start->transform(), 1.06f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  *button = start->gameObject();
  return card->gameObject();
}

void TutorialPanel(GameObject* root, BonusController* c, const BonusUIOptions& o) {
  // The corner radius of 70 is half the height of 140, which makes the ends fully round.
  Image* pill = ui::MakePanel(root, "tutorialObject", Place::At(ui::kTop, {0, -330}, {920, 140}), theme::kPillDark, 70);
  // The panel stays up while the player makes the first move, so neither it, its text nor the
  // finger may swallow touches.
  pill->raycastTarget = false;
  pill->shadow = theme::kSoftShadow;
  c->tutorialText = ui::MakeText(pill->gameObject(), "tutorialText", Place::Fill(40, 40, 0, 0), o.tutorial,
                                 {.size = 56, .color = theme::kGold, .bold = true, .bestFit = true, .minSize = 30});
  c->tutorialText->raycastTarget = false;
  c->tutorialObject = pill->gameObject();

  // Parented to the root and not to the pill, so it can stand anywhere on the screen; that is why
  // the controller has to hide it as well as tutorialObject.
  Text* finger = ui::MakeText(root, "finger", Place::At(o.fingerAnchor, o.fingerOffset, {170, 170}), "\u261D",
                              {.size = 150,
                               .color = Color::White(),
                               .bold = true,
                               .shadowColor = Color(0, 0, 0, 0.45f),
                               .shadowOffset = {0, -6}});
  finger->raycastTarget = false;
  auto* rt = finger->gameObject()->GetComponent<RectTransform>();
  rt->pivot = Vec2(0.5f, 1.f);  // the fingertip at the point
  // Scaling works around the pivot, so the tip stays on its point while the hand shrinks to 0.85
  // and grows back, 0.9 s for a full tap.
  Tweens::Scale(finger->transform(), 0.85f, 0.45f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  c->finger = finger->gameObject();
}

// Builds the menu with placeholder texts: "SUCCESS!" and "$0" are overwritten when EndLevel runs.
// The Continue button goes out through continueOut, while the controller gets the banner, the
// texts and the triple button.
GameObject* EndMenu(GameObject* root, BonusController* c, GameObject** continueOut) {
  RectTransform* menu = ui::MakeNode(root, "endLevelMenu", Place::Fill());
  GameObject* m = menu->gameObject();
  Image* dim = ui::MakePanel(m, "Dim", Place::Fill(), Color(0, 0, 0, 0.55f));
  dim->raycastTarget = true;  // the menu is modal
  Image* card = ui::MakePanel(m, "EndCard", Place::Center({900, 860}, {0, -40}), Color::Hex(0xFFFFFF), 44);
  card->shadow = theme::kPanelShadow;
  card->raycastTarget = true;
  Text* title = kit::Banner(card->gameObject(), 980, theme::kPrimary, "SUCCESS!", 96);
  title->gameObject()->name = "levelResultText";
  c->levelResultText = title;
  // The banner's image sits on the parent of the title that kit::Banner returns. FailMenu
  // recolours it, so this depends on that nesting.
  c->banner = title->gameObject()->parent()->GetComponent<Image>();
  c->banner->gameObject()->name = "banner";
  ui::MakeText(card->gameObject(), "RewardLabel", Place::At(ui::kTop, {0, -170}, {700, 70}),
               Phrase("YourReward", "YOUR REWARD"), {.size = 44, .color = Color::Hex(0x6B7A90), .bold = true});
  Image* pill = ui::MakePanel(card->gameObject(), "RewardPill", Place::At(ui::kTop, {0, -250}, {560, 150}),
                              theme::kPillDark, 75);
  Image* coin = ui::MakeCircle(pill->gameObject(), "Icon", Place::At(ui::kLeft, {14, 0}, {122, 122}), theme::kGold);
  ui::MakeText(coin->gameObject(), "Glyph", Place::Fill(), "$", {.size = 70, .color = theme::kPillDark, .bold = true});
  // The left inset of 150 clears the coin, which starts at 14 and is 122 wide, so it ends at 136.
  c->rewardAmount = ui::MakeText(pill->gameObject(), "rewardAmount", Place::Fill(150, 30, 0, 0), "$0",
                                 {.size = 80, .color = theme::kGold, .bold = true, .bestFit = true, .minSize = 30});
  // Under the triple button and smaller than it, so a lost game (no triple) shows a line
  // instead of a gap, and a won one shows only the button.
  ui::MakeText(card->gameObject(), "NoRewardNote", Place::At(ui::kBottom, {0, 240}, {660, 150}),
               Phrase("NoReward", "No reward this time. Try the next day!"),
               {.size = 46, .color = Color::Hex(0x6B7A90), .bold = true, .wrap = true, .bestFit = true, .minSize = 30});
  c->button3x = kit::VideoButton(card->gameObject(), "button3x", Place::At(ui::kBottom, {0, 230}, {700, 170}),
                                 Phrase("Get3x", "GET 3x"), theme::kBitcoin, [c] { c->Get3XReward(); })
                    ->gameObject();
  Button* next = kit::WideButton(card->gameObject(), "BonusContinue", Place::At(ui::kBottom, {0, 60}, {560, 140}),
                                 Phrase("Continue", "Continue"), theme::kSecondary, [c] { c->Continue(); });
  *continueOut = next->gameObject();
  // Starts hidden, otherwise the full-screen dim would block the game from the first frame.
  m->SetActive(false);
  return m;
}

}  // namespace

// The controller must not be null. Without a start button onStart is dropped unused, and the game
// has to call MarkStarted or StartLevel itself.
BonusUI BonusUI::Build(World& w, BonusController* c, const BonusUIOptions& o, std::function<void()> onStart) {
  BonusUI out;
  out.canvas = ui::MakeCanvas(w, "BonusCanvas");
  out.root = out.canvas->gameObject();
  TutorialPanel(out.root, c, o);
  if (o.startButton) {
    c->startMenu = StartPanel(out.root, c, o, std::move(onStart), &out.startButton);
    c->startButton = out.startButton;
  }
  // This option only creates the button; the controller reveals it only if rules.skipButton is set
  // too, so a game needs both.
  if (o.skipButton) {
    c->skipLevelButton =
        kit::VideoButton(out.root, "skipLevelButton", Place::At(ui::kTopRight, {-36, -150}, {340, 130}),
                         Phrase("Skip", "SKIP"), theme::kSecondary, [c] { c->WatchAdToSkip(); })
            ->gameObject();
    // The controller's Start hides it only under rules.skipButton, so it is hidden here in either
    // case.
    c->skipLevelButton->SetActive(false);
  }
  // Built last so that its dim lies over the other widgets.
  c->endLevelMenu = EndMenu(out.root, c, &out.continueButton);
  return out;
}

// Shows the starting number only. Nothing here counts down: the caller keeps the returned text and
// rewrites it. It needs the root that Build set.
Text* BonusUI::Countdown(int seconds) const {
  Image* pill = ui::MakePanel(root, "CountdownPill", Place::At(ui::kTop, {0, -150}, {300, 140}), theme::kPillDark, 70);
  pill->shadow = theme::kSoftShadow;
  pill->raycastTarget = false;
  // A clock face: a ring with two hands.
  Image* face = ui::MakeCircle(pill->gameObject(), "Clock", Place::At(ui::kLeft, {24, 0}, {96, 96}), Color::White());
  // Inset by 10 on each side, the dark disc is 76 across inside the white 96, leaving a ring 10
  // wide.
  ui::MakeCircle(face->gameObject(), "Face", Place::Fill(10, 10, 10, 10), theme::kPillDark);
  // The hands are shifted by about half their length so that both begin at the centre: this one
  // runs from -1 to 29 upward, the other from -1 to 21 sideways.
  ui::MakePanel(face->gameObject(), "Hand", Place::At(ui::kCenter, {0, 14}, {8, 30}), Color::White(), 4);
  ui::MakePanel(face->gameObject(), "Hand2", Place::At(ui::kCenter, {10, 0}, {22, 8}), Color::White(), 4);
  Text* t = ui::MakeText(pill->gameObject(), "countDownText", Place::Fill(120, 20, 0, 0), std::to_string(seconds),
                         {.size = 84, .color = Color::White(), .bold = true});
  t->raycastTarget = false;
  return t;
}

// Moves the finger half a span left and swings it a full span right and back: with span 200 and x
// at 0 it runs between -100 and 100. Each call shifts it again from where it stands, so call it
// once per finger. A null finger is ignored.
void BonusUI::SwayFinger(GameObject* finger, float span) {
  auto* rt = finger ? finger->GetComponent<RectTransform>() : nullptr;
  if (!rt) return;
  rt->anchoredPosition.x -= span / 2;
  const Vec2 to = rt->anchoredPosition + Vec2(span, 0);
  Tweens::To(finger, [rt] { return rt->anchoredPosition; }, [rt](Vec2 v) { rt->anchoredPosition = v; }, to, 1.1f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
}

// Build does not set the controller's ps; the game stores the returned system there for
// SuccessMenu to play.
ParticleSystem* BonusUI::Celebration(World& w, Vec3 at, Vec3 aim) {
  return ConfettiBurst(w, "BonusConfetti", at, aim, 0.6f, 140, 2.2f, 0.09f, kParty);
}

}  // namespace tt
