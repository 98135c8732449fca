/*
 * Counts the tip down with the shared gameOver flag raised from Start on, then resumes the chart,
 * hides the tip and lowers the flag.
 */
#include "trading/level/TipTutorial.h"

#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "trading/chart/Window_Graph.h"
#include "trading/level/GameManager.h"

namespace tt {

void TipTutorial::Start() {
  if (UIManager::instance) UIManager::instance->gameOver = true;
}

void TipTutorial::Update() {
  timer -= eng::Time::deltaTime();
  if (timer < 0) TutorialFinished();
}

// Deactivating the object keeps Update from finishing the tip again next frame. gameOver is
// lowered before TutorialDone moves the level on.
void TipTutorial::TutorialFinished() {
  if (graph) graph->ContinueFlow();
  gameObject()->SetActive(false);
  if (UIManager::instance) UIManager::instance->gameOver = false;
  if (GameManager::instance) GameManager::instance->TutorialDone(0);
}

}  // namespace tt
