#include "services/LocalBrowser.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace tt {

LocalBrowser::LocalBrowser(OpenFn open) : open_(std::move(open)) {
  if (!open_) open_ = [](const std::string& url) { return eng::Device::OpenUrl(url); };
}

bool LocalBrowser::OpenUrl(const std::string& url) {
  // Only web pages: a file: or app scheme handed to the system would run whatever handles it.
  if (!IsWebUrl(url)) {
    eng::Log::Warn("browser: refused \"{}\" (not an http or https address)", url);
    return false;
  }
  return open_(url);
}

}  // namespace tt
