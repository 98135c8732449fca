/*
 * Lets tests compare the exact order of lifecycle callbacks: a Recorder adds lines such as
 * "a.Update" to a Journal, which several recorders may share, and the tests read the lines back or
 * count them.
 */
#pragma once
// A component that records its lifecycle calls into a shared journal.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng::test {

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
  int Count(const std::string& s) const {
    int n = 0;
    for (auto& l : lines) n += (l == s);
    return n;
  }
};

class Recorder : public Component {
 public:
  Recorder(Journal* j, std::string tag) : j_(j), tag_(std::move(tag)) {}
  std::function<void()> onUpdate;
  std::function<void()> onAwake;
  int field = 0;  // set by builders after AddComponent; Awake must see it
  void Awake() override {
    // A nonzero field is appended: tag a with field 7 gives "a.Awake7", with 0 plain "a.Awake".
    j_->Add(tag_ + ".Awake" + (field ? std::to_string(field) : ""));
    if (onAwake) onAwake();
  }
  void OnEnable() override { j_->Add(tag_ + ".OnEnable"); }
  void Start() override { j_->Add(tag_ + ".Start"); }
  void Update() override {
    j_->Add(tag_ + ".Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { j_->Add(tag_ + ".OnDisable"); }
  void OnDestroy() override { j_->Add(tag_ + ".OnDestroy"); }

 private:
  // Not owned; it must outlive the component, since OnDestroy still writes to it.
  Journal* j_;
  std::string tag_;
};

}  // namespace eng::test
