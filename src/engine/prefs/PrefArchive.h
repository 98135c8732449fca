#pragma once
// A preference store as a portable JSON file, for moving a save between machines:
//   {"format": <name>, "version": N, "keys": [{"key": k, "type": "int"|"string", "value": v}, ...],
//    "checksum": <16 hex digits>}
// The checksum (FNV-1a, 64 bit) covers the "keys" array as written, so a file damaged in transit
// or edited by hand is told from a good one. Reading checks the whole file before handing back
// anything; what the keys mean is for the caller to check.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefStore.h"

namespace eng {

class PrefArchive {
 public:
  using Entries = std::vector<PrefStore::Entry>;

  // The file's text for these entries.
  static std::string Write(const Entries& entries, std::string_view format, int version);
  // Parses `text`; false with *why (one line for the player) when it is not such a file, is of
  // another format or version, fails its checksum, or holds a key twice or a value of the
  // wrong type.
  static bool Read(std::string_view text, std::string_view format, int version, Entries& out, std::string* why);

  // Reads a regular file of at most maxBytes; a bigger one is refused before it is read.
  static bool ReadFileBounded(const std::string& path, size_t maxBytes, std::string& out, std::string* why);
  // Writes through `path.tmp` + fsync + rename, so a crash never leaves half a file at `path`.
  static bool WriteFileAtomic(const std::string& path, std::string_view text, std::string* why);

  static std::string Checksum(std::string_view bytes);
};

}  // namespace eng
