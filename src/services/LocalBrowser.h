#pragma once
// The device browser through eng::Device::OpenUrl, for web pages only.
#include <functional>

#include "services/IBrowser.h"

namespace tt {

class LocalBrowser : public IBrowser {
 public:
  using OpenFn = std::function<bool(const std::string& url)>;

  // The opener to use; the system's URL handler by default.
  explicit LocalBrowser(OpenFn open = {});
  // Refuses (with a log line) anything but http:// and https:// addresses.
  bool OpenUrl(const std::string& url) override;

 private:
  OpenFn open_;
};

}  // namespace tt
