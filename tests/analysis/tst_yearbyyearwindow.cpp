// The year-by-year window on its own: a schedule that cannot be computed leaves the figures
// and says why, the table is copied as tab-separated text in the order shown, and the keyboard
// goes round the window and closes it.

#include "ChartView.h"
#include "YearByYearView.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QClipboard>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

class TestYearByYearWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void scheduleErrorsStayInTheStatusLine_data();
    void scheduleErrorsStayInTheStatusLine();
    void copiesTabSeparatedText_data();
    void copiesTabSeparatedText();
    void breakEvenSentence_data();
    void breakEvenSentence();
    void aSpellOfCheaperBuyingIsNoBreakEven();
    void moneyAxisIsRoundJustAboveTheData_data();
    void moneyAxisIsRoundJustAboveTheData();
    void moneyAxisGroupsAsMoneyIs_data();
    void moneyAxisGroupsAsMoneyIs();
    void breakEvenLabelIsClearOfTheLines_data();
    void breakEvenLabelIsClearOfTheLines();
    void keyboardGoesRoundAndEscapeCloses();
};

void TestYearByYearWindow::scheduleErrorsStayInTheStatusLine_data() {
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("term");
    QTest::addColumn<QString>("status");

    const QString kept =
        QStringLiteral(" The figures shown are from the last comparison that worked.");
    QTest::newRow("no years: invalid operation")
        << 0 << 30
        << QStringLiteral("These values give no year-by-year figures (Invalid floating point "
                          "operation).") +
               kept;
    QTest::newRow("more years than a schedule holds")
        << hw::MaxScheduleYears + 1 << hw::MaxScheduleYears + 1
        << QStringLiteral("A schedule of 10001 years is longer than the 10000 years it can show.") +
               kept;
}

void TestYearByYearWindow::scheduleErrorsStayInTheStatusLine() {
    QFETCH(int, years);
    QFETCH(int, term);
    QFETCH(QString, status);

    hw::YearByYearWindow yby;
    const YearByYearView view(&yby);
    hw::RentBuyInputs in = hw::resetInputs();
    yby.update(in);
    QVERIFY(yby.hasFigures());
    const QString cell = view.model->index(0, hw::ScheduleModel::RentPaid).data().toString();

    in.YearsUntilSell = years;
    in.TermInYears = term;
    yby.update(in); // nothing thrown out of the window
    QCOMPARE(yby.statusText(), status);
    QCOMPARE(view.model->rowCount(), 8);
    QCOMPARE(view.model->index(0, hw::ScheduleModel::RentPaid).data().toString(), cell);
}

void TestYearByYearWindow::copiesTabSeparatedText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("shownRent");

    QTest::newRow("C: point")
        << QLocale::c()
        << QStringLiteral(
               "1\t9000.00\t9580.36\t8361.38\t1218.97\t1500.00\t1500.00\t2465.35\t9000.00\t"
               "118781.03\t151500.00\t32718.97\t2465.35\t42580.36\t7396.04")
        << QStringLiteral("$9,000.00");
    QTest::newRow("German: comma, no grouping")
        << QLocale(QLocale::German, QLocale::Germany)
        << QStringLiteral(
               "1\t9000,00\t9580,36\t8361,38\t1218,97\t1500,00\t1500,00\t2465,35\t9000,00\t"
               "118781,03\t151500,00\t32718,97\t2465,35\t42580,36\t7396,04")
        << QStringLiteral("$9.000,00");
}

void TestYearByYearWindow::copiesTabSeparatedText() {
    QFETCH(QLocale, locale);
    QFETCH(QString, firstRow);
    QFETCH(QString, shownRent);

    QLocale::setDefault(locale);
    hw::YearByYearWindow yby;
    const YearByYearView view(&yby);
    yby.update(hw::resetInputs());
    yby.show();
    yby.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&yby));
    QCOMPARE(view.model->index(0, hw::ScheduleModel::RentPaid).data().toString(), shownRent);

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::mouseClick(view.copyButton, Qt::LeftButton);
    const QStringList lines = clipboard->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 1 + 8 + 1); // header, eight years, the last line's end
    QCOMPARE(lines[0],
             QStringLiteral("Year\tRent paid\tMortgage payments\tInterest paid\tPrincipal "
                            "paid\tProperty tax\tInsurance\tTax savings\tRent paid to "
                            "date\tBalance\tHome value\tEquity\tTax savings to "
                            "date\tExpenditures to date\tCost of buying to date"));
    QCOMPARE(lines[1], firstRow);
    QCOMPARE(lines.back(), QString());

    // Ctrl+C copies the table in the order shown.
    view.table->sortByColumn(hw::ScheduleModel::Year, Qt::DescendingOrder);
    clipboard->clear();
    view.table->setFocus();
    QTest::keyClick(view.table, Qt::Key_C, Qt::ControlModifier);
    const QStringList sorted = clipboard->text().split(QLatin1Char('\n'));
    QCOMPARE(sorted.size(), lines.size());
    QCOMPARE(sorted[8], firstRow);
    QVERIFY(sorted[1].startsWith(QStringLiteral("8\t")));
}

