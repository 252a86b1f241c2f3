/*
 * Turns a store's values into a checksummed text code and back. TakeSnapshot reads the store,
 * EncodeSaveCode packs the snapshot into bytes and then letters, DecodeSaveCode undoes both, and
 * WriteSnapshot puts the result into a store. Decoding checks the frame from the outside in:
 * letters, size, checksum, format version, and only then the values, so the message names the
 * outermost problem found. Encoder and decoder share the tags, the varints and the key prefixes,
 * so a change to one needs the same change in the other.
 */
#include "engine/platform/SaveCode.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Bytes: the format version, the body's length as a varint, the body, then the CRC-32 of all
// before it, big-endian. Every format keeps this frame, so a newer code is told apart from a
// damaged one. The body: the count of values, then per value the length of the key it shares
// with the one before, the rest of the key, and the value (0 and a zig-zag varint for an
// integer, 1 and a length and bytes for a text). Sorted keys share most of their names.
constexpr char LETTERS[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int GROUP = 4;
constexpr uint8_t INT_TAG = 0;
constexpr uint8_t TEXT_TAG = 1;
// Also bounds memory while decoding: 8,388,608 letters carry 5,242,880 bytes.
constexpr size_t MAX_CODE_LETTERS = 8u << 20;
constexpr size_t MAX_KEY_BYTES = 1024;

// Bitwise CRC-32 in the reflected form: 0u - (crc & 1u) is all ones when the low bit is set, which
// applies the polynomial without a branch. The size is separate so that decoding can leave out the
// stored checksum.
uint32_t Crc32(const std::vector<uint8_t>& bytes, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Seven bits per byte, lowest first, with the high bit set on all but the last: 300 becomes AC 02.
void PutVarint(std::vector<uint8_t>& out, uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<uint8_t>(value));
}

void PutBytes(std::vector<uint8_t>& out, std::string_view bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// Reads the body; any read past its end or out of range marks it failed.
class Reader {
 public:
  Reader(const std::vector<uint8_t>& bytes, size_t begin, size_t end)
      : bytes_(bytes), at_(begin), end_(end) {}

  // Takes at most ten bytes, the most a 64-bit value needs; a tenth byte that still asks for more
  // fails.
  uint64_t Varint() {
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (at_ >= end_) return Fail();
      const uint8_t byte = bytes_[at_++];
      value |= static_cast<uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    return Fail();
  }
  uint8_t Byte() { return at_ < end_ ? bytes_[at_++] : static_cast<uint8_t>(Fail()); }
  std::string Bytes(uint64_t count) {
    // Compared with what is left, since at_ + count could wrap for a huge count.
    if (count > end_ - at_) {
      Fail();
      return {};
    }
    std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + count));
    at_ += count;
    return text;
  }
  // Moving to the end keeps later reads from yielding data, so callers may read several fields and
  // check Failed() once. The 0 lets a read return the failure directly.
  uint64_t Fail() {
    failed_ = true;
    at_ = end_;
    return 0;
  }
  bool Failed() const { return failed_; }
  bool AtEnd() const { return at_ == end_; }
  size_t Position() const { return at_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_;
  size_t end_;
  bool failed_ = false;
};

std::optional<int> LetterValue(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O') return 0;
  if (c == 'I' || c == 'L') return 1;
  for (int i = 0; i < 32; ++i) {
    if (LETTERS[i] == c) return i;
  }
  return std::nullopt;
}

std::string Shown(char c) {
  // Unsigned, because a negative char would index HEX out of bounds.
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x21 && byte < 0x7F) return Concat("\"", std::string(1, c), "\"");
  constexpr char HEX[] = "0123456789ABCDEF";
  return Concat("the byte 0x", std::string(1, HEX[byte >> 4]), std::string(1, HEX[byte & 15]));
}

// Rounds up to whole letters: 7 bytes are 56 bits, so 12 letters, the last one padded.
size_t LettersFor(size_t bytes) { return (bytes * 8 + 4) / 5; }

Error Refused(std::string_view why) { return Error{Concat("this code cannot be used: ", why)}; }

