#include "engine/native/SqliteStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The files SQLite may keep beside the database; they belong to it and move with it.
constexpr const char* SIDECAR_SUFFIXES[] = {"-wal", "-shm", "-journal"};

// An empty string_view may carry a null pointer, which SQLite would bind as NULL, not "".
const char* TextPointer(std::string_view text) { return text.data() ? text.data() : ""; }

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC is safe: every statement is reset and unbound before the call returns.
  sqlite3_bind_text(statement, index, TextPointer(text), static_cast<int>(text.size()),
                    SQLITE_STATIC);
}

// Resets a cached statement when a use of it ends, however that use returns.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

bool IsCorruption(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

enum class Check { OK, CORRUPT, FAILED };

struct CheckResult {
  Check check = Check::OK;
  std::string detail;
};

CheckResult Failure(sqlite3* db, int code) {
  // A plain SQLITE_ERROR while checking an opened file means its header or schema cannot be
  // read ("unsupported file format"); busy, locked and I/O failures have codes of their own.
  const bool damaged = IsCorruption(code) || (code & 0xff) == SQLITE_ERROR;
  return {damaged ? Check::CORRUPT : Check::FAILED, sqlite3_errmsg(db)};
}

CheckResult CheckIntegrity(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK) return Failure(db, code);
  code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) return Failure(db, code);
  const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  if (!verdict || std::string_view(verdict) != "ok") {
    return {Check::CORRUPT, verdict ? verdict : "integrity check failed"};
  }
  return {};
}

// The kv table must be absent (a new store) or exactly the shape this code writes.
CheckResult CheckSchema(sqlite3* db) {
  struct Column {
    const char* name;
    const char* type;
    int notNull;
    int primaryKey;
  };
  static constexpr Column EXPECTED[] = {
      {"key", "TEXT", 1, 1}, {"int_value", "INTEGER", 0, 0}, {"text_value", "TEXT", 0, 0}};

  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, "PRAGMA table_info(kv)", -1, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK) return Failure(db, code);
  size_t count = 0;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    if (count == std::size(EXPECTED)) return {Check::CORRUPT, "kv has extra columns"};
    const Column& want = EXPECTED[count++];
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 2));
    if (!name || !type || std::string_view(name) != want.name || strcasecmp(type, want.type) != 0 ||
        sqlite3_column_int(statement.get(), 3) != want.notNull ||
        sqlite3_column_int(statement.get(), 5) != want.primaryKey) {
      return {Check::CORRUPT, Concat("kv column ", count, " is not ", want.name, " ", want.type)};
    }
  }
  if (code != SQLITE_DONE) return Failure(db, code);
  if (count != 0 && count != std::size(EXPECTED)) return {Check::CORRUPT, "kv lacks columns"};
  return {};
}

Status Execute(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return Status::Ok();
  Error error{Concat(sql, ": ", message ? message : sqlite3_errmsg(db))};
  sqlite3_free(message);
  return error;
}

// The version this code writes, kept in the database header (PRAGMA user_version). 0 is a save
// from before versions were kept, which has the same schema.
constexpr int SCHEMA_VERSION = 1;

Result<int> ReadVersion(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK || (code = sqlite3_step(statement.get())) != SQLITE_ROW) {
    return Error{Concat("cannot read the save's version: ", sqlite3_errmsg(db))};
  }
  return sqlite3_column_int(statement.get(), 0);
}

class SqliteStore final : public BufferedStore {
 public:
  SqliteStore(Database db, std::string path) : db_(std::move(db)), path_(std::move(path)) {}
  ~SqliteStore() override { SaveBeforeClose(); }
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  void OpenReadOnly(std::string why) { RefuseWrites(std::move(why)); }

  Status Prepare() {
    struct Entry {
      Statement* statement;
      const char* sql;
    };
    const Entry entries[] = {
        {&has_, "SELECT 1 FROM kv WHERE key = ?1"},
        {&get_, "SELECT int_value, text_value FROM kv WHERE key = ?1"},
        {&setInt_, "INSERT OR REPLACE INTO kv (key, int_value, text_value) VALUES (?1, ?2, NULL)"},
        {&setText_, "INSERT OR REPLACE INTO kv (key, int_value, text_value) VALUES (?1, NULL, ?2)"},
        {&delete_, "DELETE FROM kv WHERE key = ?1"},
        {&keys_, "SELECT key FROM kv ORDER BY key"},
    };
    for (const Entry& entry : entries) {
      sqlite3_stmt* raw = nullptr;
      if (sqlite3_prepare_v3(db_.get(), entry.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
          SQLITE_OK) {
        return Error{Concat(entry.sql, ": ", sqlite3_errmsg(db_.get()))};
      }
      entry.statement->reset(raw);
    }
    return Status::Ok();
  }

  bool SavedHas(std::string_view key) const override {
    StatementUse use(has_.get());
    BindText(has_.get(), 1, key);
    const int code = sqlite3_step(has_.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) ReportFailure("read");
    return code == SQLITE_ROW;
  }

  int SavedInt(std::string_view key, int fallback) const override {
    StatementUse use(get_.get());
    if (!Find(key) || sqlite3_column_type(get_.get(), 0) != SQLITE_INTEGER) return fallback;
    const sqlite3_int64 value = sqlite3_column_int64(get_.get(), 0);
    // Only a hand-edited save holds more than an int; reading it as some other number is worse.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      return fallback;
    }
    return static_cast<int>(value);
  }

