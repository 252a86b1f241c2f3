#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// The persistent key-value store of integers and strings. A key holds one typed value;
// reading a key that was never written (or holds the other type) gives 0 or "".
//
// Writes are grouped into sets. Outside a transaction each write is a set of its own; between
// Begin() and its Commit() the writes form one set that reaches the save as a whole: a kill at
// any instant leaves the save before the set or after it, never inside. Begin/Commit pairs
// nest, and an inner pair joins the outermost, whose Commit writes. Reads see every write at
// once, committed or not.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
  // Every key that holds a value, written or not yet committed, in ascending byte order.
  virtual std::vector<std::string> Keys() const = 0;
  // A set is durable when it is committed on backends that persist: a kill loses nothing
  // committed. A set the save refuses (a failed write, a save from a newer version) is logged
  // and kept in memory, where reads still find it, and joins the next commit.
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void Begin() = 0;
  // Ends the innermost Begin(); the outermost writes the set. The error says why the save
  // refused it (the values stay in memory either way).
  virtual Status Commit() = 0;
  // Writes what an earlier refusal left in memory, and folds any log into the save.
  virtual Status Flush() = 0;
};

// One transaction for the length of a scope. It commits when the scope ends, however it ends:
// the game has already changed its own state, so the save must follow it; thrown away, the set
// would leave the save disagreeing with what the player saw.
class StoreTransaction {
 public:
  explicit StoreTransaction(KeyValueStore& store) : store_(&store) { store.Begin(); }
  ~StoreTransaction() { Commit(); }
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

  // Commits now (for its status); the end of the scope then does nothing more.
  Status Commit() {
    KeyValueStore* store = store_;
    store_ = nullptr;
    return store ? store->Commit() : Status::Ok();
  }

 private:
  KeyValueStore* store_;
};

// The shared half of the backends: writes gather in memory, reads look there first, and each
// set goes to the backend in one all-or-nothing Apply. A set the backend refuses stays here, so
// the game plays on from memory, and is tried again with the next set.
class BufferedStore : public KeyValueStore {
 public:
  // A pending write: an integer, a text, or a deletion.
  using Value = std::variant<std::monostate, int, std::string>;
  using WriteSet = std::map<std::string, Value, std::less<>>;

  bool HasKey(std::string_view key) const final;
  int GetInt(std::string_view key, int fallback = 0) const final;
  std::string GetString(std::string_view key, std::string_view fallback = "") const final;
  std::vector<std::string> Keys() const final;
  void SetInt(std::string_view key, int value) final;
  void SetString(std::string_view key, std::string_view value) final;
  void DeleteKey(std::string_view key) final;
  void Begin() final;
  Status Commit() final;
  Status Flush() final;

 protected:
  // What the backend holds, without the writes still in memory.
  virtual bool SavedHas(std::string_view key) const = 0;
  virtual int SavedInt(std::string_view key, int fallback) const = 0;
  virtual std::string SavedString(std::string_view key, std::string_view fallback) const = 0;
  virtual std::vector<std::string> SavedKeys() const = 0;
  // Writes the whole set or, on an error, none of it.
  virtual Status Apply(const WriteSet& set) = 0;
  virtual Status FlushSaved() { return Status::Ok(); }

  // From now on no set is applied: the first refusal is logged with why, and the game plays on
  // from memory.
  void RefuseWrites(std::string why);
  bool WritesRefused() const { return !refusal_.empty(); }
  // For the backend's destructor (Apply is gone by the base's): one last try at a set the save
  // refused earlier, and at any set left open.
  void SaveBeforeClose();

 private:
  Status WriteUnsaved();
  void Put(std::string_view key, Value value);

  WriteSet unsaved_;
  int depth_ = 0;
  std::string refusal_;
  bool refusalLogged_ = false;
};

// For tests and --headless runs without --save.
std::unique_ptr<KeyValueStore> MakeMemoryStore();

}  // namespace engine
