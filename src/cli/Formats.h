#pragma once

// The three ways hearthwise-calc prints an evaluation: JSON for programs, an aligned table for
// people, CSV for spreadsheets and for --batch.

#include "Evaluation.h"

#include <QByteArray>

#include <string>
#include <string_view>

namespace hw::cli {

QByteArray toJson(const Evaluation& ev);
std::string toTable(const Evaluation& ev);
// A header line and one row; with the schedule, a blank line and the schedule's rows follow.
std::string toCsv(const Evaluation& ev);

// CSV pieces shared with the batch. A field is quoted only when it must be.
void appendCsvField(std::string& out, std::string_view field);
void appendInputsHeader(std::string& out);
// The result columns, then Error and Message; every column starts with a comma.
void appendResultsHeader(std::string& out);
// Columns of stages not reached stay empty.
void appendResultColumns(std::string& out, const RentBuyResults& r, const Failure* failure);

} // namespace hw::cli
