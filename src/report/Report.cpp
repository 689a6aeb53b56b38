#include "Report.h"

#include "InputProblemText.h"
#include "SensitivityInputs.h"

#include "MathErrors.h"
#include "PaperChoice.h"
#include "ReportPainter.h"
#include "ReportPdf.h"
#include "SensitivitySentences.h"
#include "TodaysMoney.h"

#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <stdexcept>
#include <utility>

namespace hw {

Report::Report(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
               const MonteCarloSettings& monteCarlo)
    : m_inputs(inputs), m_results(compareRentBuy(inputs)), m_assumptions(assumptions),
      m_monteCarloSettings(monteCarlo), m_created(QDateTime::currentDateTime()) {
    try {
        m_rows = yearlySchedule(inputs);
    } catch (const std::length_error&) {
        m_scheduleProblem = tr("A schedule of %1 years is longer than the %2 years it can show.")
                                .arg(m_results.YearsCompared)
                                .arg(MaxScheduleYears);
    }
    try {
        m_netWorth = hw::netWorth(inputs, assumptions);
    } catch (const InputRefused& error) {
        m_netWorthProblem = problemText(error.problem(), InputNaming::Caption);
    } catch (const std::invalid_argument& error) {
        m_netWorthProblem = QString::fromUtf8(error.what());
    } catch (const EMathError& error) {
        m_netWorthProblem =
            tr("These values give no net-worth figures (%1).").arg(QString::fromUtf8(error.what()));
    }
    if (!m_netWorth) {
        m_sensitivityProblem = m_netWorthProblem;
        m_monteCarloProblem = m_netWorthProblem;
        return;
    }
    const auto beyond = [](const EMathError& error) {
        return tr("These inputs take the figures beyond what can be worked out (%1).")
            .arg(QString::fromUtf8(error.what()));
    };
    try {
        m_bridge = netWorthBridge(inputs, assumptions);
    } catch (const std::invalid_argument&) {
        // The net-worth comparison ran, so only arithmetic at the edge of a double gets here;
        // the summary then goes without its bridge.
    } catch (const EMathError&) {
    }
    try {
        SensitivityResult sensitivity =
            hw::sensitivity(inputs, assumptions, flipRequests(inputs, assumptions));
        m_map = hw::advantageMap(inputs, assumptions, 0);
        m_sensitivity = std::move(sensitivity);
    } catch (const InputRefused& error) {
        m_sensitivityProblem = problemText(error.problem(), InputNaming::Caption);
    } catch (const std::invalid_argument& error) {
        m_sensitivityProblem = QString::fromUtf8(error.what());
    } catch (const EMathError& error) {
        m_sensitivityProblem = beyond(error);
    }
    try {
        MonteCarloControl control;
        control.Threads = 0;
        m_monteCarlo = runMonteCarlo(inputs, assumptions, monteCarlo, control);
    } catch (const InputRefused& error) {
        m_monteCarloProblem = problemText(error.problem(), InputNaming::Caption);
    } catch (const std::invalid_argument& error) {
        m_monteCarloProblem = QString::fromUtf8(error.what());
    } catch (const EMathError& error) {
        m_monteCarloProblem = beyond(error);
    }
}

void Report::setTodaysMoney(bool on) {
    if (on == m_todaysMoney)
        return;
    m_todaysMoney = on;
    // Deflating and back again would not give the same bits, so the figures as paid are kept.
    if (!on) {
        m_netWorth = std::move(m_nominal.NetWorth);
        m_bridge = std::move(m_nominal.Bridge);
        m_sensitivity = std::move(m_nominal.Sensitivity);
        m_map = std::move(m_nominal.Map);
        m_monteCarlo = std::move(m_nominal.MonteCarlo);
        return;
    }
    m_nominal = {m_netWorth, m_bridge, m_sensitivity, m_map, m_monteCarlo};
    const TodaysMoney money(m_assumptions.Inflation);
    const int32_t horizon = netWorthHorizon(m_inputs, m_assumptions);
    if (m_netWorth)
        m_netWorth = inTodaysMoney(std::move(*m_netWorth), money);
    if (m_bridge)
        m_bridge = inTodaysMoney(*m_bridge, money, horizon);
    if (m_sensitivity)
        m_sensitivity = inTodaysMoney(std::move(*m_sensitivity), money, horizon,
                                      horizon - m_inputs.YearsUntilSell);
    if (m_map)
        m_map = inTodaysMoney(std::move(*m_map), money, horizon);
    if (m_monteCarlo)
        m_monteCarlo = inTodaysMoney(std::move(*m_monteCarlo), money);
}

QString Report::moneyNote() const {
    if (!m_todaysMoney)
        return {};
    return tr("Amounts in today's dollars: each year's divided by the rise of prices since the "
              "purchase, at %1 % inflation a year.")
        .arg(QLocale().toString(m_assumptions.Inflation, 'g', QLocale::FloatingPointShortest));
}

double Report::classicSavingsShown() const {
    if (!m_todaysMoney)
        return m_results.TotalSavings;
    return TodaysMoney(m_assumptions.Inflation)
        .atYearEnd(m_results.TotalSavings, netWorthHorizon(m_inputs, m_assumptions));
}

QStringList Report::sensitivitySentences() const {
    if (!m_sensitivity)
        return {};
    const SensitivityResult& r = *m_sensitivity;
    QStringList sentences{advantageSentence(r.Advantage, netWorthHorizon(m_inputs, m_assumptions)) +
                          tr(" What would have to be true:")};
    // The Sensitivity tab's lines, in its order.
    for (const FlipLine& line : flipLines(r, m_inputs, m_assumptions))
        sentences << line.Text;
    return sentences;
}

void Report::setScenario(const QString& name, const QString& notes) {
    m_scenarioName = name;
    m_scenarioNotes = notes;
}

QPageSize::PageSizeId Report::paperFor(const QLocale& locale) {
    return PaperChoice::forLocale(locale);
}

bool Report::writePdf(const QString& path, QPageSize::PageSizeId paper) {
    ReportPdfSetup setup;
    setup.Title = tr("Hearthwise report");
    setup.Paper = paper;
    return writeReportPdf(
               path, setup, [this](QPagedPaintDevice& device, int) { return paint(device); },
               m_error) > 0;
}

bool Report::writePdf(const QString& path) {
    return writePdf(path, paperFor(QLocale()));
}

void Report::print(QPrinter& printer) const {
    printer.setDocName(tr("Hearthwise report"));
    paint(printer);
}

int Report::paint(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int pages = ReportPainter(*this, device, painter).paint();
    return painter.end() ? pages : 0;
}

} // namespace hw