Result<SaveSnapshot> ReadBody(Reader& body) {
  const uint64_t count = body.Varint();
  SaveSnapshot snapshot;
  std::string key;
  // The count only bounds the loop and reserves nothing; one larger than the values present ends
  // when a read runs out.
  for (uint64_t i = 0; i < count && !body.Failed(); ++i) {
    const uint64_t shared = body.Varint();
    const uint64_t rest = body.Varint();
    // The first two tests keep both numbers small, so the sum in the third cannot wrap.
    if (shared > key.size() || rest > MAX_KEY_BYTES || shared + rest > MAX_KEY_BYTES) {
      body.Fail();
      break;
    }
    std::string next = key.substr(0, shared) + body.Bytes(rest);
    // Strictly ascending keys: no key twice (only the first may be empty).
    if (!snapshot.empty() && next <= key) {
      body.Fail();
      break;
    }
    key = std::move(next);
    const uint8_t tag = body.Byte();
    if (tag == INT_TAG) {
      const uint64_t zigzag = body.Varint();
      // Anything wider than 32 bits would lose its top in the cast below and read as another
      // number.
      if (zigzag > 0xFFFFFFFFu) {
        body.Fail();
        break;
      }
      const auto bits = static_cast<uint32_t>(zigzag);
      // Undoes the zig-zag: 2 gives 1, 1 gives -1 and 3 gives -2. With 64 bits, the lowest int
      // comes out without overflow.
      const int64_t value = static_cast<int64_t>(bits >> 1) ^ -static_cast<int64_t>(bits & 1u);
      snapshot.push_back({key, static_cast<int>(value)});
    } else if (tag == TEXT_TAG) {
      const uint64_t length = body.Varint();
      snapshot.push_back({key, body.Bytes(length)});
    } else {
      body.Fail();
    }
  }
  // Bytes left over after the last value are refused too, as the count and the body then disagree.
  if (body.Failed() || !body.AtEnd()) {
    return Refused(
        "it checks out but its values cannot be read (made by a faulty copy of the game?)");
  }
  return snapshot;
}

}  // namespace

SaveSnapshot TakeSnapshot(const KeyValueStore& store, std::string_view skipPrefix) {
  SaveSnapshot snapshot;
  for (std::string& key : store.Keys()) {
    // An empty prefix matches every key, so without the first test the default would skip them
    // all.
    if (!skipPrefix.empty() && key.compare(0, skipPrefix.size(), skipPrefix) == 0) continue;
    // The store reads the other type as the fallback, so two fallbacks tell an int from a text.
    const int asInt = store.GetInt(key, 0);
    if (asInt == store.GetInt(key, 1)) {
      snapshot.push_back({std::move(key), asInt});
    } else {
      // Read before the key is moved from in the next line.
      std::string text = store.GetString(key);
      snapshot.push_back({std::move(key), std::move(text)});
    }
  }
  return snapshot;
}

void WriteSnapshot(KeyValueStore& store, const SaveSnapshot& snapshot,
                   std::string_view keepPrefix) {
  std::set<std::string_view> incoming;
  for (const SavedValue& value : snapshot) incoming.insert(value.key);
  // Keys() returns its own list, so deleting while walking it is fine. Keys under keepPrefix are
  // neither deleted here nor overwritten below, even when the snapshot holds them.
  for (const std::string& key : store.Keys()) {
    if (!keepPrefix.empty() && key.compare(0, keepPrefix.size(), keepPrefix) == 0) continue;
    if (incoming.count(key) == 0) store.DeleteKey(key);
  }
  for (const SavedValue& value : snapshot) {
    if (!keepPrefix.empty() && value.key.compare(0, keepPrefix.size(), keepPrefix) == 0) continue;
    if (const int* number = std::get_if<int>(&value.value)) {
      store.SetInt(value.key, *number);
    } else {
      store.SetString(value.key, std::get<std::string>(value.value));
    }
  }
}

