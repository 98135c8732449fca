/*
 * Keeps the preferences in a memory cache that answers reads, and writes changes through to a
 * SQLite file. Open repairs or restores the file, connects and fills the cache; a change then
 * updates the cache, marks the key dirty and calls Flush, which writes what is unsaved in one
 * transaction. The cache is the truth while the store is open: after a failed write the dirty
 * marks stay and the next write tries them again, and a file that vanished is rebuilt from memory.
 * An open batch holds Flush back until the outermost Commit. Save goes one step further and
 * checkpoints the WAL into the main file.
 */
#include "engine/prefs/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/PrefFiles.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

constexpr const char* kFileName = "prefs.sqlite3";

// Runs a prepared statement that returns no rows (or whose rows are ignored).
int Run(sqlite3_stmt* st) {
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
  }
  // The reset makes the prepared statement usable again and ends its hold on the database, also
  // after an error; rc has been saved before it.
  sqlite3_reset(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs fixed SQL text (pragmas, schema). Never used with keys or values.
int ExecFixed(sqlite3* db, const char* sql, std::string* firstColumn = nullptr) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (firstColumn && sqlite3_column_type(st, 0) != SQLITE_NULL) {
      *firstColumn = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      // Clearing the pointer keeps the first row's value; later rows are stepped through but not
      // stored.
      firstColumn = nullptr;
    }
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The whole text is a whole number ("42", "-7", "3.0"); false for "4x", "3.5" or "".
bool WholeNumber(const std::string& text, int64_t& out) {
  if (text.empty()) return false;
  // The integer parse comes first because a double holds whole numbers exactly only up to 2^53.
  // "3.0" stops it at the point, and the parse as a double then gives 3. On false, out may hold a
  // partial result, such as 4 from "4x", and must not be used.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec == std::errc() && end == text.data() + text.size()) return true;
  double d = 0;
  auto [dend, dec] = std::from_chars(text.data(), text.data() + text.size(), d);
  // The bound of 9.0e18 stays below 2^63, about 9.22e18, so the cast to int64_t is defined.
  if (dec != std::errc() || dend != text.data() + text.size() || !std::isfinite(d) || d != std::floor(d) ||
      std::fabs(d) > 9.0e18)
    return false;
  out = static_cast<int64_t>(d);
  return true;
}

}  // namespace

PrefStore::~PrefStore() { Close(); }

// The fallback when the folder or file cannot be used for writing. It returns true if the old
// values could be read, although nothing can be saved yet, and leaves db_ null so that
// EnsureConnection tries to reopen the store at the next write.
bool PrefStore::OpenReadOnly(const std::string& dataDir, const std::string& why) {
  dir_ = dataDir;
  path_ = (fs::path(dataDir) / kFileName).string();
  // Read what is there without changing anything (no WAL replay onto disk, no new files).
  // A WAL file is read when SQLite can share it; on storage where that is impossible the main
  // file alone is read as it stands (its last checkpoint).
  bool loaded = false;
  for (const char* mode : {"?mode=ro", "?mode=ro&immutable=1"}) {
    if (loaded || !prefs::Exists(path_)) break;
    sqlite3* ro = nullptr;
    const std::string uri = "file:" + path_ + mode;
    if (sqlite3_open_v2(uri.c_str(), &ro, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr) == SQLITE_OK) {
      // LoadCache reads through db_, so the temporary connection is put there for the call and
      // taken out again, leaving db_ null as before.
      std::swap(db_, ro);
      loaded = LoadCache();
      std::swap(db_, ro);
    }
    // Closed after a failed open too, since SQLite may still have made a connection.
    if (ro) sqlite3_close(ro);
  }
  if (!loaded) {
    // A load that broke off may have left some rows; they are not passed off as the player's save.
    cache_.clear();
    Log::Error("prefs: cannot use data folder '{}' ({}); preferences will not be saved", dataDir, why);
    path_.clear();
    dir_.clear();
    return false;
  }
  // Play on from the save that could be read; every write retries the folder.
  fileBacked_ = true;
  // Starting as failing keeps ReportWriteFailure quiet, as the error is logged here, and lets the
  // first write that succeeds log that saving works again.
  failing_ = true;
  Log::Error("prefs: cannot write to {} ({}); playing on from its {} saved values, retrying with every save",
             path_, why, cache_.size());
  return true;
}

