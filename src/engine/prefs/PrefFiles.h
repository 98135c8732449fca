#pragma once
// File-level helpers for PrefStore: folder checks, verifying a prefs database, moving a damaged
// one aside, atomic copies and the start-up backup. Internal to src/engine/prefs/.
#include <string>

struct sqlite3;

namespace eng::prefs {

// The one table, exactly as the design doc states it.
inline constexpr const char* kCreateTableSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
    "CHECK(type IN ('int','string')), value)";

// Creates `dir` if needed and checks that a file can be created in it.
bool PrepareDir(const std::string& dir, std::string* why);

enum class Verdict {
  Good,     // opens, passes quick_check, has the prefs table with the right shape
  Damaged,  // not a database, corrupt, or the wrong schema: move it aside
  Unusable  // could not be checked for another reason (I/O error, locked, ...): not damage
};
Verdict VerifyDb(const std::string& path, std::string* why);

bool Exists(const std::string& path);          // anything at the path (file, dir, link)
bool IsRegularFile(const std::string& path);

// Renames `path` and its -wal/-shm companions to `path.bad-<unix time>` (plus a counter if
// that name is taken). Returns the new main name ("" if the main file could not be moved;
// then it is deleted as a last resort and `*deleted` is set). Companions without a main file
// are moved too.
std::string MoveAside(const std::string& path, bool* deleted = nullptr);
// The store's identity row, read from the main file alone (immutable: any WAL ignored) or as
// SQLite sees it with its WAL. "" when there is none or the file cannot be read.
inline constexpr const char* kStoreIdKey = "__store";
std::string ReadStoreId(const std::string& path, bool mainFileOnly);
// Removes all but the newest `keep` copies that MoveAside made of `path` (with their -wal/-shm).
void PruneMovedAside(const std::string& path, size_t keep);

// fsync of one file / of a folder (so a rename in it is durable). Best effort.
bool SyncFile(const std::string& path);
bool SyncDir(const std::string& dir);

// Copies src to dst through `dst.tmp` + fsync + rename, so dst is never torn.
bool CopyAtomic(const std::string& src, const std::string& dst, std::string* why);

// Creates a new, empty prefs database at `path` (WAL mode, the prefs table) through
// `path.new` + fsync + rename, so a crash midway never leaves a half-made file at `path`.
bool CreateEmptyDb(const std::string& path, std::string* why);

// Writes a compact, consistent copy of `db`'s main database to `dst` through `dst.tmp`
// (VACUUM INTO + fsync + rename), so a crash midway never leaves a torn `dst`.
bool BackupTo(sqlite3* db, const std::string& dst, std::string* why);

}  // namespace eng::prefs
