#pragma once

// The printable report of a comparison of scenarios: the sentence naming the best at the
// horizon, the inputs side by side with the differing rows marked, the classic and net-worth
// results, and the advantage of buying by year for each scenario. Tables longer than a page go on
// over further pages.

#include "ScenarioComparison.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

namespace hw {

class ComparisonReport {
    Q_DECLARE_TR_FUNCTIONS(hw::ComparisonReport)

public:
    explicit ComparisonReport(ScenarioComparison comparison);

    // When the report was made, shown on every page; the time of construction unless set.
    void setCreated(const QDateTime& created) { m_created = created; }

    // Writes the report as a PDF on the paper given, made whole in memory and then saved
    // atomically; on failure returns false, errorString() says why, and the file at path is left
    // as it was.
    bool writePdf(const QString& path, QPageSize::PageSizeId paper);
    // The same on the locale's paper.
    bool writePdf(const QString& path);
    const QString& errorString() const { return m_error; }
    // The pages the last writePdf() drew.
    int pageCount() const { return m_pages; }

    const ScenarioComparison& comparison() const { return m_comparison; }

private:
    // Returns the number of pages drawn, 0 when the device cannot be painted on.
    int paint(QPagedPaintDevice& device, int pageTotal) const;

    ScenarioComparison m_comparison;
    QDateTime m_created;
    QString m_error;
    int m_pages = 0;
};

} // namespace hw
