#pragma once
// One reporting call as plain data, the same for every sink: which outside service it is for,
// what kind of event it is, and its fields.
#include <optional>
#include <string>

#include "services/IAnalytics.h"

namespace tt {

struct AnalyticsEvent {
  using Progression = IAnalytics::Progression;

  std::string service;  // "analytics", "app_events" or "attribution"
  std::string kind;     // "progression", "design" or "event"
  std::string name;
  std::optional<Progression> status;  // progression events only
  std::optional<int> score;
  IAnalytics::Params params;

  bool operator==(const AnalyticsEvent&) const = default;

  static AnalyticsEvent MakeProgression(Progression status, const std::string& name,
                                        std::optional<int> score) {
    return {"analytics", "progression", name, status, score, {}};
  }
  static AnalyticsEvent MakeDesign(const std::string& name) {
    return {"analytics", "design", name, {}, {}, {}};
  }
  static AnalyticsEvent MakeApp(const std::string& name, const IAnalytics::Params& params) {
    return {"app_events", "event", name, {}, {}, params};
  }
  static AnalyticsEvent MakeAttribution(const std::string& name, const IAnalytics::Params& params) {
    return {"attribution", "event", name, {}, {}, params};
  }
};

// "start", "complete" or "fail".
inline const char* StatusName(IAnalytics::Progression status) {
  switch (status) {
    case IAnalytics::Progression::Start:
      return "start";
    case IAnalytics::Progression::Complete:
      return "complete";
    case IAnalytics::Progression::Fail:
      return "fail";
  }
  return "?";
}

}  // namespace tt
