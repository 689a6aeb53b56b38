#pragma once

// The windows beyond the classic one and the report, as the main window opens them. They are
// built as a module of their own (src/analysiswindows), which the program loads the first time
// one of them is opened, so that it starts without the chart and printing libraries only they
// need; the main window knows them only through this interface and AnalysisLink.

#include "MonteCarlo.h"
#include "NetWorth.h"
#include "RentBuy.h"

#include <QPageSize>
#include <QString>
#include <QtPlugin>

#include <memory>
#include <optional>

class QWidget;

namespace hw {

class AnalysisLink;

// What a window shows when it opens, before it follows the main window.
struct AnalysisStart {
    // The inputs of the last completed comparison with the tax rate as the box shows it; none
    // when that text is no number.
    std::optional<RentBuyInputs> Inputs;
    // Their classic results; none when the inputs give no comparison.
    std::optional<RentBuyResults> Results;
    // Why there are no figures yet, shown in their place.
    QString Notice;
    NetWorthAssumptions Assumptions;
    MonteCarloSettings MonteCarlo;
    // The scenario the main window's title names, empty while none is open.
    QString ScenarioName;
    bool ScenarioModified = false;
};

// What a report is made of.
struct ReportRequest {
    RentBuyInputs Inputs;
    NetWorthAssumptions NetWorth;
    MonteCarloSettings MonteCarlo;
    bool TodaysMoney = false;
    // The figures are from the last comparison that worked, not from the fields as they stand.
    bool FromLastWorkingComparison = false;
    QString ScenarioName;
    QString ScenarioNotes;
};

class AnalysisReport {
public:
    virtual ~AnalysisReport() = default;
    // Leaves an existing file as it was when it fails; errorString() then says why.
    virtual bool writePdf(const QString& path, QPageSize::PageSizeId paper) = 0;
    virtual QString errorString() const = 0;
    // Asks over `parent`, in a dialog titled `title`, which printer to use, and prints unless
    // the user cancels.
    virtual void print(QWidget* parent, const QString& title) = 0;
};

class AnalysisWindows {
public:
    virtual ~AnalysisWindows() = default;

    // Each window is non-modal, owned by `parent`, and follows `link` from then on.
    virtual QWidget* makeYearByYear(AnalysisLink& link, const AnalysisStart& start,
                                    QWidget* parent) = 0;
    virtual QWidget* makeNetWorth(AnalysisLink& link, const AnalysisStart& start,
                                  QWidget* parent) = 0;
    virtual QWidget* makeCompareScenarios(AnalysisLink& link, const AnalysisStart& start,
                                          QWidget* parent) = 0;

    // Throws the engines' errors when the inputs give no comparison.
    virtual std::unique_ptr<AnalysisReport> makeReport(const ReportRequest& request) = 0;
    virtual bool hasPrinter() const = 0;
};

} // namespace hw

// The interface's name carries the program's version (set by the build), so that a module left
// from another version is refused rather than used.
Q_DECLARE_INTERFACE(hw::AnalysisWindows, HEARTHWISE_ANALYSISWINDOWS_IID)
