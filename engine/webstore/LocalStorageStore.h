#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"

namespace engine {

// The save in the browser: one localStorage entry per key, named "<name>:<key>", holding
// "i:<decimal>" for an integer or "s:<text>" for a text. An entry that does not parse reads as
// absent and is logged. "<name>#version" holds the save's schema version (now 1); a save from
// a newer version is read but never written, with a logged message. A set of several values is
// written as a journal entry ("<name>#journal") holding the whole set, then its entries, then
// the journal is removed; a journal found at start-up is a set a kill interrupted, and is
// written again in full.
std::unique_ptr<KeyValueStore> MakeLocalStorageStore(const std::string& name = "shelfwise");

// Named text entries as localStorage keeps them; each set or removal is whole on its own.
class EntryStorage {
 public:
  virtual ~EntryStorage() = default;
  virtual std::optional<std::string> Get(const std::string& name) const = 0;
  virtual bool Set(const std::string& name, const std::string& value) = 0;
  virtual bool Remove(const std::string& name) = 0;
  // The names of every entry, in any order.
  virtual std::vector<std::string> Names() const = 0;
};

// The store above on any entry storage; the browser's is one, tests run natively on others.
std::unique_ptr<KeyValueStore> MakeEntryStore(std::unique_ptr<EntryStorage> storage,
                                              const std::string& name = "shelfwise");

// Parses a stored entry; answers false for anything but the two forms above. Shared with
// tests, which run natively.
struct StoredValue {
  bool isInt = false;
  int intValue = 0;
  std::string text;
};
bool ParseStoredValue(const std::string& entry, StoredValue& out);
std::string FormatStoredInt(int value);
std::string FormatStoredString(const std::string& value);

// A journal: the entries of one set (no entry: the key is deleted), as
// "<count>\n" then "<key length>:<key>" and "<entry length>:<entry>" or "-" per key, lengths in
// bytes. Parsing takes nothing but exactly that.
struct JournalEntry {
  std::string key;
  std::optional<std::string> entry;
};
std::string FormatJournal(const std::vector<JournalEntry>& entries);
bool ParseJournal(const std::string& text, std::vector<JournalEntry>& out);

}  // namespace engine
