#pragma once
// The persistent wealth windows of one layout: the stats panel (the dashboard) and the gift
// window with its wheel.
#include "core/CoreWidgets.h"

namespace eng {
class GameObject;
}

namespace tt {

class UIManager;

void BuildStatsPanel(eng::GameObject* root, UIManager* um, CoreWidgets& w);
void BuildGiftWindow(eng::GameObject* root, UIManager* um, CoreWidgets& w);
// A small red "!" on the top-right of a round button; hidden until the dashboard shows it.
eng::GameObject* MakeMark(eng::GameObject* button, const char* name);

}  // namespace tt