  std::string SavedString(std::string_view key, std::string_view fallback) const override {
    StatementUse use(get_.get());
    if (!Find(key) || sqlite3_column_type(get_.get(), 1) != SQLITE_TEXT) {
      return std::string(fallback);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_.get(), 1));
    if (!text) return std::string();
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(get_.get(), 1)));
  }

  std::vector<std::string> SavedKeys() const override {
    StatementUse use(keys_.get());
    std::vector<std::string> keys;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(keys_.get())) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(keys_.get(), 0));
      keys.emplace_back(text ? text : "",
                        static_cast<size_t>(sqlite3_column_bytes(keys_.get(), 0)));
    }
    if (code != SQLITE_DONE) ReportFailure("read");
    return keys;
  }

  Status Apply(const WriteSet& set) override {
    // One value is its own statement's transaction; a set needs one around it all.
    if (set.size() == 1) return Write(set.begin()->first, set.begin()->second);
    if (Status begun = Execute(db_.get(), "BEGIN IMMEDIATE"); !begun) return begun;
    for (const auto& [key, value] : set) {
      if (Status written = Write(key, value); !written) return RollBack(written);
    }
    if (Status committed = Execute(db_.get(), "COMMIT"); !committed) return RollBack(committed);
    return Status::Ok();
  }

  Status FlushSaved() override {
    if (WritesRefused()) return Status::Ok();
    // Each set is already committed; this only folds the log back into the database file.
    int logFrames = 0;
    int checkpointed = 0;
    const int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                               &logFrames, &checkpointed);
    if (code != SQLITE_OK) {
      return Error{Concat("checkpoint of ", path_, ": ", sqlite3_errmsg(db_.get()))};
    }
    return Status::Ok();
  }

 private:
  bool Find(std::string_view key) const {
    BindText(get_.get(), 1, key);
    const int code = sqlite3_step(get_.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) ReportFailure("read");
    return code == SQLITE_ROW;
  }

  Status Write(const std::string& key, const Value& value) {
    sqlite3_stmt* statement = delete_.get();
    if (std::holds_alternative<int>(value)) {
      statement = setInt_.get();
    } else if (std::holds_alternative<std::string>(value)) {
      statement = setText_.get();
    }
    StatementUse use(statement);
    BindText(statement, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
      sqlite3_bind_int64(statement, 2, *number);
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
      BindText(statement, 2, *text);
    }
    if (sqlite3_step(statement) == SQLITE_DONE) return Status::Ok();
    return Error{Concat(path_, ": ", sqlite3_errmsg(db_.get()))};
  }

  // A failed step or commit may already have ended the transaction; otherwise it ends here, so
  // none of the set stays in the file.
  Status RollBack(Status failure) {
    if (!sqlite3_get_autocommit(db_.get())) Execute(db_.get(), "ROLLBACK");
    return failure;
  }

  void ReportFailure(const char* what) const {
    Log::Error(Concat("save ", what, " failed in ", path_, ": ", sqlite3_errmsg(db_.get())));
  }

  // Statements go before the connection closes (members are destroyed in reverse order).
  Database db_;
  std::string path_;
  Statement has_, get_, setInt_, setText_, delete_, keys_;
};

Result<Database> OpenDatabase(const std::string& path) {
  sqlite3* raw = nullptr;
  const int code =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  if (code != SQLITE_OK) {
    return Error{
        Concat("cannot open ", path, ": ", db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code))};
  }
  sqlite3_extended_result_codes(db.get(), 1);
  // Another copy of the game holding the file gets a moment before we give up.
  sqlite3_busy_timeout(db.get(), 500);
  return db;
}

// Moves the database and its sidecar files to the first free "<path>.corrupt-<n>".
Result<std::string> MoveAside(const std::string& path) {
  std::error_code error;
  std::string aside;
  for (int n = 1;; ++n) {
    aside = Concat(path, ".corrupt-", n);
    if (!fs::exists(aside, error) && !error) break;
    if (error) return Error{Concat("cannot check ", aside, ": ", error.message())};
  }
  fs::rename(path, aside, error);
  if (error) return Error{Concat("cannot move ", path, " to ", aside, ": ", error.message())};
  for (const char* suffix : SIDECAR_SUFFIXES) {
    const std::string from = path + suffix;
    // A stale log left beside a fresh database would be replayed into it.
    if (fs::exists(from, error)) fs::rename(from, aside + suffix, error);
    if (error) {
      return Error{Concat("cannot move ", from, " to ", aside, suffix, ": ", error.message())};
    }
  }
  return aside;
}

