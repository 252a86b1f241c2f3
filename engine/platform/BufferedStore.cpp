/*
 * Lays unsaved changes over a saved store: reads look in unsaved_ first and fall back to the saved
 * values, while every change goes through Put. Outside a transaction Put writes at once; between
 * Begin and the outermost Commit changes only gather. They leave unsaved_ only after Apply
 * succeeds, so a failed write can still be read back and is retried with the next one.
 */
#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {

bool BufferedStore::HasKey(std::string_view key) const {
  auto it = unsaved_.find(key);
  if (it == unsaved_.end()) return SavedHas(key);
  // A monostate entry marks a deletion not yet written, which must hide the saved key.
  return !std::holds_alternative<std::monostate>(it->second);
}

int BufferedStore::GetInt(std::string_view key, int fallback) const {
  auto it = unsaved_.find(key);
  if (it == unsaved_.end()) return SavedInt(key, fallback);
  // An unsaved string or deletion under this key gives the fallback, never the older saved number.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : fallback;
}

std::string BufferedStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = unsaved_.find(key);
  if (it == unsaved_.end()) return SavedString(key, fallback);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(fallback);
}

std::vector<std::string> BufferedStore::Keys() const {
  std::vector<std::string> saved = SavedKeys();
  std::set<std::string, std::less<>> keys(saved.begin(), saved.end());
  for (const auto& [key, value] : unsaved_) {
    if (std::holds_alternative<std::monostate>(value)) {
      keys.erase(key);
    } else {
      keys.insert(key);
    }
  }
  return {keys.begin(), keys.end()};
}

void BufferedStore::SetInt(std::string_view key, int value) { Put(key, value); }

void BufferedStore::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

void BufferedStore::DeleteKey(std::string_view key) { Put(key, std::monostate{}); }

void BufferedStore::Put(std::string_view key, Value value) {
  auto it = unsaved_.find(key);
  if (it == unsaved_.end()) {
    unsaved_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  if (depth_ == 0) WriteUnsaved();
}

void BufferedStore::Begin() { ++depth_; }

Status BufferedStore::Commit() {
  if (depth_ == 0) {
    Log::Error("save commit without a transaction: nothing to commit");
    return Error{"commit without a transaction"};
  }
  // Transactions nest: after two Begins the first Commit takes the depth from 2 to 1 and reports
  // success with nothing written; the second writes the lot.
  if (--depth_ > 0) return Status::Ok();
  return WriteUnsaved();
}

// Inside a transaction the gathered changes are left alone, so half of one never reaches the save.
Status BufferedStore::Flush() {
  // A read-only save said so at its first refusal; there is nothing more to flush.
  Status written = depth_ == 0 && !WritesRefused() ? WriteUnsaved() : Status::Ok();
  Status flushed = FlushSaved();
  // FlushSaved has run even if the write failed, but the write's error is the one reported.
  return written ? flushed : written;
}

void BufferedStore::RefuseWrites(std::string why) { refusal_ = std::move(why); }

void BufferedStore::SaveBeforeClose() {
  // Drops any open transaction so its changes are written too; a Commit after this finds depth 0
  // and answers an error.
  depth_ = 0;
  WriteUnsaved();
}

Status BufferedStore::WriteUnsaved() {
  // Tested before the refusal, so a read-only save with no changes still answers success.
  if (unsaved_.empty()) return Status::Ok();
  if (WritesRefused()) {
    // Said once: a session on a read-only save would otherwise log every change it makes.
    if (!refusalLogged_) {
      Log::Warning(Concat(refusal_, "; this session's changes are kept in memory only"));
      refusalLogged_ = true;
    }
    return Error{refusal_};
  }
  Status applied = Apply(unsaved_);
  if (!applied) {
    Log::Error(Concat("save write failed, ", unsaved_.size(),
                      " values kept in memory for the next write: ", applied.message()));
    return applied;
  }
  unsaved_.clear();
  return Status::Ok();
}

}  // namespace engine
