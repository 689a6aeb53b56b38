#pragma once

// What would have to be true for buying to come out ahead: for the net-worth comparison at the
// given inputs, the value of each of five inputs (six under the Federal tax model, which adds the
// household's income) at which the answer flips and the shortest stay
// from which buying stays ahead, in words; the tornado of ten inputs moved down and up; and the
// map of the advantage over home appreciation by investment return.
//
// The figures are exact and take a few milliseconds, so they are worked out on the interface
// thread; while the view is hidden (another tab is showing) new inputs are only kept, and the
// figures follow when it is shown. Inputs the engine refuses leave the figures as they were,
// greyed, and the status line says why.

#include "NetWorth.h"
#include "RentBuy.h"
#include "Sensitivity.h"
#include "SensitivitySentences.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace hw {

class AdvantageMapWidget;
class TornadoChart;

class SensitivityView : public QWidget {
    Q_OBJECT
public:
    // The help file's context number of the view's topic.
    static constexpr int HelpContext = 15100;

    explicit SensitivityView(QWidget* parent = nullptr);

    // The money of the advantage, the tornado and the map in today's dollars, at the Inflation
    // assumption; the flip points are inputs and stay.
    void setTodaysMoney(bool on);
    bool todaysMoney() const { return m_todaysMoney; }

    // The figures worked out, in nominal money; none before the first inputs the engine accepted.
    const std::optional<SensitivityResult>& result() const { return m_result; }
    const std::optional<AdvantageMap>& map() const { return m_map; }
    // The inputs of the figures shown.
    const std::optional<RentBuyInputs>& inputs() const { return m_shownInputs; }
    // Whether the figures belong to the latest inputs.
    bool isCurrent() const { return m_current; }

    QString sentence(FlipInput input) const;
    // The sentences of the other assumptions' flip points, in catalogue order.
    QStringList moreSentences() const;
    QString minimumYearsText() const;
    QString statusText() const;

    TornadoChart* tornadoChart() const { return m_tornado; }
    AdvantageMapWidget* advantageMap() const { return m_mapWidget; }

public slots:
    // The inputs to explore; the figures are recomputed now if the view is showing, else when it
    // is next shown.
    void setInputs(const hw::RentBuyInputs& inputs, const hw::NetWorthAssumptions& assumptions);

signals:
    // New figures are on screen.
    void refreshed();
    // The Help button was pressed: the window shows the topic with this context number.
    void helpRequested(int contextNumber);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void showFigures();
    void showMoreFlips(const std::vector<FlipLine>& lines);
    // The fixed line's label by its name (FixedFlipLine), or null for another.
    QLabel* fixedLine(const QString& name) const;

    QLabel* m_advantage = nullptr;
    // The lines every result has (fixedFlipLines()), in the order they are read.
    std::vector<QLabel*> m_lines;
    // The flip points of the loan-and-life assumptions in play, one label each, made anew when
    // the set of them changes.
    QVBoxLayout* m_moreFlipsLayout = nullptr;
    std::vector<QLabel*> m_moreFlips;
    TornadoChart* m_tornado = nullptr;
    AdvantageMapWidget* m_mapWidget = nullptr;
    QLabel* m_status = nullptr;

    std::optional<RentBuyInputs> m_inputs;
    NetWorthAssumptions m_assumptions;
    bool m_pending = false;
    bool m_current = false;
    std::optional<RentBuyInputs> m_shownInputs;
    NetWorthAssumptions m_shownAssumptions;
    std::optional<SensitivityResult> m_result;
    std::optional<AdvantageMap> m_map;
    bool m_todaysMoney = false;
};

} // namespace hw
