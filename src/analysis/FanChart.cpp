#include "FanChart.h"

#include "Accessibility.h"
#include "ChartStyle.h"
#include "NetWorthSentences.h"
#include "SensitivitySentences.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace hw {

namespace {

constexpr int Gap = 6;

QColor bandColour() {
    return chart::buyingColour();
}

QColor medianColour() {
    return chart::buyingColour().darker(140);
}

QColor fixedColour() {
    return QColor(0x55, 0x55, 0x55);
}

constexpr int BandAlpha = 70;

// Year labels every 1, 2, 5, 10, ... years, so that they do not crowd.
int yearStep(int years, double width, int labelWidth) {
    const int fit = std::max(1, int(width / std::max(labelWidth, 1)));
    for (int scale = 1;; scale *= 10) {
        for (int m : {1, 2, 5}) {
            if (years / (m * scale) < fit)
                return m * scale;
        }
        if (scale > 100000)
            return scale;
    }
}

} // namespace

struct FanChart::Layout {
    QRectF fan;    // the upper pane
    QRectF chance; // the lower pane
    chart::Scale money;
    double slot = 0; // width of one year

    double x(int index) const { return fan.left() + (index + 0.5) * slot; }
    double y(double value) const { return fan.bottom() - money.fraction(value) * fan.height(); }
    double chanceY(double share) const { return chance.bottom() - share * chance.height(); }
};

FanChart::FanChart(QWidget* parent) : MarkedChart(parent) {
    setObjectName(QStringLiteral("chtUncertaintyFan"));
    setIdleTip(tr("How the advantage of buying spreads when prices and returns wander, and how "
                  "often buying is ahead, year by year. Point at a year to read its figures."));
    Accessibility::makeChart(this, tr("Fan chart of the advantage by year"));
    Accessibility::describe(this, tr("No figures yet."));
}

void FanChart::setYears(const std::vector<MonteCarloYear>& years,
                        const std::vector<double>& fixedRates) {
    m_years = years;
    m_fixed = fixedRates.size() == years.size() ? fixedRates : std::vector<double>{};
    setMark(mark() && *mark() < int(m_years.size()) ? mark() : std::nullopt);
    update();
    describe();
}

void FanChart::describe() {
    // The year marked, else the last year, which sums up where the paths end.
    Accessibility::describe(this, m_years.empty()
                                      ? tr("No figures yet.")
                                      : yearText(mark().value_or(int(m_years.size()) - 1)));
}

void FanChart::clear() {
    m_years.clear();
    m_fixed.clear();
    setMark(std::nullopt);
    update();
    describe();
}

QColor FanChart::bandFill() const {
    QColor colour = chart::seriesColour(bandColour(), this);
    colour.setAlpha(BandAlpha);
    return colour;
}

QColor FanChart::medianLineColour() const {
    return chart::lineColour(medianColour(), this,
                             chart::over(bandFill(), chart::backgroundColour(this)));
}

QColor FanChart::fixedLineColour() const {
    return chart::lineColour(fixedColour(), this,
                             chart::over(bandFill(), chart::backgroundColour(this)));
}

QStringList FanChart::yearLines(int index) const {
    if (index < 0 || std::size_t(index) >= m_years.size())
        return {};
    const MonteCarloYear& y = m_years[std::size_t(index)];
    QStringList lines{tr("Year %1").arg(y.Year),
                      tr("Buying ahead in %1 of paths").arg(chanceText(y.ChanceBuyingAhead)),
                      tr("90th percentile: %1").arg(formatMoney(y.P90)),
                      tr("Median: %1").arg(formatMoney(y.P50)),
                      tr("10th percentile: %1").arg(formatMoney(y.P10))};
    if (!m_fixed.empty())
        lines << tr("At the fixed rates: %1").arg(formatMoney(m_fixed[std::size_t(index)]));
    return lines;
}

QSize FanChart::sizeHint() const {
    return QSize(640, 420);
}

