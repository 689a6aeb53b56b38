#include "BridgeChart.h"
#include "Contrast.h"

#include <QImage>

#include <QLocale>
#include <QTest>

using namespace hw;

namespace {

std::vector<BridgeStep> sampleSteps() {
    NetWorthBridge b;
    b.Classic = 20000;
    b.Shares = {-30000, -10000, 0, 0, 0, 5000, 0};
    b.NetWorth = -15000;
    return bridgeSteps(b, false);
}

} // namespace

class TestBridgeChart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void barsRunFromTotalToTotal();
    void keyboardAndMouseMarkARow();
    void barsStandOutOnADarkPalette();
};

void TestBridgeChart::barsRunFromTotalToTotal() {
    BridgeChart chart;
    chart.resize(640, 360);
    chart.setSteps(sampleSteps());
    const QRectF classic = chart.barRect(0);
    const QRectF firstShare = chart.barRect(1);
    const QRectF answer = chart.barRect(8);
    QVERIFY(!classic.isEmpty());
    // The classic bar runs from zero to the right; the first share goes back from its end past
    // zero, so it is wider and reaches further left; the answer bar ends at the left of zero.
    QVERIFY(qAbs(firstShare.right() - classic.right()) < 1);
    QVERIFY(firstShare.left() < classic.left());
    QVERIFY(qAbs(answer.right() - classic.left()) < 1);
    QVERIFY(answer.left() < classic.left());
    // A share of nothing is still a sliver, in its own row below the one before.
    QVERIFY(chart.barRect(3).width() >= 1);
    QVERIFY(chart.barRect(3).top() > chart.barRect(2).bottom());
    QVERIFY(chart.barRect(9).isEmpty());
}

void TestBridgeChart::keyboardAndMouseMarkARow() {
    BridgeChart chart;
    chart.resize(640, 360);
    chart.setSteps(sampleSteps());
    QCOMPARE(chart.currentRow(), -1);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Taking the focus marks the first row, as a keyboard user starts there.
    chart.activateWindow();
    chart.setFocus();
    QTRY_COMPARE(chart.currentRow(), 0);
    QTest::keyClick(&chart, Qt::Key_Down);
    QCOMPARE(chart.currentRow(), 1);
    QTest::keyClick(&chart, Qt::Key_End);
    QCOMPARE(chart.currentRow(), 8);
    QTest::keyClick(&chart, Qt::Key_Down);
    QCOMPARE(chart.currentRow(), 8);
    QTest::keyClick(&chart, Qt::Key_Up);
    QCOMPARE(chart.currentRow(), 7);
    QTest::mouseMove(&chart, chart.barRect(2).center().toPoint());
    QTRY_COMPARE(chart.currentRow(), 2);
    chart.clear();
    QCOMPARE(chart.currentRow(), -1);
}

// On a dark palette every bar is lightened until it stands out from the background (3:1), and
// the text is the palette's.
void TestBridgeChart::barsStandOutOnADarkPalette() {
    BridgeChart chart;
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    chart.setPalette(dark);
    chart.resize(640, 360);
    chart.setSteps(sampleSteps());
    QImage image(chart.size(), QImage::Format_RGB32);
    image.fill(dark.color(QPalette::Window));
    chart.render(&image);
    for (int row : {0, 1, 6, 8}) {
        const QColor bar = image.pixelColor(chart.barRect(row).center().toPoint());
        QVERIFY2(contrastRatio(bar, dark.color(QPalette::Window)) >= GraphicContrast,
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(bar.name())));
    }
}

QTEST_MAIN(TestBridgeChart)
#include "tst_bridgechart.moc"
