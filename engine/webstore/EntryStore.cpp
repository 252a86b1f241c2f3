#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/webstore/LocalStorageStore.h"

namespace engine {
namespace {

// The version this code writes. A save without one is from before versions were kept, and has
// the same entries.
constexpr int SCHEMA_VERSION = 1;

std::optional<std::string> EntryOf(const BufferedStore::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return FormatStoredInt(*number);
  if (const std::string* text = std::get_if<std::string>(&value)) return FormatStoredString(*text);
  return std::nullopt;
}

class EntryStore final : public BufferedStore {
 public:
  EntryStore(std::unique_ptr<EntryStorage> storage, const std::string& name)
      : storage_(std::move(storage)),
        prefix_(name + ":"),
        versionName_(name + "#version"),
        journalName_(name + "#journal") {}
  ~EntryStore() override { SaveBeforeClose(); }
  EntryStore(const EntryStore&) = delete;
  EntryStore& operator=(const EntryStore&) = delete;

  void Open() {
    if (IsNewer()) return;
    CompleteJournal();
    if (!storage_->Get(versionName_) &&
        !storage_->Set(versionName_, std::to_string(SCHEMA_VERSION))) {
      Log::Error("the browser refused to save \"" + versionName_ + "\"");
    }
  }

 protected:
  bool SavedHas(std::string_view key) const override {
    StoredValue v;
    return Read(key, v);
  }
  int SavedInt(std::string_view key, int fallback) const override {
    StoredValue v;
    return Read(key, v) && v.isInt ? v.intValue : fallback;
  }
  std::string SavedString(std::string_view key, std::string_view fallback) const override {
    StoredValue v;
    return Read(key, v) && !v.isInt ? v.text : std::string(fallback);
  }

  std::vector<std::string> SavedKeys() const override {
    std::vector<std::string> keys;
    for (const std::string& name : storage_->Names()) {
      if (name.compare(0, prefix_.size(), prefix_) != 0) continue;
      // An entry that does not parse reads as absent, so it is no key either.
      const std::string key = name.substr(prefix_.size());
      StoredValue value;
      if (Read(key, value)) keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  Status Apply(const WriteSet& set) override {
    std::vector<JournalEntry> entries;
    entries.reserve(set.size());
    for (const auto& [key, value] : set) entries.push_back({key, EntryOf(value)});
    // One entry is whole on its own; a set needs its journal first.
    if (entries.size() == 1) return Write(entries.front());
    if (!storage_->Set(journalName_, FormatJournal(entries))) {
      return Error{
          Concat("the browser refused to save the journal of ", entries.size(), " values")};
    }
    // A failure from here on leaves the journal, which the next start writes again in full.
    for (const JournalEntry& entry : entries) {
      if (Status written = Write(entry); !written) return written;
    }
    // Left behind, the journal would put these values back over later ones at the next start.
    if (!storage_->Remove(journalName_)) {
      return Error{Concat("the browser refused to remove \"", journalName_, "\"")};
    }
    return Status::Ok();
  }

 private:
  std::string Name(std::string_view key) const { return prefix_ + std::string(key); }

  bool Read(std::string_view key, StoredValue& out) const {
    std::optional<std::string> entry = storage_->Get(Name(key));
    if (!entry) return false;
    if (!ParseStoredValue(*entry, out)) {
      Log::Warning("save entry \"" + Name(key) + "\" holds \"" + *entry +
                   "\", which is not a saved value; it reads as absent");
      return false;
    }
    return true;
  }

  Status Write(const JournalEntry& entry) {
    const std::string name = Name(entry.key);
    const bool done = entry.entry ? storage_->Set(name, *entry.entry) : storage_->Remove(name);
    if (done) return Status::Ok();
    return Error{"the browser refused to save \"" + name + "\""};
  }

  bool IsNewer() {
    std::optional<std::string> text = storage_->Get(versionName_);
    if (!text) return false;
    StoredValue parsed;
    if (!ParseStoredValue("i:" + *text, parsed) || parsed.intValue < 0) {
      Log::Warning(Concat("save entry \"", versionName_, "\" holds \"", *text,
                          "\", which is not a version; the save is read as version ",
                          SCHEMA_VERSION));
      storage_->Set(versionName_, std::to_string(SCHEMA_VERSION));
      return false;
    }
    if (parsed.intValue <= SCHEMA_VERSION) return false;
    // A newer version's journal and entries may mean what this version cannot know: nothing of
    // them is written over.
    const std::string why = Concat(
        "the save in this browser was written by a newer version of the game (save schema ",
        parsed.intValue, ", this version writes ", SCHEMA_VERSION, "); it is opened read-only");
    Log::Warning(why);
    RefuseWrites(why);
    return true;
  }

  void CompleteJournal() {
    std::optional<std::string> text = storage_->Get(journalName_);
    if (!text) return;
    std::vector<JournalEntry> entries;
    if (!ParseJournal(*text, entries)) {
      // Each entry is set whole, so this is damage from outside the game, not a kill.
      Log::Warning(Concat("save journal \"", journalName_, "\" cannot be read; it is removed"));
      storage_->Remove(journalName_);
      return;
    }
    for (const JournalEntry& entry : entries) {
      if (Status written = Write(entry); !written) {
        Log::Error(Concat("an interrupted save cannot be completed: ", written.message()));
        return;
      }
    }
    storage_->Remove(journalName_);
    Log::Info(Concat("completed an interrupted save of ", entries.size(), " values"));
  }

  std::unique_ptr<EntryStorage> storage_;
  std::string prefix_;
  std::string versionName_;
  std::string journalName_;
};

}  // namespace

std::unique_ptr<KeyValueStore> MakeEntryStore(std::unique_ptr<EntryStorage> storage,
                                              const std::string& name) {
  auto store = std::make_unique<EntryStore>(std::move(storage), name);
  store->Open();
  return store;
}

}  // namespace engine
