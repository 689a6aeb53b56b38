// The fan chart read with the keyboard: Left, Right, Home and End go from year to year and the
// hint reads the year under the cursor, as it does under the mouse.

#include "ChartStyle.h"
#include "Contrast.h"
#include "FanChart.h"

#include <QApplication>

#include <QTest>

using namespace hw;

class TestFanChart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void keysMoveFromYearToYear_data();
    void keysMoveFromYearToYear();
    void linesStandOutInEveryPalette_data();
    void linesStandOutInEveryPalette();
};

void TestFanChart::keysMoveFromYearToYear_data() {
    QTest::addColumn<QString>("keys"); // L, R: the arrows; H: Home; E: End
    QTest::addColumn<int>("year");
    QTest::newRow("Right starts at the first year") << "R" << 0;
    QTest::newRow("Left starts at the last year") << "L" << 7;
    QTest::newRow("Right twice") << "RR" << 1;
    QTest::newRow("Right stops at the last year") << QString(12, QLatin1Char('R')) << 7;
    QTest::newRow("Left stops at the first year") << "RLLL" << 0;
    QTest::newRow("End then Left") << "EL" << 6;
    QTest::newRow("Home") << "EH" << 0;
}

void TestFanChart::keysMoveFromYearToYear() {
    QFETCH(QString, keys);
    QFETCH(int, year);
    std::vector<MonteCarloYear> years;
    std::vector<double> fixed;
    for (int32_t y = 1; y <= 8; ++y) {
        years.push_back({y, 0.1 * y, -1000.0 * y, 100.0 * y, 2000.0 * y});
        fixed.push_back(50.0 * y);
    }
    FanChart chart;
    chart.resize(600, 400);
    chart.setYears(years, fixed);
    chart.show();
    QVERIFY(QTest::qWaitForWindowActive(&chart));
    chart.setFocus(Qt::TabFocusReason);
    QVERIFY(chart.hasFocus());
    const QHash<QChar, Qt::Key> map{
        {u'L', Qt::Key_Left}, {u'R', Qt::Key_Right}, {u'H', Qt::Key_Home}, {u'E', Qt::Key_End}};
    for (QChar key : keys)
        QTest::keyClick(&chart, map.value(key));
    QCOMPARE(chart.toolTip(), chart.yearText(year));
    QVERIFY(chart.toolTip().startsWith(QStringLiteral("Year %1:").arg(year + 1)));
    // Screen readers hear the same, and the box beside the year has its figures a line each.
    QCOMPARE(chart.accessibleDescription(), chart.yearText(year));
    QCOMPARE(chart.markedYear(), std::optional<int>(year));
    const QStringList lines = chart.yearLines(year);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.front(), QStringLiteral("Year %1").arg(year + 1));
    QCOMPARE(lines.back(), QStringLiteral("At the fixed rates: $%1.00").arg(50 * (year + 1)));
}

void TestFanChart::linesStandOutInEveryPalette_data() {
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    // The light look, a dark Fusion palette, and a dark colour scheme of the desktop's, whose
    // window is nearly black and whose highlight is the fan's own blue.
    QTest::newRow("light") << QColor(0xEF, 0xEF, 0xEF) << QColor(Qt::black);
    QTest::newRow("dark Fusion") << QColor(0x35, 0x35, 0x35) << QColor(0xEE, 0xEE, 0xEE);
    QTest::newRow("dark scheme") << QColor(0x1C, 0x1F, 0x26) << QColor(0xD0, 0xD0, 0xD0);
}

void TestFanChart::linesStandOutInEveryPalette() {
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, window.darker(120));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, QColor(0x2E, 0x6F, 0xBA));
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    FanChart chart;
    const QColor background = backgroundBehind(&chart);
    QCOMPARE(background, window);
    const QColor band = chart::over(chart.bandFill(), background);
    for (const QColor& line : {chart.medianLineColour(), chart.fixedLineColour()}) {
        QVERIFY2(contrastRatio(line, background) >= GraphicContrast, qPrintable(line.name()));
        QVERIFY2(contrastRatio(line, band) >= GraphicContrast,
                 qPrintable(line.name() + QStringLiteral(" on ") + band.name()));
    }
    // The light look keeps the colours as drawn.
    if (isLight(window)) {
        QCOMPARE(chart.medianLineColour(), chart::buyingColour().darker(140));
        QCOMPARE(chart.fixedLineColour(), QColor(0x55, 0x55, 0x55));
    }
    QApplication::setPalette(before);
}

QTEST_MAIN(TestFanChart)
#include "tst_fanchart.moc"
