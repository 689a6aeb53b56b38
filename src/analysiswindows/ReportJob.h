#pragma once

// A report made for the main window, to be saved as a PDF or printed.

#include "AnalysisWindows.h"
#include "Report.h"

namespace hw {

class ReportJob : public AnalysisReport {
public:
    // Runs everything the report shows; the comparison's EMathError passes through.
    explicit ReportJob(const ReportRequest& request);

    bool writePdf(const QString& path, QPageSize::PageSizeId paper) override;
    QString errorString() const override;
    void print(QWidget* parent, const QString& title) override;

private:
    Report m_report;
};

} // namespace hw
