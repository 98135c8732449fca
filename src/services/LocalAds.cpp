/*
 * Plays a simulated rewarded video: one load makes one video available, ShowRewarded spends it,
 * and the answer to that request starts the next load. A session object in the current world
 * counts the time in Update and reports a single outcome through onEnd. That leads to Answer,
 * which resets the state and sends the notices. Loads and sessions live in a world and may end
 * with it or outlast the LocalAds object, so their callbacks hold a weak reference to alive_ and
 * do nothing once it is gone.
 */
#include "services/LocalAds.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIBuilder.h"
#include "services/Services.h"

namespace tt {
namespace {
using namespace eng;
using ui::Place;

// Frames longer than this count as this long, so coming back from the background (one huge
// frame) does not skip the rest of a video.
constexpr float kMaxFrame = 0.25f;
// Slack for the rounding error of summed float frame times. An elapsed time of 4.99995 s already
// counts as 5 s, so the video does not need one more frame to end.
constexpr double kEps = 1e-4;

constexpr Color kBackdrop{0.03f, 0.04f, 0.08f, 0.88f};
constexpr Color kPanelTop = Color::Hex(0x2A3766), kPanelBottom = Color::Hex(0x131A33);
constexpr Color kScreenTop = Color::Hex(0x1C2647), kScreenBottom = Color::Hex(0x070A14);
constexpr Color kInk = Color::Hex(0x121830);
constexpr Color kAccent = Color::Hex(0x2EE6A0), kAccentLight = Color::Hex(0x8CFFD2);
constexpr Color kGold = Color::Hex(0xFFC83D), kGoldInk = Color::Hex(0x3A2A10);
constexpr Color kMuted = Color::Hex(0xA7B4D6);
constexpr Color kButton = Color::Hex(0x3D8BFD), kButtonEdge = Color::Hex(0x2A63B8);
const Image::Shadow kDeepShadow{Color(0, 0, 0, 0.45f), {0.f, -16.f}, 40, 0};
const Image::Shadow kSoftShadow{Color(0, 0, 0, 0.3f), {0.f, -6.f}, 16, 0};

// Runs one accepted request: counts the video down on the unscaled clock, or fails it on its
// first frame. Answers exactly once, from its destruction at the latest.
class AdSession : public Component {
 public:
  std::function<void(LocalAds::Outcome)> onEnd;
  bool fails = false;
  double closeAfter = -1;  // >= 0: closed without reward after this long (Abandon mode)
  // BuildOverlay fills in these widgets. They stay null for a request in Fail mode, where Update
  // ends the session before it reaches Show.
  Text* countdown = nullptr;
  Image* progress = nullptr;
  Image* ring = nullptr;

  void Close() { End(LocalAds::Outcome::Closed); }

  // With the frame cap of 0.25 s, a 5 s video takes at least 20 updates, however long each frame
  // was. Show runs before the final check, so the last update still writes 0 and a full bar.
  void Update() override {
    if (fails) return End(LocalAds::Outcome::Failed);
    elapsed_ += std::min(world().time.unscaledDeltaTime, kMaxFrame);
    if (closeAfter >= 0 && elapsed_ >= closeAfter - kEps) return End(LocalAds::Outcome::Closed);
    Show();
    if (elapsed_ >= LocalAds::kVideoSeconds - kEps) End(LocalAds::Outcome::Completed);
  }

  // Covers a session that is destroyed without going through End, such as when its world is torn
  // down. A Fail request that dies before its first update still reports Failed.
  void OnDestroy() override {
    if (ended_) return;
    ended_ = true;
    auto fn = std::move(onEnd);
    if (fn) fn(fails ? LocalAds::Outcome::Failed : LocalAds::Outcome::Closed);
  }

 private:
  void End(LocalAds::Outcome outcome) {
    if (ended_) return;
    // Set before Destroy, so that OnDestroy finds the session answered and does not send a second
    // outcome.
    ended_ = true;
    world().Destroy(gameObject());  // gone before the game hears the answer
    // Moved to a local, so the callback no longer depends on this component while it runs. onEnd
    // is read after Destroy, so the component must stay in memory until End returns.
    auto fn = std::move(onEnd);
    if (fn) fn(outcome);
  }
  void Show() {
    const double left = std::max(0.0, LocalAds::kVideoSeconds - elapsed_);
    // Rounds up, so 4.5 s left shows 5 and 0 appears only at the end. Taking off kEps keeps a
    // remainder of 4.00005 s at 4 instead of jumping to 5.
    const int seconds = static_cast<int>(std::ceil(left - kEps));
    // The text is rewritten only when the whole second changes, not on every frame. shown_ starts
    // at -1, so the first update writes it.
    if (countdown && seconds != shown_) {
      shown_ = seconds;
      countdown->text = std::to_string(seconds);
    }
    if (progress)
      progress->fillAmount = static_cast<float>(std::min(1.0, elapsed_ / LocalAds::kVideoSeconds));
    if (ring) ring->fillAmount = static_cast<float>(left / LocalAds::kVideoSeconds);
  }