// Settles the files first and connects last: stale temporaries, a foreign WAL, damage or a missing
// file, old copies, then creation, connection and cache. The order matters, because opening a
// connection would replay whatever WAL lies beside the file.
bool PrefStore::Open(const std::string& dataDir, bool deferBackup) {
  Close();
  std::string why;
  if (!prefs::PrepareDir(dataDir, &why)) return OpenReadOnly(dataDir, why);
  dir_ = dataDir;
  path_ = (fs::path(dataDir) / kFileName).string();
  const std::string bak = path_ + ".bak";

  // Leftovers of a crash during a backup refresh or a restore: never complete, drop them.
  std::error_code ec;
  for (const std::string& stale : {bak + ".tmp", bak + ".tmp-journal", path_ + ".tmp", path_ + ".new",
                                   path_ + ".new-wal", path_ + ".new-shm", path_ + ".new-journal"}) {
    fs::remove(stale, ec);
  }

  // A WAL beside the file must be this store's own: one left by another database would be
  // replayed into it silently (another player's level and money), so it is moved aside.
  if (prefs::Exists(path_) && prefs::Exists(path_ + "-wal")) {
    // mine comes from the main file alone, seen from the file with its WAL applied.
    const std::string mine = prefs::ReadStoreId(path_, true), seen = prefs::ReadStoreId(path_, false);
    // Without an id in the main file there is nothing to compare, so the WAL stays. An empty seen
    // beside a known id counts as a mismatch.
    if (!mine.empty() && seen != mine) {
      const std::string stamp = path_ + ".bad-" + std::to_string(static_cast<long long>(std::time(nullptr)));
      std::rename((path_ + "-wal").c_str(), (stamp + "-wal").c_str());
      // The -shm is the index of that WAL and has no use without it.
      std::rename((path_ + "-shm").c_str(), (stamp + "-shm").c_str());
      Log::Warn("prefs: the WAL beside {} belongs to another database; moved it aside to {}-wal", path_, stamp);
    }
  }

  // Set only when the existing file passed the check. It decides whether the backup may be
  // refreshed, so a restored, new or unchecked file does not replace the last good backup.
  bool verified = false;
  if (prefs::Exists(path_)) {
    prefs::Verdict v = prefs::VerifyDb(path_, &why);
    if (v == prefs::Verdict::Good) {
      verified = true;
    } else if (v == prefs::Verdict::Unusable) {
      // Not known to be damaged (e.g. locked by another process): don't touch it.
      Log::Warn("prefs: could not check {} ({}); opening it as it is", path_, why);
    } else {
      std::string bakWhy;
      // The backup is judged before the damaged file is touched, so the choice between restoring
      // and starting empty is already known.
      bool bakGood = prefs::Exists(bak) && prefs::VerifyDb(bak, &bakWhy) == prefs::Verdict::Good;
      bool deleted = false;
      // Takes the -wal and -shm along, so the backup lands on a free name with nothing to be
      // replayed into it.
      std::string moved = prefs::MoveAside(path_, &deleted);
      std::string outcome;
      if (bakGood && prefs::CopyAtomic(bak, path_, &bakWhy)) {
        outcome = "restored the last good backup " + bak;
      } else if (bakGood) {
        // path_ is vacant in this case and the ones below; CreateEmptyDb fills it further down. A
        // good backup stays where it is for another try.
        outcome = "starting empty (could not restore the backup: " + bakWhy + ")";
      } else if (prefs::Exists(bak)) {
        std::string bakMoved = prefs::MoveAside(bak);
        outcome = "starting empty (the backup is damaged too: " + bakWhy +
                  (bakMoved.empty() ? "" : "; moved to " + bakMoved) + ")";
      } else {
        outcome = "starting empty (no backup)";
      }
      Log::Warn("prefs: {} is damaged ({}); {}; {}", path_, why,
                moved.empty() ? std::string(deleted ? "deleted it (could not move it aside)" : "removed it")
                              : "moved it aside to " + moved,
                outcome);
    }
  } else {
    // No main file. Stray -wal/-shm must not be replayed into a new file.
    if (prefs::Exists(path_ + "-wal") || prefs::Exists(path_ + "-shm")) prefs::MoveAside(path_);
    std::string bakWhy;
    if (prefs::Exists(bak)) {
      bool bakGood = prefs::VerifyDb(bak, &bakWhy) == prefs::Verdict::Good;
      // Needs a good verdict first, since copying a damaged backup would only bring the damage to
      // path_.
      if (bakGood && prefs::CopyAtomic(bak, path_, &bakWhy)) {
        Log::Warn("prefs: {} is missing; restored the last good backup {}", path_, bak);
      } else if (bakGood) {
        Log::Warn("prefs: {} is missing and the backup could not be restored ({}); starting empty", path_, bakWhy);
      } else {
        std::string bakMoved = prefs::MoveAside(bak);
        Log::Warn("prefs: {} is missing and the backup is damaged ({}); moved it to {}; starting empty", path_,
                  bakWhy, bakMoved);
      }
    }
  }

  // Runs after the moves above, so a copy made by this start counts towards the limit.
  prefs::PruneMovedAside(path_, kKeptDamagedCopies);

  // A new file is made whole before it takes the real name: a crash while creating it must not
  // leave an empty file that the next start would take for a damaged one.
  std::string createWhy;
  bool created = prefs::Exists(path_) || prefs::CreateEmptyDb(path_, &createWhy);
  std::string openWhy;
  if (!created || !OpenConnection(path_, false, &openWhy) || !LoadCache()) {
    // If both earlier steps worked, LoadCache failed and its message is still in db_; it has to be
    // read before CloseConnection.
    std::string err = !created ? createWhy : !openWhy.empty() ? openWhy : std::string(sqlite3_errmsg(db_));
    CloseConnection();
    cache_.clear();
    return OpenReadOnly(dataDir, err);
  }
  // Done before the backup, so the backup carries the same id.
  if (!hasId_) WriteStoreId();
  fileBacked_ = true;
  backupPending_ = verified;
  // With deferBackup the copy is left pending until RefreshBackup is called, and Open returns
  // without waiting for it.
  if (!deferBackup) RefreshBackup();
  return true;
}

