#include "trading/chart/LineGraphVisualObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "trading/chart/LineGraphVisual.h"

namespace tt {
namespace {
// Below this length a direction counts as none (angle 0), as a zero vector normalises to zero.
constexpr float kTinyLength = 1e-5f;

// The turn about the view axis by AngleOf(dir) for a unit (or zero) direction, from half-angle
// identities: the angle lies in [0, 360), so its half has a sine >= 0 and a cosine whose sign
// is that of dir.y. Saves an atan2 and a sincos per bar and redraw.
eng::Quat TurnTo(eng::Vec2 dir) {
  if (dir.x == 0 && dir.y == 0) return eng::Quat(1.f, 0.f, 0.f, 0.f);
  const float c = std::clamp(dir.x, -1.f, 1.f);
  const float sinHalf = std::sqrt((1 - c) * 0.5f);
  float cosHalf = std::sqrt((1 + c) * 0.5f);
  if (dir.y < 0) cosHalf = -cosHalf;
  return eng::Quat(cosHalf, 0.f, 0.f, sinHalf);
}
}  // namespace

void LineGraphVisualObject::ChangedEvent::Unsubscribe(const void* key) {
  listeners_.erase(
      std::remove_if(listeners_.begin(), listeners_.end(), [key](auto& l) { return l.first == key; }),
      listeners_.end());
}

void LineGraphVisualObject::ChangedEvent::Raise(LineGraphVisualObject& sender) {
  // By index: a listener may subscribe another one.
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i].second(sender);
}

LineGraphVisualObject::LineGraphVisualObject(eng::RectTransform* marker, eng::RectTransform* bar,
                                             LineGraphVisualObject* lastVisualObject) {
  Reset(marker, bar, lastVisualObject);
}

LineGraphVisualObject::~LineGraphVisualObject() { Unlink(); }

void LineGraphVisualObject::Reset(eng::RectTransform* marker, eng::RectTransform* bar,
                                  LineGraphVisualObject* lastVisualObject) {
  Unlink();
  OnChangedGraphVisualObjectInfo.Clear();
  marker_ = marker;
  bar_ = bar;
  cleaned_ = false;
  last_ = lastVisualObject;
  if (last_)
    last_->OnChangedGraphVisualObjectInfo.Subscribe(
        this, [this](LineGraphVisualObject&) { UpdateDotConnection(); });
}

void LineGraphVisualObject::Unlink() {
  if (last_) last_->OnChangedGraphVisualObjectInfo.Unsubscribe(this);
  last_ = nullptr;
}

void LineGraphVisualObject::SetGraphVisualObjectInfo(eng::Vec2 graphPosition, float, std::string_view) {
  if (!marker_) return;
  marker_->anchoredPosition = graphPosition;
  UpdateDotConnection();
  OnChangedGraphVisualObjectInfo.Raise(*this);
}

void LineGraphVisualObject::CleanUp() {
  if (cleaned_) return;
  cleaned_ = true;
  if (owner_) {
    owner_->Discard(this);
  } else {
    if (marker_) marker_->gameObject()->world().Destroy(marker_->gameObject());
    if (bar_) bar_->gameObject()->world().Destroy(bar_->gameObject());
  }
  marker_ = bar_ = nullptr;
  Unlink();
}

eng::Vec2 LineGraphVisualObject::GetGraphPosition() const {
  return marker_ ? marker_->anchoredPosition : eng::Vec2(0.f);
}

void LineGraphVisualObject::UpdateDotConnection() {
  if (!bar_ || !marker_ || !last_ || !last_->marker_) return;
  // From this point towards the predecessor: the same bar as the other way round, turned 180.
  LayBar(*bar_, marker_->anchoredPosition, last_->marker_->anchoredPosition, kBarThickness);
}

float LineGraphVisualObject::AngleOf(eng::Vec2 direction) {
  const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  if (len < kTinyLength) return 0;
  float n = std::atan2(direction.y / len, direction.x / len) * 57.29578f;
  if (n < 0) n += 360;
  return n;
}

void LineGraphVisualObject::LayBar(eng::RectTransform& bar, eng::Vec2 a, eng::Vec2 b, float thickness) {
  const eng::Vec2 delta = b - a;
  const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  const eng::Vec2 dir = distance < kTinyLength ? eng::Vec2(0.f) : delta / distance;
  bar.sizeDelta = {distance, thickness};
  bar.anchoredPosition = a + dir * distance * 0.5f;
  bar.transform().localRotation = TurnTo(dir);
}

}  // namespace tt
