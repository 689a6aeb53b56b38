#pragma once

// The comparison year by year, beside the main window: a chart of what renting and buying have
// cost by the end of each year, and the schedule as a table. The window recomputes from the
// inputs it is given, so it follows every completed comparison of the main window; the report
// draws the same chart and table texts.

#include "CostChart.h"
#include "ScheduleModel.h"
#include "YearlySchedule.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTableView;

namespace hw {

class ChartView;

class YearByYearWindow : public QWidget {
    Q_OBJECT
public:
    explicit YearByYearWindow(QWidget* parent = nullptr);

    using QWidget::update;
    // Recomputes chart, table and status line. A schedule that cannot be computed leaves chart
    // and table as they were and says why in the status line; nothing is thrown.
    void update(const hw::RentBuyInputs& inputs);
    // The main window's comparison stopped early: the figures stay, the status line says so.
    void lastComparisonFailed();
    // A remark of the main window's in the status line, e.g. why no figures could be shown.
    void showNotice(const QString& text);
    // Puts the whole table, in its current order, on the clipboard as tab-separated text.
    void copyToClipboard() const;

    bool hasFigures() const { return m_hasFigures; }
    std::optional<int32_t> breakEven() const { return m_breakEven; }
    QString statusText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitColumns();

    CostChart* m_chart = nullptr;
    QTableView* m_table = nullptr;
    ScheduleModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    ChartView* m_chartView = nullptr;

    bool m_hasFigures = false;
    bool m_columnsStale = false;
    std::optional<int32_t> m_breakEven;
};

} // namespace hw
