#pragma once
// A fresh folder under the system's temp folder for a benchmark's files; empty on failure.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tt::bench {

inline std::string MakeTempDir(const std::string& prefix) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  return ::mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

}  // namespace tt::bench
