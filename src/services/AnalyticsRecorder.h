#pragma once
// Analytics for tests: keeps every event in memory, in call order.
#include <string>
#include <vector>

#include "services/AnalyticsEvent.h"
#include "services/IAnalytics.h"

namespace tt {

class AnalyticsRecorder : public IAnalytics {
 public:
  std::vector<AnalyticsEvent> events;

  void ProgressionEvent(Progression status, const std::string& name, std::optional<int> score) override {
    events.push_back(AnalyticsEvent::MakeProgression(status, name, score));
  }
  void DesignEvent(const std::string& name) override { events.push_back(AnalyticsEvent::MakeDesign(name)); }
  void AppEvent(const std::string& name, const Params& params) override {
    events.push_back(AnalyticsEvent::MakeApp(name, params));
  }
  void AttributionEvent(const std::string& name, const Params& params) override {
    events.push_back(AnalyticsEvent::MakeAttribution(name, params));
  }

  // Every event of this name, oldest first.
  std::vector<AnalyticsEvent> Named(const std::string& name) const {
    std::vector<AnalyticsEvent> out;
    for (const AnalyticsEvent& e : events)
      if (e.name == name) out.push_back(e);
    return out;
  }
  // The latest event of this name, or null.
  const AnalyticsEvent* Last(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }
};

}  // namespace tt