bool PrefStore::OpenInMemory() {
  Close();
  std::string why;
  if (!OpenConnection(":memory:", true, &why)) {
    Log::Error("prefs: cannot create the in-memory store ({})", why);
    CloseConnection();
    return false;
  }
  // The new database is empty, so there is nothing to load; writes take the same path as for a
  // file, without the WAL steps.
  inMemory_ = true;
  return true;
}

void PrefStore::Close() {
  batch_ = 0;  // a batch still open is written rather than lost
  // Must come before the connection and the cache go. What this last Flush cannot write is lost
  // with the cache.
  if (fileBacked_ && HasUnsavedChanges()) Flush();
  CloseConnection();
  cache_.clear();
  dirty_.clear();
  deleteAll_ = fullRewrite_ = failing_ = checkpointDue_ = false;
  inMemory_ = fileBacked_ = false;
  dir_.clear();
  path_.clear();
}

// On failure db_ may stay open with some statements prepared; the callers finish with
// CloseConnection.
bool PrefStore::OpenConnection(const std::string& file, bool inMemory, std::string* why) {
  CloseConnection();
  auto fail = [&](const char* what) {
    *why = what ? std::string(what) : std::string(db_ ? sqlite3_errmsg(db_) : "out of memory");
    return false;
  };
  // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use this
  // store's connection at the same time.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) return fail(nullptr);
  sqlite3_extended_result_codes(db_, 1);
  // A lock held by another process can make a write wait for about 200 ms before it fails.
  sqlite3_busy_timeout(db_, 200);
  if (!inMemory) {
    // SQLite opens a write-protected file read-only even when asked for read and write, and
    // reports success, so this is asked separately.
    if (sqlite3_db_readonly(db_, "main") == 1) return fail("the file is read-only");
    std::string mode;
    if (ExecFixed(db_, "PRAGMA journal_mode=WAL", &mode) != SQLITE_OK) return fail(nullptr);
    if (mode != "wal") return fail("cannot switch it to WAL mode");
    // In WAL mode NORMAL does not sync at each commit: a power cut can lose the latest commits but
    // does not corrupt the database.
    if (ExecFixed(db_, "PRAGMA synchronous=NORMAL") != SQLITE_OK) return fail(nullptr);
  }
  if (ExecFixed(db_, prefs::kCreateTableSql) != SQLITE_OK) return fail(nullptr);
  // The table must exist by now, since SQLite looks it up when preparing. The delete-all statement
  // spares the identity row, so the store keeps its id through DeleteAll and full rewrites.
  struct {
    sqlite3_stmt** st;
    const char* sql;
  } stmts[] = {
      {&upsert_,
       "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAllStmt_, "DELETE FROM prefs WHERE key <> '__store'"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&checkpoint_, "PRAGMA wal_checkpoint(PASSIVE)"},
  };
  for (auto& s : stmts) {
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.st, nullptr) != SQLITE_OK) {
      return fail(nullptr);
    }
  }
  return true;
}

