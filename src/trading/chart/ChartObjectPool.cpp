/*
 * Keeps one list per kind of chart object and hands objects out oldest release first, through a
 * moving head index. Release appends at the back and Take advances the head. Batches may nest;
 * hiding and trimming of the lists then wait for the outermost EndBatch.
 */
#include "trading/chart/ChartObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace tt {

ChartObjectPool* ChartObjectPool::Of(const eng::RectTransform* container) {
  return container ? container->gameObject()->GetComponent<ChartObjectPool>() : nullptr;
}

ChartObjectPool::Item ChartObjectPool::Take(Kind kind) {
  Free& f = of(kind);
  while (f.head < f.objects.size()) {
    // A copy, since the clear below would leave a reference dangling.
    const Item item = f.objects[f.head++];
    if (f.head == f.objects.size() && batchDepth_ == 0) {
      f.objects.clear();
      f.head = 0;
    }
    if (item.object->destroyed()) continue;
    item.object->SetActive(true);
    return item;
  }
  return {};
}

void ChartObjectPool::Release(Kind kind, const Item& item) {
  if (!item || item.object->destroyed()) return;
  if (batchDepth_ == 0) item.object->SetActive(false);
  of(kind).objects.push_back(item);
}

void ChartObjectPool::BeginBatch() { ++batchDepth_; }

void ChartObjectPool::EndBatch() {
  // A surplus EndBatch is ignored. At depth 2 the first call only lowers it to 1; the second hides
  // the leftovers.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  for (Free& f : free_) {
    for (size_t i = f.head; i < f.objects.size(); ++i) f.objects[i].object->SetActive(false);
    f.objects.erase(f.objects.begin(), f.objects.begin() + static_cast<std::ptrdiff_t>(f.head));
    f.head = 0;
  }
}

size_t ChartObjectPool::freeCount(Kind kind) const {
  const Free& f = free_[static_cast<size_t>(kind)];
  return f.objects.size() - f.head;
}

}  // namespace tt
