/*
 * Converts saved values and journals to and from text. Parsing is strict: the whole text must
 * match the form, so damaged entries are refused instead of half read. Journal strings carry their
 * byte length, so keys and values may hold colons, dashes or line breaks without escaping.
 */
#include <charconv>

#include "engine/webstore/LocalStorageStore.h"

namespace engine {

bool ParseStoredValue(const std::string& entry, StoredValue& out) {
  if (entry.size() < 2 || entry[1] != ':') return false;
  if (entry[0] == 's') {
    out.isInt = false;
    out.text = entry.substr(2);
    return true;
  }
  if (entry[0] != 'i') return false;
  const char* begin = entry.data() + 2;
  const char* end = entry.data() + entry.size();
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // "i:", "i:12x" and a number too large for int all fail here, before `out` is changed.
  if (begin == end || ec != std::errc() || ptr != end) return false;
  out.isInt = true;
  out.intValue = value;
  return true;
}

std::string FormatStoredInt(int value) { return "i:" + std::to_string(value); }
std::string FormatStoredString(const std::string& value) { return "s:" + value; }

}  // namespace engine

namespace engine {
namespace {

void AppendCounted(std::string& out, const std::string& text) {
  out += std::to_string(text.size());
  out += ':';
  out += text;
}

// Reads "<length>:<bytes>" at pos.
bool ReadCounted(const std::string& text, size_t& pos, std::string& out) {
  const char* begin = text.data() + pos;
  const char* end = text.data() + text.size();
  size_t length = 0;
  auto [ptr, ec] = std::from_chars(begin, end, length);
  if (ptr == begin || ec != std::errc() || ptr == end || *ptr != ':') return false;
  const size_t start = static_cast<size_t>(ptr - text.data()) + 1;
  // Compared by subtraction, because start + length could wrap around for a huge length. For
  // "3:abc" at 0, start is 2 and pos ends at 5.
  if (length > text.size() - start) return false;
  out = text.substr(start, length);
  pos = start + length;
  return true;
}

}  // namespace

// Setting "gold" to "i:5" and deleting "a" gives "2\n4:gold3:i:51:a-". A length starts with a
// digit, so "-" cannot be taken for one.
std::string FormatJournal(const std::vector<JournalEntry>& entries) {
  std::string out = std::to_string(entries.size()) + "\n";
  for (const JournalEntry& entry : entries) {
    AppendCounted(out, entry.key);
    if (entry.entry) {
      AppendCounted(out, *entry.entry);
    } else {
      out += '-';
    }
  }
  return out;
}

bool ParseJournal(const std::string& text, std::vector<JournalEntry>& out) {
  out.clear();
  size_t count = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, count);
  if (ptr == begin || ec != std::errc() || ptr == end || *ptr != '\n') return false;
  size_t pos = static_cast<size_t>(ptr - begin) + 1;
  // Each entry takes at least three bytes ("0:-"): a count the text cannot hold is no journal.
  if (count > (text.size() - pos) / 3) return false;
  for (size_t i = 0; i < count; ++i) {
    JournalEntry entry;
    // A key must be followed by a value or "-"; the check for the end also guards the read of
    // text[pos] below.
    if (!ReadCounted(text, pos, entry.key) || pos == text.size()) return false;
    if (text[pos] == '-') {
      ++pos;
    } else {
      std::string value;
      if (!ReadCounted(text, pos, value)) return false;
      entry.entry = std::move(value);
    }
    out.push_back(std::move(entry));
  }
  // Bytes left after the last entry make the journal invalid. On any failure `out` may hold the
  // entries read so far, so use it only when this answers true.
  return pos == text.size();
}

}  // namespace engine
