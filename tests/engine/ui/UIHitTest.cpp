/*
 * Checks which graphic a pixel position hits, using Raycast through a helper that turns the result
 * into a name. Hits follow drawing order: a higher canvas sort order wins, then later siblings and
 * children over what lies beneath them. Masks, group flags, disabled objects and transforms narrow
 * down what can be hit. Tests change the tree and ask again at once, with no Collect in between,
 * so the answers must reflect the current state of the widgets.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UITestUtil.h"

using namespace eng;
using uitest::UIFixture;

namespace {
// An empty name stands for no hit, so the widgets in these tests all need names of their own.
std::string NameAt(UISystem& ui, Vec2 px) {
  Graphic* g = ui.Raycast(px);
  return g ? g->gameObject()->name : "";
}
}  // namespace

using UIHit = UIFixture;

TEST_F(UIHit, TopMostTargetWinsInHierarchyOrder) {
  Image* back = Panel("Back", {0, 0}, {400, 400});
  Panel("Front", {100, 0}, {200, 200});                       // later sibling: on top of Back
  Panel("Child", {-100, 0}, {100, 100}, back->gameObject());  // child: on top of its parent
  // Front spans 540 to 740 across and Back 340 to 740, so both cover this point and only their
  // order decides.
  EXPECT_EQ(NameAt(*ui, Px(640, 960)), "Front");
  EXPECT_EQ(NameAt(*ui, Px(440, 960)), "Child");
  // Front ends at 1060 and Child does not reach this far right, which leaves Back alone.
  EXPECT_EQ(NameAt(*ui, Px(540, 1100)), "Back");
  EXPECT_EQ(NameAt(*ui, Px(100, 100)), "");
  // Reordering siblings reorders hits.
  back->transform().SetAsLastSibling();
  // Child moves along with Back but ends at 490, so it is Back itself that now covers Front here.
  EXPECT_EQ(NameAt(*ui, Px(640, 960)), "Back");
}

TEST_F(UIHit, TouchesSkipWhatCannotTakeThem) {
  struct Case {
    const char* name;
    // Receives Front, whose parent is Group and whose grandparent is the Top canvas; the cases
    // climb that chain to change an ancestor.
    std::function<void(GameObject* front)> change;
  };
  const Case cases[] = {
      {"not a raycast target", [](GameObject* f) { f->GetComponent<Image>()->raycastTarget = false; }},
      {"graphic disabled", [](GameObject* f) { f->GetComponent<Image>()->SetEnabled(false); }},
      {"object inactive", [](GameObject* f) { f->SetActive(false); }},
      {"parent inactive", [](GameObject* f) { f->parent()->SetActive(false); }},
      {"group lets touches through",
       [](GameObject* f) { f->parent()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
      {"scaled to nothing", [](GameObject* f) { f->transform.localScale = Vec3(0, 0, 1); }},
      {"canvas disabled",
       [](GameObject* f) { f->parent()->parent()->GetComponent<Canvas>()->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A second canvas below the tested one catches whatever passes through.
    Canvas* under = ui::MakeCanvas(world, "Under", -1);
    Panel("Floor", {0, 0}, {1080, 1920}, under->gameObject());
    Canvas* top = ui::MakeCanvas(world, "Top", 1);
    RectTransform* group = ui::MakeNode(top->gameObject(), "Group", ui::Place::Fill());
    GameObject* front = Panel("Front", {0, 0}, {300, 300}, group->gameObject())->gameObject();
    // Confirms that Front is hit before the change, so that reaching Floor afterwards is due to
    // the change alone.
    EXPECT_EQ(NameAt(*ui, Px(540, 960)), "Front");
    c.change(front);
    EXPECT_EQ(NameAt(*ui, Px(540, 960)), "Floor");
    // Both canvases are destroyed and a frame is run, so the next case does not find this one's
    // Front or Floor still in place.
    world.Destroy(under->gameObject());
    world.Destroy(top->gameObject());
    Frames(1);
  }
}

// Interactable only decides whether widgets react. Letting touches through is the job of
// blocksRaycasts, so Front still covers Floor.
TEST_F(UIHit, NonInteractableGroupsStillBlock) {
  Panel("Floor", {0, 0}, {1080, 1920});
  RectTransform* group = ui::MakeNode(root, "Group", ui::Place::Fill());
  group->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  Panel("Front", {0, 0}, {300, 300}, group->gameObject());
  EXPECT_EQ(NameAt(*ui, Px(540, 960)), "Front");
}

// Sort order outranks creation order: 5 beats the later canvas at 2, until that one is raised to
// 9.
TEST_F(UIHit, HigherSortOrderCanvasesAreHitFirst) {
  Panel("Low", {0, 0}, {400, 400});
  canvas->sortOrder = 5;
  Canvas* other = ui::MakeCanvas(world, "Other", 2);  // created later but sorted below
  Panel("High", {0, 0}, {400, 400}, other->gameObject());
  EXPECT_EQ(NameAt(*ui, Px(540, 960)), "Low");
  other->sortOrder = 9;
  EXPECT_EQ(NameAt(*ui, Px(540, 960)), "High");
}

TEST_F(UIHit, MasksClipTouchesToTheirRect) {
  Image* view = Panel("View", {0, 0}, {400, 200});
  view->gameObject()->AddComponent<RectMask>();
  // The view is no target itself, so a miss on its children gives an empty name rather than View.
  // Its mask clips all the same.
  view->raycastTarget = false;
  Panel("Row", {0, 0}, {1000, 100}, view->gameObject());
  EXPECT_EQ(NameAt(*ui, Px(540, 960)), "Row");
  // The mask spans 340 to 740, so 700 is inside it. The row alone would reach from 40 to 1040.
  EXPECT_EQ(NameAt(*ui, Px(700, 960)), "Row");
  EXPECT_EQ(NameAt(*ui, Px(800, 960)), "");  // the row reaches here but the mask does not
  // Nested masks intersect.
  Image* inner = Panel("Inner", {150, 0}, {200, 200}, view->gameObject());
  inner->gameObject()->AddComponent<RectMask>();
  inner->raycastTarget = false;
  Panel("Deep", {0, 0}, {600, 50}, inner->gameObject());
  EXPECT_EQ(NameAt(*ui, Px(700, 960)), "Deep");
  EXPECT_EQ(NameAt(*ui, Px(560, 960)), "Row");  // Deep reaches here, but Inner's mask does not
  EXPECT_EQ(NameAt(*ui, Px(760, 960)), "");     // inside Inner's rect, outside View's
}

TEST_F(UIHit, RotatedAndScaledWidgetsAreHitWhereTheyAreDrawn) {
  Image* bar = Panel("Bar", {0, 0}, {600, 40});
  // After the turn the bar runs from 660 to 1260 vertically and is only 40 wide.
  bar->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(NameAt(*ui, Px(540, 1200)), "Bar");  // above centre: inside the upright bar
  EXPECT_EQ(NameAt(*ui, Px(780, 960)), "");      // right of centre: where it lay before
  bar->transform().SetLocalEulerAngles({0, 0, 45});
  // The point is about 212 units along the tilted bar, within its half length of 300. The mirrored
  // point in the next check is as far across it, where the half thickness is only 20.
  EXPECT_EQ(NameAt(*ui, Px(540 + 150, 960 + 150)), "Bar");
  EXPECT_EQ(NameAt(*ui, Px(540 + 150, 960 - 150)), "");
  // Back to no rotation, so that only the scale acts: half the width is now 300 * 0.5 = 150,
  // between the two offsets tested.
  bar->transform().localRotation = Quat(1, 0, 0, 0);
  bar->transform().localScale = Vec3(0.5f, 1, 1);
  EXPECT_EQ(NameAt(*ui, Px(540 + 140, 960)), "Bar");
  EXPECT_EQ(NameAt(*ui, Px(540 + 160, 960)), "");
}

TEST_F(UIHit, PixelsMapThroughTheCanvasScale) {
  // Only the anchor moves to the corner. The pivot stays in the panel's middle, so a quarter of
  // the panel is on screen.
  Panel("Corner", {0, 0}, {100, 100})->gameObject()->GetComponent<RectTransform>()->SetAnchor(ui::kTopLeft);
  ui->SetViewport(540, 960);  // scale 0.5: the corner widget spans 25 px around (0, 0)
  EXPECT_EQ(NameAt(*ui, {20, 20}), "Corner");
  EXPECT_EQ(NameAt(*ui, {30, 30}), "");
  ui->SetViewport(1536, 2048);  // canvas 1440 x 1920 design units, scale 16/15
  // Half the panel is 50 * 16 / 15, about 53.3 px, which lies between the two points tested.
  EXPECT_EQ(NameAt(*ui, {50, 50}), "Corner");
  EXPECT_EQ(NameAt(*ui, {56, 56}), "");
}
