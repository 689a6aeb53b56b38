#pragma once

// --batch: CSV rows of inputs in, one CSV row of inputs and results out per input row. Built for
// sweeps over many scenarios: fields are read in place, numbers converted without allocation,
// and each answer row is written into one reused buffer.

#include "InputText.h"
#include "NetWorth.h"
#include "RentBuy.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hw::cli {

class CsvBatch {
public:
    // Lines with more fields than this, or longer than this, are refused unread.
    static constexpr std::size_t MaxColumns = 64;
    static constexpr std::size_t MaxLineLength = 1 << 20;

    // Inputs without a column in the header take their values from `defaults`; an empty cell
    // takes the Reset value of its column. With `netWorth`, the assumptions may be columns too
    // (those without one take these values), and each row adds its net-worth figures; with
    // todaysMoney in today's dollars at the row's Inflation, and a Money column says so.
    explicit CsvBatch(const Scenario& defaults,
                      std::optional<NetWorthAssumptions> netWorth = std::nullopt,
                      bool todaysMoney = false);

    // Takes the next piece of the input; every complete line in it is answered in `out`.
    // Returns false once the header is unusable; headerError() then says why.
    bool consume(std::string_view data, std::string& out);
    // Answers a last line without a line break. False when there was no usable header.
    bool finish(std::string& out);

    const std::string& headerError() const { return m_headerError; }
    int64_t rows() const { return m_rows; }
    int64_t badInputRows() const { return m_badInputRows; }
    int64_t failedCalculations() const { return m_failedCalculations; }
    // The first row that failed, by its line number (0 when none did), and why.
    int64_t firstFailedLine() const { return m_firstFailedLine; }
    const std::string& firstFailure() const { return m_firstFailure; }

private:
    void line(std::string_view text, std::string& out);
    void overlongLine(std::string& out);
    bool readHeader(std::string_view text);
    void row(std::string_view text, std::string& out);
    // The rest of a row once its classic inputs are written at m_answer .. p.
    void rowWithNetWorth(const Scenario& given, std::string_view taxRate,
                         const std::string_view* fields, char* p, std::string& out);
    void badRow(const std::string& message, const std::string_view* fields, std::string& out);
    // Whether the header has a column for the most likely move year.
    bool moveYearColumn() const;
    // The empty net-worth, move and bridge columns of a row without figures.
    void appendNoNetWorthColumns(std::string& row) const;
    void noteFailure(std::string what);
    char* writeLineNumber(char* out) const;

    Scenario m_defaults;
    Scenario m_reset;
    Scenario m_given; // the row being compared, reused
    std::string m_defaultTaxRate;
    std::string m_resetTaxRate;
    std::vector<std::string> m_defaultTexts; // of the classic inputs, as CSV fields
    std::vector<std::string> m_resetTexts;
    std::size_t m_fixedTextsLength = 0;
    std::vector<int> m_columnOfInput; // of the classic inputs; -1: not in the header
    std::size_t m_columnCount = 0;
    bool m_haveHeader = false;
    std::string m_headerError;
    std::string m_pending;   // a line split across two pieces of input
    bool m_overlong = false; // the line being read is too long and is being dropped
    std::string m_unquoted;
    std::array<std::string_view, MaxColumns> m_fields; // of the row being read
    std::vector<char> m_answer;                        // the answer row being written
    int64_t m_lineNumber = 0;
    int64_t m_rows = 0;
    int64_t m_badInputRows = 0;
    int64_t m_failedCalculations = 0;
    int64_t m_firstFailedLine = 0;
    std::string m_firstFailure;
    RentBuyComparison m_comparison;
    std::optional<NetWorthAssumptions> m_netWorth;
    bool m_todaysMoney = false;
    std::vector<const InputInfo*> m_assumptions; // the assumptions, each a possible column
    std::vector<int> m_columnOfAssumption;       // -1: not in the header
    std::vector<std::string> m_assumptionTexts;  // the defaults, as CSV fields
    // A move-year distribution is set by the defaults or may be by a column: the rows give the
    // expected advantage and the chance over it.
    bool m_withMove = false;
};

} // namespace hw::cli