QSize FanChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return QSize(320, 14 * line);
}

FanChart::Layout FanChart::layout() const {
    Layout l;
    const QFontMetrics fm = fontMetrics();
    double low = 0;
    double high = 0;
    for (const MonteCarloYear& y : m_years) {
        low = std::min({low, y.P10, y.P50});
        high = std::max({high, y.P90, y.P50});
    }
    for (double v : m_fixed) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    l.money = chart::niceScale(low, high, 5);
    int labelWidth = fm.horizontalAdvance(QStringLiteral("100 %"));
    const int decimals = chart::stepDecimals(l.money.Step);
    for (double tick : l.money.ticks())
        labelWidth =
            std::max(labelWidth, fm.horizontalAdvance(formatMoney(tick, QLocale(), decimals)));

    // The money axis's title stands turned beside its labels.
    const double left = Gap + fm.height() + Gap + labelWidth + Gap;
    const double right = width() - 2 * Gap;
    const double top = fm.height() + 2 * Gap;
    const double bottom = height() - (fm.height() + Gap + fm.height() + Gap);
    const double total = std::max(40.0, bottom - top);
    const double chanceHeight = std::max(3.0 * fm.height(), total * 0.26);
    const double caption = fm.height() + Gap;
    l.fan =
        QRectF(QPointF(left, top), QPointF(std::max(left + 10, right),
                                           top + std::max(20.0, total - chanceHeight - caption)));
    l.chance = QRectF(QPointF(left, l.fan.bottom() + caption),
                      QPointF(l.fan.right(), std::max(l.fan.bottom() + caption + 10, bottom)));
    l.slot = m_years.empty() ? 0 : l.fan.width() / double(m_years.size());
    return l;
}

double FanChart::yearX(int index) const {
    return layout().x(index);
}

std::optional<int> FanChart::yearAt(const QPointF& pos) const {
    if (m_years.empty())
        return std::nullopt;
    const Layout l = layout();
    if (pos.x() < l.fan.left() || pos.x() > l.fan.right() || pos.y() < l.fan.top() ||
        pos.y() > l.chance.bottom())
        return std::nullopt;
    const int index = int((pos.x() - l.fan.left()) / l.slot);
    return std::clamp(index, 0, int(m_years.size()) - 1);
}

QString FanChart::yearText(int index) const {
    if (index < 0 || std::size_t(index) >= m_years.size())
        return QString();
    const MonteCarloYear& y = m_years[std::size_t(index)];
    QString text = tr("Year %1: buying ahead in %2 of paths. Advantage of buying: "
                      "10th percentile %3, median %4, 90th percentile %5")
                       .arg(y.Year)
                       .arg(chanceText(y.ChanceBuyingAhead), formatMoney(y.P10), formatMoney(y.P50),
                            formatMoney(y.P90));
    if (!m_fixed.empty())
        text += tr("; at the fixed rates %1").arg(formatMoney(m_fixed[std::size_t(index)]));
    return text + QLatin1Char('.');
}