void PrefStore::CloseConnection() {
  // Statements go first, because sqlite3_close refuses while one is left. Finalizing null does
  // nothing, so this also works after a half-finished open and when called twice.
  for (sqlite3_stmt** st : {&upsert_, &delete_, &deleteAllStmt_, &begin_, &commit_, &rollback_, &checkpoint_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// Fills the cache from the table and notes whether the identity row exists. Values of the wrong
// type are converted in memory only; the row itself stays as it is until something writes the key.
// False means the cache may hold just a part.
bool PrefStore::LoadCache() {
  cache_.clear();
  hasId_ = false;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return false;
  int rc;
  int skipped = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // The length comes from SQLite, so a key with a zero byte inside is kept whole.
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    if (key == prefs::kStoreIdKey) {
      hasId_ = true;  // the store's identity, not a preference
      continue;
    }
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    std::string_view type = t ? t : "";
    // The type must be read before sqlite3_column_text, which can convert the value and make its
    // type undefined.
    int vt = sqlite3_column_type(st, 2);
    const char* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    const std::string text(v ? v : "", v ? static_cast<size_t>(sqlite3_column_bytes(st, 2)) : 0);
    if (type == "int" && vt == SQLITE_INTEGER) {
      cache_.insert_or_assign(std::move(key), Value(static_cast<int64_t>(sqlite3_column_int64(st, 2))));
    } else if (type == "string" && vt == SQLITE_TEXT) {
      cache_.insert_or_assign(std::move(key), Value(text));
    } else if (type == "string" && (vt == SQLITE_INTEGER || vt == SQLITE_FLOAT)) {
      // Stored as a number under a string key: the same digits as text.
      Log::Warn("prefs: {} held a number where text belongs; kept as \"{}\"", key, text);
      cache_.insert_or_assign(std::move(key), Value(text));
    } else if (int64_t n = 0; type == "int" && (vt == SQLITE_TEXT || vt == SQLITE_FLOAT) && WholeNumber(text, n)) {
      Log::Warn("prefs: {} held \"{}\" where a whole number belongs; kept as {}", key, text, n);
      cache_.insert_or_assign(std::move(key), Value(n));
    } else {
      Log::Warn("prefs: {} holds a value of no usable type; ignored", key);
      ++skipped;
    }
  }
  sqlite3_finalize(st);
  // The loop also ends on an error, and rc is the only sign that rows are missing.
  if (rc != SQLITE_DONE) return false;
  if (skipped) Log::Warn("prefs: ignored {} stored value(s) of the wrong type in {}", skipped, path_);
  return true;
}

void PrefStore::WriteStoreId() {
  // Random enough to tell two players' stores apart.
  std::random_device rd;
  // Two 32-bit numbers give 16 hex digits.
  const std::string id = fmt::format("{:08x}{:08x}", rd(), rd());
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, 'string', ?2)", -1, &st,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, prefs::kStoreIdKey, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, id.c_str(), -1, SQLITE_TRANSIENT);
    // The result is not checked: without the row, hasId_ is false at the next Open and a new id is
    // tried.
    sqlite3_step(st);
  }
  sqlite3_finalize(st);
}

