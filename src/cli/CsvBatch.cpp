#include "CsvBatch.h"

#include "Evaluation.h"
#include "Formats.h"

#include <charconv>
#include <vector>

namespace hw::cli {

namespace {

constexpr std::size_t MaxColumns = 64;

// Splits one line into fields. Unquoted fields are views into the line; quoted ones are
// unescaped into `storage`, which is sized up front so that the views stay valid.
bool splitFields(std::string_view line, std::string& storage, std::string_view* fields,
                 std::size_t& count) {
    count = 0;
    if (line.find('"') == std::string_view::npos) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = line.find(',', start);
            if (count == MaxColumns)
                return false;
            fields[count++] = line.substr(start, comma - start);
            if (comma == std::string_view::npos)
                return true;
            start = comma + 1;
        }
    }
    storage.clear();
    storage.reserve(line.size());
    std::size_t i = 0;
    for (;;) {
        if (count == MaxColumns)
            return false;
        const std::size_t begin = storage.size();
        if (i < line.size() && line[i] == '"') {
            ++i;
            for (;;) {
                if (i >= line.size())
                    return false; // unterminated quote
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        storage += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                storage += line[i++];
            }
            if (i < line.size() && line[i] != ',')
                return false; // text after the closing quote
        } else {
            while (i < line.size() && line[i] != ',') {
                if (line[i] == '"')
                    return false; // a quote inside an unquoted field
                storage += line[i++];
            }
        }
        fields[count++] = std::string_view(storage).substr(begin, storage.size() - begin);
        if (i >= line.size())
            return true;
        ++i; // the comma
    }
}

std::string_view trimmedName(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

void appendLineNumber(std::string& out, int64_t n) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, end);
}

} // namespace

CsvBatch::CsvBatch(const Scenario& defaults) : defaults_(defaults) {
    for (std::size_t i = 0; i < InputCount; ++i)
        defaultTexts_[i] = inputText(defaults, i);
    columnOfInput_.fill(-1);
}

bool CsvBatch::consume(std::string_view data, std::string& out) {
    if (!headerError_.empty())
        return false;
    if (!pending_.empty()) {
        const std::size_t nl = data.find('\n');
        if (nl == std::string_view::npos) {
            pending_ += data;
            return true;
        }
        pending_ += data.substr(0, nl);
        data.remove_prefix(nl + 1);
        const std::string whole = std::move(pending_);
        pending_.clear();
        line(whole, out);
    }
    while (headerError_.empty()) {
        const std::size_t nl = data.find('\n');
        if (nl == std::string_view::npos) {
            pending_.assign(data);
            break;
        }
        line(data.substr(0, nl), out);
        data.remove_prefix(nl + 1);
    }
    return headerError_.empty();
}

bool CsvBatch::finish(std::string& out) {
    if (headerError_.empty() && !pending_.empty()) {
        const std::string last = std::move(pending_);
        pending_.clear();
        line(last, out);
    }
    if (headerError_.empty() && !haveHeader_)
        headerError_ = "the input has no header line";
    return headerError_.empty();
}

void CsvBatch::line(std::string_view text, std::string& out) {
    ++lineNumber_;
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    if (!haveHeader_) {
        // A byte-order mark is how some spreadsheets start a UTF-8 file.
        if (lineNumber_ == 1 && text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        if (readHeader(text)) {
            out += "Line,";
            appendInputsHeader(out);
            appendResultsHeader(out);
            out += '\n';
        }
        return;
    }
    if (text.empty())
        return;
    row(text, out);
}

bool CsvBatch::readHeader(std::string_view text) {
    std::string_view fields[MaxColumns];
    std::size_t count = 0;
    if (!splitFields(text, unquoted_, fields, count)) {
        headerError_ = "line " + std::to_string(lineNumber_) + ": the header line is not valid CSV";
        return false;
    }
    for (std::size_t c = 0; c < count; ++c) {
        const std::string_view name = trimmedName(fields[c]);
        const int key = findInputKey(name);
        if (key < 0) {
            headerError_ = "line " + std::to_string(lineNumber_) + ": unknown column '" +
                           std::string(name) + "'";
            return false;
        }
        if (columnOfInput_[key] >= 0) {
            headerError_ = "line " + std::to_string(lineNumber_) + ": column '" +
                           std::string(name) + "' appears twice";
            return false;
        }
        columnOfInput_[key] = static_cast<int>(c);
    }
    columnCount_ = count;
    haveHeader_ = true;
    return true;
}

void CsvBatch::row(std::string_view text, std::string& out) {
    ++rows_;
    std::string_view fields[MaxColumns];
    std::size_t count = 0;
    if (!splitFields(text, unquoted_, fields, count)) {
        badRow("the line is not valid CSV", nullptr, out);
        return;
    }
    if (count != columnCount_) {
        badRow("expected " + std::to_string(columnCount_) + " fields, found " +
                   std::to_string(count),
               nullptr, out);
        return;
    }
    Scenario given{defaults_.numbers, {}};
    std::string_view taxRate = defaults_.incomeTaxRate;
    for (std::size_t i = 0; i < InputCount; ++i) {
        const int column = columnOfInput_[i];
        if (column < 0)
            continue;
        if (inputKeys[i].kind == InputKind::Text) {
            taxRate = fields[column];
        } else if (!setInput(given, i, fields[column])) {
            badRow(std::string(inputKeys[i].key) + ": '" + std::string(fields[column]) +
                       "' is not " +
                       (inputKeys[i].kind == InputKind::Count ? "a whole number" : "a number"),
                   fields, out);
            return;
        }
    }

    const std::optional<Failure> failure = runStages(comparison_, given.numbers, taxRate);
    if (failure)
        ++failedCalculations_;

    appendLineNumber(out, lineNumber_);
    appendInputs(fields, out);
    appendResultColumns(out, comparison_.results(), failure ? &*failure : nullptr);
    out += '\n';
}

void CsvBatch::appendInputs(const std::string_view* fields, std::string& out) const {
    for (std::size_t i = 0; i < InputCount; ++i) {
        out += ',';
        const int column = columnOfInput_[i];
        if (column < 0)
            out += defaultTexts_[i];
        else
            appendCsvField(out, fields[column]);
    }
}

void CsvBatch::badRow(const std::string& message, const std::string_view* fields,
                      std::string& out) {
    ++badInputRows_;
    appendLineNumber(out, lineNumber_);
    // Fields that do not line up with the header are not echoed.
    if (fields)
        appendInputs(fields, out);
    else
        out.append(InputCount, ',');
    const RentBuyResults nothing;
    const Failure f{"BadInput", message};
    appendResultColumns(out, nothing, &f);
    out += '\n';
}

} // namespace hw::cli
