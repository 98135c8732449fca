// Scene 6: info theft. The night office around the camera, the shared bonus screens with the
// countdown, and the wiring of the paper, the keypad, the door, the guard and the alarm into
// the game's controller.
#include "bonus/info_theft/InfoTheftStrategy.h"
#include "bonus/info_theft/NumPadButton.h"
#include "bonus/info_theft/OfficeManager.h"
#include "bonus/info_theft/PlayerSlideRotate.h"
#include "bonus/shell/AlarmRoom.h"
#include "bonus/shell/BonusUI.h"
#include "core/Phrases.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "scenes/InfoTheftOffice.h"
#include "scenes/SceneBuilders.h"
#include "trading/rig/CameraScript.h"
#include "wealth/characters/CharacterFigure.h"

namespace tt {
using namespace eng;

void BuildInfoTheftScene(World& w) {
  InfoTheftOffice office = InfoTheftOffice::Build(w);

  GameObject* cam = w.Create("Main Camera");
  cam->transform.localPosition = InfoTheftOffice::kEye;
  cam->transform.SetLocalEulerAngles({CameraScript::kCodeScreenEuler.x, InfoTheftOffice::kStartYaw, 0});
  auto* camera = cam->AddComponent<Camera>();
  camera->nearClip = 0.1f;
  camera->farClip = 80;
  camera->clearTop = Color::Hex(0x121A3D);
  camera->clearBottom = Color::Hex(0x3B3470);
  auto* rig = cam->AddComponent<CameraScript>();
  // The same horizontal view on every screen shape: taller screens see more of the room.
  rig->fovOriginal = {76, 66, 58};
  rig->fovIndexes = {CameraScript::kZoomFov, CameraScript::kZoomFov, CameraScript::kZoomFov};
  rig->nearClip = {0.1f, 0.1f, 0.1f};
  auto* turn = cam->AddComponent<PlayerSlideRotate>();
  turn->deltaSpeed = 5;  // a drag across the screen turns about 144 degrees

  auto* game = w.Create("OfficeManager")->AddComponent<OfficeManager>();
  game->camScript = rig;
  game->paperPoints = office.paperPoints;
  game->pcCodeTexts = office.pcCodeTexts;
  game->screens = office.screens;
  game->codeObject = Prefab("CodePaper", InfoTheftOffice::BuildPaper);
  game->door = office.door;
  game->guard = office.guard;
  game->guardInside = office.guardInside;
  game->securityAnimator = CharacterFigure::AnimatorOf(office.guard);
  game->alarmLight = office.light;
  game->lightAnimator = AlarmRoom::AttachAlarm(*office.light, office.lamp);

  InfoTheftOffice::KeyPad pad = InfoTheftOffice::BuildKeyPad(w, cam);
  game->keyPad = pad.pad;
  game->numpadText = pad.note;
  for (size_t i = 0; i < pad.keys.size(); ++i) {
    auto* key = pad.keys[i]->AddComponent<NumPadButton>();
    const int index = pad.index[i];
    key->onPress.push_back([game, index] { game->KeyPress(index); });
  }

  BonusUI ui = BonusUI::Build(
      w, game,
      {.title = Phrase("InfoTheftTitle", "Steal the code"),
       .hint = Phrase("InfoTheftHint", "Drag to look around, tap the paper with the code and type it in before the guard comes!"),
       .tutorial = Phrase("Rotateandfindcode", "Rotate to Find Code"),
       .fingerAnchor = {0.5f, 0.3f}},
      [game] { game->StartSearch(); });
  game->countDownText = ui.Countdown(OfficeManager::kSeconds);
  // The finger shows a sideways drag, not a tap.
  BonusUI::SwayFinger(game->finger, 300);
  game->ps = BonusUI::Celebration(w, office.confettiAt, {0, 1, 0});

  w.Create("InfoTheftBot")->AddComponent<InfoTheftStrategy>();
}

}  // namespace tt
