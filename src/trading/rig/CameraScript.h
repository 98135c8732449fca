#pragma once
// The main camera's rig: short eased moves between the fixed viewpoints of a scene. In the
// gameplay scene it frames the machine's screen (bid, tax), its chart (trade), the cash machine
// (exchange), the desk (end of level) and a new machine (upgrade), and tells the game core when
// it has arrived; shops and bonus games use the other moves.
//
//   auto* rig = camera->AddComponent<CameraScript>();
//   rig->bidPositions = {...}; rig->tradePositions = {...};  // one per screen shape
//   rig->fovIndexes = {...};   rig->fovOriginal = {...};
//   rig->machineOffset = {0, camYDelta, 0};  // set by the trade controller for its machine
//   rig->MoveToTradePosition();               // unlocks buy and sell when it arrives
//
// Positions are world positions, rotations world Euler degrees reached the shortest way. A
// gameplay move started while another runs takes over from wherever the camera is.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace eng {
class Camera;
class GameObject;
class Transform;
}  // namespace eng

namespace tt {

class CameraScript : public eng::Component {
 public:
  // Fixed poses of the gameplay layout.
  static constexpr eng::Vec3 kMachineEuler{10, 90, 0};
  static constexpr eng::Vec3 kExchangePosition{7.988f, 5.36f, -2.215f};
  static constexpr eng::Vec3 kExchangeEuler{11.3f, -270, 0};
  static constexpr eng::Vec3 kEndGamePosition{3.575f, 5.536f, 0};
  static constexpr eng::Vec3 kEndGameEuler{18.912f, -122.9f, 0};
  static constexpr eng::Vec3 kUpgradePosition{8.17f, 1.99f, -16.52f};
  static constexpr eng::Vec3 kUpgradeEuler{11.3f, -22.89f, 0};
  static constexpr eng::Vec3 kCodeScreenEuler{21.93f, -142.2f, 0};
  static constexpr eng::Vec3 kDoorEuler{21.93f, -189.85f, 0};
  static constexpr float kZoomFov = 45;

  eng::Camera* cam = nullptr;  // the camera on this object, taken before the first frame
  // Indexed by screen shape (UIManager::aspectIndex, 0 to 2); scene content.
  std::vector<eng::Vec3> bidPositions;    // phase-screen view (bid, tax)
  std::vector<eng::Vec3> tradePositions;  // chart view
  std::vector<float> fovIndexes;          // field of view of both machine views; empty: no such views
  std::vector<float> fovOriginal;         // field of view when the scene starts
  float fovATM = 63.5f;                   // cash-machine view, every screen shape
  std::vector<float> nearClip{0.3f, 0.3f, 0.3f};
  // Width / height each shape's fields were chosen for (Camera::fitAspect); empty: none.
  std::vector<float> fitAspects;
  int32_t aspectindex = 0;
  // The active machine's height offset (0, camYDelta, 0), added to the bid and trade views.
  eng::Vec3 machineOffset{0.f};
  // Hidden during the machine views on a landscape screen, where the view's wide sides would
  // show its near hand filling a side of the screen (the figure at the desk).
  eng::GameObject* hideInWideMachineViews = nullptr;
  // Where the camera rests while the start menu is up (scene content).
  eng::Vec3 startPosition{0.f}, startEuler{0.f};

  void Start() override;
  void OnDestroy() override;

  // --- gameplay moves: one second each ---
  void MoveToScreenPosition();    // bid and tax screens; then CameraMoveFinished
  void MoveToTradePosition();     // the chart; then TradeScreenReady
  void MoveToExchangePosition();  // the cash machine; then CameraMoveFinished
  void MoveToEndGamePosition();
  void MoveToMachineUpgradePosition();
  // Back to the start menu's view (1 s, in-out sine), field of view unchanged.
  void MoveToStartPosition();
  // Buy and sell presses count from now on, then as CameraMoveFinished.
  void TradeScreenReady();
  // The game core shows the gameplay menu.
  void CameraMoveFinished();

  // --- other scenes ---
  void GoToPlane(const eng::Vec3& position);                        // 0.5 s, out back
  void GoToCar(const eng::Transform& target);                       // its position and rotation in 0.5 s
  void GoToBuilding(const eng::Transform& target, float duration);  // in-out sine
  void RotateToCodeScreen();
  void RotateToDoor();
  void ZoomToScreen();  // field of view to 45 in 1 s
  void ShowcaseHouse() {}

  // Stops every running tween of the world, not only the camera's.
  void KillTweens();

 private:
  struct View {
    eng::Vec3 position;
    bool setFov;
    float fov;
    eng::Vec3 euler;
    float rotateAt, rotateFor;
    void (CameraScript::*done)();  // null: nothing
    bool machineView = false;      // the bid or the trade view
  };
  // Replaces the running gameplay move, whose callback then never runs.
  void Play(const View& v);
  // Shows or hides hideInWideMachineViews for a machine view (true) or any other view.
  void FrameFigure(bool machineView);
  // The entry of a per-shape table for the shape in use (the last one past its end).
  template <class T>
  static T Pick(const std::vector<T>& table, int32_t index, T fallback);
  eng::Sequence moving_;
};

}  // namespace tt
