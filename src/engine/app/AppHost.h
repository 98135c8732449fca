#pragma once
// The running app as a test script sees it: pointer input in design units, widgets, scene
// objects on screen, preferences and screenshots.
#include <string>

#include "engine/app/ScriptHost.h"
#include "engine/ui/UISystem.h"

namespace eng {

class App;
class Input;
class PrefStore;
class World;

// One line of --list-ui: name, rect (x y w h in design units), text, interactable.
std::string FormatWidgetLine(const WidgetInfo& w);

class AppHost : public ScriptHost {
 public:
  AppHost(App& app, World& world, Input& input, UISystem& ui, PrefStore& prefs)
      : app_(app), world_(world), input_(input), ui_(ui), prefs_(prefs) {}

  void PointerDown(float x, float y) override;
  void PointerMove(float x, float y) override;
  void PointerUp(float x, float y) override;
  void KeyDown(int key) override;
  void Wheel(float x, float y, float notches) override;
  bool Probe(const std::string& name, std::string& value) override;
  void Resize(int w, int h) override;
  bool FindWidget(const std::string& name, WidgetProbe& out) override;
  bool WorldObjectScreenPoint(const std::string& name, float& x, float& y, std::string& reason) override;
  bool Reachable(const std::string& name, float margin, std::string& found) override;
  bool ColorOf(const std::string& name, std::string& hex, std::string& found) override;
  std::string CurrentSceneName() override;
  bool IsSceneName(const std::string& name) override;
  bool GetPref(const std::string& key, std::string& value) override;
  bool Screenshot(const std::string& path) override;
  void Log(const std::string& text) override;

 private:
  void Send(int type, float x, float y);
  App& app_;
  World& world_;
  Input& input_;
  UISystem& ui_;
  PrefStore& prefs_;
};

}  // namespace eng