void FanChart::keyPressEvent(QKeyEvent* event) {
    const int last = int(m_years.size()) - 1;
    if (last < 0 || !plainKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    int index = mark().value_or(-1);
    switch (event->key()) {
    case Qt::Key_Right:
        index = mark() ? std::min(index + 1, last) : 0;
        break;
    case Qt::Key_Left:
        index = mark() ? std::max(index - 1, 0) : last;
        break;
    case Qt::Key_Home:
        index = 0;
        break;
    case Qt::Key_End:
        index = last;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    setMark(index);
    const Layout l = layout();
    QToolTip::showText(mapToGlobal(QPointF(l.x(index), l.fan.top()).toPoint()), toolTip(), this);
}

void FanChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor text = chart::textColour(this);
    const QFontMetrics fm = fontMetrics();
    if (!isEnabled())
        painter.setOpacity(0.45);
    chart::drawFocusFrame(painter, this);
    if (m_years.empty()) {
        painter.setPen(text);
        painter.drawText(rect(), Qt::AlignCenter, tr("No figures yet"));
        return;
    }
    const Layout l = layout();
    const int n = int(m_years.size());
    const QColor band = bandFill();
    const QColor median = medianLineColour();
    const QColor fixed = fixedLineColour();

    // Money grid and labels.
    const int decimals = chart::stepDecimals(l.money.Step);
    for (double tick : l.money.ticks()) {
        const double y = l.y(tick);
        painter.setPen(QPen(chart::gridColour(this), 1));
        painter.drawLine(QPointF(l.fan.left(), y), QPointF(l.fan.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(0, y - fm.height() / 2.0, l.fan.left() - Gap, fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter, formatMoney(tick, QLocale(), decimals));
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    if (n == 1) {
        // One year: the band as a box and the lines as ticks across it.
        const MonteCarloYear& y = m_years.front();
        const double half = l.slot * 0.2;
        const double x = l.x(0);
        painter.fillRect(QRectF(QPointF(x - half, l.y(y.P90)), QPointF(x + half, l.y(y.P10))),
                         band);
        painter.setPen(QPen(median, 2));
        painter.drawLine(QPointF(x - half, l.y(y.P50)), QPointF(x + half, l.y(y.P50)));
        if (!m_fixed.empty()) {
            painter.setPen(QPen(fixed, 1.5, Qt::DashLine));
            painter.drawLine(QPointF(x - half, l.y(m_fixed[0])),
                             QPointF(x + half, l.y(m_fixed[0])));
        }
    } else {
        QPainterPath fill;
        fill.moveTo(l.x(0), l.y(m_years[0].P90));
        for (int i = 1; i < n; ++i)
            fill.lineTo(l.x(i), l.y(m_years[std::size_t(i)].P90));
        for (int i = n - 1; i >= 0; --i)
            fill.lineTo(l.x(i), l.y(m_years[std::size_t(i)].P10));
        fill.closeSubpath();
        painter.fillPath(fill, band);

        QPolygonF medianLine;
        for (int i = 0; i < n; ++i)
            medianLine << QPointF(l.x(i), l.y(m_years[std::size_t(i)].P50));
        painter.setPen(QPen(median, 2.5));
        painter.drawPolyline(medianLine);

        if (!m_fixed.empty()) {
            QPolygonF fixedLine;
            for (int i = 0; i < n; ++i)
                fixedLine << QPointF(l.x(i), l.y(m_fixed[std::size_t(i)]));
            painter.setPen(QPen(fixed, 2, Qt::DashLine));
            painter.drawPolyline(fixedLine);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(text, 1));
    painter.drawLine(QPointF(l.fan.left(), l.y(0)), QPointF(l.fan.right(), l.y(0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(l.fan);

    // Chance pane.
    painter.setPen(text);
    painter.drawText(QRectF(l.chance.left(), l.chance.top() - fm.height() - Gap / 2.0,
                            l.chance.width(), fm.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Chance that buying is ahead at the year's end"));
    for (double share : {0.0, 0.5, 1.0}) {
        const double y = l.chanceY(share);
        painter.drawText(QRectF(0, y - fm.height() / 2.0, l.chance.left() - Gap, fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QLocale().toString(share * 100, 'f', 0) + QStringLiteral(" %"));
    }
    const double barWidth = std::max(1.0, l.slot * 0.7);
    for (int i = 0; i < n; ++i) {
        const double share = std::clamp(m_years[std::size_t(i)].ChanceBuyingAhead, 0.0, 1.0);
        const QColor colour = chart::seriesColour(
            share >= 0.5 ? chart::buyingColour() : chart::rentingColour(), this);
        painter.fillRect(QRectF(QPointF(l.x(i) - barWidth / 2, l.chanceY(share)),
                                QPointF(l.x(i) + barWidth / 2, l.chance.bottom())),
                         colour);
    }
    painter.setPen(QPen(text, 1, Qt::DashLine));
    painter.drawLine(QPointF(l.chance.left(), l.chanceY(0.5)),
                     QPointF(l.chance.right(), l.chanceY(0.5)));
    painter.setPen(text);
    painter.drawRect(l.chance);

    // Years along the bottom.
    const int labelWidth = fm.horizontalAdvance(QString::number(m_years.back().Year)) + 3 * Gap;
    const int step = yearStep(n, l.fan.width(), labelWidth);
    for (int i = 0; i < n; ++i) {
        const int year = m_years[std::size_t(i)].Year;
        if (year % step != 0)
            continue;
        const double x = l.x(i);
        painter.drawLine(QPointF(x, l.chance.bottom()), QPointF(x, l.chance.bottom() + 3));
        const QString label = QString::number(year);
        const double w = fm.horizontalAdvance(label);
        painter.drawText(QRectF(x - w / 2 - 2, l.chance.bottom() + 3, w + 4, fm.height()),
                         Qt::AlignCenter, label);
    }
    painter.drawText(
        QRectF(l.fan.left(), height() - fm.height() - Gap / 2.0, l.fan.width(), fm.height()),
        Qt::AlignCenter, tr("Year"));

    // The money axis's title, turned to run up beside its labels.
    painter.save();
    painter.translate(Gap, l.fan.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-l.fan.height() / 2, 0, l.fan.height(), fm.height()), Qt::AlignCenter,
                     tr("Advantage of buying"));
    painter.restore();

    if (mark()) {
        const int i = *mark();
        const double x = l.x(i);
        QColor guide = text;
        guide.setAlpha(120);
        painter.setPen(QPen(guide, 1, Qt::DotLine));
        painter.drawLine(QPointF(x, l.fan.top()), QPointF(x, l.chance.bottom()));
        // The year's points on its lines, ringed in the background's colour so they stand out.
        painter.setRenderHint(QPainter::Antialiasing, true);
        const MonteCarloYear& y = m_years[std::size_t(i)];
        const auto dot = [&](double value, const QColor& colour) {
            painter.setPen(QPen(chart::backgroundColour(this), 1.5));
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(x, l.y(value)), 4.5, 4.5);
        };
        dot(y.P90, median);
        dot(y.P10, median);
        if (!m_fixed.empty())
            dot(m_fixed[std::size_t(i)], fixed);
        dot(y.P50, median);
        const QStringList lines = yearLines(i);
        const QRectF bounds = l.fan.adjusted(4, 4, -4, -4);
        std::vector<QPointF> points{{x, l.y(y.P90)}, {x, l.y(y.P50)}, {x, l.y(y.P10)}};
        if (!m_fixed.empty())
            points.emplace_back(x, l.y(m_fixed[std::size_t(i)]));
        chart::drawCallout(painter, this, chart::calloutAnchor(this, x, lines, bounds, points),
                           lines, bounds);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    // Legend above the fan.
    double x = l.fan.left();
    const double legendTop = Gap / 2.0;
    const double mid = legendTop + fm.height() / 2.0;
    const auto caption = [&](const QString& label) {
        painter.setPen(text);
        const double w = fm.horizontalAdvance(label);
        painter.drawText(QRectF(x, legendTop, w + 1, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         label);
        x += w + 3 * Gap;
    };
    painter.fillRect(QRectF(x, mid - 5, 18, 10), band);
    x += 18 + Gap / 2.0;
    caption(tr("10th to 90th percentile"));
    painter.setPen(QPen(median, 2.5));
    painter.drawLine(QPointF(x, mid), QPointF(x + 18, mid));
    x += 18 + Gap / 2.0;
    caption(tr("Median"));
    if (!m_fixed.empty()) {
        painter.setPen(QPen(fixed, 2, Qt::DashLine));
        painter.drawLine(QPointF(x, mid), QPointF(x + 18, mid));
        x += 18 + Gap / 2.0;
        caption(tr("At the fixed rates"));
    }
}

} // namespace hw
