/*
 * Turns preference entries into checksummed JSON text and back, and moves such text to and from
 * disk. Write builds the "keys" array, hashes its compact dump and wraps both in one object; Read
 * parses the text, dumps the array again and compares the hashes before it looks at single
 * entries. The file functions know nothing of the JSON, so loading takes ReadFileBounded then
 * Read, and saving takes Write then WriteFileAtomic. Failures return false with one line in *why,
 * so why must not be null.
 */
#include "engine/prefs/PrefArchive.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "engine/prefs/PrefFiles.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace eng {
namespace {

// The order of the entries goes into the array and so into the checksum: the same entries in
// another order give another sum.
json KeysArray(const PrefArchive::Entries& entries) {
  json keys = json::array();
  for (const auto& e : entries) {
    if (const int64_t* i = std::get_if<int64_t>(&e.value))
      keys.push_back({{"key", e.key}, {"type", "int"}, {"value", *i}});
    else
      keys.push_back({{"key", e.key}, {"type", "string"}, {"value", std::get<std::string>(e.value)}});
  }
  return keys;
}

bool Fail(std::string* why, std::string text) {
  *why = std::move(text);
  return false;
}

}  // namespace

std::string PrefArchive::Checksum(std::string_view bytes) {
  uint64_t h = 1469598103934665603ull;
  // Bytes are taken as unsigned, so text beyond ASCII hashes the same whether char is signed or
  // not.
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // Room for 16 hex digits and the ending zero; a small hash is padded with zeros, so the length
  // is fixed.
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

std::string PrefArchive::Write(const Entries& entries, std::string_view format, int version) {
  json keys = KeysArray(entries);
  // The sum must be taken before keys is moved into doc. It covers the compact dump, so the indent
  // used for the file does not count.
  const std::string sum = Checksum(keys.dump());
  json doc = {{"format", format}, {"version", version}, {"keys", std::move(keys)}, {"checksum", sum}};
  return doc.dump(1) + "\n";
}

bool PrefArchive::Read(std::string_view text, std::string_view format, int version, Entries& out, std::string* why) {
  // Without exceptions, bad JSON comes back as a discarded value that the next check can refuse.
  json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return Fail(why, "the file is not a complete save file (damaged or cut short)");
  if (!doc.contains("format") || doc["format"] != format) return Fail(why, "the file is not a save of this game");
  // A missing field reads as null here and then fails the type check.
  const json& v = doc.value("version", json());
  if (!v.is_number_integer()) return Fail(why, "the file has no format version");
  if (v.get<int64_t>() != version)
    return Fail(why, "the file is of save format version " + v.dump() + "; this game reads version " +
                         std::to_string(version));
  const json& keys = doc.value("keys", json());
  const json& sum = doc.value("checksum", json());
  if (!keys.is_array() || !sum.is_string()) return Fail(why, "the file lacks its keys or its checksum");
  // The parsed array is dumped afresh, with object fields in sorted order, so changed spacing does
  // no harm while a changed value does.
  if (Checksum(keys.dump()) != sum.get<std::string>())
    return Fail(why, "the file's checksum does not match: it was damaged or changed");
  // Fields beside "keys" are not covered by the checksum, so unknown ones are refused.
  for (const auto& [name, _] : doc.items())
    if (name != "format" && name != "version" && name != "keys" && name != "checksum")
      return Fail(why, "the file has an unknown field \"" + name + "\"");

  Entries entries;
  std::set<std::string, std::less<>> seen;
  for (const json& k : keys) {
    // Size three with these three names present leaves no room for another field.
    if (!k.is_object() || k.size() != 3 || !k.contains("key") || !k["key"].is_string() || !k.contains("type") ||
        !k.contains("value"))
      return Fail(why, "an entry of the file is not a key, a type and a value");
    std::string key = k["key"].get<std::string>();
    if (key.empty()) return Fail(why, "the file has an entry without a key name");
    if (!seen.insert(key).second) return Fail(why, "the key \"" + key + "\" is listed twice");
    const json& type = k["type"];
    const json& value = k["value"];
    // 9223372036854775808 parses as an unsigned integer and would turn negative as int64_t, so it
    // is refused; 9223372036854775807 still passes.
    if (type == "int" && value.is_number_integer() && !(value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX))
      entries.push_back({std::move(key), PrefStore::Value(value.get<int64_t>())});
    else if (type == "string" && value.is_string())
      entries.push_back({std::move(key), PrefStore::Value(value.get<std::string>())});
    else
      return Fail(why, "the key \"" + key + "\" has a value that is not of its type");
  }
  // out is set only here, so a refused file leaves the caller's entries as they were.
  out = std::move(entries);
  return true;
}

bool PrefArchive::ReadFileBounded(const std::string& path, size_t maxBytes, std::string& out, std::string* why) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return Fail(why, "there is no file at " + path);
  // Only plain files: a folder, a pipe or a device could be endless or block the game.
  if (!fs::is_regular_file(st)) return Fail(why, path + " is not a plain file");
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) return Fail(why, "cannot read " + path);
  if (size > maxBytes)
    return Fail(why, "the file is too big to be a save (" + std::to_string(size / 1024) + " KB; at most " +
                         std::to_string(maxBytes / 1024) + " KB)");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(why, "cannot open " + path);
  // At most one byte over the bound, in case the file grew since it was measured.
  std::string text(maxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  const size_t got = static_cast<size_t>(in.gcount());
  // With maxBytes 1000 the buffer holds 1001 bytes: a file of 1000 gives got 1000 and passes, one
  // that has grown gives 1001 and is refused.
  if (got > maxBytes) return Fail(why, "the file is too big to be a save");
  // Reaching the end of a shorter file sets the eof and fail bits, so only bad() tells a real read
  // error.
  if (in.bad()) return Fail(why, "cannot read " + path);
  text.resize(got);
  out = std::move(text);
  return true;
}

bool PrefArchive::WriteFileAtomic(const std::string& path, std::string_view text, std::string* why) {
  // The temporary file lies in the same folder, so the rename stays on one file system and
  // replaces path in one step.
  const std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return Fail(why, "cannot write " + tmp);
    f.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushed here so that a full disk shows in the stream state; the destructor would swallow the
    // error.
    f.flush();
    if (!f) {
      std::error_code ec;
      fs::remove(tmp, ec);
      return Fail(why, "cannot write " + tmp + " (disk full?)");
    }
  }
  // The contents go to disk before the rename; otherwise a crash could leave the final name on
  // unwritten data.
  prefs::SyncFile(tmp);
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return Fail(why, "cannot write " + path);
  }
  // A bare name such as "save.json" has no parent path, so "." is synced.
  prefs::SyncDir(fs::path(path).parent_path().empty() ? "." : fs::path(path).parent_path().string());
  return true;
}

}  // namespace eng
