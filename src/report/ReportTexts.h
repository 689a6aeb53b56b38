#pragma once

// The words and figures of the report: money and rates as the main window writes them, the
// summary's and the net-worth page's sentences, and the cells of its tables by year.

#include "BridgeSteps.h"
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

// Money to the cent as the windows write it (formatMoney()): "$1,200.00", "$1.200,00".
QString money(const QLocale& locale, double value);
// Whole dollars as the windows write them, grouped by threes, for headlines, where cents would
// claim a precision the assumptions do not have.
QString wholeMoney(const QLocale& locale, double value);
QString rate(const QLocale& locale, double value);
// A percentage as the windows write it: "5 %", "4.668 %".
QString percentText(const QLocale& locale, double value);
// The classic inputs as the report lists them, each captioned with its unit; the tax rate is
// the number the comparison used.
std::vector<std::pair<QString, QString>> enteredInputs(const QLocale& locale,
                                                       const RentBuyInputs& inputs);
// The classic comparison's heading, verdict caption and summary line in the main window's words:
// "Comparison of Renting vs. Buying After 8 Years", "Total Saved by BUYING", "Summary:  In this
// scenario, BUYING saves you money." (empty for a toss-up).
QString classicHeading(const RentBuyResults& classic);
QString classicCaption(const RentBuyResults& classic);
QString classicSummary(const RentBuyResults& classic);

// An assumption with its unit: "5 %", "$100.00 a month", "7 years".
QString assumptionText(const QLocale& locale, const InputInfo& info, double value);

// "After 8 years, renting leaves you $46,604 better off.", in whole dollars.
QString netWorthHeadline(const QLocale& locale, const NetWorthResult& r, int32_t years);
// "Buying comes out ahead at a rent above $1,132.68 a month.", the rent to `decimals` places.
QString breakEvenRentSentence(const QLocale& locale, const NetWorthResult& r, int decimals = 2);
QString netWorthBreakEvenSentence(const NetWorthResult& r);

// The classic verdict labelled as the costs-only view, in whole dollars: "Costs only (the classic
// comparison): buying saves $20,329 over 8 years."
QString costsOnlyVerdict(const QLocale& locale, const RentBuyResults& classic);
// What the classic page counts and leaves out, pointing to the net-worth answer when there is
// one (`netWorth`, over `years`).
QString costsOnlyNote(const QLocale& locale, const NetWorthResult* netWorth, int32_t years);
// A step of the bridge as its table shows it, to the cent with the sign always written.
QString bridgeFigure(const QLocale& locale, const BridgeStep& step);

ReportTable scheduleTable(const std::vector<YearlyRow>& rows, const QLocale& locale);
ReportTable netWorthTable(const std::vector<NetWorthYear>& years, const QLocale& locale);
// The simulation's figures by year: the chance that buying is ahead and the spread of its
// advantage.
ReportTable chanceTable(const std::vector<MonteCarloYear>& years, const QLocale& locale);

} // namespace hw
