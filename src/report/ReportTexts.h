#pragma once

// The words and figures of the report: money and rates as the main window writes them, the
// net-worth page's sentences, and the cells of its tables by year.

#include "InputCatalogue.h"
#include "MonteCarlo.h"
#include "NetWorth.h"
#include "RentBuy.h"
#include "ReportTable.h"
#include "YearlySchedule.h"

#include <QString>

#include <utility>
#include <vector>

class QLocale;

namespace hw {

// The main window's money picture: the minus sign before the currency sign.
QString money(const QLocale& locale, double value);
QString rate(const QLocale& locale, double value);
// The classic inputs as the report lists them, each captioned with its unit; the tax rate is
// the number the comparison used.
std::vector<std::pair<QString, QString>> enteredInputs(const QLocale& locale,
                                                       const RentBuyInputs& inputs);
// An assumption with its unit: "5%", "$100.00 a month".
QString assumptionText(const QLocale& locale, const InputInfo& info, double value);

QString netWorthHeadline(const QLocale& locale, const NetWorthResult& r, int32_t years);
QString breakEvenRentSentence(const QLocale& locale, const NetWorthResult& r);
QString netWorthBreakEvenSentence(const NetWorthResult& r);
// Where the classic comparison on the first page and the net-worth one disagree, and why; empty
// where they agree.
QString verdictsCompared(const RentBuyResults& classic, const NetWorthResult& r);

ReportTable scheduleTable(const std::vector<YearlyRow>& rows, const QLocale& locale);
ReportTable netWorthTable(const std::vector<NetWorthYear>& years, const QLocale& locale);
// The simulation's figures by year: the chance that buying is ahead and the spread of its
// advantage.
ReportTable chanceTable(const std::vector<MonteCarloYear>& years, const QLocale& locale);

} // namespace hw
