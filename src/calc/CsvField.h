#pragma once

// One field of a CSV line (RFC 4180), quoted only when it must be: when it holds a comma, a
// double quote or a line break, and, where asked, when it begins or ends with a blank, which
// spreadsheets would otherwise trim away. A quote inside is doubled.

#include <string>
#include <string_view>

namespace hw {

enum class CsvEdgeBlanks {
    Kept,   // a blank at either end is left as it is
    Quoted, // a blank at either end makes the field quoted
};

// Writes the field at `out`, which has room for twice the field and two quotes, and returns the
// end.
char* writeCsvField(char* out, std::string_view field, CsvEdgeBlanks blanks = CsvEdgeBlanks::Kept);

void appendCsvField(std::string& out, std::string_view field,
                    CsvEdgeBlanks blanks = CsvEdgeBlanks::Kept);

} // namespace hw
