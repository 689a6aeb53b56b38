// The fan chart read with the keyboard: Left, Right, Home and End go from year to year and the
// hint reads the year under the cursor, as it does under the mouse.

#include "FanChart.h"

#include <QTest>

using namespace hw;

class TestFanChart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void keysMoveFromYearToYear_data();
    void keysMoveFromYearToYear();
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
}

QTEST_MAIN(TestFanChart)
#include "tst_fanchart.moc"
