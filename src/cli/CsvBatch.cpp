#include "CsvBatch.h"

#include "Evaluation.h"
#include "Formats.h"
#include "InputProblemText.h"
#include "MathErrors.h"
#include "MoveYear.h"
#include "NetWorthReport.h"
#include "TodaysMoney.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace hw::cli {

namespace {

constexpr std::size_t MaxColumns = CsvBatch::MaxColumns;

// 0x80 in every byte of `word` that equals c, 0 elsewhere; exact, with no carries between bytes.
uint64_t bytesEqual(uint64_t word, char c) {
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    const uint64_t x = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
    return ~(((x & low7) + low7) | x | low7);
}

// Splits one line into fields. Unquoted fields are views into the line; quoted ones are
// unescaped into `storage`, which is sized up front so that the views stay valid. `count` is the
// number of fields, of which the first MaxColumns are stored.
bool splitFields(std::string_view line, std::string& storage, std::string_view* fields,
                 std::size_t& count) {
    count = 0;
    auto add = [&](std::string_view field) {
        if (count < MaxColumns)
            fields[count] = field;
        ++count;
    };
    // Unquoted, the usual case: eight bytes at a time. A quote sends the line to the full reader.
    const char* p = line.data();
    const char* const end = p + line.size();
    const char* start = p;
    bool quoted = false;
    if constexpr (std::endian::native == std::endian::little) {
        for (; end - p >= 8 && !quoted; p += 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            quoted = bytesEqual(word, '"') != 0;
            for (uint64_t commas = bytesEqual(word, ','); commas != 0 && !quoted;
                 commas &= commas - 1) {
                const char* comma = p + (std::countr_zero(commas) >> 3);
                add(std::string_view(start, static_cast<std::size_t>(comma - start)));
                start = comma + 1;
            }
        }
    }
    for (; p != end && !quoted; ++p) {
        quoted = *p == '"';
        if (*p == ',') {
            add(std::string_view(start, static_cast<std::size_t>(p - start)));
            start = p + 1;
        }
    }
    if (!quoted) {
        add(std::string_view(start, static_cast<std::size_t>(end - start)));
        return true;
    }
    count = 0;
    storage.clear();
    storage.reserve(line.size());
    std::size_t i = 0;
    for (;;) {
        const std::size_t first = storage.size();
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
        add(std::string_view(storage).substr(first, storage.size() - first));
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

bool isBlank(std::string_view s) {
    for (const char c : s)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

char* writeText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

std::string choiceList(const InputInfo& info) {
    std::string list;
    for (int i = 0; i < info.ChoiceCount; ++i)
        (list += i == 0 ? "" : i + 1 == info.ChoiceCount ? " or " : ", ") += info.Choices[i];
    return list + ".";
}

} // namespace

// The net-worth figures of a row that has none.
constexpr std::string_view noNetWorthColumns = ",,,,,,";

CsvBatch::CsvBatch(const Scenario& defaults, std::optional<NetWorthAssumptions> netWorth,
                   bool todaysMoney)
    : m_defaults(defaults), m_reset(commandLineDefaults()), m_netWorth(netWorth),
      m_todaysMoney(netWorth && todaysMoney) {
    const std::size_t inputCount = classicInputs().size();
    m_defaultTexts.resize(inputCount);
    m_resetTexts.resize(inputCount);
    m_columnOfInput.assign(inputCount, -1);
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group == InputGroup::NetWorth)
            m_assumptions.push_back(&info);
    }
    m_columnOfAssumption.assign(m_assumptions.size(), -1);
    m_assumptionTexts.resize(m_assumptions.size());
    if (m_netWorth) {
        Scenario given;
        given.NetWorth = *m_netWorth;
        for (std::size_t i = 0; i < m_assumptions.size(); ++i) {
            if (m_assumptions[i]->Kind == InputKind::Choice)
                m_assumptionTexts[i] = inputString(*m_assumptions[i], given).toStdString();
            else if (m_assumptions[i]->Kind == InputKind::List)
                appendCsvField(m_assumptionTexts[i],
                               inputString(*m_assumptions[i], given).toStdString());
            else
                appendNumber(m_assumptionTexts[i], hw::inputNumber(*m_assumptions[i], given));
        }
    }
    m_defaultTaxRate = m_defaults.IncomeTaxRateText.toStdString();
    m_resetTaxRate = m_reset.IncomeTaxRateText.toStdString();
    for (std::size_t i = 0; i < inputCount; ++i) {
        appendCsvField(m_defaultTexts[i], inputText(m_defaults, i));
        m_resetTexts[i] = inputText(m_reset, i);
        m_fixedTextsLength += m_defaultTexts[i].size() + m_resetTexts[i].size();
    }
}

bool CsvBatch::consume(std::string_view data, std::string& out) {
    while (m_headerError.empty() && !data.empty()) {
        const std::size_t nl = data.find('\n');
        const std::string_view piece = data.substr(0, nl); // to the line break or the end
        if (m_overlong) {
            // Dropped unread, whatever its length: one line must not take all memory.
        } else if (m_pending.size() + piece.size() > MaxLineLength) {
            m_overlong = true;
            m_pending.clear();
            m_pending.shrink_to_fit();
        } else if (nl == std::string_view::npos || !m_pending.empty()) {
            m_pending += piece;
        }
        if (nl == std::string_view::npos)
            break;
        data.remove_prefix(nl + 1);
        if (m_overlong) {
            m_overlong = false;
            overlongLine(out);
        } else if (!m_pending.empty()) {
            const std::string whole = std::move(m_pending);
            m_pending.clear();
            line(whole, out);
        } else {
            line(piece, out);
        }
    }
    return m_headerError.empty();
}

bool CsvBatch::finish(std::string& out) {
    if (m_headerError.empty() && m_overlong) {
        m_overlong = false;
        overlongLine(out);
    } else if (m_headerError.empty() && !m_pending.empty()) {
        const std::string last = std::move(m_pending);
        m_pending.clear();
        line(last, out);
    }
    if (m_headerError.empty() && !m_haveHeader)
        m_headerError = "the input has no header line";
    return m_headerError.empty();
}

void CsvBatch::overlongLine(std::string& out) {
    ++m_lineNumber;
    const std::string what = "line " + std::to_string(m_lineNumber) + " is longer than " +
                             std::to_string(MaxLineLength) + " characters";
    if (!m_haveHeader) {
        m_headerError = what;
        return;
    }
    ++m_rows;
    badRow(what, nullptr, out);
}

void CsvBatch::line(std::string_view text, std::string& out) {
    ++m_lineNumber;
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    if (!m_haveHeader) {
        // A byte-order mark is how some spreadsheets start a UTF-8 file.
        if (m_lineNumber == 1 && text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        if (readHeader(text)) {
            m_withMove = m_netWorth && (moveYearDistribution(*m_netWorth) || moveYearColumn());
            out += "Line,";
            appendInputsHeader(out);
            if (m_netWorth) {
                for (const InputInfo* info : m_assumptions)
                    (out += ',') += info->Key;
                std::string results;
                appendResultsHeader(results);
                constexpr std::string_view failure = ",Error,Message";
                out.append(results, 0, results.size() - failure.size());
                appendNetWorthHeader(out);
                if (m_withMove)
                    appendMoveHeader(out);
                appendBridgeHeader(out);
                if (m_todaysMoney)
                    appendMoneyHeader(out);
                out += failure;
            } else {
                appendResultsHeader(out);
            }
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
    const std::string where = "line " + std::to_string(m_lineNumber) + ": ";
    if (!splitFields(text, m_unquoted, fields, count)) {
        m_headerError = where + "the header line is not valid CSV";
        return false;
    }
    if (count > MaxColumns) {
        m_headerError = where + std::to_string(count) + " columns, where there are " +
                        std::to_string(classicInputs().size()) + " inputs";
        return false;
    }
    for (std::size_t c = 0; c < count; ++c) {
        const std::string_view name = trimmedName(fields[c]);
        int key = findInputKey(name);
        if (key >= 0 && std::size_t(key) >= classicInputs().size()) {
            const InputInfo* info = &inputCatalogue()[std::size_t(key)];
            key = -1;
            const auto found = std::find(m_assumptions.begin(), m_assumptions.end(), info);
            if (m_netWorth && found != m_assumptions.end()) {
                const auto index = static_cast<std::size_t>(found - m_assumptions.begin());
                if (m_columnOfAssumption[index] >= 0) {
                    m_headerError = where + "column '" + std::string(name) + "' appears twice";
                    return false;
                }
                m_columnOfAssumption[index] = static_cast<int>(c);
                continue;
            }
        }
        if (key < 0) {
            m_headerError = where + "unknown column '" + shownValue(name) + "'";
            return false;
        }
        if (m_columnOfInput[key] >= 0) {
            m_headerError = where + "column '" + std::string(name) + "' appears twice";
            return false;
        }
        m_columnOfInput[key] = static_cast<int>(c);
    }
    m_columnCount = count;
    m_haveHeader = true;
    return true;
}

void CsvBatch::row(std::string_view text, std::string& out) {
    ++m_rows;
    std::string_view* const fields = m_fields.data();
    std::size_t count = 0;
    if (!splitFields(text, m_unquoted, fields, count)) {
        badRow("line " + std::to_string(m_lineNumber) + " is not valid CSV", nullptr, out);
        return;
    }
    if (count != m_columnCount) {
        badRow("line " + std::to_string(m_lineNumber) + " has " + std::to_string(count) +
                   (count == 1 ? " field" : " fields") + " where the header line has " +
                   std::to_string(m_columnCount),
               nullptr, out);
        return;
    }

    // Room for every field doubled by quoting, every input as the longest number, the results.
    const std::size_t room = 64 + 2 * text.size() +
                             m_columnOfInput.size() * (MaxPlainDecimalLength + 3) +
                             m_fixedTextsLength + MaxResultColumnsLength;
    if (m_answer.size() < room)
        m_answer.resize(room);
    char* p = writeLineNumber(m_answer.data());

    Scenario& given = m_given;
    given.Inputs = m_defaults.Inputs;
    std::string_view taxRate = m_defaultTaxRate;
    bool asWritten = false;
    for (std::size_t i = 0; i < m_columnOfInput.size(); ++i) {
        *p++ = ',';
        const int column = m_columnOfInput[i];
        if (column < 0) {
            p = writeText(p, m_defaultTexts[i]);
            continue;
        }
        const std::string_view field = fields[column];
        // The tax rate stays the text of its cell: the comparison converts it itself.
        const bool text = isText(i);
        if (isBlank(field)) {
            if (text)
                taxRate = m_resetTaxRate;
            else
                copyInput(given, m_reset, i);
            p = writeText(p, m_resetTexts[i]);
        } else if (text) {
            taxRate = field;
            p = writeCsvField(p, field);
        } else if (const ParseResult parsed = setInput(given, i, field, &asWritten);
                   parsed != ParseResult::Ok) {
            badRow(badInputMessage(inputCatalogue()[i].Key, i, field, parsed), fields, out);
            return;
        } else if (asWritten) {
            // A plain decimal reads back as itself; other spellings (an exponent, a '+',
            // blanks) are shown as the plain decimal they were read as.
            p = writeText(p, field);
        } else if (isWhole(i)) {
            p = std::to_chars(p, p + 11, static_cast<int32_t>(inputNumber(given, i))).ptr;
        } else {
            p = writePlainDecimal(p, inputNumber(given, i));
        }
    }

    if (m_netWorth) {
        rowWithNetWorth(given, taxRate, fields, p, out);
        return;
    }
    const std::optional<Failure> failure = runStages(m_comparison, given.Inputs, taxRate);
    p = writeResultColumns(p, m_comparison.results());
    if (!failure) {
        p = writeText(p, ",,\n");
        out.append(m_answer.data(), p);
        return;
    }
    ++m_failedCalculations;
    if (m_firstFailedLine == 0)
        noteFailure(std::string("calculation error ") + failure->kind + ": " + failure->message);
    out.append(m_answer.data(), p);
    appendFailureColumns(out, &*failure);
    out += '\n';
}

void CsvBatch::rowWithNetWorth(const Scenario& given, std::string_view taxRate,
                               const std::string_view* fields, char* p, std::string& out) {
    NetWorthAssumptions assumptions = *m_netWorth;
    std::string row(m_answer.data(), p);
    Scenario values;
    values.NetWorth = assumptions;
    for (std::size_t i = 0; i < m_assumptionTexts.size(); ++i) {
        row += ',';
        const InputInfo& info = *m_assumptions[i];
        const int column = m_columnOfAssumption[i];
        if (column < 0) {
            row += m_assumptionTexts[i];
            continue;
        }
        const std::string_view field = fields[column];
        if (info.Kind == InputKind::Choice) {
            // A choice by its name, in any case; blank is the command line's default.
            const QString text =
                isBlank(field) ? inputString(info, m_reset)
                               : QString::fromUtf8(field.data(), qsizetype(field.size())).trimmed();
            if (!setInputFromText(info, values, text)) {
                badRow(std::string(info.Key) + ": '" + std::string(field) + "' is not one of " +
                           choiceList(info),
                       fields, out);
                return;
            }
            row += inputString(info, values).toStdString();
            continue;
        }
        if (info.Kind == InputKind::List) {
            // Blank is no costs, as the command line's default.
            const QString text = QString::fromUtf8(field.data(), qsizetype(field.size()));
            if (!setInputFromText(info, values, text)) {
                badRow(listProblem(info, text).toStdString(), fields, out);
                return;
            }
            appendCsvField(row, inputString(info, values).toStdString());
            continue;
        }
        double value = hw::inputNumber(info, m_reset);
        if (!isBlank(field)) {
            if (const ParseResult parsed = parseDecimal(field, value); parsed != ParseResult::Ok) {
                badRow(std::string(info.Key) + ": " + valueProblem(field, false, parsed), fields,
                       out);
                return;
            }
        }
        if (const QString problem = rangeProblem(info, value); !problem.isEmpty()) {
            badRow(problem.toStdString(), fields, out);
            return;
        }
        setInputNumber(info, values, value);
        appendNumber(row, value);
    }
    assumptions = values.NetWorth;
    if (const auto problems = validateNetWorth(given.Inputs, assumptions); !problems.empty()) {
        badRow(problemText(problems.front()).toStdString(), fields, out);
        return;
    }

    std::optional<Failure> failure = runStages(m_comparison, given.Inputs, taxRate);
    char columns[MaxResultColumnsLength];
    row.append(columns, writeResultColumns(columns, m_comparison.results()));
    if (!failure) {
        try {
            NetWorthResult figures = netWorth(m_comparison.inputs(), assumptions);
            NetWorthBridge bridge = netWorthBridge(m_comparison.inputs(), assumptions);
            std::optional<MoveYearOutcome> move;
            if (m_withMove)
                move = m_todaysMoney
                           ? todaysMoneyMoveOutcome(m_comparison.inputs(), assumptions, &figures)
                           : netWorthMoveOutcome(m_comparison.inputs(), assumptions, &figures);
            if (m_todaysMoney) {
                const TodaysMoney money(assumptions.Inflation);
                figures = inTodaysMoney(std::move(figures), money);
                bridge = inTodaysMoney(bridge, money,
                                       netWorthHorizon(m_comparison.inputs(), assumptions));
            }
            appendNetWorthColumns(row, figures);
            if (m_withMove)
                appendMoveColumns(row, move);
            appendBridgeColumns(row, bridge);
            if (m_todaysMoney)
                appendMoneyColumn(row);
        } catch (const EMathError& e) {
            failure = Failure{e.kind(), std::string("net worth: ") + e.what()};
            appendNoNetWorthColumns(row);
            if (m_todaysMoney)
                appendNoMoneyColumn(row);
        }
    } else {
        appendNoNetWorthColumns(row);
        if (m_todaysMoney)
            appendNoMoneyColumn(row);
    }
    if (failure) {
        ++m_failedCalculations;
        if (m_firstFailedLine == 0)
            noteFailure(std::string("calculation error ") + failure->kind + ": " +
                        failure->message);
    }
    out += row;
    appendFailureColumns(out, failure ? &*failure : nullptr);
    out += '\n';
}

bool CsvBatch::moveYearColumn() const {
    const InputInfo* mostLikely = inputOf(&NetWorthAssumptions::MoveYearMostLikely);
    for (std::size_t i = 0; i < m_assumptions.size(); ++i) {
        if (m_assumptions[i] == mostLikely && m_columnOfAssumption[i] >= 0)
            return true;
    }
    return false;
}

void CsvBatch::appendNoNetWorthColumns(std::string& row) const {
    row += noNetWorthColumns;
    if (m_withMove)
        row += ",,";
    appendNoBridgeColumns(row);
}

void CsvBatch::badRow(const std::string& message, const std::string_view* fields,
                      std::string& out) {
    ++m_badInputRows;
    noteFailure(message);
    char number[24];
    out.append(number, writeLineNumber(number));
    // Fields that do not line up with the header are not echoed.
    for (std::size_t i = 0; i < m_columnOfInput.size(); ++i) {
        out += ',';
        const int column = m_columnOfInput[i];
        if (fields && column >= 0)
            appendCsvField(out, fields[column]);
        else if (fields)
            out += m_defaultTexts[i];
    }
    if (m_netWorth) {
        for (std::size_t i = 0; i < m_assumptionTexts.size(); ++i) {
            out += ',';
            const int column = m_columnOfAssumption[i];
            if (fields && column >= 0)
                appendCsvField(out, fields[column]);
            else if (fields)
                out += m_assumptionTexts[i];
        }
    }
    const RentBuyResults nothing;
    const Failure f{"BadInput", message};
    char columns[MaxResultColumnsLength];
    out.append(columns, writeResultColumns(columns, nothing));
    if (m_netWorth) {
        appendNoNetWorthColumns(out);
        if (m_todaysMoney)
            appendNoMoneyColumn(out);
    }
    appendFailureColumns(out, &f);
    out += '\n';
}

void CsvBatch::noteFailure(std::string what) {
    if (m_firstFailedLine != 0)
        return;
    m_firstFailedLine = m_lineNumber;
    m_firstFailure = std::move(what);
}

char* CsvBatch::writeLineNumber(char* out) const {
    return std::to_chars(out, out + 24, m_lineNumber).ptr;
}

} // namespace hw::cli
