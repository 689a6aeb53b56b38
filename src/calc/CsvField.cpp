#include "CsvField.h"

#include <cstring>

namespace hw {

char* writeCsvField(char* out, std::string_view field, CsvEdgeBlanks blanks) {
    // A plain loop: find_first_of calls memchr once per character, which shows in --batch.
    bool plain = true;
    for (char c : field)
        plain = plain && c != ',' && c != '"' && c != '\r' && c != '\n';
    if (plain && blanks == CsvEdgeBlanks::Quoted && !field.empty())
        plain = field.front() != ' ' && field.back() != ' ';
    if (plain) {
        std::memcpy(out, field.data(), field.size());
        return out + field.size();
    }
    *out++ = '"';
    for (char c : field) {
        if (c == '"')
            *out++ = '"';
        *out++ = c;
    }
    *out++ = '"';
    return out;
}

void appendCsvField(std::string& out, std::string_view field, CsvEdgeBlanks blanks) {
    const std::size_t at = out.size();
    out.resize(at + 2 * field.size() + 2);
    out.resize(
        static_cast<std::size_t>(writeCsvField(out.data() + at, field, blanks) - out.data()));
}

} // namespace hw