// Each letter is one year in order: B where buying is cheaper, R where renting is.
void TestYearByYearWindow::breakEvenSentence_data() {
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("no years") << "" << QStringLiteral("There are no whole years to compare.");
    QTest::newRow("from the first year")
        << "BBBB" << QStringLiteral("Buying becomes cheaper than renting in year 1.");
    QTest::newRow("from year 3 on")
        << "RRBB" << QStringLiteral("Buying becomes cheaper than renting in year 3.");
    QTest::newRow("never") << "RRRR"
                           << QStringLiteral(
                                  "Within these years, buying never becomes cheaper than renting.");
    QTest::newRow("for a while")
        << "BBBRRRRRRR"
        << QStringLiteral("Buying is cheaper in years 1 to 3; from year 4 renting is.");
    QTest::newRow("one year only")
        << "RBRR" << QStringLiteral("Buying is cheaper in year 2 only; from year 3 renting is.");
    QTest::newRow("turns, buying last")
        << "BRRBB"
        << QStringLiteral(
               "Buying and renting take turns being cheaper; from year 4 on, buying is.");
    QTest::newRow("turns, renting last")
        << "RBBRBBR"
        << QStringLiteral("Buying and renting take turns being cheaper; buying is last cheaper in "
                          "years 5 to 6, and from year 7 renting is.");
}

void TestYearByYearWindow::breakEvenSentence() {
    QFETCH(QString, years);
    QFETCH(QString, sentence);
    std::vector<hw::YearlyRow> rows;
    for (int i = 0; i < years.size(); ++i) {
        hw::YearlyRow row;
        row.Year = i + 1;
        row.RentPaidToDate = 500.0 * (i + 1);
        row.EffectiveCostBuying = row.RentPaidToDate + (years[i] == u'B' ? -10.0 : 10.0);
        rows.push_back(row);
    }
    QCOMPARE(hw::breakEvenSentence(rows), sentence);
}

// Falling rent: buying is cheaper at first, but renting has won by the time of the sale, and
// neither the sentence nor the chart may call the early years a break-even.
void TestYearByYearWindow::aSpellOfCheaperBuyingIsNoBreakEven() {
    hw::RentBuyInputs in = hw::resetInputs();
    in.CurrentRent = 500;
    in.AnnualRentIncrease = -5;
    in.PurchasePrice = 200000;
    in.TermInYears = 15;
    in.InterestRate = 3;
    in.YearsUntilSell = 10;
    in.HomeAppreciationPercentage = 0;
    in.IncomeTaxRate = 35;
    QCOMPARE(hw::compareRentBuy(in).Verdict, hw::RentBuyVerdict::RentingSaves);

    hw::YearByYearWindow yby;
    const YearByYearView view(&yby);
    yby.update(in);
    QCOMPARE(yby.statusText(),
             QStringLiteral("Buying is cheaper in years 1 to 3; from year 4 renting is."));
    QVERIFY(!yby.breakEven());
    QCOMPARE(view.chart->breakEvenPoint()->count(), 0);
}

void TestYearByYearWindow::moneyAxisIsRoundJustAboveTheData_data() {
    QTest::addColumn<double>("rent");
    QTest::addColumn<int>("years");
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("labelFormat");

    QTest::newRow("reset values: 77,246.72 under 80,000") << 750.0 << 8 << 80000.0 << "%.0f";
    QTest::newRow("a costly city: 208,000 under 250,000") << 2020.0 << 8 << 250000.0 << "%.0f";
    QTest::newRow("a rent of 1.4e307: finite, in exponent form")
        << 1.4e307 << 1 << std::numeric_limits<double>::max() << "%.3g";
}

void TestYearByYearWindow::moneyAxisIsRoundJustAboveTheData() {
    QFETCH(double, rent);
    QFETCH(int, years);
    QFETCH(double, top);
    QFETCH(QString, labelFormat);

    hw::YearByYearWindow yby;
    const YearByYearView view(&yby);
    hw::RentBuyInputs in = hw::resetInputs();
    in.CurrentRent = rent;
    in.YearsUntilSell = years;
    yby.update(in);
    QVERIFY(yby.hasFigures());
    const auto* axis = view.chart->findChild<QValueAxis*>(QStringLiteral("axisMoney"));
    QVERIFY(axis);
    double highest = 0;
    for (const hw::YearlyRow& row : view.model->rows())
        highest = std::max({highest, row.RentPaidToDate, row.EffectiveCostBuying});
    QVERIFY(std::isfinite(axis->max()));
    QVERIFY(axis->max() >= highest);
    if (rent < 1e300)
        QCOMPARE(axis->max(), top);
    else
        QVERIFY(axis->max() <= top);
    QCOMPARE(axis->labelFormat(), labelFormat);
    QVERIFY(axis->labelsVisible());
}