bool PrefStore::Backup() {
  // While writes fail or a batch is open the file lags behind the cache, so a copy of it would
  // miss changes.
  if (!fileBacked_ || !db_ || failing_ || batch_ > 0) return false;
  std::string why;
  if (prefs::BackupTo(db_, path_ + ".bak", &why)) return true;
  Log::Warn("prefs: could not refresh the backup of {} ({})", path_, why);
  return false;
}

void PrefStore::RefreshBackup() {
  if (!backupPending_ || !db_) return;
  // Cleared before the attempt, so there is one try per Open even if it fails.
  backupPending_ = false;
  std::string why;
  if (!prefs::BackupTo(db_, path_ + ".bak", &why)) {
    Log::Warn("prefs: could not refresh the backup of {} ({})", path_, why);
  }
}

int64_t PrefStore::GetInt(std::string_view key, int64_t def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  const int64_t* v = std::get_if<int64_t>(&it->second);
  // A key stored as a string gives the default, not a conversion.
  return v ? *v : def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  }
  return std::string(def);
}

// True for either type, so GetInt can still return its default for a key that exists.
bool PrefStore::HasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

bool PrefStore::SetInt(std::string_view key, int64_t value) { return Store(key, Value(value)); }

bool PrefStore::SetString(std::string_view key, std::string_view text) { return Store(key, Value(std::string(text))); }

bool PrefStore::Store(std::string_view key, Value value) {
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    // An equal value needs no write, but only when nothing else is waiting; otherwise the call
    // goes on and retries the pending changes.
    if (it->second == value && !HasUnsavedChanges()) return fileBacked_ || inMemory_;  // already stored
    it->second = std::move(value);
  } else {
    cache_.emplace(std::string(key), std::move(value));
  }
  if (!fileBacked_ && !inMemory_) return false;  // never opened: memory only
  // Only the key is noted. WriteKey takes the value from the cache later, so setting one key five
  // times in a batch costs one write.
  dirty_.emplace(key);
  return Flush();
}

bool PrefStore::DeleteKey(std::string_view key) {
  auto it = cache_.find(key);
  // Deleting an absent key still goes on to Flush when earlier changes are unsaved.
  if (it == cache_.end() && !HasUnsavedChanges()) return fileBacked_ || inMemory_;
  if (it != cache_.end()) cache_.erase(it);
  if (!fileBacked_ && !inMemory_) return false;
  // A dirty key that is not in the cache is what tells WriteKey to delete the row.
  dirty_.emplace(key);
  return Flush();
}

bool PrefStore::DeleteAll() {
  cache_.clear();
  // Earlier marks are covered by the delete. Flush deletes before it writes dirty keys, so in a
  // batch of set a, DeleteAll, set b the file ends with b alone.
  dirty_.clear();
  if (!fileBacked_ && !inMemory_) return false;
  deleteAll_ = true;
  return Flush();
}

std::vector<PrefStore::Entry> PrefStore::Entries() const {
  std::vector<Entry> out;
  out.reserve(cache_.size());
  for (const auto& [key, value] : cache_) out.push_back({key, value});
  // Sorting by key makes equal stores give equal lists, whatever order the cache has.
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  return out;
}

