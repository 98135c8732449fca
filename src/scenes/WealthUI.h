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
// Pay day's rent window, and the invest menu with a mark per rentable kind.
void BuildRentWindow(eng::GameObject* root, UIManager* um, CoreWidgets& w);
void BuildInvestMenu(eng::GameObject* root, UIManager* um, CoreWidgets& w);
// Whether any shop of rentable property is part of the build (the invest menu leads to them).
bool InvestShopsBuilt(const eng::World& world);
// A small red "!" on the top-right of a round button; hidden until the dashboard shows it.
eng::GameObject* MakeMark(eng::GameObject* button, const char* name);

}  // namespace tt
