// The CSV reader on any bytes. Rows it reads, written back with every field quoted, must read
// back the same, but for CRLF inside a field, which a quoted field reads as LF.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/CsvReader.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::string Write(const std::vector<engine::CsvRow>& rows) {
  std::string text;
  for (const engine::CsvRow& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      text += '"';
      for (char c : row[i]) {
        if (c == '"') text += '"';
        text += c;
      }
      text += '"';
    }
    text += '\n';
  }
  return text;
}

// What a field reads as once written inside quotes.
std::string QuotedReading(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\r' && i + 1 < field.size() && field[i + 1] == '\n') continue;
    out += field[i];
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto rows = engine::ParseCsv(text);
  if (!rows) {
    if (rows.message().rfind("line ", 0) != 0)
      fuzz::Fail("error without a line: " + rows.message());
    return 0;
  }
  for (const engine::CsvRow& row : *rows) {
    if (row.empty()) fuzz::Fail("a row without fields");
  }
  const std::string written = Write(*rows);
  auto again = engine::ParseCsv(written);
  if (!again) fuzz::Fail("written rows do not read: " + again.message());
  std::vector<engine::CsvRow> expected = *rows;
  for (engine::CsvRow& row : expected) {
    for (std::string& field : row) field = QuotedReading(field);
  }
  if (*again != expected) fuzz::Fail("written rows read back differently");
  return 0;
}
