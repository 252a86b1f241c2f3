// The transfer code on any text: it reads or is refused with a message, what reads writes back
// to the same values, and any values written as a code read back as written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/SaveCode.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Result<engine::SaveSnapshot> read = engine::DecodeSaveCode(text);
  if (read) {
    engine::Result<engine::SaveSnapshot> again =
        engine::DecodeSaveCode(engine::EncodeSaveCode(*read));
    if (!again || *again != *read) fuzz::Fail("a code that reads does not write back the same");
  } else if (read.message().empty()) {
    fuzz::Fail("a refused code has no message");
  }

  // The input as keys and values of both kinds.
  engine::SaveSnapshot values;
  for (size_t at = 0; at < text.size() && values.size() < 64; at += 7) {
    std::string key = text.substr(at, 5);
    if (!values.empty() && key <= values.back().key) key = values.back().key + key + "!";
    if (at % 2 == 0) {
      int number = 0;
      for (size_t i = at; i < at + 4 && i < text.size(); ++i) {
        number = static_cast<int>((static_cast<unsigned>(number) << 8) |
                                  static_cast<unsigned char>(text[i]));
      }
      values.push_back({key, number});
    } else {
      values.push_back({key, text.substr(at)});
    }
  }
  engine::Result<engine::SaveSnapshot> back =
      engine::DecodeSaveCode(engine::EncodeSaveCode(values));
  if (!back || *back != values) fuzz::Fail("values written as a code do not read back");
  return 0;
}
