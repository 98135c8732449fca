/*
 * Stands in for the host when a script is tested. A test fills the public tables, the driver moves
 * the tick on, and the code under test asks through the overrides. Input, screenshot and log calls
 * pass through one private helper into the journal in call order, so a test can compare them as
 * text. Lookups read the tables and leave no line.
 */
#pragma once
// A ScriptHost made of plain tables; it writes every call into a journal stamped with the
// tick it happened in.
#include <algorithm>
#include <fmt/format.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/ScriptHost.h"

namespace script_test {

// With ok false the entry is an object that exists but has no usable point, and reason says why.
struct WorldPoint {
  bool ok = true;
  float x = 0, y = 0;
  std::string reason;
};

class FakeHost : public eng::ScriptHost {
 public:
  int tick = 0;  // set by the driver before each Tick
  std::vector<std::string> journal;
  std::map<std::string, eng::WidgetProbe> widgets;
  std::map<std::string, std::string> prefs;
  std::map<std::string, WorldPoint> world;
  std::string scene = "Menu";
  bool screenshotWorks = true;
  std::map<std::string, std::string> probes;

  // A visible widget with this rect and text.
  void Show(const std::string& name, float x, float y, float w, float h, std::string text = "") {
    widgets[name] = eng::WidgetProbe{true, x, y, w, h, std::move(text), true};
  }

  // {:g} drops trailing zeros and keeps six significant digits, so 12.0 is written as 12 and 0.5
  // as 0.5.
  void PointerDown(float x, float y) override { Note(fmt::format("down {:g},{:g}", x, y)); }
  void PointerMove(float x, float y) override { Note(fmt::format("move {:g},{:g}", x, y)); }
  void PointerUp(float x, float y) override { Note(fmt::format("up {:g},{:g}", x, y)); }
  void KeyDown(int key) override { Note(fmt::format("key {}", key)); }
  void Wheel(float x, float y, float notches) override { Note(fmt::format("wheel {:g},{:g} {:g}", x, y, notches)); }
  // On a miss the caller's value stays as it was.
  bool Probe(const std::string& name, std::string& value) override {
    auto it = probes.find(name);
    if (it == probes.end()) return false;
    value = it->second;
    return true;
  }
  bool FindWidget(const std::string& name, eng::WidgetProbe& out) override {
    auto it = widgets.find(name);
    if (it == widgets.end()) return false;
    out = it->second;
    return true;
  }
  // An unknown name leaves x and y untouched and writes a reason. A known one hands over all its
  // fields, even when ok is false.
  bool WorldObjectScreenPoint(const std::string& name, float& x, float& y, std::string& reason) override {
    auto it = world.find(name);
    if (it == world.end()) {
      reason = "no object named " + name;
      return false;
    }
    x = it->second.x;
    y = it->second.y;
    reason = it->second.reason;
    return it->second.ok;
  }
  std::string CurrentSceneName() override { return scene; }
  std::vector<std::string> sceneNames;  // empty: every name is a scene
  bool IsSceneName(const std::string& name) override {
    return sceneNames.empty() || std::find(sceneNames.begin(), sceneNames.end(), name) != sceneNames.end();
  }
  bool GetPref(const std::string& key, std::string& value) override {
    auto it = prefs.find(key);
    if (it == prefs.end()) return false;
    value = it->second;
    return true;
  }
  // The line is written before the result is given, so a failed screenshot is journaled too.
  bool Screenshot(const std::string& path) override {
    Note("screenshot " + path);
    return screenshotWorks;
  }
  void Log(const std::string& text) override { Note("log " + text); }

 private:
  void Note(const std::string& what) { journal.push_back(fmt::format("{} {}", tick, what)); }
};

}  // namespace script_test
