/*
 * Appends analytics events to a file as lines of JSON. The event methods differ only in the Make
 * function that tags the event; they all end in Write, which formats it with Line and picks the
 * route from path_ and file_. Only the constructor opens the file, so a failed open is not retried
 * later.
 */
#include "services/AnalyticsFile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace tt {
namespace {

double UnixSecondsToTheMillisecond() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()) /
         1000.0;
}

std::string Line(const AnalyticsEvent& e) {
  nlohmann::ordered_json j;  // keys in the documented order
  j["time"] = UnixSecondsToTheMillisecond();
  j["service"] = e.service;
  j["kind"] = e.kind;
  j["name"] = e.name;
  j["status"] = e.status ? nlohmann::ordered_json(StatusName(*e.status)) : nlohmann::ordered_json(nullptr);
  // The test is on presence, not value: a score of 0 is written as 0, an absent one as null.
  j["score"] = e.score ? nlohmann::ordered_json(*e.score) : nlohmann::ordered_json(nullptr);
  // Starts as an object so that an event without parameters gives {} and not null. Keep this key
  // last: ordered_json stores its members in a vector, so adding another could invalidate the
  // reference.
  auto& params = j["parameters"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : e.params) params[key] = value;
  // Not ASCII-escaped (UTF-8 stays readable); invalid UTF-8 is replaced rather than thrown on.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  file_ = std::fopen(path_.c_str(), "a");
  if (!file_) {
    warned_ = true;
    eng::Log::Warn("analytics: cannot open {} ({}); events are dropped", path_, std::strerror(errno));
  }
}

AnalyticsFile::~AnalyticsFile() {
  if (file_) std::fclose(file_);
}

void AnalyticsFile::ProgressionEvent(Progression status, const std::string& name, std::optional<int> score) {
  Write(AnalyticsEvent::MakeProgression(status, name, score));
}

void AnalyticsFile::DesignEvent(const std::string& name) { Write(AnalyticsEvent::MakeDesign(name)); }

void AnalyticsFile::AppEvent(const std::string& name, const Params& params) {
  Write(AnalyticsEvent::MakeApp(name, params));
}

void AnalyticsFile::AttributionEvent(const std::string& name, const Params& params) {
  Write(AnalyticsEvent::MakeAttribution(name, params));
}

void AnalyticsFile::Write(const AnalyticsEvent& e) {
  if (path_.empty()) {
    eng::Log::Debug("analytics: {}", Line(e));
    return;
  }
  if (!file_) return;
  std::string line = Line(e);
  line += '\n';
  // One write per line (append mode), so a crash loses at most the line being written.
  const bool ok = std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0;
  // A failed write leaves the file open: later events are still tried, without another warning.
  if (!ok && !warned_) {
    warned_ = true;
    eng::Log::Warn("analytics: writing {} failed ({})", path_, std::strerror(errno));
  }
}

}  // namespace tt
