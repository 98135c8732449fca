#pragma once
// The game's outside reporting services behind one interface: the analytics SDKs (progression
// events with an optional score, free-form design events), the app-events service and the
// attribution service (named events with text parameters). Fire and forget: nothing is
// answered and a failing sink never stops the game.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tt {

class IAnalytics {
 public:
  enum class Progression { Start, Complete, Fail };
  using Params = std::vector<std::pair<std::string, std::string>>;

  virtual ~IAnalytics() = default;

  virtual void ProgressionEvent(Progression status, const std::string& name, std::optional<int> score) = 0;
  virtual void DesignEvent(const std::string& name) = 0;
  // The app-events service.
  virtual void AppEvent(const std::string& name, const Params& params) = 0;
  // The attribution service.
  virtual void AttributionEvent(const std::string& name, const Params& params) = 0;
};

}  // namespace tt
