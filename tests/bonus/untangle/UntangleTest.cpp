// Untangle: the rope's bending around pins in a bare world, the snap to the nearest free pin,
// the deal, and the win on the real scene with the bonus shell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "bonus/untangle/Rope.h"
#include "bonus/untangle/ShineCylinder.h"
#include "bonus/untangle/TangleManager.h"
#include "bonus/untangle/UntangleStrategy.h"
#include "bonus/untangle/UntangleUI.h"
#include "core/MyExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene3d/CapsuleCollider.h"
#include "engine/scene3d/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "scenes/SceneBuilders.h"
#include "tests/bonus/BonusFixture.h"

using namespace tt;
using eng::Vec3;

namespace {

constexpr int kPinLayer = 8;

// Pins are capsules across the rope plane (z = 0), radius 0.3; one rope from a start pin.
struct Board : ::testing::Test {
  eng::World w;
  Rope* rope = nullptr;

  void SetUp() override {
    eng::Log::SetQuiet(true);
    w.AddSystem<eng::Physics>();
    w.AddSystem<eng::TweenManager>();
  }
  eng::GameObject* Pin(const std::string& name, Vec3 at) {
    eng::GameObject* g = w.Create(name);
    g->layer = kPinLayer;
    g->transform.localPosition = at;
    g->AddComponent<eng::CapsuleCollider>(Vec3(0), 0.3f, 2.f, eng::CapsuleCollider::Axis::Z);
    return g;
  }
  void MakeRope(Vec3 start, Vec3 end) {
    eng::GameObject* e = w.Create("End");
    e->transform.localPosition = end;
    rope = e->AddComponent<Rope>();
    rope->p0 = Pin("Start", start);
    rope->layerMask = 1u << kPinLayer;
    rope->ropePiece = eng::Prefab("Piece", [](eng::World& wr, eng::GameObject* parent) {
      return wr.Create("Piece", parent);
    });
    w.Step(0);  // Start: the pool, then the rope from its start pin to the end
  }
  // One physics step with the end moved to `at`.
  void StepTo(Vec3 at) {
    rope->gameObject()->transform.SetPosition(at);
    w.Step(w.time.fixedDeltaTime);
  }
  int Active() const {
    int n = 0;
    for (size_t i = 0; i < rope->ropePool.size(); ++i) n += rope->ropePool.at(i)->activeSelf() ? 1 : 0;
    return n;
  }
  // Each piece k lies on points k + 1 .. k + 2: centred, as long as the span, its axis along it.
  void ExpectPiecesSpanPoints() const {
    ASSERT_EQ(static_cast<int>(rope->ropePieces.size()), rope->index);
    for (size_t k = 0; k < rope->ropePieces.size(); ++k) {
      const eng::Transform& t = rope->ropePieces[k]->transform;
      const Vec3 a = rope->points[k + 1], b = rope->points[k + 2];
      EXPECT_NEAR(glm::distance(t.position(), (a + b) * 0.5f), 0, 1e-4f) << k;
      EXPECT_NEAR(t.localScale.y, glm::distance(a, b), 1e-4f) << k;
      EXPECT_NEAR(std::fabs(glm::dot(t.up(), glm::normalize(b - a))), 1, 1e-4f) << k;
    }
  }
};

TEST_F(Board, AStraightRopeHasItsStartAnchorAndOnePiece) {
  MakeRope({0, 3, 0}, {0, -3, 0});
  ASSERT_EQ(rope->index, 1);
  // Anchor 1 sits just outside the start pin, toward the end.
  EXPECT_NEAR(rope->points[1].y, 3 - 0.3f * 1.01f, 1e-3f);
  EXPECT_NEAR(rope->points[1].x, 0, 1e-4f);
  EXPECT_EQ(rope->ropePool.size(), static_cast<size_t>(Rope::kPoolSize));
  EXPECT_EQ(Active(), 1);
  ExpectPiecesSpanPoints();
}

// The end swept under a pin and back: the rope bends at that pin one anchor at a time, the
// pieces follow their points, and it straightens again on the way back; the pool never grows
// and only the pieces in use are active.
TEST_F(Board, SweepingPastAPinBendsTheRopeAndGoingBackStraightensIt) {
  MakeRope({0, 3, 0}, {-1.5f, -3, 0});
  eng::GameObject* peg = Pin("Peg", {0.6f, 0, 0});
  int most = rope->index;
  auto sweep = [&](float from, float to) {
    for (int i = 0; i <= 60; ++i) {
      const int before = rope->index;
      StepTo({from + (to - from) * i / 60.f, -3, 0});
      EXPECT_LE(std::abs(rope->index - before), 1) << "step " << i;
      most = std::max(most, rope->index);
      EXPECT_EQ(Active(), rope->index);
      ExpectPiecesSpanPoints();
    }
  };
  sweep(-1.5f, 3);
  // Round the peg: every bend point lies just outside it, in the plane.
  ASSERT_GE(rope->index, 2);
  for (int i = 2; i <= rope->index; ++i) {
    EXPECT_NEAR(glm::distance(rope->points[static_cast<size_t>(i)], peg->transform.position()), 0.3f * 1.01f, 1e-3f);
    EXPECT_NEAR(rope->points[static_cast<size_t>(i)].z, 0, 1e-5f);
  }
  sweep(3, -1.5f);
  EXPECT_EQ(rope->index, 1);
  EXPECT_GE(most, 2);
  EXPECT_EQ(rope->ropePool.size(), static_cast<size_t>(Rope::kPoolSize));
  EXPECT_EQ(Active(), 1);
}

// The corner between the last bend, the one before it and the end keeps the bend while the peg
// still stands in it, even when the end sees the bend before in a straight line (the rope is
// hooked under the peg); an empty corner lets it go.
TEST_F(Board, TheCornerHoldsTheBendOnlyWhileThePegStandsInIt) {
  MakeRope({-2, 5, 0}, {-2, 2.5f, 0});
  Pin("Peg", {0, 0, 0});
  struct Case {
    Vec3 end;
    bool held;
  };
  const Case cases[] = {
      {{2, 2, 0}, true},    // hooked under the peg, both ways up
      {{2, -3, 0}, false},  // nearly straight past its bottom
  };
  for (const Case& c : cases) {
    rope->gameObject()->transform.SetPosition(c.end);
    rope->points = {Vec3(-2, 5, 0), Vec3(-2, 2, 0), Vec3(0, -0.303f, 0), c.end};
    rope->index = 2;
    EXPECT_EQ(rope->ObjectInBetween(), c.held) << c.end.x << "," << c.end.y;
  }
}

// A bare board of four end pins at x = 0, 100, 200, 300 and three ropes.
struct Snap : Board {
  TangleManager* game = nullptr;
  std::vector<Rope*> ends;
  void SetUp() override {
    Board::SetUp();
    game = w.Create("TangleManager")->AddComponent<TangleManager>();
    for (int i = 0; i < 4; ++i) {
      eng::GameObject* pin = Pin("EndPin" + std::to_string(i), {100.f * i, 0, 0});
      game->endPoints.push_back(pin->AddComponent<ShineCylinder>());
    }
    for (int k = 0; k < 3; ++k) {
      eng::GameObject* e = w.Create("RopeEnd" + std::to_string(k));
      auto* r = e->AddComponent<Rope>();
      r->tangleManager = game;
      r->p0 = Pin("Start" + std::to_string(k), {100.f * k, 500, 0});
      r->layerMask = 1u << kPinLayer;
      r->ropePiece = eng::Prefab("Piece", [](eng::World& wr, eng::GameObject* p) { return wr.Create("P", p); });
      game->ropes.push_back(r);
    }
  }
  void Hold(const std::vector<int>& pins) {
    game->pairs = pins;
    for (size_t i = 0; i < game->endPoints.size(); ++i)
      game->endPoints[i]->attached = std::find(pins.begin(), pins.end(), static_cast<int>(i)) != pins.end();
  }
};

TEST_F(Snap, AReleasedEndTakesTheNearestFreePinWithinRange) {
  struct Case {
    int rope;
    Vec3 at;
    int pin;
    const char* why;
  };
  // Rope 0 holds pin 0, rope 1 pin 2, rope 2 pin 3; pin 1 is free.
  const Case cases[] = {
      {0, {60, 0, 0}, 1, "nearer the free pin"},
      {0, {45, 0, 0}, 0, "nearer the pin it left"},
      {0, {50, 0, 0}, 0, "a tie: the lower index"},
      {1, {150, 0, 0}, 1, "a tie with the pin it left: the lower index"},
      {0, {195, 0, 0}, 1, "a held pin is no candidate, however near"},
      {0, {-150, 0, 0}, 0, "nothing within 110: back to the pin it left"},
      {2, {300, 400, 0}, 3, "far from every pin: back to the pin it left"},
      {0, {0, 0, 0}, 0, "released where it was"},
  };
  for (const Case& c : cases) {
    Hold({0, 2, 3});
    game->ropes[static_cast<size_t>(c.rope)]->gameObject()->transform.SetPosition(c.at);
    EXPECT_EQ(game->GetClosestEndPoint(game->ropes[static_cast<size_t>(c.rope)]), c.pin) << c.why;
  }
}

TEST_F(Snap, TheDealIsNeverInRopeOrder) {
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    MyExtensions::rng().Seed(seed);
    ASSERT_TRUE(game->ChooseEndPoints());
    EXPECT_FALSE(game->CheckWinSituation()) << "seed " << seed;
    int held = 0;
    for (size_t k = 0; k < game->ropes.size(); ++k) {
      const ShineCylinder* pin = game->endPoints[static_cast<size_t>(game->pairs[k])];
      EXPECT_TRUE(pin->attached);
      EXPECT_EQ(game->ropes[k]->end(), pin->gameObject()->transform.position());
    }
    for (const ShineCylinder* pin : game->endPoints) held += pin->attached ? 1 : 0;
    EXPECT_EQ(held, 3) << "one pin is left free";
  }
}

