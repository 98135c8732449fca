#pragma once
// The camera rig's machine views of the gameplay scene, by screen shape (UIManager's
// aspectIndex: 0 tall such as 1080 x 2160, 1 ordinary such as 1080 x 1920 or 1080 x 1728,
// 2 squarer such as 1080 x 1620). Each machine adds its camYDelta to the y of both views.
//
// Worked out for the office at the world root with the machines on its machinePoint, looking
// along +x at the fixed rotation kRotation:
//   - the trade view shows the whole machine inside the width, buy and sell buttons included
//     (the chart over about 80 %), its centre 40 % from
//     the top, so the 3D buy and sell buttons sit below it in the thumb zone;
//   - the bid view (bid and tax screens) comes closer: the screen over about 94 % of the width,
//     centred a little above the middle;
//   - fovIndexes keep the horizontal field about equal across shapes (taller screens get a
//     taller view, squarer ones a shorter one), and fovOriginal does the same for the desk view's
//     60 degrees on a 9:16 screen;
//   - fitAspects are the width / height each shape's fields were chosen for: a screen narrower
//     than that (20:9 and taller) widens the field to keep the width in view, a wider one
//     (tablets, landscape windows) keeps the height.
#include <array>

#include "engine/core/Math.h"

namespace tt {

struct MachineViews {
  static constexpr eng::Vec3 kRotation{10, 90, 0};  // both machine views

  std::array<eng::Vec3, 3> bidPositions;
  std::array<eng::Vec3, 3> tradePositions;
  std::array<float, 3> fovIndexes;
  std::array<float, 3> fovOriginal;
  std::array<float, 3> fitAspects;
};

inline constexpr MachineViews kMachineViews{
    .bidPositions = {{{-10.614f, 4.453f, -5.178f}, {-10.560f, 4.462f, -5.178f}, {-10.353f, 4.449f, -5.178f}}},
    .tradePositions = {{{-11.295f, 4.227f, -5.178f},
                        {-11.231f, 4.267f, -5.178f},
                        {-10.698f, 4.290f, -5.178f}}},
    .fovIndexes = {60, 55, 50},
    .fovOriginal = {66, 60, 52},
    .fitAspects = {1080.f / 2160.f, 1080.f / 1920.f, 1080.f / 1620.f},
};

}  // namespace tt