struct Opened {
  Database db;
  int version = 0;
};

// Opens and checks path; an empty result means the file is damaged and should be moved aside.
// A save from a newer version is not held to this version's schema: it is never moved aside.
Result<std::optional<Opened>> OpenChecked(const std::string& path, std::string& damage) {
  Result<Database> opened = OpenDatabase(path);
  if (!opened) return Error{opened.message()};
  Opened result{std::move(opened).value()};
  for (auto check : {CheckIntegrity, CheckSchema}) {
    if (check == CheckSchema) {
      Result<int> version = ReadVersion(result.db.get());
      if (!version) return Error{Concat(path, ": ", version.message())};
      result.version = *version;
      if (result.version > SCHEMA_VERSION) break;
    }
    const CheckResult checked = check(result.db.get());
    if (checked.check == Check::CORRUPT) {
      damage = checked.detail;
      return std::optional<Opened>();
    }
    if (checked.check == Check::FAILED) return Error{Concat(path, ": ", checked.detail)};
  }
  return std::optional<Opened>(std::move(result));
}

// A newer version's save is read as far as this version understands it and never written:
// writing it with this version's rules could lose what the newer one keeps.
Result<std::unique_ptr<KeyValueStore>> StartReadOnly(Opened opened, const std::string& path) {
  const std::string why =
      Concat("save ", path, " was written by a newer version of the game (save schema ",
             opened.version, ", this version writes ", SCHEMA_VERSION, "); it is opened read-only");
  Log::Warning(why);
  if (Status status = Execute(opened.db.get(), "PRAGMA query_only=1"); !status) {
    return Error{Concat(path, ": ", status.message())};
  }
  auto store = std::make_unique<SqliteStore>(std::move(opened.db), path);
  store->OpenReadOnly(why);
  if (Status status = store->Prepare(); !status) {
    Log::Warning(Concat("save ", path, " cannot be read by this version (", status.message(),
                        "); playing on a fresh save kept in memory"));
    return MakeMemoryStore();
  }
  return std::unique_ptr<KeyValueStore>(std::move(store));
}

Result<std::unique_ptr<KeyValueStore>> StartStore(Opened opened, const std::string& path) {
  if (opened.version > SCHEMA_VERSION) return StartReadOnly(std::move(opened), path);
  sqlite3* db = opened.db.get();
  // WAL with FULL sync: each commit is on disk before the set returns, at one sync per set.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                          "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, "
                          "int_value INTEGER, text_value TEXT)"}) {
    Status status = Execute(db, sql);
    if (!status) return Error{Concat(path, ": ", status.message())};
  }
  if (opened.version < SCHEMA_VERSION) {
    const std::string sql = Concat("PRAGMA user_version=", SCHEMA_VERSION);
    if (Status status = Execute(db, sql.c_str()); !status) {
      return Error{Concat(path, ": ", status.message())};
    }
  }
  auto store = std::make_unique<SqliteStore>(std::move(opened.db), path);
  if (Status status = store->Prepare(); !status) {
    return Error{Concat(path, ": ", status.message())};
  }
  return std::unique_ptr<KeyValueStore>(std::move(store));
}

}  // namespace

Result<std::unique_ptr<KeyValueStore>> OpenSqliteStore(const std::string& path) {
  std::error_code error;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) {
    fs::create_directories(parent, error);
    if (error) return Error{Concat("cannot create ", parent.string(), ": ", error.message())};
  }

  std::string damage;
  Result<std::optional<Opened>> checked = OpenChecked(path, damage);
  if (!checked) return Error{checked.message()};
  if (!checked->has_value()) {
    Result<std::string> aside = MoveAside(path);
    if (!aside) return Error{aside.message()};
    Log::Warning(Concat("save ", path, " is damaged (", damage, "); moved it to ", *aside,
                        " and started a fresh save"));
    checked = OpenChecked(path, damage);
    if (!checked) return Error{checked.message()};
    if (!checked->has_value()) return Error{Concat("fresh save ", path, " is damaged: ", damage)};
  }
  return StartStore(std::move(**checked), path);
}

std::string DefaultSavePath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // The base-directory rules say a relative value is invalid and must be ignored.
  if (dataHome && dataHome[0] == '/') return Concat(dataHome, "/shelfwise/save.db");
  const char* home = std::getenv("HOME");
  if (!home || home[0] == '\0') {
    const passwd* entry = getpwuid(getuid());
    home = entry ? entry->pw_dir : nullptr;
  }
  if (!home || home[0] == '\0') return "shelfwise/save.db";
  return Concat(home, "/.local/share/shelfwise/save.db");
}

}  // namespace engine