// The snapshot must be in strictly ascending key order, as TakeSnapshot gives it, because ReadBody
// refuses any other. An empty snapshot still makes a code: version 1, length 1, count 0 and the
// checksum, which starts 040G.
std::string EncodeSaveCode(const SaveSnapshot& snapshot) {
  std::vector<uint8_t> body;
  PutVarint(body, snapshot.size());
  std::string_view previous;
  for (const SavedValue& value : snapshot) {
    size_t shared = 0;
    // After "gold", the key "golem" is stored as 3 shared bytes and the 2 bytes "em".
    while (shared < previous.size() && shared < value.key.size() &&
           previous[shared] == value.key[shared]) {
      ++shared;
    }
    PutVarint(body, shared);
    PutVarint(body, value.key.size() - shared);
    PutBytes(body, std::string_view(value.key).substr(shared));
    previous = value.key;
    if (const int* number = std::get_if<int>(&value.value)) {
      body.push_back(INT_TAG);
      const auto bits = static_cast<uint32_t>(*number);
      // Zig-zag keeps small negatives short: -1 becomes 1 and -2 becomes 3, where their plain bits
      // would take five bytes.
      PutVarint(body, *number < 0 ? ~(bits << 1) : bits << 1);
    } else {
      const std::string& text = std::get<std::string>(value.value);
      body.push_back(TEXT_TAG);
      PutVarint(body, text.size());
      PutBytes(body, text);
    }
  }
  std::vector<uint8_t> bytes{static_cast<uint8_t>(SAVE_CODE_VERSION)};
  PutVarint(bytes, body.size());
  bytes.insert(bytes.end(), body.begin(), body.end());
  const uint32_t crc = Crc32(bytes, bytes.size());
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(crc >> shift));

  std::string code;
  uint32_t buffer = 0;
  int bits = 0;
  size_t letters = 0;
  auto put = [&](int value) {
    // Placed before a letter rather than after a group, so the code never ends in a dash.
    if (letters > 0 && letters % GROUP == 0) code.push_back('-');
    code.push_back(LETTERS[value]);
    ++letters;
  };
  for (uint8_t byte : bytes) {
    buffer = (buffer << 8) | byte;
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      put(static_cast<int>((buffer >> bits) & 31u));
    }
  }
  // The last bits are moved to the top of their letter and padded with zeros, which decoding
  // checks for.
  if (bits > 0) put(static_cast<int>((buffer << (5 - bits)) & 31u));
  return code;
}

Result<SaveSnapshot> DecodeSaveCode(std::string_view code) {
  std::vector<uint8_t> bytes;
  uint32_t buffer = 0;
  int bits = 0;
  size_t letters = 0;
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '-' || c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    const std::optional<int> value = LetterValue(c);
    if (!value) {
      return Refused(Concat("it holds ", Shown(c), " (character ", i + 1,
                            "), which is not one of its letters 0-9 and A-Z"));
    }
    if (++letters > MAX_CODE_LETTERS) return Refused("it is far longer than any save");
    buffer = (buffer << 5) | static_cast<uint32_t>(*value);
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<uint8_t>(buffer >> bits));
    }
  }
  if (letters == 0) return Refused("it is empty");
  // Padding bits reach no byte, so the checksum cannot see a wrong letter that changes only them.
  const bool leftoverClear = (buffer & ((1u << bits) - 1u)) == 0;

  // Starts past the version byte. A single letter makes no whole byte, and min keeps the start
  // within the empty range.
  Reader header(bytes, std::min<size_t>(1, bytes.size()), bytes.size());
  const uint64_t bodySize = bytes.empty() ? header.Fail() : header.Varint();
  const size_t bodyBegin = header.Position();
  const uint64_t needed = header.Failed() ? 0 : bodyBegin + bodySize + 4;
  if (header.Failed() || bytes.size() < needed) {
    // A length that is unreadable or beyond the limit gives no letter count worth quoting.
    if (needed == 0 || needed > MAX_CODE_LETTERS) {
      return Refused(Concat("it is cut short: ", letters, " letters are not a whole code"));
    }
    return Refused(Concat("it is cut short: it has ", letters, " letters of the ",
                          LettersFor(needed), " it needs"));
  }
  if (bytes.size() > needed) {
    return Refused(Concat("it runs on past its end: ", letters, " letters where ",
                          LettersFor(needed), " make the code"));
  }
  uint32_t stored = 0;
  for (size_t i = needed - 4; i < needed; ++i) stored = (stored << 8) | bytes[i];
  // Checked before the version, so a damaged version byte is reported as damage and not as a newer
  // game.
  if (!leftoverClear || stored != Crc32(bytes, needed - 4)) {
    return Refused("it does not check out: a letter is wrong, missing or swapped");
  }
  const int version = bytes[0];
  if (version > SAVE_CODE_VERSION) {
    return Refused(Concat("it was made by a newer version of the game (code format ", version,
                          "; this version reads ", SAVE_CODE_VERSION, "): update the game first"));
  }
  if (version < 1) return Refused("it checks out but holds no code format");
  // Ends before the checksum, so no value can read into it.
  Reader body(bytes, bodyBegin, needed - 4);
  return ReadBody(body);
}

}  // namespace engine
