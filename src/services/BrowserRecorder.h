#pragma once
// A browser for tests: records every address and opens nothing.
#include <string>
#include <vector>

#include "services/IBrowser.h"

namespace tt {

class BrowserRecorder : public IBrowser {
 public:
  std::vector<std::string> calls;  // "OpenUrl(https://...)"
  bool opens = true;               // what OpenUrl answers for a web address

  bool OpenUrl(const std::string& url) override {
    calls.push_back("OpenUrl(" + url + ")");
    return opens && IsWebUrl(url);
  }
};

}  // namespace tt
