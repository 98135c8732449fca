// Scene 1: the trade desk in the office, with the chosen character standing at it.
#include <algorithm>

#include "core/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "scenes/SceneBuilders.h"
#include "trading/office/OfficeBuilder.h"
#include "wealth/characters/CharacterFigure.h"

namespace tt {

void BuildGameplayScene(eng::World& w) {
  using namespace eng;
  OfficeBuilder::Office office = OfficeBuilder::Build(w);
  GameObject* cam = w.Create("Main Camera");
  auto* camera = cam->AddComponent<Camera>();
  cam->transform.localPosition = office.deskCameraPose.position;
  cam->transform.SetLocalEulerAngles(office.deskCameraPose.eulerAngles);
  camera->fieldOfView = office.deskCameraPose.fieldOfView;

  int64_t chosen = Prefs().GetInt("charselected", 0);
  if (chosen < 0 || chosen > 10) {
    Log::Warn("stored character {} is outside the catalogue; showing 0", chosen);
    chosen = 0;
  }
  CharacterFigure::Build(w, static_cast<int>(chosen), office.characterPoint);
}

}  // namespace tt
