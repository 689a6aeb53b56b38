// The tornado chart: rows sorted widest first (ties in the order given), bars drawn around
// today's advantage with the widest on top, and each part of a bar painted in its own colour.

#include "SensitivityInputs.h"
#include "TornadoChart.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace hw;

namespace {

double spread(const TornadoRow& row) {
    return std::fabs(row.AdvantageHigh - row.AdvantageLow);
}

bool near(QRgb a, const QColor& b) {
    return std::abs(qRed(a) - b.red()) <= 2 && std::abs(qGreen(a) - b.green()) <= 2 &&
           std::abs(qBlue(a) - b.blue()) <= 2;
}

struct Case {
    RentBuyInputs inputs = resetInputs();
    NetWorthAssumptions assumptions;
};

} // namespace

Q_DECLARE_METATYPE(Case)

class TornadoChartTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void engineRowsWidestOnTop_data() {
        QTest::addColumn<Case>("c");
        QTest::newRow("reset values") << Case{};
        Case longStay;
        longStay.inputs.YearsUntilSell = 30;
        QTest::newRow("thirty years") << longStay;
        Case dear;
        dear.inputs.PurchasePrice = 900000;
        dear.inputs.CurrentRent = 3200;
        dear.inputs.YearsUntilSell = 15;
        dear.assumptions.InvestmentReturn = 7;
        QTest::newRow("dear home, high return") << dear;
    }
    void engineRowsWidestOnTop() {
        QFETCH(Case, c);
        const std::vector<TornadoRow> rows = tornado(c.inputs, c.assumptions);
        const double today = netWorth(c.inputs, c.assumptions).Advantage;
        TornadoChart chart;
        chart.resize(640, 420);
        chart.setRows(rows, today);

        const std::vector<TornadoRow>& shown = chart.rowsInOrder();
        QCOMPARE(shown.size(), rows.size());
        for (std::size_t i = 1; i < shown.size(); ++i)
            QVERIFY2(spread(shown[i - 1]) >= spread(shown[i]), hw::inputKey(shown[i].Input));
        // Every row is shown once, unchanged.
        for (const TornadoRow& row : rows) {
            const auto found = std::find_if(shown.begin(), shown.end(), [&](const TornadoRow& s) {
                return s.Input == row.Input;
            });
            QVERIFY(found != shown.end());
            QCOMPARE(found->AdvantageLow, row.AdvantageLow);
            QCOMPARE(found->AdvantageHigh, row.AdvantageHigh);
            QCOMPARE(found->Low, row.Low);
            QCOMPARE(found->High, row.High);
        }
        QCOMPARE(chart.advantage(), today);

        // Drawn from the top down, each bar no wider than the one above, and every bar reaching
        // from today's advantage (which lies within each bar here) to both its ends.
        double previousWidth = std::numeric_limits<double>::infinity();
        double previousTop = -1;
        for (int i = 0; i < int(shown.size()); ++i) {
            const TornadoRow& row = shown[std::size_t(i)];
            QVERIFY(std::min(row.AdvantageLow, row.AdvantageHigh) <= today);
            QVERIFY(std::max(row.AdvantageLow, row.AdvantageHigh) >= today);
            const QRectF bar = chart.barRect(i);
            QVERIFY(bar.top() > previousTop);
            QVERIFY2(bar.width() <= previousWidth + 1e-6, hw::inputKey(row.Input));
            previousWidth = bar.width();
            previousTop = bar.top();
        }
        QVERIFY(chart.barRect(int(shown.size())).isEmpty());
    }

    void sortsRows_data() {
        QTest::addColumn<QList<double>>("spreads");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("reversed") << QList<double>{1, 2, 3} << QStringList{"c", "b", "a"};
        QTest::newRow("ties keep their order")
            << QList<double>{5, 7, 5, 7} << QStringList{"b", "d", "a", "c"};
        QTest::newRow("already sorted") << QList<double>{9, 4, 0} << QStringList{"a", "b", "c"};
    }
    void sortsRows() {
        QFETCH(QList<double>, spreads);
        QFETCH(QStringList, expected);
        std::vector<TornadoRow> rows;
        for (qsizetype i = 0; i < spreads.size(); ++i) {
            // Rows "a", "b", ... in the tornado's order of inputs. Half below today's advantage of
            // 100, half above, so sign plays no part.
            rows.push_back({TornadoInput(i), 0, 1, 100 - spreads[i] / 2, 100 + spreads[i] / 2});
        }
        TornadoChart chart;
        chart.setRows(rows, 100);
        QStringList order;
        for (const TornadoRow& row : chart.rowsInOrder())
            order << QString(QChar(u'a' + int(row.Input)));
        QCOMPARE(order, expected);
    }

    void paintsEachPartInItsColour() {
        // Lowering the input takes the advantage down, raising it takes it up.
        const std::vector<TornadoRow> rows = {
            {TornadoInput::CurrentRent, 769.5, 940.5, -60000, -30000},
            {TornadoInput::InterestRate, 5.5, 7.5, -50000, -42000},
        };
        TornadoChart chart;
        chart.resize(600, 300);
        chart.setRows(rows, -45000);
        QImage image(chart.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        chart.render(&image);

        const QRectF top = chart.barRect(0);
        QVERIFY(!top.isEmpty());
        const double y = top.center().y();
        // Left of today's advantage lies the part reached by lowering the rent, right of it the
        // part reached by raising it.
        QVERIFY(near(image.pixel(QPoint(int(top.left() + 3), int(y))), TornadoChart::lowColour()));
        QVERIFY(
            near(image.pixel(QPoint(int(top.right() - 3), int(y))), TornadoChart::highColour()));
        // The narrower row lies below and is narrower.
        const QRectF second = chart.barRect(1);
        QVERIFY(second.top() > top.bottom());
        QVERIFY(second.width() < top.width());
    }

    void keyboardAndMouseReadARow() {
        const std::vector<TornadoRow> rows = {
            {TornadoInput::CurrentRent, 765, 935, -60000, -30000},
            {TornadoInput::InterestRate, 5.5, 7.5, -42000, -50000},
        };
        TornadoChart chart;
        chart.resize(600, 300);
        chart.setRows(rows, -45000);
        QCOMPARE(chart.currentRow(), -1);
        const QString summary = chart.accessibleDescription();
        QVERIFY2(
            summary.startsWith(QStringLiteral("The advantage of buying is -$45,000.00 today.")),
            qPrintable(summary));
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // The focus marks the widest row; Down the next, which reads its two ends.
        chart.activateWindow();
        chart.setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(chart.currentRow(), 0);
        QTest::keyClick(&chart, Qt::Key_Down);
        QCOMPARE(chart.currentRow(), 1);
        const QString reading =
            QStringLiteral("Interest rate: at 5.5 %, -$42,000.00; at 7.5 %, -$50,000.00");
        QCOMPARE(chart.currentReading(), reading);
        QCOMPARE(chart.toolTip(), reading);
        QCOMPARE(chart.accessibleDescription(), reading + QStringLiteral(". ") + summary);
        QTest::keyClick(&chart, Qt::Key_Down);
        QCOMPARE(chart.currentRow(), 1);
        QTest::keyClick(&chart, Qt::Key_Home);
        QCOMPARE(chart.currentRow(), 0);
        QTest::mouseMove(&chart, chart.barRect(1).center().toPoint());
        QTRY_COMPARE(chart.currentRow(), 1);
        chart.clear();
        QCOMPARE(chart.currentRow(), -1);
        QCOMPARE(chart.accessibleDescription(), QStringLiteral("No figures yet."));
    }

    // However large the font, the money labels along the bottom stand apart: the chart measures
    // them in its own font and takes fewer ticks where they would crowd.
    void axisLabelsStandApartAtAnyFont_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("width");
        QTest::newRow("usual font") << 13 << 460;
        QTest::newRow("large font") << 22 << 800;
        QTest::newRow("very large font") << 32 << 1150;
        QTest::newRow("large font, narrow chart") << 22 << 600;
    }
    void axisLabelsStandApartAtAnyFont() {
        QFETCH(int, pixels);
        QFETCH(int, width);
        const Case c;
        TornadoChart chart;
        QFont font = chart.font();
        font.setPixelSize(pixels);
        chart.setFont(font);
        chart.resize(width, 40 * pixels);
        chart.setRows(tornado(c.inputs, c.assumptions),
                      netWorth(c.inputs, c.assumptions).Advantage);
        const auto labels = chart.axisLabels();
        QVERIFY(labels.size() >= 2);
        const QFontMetrics fm(font);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Each label is as wide as its text in the chart's font, and the next starts clear
            // of it.
            QVERIFY(labels[i].rect.width() >= fm.horizontalAdvance(labels[i].text));
            if (i > 0)
                QVERIFY2(
                    labels[i].rect.left() > labels[i - 1].rect.right(),
                    qPrintable(labels[i - 1].text + QStringLiteral(" touches ") + labels[i].text));
        }
    }

    void clearRemovesTheBars() {
        TornadoChart chart;
        chart.resize(300, 200);
        chart.setRows({{TornadoInput::CurrentRent, 1, 2, -10, 10}}, 0);
        QVERIFY(!chart.barRect(0).isEmpty());
        chart.clear();
        QVERIFY(chart.rowsInOrder().empty());
        QVERIFY(chart.barRect(0).isEmpty());
    }
};

QTEST_MAIN(TornadoChartTest)
#include "tst_tornadochart.moc"
