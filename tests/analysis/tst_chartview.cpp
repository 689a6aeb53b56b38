// The chart views read their charts out: the year under the mouse, or the one the arrow keys
// move to, shows each named line's figure there, in the hint and for screen readers; leaving
// the chart gives back the summary. Dark palettes keep every line apart from the background.

#include "ChartView.h"
#include "Contrast.h"
#include "NetWorthChart.h"
#include "NetWorthSentences.h"
#include "ScenarioAdvantageChart.h"

#include <QApplication>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>

using namespace hw;

namespace {

// Starts from the reset inputs and changes only the horizon, so a test picks how many points the
// lines have. sampleResult(8) gives Years[0] to Years[7], which is why keysReadTheYears expects 7
// as the last index.
NetWorthResult sampleResult(int32_t years) {
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = years;
    return netWorth(in, NetWorthAssumptions{});
}

// The one-colour constructor works out the remaining roles; the four set by hand are then fixed
// whatever it derives. Base matters most here: darkPaletteKeepsLinesApart expects the chart's
// background to be exactly this colour and measures each contrast against it.
QPalette darkPalette() {
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    return p;
}

} // namespace

class TestChartView : public QObject {
    Q_OBJECT
private slots:
    // Set before any test runs, so that number texts compared as strings do not depend on the
    // locale of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void keysReadTheYears_data();
    void keysReadTheYears();
    void mouseReadsTheYearUnderIt();
    void firstAndLastMarkersInsideThePlot_data();
    void firstAndLastMarkersInsideThePlot();
    void emptyComparisonDrawsNoAxes();
    void darkPaletteKeepsLinesApart();
};

// Nothing is marked at the start (-1), so the first arrow enters from its own side: R gives 0, L
// gives 7. After that each press moves one year and stops at the ends: twelve presses of R on
// eight years stay at 7. The Home row presses End first, so that Home has to move from 7 back to
// 0.
void TestChartView::keysReadTheYears_data() {
    QTest::addColumn<QString>("keys"); // L, R: the arrows; H: Home; E: End
    QTest::addColumn<int>("index");
    QTest::newRow("Right starts at the first year") << "R" << 0;
    QTest::newRow("Left starts at the last year") << "L" << 7;
    QTest::newRow("Right twice") << "RR" << 1;
    QTest::newRow("Right stops at the last year") << QString(12, QLatin1Char('R')) << 7;
    QTest::newRow("End then Left") << "EL" << 6;
    QTest::newRow("Home") << "EH" << 0;
}

void TestChartView::keysReadTheYears() {
    QFETCH(QString, keys);
    QFETCH(int, index);
    const NetWorthResult r = sampleResult(8);
    auto* chart = new NetWorthChart;
    chart->setYears(r.Years, r.BreakEvenYear);
    ChartView view(chart);
    view.resize(640, 400);
    view.setSummary(QStringLiteral("The summary."));
    view.show();
    // Waits for an active window and not just an exposed one: a widget has keyboard focus only in
    // the active window, and the hasFocus() check below would fail without it.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.setFocus(Qt::TabFocusReason);
    QVERIFY(view.hasFocus());
    QCOMPARE(view.markedIndex(), -1);
    QCOMPARE(view.accessibleDescription(), QStringLiteral("The summary."));
    // The break-even guides have no name and are not read: the years are the lines' eight.
    QCOMPARE(view.markableValues().size(), 8);

    const QHash<QChar, Qt::Key> map{
        {u'L', Qt::Key_Left}, {u'R', Qt::Key_Right}, {u'H', Qt::Key_Home}, {u'E', Qt::Key_End}};
    for (QChar key : keys)
        QTest::keyClick(&view, map.value(key));
    QCOMPARE(view.markedIndex(), index);
    // The marked index counts from 0 while Year holds the number shown, so the expected text takes
    // the year from the entry and not from the index.
    const NetWorthYear& year = r.Years[std::size_t(index)];
    const QStringList expected{
        QStringLiteral("Year %1").arg(year.Year),
        QStringLiteral("Net worth if buying: ") + formatMoney(year.NetWorthBuy),
        QStringLiteral("Net worth if renting: ") + formatMoney(year.NetWorthRent)};
    QCOMPARE(view.reading(index), expected);
    // The first arg() fills %1 with the year; the two-argument arg() then fills %2 and %3 in one
    // pass, so nothing inside the first figure could be taken for a place marker.
    const QString text =
        QStringLiteral("Year %1: Net worth if buying: %2; Net worth if renting: %3.")
            .arg(year.Year)
            .arg(formatMoney(year.NetWorthBuy), formatMoney(year.NetWorthRent));
    QCOMPARE(view.readingText(index), text);
    QCOMPARE(view.accessibleDescription(), text);
    QCOMPARE(view.toolTip(), text);

    // Leaving the chart gives the summary back.
    view.clearFocus();
    QCOMPARE(view.markedIndex(), -1);
    QCOMPARE(view.accessibleDescription(), QStringLiteral("The summary."));
}

