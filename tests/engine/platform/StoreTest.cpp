/*
 * Checks the key-value store from three sides. A parameterized suite runs the same contract
 * against the memory and SQLite backends; further tests cover what only a file can show, such as
 * reopening, a killed process and damaged files; the last one checks where the save file goes.
 * Stores are closed by leaving a scope or by a reset before their file is reopened or its bytes
 * are read. The damage tests share one body and differ only in the function that spoils the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/native/SqliteStore.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempDirectory;

// Returns null after recording the failure, so callers assert on the pointer before using it.
std::unique_ptr<KeyValueStore> OpenOrFail(const std::string& path) {
  Result<std::unique_ptr<KeyValueStore>> store = OpenSqliteStore(path);
  EXPECT_TRUE(store.ok()) << (store.ok() ? "" : store.message());
  return store.ok() ? std::move(store).value() : nullptr;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so the bytes are in the file when
  // the function returns. Existing content is replaced.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void RunSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  // The message is set only on failure and belongs to the caller; freeing a null one does nothing.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
  sqlite3_free(message);
  sqlite3_close(db);
}

// --- the contract every backend keeps -----------------------------------------------------------

struct Backend {
  const char* name;
  // Chooses the file-backed store in SetUp and turns on the reopening step in the key listing
  // test.
  bool persistent;
};

// GoogleTest finds this overload by argument type and prints the name instead of the struct's raw
// bytes.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class StoreContractTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    store_ = GetParam().persistent ? OpenOrFail(dir_.File("save.db")) : MakeMemoryStore();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the store
    // without a null check.
    ASSERT_NE(store_, nullptr);
  }

  // Declared before the store, so the store is destroyed, and its file closed, before the
  // directory object goes.
  TempDirectory dir_;
  std::unique_ptr<KeyValueStore> store_;
};

TEST_P(StoreContractTest, KeyNeverWrittenReadsAsZeroOrEmpty) {
  EXPECT_FALSE(store_->HasKey("coins"));
  EXPECT_EQ(store_->GetInt("coins"), 0);
  EXPECT_EQ(store_->GetString("coins"), "");
  EXPECT_EQ(store_->GetInt("coins", 7), 7);
  EXPECT_EQ(store_->GetString("coins", "none"), "none");
}

TEST_P(StoreContractTest, ReadsAreTypedAndASetReplacesTheType) {
  store_->SetInt("level", 12);
  store_->SetString("name", "Ada");
  EXPECT_EQ(store_->GetInt("level"), 12);
  EXPECT_EQ(store_->GetString("name"), "Ada");
  // A read of the wrong type gives the fallback and converts nothing: the int 12 does not come
  // back as the text "12".
  EXPECT_EQ(store_->GetString("level", "fallback"), "fallback");
  EXPECT_EQ(store_->GetInt("name", -1), -1);

  store_->SetString("level", "twelve");
  EXPECT_EQ(store_->GetInt("level", -1), -1);
  EXPECT_EQ(store_->GetString("level"), "twelve");
  store_->SetInt("level", 13);
  EXPECT_EQ(store_->GetInt("level"), 13);
  EXPECT_EQ(store_->GetString("level", "fallback"), "fallback");
}

TEST_P(StoreContractTest, ValuesSurviveAsWrittenAtTheirEdges) {
  store_->SetInt("min", INT_MIN);
  store_->SetInt("max", INT_MAX);
  // A default string_view has no data pointer; it must still store an empty string, not nothing.
  store_->SetString("empty", std::string_view{});
  store_->SetString(std::string_view{}, "empty key");
  // The length is spelled out because the zero byte would otherwise end the text after "a"; the
  // two bytes of the accented letter bring it to 5.
  const std::string withNul("a\0b\xC3\xA9", 5);
  store_->SetString("bytes", withNul);

  EXPECT_EQ(store_->GetInt("min"), INT_MIN);
  EXPECT_EQ(store_->GetInt("max"), INT_MAX);
  EXPECT_TRUE(store_->HasKey("empty"));
  EXPECT_EQ(store_->GetString("empty", "fallback"), "");
  EXPECT_EQ(store_->GetString(""), "empty key");
  EXPECT_EQ(store_->GetString("bytes"), withNul);
}

TEST_P(StoreContractTest, DeleteRemovesOnlyThatKey) {
  store_->SetInt("a", 1);
  store_->SetString("b", "two");
  store_->DeleteKey("a");
  // Deleting an absent key is no error, and the Flush below must still succeed.
  store_->DeleteKey("never-written");
  EXPECT_FALSE(store_->HasKey("a"));
  EXPECT_EQ(store_->GetInt("a", 9), 9);
  EXPECT_EQ(store_->GetString("b"), "two");
  EXPECT_TRUE(store_->Flush().ok());
}

TEST_P(StoreContractTest, KeysListEveryHeldKeyInOrderCommittedOrNot) {
  store_->SetInt("b", 1);
  store_->SetString("a.2", "x");
  store_->SetInt("gone", 1);
  // From here to Commit the changes are pending, yet Keys must already show the added key and
  // leave out the deleted one.
  store_->Begin();
  store_->SetInt("a.10", 3);
  store_->DeleteKey("gone");
  // Keys sort as text, not as numbers: "a.10" comes before "a.2" because '1' is less than '2'.
  EXPECT_EQ(store_->Keys(), (std::vector<std::string>{"a.10", "a.2", "b"}));
  EXPECT_TRUE(store_->Commit().ok());
  EXPECT_EQ(store_->Keys(), (std::vector<std::string>{"a.10", "a.2", "b"}));
  if (GetParam().persistent) {
    // Closes the first connection before the file is opened again.
    store_.reset();
    store_ = OpenOrFail(dir_.File("save.db"));
    EXPECT_EQ(store_->Keys(), (std::vector<std::string>{"a.10", "a.2", "b"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreContractTest,
                         ::testing::Values(Backend{"Memory", false}, Backend{"Sqlite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- SQLite persistence -------------------------------------------------------------------------

TEST(SqliteStoreTest, ReopenKeepsValuesAndCreatesMissingFolders) {
  TempDirectory dir;
  // Neither folder exists yet; opening the store has to create both.
  const std::string path = dir.File("nested/deeper/save.db");
  {
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 250);
    store->SetString("last", "639341424000000000");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
    EXPECT_TRUE(store->Flush().ok());
  }
  auto store = OpenOrFail(path);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("coins"), 250);
  EXPECT_EQ(store->GetString("last"), "639341424000000000");
  EXPECT_FALSE(store->HasKey("gone"));
}

TEST(SqliteStoreTest, KillRightAfterSetLosesNothing) {
  TempDirectory dir;
  const std::string path = dir.File("save.db");
  // The fork comes before any store is opened here, since an SQLite connection must not be carried
  // across a fork.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto opened = OpenSqliteStore(path);
    // The child leaves through _exit so that it never returns into the test runner or runs the
    // parent's cleanup. The codes tell a failed open (2) from a failed kill (3).
    if (!opened.ok()) _exit(2);
    for (int i = 0; i < 20; ++i) opened.value()->SetInt("counter", i);
    opened.value()->SetString("name", "after kill");
    // SIGKILL cannot be caught, so no destructor or flush runs; the values survive only if each
    // set had already reached the file.
    kill(getpid(), SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

  auto store = OpenOrFail(path);
  ASSERT_NE(store, nullptr);
  // The loop writes 0 to 19, so the last value is 19.
  EXPECT_EQ(store->GetInt("counter"), 19);
  EXPECT_EQ(store->GetString("name"), "after kill");
}

TEST(SqliteStoreTest, ZeroLengthFileIsANewStore) {
  TempDirectory dir;
  const std::string path = dir.File("save.db");
  // SQLite takes an empty file for a new database, so this is not damage and nothing may be moved
  // aside.
  WriteFile(path, "");
  auto store = OpenOrFail(path);
  ASSERT_NE(store, nullptr);
  store->SetInt("x", 1);
  EXPECT_EQ(store->GetInt("x"), 1);
  EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

TEST(SqliteStoreTest, PathThatCannotBeCreatedIsAnError) {
  TempDirectory dir;
  // A plain file stands where the path needs a folder, so creating the folder must fail.
  WriteFile(dir.File("file"), "not a folder");
  Result<std::unique_ptr<KeyValueStore>> store = OpenSqliteStore(dir.File("file/save.db"));
  ASSERT_FALSE(store.ok());
  EXPECT_NE(store.message().find("file"), std::string::npos) << store.message();
}

// Eight bytes, shorter than the 100-byte header of an SQLite file.
void WriteShortGarbage(const std::string& path) { WriteFile(path, "garbage!"); }

void WriteLongGarbage(const std::string& path) {
  std::string bytes;
  // A fixed pattern, the same on each run. It starts with a zero byte, so it cannot pass for an
  // SQLite header.
  for (int i = 0; i < 10000; ++i) bytes += static_cast<char>((i * 7919) % 251);
  WriteFile(path, bytes);
}

void CreateWrongTable(const std::string& path) {
  // A sound database whose kv table has the wrong columns, so the damage shows only when the
  // table's shape is looked at.
  RunSql(path, "CREATE TABLE kv (key TEXT PRIMARY KEY, value BLOB)");
}

void ScribbleOverPages(const std::string& path) {
  {
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    // Enough keys to fill several pages; the size check below wants more than three pages of 4096
    // bytes, or there would be too little to spoil.
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), "v");
  }
  std::string bytes = ReadFile(path);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // Page 1 (the schema) stays intact, so only reading the pages after it finds the damage.
  for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
  WriteFile(path, bytes);
}

// A save whose header claims a newer file format than this SQLite reads: "unsupported file
// format" rather than corruption, but no more readable.
void WriteFutureFormat(const std::string& path) {
  {
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 9);
  }
  std::string bytes = ReadFile(path);
  // The header takes up the first 100 bytes, so the bytes changed below are certain to exist.
  ASSERT_GT(bytes.size(), 100u);
  // The schema format number, a big-endian 32-bit value at byte 44; SQLite knows 1 to 4.
  bytes[44] = bytes[45] = bytes[46] = 0;
  bytes[47] = 9;
  WriteFile(path, bytes);
}

struct Damage {
  const char* name;
  // Leaves a file at the path that the store cannot use.
  void (*inflict)(const std::string& path);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class SqliteDamagedFileTest : public ::testing::TestWithParam<Damage> {};

TEST_P(SqliteDamagedFileTest, IsMovedAsideAndAFreshStoreStarts) {
  TempDirectory dir;
  const std::string path = dir.File("save.db");
  GetParam().inflict(path);
  // Kept so that the file moved aside can be compared byte for byte.
  const std::string damaged = ReadFile(path);
  // An earlier rescue already took the first name.
  WriteFile(path + ".corrupt-1", "older");

  // Starts after the damage is done, so only warnings from the rescue and the later reopening are
  // counted.
  LogCapture log;
  {
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 0);
    store->SetInt("coins", 5);
  }
  // Number 1 is taken, so the rescue must go on to 2 and leave the older file as it was.
  const std::string aside = path + ".corrupt-2";
  EXPECT_EQ(ReadFile(aside), damaged);
  EXPECT_EQ(ReadFile(path + ".corrupt-1"), "older");
  ASSERT_EQ(log.Lines().size(), 1u);
  // The trailing space matters: the new name begins with the path itself, so searching for the
  // bare path would succeed even if only the new name were logged.
  EXPECT_NE(log.Lines()[0].find(path + " "), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find(aside), std::string::npos) << log.Lines()[0];

  auto reopened = OpenOrFail(path);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("coins"), 5);
  // Still one warning, so the fresh file opened normally the second time.
  EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, SqliteDamagedFileTest,
                         ::testing::Values(Damage{"ShortGarbage", WriteShortGarbage},
                                           Damage{"LongGarbage", WriteLongGarbage},
                                           Damage{"WrongTableShape", CreateWrongTable},
                                           Damage{"DamagedPages", ScribbleOverPages},
                                           Damage{"FutureFileFormat", WriteFutureFormat}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- where saves live ---------------------------------------------------------------------------

class ScopedEnv {
 public:
  // A null value unsets the variable. Only the name's pointer is kept, so it must outlive the
  // object, as a string literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may no longer be valid once the
    // variable changes.
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  // Empty when the variable was unset, which differs from set to an empty string; the destructor
  // restores either state.
  std::optional<std::string> previous_;
};

TEST(DefaultSavePathTest, PrefersAnAbsoluteDataHomeElseHome) {
  struct Case {
    const char* dataHome;
    const char* expected;
  };
  // An unset, empty or relative data home falls back to the folder under HOME.
  const Case cases[] = {
      {"/data", "/data/shelfwise/save.db"},
      {nullptr, "/home/ada/.local/share/shelfwise/save.db"},
      {"", "/home/ada/.local/share/shelfwise/save.db"},
      {"relative/dir", "/home/ada/.local/share/shelfwise/save.db"},
  };
  ScopedEnv home("HOME", "/home/ada");
  for (const Case& c : cases) {
    // Lives for one iteration, so the earlier value is back before the next case sets its own.
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(DefaultSavePath(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
  }
}

}  // namespace
}  // namespace engine
