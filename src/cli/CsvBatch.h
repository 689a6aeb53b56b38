#pragma once

// --batch: CSV rows of inputs in, one CSV row of inputs and results out per input row. Built for
// sweeps over many scenarios: fields are read in place and numbers converted with from_chars and
// to_chars, with no allocation per field on the usual path.

#include "RentBuy.h"
#include "Scenario.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hw::cli {

class CsvBatch {
public:
    // Inputs without a column in the header take their values from `defaults`.
    explicit CsvBatch(const Scenario& defaults);

    // Takes the next piece of the input; every complete line in it is answered in `out`.
    // Returns false once the header is unusable; headerError() then says why.
    bool consume(std::string_view data, std::string& out);
    // Answers a last line without a line break. False when there was no usable header.
    bool finish(std::string& out);

    const std::string& headerError() const { return headerError_; }
    int64_t rows() const { return rows_; }
    int64_t badInputRows() const { return badInputRows_; }
    int64_t failedCalculations() const { return failedCalculations_; }

private:
    void line(std::string_view text, std::string& out);
    bool readHeader(std::string_view text);
    void row(std::string_view text, std::string& out);
    void badRow(const std::string& message, const std::string_view* fields, std::string& out);
    void appendInputs(const std::string_view* fields, std::string& out) const;

    Scenario defaults_;
    std::array<std::string, InputCount> defaultTexts_;
    std::array<int, InputCount> columnOfInput_{}; // -1: not in the header
    std::size_t columnCount_ = 0;
    bool haveHeader_ = false;
    std::string headerError_;
    std::string pending_; // a line split across two pieces of input
    std::string unquoted_;
    int64_t lineNumber_ = 0;
    int64_t rows_ = 0;
    int64_t badInputRows_ = 0;
    int64_t failedCalculations_ = 0;
    RentBuyComparison comparison_;
};

} // namespace hw::cli
