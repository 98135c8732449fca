#pragma once
// Persistent player preferences (settings, last-used options, small flags).
//
// One SQLite file `prefs.sqlite3` in the data folder holding
//   prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN ('int','string')), value)
// Every Set*/Delete* is written and committed at once (WAL, synchronous=NORMAL), so an
// acknowledged write (Set returned true) survives a process crash. Reads come from an
// in-memory cache and never touch the disk after Open, so Get* is fine to call every frame.
//
// Damage handling: Open verifies the file (quick_check + table shape). A damaged file is moved
// aside to `prefs.sqlite3.bad-<unix time>` (with its -wal/-shm) and the store starts from the
// backup `prefs.sqlite3.bak` (refreshed at each start-up after a good verify) or empty.
// Nothing here throws or crashes on a damaged save; problems are reported through eng::Log.
//
// Runtime write failures (disk full, file removed, ...) are logged once per failure streak;
// the value stays in the cache so the game goes on, Set returns false, and the unsaved
// changes are retried with the next write (or Save()).
//
// Not thread-safe: use from one thread (the main thread).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class PrefStore {
 public:
  PrefStore() = default;
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Opens (creating if needed) `<dataDir>/prefs.sqlite3`. A folder or file that can be read
  // but not written (full disk, read-only storage) is read as it is: the game plays on from it,
  // Set* keep the values and return false, and every write tries the disk again (see
  // SavesFailing). Returns false and logs one error line when there is nothing to read and the
  // folder can't be written; the store then still works, in memory only.
  // With deferBackup the backup refresh waits for RefreshBackup(), so a game can show its first
  // frame before the copy (and its disk syncs) is made.
  bool Open(const std::string& dataDir, bool deferBackup = false);
  // Refreshes the backup if Open deferred it; does nothing otherwise.
  void RefreshBackup();
  // Copies the store as it is now to the backup: for safe points of the game (a level's end),
  // so a damaged file later costs the player little. False when the store is not on disk, its
  // writes are failing or a batch is open.
  bool Backup();
  // Copies of damaged files kept beside the store; older ones are removed.
  static constexpr size_t kKeptDamagedCopies = 3;
  // A store that lives in memory only (for tests). Set* return true.
  bool OpenInMemory();
  // Writes pending changes (best effort), closes the file and clears the cache.
  void Close();

  bool IsOpen() const { return db_ != nullptr; }
  bool InMemory() const { return inMemory_; }
  // Full path of the database file ("" when not file-backed).
  const std::string& FilePath() const { return path_; }

  // Reading a key that is missing or holds the other type returns `def`.
  int64_t GetInt(std::string_view key, int64_t def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  bool HasKey(std::string_view key) const;
  size_t Size() const { return cache_.size(); }

  // Each returns true when the change is committed (or the store is in-memory).
  bool SetInt(std::string_view key, int64_t value);
  bool SetString(std::string_view key, std::string_view text);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // One stored value: an int or a text.
  using Value = std::variant<int64_t, std::string>;
  struct Entry {
    std::string key;
    Value value;
    bool operator==(const Entry&) const = default;
  };
  // Every key with its value, sorted by key.
  std::vector<Entry> Entries() const;
  // Replaces the whole store by `entries` in one transaction, after copying the store as it
  // was to `backupPath` (when file-backed). False, with the store exactly as it was and *why
  // set, when the backup or the write fails.
  bool ReplaceAll(const std::vector<Entry>& entries, const std::string& backupPath, std::string* why);

  // Several changes as one: between Begin and the matching Commit, Set*/Delete* change the
  // cache at once but reach the disk together, in one transaction, at the outermost Commit
  // (nested pairs fold into the outer one). A crash before it loses all of them, never some.
  // Commit returns what the write returned (true while still nested).
  void Begin() { ++batch_; }
  bool Commit();
  bool InBatch() const { return batch_ > 0; }

  // Retries unsaved changes, then checkpoints the WAL into the main file. Cheap when nothing
  // changed since the last call, so it is safe to call often (e.g. on app background).
  bool Save();

  // The last write attempt failed (or the file could only be read): progress is not being saved.
  bool SavesFailing() const { return failing_; }
  // True while the last write attempt failed and changes are waiting to be retried.
  bool HasUnsavedChanges() const { return fullRewrite_ || deleteAll_ || !dirty_.empty(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  using Cache = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

  bool Store(std::string_view key, Value value);
  bool OpenReadOnly(const std::string& dataDir, const std::string& why);
  bool Flush();
  bool WriteKey(const std::string& key);  // upsert from the cache, or delete when absent
  bool EnsureConnection(std::string* why);
  bool OpenConnection(const std::string& file, bool inMemory, std::string* why);
  void CloseConnection();
  bool LoadCache();  // sets hasId_ when the store's identity row is there
  void WriteStoreId();
  bool hasId_ = false;
  void ReportWriteFailure(const std::string& what);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAllStmt_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* checkpoint_ = nullptr;

  std::string dir_;
  std::string path_;
  bool inMemory_ = false;
  bool fileBacked_ = false;  // Open() succeeded: changes go to path_
  Cache cache_;
  // Unsaved changes: keys to write from the cache (or delete when absent from it).
  std::unordered_set<std::string> dirty_;
  bool deleteAll_ = false;    // a DeleteAll() is not on disk yet
  bool fullRewrite_ = false;  // the file was lost/replaced: write the whole cache
  bool failing_ = false;      // in a failure streak (logged once)
  bool checkpointDue_ = false;
  bool backupPending_ = false;  // verified at Open, copy not made yet
  int batch_ = 0;               // depth of Begin/Commit pairs
};

// Begin on construction, Commit on destruction: one scope's changes as one write.
class PrefBatch {
 public:
  explicit PrefBatch(PrefStore& store) : store_(store) { store_.Begin(); }
  ~PrefBatch() { store_.Commit(); }
  PrefBatch(const PrefBatch&) = delete;
  PrefBatch& operator=(const PrefBatch&) = delete;

 private:
  PrefStore& store_;
};

}  // namespace eng
