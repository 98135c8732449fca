#pragma once
// A save the player can carry: the whole preference store to a JSON file and back.
// An import is checked whole (file shape, version, checksum, then every key against the game's
// rules) before anything changes; a refused file leaves the store exactly as it was. A good one
// replaces the store in one transaction and keeps the old store as a backup beside it.
#include <cstddef>
#include <string>

#include "engine/prefs/PrefArchive.h"
#include "engine/prefs/PrefStore.h"

namespace tt {

class SaveTransfer {
 public:
  static constexpr int kVersion = 1;
  static constexpr const char* kFormat = "ticker-tycoon-save";
  // A rich save is a few KB; anything near this is not a save.
  static constexpr size_t kMaxFileBytes = 1 << 20;
  // The file the settings window writes and reads, in the data folder.
  static constexpr const char* kFileName = "save-export.json";
  // The old store is kept here (beside the store's file) by an import.
  static constexpr const char* kBackupSuffix = ".before-import";

  struct Result {
    bool ok = false;
    std::string message;  // one line for the terminal
    std::string reason = "";  // why a file was refused or not written ("" when ok)
  };

  static Result Export(const eng::PrefStore& store, const std::string& path);
  static Result Import(eng::PrefStore& store, const std::string& path);
  // The game's rules for a save: every key known, of its type and in its range. False with
  // *why naming the first key that breaks one.
  static bool Check(const eng::PrefArchive::Entries& entries, std::string* why);
  // --export-save / --import-save: does the one asked for (import first when both), prints
  // the outcome and returns the exit code; -1 when neither was asked for.
  static int RunCommandLine(eng::PrefStore& store, const std::string& exportPath, const std::string& importPath);
  // `kFileName` in the store's folder ("" for a store that is not on disk).
  static std::string DefaultPath(const eng::PrefStore& store);
};

}  // namespace tt
