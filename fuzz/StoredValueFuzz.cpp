// The browser save's value format on any entry text: it reads or is refused, and what the
// formatters write always reads back as written.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/webstore/LocalStorageStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string entry(reinterpret_cast<const char*>(data), size);
  engine::StoredValue value;
  // Accepted input goes one of two ways. An integer is compared by value after a round trip, while
  // a text must format back to the very bytes of the entry.
  if (engine::ParseStoredValue(entry, value)) {
    if (value.isInt) {
      engine::StoredValue again;
      if (!engine::ParseStoredValue(engine::FormatStoredInt(value.intValue), again) ||
          !again.isInt || again.intValue != value.intValue) {
        fuzz::Fail("a stored integer does not read back");
      }
    } else if (engine::FormatStoredString(value.text) != entry) {
      fuzz::Fail("a stored text is not kept byte for byte");
    }
  }

  // The same bytes now serve as a value instead of an entry, so input refused above is still used.
  // Digits such as 42 must come back as text, hence the isInt check.
  engine::StoredValue text;
  if (!engine::ParseStoredValue(engine::FormatStoredString(entry), text) || text.isInt ||
      text.text != entry) {
    fuzz::Fail("a text does not read back as written");
  }
  int number = 0;
  // Copies at most sizeof number bytes; after shorter input the remaining bytes keep the zero set
  // above.
  std::memcpy(&number, data, size < sizeof number ? size : sizeof number);
  engine::StoredValue integer;
  if (!engine::ParseStoredValue(engine::FormatStoredInt(number), integer) || !integer.isInt ||
      integer.intValue != number) {
    fuzz::Fail("an integer does not read back as written");
  }
  return 0;
}
