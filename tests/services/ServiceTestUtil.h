/*
 * Gives a test its own folder, created on construction, filled through Write and removed with its
 * contents on destruction.
 */
#pragma once
// A temporary folder of phrase tables for the localization tests.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace services_test {

class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the six X characters in place, so the template must be a writable string.
    std::string tmpl = (std::filesystem::temp_directory_path() / "tt-services-XXXXXX").string();
    if (::mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    // The error code overload reports a failed removal without throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same folder while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  void Write(const std::string& name, const std::string& content) const {
    // The temporary stream closes at the end of the statement, so the file is complete when Write
    // returns.
    std::ofstream(path_ + "/" + name) << content;
  }

 private:
  std::string path_;
};

}  // namespace services_test
