#pragma once
// Answers "is this component also a T" from its concrete type, remembered after the first ask:
// a dynamic_cast across a mixin costs hundreds of instructions, and the frame walks ask it of
// every component every frame. A scene has a few dozen component types, so a short list does.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

template <class T>
class CastMemo {
 public:
  T* operator()(Component* c) {
    const std::type_info* type = &typeid(*c);
    for (const auto& [t, offset] : types_)
      if (t == type) return offset == kNot ? nullptr : Apply(c, offset);
    T* cast = dynamic_cast<T*>(c);
    // The T part sits at the same offset in every object of one concrete type.
    const std::ptrdiff_t offset =
        cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(c) : kNot;
    types_.emplace_back(type, offset);
    return cast;
  }

 private:
  static constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
  static T* Apply(Component* c, std::ptrdiff_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
  }
  std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> types_;
};

}  // namespace eng
