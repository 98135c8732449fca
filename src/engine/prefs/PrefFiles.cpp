/*
 * Does the file work below the preference store: it checks databases, moves bad ones out of the
 * way and puts complete ones in place. New content is built under a temporary name, synced,
 * renamed over the target, and then the folder is synced, so a reader finds either the old file or
 * the new one. A database is treated together with its -wal and -shm companions, because SQLite
 * would replay a stray WAL into whatever file takes the main name. The functions share no state;
 * they report through return values and *why, which must not be null where a function fills it.
 */
#include "engine/prefs/PrefFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace eng::prefs {
namespace {

// Reduces SQL to a form that can be compared as text: whitespace dropped, letters lowered. "CREATE
// TABLE IF NOT EXISTS prefs(" becomes "createtableprefs(", the same as from "create table prefs
// (".
std::string Normalize(std::string_view sql) {
  std::string out;
  out.reserve(sql.size());
  for (char c : sql) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // SQLite stores the statement without "IF NOT EXISTS".
  const std::string ine = "ifnotexists";
  if (size_t at = out.find(ine); at != std::string::npos) out.erase(at, ine.size());
  return out;
}

// Error codes that mean "this file is not a sound prefs database".
bool IsDamageCode(int rc) {
  // The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) gives 11,
  // SQLITE_CORRUPT, and counts as damage, while 266 (SQLITE_IOERR_READ) gives 10, SQLITE_IOERR,
  // and does not.
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_EMPTY:
    case SQLITE_SCHEMA:
    case SQLITE_ERROR:  // e.g. a malformed schema or a view/trigger that does not compile
      return true;
    default:
      return false;
  }
}

// A bare file name has an empty parent, which could not be opened for syncing; "." stands in for
// it.
std::string ParentDir(const std::string& path) {
  fs::path p = fs::path(path).parent_path();
  return p.empty() ? std::string(".") : p.string();
}

// Must be called before another system call can overwrite errno.
std::string Errno() { return std::strerror(errno); }

}  // namespace

