/*
 * Checks that a group of writes to a KeyValueStore reaches its SQLite file whole or not at all,
 * while the running game keeps reading its newest values. A test writes through a store, often
 * inside a StoreTransaction, then compares two views: the store's own getters and the file as a
 * separate read-only connection sees it. To make the disk refuse writes, FailingVfs registers
 * itself as SQLite's default file system, so it has to exist before the store opens and outlive
 * it. The last tests build save files with plain SQL and check what an open does to their schema
 * version.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <string>

#include "engine/native/SqliteStore.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempDirectory.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::TempDirectory;

// A failed open is recorded as a non-fatal failure and handed back as null, so a test checks the
// pointer with ASSERT_NE before it uses the store.
std::unique_ptr<KeyValueStore> Open(const std::string& path) {
  Result<std::unique_ptr<KeyValueStore>> store = OpenSqliteStore(path);
  EXPECT_TRUE(store.ok()) << (store.ok() ? "" : store.message());
  return store.ok() ? std::move(store).value() : nullptr;
}

// What another process would read from the file now.
int FileInt(const std::string& path, const char* key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  // Without a kv table this prepare fails and leaves the statement null. SQLite then answers the
  // bind and the step with an error code and takes the finalize as a no-op, so the function ends
  // at 0.
  sqlite3_prepare_v2(db, "SELECT int_value FROM kv WHERE key = ?1", -1, &statement, nullptr);
  // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, which holds because the
  // statement is finalized before key can go away.
  sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
  // 0 covers a missing row and a NULL as well as a stored zero, so tests that look for absence use
  // keys whose written value was not zero.
  const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

std::string FileIntegrity(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
  // Stays in place when the check cannot run at all, so that case differs from "ok" too.
  std::string verdict = "no answer";
  if (sqlite3_step(statement) == SQLITE_ROW) {
    // The text belongs to the statement and dies with the finalize below, so it is copied into the
    // string first. A sound file gives the single row "ok"; a damaged one gives its first problem
    // here.
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return verdict;
}

// Creates the file if it is missing and runs all statements of sql in order up to the first error.
// It returns void because ASSERT_EQ requires that; a failed open leaves only this function, and
// the calling test goes on.
void RunSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// --- transactions, on every backend -------------------------------------------------------------

class TransactionTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    store_ = GetParam() ? Open(dir_.File("save.db")) : MakeMemoryStore();
    // A fatal failure here keeps the test body from running, so the tests may use store_
    // unchecked.
    ASSERT_NE(store_, nullptr);
  }

  // Declared before store_ so that it is destroyed after it: the store closes its file before the
  // directory is removed.
  TempDirectory dir_;
  std::unique_ptr<KeyValueStore> store_;
};

TEST_P(TransactionTest, NestedScopesJoinTheOuterAndReadsSeeTheirWrites) {
  store_->SetInt("coins", 1000);
  store_->SetInt("gone", 1);
  {
    StoreTransaction outer(*store_);
    store_->SetInt("coins", 600);
    {
      StoreTransaction inner(*store_);
      store_->SetInt("hints", 1);
      store_->DeleteKey("gone");
      store_->SetString("when", "639341424000000000");
      // The inner commit succeeds but ends only its own level; the file checks below still find
      // the old values because the outer scope is open.
      EXPECT_TRUE(inner.Commit().ok());
    }
    EXPECT_EQ(store_->GetInt("coins"), 600);
    EXPECT_EQ(store_->GetInt("hints"), 1);
    EXPECT_FALSE(store_->HasKey("gone"));
    // The key holds an integer, so a string read gives the caller's fallback, not the number as
    // text.
    EXPECT_EQ(store_->GetString("hints", "typed"), "typed");
    // Only the SQLite backend has a file to compare with.
    if (GetParam()) {
      const std::string path = dir_.File("save.db");
      EXPECT_EQ(FileInt(path, "coins"), 1000) << "nothing reaches the file before the outer end";
      EXPECT_EQ(FileInt(path, "hints"), 0);
    }
  }
  // The outer scope was never committed by a call, so its end alone has to keep the writes and,
  // for SQLite, carry them to the file.
  EXPECT_EQ(store_->GetInt("coins"), 600);
  EXPECT_EQ(store_->GetString("when"), "639341424000000000");
  if (GetParam()) {
    const std::string path = dir_.File("save.db");
    EXPECT_EQ(FileInt(path, "coins"), 600);
    EXPECT_EQ(FileInt(path, "hints"), 1);
    EXPECT_EQ(FileInt(path, "gone"), 0);
  }
}

// The stray commit has to return an error and log exactly one line. The scope that follows would
// show a nesting depth left off balance by it.
TEST_P(TransactionTest, ACommitWithoutABeginIsAnErrorThatChangesNothing) {
  LogCapture log;
  store_->SetInt("coins", 5);
  EXPECT_FALSE(store_->Commit().ok());
  ASSERT_EQ(log.Lines().size(), 1u);
  // The next transaction is unaffected by the stray commit.
  {
    StoreTransaction saving(*store_);
    store_->SetInt("coins", 6);
  }
  EXPECT_EQ(store_->GetInt("coins"), 6);
}

// The generator turns the parameter into a readable test name suffix; such names must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Backends, TransactionTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

// --- a write the disk refuses -------------------------------------------------------------------

// The default file system with writes that fail on demand: the nth write from now (0 = none)
// and every one after it while failing stays set.
class FailingVfs {
 public:
  // Starts as a copy of the default VFS, so whatever is not replaced here, such as deleting files,
  // still runs the base's code.
  FailingVfs() {
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "failing";
    // SQLite allocates one block of this size for each open file: the shim first, the base's own
    // file object right behind it. With 8-byte pointers the shim takes 24 bytes, so the base's
    // object starts at byte 24.
    vfs_.szOsFile = base_->szOsFile + static_cast<int>(sizeof(FileShim));
    vfs_.xOpen = &FailingVfs::Open;
    vfs_.pAppData = this;
    // The 1 makes this the default, which every connection that names no VFS gets, the read-only
    // ones of FileInt and FileIntegrity included.
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FailingVfs() {
    // SQLite holds a pointer to vfs_, so it must be taken off the list before this object goes,
    // and the base made the default again for later tests.
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(base_, 1);
  }
  FailingVfs(const FailingVfs&) = delete;
  FailingVfs& operator=(const FailingVfs&) = delete;

  void FailFromWrite(int n) { countdown_ = n; }
  void Heal() { countdown_ = 0; }
  // Heal leaves this count alone, so it still tells after healing whether a write was refused.
  int failedWrites = 0;

 private:
  // SQLite's file object of the base, followed by the base's own; methods forward to it.
  struct FileShim {
    // Must stay the first member: SQLite passes back a pointer to it, and Shim casts that pointer
    // to the whole struct.
    sqlite3_file file;
    FailingVfs* owner;
    sqlite3_file* real;
  };

  static FileShim* Shim(sqlite3_file* file) { return reinterpret_cast<FileShim*>(file); }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
    auto* self = static_cast<FailingVfs*>(vfs->pAppData);
    FileShim* shim = Shim(file);
    shim->owner = self;
    shim->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(FileShim));
    // The base gets its own VFS pointer, not the copy, whose pAppData now points to this object.
    const int code = self->base_->xOpen(self->base_, name, shim->real, flags, out);
    if (code != SQLITE_OK || !shim->real->pMethods) {
      // Null methods tell SQLite that there is nothing to close after the failed open.
      file->pMethods = nullptr;
      return code;
    }
    // Copying the base's table keeps its iVersion, by which SQLite knows which methods it may call
    // and Forward knows which to replace.
    self->methods_ = *shim->real->pMethods;
    self->realMethods_ = shim->real->pMethods;
    self->methods_.xWrite = &FailingVfs::Write;
    self->methods_.xClose = &FailingVfs::Close;
    self->methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
      return Shim(f)->real->pMethods->xRead(Shim(f)->real, b, n, o);
    };
    // Every other method takes the base's file; pass it through one generic forward each.
    Forward(self->methods_);
    // All files of this VFS share the one table. The forwards find the base's methods through each
    // file's own shim, and the table lives only as long as the FailingVfs.
    file->pMethods = &self->methods_;
    return code;
  }

  static void Forward(sqlite3_io_methods& m);

  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    FileShim* shim = Shim(file);
    FailingVfs* self = shim->owner;
    // With FailFromWrite(3) two writes take the countdown to 2 and 1 and pass; the third takes it
    // to 0 and is refused. At 0 nothing is counted and all writes pass. The count runs over all
    // files of the VFS together, journals as well as the database.
    if (self->countdown_ > 0 && --self->countdown_ == 0) {
      self->countdown_ = 1;  // and every write after it
      ++self->failedWrites;
      return SQLITE_IOERR_WRITE;
    }
    return shim->real->pMethods->xWrite(shim->real, data, amount, offset);
  }

  static int Close(sqlite3_file* file) {
    FileShim* shim = Shim(file);
    return shim->real->pMethods->xClose(shim->real);
  }

  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  const sqlite3_io_methods* realMethods_ = nullptr;
  std::atomic<int> countdown_{0};
};

// The base's methods expect the base's file object, so each forward swaps the shim for the real
// file behind it. A method left as copied would read the shim's bytes as the base's state.
void FailingVfs::Forward(sqlite3_io_methods& m) {
  m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
    return Shim(f)->real->pMethods->xTruncate(Shim(f)->real, size);
  };
  m.xSync = [](sqlite3_file* f, int flags) {
    return Shim(f)->real->pMethods->xSync(Shim(f)->real, flags);
  };
  m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
    return Shim(f)->real->pMethods->xFileSize(Shim(f)->real, size);
  };
  m.xLock = [](sqlite3_file* f, int level) {
    return Shim(f)->real->pMethods->xLock(Shim(f)->real, level);
  };
  m.xUnlock = [](sqlite3_file* f, int level) {
    return Shim(f)->real->pMethods->xUnlock(Shim(f)->real, level);
  };
  m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
    return Shim(f)->real->pMethods->xCheckReservedLock(Shim(f)->real, out);
  };
  m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
    return Shim(f)->real->pMethods->xFileControl(Shim(f)->real, op, arg);
  };
  m.xSectorSize = [](sqlite3_file* f) {
    return Shim(f)->real->pMethods->xSectorSize(Shim(f)->real);
  };
  m.xDeviceCharacteristics = [](sqlite3_file* f) {
    return Shim(f)->real->pMethods->xDeviceCharacteristics(Shim(f)->real);
  };
  // Shared memory methods belong to the table from version 2 on, the memory-mapped fetch pair from
  // version 3.
  if (m.iVersion >= 2) {
    m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return Shim(f)->real->pMethods->xShmMap(Shim(f)->real, page, size, extend, out);
    };
    m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return Shim(f)->real->pMethods->xShmLock(Shim(f)->real, offset, n, flags);
    };
    m.xShmBarrier = [](sqlite3_file* f) { Shim(f)->real->pMethods->xShmBarrier(Shim(f)->real); };
    m.xShmUnmap = [](sqlite3_file* f, int del) {
      return Shim(f)->real->pMethods->xShmUnmap(Shim(f)->real, del);
    };
  }
  if (m.iVersion >= 3) {
    m.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
      return Shim(f)->real->pMethods->xFetch(Shim(f)->real, offset, amount, out);
    };
    m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
      return Shim(f)->real->pMethods->xUnfetch(Shim(f)->real, offset, page);
    };
  }
}

TEST(SqliteFailedWriteTest, EveryCutOfASetLeavesTheFileWholeAndTheGameOnItsValues) {
  // The nth write of the set's commit fails (1 = the first); past the set's last write the
  // commit goes through.
  for (int cut = 1; cut <= 12; ++cut) {
    SCOPED_TRACE("write " + std::to_string(cut) + " fails");
    TempDirectory dir;
    const std::string path = dir.File("save.db");
    // A new VFS for each cut starts with no countdown and no refused writes.
    FailingVfs vfs;
    LogCapture log;
    {
      auto store = Open(path);
      ASSERT_NE(store, nullptr);
      store->SetInt("coins", 1000);
      // Armed after the first value is stored, so the count starts with the purchase and 1000 is
      // already in the file.
      vfs.FailFromWrite(cut);
      {
        StoreTransaction purchase(*store);
        store->SetInt("coins", 600);
        store->SetInt("hints", 1);
      }
      const bool failed = vfs.failedWrites > 0;
      if (cut == 1) {
        EXPECT_TRUE(failed) << "the test file system failed no write";
      }
      vfs.Heal();
      // The game plays on from memory whatever the disk did.
      EXPECT_EQ(store->GetInt("coins"), 600);
      EXPECT_EQ(store->GetInt("hints"), 1);
      EXPECT_EQ(FileIntegrity(path), "ok");
      const int fileCoins = FileInt(path, "coins");
      const int fileHints = FileInt(path, "hints");
      // The purchase trades 400 coins for one hint: 1000 + 0 before it and 600 + 400 after it both
      // give 1000. Coins alone would give 600, the hint alone 1400.
      EXPECT_EQ(fileCoins + 400 * fileHints, 1000) << "half a purchase in the file";
      EXPECT_EQ(fileCoins, failed ? 1000 : 600);
      if (failed) {
        ASSERT_FALSE(log.Lines().empty());
        // The two values are coins and hints.
        EXPECT_NE(log.Lines()[0].find("save write failed, 2 values kept in memory"),
                  std::string::npos)
            << log.Lines()[0];
      }
      // The refused set goes with the next write, once the disk takes writes again.
      store->SetInt("level", 3);
    }
    // The store is closed by now, and the purchase is in the file for every cut, whether its own
    // commit succeeded or the write of level carried it along.
    EXPECT_EQ(FileInt(path, "coins"), 600);
    EXPECT_EQ(FileInt(path, "hints"), 1);
    EXPECT_EQ(FileInt(path, "level"), 3);
    EXPECT_EQ(FileIntegrity(path), "ok");
  }
}

// The disk stays broken until the store is closed, so the purchase never gets a later write to
// travel with. The file must then hold the old state, not a part of the new one.
TEST(SqliteFailedWriteTest, ASetStillRefusedAtCloseIsLostWhole) {
  TempDirectory dir;
  const std::string path = dir.File("save.db");
  FailingVfs vfs;
  LogCapture log;
  {
    auto store = Open(path);
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 1000);
    vfs.FailFromWrite(1);
    // Declared after the store, so it ends first and its reference to the store stays valid.
    StoreTransaction purchase(*store);
    store->SetInt("coins", 600);
    store->SetInt("hints", 1);
    EXPECT_FALSE(purchase.Commit().ok());
    EXPECT_FALSE(store->Flush().ok());
  }
  vfs.Heal();
  EXPECT_EQ(FileIntegrity(path), "ok");
  EXPECT_EQ(FileInt(path, "coins"), 1000);
  EXPECT_EQ(FileInt(path, "hints"), 0);
}

// --- the schema version -------------------------------------------------------------------------

int FileVersion(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
  // An unstamped file reads 0, so -1 is kept for a version that could not be read.
  const int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return version;
}

TEST(SqliteVersionTest, NewAndUnversionedSavesAreStampedWithTheCurrentVersion) {
  TempDirectory dir;
  const std::string fresh = dir.File("fresh.db");
  const std::string old = dir.File("old.db");
  RunSql(old,
         "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT);"
         "INSERT INTO kv VALUES ('Player.Coins', 250, NULL)");
  // The temporary store is destroyed at the end of this statement, so the fresh file is closed
  // before its version is read.
  EXPECT_NE(Open(fresh), nullptr);
  auto store = Open(old);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("Player.Coins"), 250);
  EXPECT_EQ(FileVersion(fresh), 1);
  // The store on this file is still open, so the stamp must be written by the open, not by the
  // close.
  EXPECT_EQ(FileVersion(old), 1);
}

TEST(SqliteVersionTest, ANewerSaveIsReadButNeverWrittenAndSaysSo) {
  struct Case {
    const char* name;
    const char* sql;
    int coins;  // as read
  };
  const Case cases[] = {
      {"same table",
       "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT);"
       "INSERT INTO kv VALUES ('Player.Coins', 250, NULL); PRAGMA user_version=7",
       250},
      {"an extra column",
       "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT, "
       "blob_value BLOB); INSERT INTO kv VALUES ('Player.Coins', 250, NULL, NULL);"
       "PRAGMA user_version=7",
       250},
      {"no kv table", "CREATE TABLE values2 (k TEXT); PRAGMA user_version=7", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory dir;
    const std::string path = dir.File("save.db");
    RunSql(path, c.sql);
    // Starts before the open so that the store's first line is the one about the version.
    LogCapture log;
    {
      auto store = Open(path);
      ASSERT_NE(store, nullptr);
      ASSERT_FALSE(log.Lines().empty());
      EXPECT_NE(log.Lines()[0].find("newer version"), std::string::npos) << log.Lines()[0];
      EXPECT_NE(log.Lines()[0].find("read-only"), std::string::npos) << log.Lines()[0];
      EXPECT_EQ(store->GetInt("Player.Coins"), c.coins);
      store->SetInt("Player.Coins", 9);
      store->SetInt("Player.Level", 4);
      // Played from memory.
      EXPECT_EQ(store->GetInt("Player.Coins"), 9);
      // Said at the open and at the first refused write, not at every one.
      store->SetInt("Player.Level", 5);
      // Keeping values in memory only is the expected state here, so a flush reports success
      // although nothing reaches the file.
      EXPECT_TRUE(store->Flush().ok());
      EXPECT_EQ(log.Lines().size(), 2u);
    }
    EXPECT_EQ(FileVersion(path), 7);
    // In the case without a kv table the query itself fails, which FileInt also gives as 0.
    EXPECT_EQ(FileInt(path, "Player.Coins"), c.coins);
    EXPECT_EQ(FileInt(path, "Player.Level"), 0);
    // Not even the save without a kv table may be set aside under this name.
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
  }
}

}  // namespace
}  // namespace engine