// The money axis writes its ticks as the window writes money, without the dollar sign: Qt's own
// Spanish would write a million "1000.000".
void TestYearByYearWindow::moneyAxisGroupsAsMoneyIs_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("rent");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("English, under a hundred thousand")
        << "en_US" << 750.0 << QStringList{"0", "20,000", "40,000", "60,000", "80,000"};
    QTest::newRow("English, millions")
        << "en_US" << 12000.0
        << QStringList{"0", "250,000", "500,000", "750,000", "1,000,000", "1,250,000"};
    QTest::newRow("Spanish, under a hundred thousand")
        << "es_ES" << 750.0 << QStringList{"0", "20.000", "40.000", "60.000", "80.000"};
    QTest::newRow("Spanish, millions")
        << "es_ES" << 12000.0
        << QStringList{"0", "250.000", "500.000", "750.000", "1.000.000", "1.250.000"};
}

void TestYearByYearWindow::moneyAxisGroupsAsMoneyIs() {
    QFETCH(QString, locale);
    QFETCH(double, rent);
    QFETCH(QStringList, labels);
    QLocale::setDefault(QLocale(locale));
    hw::YearByYearWindow yby;
    const YearByYearView view(&yby);
    hw::RentBuyInputs in = hw::resetInputs();
    in.CurrentRent = rent;
    yby.update(in);
    auto* axis = view.chart->findChild<QCategoryAxis*>(QStringLiteral("axisMoney"));
    QVERIFY(axis);
    QCOMPARE(axis->categoriesLabels().mid(0, labels.size()), labels);
    QCOMPARE(axis->endValue(axis->categoriesLabels().front()), axis->min());
    QCOMPARE(axis->endValue(axis->categoriesLabels().back()), axis->max());
}

void TestYearByYearWindow::breakEvenLabelIsClearOfTheLines_data() {
    QTest::addColumn<double>("appreciation");
    QTest::addColumn<int>("years");
    QTest::newRow("reset values: break-even in year 1") << 1.0 << 8;
    QTest::newRow("no appreciation: break-even in year 6") << 0.0 << 15;
    QTest::newRow("break-even in year 1 of ten") << 1.0 << 10;
    QTest::newRow("break-even in year 1 of thirty") << 1.0 << 30;
    QTest::newRow("break-even in year 1 of three") << 1.0 << 3;
}

void TestYearByYearWindow::breakEvenLabelIsClearOfTheLines() {
    QFETCH(double, appreciation);
    QFETCH(int, years);

    hw::YearByYearWindow yby;
    const YearByYearView view(&yby);
    hw::RentBuyInputs in = hw::resetInputs();
    in.CurrentRent = 700;
    in.HomeAppreciationPercentage = appreciation;
    in.YearsUntilSell = years;
    yby.show();
    QVERIFY(QTest::qWaitForWindowExposed(&yby));
    yby.update(in);
    QVERIFY(yby.breakEven());
    QCoreApplication::processEvents();

    hw::CostChart* chart = view.chart;
    const QGraphicsSimpleTextItem* label = chart->breakEvenLabel();
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Break-even: year %1").arg(*yby.breakEven()));
    const QRectF box(label->pos(), label->boundingRect().size());
    QVERIFY(chart->plotArea().contains(box));
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(chart->renting()), static_cast<QXYSeries*>(chart->buying())}) {
        const QList<QPointF> points = series->points();
        for (qsizetype i = 1; i < points.size(); ++i) {
            const QLineF segment(chart->mapToPosition(points[i - 1], series),
                                 chart->mapToPosition(points[i], series));
            // Sampled along the segment: no point of a line lies inside the label.
            for (int k = 0; k <= 50; ++k)
                QVERIFY2(!box.contains(segment.pointAt(k / 50.0)), qPrintable(series->name()));
        }
    }
}

void TestYearByYearWindow::keyboardGoesRoundAndEscapeCloses() {
    hw::YearByYearWindow window;
    window.update(hw::resetInputs());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const YearByYearView view(&window);
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabsYearByYear"));
    QVERIFY(tabs);
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };

    // From the tab bar Tab goes to the chart, whose arrow keys read its years, and on round.
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    auto* chart = qobject_cast<hw::ChartView*>(QApplication::focusWidget());
    QVERIFY(chart);
    press(Qt::Key_End);
    QCOMPARE(chart->markedIndex(), chart->markableValues().size() - 1);
    QVERIFY2(chart->accessibleDescription().startsWith(QStringLiteral("Year ")),
             qPrintable(chart->accessibleDescription()));
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tabs->tabBar());
    // Ctrl+Tab shows the table; Tab goes from the tabs to the table, past its cells to Copy.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view.table);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view.copyButton);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tabs->tabBar());

    press(Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestYearByYearWindow)
#include "tst_yearbyyearwindow.moc"
