#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {

// Opens (or creates) the save database at path. A file that is corrupt or not a database is
// moved aside (path + ".corrupt-<n>"), logged, and a fresh store is started; the error result
// is only for a path that cannot be created at all. The file records the version of its
// schema (PRAGMA user_version, now 1); a save from a newer version is opened read-only, with a
// logged message, and the session plays on from memory. Each set of writes is one SQLite
// transaction.
Result<std::unique_ptr<KeyValueStore>> OpenSqliteStore(const std::string& path);

// $XDG_DATA_HOME/shelfwise/save.db, else ~/.local/share/shelfwise/save.db.
std::string DefaultSavePath();

}  // namespace engine