// One rope is always in order, so its deal could never end: such a board is refused, and a
// shuffle that keeps dealing the solved order still ends in a bounded number of tries.
TEST_F(Snap, ABoardThatCannotBeDealtOutOfOrderIsRefusedAndTheDealIsBounded) {
  EXPECT_FALSE(TangleManager::Validate(1, 2).empty());
  EXPECT_FALSE(TangleManager::Validate(3, 3).empty());
  EXPECT_TRUE(TangleManager::Validate(3, 4).empty());

  int calls = 0;
  auto solved = [&calls](std::vector<int>& v) {
    ++calls;
    std::iota(v.begin(), v.end(), 0);
  };
  ASSERT_TRUE(game->ChooseEndPoints(solved));
  EXPECT_FALSE(game->CheckWinSituation());
  EXPECT_LE(calls, TangleManager::kMaxDeals);

  game->ropes.resize(1);
  game->endPoints.resize(2);
  calls = 0;
  EXPECT_FALSE(game->ChooseEndPoints(solved));
  EXPECT_EQ(calls, 0);
}

TEST(UntangleStrategy, PlannedMovesReachRopeOrderFromEveryDeal) {
  std::vector<int> pins = {0, 1, 2, 3};
  do {
    std::vector<int> board(pins.begin(), pins.begin() + 3);
    int moves = 0;
    while (!TangleManager::InOrder(board) && moves < 10) {
      const auto [rope, pin] = UntangleStrategy::NextMove(board, 4);
      ASSERT_GE(rope, 0);
      ASSERT_EQ(std::count(board.begin(), board.end(), pin), 0) << "the move goes to a free pin";
      board[static_cast<size_t>(rope)] = pin;
      ++moves;
    }
    EXPECT_TRUE(TangleManager::InOrder(board));
    EXPECT_LE(moves, 4);
  } while (std::next_permutation(pins.begin(), pins.end()));
}