  double elapsed_ = 0;
  int shown_ = -1;
  bool ended_ = false;
};

// A right-pointing play triangle: the right half of a square turned 45 degrees (clipped by a
// mask), stretched sideways to a near-equilateral shape.
void PlayTriangle(GameObject* parent, float height, Color color) {
  const float width = height * 0.87f;
  // Moved right by a sixth of its width so its centroid sits on the parent's centre.
  RectTransform* mask = ui::MakeNode(parent, "PlayTriangle", Place::Center({width, height}, {width / 6, 0}));
  mask->gameObject()->AddComponent<RectMask>();
  // A zero-size node on the mask's left edge. The square is centred on it, so its left half falls
  // outside the mask. The stretch needs its own node: on the turned square it would act along the
  // square's sides, not sideways.
  RectTransform* stretch = ui::MakeNode(mask->gameObject(), "Stretch", Place::At(ui::kLeft, {0, 0}, {0, 0}));
  stretch->transform().localScale = Vec3(width / (height / 2), 1, 1);
  // The diagonal of the turned square must equal the height. For a height of 84 the side is about
  // 59.4, the visible half is 42 wide, and the scale of 1.74 widens it to about 73.
  const float side = height / std::sqrt(2.f);
  Image* square = ui::MakePanel(stretch->gameObject(), "Shape", Place::Center({side, side}), color, 5);
  square->transform().SetLocalEulerAngles({0, 0, 45});
}

// The countdown, in the panel's top-left corner: clear of the game's money pill behind the dim.
void CountdownBadge(GameObject* panel, AdSession* s) {
  Image* badge =
      ui::MakeCircle(panel, "AdTimer", Place::At(ui::kTopLeft, {30, -26}, {124, 124}), Color(0, 0, 0, 0.5f));
  badge->shadow = kSoftShadow;
  // The ring is a full disc inset by 4 with a hole disc inset by 16 over it, which leaves a band
  // 12 wide. Show shrinks its fill as the time runs out, while the progress bar grows.
  s->ring = ui::MakeCircle(badge->gameObject(), "AdTimerRing", Place::Fill(4, 4, 4, 4), kAccent);
  s->ring->fillMethod = Image::FillMethod::Radial360;
  s->ring->fillOrigin = Image::FillOrigin::Top;
  s->ring->fillClockwise = true;
  ui::MakeCircle(badge->gameObject(), "AdTimerHole", Place::Fill(16, 16, 16, 16), kInk);
  s->countdown = ui::MakeText(badge->gameObject(), "AdCountdown", Place::Fill(),
                              std::to_string(static_cast<int>(LocalAds::kVideoSeconds)),
                              {.size = 58, .color = Color::White(), .bold = true});
}

void VideoScreen(GameObject* panel) {
  Image* screen = ui::MakeGradient(panel, "AdScreen", Place::At(ui::kTop, {0, -168}, {860, 484}), kScreenTop,
                                   kScreenBottom, 34);
  screen->outline = {Color(1, 1, 1, 0.08f), 2};
  GameObject* g = screen->gameObject();
  Image* tag =
      ui::MakePanel(g, "AdTag", Place::At(ui::kTopLeft, {24, -24}, {84, 50}), Color(0, 0, 0, 0.5f), 12);
  ui::MakeText(tag->gameObject(), "Label", Place::Fill(), "Ad", {.size = 32, .color = kGold, .bold = true});
  ui::MakeCircle(g, "PlayHalo", Place::Center({236, 236}), Color(1, 1, 1, 0.14f));
  Image* disc = ui::MakeCircle(g, "PlayDisc", Place::Center({188, 188}), Color(1, 1, 1, 0.96f));
  disc->shadow = kSoftShadow;
  PlayTriangle(disc->gameObject(), 84, kInk);
}

// The overlay of one video; onLearnMore runs when its call-to-action is tapped.
AdSession* BuildOverlay(World& world, const std::string& placement, std::function<void()> onLearnMore) {
  Canvas* canvas = ui::MakeCanvas(world, "AdOverlay", LocalAds::kSortOrder);
  GameObject* root = canvas->gameObject();
  world.DontDestroyOnLoad(root);
  // Added before the widgets, because the close button captures the session and CountdownBadge
  // stores its ring and text in it.
  auto* s = root->AddComponent<AdSession>();

  ui::MakePanel(root, "AdDim", Place::Fill(), kBackdrop);  // catches every tap outside the controls
  Button* close =
      ui::MakeButton(root, "AdCloseButton", Place::At(ui::kTopRight, {-48, -106}, {130, 130}), "\u2715",
                     {.color = Color(1, 1, 1, 0.16f),
                      .radius = 65,
                      .label = {.size = 60, .color = Color::White(), .bold = true}},
                     [s] { s->Close(); });
  close->gameObject()->GetComponent<Image>()->outline = {Color(1, 1, 1, 0.4f), 3};

  Image* panel =
      ui::MakeGradient(root, "AdPanel", Place::Center({960, 1240}, {0, 40}), kPanelTop, kPanelBottom, 56);
  panel->shadow = kDeepShadow;
  panel->outline = {Color(1, 1, 1, 0.08f), 3};
  GameObject* p = panel->gameObject();
  CountdownBadge(p, s);
  ILocalization& loc = Services::loc();
  Image* pill = ui::MakePanel(p, "AdBadge", Place::At(ui::kTop, {0, -56}, {440, 76}), kGold, 38);
  pill->edge = {Color::Hex(0xD99A16), 6};
  ui::MakeText(pill->gameObject(), "Label", Place::Fill(), loc.Get("RewardedVideoCaps", "REWARDED VIDEO"),
               {.size = 36, .color = kGoldInk, .bold = true});
  VideoScreen(p);
  ui::MakeText(p, "AdTitle", Place::At(ui::kTop, {0, -720}, {860, 110}), loc.Get("SponsoredVideo", "Sponsored video"),
               {.size = 80,
                .color = Color::White(),
                .bold = true,
                .bestFit = true,
                .minSize = 44,
                .shadowColor = Color(0, 0, 0, 0.35f),
                .shadowOffset = {0, -4}});
  ui::MakeText(p, "AdHint", Place::At(ui::kTop, {0, -880}, {860, 60}), loc.Get("AdHint", "Watch to the end to earn your reward"),
               {.size = 42, .color = Color(1, 1, 1, 0.85f), .bestFit = true, .minSize = 28});
  Image* track =
      ui::MakePanel(p, "AdProgressTrack", Place::At(ui::kTop, {0, -982}, {820, 44}), kScreenBottom, 22);
  s->progress =
      ui::MakeGradient(track->gameObject(), "AdProgress", Place::Fill(6, 6, 6, 6), kAccentLight, kAccent, 16);
  s->progress->fillMethod = Image::FillMethod::Horizontal;
  s->progress->fillAmount = 0;
  ui::MakeButton(p, "AdLearnMore", Place::At(ui::kBottom, {0, 56}, {520, 116}), loc.Get("LearnMoreCaps", "LEARN MORE"),
                 {.color = kButton,
                  .radius = 36,
                  .edgeColor = kButtonEdge,
                  .edgeHeight = 10,
                  .label = {.size = 48, .color = Color::White(), .bold = true}},
                 std::move(onLearnMore));
  return s;
}

}  // namespace

LocalAds::LocalAds(AdsMode mode) : mode_(mode) {}

// session_ is empty between videos, so there may be nothing to destroy.
LocalAds::~LocalAds() {
  alive_.reset();  // the overlay's own answer must not reach this dead object
  if (GameObject* g = session_.get()) g->world().Destroy(g);
}

void LocalAds::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  Log::Debug("Ads: initialised ({})", AdsModeName(mode_));
  StartLoad();
}

