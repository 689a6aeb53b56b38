// The advantage map: white at 0 and the two sides in their own hues, deeper with the amount;
// cells painted where they belong; the zero line where the advantage is 0 (exact for a plane,
// both ways through a saddle); and the hint under the mouse or the keyboard's cursor reading the
// engine's own cell.

#include "AdvantageMapWidget.h"
#include "ChartStyle.h"
#include "NetWorthSentences.h"

#include <QImage>
#include <QTest>

#include <cmath>

using namespace hw;

namespace {

// A map whose advantage at (i, j) is f(appreciation index, return index).
template <class F> AdvantageMap syntheticMap(int points, F f) {
    AdvantageMap map;
    for (int k = 0; k < points; ++k) {
        map.Appreciation.push_back(-1 + 0.2 * k);
        map.Return.push_back(1 + 0.2 * k);
    }
    for (int i = 0; i < points; ++i) {
        for (int j = 0; j < points; ++j)
            map.Advantage.push_back(f(i, j));
    }
    return map;
}

bool near(QRgb a, const QColor& b) {
    return std::abs(qRed(a) - b.red()) <= 2 && std::abs(qGreen(a) - b.green()) <= 2 &&
           std::abs(qBlue(a) - b.blue()) <= 2;
}

} // namespace

class AdvantageMapWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void colours_data() {
        QTest::addColumn<double>("advantage");
        QTest::addColumn<QString>("side");
        QTest::newRow("zero") << 0.0 << "white";
        QTest::newRow("minus zero") << -0.0 << "white";
        QTest::newRow("a little buying") << 100.0 << "buying";
        QTest::newRow("all buying") << 50000.0 << "buying";
        QTest::newRow("beyond the scale, buying") << 90000.0 << "buying";
        QTest::newRow("a little renting") << -100.0 << "renting";
        QTest::newRow("all renting") << -50000.0 << "renting";
    }
    void colours() {
        QFETCH(double, advantage);
        QFETCH(QString, side);
        const double scale = 50000;
        const QColor c = AdvantageMapWidget::colourFor(advantage, scale);
        if (side == QLatin1String("white")) {
            QCOMPARE(c, QColor(Qt::white));
            return;
        }
        QVERIFY(c != QColor(Qt::white));
        // The hue is the side's: blue leads for buying, red for renting.
        const QColor hue =
            side == QLatin1String("buying") ? chart::buyingColour() : chart::rentingColour();
        QCOMPARE(c.blue() > c.red(), hue.blue() > hue.red());
        // At or beyond the scale, the side's own colour; closer to white for smaller amounts.
        if (std::fabs(advantage) >= scale)
            QCOMPARE(c, hue);
        const QColor half = AdvantageMapWidget::colourFor(advantage / 2, scale);
        QVERIFY(half.lightness() >= c.lightness());
    }

    void paintsEachCellWhereItBelongs() {
        // Renting ahead low down, buying ahead high up, a little more with the return.
        const AdvantageMap map =
            syntheticMap(41, [](int i, int j) { return (i - 30) * 100.0 + j; });
        AdvantageMapWidget widget;
        widget.resize(600, 500);
        widget.setMap(map);
        QCOMPARE(widget.colourScale(), 3000.0);
        QImage image(widget.size(), QImage::Format_RGB32);
        widget.render(&image);
        for (const QPoint& cell :
             {QPoint(0, 0), QPoint(0, 40), QPoint(40, 0), QPoint(40, 40), QPoint(10, 30)}) {
            const QPointF centre = widget.cellCentre(cell.x(), cell.y());
            const QColor expected = AdvantageMapWidget::colourFor(
                map.at(std::size_t(cell.x()), std::size_t(cell.y())), widget.colourScale());
            QVERIFY2(near(image.pixel(centre.toPoint()), expected),
                     qPrintable(QStringLiteral("cell %1, %2").arg(cell.x()).arg(cell.y())));
        }
    }

    void contourOfAPlane_data() {
        // The advantage is a * (return index) + b * (appreciation index) + c.
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<int>("segments");
        QTest::newRow("vertical line between points") << 100.0 << 0.0 << -2050.0 << 40;
        QTest::newRow("horizontal line") << 0.0 << 1.0 << -7.25 << 40;
        QTest::newRow("diagonal") << 1.0 << -1.0 << 0.5 << -1;
        QTest::newRow("all buying") << 0.0 << 0.0 << 5.0 << 0;
        QTest::newRow("all renting") << 1.0 << 1.0 << -100.0 << 0;
    }
    void contourOfAPlane() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(int, segments);
        const auto f = [&](double x, double y) { return a * x + b * y + c; };
        AdvantageMapWidget widget;
        widget.setMap(syntheticMap(41, [&](int i, int j) { return f(j, i); }));
        if (segments >= 0)
            QCOMPARE(int(widget.zeroContour().size()), segments);
        else
            QVERIFY(!widget.zeroContour().empty());
        // On a plane, interpolation along the cell edges is exact: every end lies on the line.
        for (const QLineF& segment : widget.zeroContour()) {
            for (const QPointF& p : {segment.p1(), segment.p2()}) {
                QVERIFY(p.x() >= 0 && p.x() <= 40 && p.y() >= 0 && p.y() <= 40);
                QVERIFY2(std::fabs(f(p.x(), p.y())) < 1e-6,
                         qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
            }
        }
    }

    void saddleIsCutTwice() {
        // Corners alternate in sign; the mean decides which pair is joined.
        const std::vector<double> values[] = {{1, -1, -1, 1}, {1, -3, -3, 1}};
        for (const std::vector<double>& v : values) {
            AdvantageMap map;
            map.Appreciation = {0, 1};
            map.Return = {0, 1};
            map.Advantage = v;
            AdvantageMapWidget widget;
            widget.setMap(map);
            QCOMPARE(widget.zeroContour().size(), std::size_t(2));
        }
    }

    void hoverReadsTheEnginesCell_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::newRow("today") << 20 << 20;
        QTest::newRow("lowest corner") << 0 << 0;
        QTest::newRow("highest corner") << 40 << 40;
        QTest::newRow("high appreciation, low return") << 37 << 3;
        QTest::newRow("low appreciation, high return") << 5 << 33;
    }
    void hoverReadsTheEnginesCell() {
        QFETCH(int, i);
        QFETCH(int, j);
        RentBuyInputs in = resetInputs();
        in.YearsUntilSell = 12;
        const NetWorthAssumptions a;
        const AdvantageMap map = advantageMap(in, a);
        AdvantageMapWidget widget;
        widget.resize(640, 520);
        widget.setMap(map);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));

        QTest::mouseMove(&widget, widget.cellCentre(i, j).toPoint());
        QTRY_VERIFY(widget.hoveredCell().has_value());
        QCOMPARE(*widget.hoveredCell(), QPoint(i, j));

        const double value = map.at(std::size_t(i), std::size_t(j));
        const QString side =
            value >= 0 ? QStringLiteral("buying ahead by ") : QStringLiteral("renting ahead by ");
        const QString expected =
            QStringLiteral("Home appreciation %1 a year, investment return %2 a year: %3%4")
                .arg(chart::percent(map.Appreciation[std::size_t(i)]),
                     chart::percent(map.Return[std::size_t(j)]), side,
                     formatMoney(std::fabs(value)));
        QCOMPARE(widget.toolTip(), expected);
        QCOMPARE(widget.cellText(i, j), expected);
        // Screen readers hear the cell first, then the whole map.
        QVERIFY2(widget.accessibleDescription().startsWith(expected + QStringLiteral(". Buying")),
                 qPrintable(widget.accessibleDescription()));
        QCOMPARE(widget.cellAt(widget.cellCentre(i, j)), std::optional<QPoint>(QPoint(i, j)));
    }

    void leavingClearsTheHover() {
        AdvantageMapWidget widget;
        widget.resize(500, 400);
        widget.setMap(advantageMap(resetInputs(), NetWorthAssumptions{}));
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTest::mouseMove(&widget, widget.cellCentre(3, 4).toPoint());
        QTRY_VERIFY(widget.hoveredCell().has_value());
        QTest::mouseMove(&widget, QPoint(1, 1));
        QTRY_VERIFY(!widget.hoveredCell().has_value());
        QVERIFY(widget.toolTip().startsWith(QLatin1String("The advantage of buying")));
    }

    void arrowKeysMoveTheCursor_data() {
        QTest::addColumn<QString>("keys"); // U, D, L, R: the arrows; H: Home
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("up from today") << "U" << QPoint(21, 20);
        QTest::newRow("down and left") << "DDL" << QPoint(18, 19);
        QTest::newRow("right stops at the edge") << QString(25, QLatin1Char('R')) << QPoint(20, 40);
        QTest::newRow("down stops at the edge") << QString(25, QLatin1Char('D')) << QPoint(0, 20);
        QTest::newRow("home goes back to today") << "UURH" << QPoint(20, 20);
    }
    void arrowKeysMoveTheCursor() {
        QFETCH(QString, keys);
        QFETCH(QPoint, cell);
        RentBuyInputs in = resetInputs();
        in.YearsUntilSell = 12;
        AdvantageMapWidget widget;
        widget.resize(640, 520);
        widget.setMap(advantageMap(in, NetWorthAssumptions{}));
        widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&widget));
        widget.setFocus(Qt::TabFocusReason);
        QVERIFY(widget.hasFocus());
        const QHash<QChar, Qt::Key> arrows{{u'U', Qt::Key_Up},
                                           {u'D', Qt::Key_Down},
                                           {u'L', Qt::Key_Left},
                                           {u'R', Qt::Key_Right},
                                           {u'H', Qt::Key_Home}};
        for (QChar key : keys)
            QTest::keyClick(&widget, arrows.value(key));
        QCOMPARE(widget.hoveredCell(), std::optional<QPoint>(cell));
        // The reading is the cell's, as under the mouse.
        QCOMPARE(widget.toolTip(), widget.cellText(cell.x(), cell.y()));
    }

    // A resize moves the cells under the mouse, so the mark goes, and screen readers are told
    // the map without it.
    void resizingDropsTheMark() {
        AdvantageMapWidget widget;
        widget.resize(640, 520);
        widget.setMap(advantageMap(resetInputs(), NetWorthAssumptions{}));
        widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&widget));
        widget.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&widget, Qt::Key_Up);
        const QString marked = widget.cellText(21, 20);
        QVERIFY(widget.accessibleDescription().startsWith(marked));
        widget.resize(700, 560);
        QTRY_COMPARE(widget.size(), QSize(700, 560));
        QVERIFY(!widget.hoveredCell());
        QVERIFY(widget.toolTip().startsWith(QStringLiteral("The advantage of buying at other")));
        QVERIFY2(!widget.accessibleDescription().startsWith(marked),
                 qPrintable(widget.accessibleDescription()));
    }

    void refusesAMalformedMap() {
        AdvantageMap map;
        map.Appreciation = {0, 1};
        map.Return = {0, 1};
        map.Advantage = {1, 2, 3}; // one short
        AdvantageMapWidget widget;
        widget.setMap(map);
        QVERIFY(!widget.hasMap());
        QVERIFY(widget.zeroContour().empty());
        QVERIFY(!widget.cellAt(QPointF(100, 100)).has_value());
    }
};

QTEST_MAIN(AdvantageMapWidgetTest)
#include "tst_advantagemapwidget.moc"
