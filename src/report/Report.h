#pragma once

// The printable report of one comparison. A summary first, for a reader who sees nothing else:
// the scenario's name and notes, the net-worth answer, the break-even rent, the chance from the
// simulation, and how the classic answer becomes the net-worth one. Then the values entered, the
// results, the verdict and the break-even year with the cost chart, the year-by-year schedule,
// then the net-worth comparison for the same values and the assumptions given, with its yearly
// table; what would have to be true for buying to come out ahead (the flip points in the
// sensitivity view's words, its tornado and its map); and how likely buying is to come out ahead
// (the simulation's settings and verdict, its fan chart and its figures by year). A table longer
// than a page goes on over further pages.

#include "MonteCarlo.h"
#include "NetWorth.h"
#include "NetWorthBridge.h"
#include "Sensitivity.h"
#include "YearlySchedule.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QLocale;
class QPagedPaintDevice;
class QPrinter;

namespace hw {

class Report {
    Q_DECLARE_TR_FUNCTIONS(hw::Report)

public:
    // Runs the comparison, the schedule, the net-worth comparison, its flip points, tornado and
    // map, and the simulation with the settings given (on every processor, here and now; its
    // figures depend only on the inputs and the seed, so they are the uncertainty view's). The
    // comparison's EMathError passes through to the caller. A schedule too long to show, or
    // values or settings that a part cannot use, leave that part of the report saying why.
    explicit Report(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions = {},
                    const MonteCarloSettings& monteCarlo = {});

    // The comparison the caller last ran stopped early, so these figures are from the last one
    // that worked; the report says so.
    void setFromLastWorkingComparison(bool fromLastWorking) { m_fromLastWorking = fromLastWorking; }
    // The net-worth pages in today's dollars, at the Inflation assumption (TodaysMoney.h): every
    // figure of net worth, the bridge, the tornado, the map and the simulation's percentiles.
    // The classic pages stay as paid. Call before writing or printing.
    void setTodaysMoney(bool on);
    bool todaysMoney() const { return m_todaysMoney; }
    // "Amounts in today's dollars, ..." for the net-worth pages; empty for nominal money.
    QString moneyNote() const;
    // The classic comparison's savings as the summary shows them beside the waterfall, in the
    // waterfall's money: in today's dollars they are divided by the rise of prices over the
    // horizon, as the waterfall's first bar is. The classic page keeps them as paid.
    double classicSavingsShown() const;

    // When the report was made, shown on every page; the time of construction unless set.
    void setCreated(const QDateTime& created) { m_created = created; }
    // The scenario the figures are of, named on the summary page with its notes; none unless set.
    void setScenario(const QString& name, const QString& notes);

    // Writes the report as a PDF on the paper given; on failure returns false and errorString()
    // says why, and the file at path is left as it was.
    bool writePdf(const QString& path, QPageSize::PageSizeId paper);
    // The same on the locale's paper.
    bool writePdf(const QString& path);
    // Prints on the printer's own paper.
    void print(QPrinter& printer) const;
    const QString& errorString() const { return m_error; }

    // Letter in the countries that use it, A4 everywhere else.
    static QPageSize::PageSizeId paperFor(const QLocale& locale);

    const RentBuyInputs& inputs() const { return m_inputs; }
    const RentBuyResults& results() const { return m_results; }
    const std::vector<YearlyRow>& schedule() const { return m_rows; }
    // Why there is no schedule, e.g. for more years than it can show; empty when there is one.
    const QString& scheduleProblem() const { return m_scheduleProblem; }
    const NetWorthAssumptions& assumptions() const { return m_assumptions; }
    const std::optional<NetWorthResult>& netWorth() const { return m_netWorth; }
    // Why there are no net-worth figures; empty when there are.
    const QString& netWorthProblem() const { return m_netWorthProblem; }

    // The steps from the classic answer to the net-worth one; none without net-worth figures.
    const std::optional<NetWorthBridge>& bridge() const { return m_bridge; }
    // Whether the horizon goes past the loan's term, so that the bridge has that step too.
    bool bridgePastTerm() const { return m_inputs.YearsUntilSell > m_inputs.TermInYears; }

    const QString& scenarioName() const { return m_scenarioName; }
    const QString& scenarioNotes() const { return m_scenarioNotes; }

    const std::optional<SensitivityResult>& sensitivity() const { return m_sensitivity; }
    const std::optional<AdvantageMap>& advantageMap() const { return m_map; }
    // The answer and the flip points in words, in the order the sensitivity view reads them;
    // empty without figures.
    QStringList sensitivitySentences() const;
    // Why there are no flip points, tornado and map; empty when there are.
    const QString& sensitivityProblem() const { return m_sensitivityProblem; }

    const MonteCarloSettings& monteCarloSettings() const { return m_monteCarloSettings; }
    const std::optional<MonteCarloResult>& monteCarlo() const { return m_monteCarlo; }
    // Why there are no chances; empty when there are.
    const QString& monteCarloProblem() const { return m_monteCarloProblem; }

    bool fromLastWorkingComparison() const { return m_fromLastWorking; }
    const QDateTime& created() const { return m_created; }

private:
    // Returns the pages drawn, 0 when the device cannot be painted on.
    int paint(QPagedPaintDevice& device) const;

    RentBuyInputs m_inputs;
    RentBuyResults m_results;
    std::vector<YearlyRow> m_rows;
    QString m_scheduleProblem;
    NetWorthAssumptions m_assumptions;
    std::optional<NetWorthResult> m_netWorth;
    QString m_netWorthProblem;
    std::optional<NetWorthBridge> m_bridge;
    std::optional<SensitivityResult> m_sensitivity;
    std::optional<AdvantageMap> m_map;
    QString m_sensitivityProblem;
    MonteCarloSettings m_monteCarloSettings;
    std::optional<MonteCarloResult> m_monteCarlo;
    QString m_monteCarloProblem;
    bool m_fromLastWorking = false;
    bool m_todaysMoney = false;
    // The figures as paid while m_todaysMoney holds them in today's dollars.
    struct Figures {
        std::optional<NetWorthResult> NetWorth;
        std::optional<NetWorthBridge> Bridge;
        std::optional<SensitivityResult> Sensitivity;
        std::optional<AdvantageMap> Map;
        std::optional<MonteCarloResult> MonteCarlo;
    };
    Figures m_nominal;
    QDateTime m_created;
    QString m_scenarioName;
    QString m_scenarioNotes;
    QString m_error;
};

} // namespace hw