// Swaps the whole store for the given entries, or leaves it as it was. For a file, the old content
// must first be saved at backupPath; if that fails nothing is changed.
bool PrefStore::ReplaceAll(const std::vector<Entry>& entries, const std::string& backupPath, std::string* why) {
  // Inside an outer batch the Commit below would not write, so success could not be known here.
  if (batch_ > 0) {
    *why = "a batch of changes is open";
    return false;
  }
  if (fileBacked_) {
    // After OpenReadOnly there is no connection yet, and the backup needs one.
    if (!db_ && !EnsureConnection(why)) return false;
    if (!prefs::BackupTo(db_, backupPath, why)) {
      *why = "could not keep a backup at " + backupPath + ": " + *why;
      return false;
    }
  } else if (!inMemory_) {
    *why = "the preference store is not open";
    return false;
  }
  // Written through a batch, so the delete and every new key are one transaction.
  Cache before = cache_;
  // These marks can hold changes from earlier failed writes; they are put back with the cache so
  // that they are still retried.
  auto dirtyBefore = dirty_;
  const bool wasFailing = failing_, deleteAllBefore = deleteAll_, rewriteBefore = fullRewrite_;
  Begin();
  DeleteAll();
  for (const Entry& e : entries) {
    // Goes straight to the cache and the marks; nothing is written until Commit. If a key comes
    // twice, the later entry wins.
    cache_.insert_or_assign(e.key, e.value);
    dirty_.insert(e.key);
  }
  if (Commit()) return true;
  // The transaction rolled back: the file still holds the old store, so the cache goes back too.
  cache_ = std::move(before);
  dirty_ = std::move(dirtyBefore);
  deleteAll_ = deleteAllBefore;
  fullRewrite_ = rewriteBefore;
  failing_ = wasFailing;
  *why = "the new save could not be written";
  return false;
}

// Makes sure writes reach the file that path_ names, and reconnects if needed. A connection made
// here replaces one that was lost or never opened, so the next Flush rewrites the file from the
// cache.
bool PrefStore::EnsureConnection(std::string* why) {
  if (inMemory_) return db_ != nullptr;
  bool lost = false;
  if (db_) {
    int moved = 0;
    // If SQLite cannot tell whether the file was moved, the connection is kept.
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || !moved) return true;
    // Deleted or replaced under us: writes would go to a file nobody will read again.
    CloseConnection();
    // The next file has none of the rows written before, so dirty keys alone would not be enough.
    fullRewrite_ = true;
    lost = true;
  }
  const std::string lostText = lost ? path_ + " was removed or replaced while open; " : std::string();
  if (!prefs::PrepareDir(dir_, why)) {
    *why = lostText + "cannot use data folder " + dir_ + ": " + *why;
    return false;
  }
  if (prefs::Exists(path_)) {
    // Someone put a file back; the cache is the truth, but don't write into a damaged file.
    std::string bad;
    // Only known damage is moved aside. A file that could not be checked, perhaps locked, is left
    // in place and the open below is tried.
    if (prefs::VerifyDb(path_, &bad) == prefs::Verdict::Damaged) {
      std::string moved = prefs::MoveAside(path_);
      Log::Warn("prefs: {} is damaged ({}); moved it aside to {}", path_, bad, moved);
    }
  } else if (prefs::Exists(path_ + "-wal") || prefs::Exists(path_ + "-shm")) {
    // Companions without a main file must not be replayed into the one about to be created.
    prefs::MoveAside(path_);
  }
  if ((!prefs::Exists(path_) && !prefs::CreateEmptyDb(path_, why)) || !OpenConnection(path_, false, why)) {
    *why = lostText + "cannot reopen " + path_ + ": " + *why;
    CloseConnection();
    return false;
  }
  if (lost) Log::Warn("prefs: {}wrote it again from memory", lostText);
  // Also set when a file was found here: its rows may differ from the cache, and the rewrite
  // replaces them.
  fullRewrite_ = true;
  return true;
}