void LocalAds::StartLoad() {
  // At most one load runs and at most one video is held, so repeated calls are harmless.
  if (loadPending_ || available_) return;
  loadPending_ = true;
  if (!World::HasCurrent()) return LoadDone();
  // Dropped unrun (its world went away), the ticket lets the next request start a fresh load.
  struct Ticket {
    std::weak_ptr<bool> alive;
    LocalAds* ads = nullptr;
    bool ran = false;
    ~Ticket() {
      if (!ran && alive.lock()) ads->loadPending_ = false;
    }
  };
  // Shared because std::function copies its callable: the ticket's destructor must run once, when
  // the last copy goes, and not for each copy.
  auto ticket = std::make_shared<Ticket>();
  ticket->alive = alive_;
  ticket->ads = this;
  World::Current().invoker().Invoke(
      this, nullptr, "AdLoad", kLoadSeconds,
      [ticket] {
        // Set first, so the destructor leaves loadPending_ alone. LoadDone clears the flag itself,
        // and by the time the ticket dies a newer load may have set it again.
        ticket->ran = true;
        if (ticket->alive.lock()) ticket->ads->LoadDone();
      },
      /*unscaled=*/true);
}

void LocalAds::LoadDone() {
  loadPending_ = false;
  if (mode_ == AdsMode::Unavailable) {
    Log::Debug("Ads: no video to load");
    NotifyAvailability(false);
    return;
  }
  // Set before the notice, so a handler that asks for a video from inside it finds one.
  available_ = true;
  Log::Debug("Ads: video loaded");
  NotifyAvailability(true);
}