bool Exists(const std::string& path) {
  // lstat does not follow links, so a link whose target is gone still counts as something
  // occupying the name.
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path) {
  // stat follows links, so a link to a plain file passes here.
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PrepareDir(const std::string& dir, std::string* why) {
  if (dir.empty()) {
    *why = "empty path";
    return false;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The folder itself decides, not ec: an error from create_directories matters only if there is
  // no folder afterwards, and then supplies the message.
  if (!fs::is_directory(dir)) {
    *why = ec ? ec.message() : std::string("not a folder");
    return false;
  }
  // Permission bits don't tell the whole story (root, read-only mounts): try it.
  std::string probe = (fs::path(dir) / (".prefs-write-test-" + std::to_string(::getpid()))).string();
  // O_EXCL makes the probe prove that a new file can be created, rather than that an old one can
  // be opened.
  int fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  // A probe with this process id can be left from a run that died between open and unlink; it is
  // removed and the test made once more.
  if (fd < 0 && errno == EEXIST) {
    ::unlink(probe.c_str());
    fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  }
  if (fd < 0) {
    *why = "cannot create files there: " + Errno();
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// Goes from cheap to costly checks: the path, opening, quick_check, the prefs table's definition,
// then foreign schema objects. It is not purely a reader: a Good verdict may come after triggers,
// views or indexes were dropped from the file.
Verdict VerifyDb(const std::string& path, std::string* why) {
  if (!Exists(path)) {
    *why = "missing";
    return Verdict::Damaged;
  }
  if (!IsRegularFile(path)) {
    *why = "not a regular file";
    return Verdict::Damaged;
  }
  sqlite3* db = nullptr;
  // Without SQLITE_OPEN_CREATE a file that vanishes after the checks above is reported, not made
  // anew.
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  // Each statement must be finalized before this is called, since sqlite3_close refuses a
  // connection that still has one. The message arrives as a copy, because closing frees SQLite's
  // own text.
  auto fail = [&](int code, std::string what) {
    *why = std::move(what);
    if (db) sqlite3_close(db);
    return IsDamageCode(code) ? Verdict::Damaged : Verdict::Unusable;
  };
  // A failed open can still hand back a connection, which holds the message and has to be closed.
  if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db, 1);
  // Leave a damaged file (and its WAL) exactly as found: no checkpoint when this closes.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, 500);

  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
  std::string first;
  bool any = false;
  // A sound file gives the single row "ok", a broken one a row per problem. The first row is kept
  // for the message, and stepping goes on to the end so that a late read error is seen in rc.
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (!any) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      first = t ? reinterpret_cast<const char*>(t) : "";
      any = true;
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db));
  // There is no SQLite error at this point, so SQLITE_CORRUPT is passed to get the verdict
  // Damaged.
  if (!any || first != "ok") return fail(SQLITE_CORRUPT, "quick_check: " + (any ? first : std::string("no result")));

  rc = sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_schema WHERE type='table' AND name='prefs'", -1, &st,
                          nullptr);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
  rc = sqlite3_step(st);
  // No row means the file is a valid database but not a preference store.
  if (rc == SQLITE_DONE) {
    sqlite3_finalize(st);
    return fail(SQLITE_CORRUPT, "no prefs table");
  }
  if (rc != SQLITE_ROW) {
    sqlite3_finalize(st);
    return fail(rc, sqlite3_errmsg(db));
  }
  const unsigned char* t = sqlite3_column_text(st, 0);
  std::string sql = t ? reinterpret_cast<const char*>(t) : "";
  sqlite3_finalize(st);
  // SQLite keeps the text of the CREATE statement, so comparing it checks columns, key and CHECK
  // rule at once. A change to kCreateTableSql beyond case or spacing makes existing stores count
  // as damaged.
  if (Normalize(sql) != Normalize(kCreateTableSql)) return fail(SQLITE_CORRUPT, "prefs table has the wrong shape");

  // Other tables, and indexes on them, are left alone: they cannot touch the prefs. A trigger,
  // a view or an index on prefs could change or block what writes do: they are removed, and the
  // save is kept.
  rc = sqlite3_prepare_v2(db,
                          "SELECT type, name, tbl_name FROM sqlite_schema "
                          "WHERE name NOT IN ('prefs', 'sqlite_autoindex_prefs_1') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                          -1, &st, nullptr);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
  // Names are collected first and dropped after the select is finalized, since SQLite can refuse
  // to drop an object while a statement is still reading.
  std::vector<std::pair<std::string, std::string>> drop;  // type, name
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    auto col = [&](int i) {
      const unsigned char* c = sqlite3_column_text(st, i);
      return std::string(c ? reinterpret_cast<const char*>(c) : "");
    };
    const std::string type = col(0), name = col(1), table = col(2);
    if (type == "table" || (type == "index" && table != "prefs")) continue;
    drop.emplace_back(type, name);
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db));
  for (const auto& [type, name] : drop) {
    // Names cannot be bound as parameters, so they are quoted as identifiers with inner quotes
    // doubled: a"b becomes "a""b".
    std::string quoted = "\"";
    for (char ch : name) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    quoted += "\"";
    std::string upper = type;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Dropping a view also drops its triggers, so a trigger in the list may already be gone; IF
    // EXISTS keeps that from failing.
    const std::string sql = "DROP " + upper + " IF EXISTS " + quoted;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      return fail(SQLITE_CORRUPT, "cannot remove the " + type + " " + name + " beside the prefs table");
    Log::Warn("prefs: removed the {} {} from {}: it could change what saving does", type, name, path);
  }

  sqlite3_close(db);
  return Verdict::Good;
}

// Reading the id both ways shows whether a WAL belongs to the file: with its own WAL the two
// answers agree, with one from another store they can differ. A missing table, a missing row and a
// failed open all give "".
std::string ReadStoreId(const std::string& path, bool mainFileOnly) {
  sqlite3* db = nullptr;
  const std::string uri = "file:" + path + (mainFileOnly ? "?mode=ro&immutable=1" : "?mode=ro");
  std::string id;
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, kStoreIdKey, -1, SQLITE_STATIC);
      if (sqlite3_step(st) == SQLITE_ROW)
        if (const unsigned char* t = sqlite3_column_text(st, 0)) id = reinterpret_cast<const char*>(t);
    }
    sqlite3_finalize(st);
  }
  if (db) sqlite3_close(db);
  return id;
}

void PruneMovedAside(const std::string& path, size_t keep) {
  const fs::path file(path);
  const std::string prefix = file.filename().string() + ".bad-";
  std::vector<std::pair<fs::file_time_type, fs::path>> copies;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(file.parent_path(), ec)) {
    const std::string name = e.path().filename().string();
    // Companions are skipped so that a copy counts once; they are removed along with their main
    // file below.
    if (name.rfind(prefix, 0) != 0 || name.ends_with("-wal") || name.ends_with("-shm")) continue;
    // A rename keeps the modification time, so copies are ranked by when their content was last
    // written, not by when they were moved.
    copies.emplace_back(fs::last_write_time(e.path(), ec), e.path());
  }
  if (copies.size() <= keep) return;
  std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // Newest come first, so with keep 2 and five copies the indexes 2, 3 and 4 go.
  for (size_t i = keep; i < copies.size(); ++i)
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copies[i].second.string() + suffix, ec);
}

