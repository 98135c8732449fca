#pragma once
// One point of a line chart: an invisible marker at the point and the bar that joins it to the
// previous point. The objects of one drawing form a chain: each listens to its predecessor's
// change event and re-lays its own bar when the predecessor moves.
#include <functional>
#include <utility>
#include <vector>

#include "trading/chart/IGraphVisualObject.h"

namespace eng {
class Graphic;
class RectTransform;
}  // namespace eng

namespace tt {

class LineGraphVisual;

class LineGraphVisualObject final : public IGraphVisualObject {
 public:
  // Thickness of a bar once its point has been placed (CreateDotConnection makes them thinner).
  static constexpr float kBarThickness = 7;

  // A change event with (sender) listeners, removed by the key they were added with.
  class ChangedEvent {
   public:
    using Listener = std::function<void(LineGraphVisualObject& sender)>;
    void Subscribe(const void* key, Listener fn) { listeners_.emplace_back(key, std::move(fn)); }
    void Unsubscribe(const void* key);
    void Raise(LineGraphVisualObject& sender);
    size_t listenerCount() const { return listeners_.size(); }
    void Clear() { listeners_.clear(); }

   private:
    std::vector<std::pair<const void*, Listener>> listeners_;
  };

  // marker: the point's marker; bar: the bar from lastVisualObject's marker to this one (null for
  // the first point of a drawing). Subscribes to lastVisualObject's event when given.
  LineGraphVisualObject(eng::RectTransform* marker, eng::RectTransform* bar,
                        LineGraphVisualObject* lastVisualObject);
  ~LineGraphVisualObject() override;

  // Raised after this point moved.
  ChangedEvent OnChangedGraphVisualObjectInfo;

  // Moves the marker, re-lays this object's bar, then raises OnChangedGraphVisualObjectInfo.
  // Width and text are not used.
  void SetGraphVisualObjectInfo(eng::Vec2 graphPosition, float graphPositionWidth,
                                std::string_view tooltipText) override;
  // Removes the marker and the bar.
  void CleanUp() override;
  // The marker's current position.
  eng::Vec2 GetGraphPosition() const;

  eng::RectTransform* marker() const { return marker_; }
  eng::RectTransform* bar() const { return bar_; }
  LineGraphVisualObject* lastVisualObject() const { return last_; }

  // Angle of a direction in degrees: atan2 of the normalised direction, in [0, 360).
  static float AngleOf(eng::Vec2 direction);
  // Lays a bar from a to b: length |b - a| by `thickness`, centred on the midpoint, turned by
  // the angle of b - a about the view axis.
  static void LayBar(eng::RectTransform& bar, eng::Vec2 a, eng::Vec2 b, float thickness);

 private:
  friend class LineGraphVisual;
  void Reset(eng::RectTransform* marker, eng::RectTransform* bar, LineGraphVisualObject* lastVisualObject);
  void Unlink();
  // Re-lays the bar from the predecessor's marker to this one; nothing without a bar.
  void UpdateDotConnection();

  eng::RectTransform* marker_ = nullptr;
  eng::RectTransform* bar_ = nullptr;
  LineGraphVisualObject* last_ = nullptr;
  LineGraphVisual* owner_ = nullptr;       // set by the layer that made this object
  eng::Graphic* markerGraphic_ = nullptr;  // looked up once, for handing the objects back
  eng::Graphic* barGraphic_ = nullptr;
  bool cleaned_ = false;
};

}  // namespace tt
