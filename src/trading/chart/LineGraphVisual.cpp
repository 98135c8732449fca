/*
 * Draws a chart line as a chain of points, each new one joined to the one before it through last_.
 * Scene objects come from the pool or are created, while the point objects that steer them are
 * recycled separately. A point's own CleanUp gives back its dot and bar through Discard; the
 * layer's CleanUp then ends the chain and frees the discarded points for the next drawing.
 */
#include "trading/chart/LineGraphVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "trading/chart/ChartObjectPool.h"

namespace tt {
namespace {
using Kind = ChartObjectPool::Kind;

// A pooled object of this kind, or a new image object under the container.
ChartObjectPool::Item TakeImage(ChartObjectPool* pool, Kind kind, eng::RectTransform* container,
                                const char* name) {
  if (pool)
    if (ChartObjectPool::Item item = pool->Take(kind)) return item;
  eng::GameObject* g = container->gameObject()->world().Create(name, container->gameObject());
  auto* rt = g->AddComponent<eng::RectTransform>();
  return {g, rt, g->AddComponent<eng::Image>()};
}

// The cast holds because dots and bars are made in TakeImage, with an Image as their graphic.
eng::Image* ImageOf(const ChartObjectPool::Item& item) { return static_cast<eng::Image*>(item.graphic); }
}  // namespace

// The pool is looked up once, here: one added to the drawing area later is not used.
LineGraphVisual::LineGraphVisual(eng::RectTransform* graphContainer, eng::Image::Shape dotSprite_,
                                 eng::Color dotColor_, eng::Color dotConnectionColor_)
    : dotSprite(dotSprite_),
      dotColor(dotColor_),
      dotConnectionColor(dotConnectionColor_),
      graphContainer_(graphContainer),
      pool_(ChartObjectPool::Of(graphContainer)) {}

LineGraphVisual::~LineGraphVisual() {
  // The chain points backwards; cut it first so no object unsubscribes from a freed one.
  for (auto& o : objects_) o->last_ = nullptr;
}

ChartObjectPool::Item LineGraphVisual::CreateDot(eng::Vec2 anchoredPosition) {
  const ChartObjectPool::Item item = TakeImage(pool_, Kind::Dot, graphContainer_, "dot");
  eng::Image* img = ImageOf(item);
  img->shape = dotSprite;
  // Invisible, yet needed: the marker's anchoredPosition is where the point's position is stored.
  img->color = eng::Color(1, 1, 1, 0);
  eng::RectTransform* rt = item.rect;
  rt->SetAnchor({0.f, 0.f});
  rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = {kDotSize, kDotSize};
  rt->anchoredPosition = anchoredPosition;
  return item;
}

ChartObjectPool::Item LineGraphVisual::CreateDotConnection(eng::Vec2 a, eng::Vec2 b) {
  const ChartObjectPool::Item item = TakeImage(pool_, Kind::Bar, graphContainer_, "dotConnection");
  eng::Image* img = ImageOf(item);
  img->color = dotConnectionColor;
  img->raycastTarget = false;
  // Set in both cases, because a pooled bar still has its earlier glow. A line alpha of 0.5 with
  // glowAlpha 0.4 gives 0.2.
  img->shadow =
      barStyle.glowAlpha > 0
          ? eng::Image::Shadow{dotConnectionColor.WithAlpha(dotConnectionColor.a * barStyle.glowAlpha),
                               {0.f, 0.f},
                               barStyle.glowBlur,
                               barStyle.glowSpread}
          : eng::Image::Shadow{};
  eng::RectTransform* rt = item.rect;
  rt->SetAnchor({0.f, 0.f});
  rt->pivot = {0.5f, 0.5f};
  // From {30, 40} to {60, 80} the bar is 50 long and centred on {45, 60}.
  LineGraphVisualObject::LayBar(*rt, a, b, kNewBarThickness);
  return item;
}

IGraphVisualObject* LineGraphVisual::CreateGraphVisualObject(eng::Vec2 graphPosition,
                                                             float graphPositionWidth,
                                                             std::string_view tooltipText) {
  const ChartObjectPool::Item dot = CreateDot(graphPosition);
  // Stays empty for the first point of a chain, which has no predecessor to join.
  ChartObjectPool::Item bar;
  LineGraphVisualObject* lastVisualObject = nullptr;
  if (last_) {
    bar = CreateDotConnection(last_->GetGraphPosition(), dot.rect->anchoredPosition);
    lastVisualObject = last_;
  }
  LineGraphVisualObject* object;
  if (!spare_.empty()) {
    object = spare_.back();
    spare_.pop_back();
    object->Reset(dot.rect, bar.rect, lastVisualObject);
  } else {
    objects_.push_back(std::make_unique<LineGraphVisualObject>(dot.rect, bar.rect, lastVisualObject));
    object = objects_.back().get();
    // Set once, as Reset leaves the owner alone when the object is reused.
    object->owner_ = this;
  }
  // Reset takes only the rects; Discard needs the graphics too, to hand complete items back to the
  // pool.
  object->markerGraphic_ = dot.graphic;
  object->barGraphic_ = bar.graphic;
  object->SetGraphVisualObjectInfo(graphPosition, graphPositionWidth, tooltipText);
  last_ = object;
  return object;
}

void LineGraphVisual::CleanUp() {
  last_ = nullptr;
  // Objects cleaned up before this point belong to a finished drawing: free to reuse now.
  spare_.insert(spare_.end(), discarded_.begin(), discarded_.end());
  // Reuse waits until here so that a pointer cleaned up during a drawing cannot turn into a new
  // point of that same drawing.
  discarded_.clear();
}

// Runs while the object still has its marker and bar; its CleanUp nulls them afterwards and
// ignores repeats, so an object is not listed twice.
void LineGraphVisual::Discard(LineGraphVisualObject* object) {
  const auto drop = [this](Kind kind, eng::RectTransform* rt, eng::Graphic* graphic) {
    if (!rt) return;
    if (pool_)
      pool_->Release(kind, {rt->gameObject(), rt, graphic});
    else
      rt->gameObject()->world().Destroy(rt->gameObject());
  };
  drop(Kind::Dot, object->marker_, object->markerGraphic_);
  drop(Kind::Bar, object->bar_, object->barGraphic_);
  // Without its newest point the chain is over, and the next point starts without a bar.
  if (last_ == object) last_ = nullptr;
  discarded_.push_back(object);
}

}  // namespace tt
