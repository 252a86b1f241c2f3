#include "engine/platform/CsvReader.h"

#include "engine/core/Log.h"

namespace engine {

Result<std::vector<CsvRow>> ParseCsv(std::string_view text) {
  // Spreadsheets often save UTF-8 with a byte-order mark, which would otherwise stick to the
  // first column's name.
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  if (text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) {
    text.remove_prefix(BYTE_ORDER_MARK.size());
  }

  std::vector<CsvRow> rows;
  CsvRow row;
  std::string field;
  // Separate from field.empty(): a quoted empty field is still a field.
  bool fieldStarted = false;
  int line = 1;
  size_t i = 0;
  const size_t n = text.size();

  auto endField = [&] {
    row.push_back(std::move(field));
    field.clear();
    fieldStarted = false;
  };
  auto endRow = [&] {
    endField();
    rows.push_back(std::move(row));
    row.clear();
  };

  while (i < n) {
    const char c = text[i];
    if (c == '"' && !fieldStarted) {
      // Only a quote that opens a field quotes it; a quote further in is an ordinary character.
      const int quoteLine = line;
      fieldStarted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        const char q = text[i++];
        if (q == '"') {
          if (i < n && text[i] == '"') {
            field += '"';
            ++i;
          } else {
            closed = true;
            break;
          }
        } else if (q == '\r' && i < n && text[i] == '\n') {
          // Embedded line breaks read the same whichever line ending the file was saved with.
          field += '\n';
          ++line;
          ++i;
        } else {
          if (q == '\n') ++line;
          field += q;
        }
      }
      if (!closed) return Error{Concat("line ", quoteLine, ": unterminated quoted field")};
      continue;
    }
    if (c == ',') {
      endField();
      ++i;
    } else if (c == '\n') {
      endRow();
      ++line;
      ++i;
    } else if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
      endRow();
      ++line;
      i += 2;
    } else {
      field += c;
      fieldStarted = true;
      ++i;
    }
  }
  // Text after the last line ending is a row; the ending itself adds none.
  if (!row.empty() || fieldStarted) endRow();
  return rows;
}

}  // namespace engine
