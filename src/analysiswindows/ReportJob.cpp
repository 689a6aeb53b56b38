/*
 * Computes a report from a request on construction, then sets its money basis, origin and
 * scenario, so that writePdf and print can both draw from the same finished figures.
 */
#include "ReportJob.h"

#include <QPrintDialog>
#include <QPrinter>

namespace hw {

ReportJob::ReportJob(const ReportRequest& request)
    : m_report(request.Inputs, request.NetWorth, request.MonteCarlo) {
    m_report.setTodaysMoney(request.TodaysMoney);
    m_report.setFromLastWorkingComparison(request.FromLastWorkingComparison);
    m_report.setScenario(request.ScenarioName, request.ScenarioNotes);
}

bool ReportJob::writePdf(const QString& path, QPageSize::PageSizeId paper) {
    return m_report.writePdf(path, paper);
}

QString ReportJob::errorString() const {
    return m_report.errorString();
}

void ReportJob::print(QWidget* parent, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrintReport"));
    dialog.setWindowTitle(title);
    // The dialog writes the user's choices into the printer, which the report then uses;
    // cancelling prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        m_report.print(printer);
}

} // namespace hw