void TestChartView::mouseReadsTheYearUnderIt() {
    const NetWorthResult r = sampleResult(20);
    auto* chart = new NetWorthChart;
    chart->setYears(r.Years, r.BreakEvenYear);
    ChartView view(chart);
    view.resize(700, 420);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Lets pending layout work finish, since the pixel positions below are read from the laid-out
    // plot.
    QApplication::processEvents();
    for (int index : {0, 6, 19}) {
        // Goes from the line's values to chart coordinates and then to scene coordinates;
        // mapFromScene() below takes the last step to viewport pixels. Taking the position from
        // the chart keeps the test independent of margins and axis widths.
        const QPointF at =
            chart->mapToScene(chart->mapToPosition(chart->buying()->at(index), chart->buying()));
        // Beside the point, anywhere up the plot, still finds its year.
        const QPointF beside(at.x() + 3, chart->mapToScene(chart->plotArea().center()).y());
        QTest::mouseMove(view.viewport(), view.mapFromScene(beside));
        // The move arrives through the event loop, so the check is repeated until it holds or
        // times out.
        QTRY_COMPARE(view.markedIndex(), index);
        QVERIFY(view.accessibleDescription().startsWith(
            QStringLiteral("Year %1: ").arg(r.Years[std::size_t(index)].Year)));
    }
    // Far outside the plot nothing is marked.
    QTest::mouseMove(view.viewport(), QPoint(2, 2));
    QTRY_COMPARE(view.markedIndex(), -1);
}

void TestChartView::firstAndLastMarkersInsideThePlot_data() {
    QTest::addColumn<int>("years");
    QTest::newRow("two years") << 2;
    QTest::newRow("seven years") << 7;
    QTest::newRow("twelve years") << 12;
}

void TestChartView::firstAndLastMarkersInsideThePlot() {
    QFETCH(int, years);
    const NetWorthResult r = sampleResult(years);
    auto* chart = new NetWorthChart;
    chart->setYears(r.Years, r.BreakEvenYear);
    ChartView view(chart);
    view.resize(640, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();
    // The marker size below has a meaning on screen only while the points are drawn.
    QVERIFY(chart->buying()->pointsVisible());
    const QRectF plot = chart->plotArea();
    // The marker size is a full width, so half of it is how far a marker reaches to each side of
    // its point. A point on the plot's very edge would fail the check by this radius.
    const double radius = chart->buying()->markerSize() / 2;
    for (QLineSeries* line : {chart->buying(), chart->renting()}) {
        for (int i : {0, line->count() - 1}) {
            const QPointF at = chart->mapToPosition(line->at(i), line);
            QVERIFY2(at.x() - radius >= plot.left() && at.x() + radius <= plot.right(),
                     qPrintable(QStringLiteral("%1 year %2 at %3 in %4 to %5")
                                    .arg(line->name())
                                    .arg(line->at(i).x())
                                    .arg(at.x())
                                    .arg(plot.left())
                                    .arg(plot.right())));
        }
    }
    // The ticks still fall on whole years from the first.
    QVERIFY(chart->yearAxis()->min() < 1 && chart->yearAxis()->min() > 0);
    // Room for the first marker is made by starting the axis below 1. Were the ticks anchored at
    // that minimum, say 0.6, they would fall at 0.6, 1.6 and so on; anchored at 0 with a whole
    // interval they stay on whole years.
    QCOMPARE(chart->yearAxis()->tickAnchor(), 0.0);
}

// Takes one chart through four states: nothing set, a scenario without figures, one with figures
// beside one without, and cleared again. The last step shows that the axes are hidden again and
// not merely hidden at first.
void TestChartView::emptyComparisonDrawsNoAxes() {
    auto* chart = new ScenarioAdvantageChart;
    ChartView view(chart);
    view.resize(500, 360);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto axesShown = [&] {
        int shown = 0;
        for (QAbstractAxis* axis : chart->axes())
            shown += axis->isVisible() ? 1 : 0;
        return shown;
    };
    QCOMPARE(axesShown(), 0);
    QVERIFY(!chart->zeroLine()->isVisible());
    QVERIFY(chart->emptyText()->isVisible());
    QVERIFY(view.markableValues().isEmpty());

    // A scenario without figures is named but gives nothing to draw either.
    chart->setScenarios({QStringLiteral("A")}, {nullptr});
    QCOMPARE(axesShown(), 0);

    const NetWorthResult r = sampleResult(10);
    chart->setScenarios({QStringLiteral("A"), QStringLiteral("B")}, {&r, nullptr});
    QCOMPARE(axesShown(), 2);
    QVERIFY(chart->zeroLine()->isVisible());
    QVERIFY(!chart->emptyText()->isVisible());
    // Only the scenario with figures is read out.
    QCOMPARE(view.reading(0).size(), 2);
    QVERIFY(view.reading(0).at(1).startsWith(QStringLiteral("A: ")));

    chart->setScenarios({}, {});
    QCOMPARE(axesShown(), 0);
}

void TestChartView::darkPaletteKeepsLinesApart() {
    const NetWorthResult r = sampleResult(10);
    auto* chart = new ScenarioAdvantageChart;
    // All four scenarios share one result, since only the colours are tested here and not the
    // shape of the lines.
    chart->setScenarios(
        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
        {&r, &r, &r, &r});
    ChartView view(chart);
    view.setPalette(darkPalette());
    const QColor base = darkPalette().color(QPalette::Base);
    QCOMPARE(chart->backgroundBrush().color(), base);
    // Labels are text and are held to the text threshold; the lines and the zero line below are
    // held to the graphic one.
    for (QAbstractAxis* axis : chart->axes())
        QVERIFY(contrastRatio(axis->labelsBrush().color(), base) >= TextContrast);
    for (QLineSeries* line : chart->lines())
        QVERIFY2(contrastRatio(line->pen().color(), base) >= GraphicContrast,
                 qPrintable(line->name() + QLatin1Char(' ') + line->pen().color().name()));
    QVERIFY(contrastRatio(chart->zeroLine()->pen().color(), base) >= GraphicContrast);
    // And back in a light palette the lines are as drawn.
    view.setPalette(QPalette(QColor(0xEF, 0xEF, 0xEF)));
    QCOMPARE(chart->lines().front()->pen().color(), ScenarioAdvantageChart::linePen(0).color());
}

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestChartView)
#include "tst_chartview.moc"
