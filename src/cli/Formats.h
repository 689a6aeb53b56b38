#pragma once

// The three ways hearthwise-calc prints an evaluation: JSON for programs, an aligned table for
// people, CSV for spreadsheets and for --batch.

#include "CsvField.h"
#include "Evaluation.h"
#include "JsonValue.h"

#include <string>
#include <string_view>

namespace hw::cli {

std::string toJson(const Evaluation& ev);
// The classic results as the "results" object holds them: the stages reached.
JsonValue resultsJson(const RentBuyResults& r);
std::string toTable(const Evaluation& ev);
// A header line and one row; with the schedule, a blank line and the schedule's rows follow.
std::string toCsv(const Evaluation& ev);

// CSV pieces shared with the batch.
void appendInputsHeader(std::string& out);
// The result columns, then Error and Message; every column starts with a comma.
void appendResultsHeader(std::string& out);

// The result columns before Error, each starting with a comma, at most MaxResultColumnsLength
// characters; columns of stages not reached stay empty.
inline constexpr std::size_t ResultNumberColumns = 18;
inline constexpr std::size_t MaxResultColumnsLength =
    ResultNumberColumns * (MaxPlainDecimalLength + 1) + 12 + 13;
char* writeResultColumns(char* out, const RentBuyResults& r);
// Error and Message: empty when `failure` is null.
void appendFailureColumns(std::string& out, const Failure* failure);
void appendResultColumns(std::string& out, const RentBuyResults& r, const Failure* failure);

} // namespace hw::cli
