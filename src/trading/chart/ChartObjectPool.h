#pragma once
// Recycles the dots, bars and axis labels of a chart's drawing area. A chart redraws every
// object at each new price segment; handing the same scene objects back out keeps a redraw
// free of object creation and destruction while what is shown stays the same.
//
// Lives on the drawing area's object, so the pooled objects (its children) and the pool die
// together. Inside a batch a released object stays visible until EndBatch, so that a redraw
// which takes it straight back does not switch it off and on again.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Graphic;
class RectTransform;
}  // namespace eng

namespace tt {

class ChartObjectPool : public eng::Component {
 public:
  enum class Kind : uint8_t { Dot, Bar, LabelX, LabelY };
  static constexpr int kKinds = 4;

  // A pooled object with its components looked up once.
  struct Item {
    eng::GameObject* object = nullptr;
    eng::RectTransform* rect = nullptr;
    eng::Graphic* graphic = nullptr;  // the Image of a dot or bar, the Text of a label
    explicit operator bool() const { return object != nullptr; }
  };

  // The pool on this drawing area, or null.
  static ChartObjectPool* Of(const eng::RectTransform* container);

  // A released object of this kind, active again, or null when none is free (the caller then
  // makes a new one and releases it here when done).
  Item Take(Kind kind);
  // Gives an object back for reuse: hidden now, or at EndBatch inside a batch.
  void Release(Kind kind, const Item& item);
  void BeginBatch();
  // Hides what was released in the batch and not taken again.
  void EndBatch();
  bool inBatch() const { return batchDepth_ > 0; }
  size_t freeCount(Kind kind) const;

 private:
  struct Free {
    std::vector<Item> objects;
    size_t head = 0;  // objects before head have been taken again
  };
  Free& of(Kind kind) { return free_[static_cast<size_t>(kind)]; }
  std::array<Free, kKinds> free_;
  int batchDepth_ = 0;
};

}  // namespace tt
