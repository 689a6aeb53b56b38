#pragma once

// The windows beyond the classic one and the report, made for the main window through
// AnalysisWindows: the module the program loads on first use is this class, and so is the
// static plugin the tests link in.

#include "AnalysisWindows.h"

#include <QObject>

namespace hw {

class AnalysisWindowsPlugin : public QObject, public AnalysisWindows {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HEARTHWISE_ANALYSISWINDOWS_IID)
    Q_INTERFACES(hw::AnalysisWindows)

public:
    QWidget* makeYearByYear(AnalysisLink& link, const AnalysisStart& start,
                            QWidget* parent) override;
    QWidget* makeNetWorth(AnalysisLink& link, const AnalysisStart& start, QWidget* parent) override;
    QWidget* makeCompareScenarios(AnalysisLink& link, const AnalysisStart& start,
                                  QWidget* parent) override;
    std::unique_ptr<AnalysisReport> makeReport(const ReportRequest& request) override;
    bool hasPrinter() const override;
};

} // namespace hw
