#include "Report.h"

#include "InputProblemText.h"
#include "SensitivityInputs.h"

#include "MathErrors.h"
#include "PaperChoice.h"
#include "ReportPainter.h"
#include "ReportPdf.h"
#include "SensitivitySentences.h"

#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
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

QStringList Report::sensitivitySentences() const {
    if (!m_sensitivity)
        return {};
    const SensitivityResult& r = *m_sensitivity;
    QStringList sentences{advantageSentence(r.Advantage, m_inputs.YearsUntilSell) +
                          tr(" What would have to be true:")};
    for (std::size_t k = 0; k < FlipSentenceOrder.size(); ++k) {
        sentences << flipPointSentence(FlipSentenceOrder[k], r.Flip, m_inputs, m_assumptions,
                                       r.Advantage);
        if (k == 0)
            sentences << minimumYearsSentence(r.Flip.MinimumYears);
    }
    // The household's income turns the answer only through the Federal tax model's returns.
    if (r.FederalTaxes && std::find(FlipSentenceOrder.begin(), FlipSentenceOrder.end(),
                                    FlipInput::HouseholdIncome) == FlipSentenceOrder.end())
        sentences << flipPointSentence(FlipInput::HouseholdIncome, r.Flip, m_inputs, m_assumptions,
                                       r.Advantage);
    for (const AssumptionFlipPoint& flip : r.More)
        sentences << assumptionFlipSentence(flip, m_inputs, m_assumptions, r.Advantage);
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
