#pragma once
// A template of an object tree: something that can build a fresh copy of itself on demand
// (the engine's stand-in for an authored prefab). Empty when it has no builder.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

class Prefab {
 public:
  using Builder = std::function<GameObject*(World&, GameObject* parent)>;
  Prefab() = default;
  Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(build_); }
  // A new copy under `parent`; null for an empty template.
  GameObject* Instantiate(World& world, GameObject* parent = nullptr) const {
    return build_ ? build_(world, parent) : nullptr;
  }

 private:
  std::string name_;
  Builder build_;
};

}  // namespace eng