bool PrefStore::WriteKey(const std::string& key) {
  auto it = cache_.find(key);
  // The cache decides: a key it no longer holds is deleted from the file, any other is inserted or
  // updated.
  sqlite3_stmt* st = it == cache_.end() ? delete_ : upsert_;
  // SQLITE_STATIC makes no copy. Key and value must stay unchanged until Run returns, and the
  // bindings are cleared after it so that no pointer to them remains.
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (it != cache_.end()) {
    if (const int64_t* i = std::get_if<int64_t>(&it->second)) {
      sqlite3_bind_text(st, 2, "int", 3, SQLITE_STATIC);
      sqlite3_bind_int64(st, 3, *i);
    } else {
      const std::string& text = std::get<std::string>(it->second);
      sqlite3_bind_text(st, 2, "string", 6, SQLITE_STATIC);
      sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
  }
  int rc = Run(st);
  sqlite3_clear_bindings(st);
  return rc == SQLITE_OK;
}

bool PrefStore::Commit() {
  // Without an open batch this is a plain Flush and the count does not go below zero.
  if (batch_ == 0) return Flush();
  // With two nested batches the first Commit takes the count from 2 to 1 and writes nothing; the
  // second reaches 0 and flushes. True from the inner one means accepted, not stored.
  if (--batch_ > 0) return true;
  return Flush();
}

bool PrefStore::Flush() {
  if (!fileBacked_ && !inMemory_) return false;
  if (batch_ > 0) return true;  // written together at the outermost Commit
  std::string why;
  // Comes before the check for unsaved changes, because finding the file gone sets fullRewrite_
  // and so creates work.
  if (!EnsureConnection(&why)) {
    ReportWriteFailure(why);
    return false;
  }
  if (!HasUnsavedChanges()) return true;

  // One transaction with every unsaved change: the new one and any that failed before.
  auto write = [&]() -> bool {
    // BEGIN IMMEDIATE takes the write lock at once, so a busy database fails here and not halfway
    // through the keys.
    if (Run(begin_) != SQLITE_OK) return false;
    // The delete must come before the writes, or it would remove the rows just put in.
    if ((fullRewrite_ || deleteAll_) && Run(deleteAllStmt_) != SQLITE_OK) return false;
    // The whole cache covers the dirty keys as well: changed ones are in it, and removed ones went
    // with the delete.
    if (fullRewrite_) {
      for (const auto& entry : cache_) {
        if (!WriteKey(entry.first)) return false;
      }
      return true;
    }
    for (const std::string& key : dirty_) {
      if (!WriteKey(key)) return false;
    }
    return true;
  };

  bool ok = write() && Run(commit_) == SQLITE_OK;
  if (!ok) {
    // The message is read before the rollback, which would replace it.
    std::string err = sqlite3_errmsg(db_);
    if (int sys = sqlite3_system_errno(db_)) err += std::string(": ") + std::strerror(sys);
    // Some errors make SQLite roll back by itself, and a failed BEGIN opens no transaction;
    // ROLLBACK would then be an error of its own. Autocommit is off only while a transaction is
    // open.
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
    ReportWriteFailure(err);
    return false;
  }
  // The marks are cleared only after the commit, so a failure on the way leaves all of them for
  // the next try.
  dirty_.clear();
  deleteAll_ = fullRewrite_ = false;
  // The commit is in the WAL now; Save moves it to the main file. An in-memory store has no WAL.
  checkpointDue_ = !inMemory_;
  if (failing_) {
    failing_ = false;
    Log::Info("prefs: saving {} works again; pending changes written", path_);
  }
  return true;
}

void PrefStore::ReportWriteFailure(const std::string& what) {
  // failing_ goes back to false in Flush once a write succeeds, so a later failure is logged
  // again.
  if (failing_) return;  // once per failure streak
  failing_ = true;
  Log::Error("prefs: could not save preferences ({}); keeping changes in memory and retrying on the next write",
             what);
}

// Flush commits to the WAL, and the checkpoint then syncs those commits and copies them into the
// main file. While a batch is open Flush writes nothing, so its changes are not part of the save.
bool PrefStore::Save() {
  if (inMemory_) return true;
  if (!fileBacked_) return false;
  if (!Flush()) return false;  // also notices a removed file and writes it again
  // No commit since the last checkpoint means there is nothing to move, so repeated calls skip it.
  if (!checkpointDue_) return true;
  if (Run(checkpoint_) != SQLITE_OK) return false;  // busy readers etc.: try again next time
  checkpointDue_ = false;
  return true;
}

}  // namespace eng
