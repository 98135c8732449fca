/*
 * Builds the office first, then fills it from the office's own anchors: the camera takes the desk
 * pose, the figure the character point and the display machine the machine point. Celebration
 * reads the stored character point again, so it needs a room that Build has filled.
 */
#include "scenes/ChartBonusRoom.h"

#include "bonus/shell/BonusUI.h"
#include "core/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Camera.h"
#include "trading/machines/TradeMachineBuilder.h"
#include "wealth/characters/CharacterFigure.h"

namespace tt {
using namespace eng;

ChartBonusRoom ChartBonusRoom::Build(World& w, const std::string& machineCaption) {
  ChartBonusRoom r;
  r.office = OfficeBuilder::Build(w);
  r.camera = w.Create("Main Camera");
  auto* camera = r.camera->AddComponent<Camera>();
  r.camera->transform.localPosition = r.office.deskCameraPose.position;
  r.camera->transform.SetLocalEulerAngles(r.office.deskCameraPose.eulerAngles);
  camera->fieldOfView = r.office.deskCameraPose.fieldOfView;

  int64_t chosen = Prefs().GetInt("charselected", 0);
  // Accepts 0 to 10, tested before the value is narrowed to int. A stored 11 or -1 is logged and
  // shown as 0, while the preference itself is left as it was.
  if (chosen < 0 || chosen > 10) {
    Log::Warn("stored character {} is outside the catalogue; showing 0", chosen);
    chosen = 0;
  }
  r.figure = CharacterFigure::Build(w, static_cast<int>(chosen), r.office.characterPoint);
  TradeMachineBuilder::BuildShowpiece(w, 0, r.office.machinePoint, machineCaption);
  return r;
}

ChartScreenStyle ChartBonusRoom::ScreenStyle(float left, float margin, float labelSize, float radius) {
  ChartScreenStyle style;
  style.background = Color::Hex(0x14243F);
  style.left = left;
  style.right = style.top = style.bottom = margin;
  style.labelSizeY = labelSize;
  style.radius = radius;
  return style;
}

ParticleSystem* ChartBonusRoom::Celebration(World& w) const {
  return BonusUI::Celebration(w, office.characterPoint->transform.position() + Vec3(0, 3.5f, 0), {0, 1, 0});
}

}  // namespace tt
