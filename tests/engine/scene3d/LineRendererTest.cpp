/*
 * Builds ribbons from short point lists and checks the vertices and indices that come out: width,
 * colour, mitred corners, winding and placement. The plane-aligned tests call BuildDraw directly
 * and need no camera; the view-aligned one goes through Collect with a Camera in the World, and
 * there also checks when nothing is emitted. Vertices come in pairs, 2i and 2i + 1 on either side
 * of point i, and the checks index them that way.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/render/FrameData.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LineRenderer.h"

using namespace eng;

namespace {
void ExpectNear(const Vec3& got, const Vec3& want, float eps = 1e-4f) {
  EXPECT_NEAR(glm::distance(got, want), 0.f, eps) << got.x << "," << got.y << "," << got.z;
}

// Every triangle's front (clockwise side) faces towards `viewer`.
int TrianglesFacingAway(const DynamicDraw& d, const std::function<Vec3(const Vec3&)>& toViewer) {
  int away = 0;
  for (size_t i = 0; i < d.indices.size(); i += 3) {
    const Vec3 &a = d.vertices[d.indices[i]].pos, &b = d.vertices[d.indices[i + 1]].pos,
               &c = d.vertices[d.indices[i + 2]].pos;
    // In these left-handed axes the cross product points out of the clockwise side: (0,0,0),
    // (0,1,0), (1,0,0) gives (0,0,-1), towards a viewer at -z. A triangle without area gives 0 and
    // counts as facing away.
    away += glm::dot(glm::cross(b - a, c - a), toViewer((a + b + c) / 3.f)) <= 0.f;
  }
  return away;
}
}  // namespace

TEST(LineRenderer, RibbonHasTwoVerticesPerPointWithWidthAndColourByLength) {
  World w;
  auto* line = w.Create("Chart")->AddComponent<LineRenderer>();
  line->alignment = LineRenderer::Alignment::Plane;
  line->SetPositions({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  line->startWidth = 0.2f;
  line->endWidth = 0.6f;
  line->startColor = Color(1, 0, 0, 1);
  line->endColor = Color(0, 0, 1, 1);
  DynamicDraw d;
  line->BuildDraw(d, Vec3(0.f));
  ASSERT_EQ(d.vertices.size(), 8u);
  ASSERT_EQ(d.indices.size(), 18u);
  // The line is 4 long, so the second point is at 1/4: 0.2 + 0.25 * 0.4 = 0.3. By index it would
  // be a third of the way, 0.333.
  const float widths[] = {0.2f, 0.3f, 0.5f, 0.6f};  // by distance along the line, not by index
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(glm::distance(d.vertices[2 * i].pos, d.vertices[2 * i + 1].pos), widths[i], 1e-4f) << i;
    ExpectNear((d.vertices[2 * i].pos + d.vertices[2 * i + 1].pos) * 0.5f, line->positions[i]);
    ExpectNear(d.vertices[2 * i].normal, -kForward);
  }
  EXPECT_EQ(d.vertices[0].color, Color(1, 0, 0, 1).PackRGBA8());
  EXPECT_EQ(d.vertices[7].color, Color(0, 0, 1, 1).PackRGBA8());
  for (auto& v : d.vertices) EXPECT_NEAR(v.pos.z, 0.f, 1e-6f);  // flat in its plane
  EXPECT_EQ(TrianglesFacingAway(d, [](const Vec3&) { return -kForward; }), 0);
}

TEST(LineRenderer, BendsKeepTheirWidthAcrossEachSegment) {
  World w;
  auto* line = w.Create("L")->AddComponent<LineRenderer>();
  line->alignment = LineRenderer::Alignment::Plane;
  line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  line->startWidth = line->endWidth = 0.2f;
  DynamicDraw d;
  line->BuildDraw(d, Vec3(0.f));
  // the corner vertices sit on the mitre, 0.1 * sqrt(2) from the bend
  EXPECT_NEAR(glm::distance(d.vertices[2].pos, Vec3(1, 0, 0)), 0.1f * std::sqrt(2.f), 1e-4f);
  // Half the width, 0.1, in both x and y: the corner lies on the edge lines of both segments, so
  // neither narrows at the bend.
  EXPECT_NEAR(std::abs(d.vertices[2].pos.y), 0.1f, 1e-4f);
  EXPECT_NEAR(std::abs(d.vertices[2].pos.x - 1.f), 0.1f, 1e-4f);
}

TEST(LineRenderer, ViewAlignedRibbonFacesTheMainCamera) {
  World w;
  GameObject* camObj = w.Create("Camera");
  camObj->transform.localPosition = {2, 6, -4};
  camObj->transform.LookAt({0, 0, 0});
  camObj->AddComponent<Camera>();
  auto* line = w.Create("Trail")->AddComponent<LineRenderer>();
  line->SetPositions({{-2, 0, 0}, {0, 0, 1}, {2, 0.5f, 0}, {3, 0.5f, 2}});
  FrameData frame;
  line->Collect(frame);
  ASSERT_EQ(frame.dynamic.size(), 1u);
  const Vec3 eye = camObj->transform.position();
  // The direction to the eye is taken per triangle, since a single view direction would not hold
  // for points this close to the camera.
  EXPECT_EQ(TrianglesFacingAway(frame.dynamic[0], [&](const Vec3& p) { return eye - p; }), 0);

  line->SetPositions({{0, 0, 0}});  // one point draws nothing
  frame.Clear();
  line->Collect(frame);
  EXPECT_TRUE(frame.dynamic.empty());
}

TEST(LineRenderer, LocalPositionsFollowTheObject) {
  World w;
  GameObject* screen = w.Create("Screen");
  screen->transform.localPosition = {0, 2, 5};
  screen->transform.SetLocalEulerAngles({0, 90, 0});  // now faces -x
  screen->transform.localScale = {2, 2, 2};
  auto* line = screen->AddComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->alignment = LineRenderer::Alignment::Plane;
  line->SetPositions({{0, 0, 0}, {1, 0, 0}});
  DynamicDraw d;
  line->BuildDraw(d, Vec3(0.f));
  // Local (1, 0, 0) scaled by 2 and turned becomes (0, 0, -2), then (0, 2, 5) is added.
  ExpectNear((d.vertices[2].pos + d.vertices[3].pos) * 0.5f, {0, 2, 3});  // local +x is world -z, scaled 2
  ExpectNear(d.vertices[0].normal, -kRight);
  EXPECT_EQ(TrianglesFacingAway(d, [](const Vec3&) { return -kRight; }), 0);
}
