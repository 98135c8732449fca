#pragma once
// The shared UI that lives for the whole run (balance pills, the four menu roots, settings and
// rating windows, click blocker, fader), laid out for one screen-shape class. One builder makes
// all three layout roots, so the layouts differ only where the shape asks them to.
#include "core/CoreWidgets.h"

namespace eng {
class GameObject;
}

namespace tt {

class UIManager;

// Builds the layout root "Layout<shape>" under canvasRoot, wires its buttons to ui, and
// returns its widgets. shape: 0 tall phones, 1 ordinary phones, 2 squarer screens.
CoreWidgets BuildPersistentLayout(eng::GameObject* canvasRoot, int shape, UIManager* ui);

}  // namespace tt