std::string MoveAside(const std::string& path, bool* deleted) {
  if (deleted) *deleted = false;
  const std::string base = path + ".bad-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = base;
  // A name is free only if none of its three files exists, so a database and its companions keep a
  // common stem. Within one second the names run .bad-N, .bad-N.2, .bad-N.3.
  for (int n = 2; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n) {
    target = base + "." + std::to_string(n);
  }
  std::string moved;
  if (Exists(path)) {
    if (::rename(path.c_str(), target.c_str()) == 0) {
      moved = target;
    } else {
      // The name has to become vacant for a new or restored store, so what cannot be renamed is
      // removed; remove_all also copes with a folder at that path.
      std::error_code ec;
      fs::remove_all(path, ec);
      if (deleted) *deleted = true;
    }
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::string from = path + suffix;
    if (!Exists(from)) continue;
    // A WAL left here would be replayed into the next file of this name, so it is deleted if it
    // cannot be moved.
    if (::rename(from.c_str(), (target + suffix).c_str()) != 0) ::unlink(from.c_str());
  }
  SyncDir(ParentDir(path));
  return moved;
}

bool SyncFile(const std::string& path) {
  // fsync needs no write access, so a read-only descriptor is enough.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool SyncDir(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Copies the main file alone. src must therefore be complete without a WAL, as BackupTo's output
// is, and dst must have no old -wal beside it; PrefStore::Open moves those aside first.
bool CopyAtomic(const std::string& src, const std::string& dst, std::string* why) {
  const std::string tmp = dst + ".tmp";
  std::error_code ec;
  fs::remove(tmp, ec);
  if (!fs::copy_file(src, tmp, fs::copy_options::overwrite_existing, ec)) {
    *why = "copy failed: " + ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  // If the sync fails the rename is not tried, and dst keeps its old content.
  if (!SyncFile(tmp) || ::rename(tmp.c_str(), dst.c_str()) != 0) {
    *why = "could not write " + dst + ": " + Errno();
    fs::remove(tmp, ec);
    return false;
  }
  SyncDir(ParentDir(dst));
  return true;
}

bool CreateEmptyDb(const std::string& path, std::string* why) {
  const std::string tmp = path + ".new";
  std::error_code ec;
  // Leftovers of an earlier attempt are cleared, so the database starts from nothing and no old
  // journal is applied to it.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(tmp + suffix, ec);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // WAL mode is recorded in the database file, so it survives the close and the rename.
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateTableSql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) *why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  // Closing the last connection checkpoints the WAL into the file and deletes the -wal.
  if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK) {
    rc = SQLITE_ERROR;
    *why = "could not close " + tmp;
  }
  // A WAL still present means the main file may lack the table; renaming the main file alone would
  // lose that part.
  if (rc == SQLITE_OK && Exists(tmp + "-wal")) {
    rc = SQLITE_ERROR;
    *why = "could not checkpoint " + tmp;
  }
  if (rc == SQLITE_OK && (!SyncFile(tmp) || ::rename(tmp.c_str(), path.c_str()) != 0)) {
    rc = SQLITE_ERROR;
    *why = "could not write " + path + ": " + Errno();
  }
  if (rc != SQLITE_OK) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(tmp + suffix, ec);
    return false;
  }
  SyncDir(ParentDir(path));
  return true;
}

// Reads through the open connection, so committed changes still in the WAL are included, and the
// result needs no companion files. VACUUM cannot run inside a transaction, so none may be open on
// db.
bool BackupTo(sqlite3* db, const std::string& dst, std::string* why) {
  const std::string tmp = dst + ".tmp";
  std::error_code ec;
  // VACUUM INTO refuses a target that already has content, so a leftover must go first.
  fs::remove(tmp, ec);
  fs::remove(tmp + "-journal", ec);
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(st, 1, tmp.c_str(), static_cast<int>(tmp.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
  }
  if (rc != SQLITE_DONE) {
    *why = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    fs::remove(tmp, ec);
    return false;
  }
  sqlite3_finalize(st);
  // The old backup stays at dst until the rename, so a failure at any earlier step costs nothing.
  if (!SyncFile(tmp) || ::rename(tmp.c_str(), dst.c_str()) != 0) {
    *why = "could not write " + dst + ": " + Errno();
    fs::remove(tmp, ec);
    return false;
  }
  SyncDir(ParentDir(dst));
  return true;
}

}  // namespace eng::prefs
