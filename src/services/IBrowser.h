#pragma once
// The device browser.
#include <cctype>
#include <string>
#include <string_view>

namespace tt {

class IBrowser {
 public:
  virtual ~IBrowser() = default;
  // Opens a web page; false when the address is refused or nothing could open it.
  virtual bool OpenUrl(const std::string& url) = 0;

  // True for an http:// or https:// address with something after the scheme (any case).
  static bool IsWebUrl(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
      if (url.size() <= scheme.size()) return false;
      for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
      return true;
    };
    return startsWith("http://") || startsWith("https://");
  }
};

}  // namespace tt
