#pragma once
// The analytics services on desktop and in headless runs: every event becomes one JSON object
// on its own line of a local file (JSON Lines), so a session's reporting can be read back:
//   {"time":1712345678.123,"service":"analytics","kind":"progression","name":"Day_3",
//    "status":"complete","score":1500,"parameters":{}}
// time is Unix seconds to the millisecond; status and score are null where they do not apply;
// parameters holds text values (a repeated key keeps its last value). Text is written as
// UTF-8; bytes that are not valid UTF-8 become U+FFFD, so no name can break a line.
// The file is appended to, kept open and flushed after every line. If it cannot be opened,
// one warning is logged and events are dropped; with an empty path, events are only logged
// at debug level.
#include <cstdio>
#include <string>

#include "services/AnalyticsEvent.h"
#include "services/IAnalytics.h"

namespace tt {

class AnalyticsFile : public IAnalytics {
 public:
  explicit AnalyticsFile(std::string path);
  ~AnalyticsFile() override;
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  void ProgressionEvent(Progression status, const std::string& name, std::optional<int> score) override;
  void DesignEvent(const std::string& name) override;
  void AppEvent(const std::string& name, const Params& params) override;
  void AttributionEvent(const std::string& name, const Params& params) override;

  const std::string& path() const { return path_; }
  // The file is open and taking lines.
  bool writing() const { return file_ != nullptr; }

 private:
  void Write(const AnalyticsEvent& e);

  std::string path_;
  std::FILE* file_ = nullptr;
  bool warned_ = false;
};

}  // namespace tt
