/*
 * Solves for the camera positions that frame model 0's chart at three aspect ratios in two views
 * and prints them as table rows; it asserts nothing.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cmath>
#include "trading/office/OfficeBuilder.h"
#include "trading/machines/TradeMachineBuilder.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
namespace tt {
TEST(MachScratch, Solve) {
  eng::World w;
  auto o = OfficeBuilder::Build(w);
  auto m = TradeMachineBuilder::Build(w, 0, o.machinePoint);
  eng::Vec3 C = m.chartCanvas->transform().position();
  std::printf("chart centre %.4f %.4f %.4f camY %.3f\n", C.x, C.y, C.z, m.camYDelta);
  const eng::Quat R = eng::EulerDeg({10, 90, 0});
  const float Wm = 0.56f * 3.5f;
  const float aspects[3] = {0.5f, 0.5625f, 1080.f / 1620.f};
  const float fovs[3] = {60, 55, 50};
  for (int view = 0; view < 2; ++view) {
    const float frac = view == 0 ? 0.94f : 0.86f, v = view == 0 ? 0.46f : 0.40f;
    for (int a = 0; a < 3; ++a) {
      float t = std::tan(fovs[a] * 0.5f * 0.0174533f);
      // The picture is 2 * d * t * aspect wide at distance d, and Wm must fill the share frac of
      // it: 1.96 / (2 * 0.94 * 0.577 * 0.5) is about 3.61.
      float d = Wm / (2 * frac * t * aspects[a]);
      float yc = d * t * (1 - 2 * v);
      eng::Vec3 pos = C - R * eng::Vec3(0, yc, d);
      std::printf("%s[%d] = {%.3ff, %.3ff, %.3ff}\n", view == 0 ? "bid" : "trade", a, pos.x, pos.y, pos.z);
    }
  }
}
}