void LocalAds::ShowRewarded(const std::string& placement) {
  // Must come before the available_ check. available_ is false during a video, so the other order
  // would give the wrong reason and start a load while the video plays.
  if (showing_) return Refuse(placement, "a video is already showing");
  if (!available_) {
    const bool never = mode_ == AdsMode::Unavailable;
    // Before Initialize no load is started. With no world StartLoad finishes on the spot, but this
    // request is still refused and only the next one can use the video.
    if (initialized_ && !never) StartLoad();  // a load lost with its world starts over
    return Refuse(placement, never ? "no video available" : "no video loaded yet");
  }
  // Checked before the video is spent, so it stays available for a later request.
  if (!World::HasCurrent()) return Refuse(placement, "no world to show the video in");

  available_ = false;
  showing_ = true;
  World& world = World::Current();
  std::weak_ptr<bool> alive = alive_;
  AdSession* s = nullptr;
  if (mode_ == AdsMode::Fail) {
    // Fail mode needs no overlay, only an object whose first update reports the failure. The
    // failure is therefore heard after ShowRewarded has returned, unlike a refusal.
    GameObject* g = world.Create("AdRequest");
    world.DontDestroyOnLoad(g);
    s = g->AddComponent<AdSession>();
    s->fails = true;
  } else {
    // A tap on the call-to-action only reports the click; the video keeps running.
    s = BuildOverlay(world, placement, [this, alive] {
      if (alive.lock()) NotifyClicked();
    });
    if (mode_ == AdsMode::Abandon) s->closeAfter = kAbandonSeconds;
  }
  s->onEnd = [this, alive, placement](Outcome outcome) {
    if (alive.lock()) Answer(outcome, placement);
  };
  session_ = s->gameObject();
  Log::Debug("Ads: showing a video for {}", placement);
  // Sent once the flags, onEnd and session_ are all set, so handlers see a finished state. A
  // request that will fail stops after this notice and never reports opened or started.
  NotifyAvailability(false);
  if (mode_ == AdsMode::Fail) return;
  NotifyOpened();
  NotifyStarted();
}

void LocalAds::Refuse(const std::string& placement, const std::string& reason) {
  Log::Debug("Ads: no video for {}: {}", placement, reason);
  NotifyShowFailed(reason);
}

// The state is reset and the next load queued before any notice goes out, so a handler sees
// showing() as false. After a full video the reward is sent before closed, so a game that resumes
// on closed already knows of it.
void LocalAds::Answer(Outcome outcome, const std::string& placement) {
  showing_ = false;
  session_ = {};
  StartLoad();
  switch (outcome) {
    case Outcome::Completed:
      Log::Debug("Ads: video for {} watched to the end", placement);
      NotifyEnded();
      NotifyRewarded(placement);
      NotifyClosed();
      break;
    case Outcome::Closed:
      Log::Debug("Ads: video for {} closed early", placement);
      NotifyClosed();
      break;
    case Outcome::Failed:
      Log::Debug("Ads: video for {} failed to show", placement);
      NotifyShowFailed("the video could not be played");
      break;
  }
}

// Only logs. A video needs no handling here, since a long frame on return adds at most kMaxFrame
// to its time.
void LocalAds::OnApplicationPause(bool paused) {
  Log::Debug("Ads: app {}{}", paused ? "paused" : "resumed", showing_ ? " during a video" : "");
}


}  // namespace tt