// The real scene at level 20 with the bonus shell.
struct Untangle : tt::testing::BonusFixture {
  TangleManager* game = nullptr;
  UntangleUI* ui = nullptr;
  void SetUp() override {
    BonusFixture::SetUp();
    w.AddSystem<eng::Input>();
    w.AddSystem<eng::Physics>();
    RegisterBonus(Scenes::UntangleGraph, BuildUntangleGraphScene);
    Play(20, 1000000);
    game = TangleManager::instance;
    ui = game ? game->ui : nullptr;
  }
  // An end put down at a pin and let go there.
  void MoveEnd(int rope, int pin) {
    Rope* r = game->ropes[static_cast<size_t>(rope)];
    r->gameObject()->transform.SetPosition(game->endPoints[static_cast<size_t>(pin)]->gameObject()->transform.position());
    game->MoveToClosestPoint(r);
  }
};

TEST_F(Untangle, TheSolvingReleaseWinsOnceThenEndsStayPutAndContinuePays) {
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(ui->IsPlaying());
  EXPECT_TRUE(game->gameStarted);
  EXPECT_TRUE(Shown(ui->tutorialObject));
  EXPECT_EQ(ui->tutorialText->text, "Drag ends to untangle");
  EXPECT_FALSE(game->CheckWinSituation());
  for (;;) {
    const auto [rope, pin] = UntangleStrategy::NextMove(game->pairs, 4);
    ASSERT_GE(rope, 0);
    MoveEnd(rope, pin);
    Seconds(0.3);
    if (game->CheckWinSituation()) break;
    EXPECT_FALSE(ui->IsDecided()) << "not solved yet";
  }
  EXPECT_TRUE(ui->IsDecided());
  EXPECT_TRUE(ui->Won());
  EXPECT_EQ(ui->levelResultText->text, "SUCCESS!");
  EXPECT_EQ(ui->rewardAmount->text, "$200K");
  EXPECT_TRUE(Shown(ui->endLevelMenu));

  // After the win the ends take no press: no drag, no second end.
  Rope* r = game->ropes[0];
  r->Press();
  EXPECT_FALSE(r->holding);
  EXPECT_FALSE(game->TakesInput());

  Seconds(2);
  EXPECT_TRUE(Shown(ui->banner->gameObject()));
  ui->Continue();
  Seconds(2.5);
  EXPECT_EQ(StoredMoney(), 1200000);
  EXPECT_EQ(StoredLevel(), 21);
}

}  // namespace
