#include "Report.h"

#include "InputProblemText.h"
#include "SensitivityInputs.h"

#include "MathErrors.h"
#include "ReportPainter.h"
#include "ReportPdf.h"
#include "SensitivitySentences.h"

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
    } catch (const std::length_error& error) {
        m_scheduleProblem = QString::fromUtf8(error.what()) + QLatin1Char('.');
    }
    try {
        m_netWorth = hw::netWorth(inputs, assumptions);
    } catch (const InputRefused& error) {
        m_netWorthProblem = problemText(error.problem(), InputNaming::Caption);
    } catch (const std::invalid_argument& error) {
        m_netWorthProblem = QString::fromUtf8(error.what());
    } catch (const EMathError& error) {
        m_netWorthProblem = QStringLiteral("These values give no net-worth figures (%1).")
                                .arg(QString::fromUtf8(error.what()));
    }
    if (!m_netWorth) {
        m_sensitivityProblem = m_netWorthProblem;
        m_monteCarloProblem = m_netWorthProblem;
        return;
    }
    const auto beyond = [](const EMathError& error) {
        return QStringLiteral("These inputs take the figures beyond what can be worked out (%1).")
            .arg(QString::fromUtf8(error.what()));
    };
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
                          QStringLiteral(" What would have to be true:")};
    for (std::size_t k = 0; k < FlipSentenceOrder.size(); ++k) {
        sentences << flipPointSentence(FlipSentenceOrder[k], r.Flip, m_inputs, m_assumptions,
                                       r.Advantage);
        if (k == 0)
            sentences << minimumYearsSentence(r.Flip.MinimumYears);
    }
    for (const AssumptionFlipPoint& flip : r.More)
        sentences << assumptionFlipSentence(flip, m_inputs, m_assumptions, r.Advantage);
    return sentences;
}

QPageSize::PageSizeId Report::paperFor(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                   : QPageSize::A4;
}

bool Report::writePdf(const QString& path) {
    return writeReportPdf(
               path, {QStringLiteral("Hearthwise report")},
               [this](QPagedPaintDevice& device, int) { return paint(device); }, m_error) > 0;
}

void Report::print(QPrinter& printer) const {
    printer.setDocName(QStringLiteral("Hearthwise report"));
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
