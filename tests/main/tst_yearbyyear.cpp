// The year-by-year window: it follows the main window's comparisons, states the break-even
// year, keeps its figures when a comparison fails, sorts, and copies tab-separated text.

#include "MainFixture.h"
#include "MathErrors.h"
#include "YearByYearWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

double cents(double value) {
    return std::round(value * 100) / 100;
}

void leave(TfrmMain* w, hw::NumericField* field, const QString& typed) {
    field->setFocus();
    QApplication::processEvents();
    field->selectAll();
    QTest::keyClicks(field, typed);
    w->edtCurrentRent->setFocus(); // leaving a field runs the comparison
    QApplication::processEvents();
}

QList<int> years(const hw::ScheduleModel& model) {
    QList<int> list;
    for (const hw::YearlyRow& row : model.rows())
        list.push_back(row.Year);
    return list;
}

} // namespace

class TestYearByYear : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture = std::make_unique<MainFixture>(); }
    void cleanup() {
        fixture.reset();
        QLocale::setDefault(QLocale::c());
    }

    void oneWindowReusedFromBothMenus();
    void followsTheMainWindowsFields();
    void breakEvenYear_data();
    void breakEvenYear();
    void failedComparisonKeepsTheFigures();
    void scheduleErrorsStayInTheStatusLine_data();
    void scheduleErrorsStayInTheStatusLine();
    void sortsByAnyColumn_data();
    void sortsByAnyColumn();
    void copiesTabSeparatedText_data();
    void copiesTabSeparatedText();

private:
    TfrmMain* startWithReset() {
        TfrmMain* w = fixture->start();
        w->show();
        w->btnResetClick();
        return w;
    }
    std::unique_ptr<MainFixture> fixture;
};

void TestYearByYear::oneWindowReusedFromBothMenus() {
    TfrmMain* w = startWithReset();
    QVERIFY(!w->yearByYear);
    w->mnuFileYearByYear->trigger();
    QVERIFY(w->yearByYear);
    hw::YearByYearWindow* first = w->yearByYear;
    QVERIFY(first->isVisible());
    QVERIFY(first->isWindow());
    QCOMPARE(first->windowTitle(), QStringLiteral("Year by Year - Hearthwise"));
    // Opened after the comparison ran, it shows that comparison's years at once.
    QCOMPARE(first->model->rowCount(), 8);
    QCOMPARE(money(cents(first->model->rows().back().EffectiveCostBuying)),
             money(cents(w->edtTotalPaidBuy->asFloat())));

    first->close();
    w->mnuPopYearByYear->trigger();
    QCOMPARE(w->yearByYear.data(), first);
    QVERIFY(first->isVisible());
    QVERIFY(fixture->boxes.empty());
}

void TestYearByYear::followsTheMainWindowsFields() {
    TfrmMain* w = startWithReset();
    w->ShowYearByYear();
    hw::YearByYearWindow* yby = w->yearByYear;
    w->activateWindow();

    leave(w, w->edtYearsUntilSell, QStringLiteral("10"));
    QCOMPARE(w->lblInformation->text(),
             QStringLiteral("Comparison of Renting vs. Buying After 10 Years"));
    QCOMPARE(yby->model->rowCount(), 10);
    QCOMPARE(yby->chart->renting()->count(), 11); // year 0 and ten years
    QCOMPARE(money(cents(yby->model->rows().back().RentPaidToDate)),
             money(cents(w->edtTotalPaidRent->asFloat())));

    // Each keystroke in the tax rate is a comparison too.
    leave(w, w->edtYearsUntilSell, QStringLiteral("8"));
    w->cbTaxRate->setFocus();
    w->cbTaxRate->lineEdit()->selectAll();
    QTest::keyClicks(w->cbTaxRate->lineEdit(), QStringLiteral("28"));
    QCOMPARE(yby->model->rowCount(), 8);
    QCOMPARE(money(cents(yby->model->rows().back().TaxSavingsToDate)), money(21409.17));
    QCOMPARE(money(cents(yby->model->rows().back().EffectiveCostBuying)), money(54623.65));
    QVERIFY(fixture->boxes.empty());
}

void TestYearByYear::breakEvenYear_data() {
    QTest::addColumn<double>("rent");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("appreciation");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("breakEven"); // 0: none
    QTest::addColumn<QString>("sentence");

    QTest::newRow("reset values: buying cheaper from the first year")
        << 750.0 << 150000.0 << 1.0 << 8 << 1
        << QStringLiteral("Buying becomes cheaper than renting in year 1.");
    QTest::newRow("no appreciation: year 6")
        << 700.0 << 150000.0 << 0.0 << 15 << 6
        << QStringLiteral("Buying becomes cheaper than renting in year 6.");
    QTest::newRow("renting wins throughout")
        << 600.0 << 250000.0 << 0.0 << 5 << 0
        << QStringLiteral("Within these years, buying never becomes cheaper than renting.");
}

void TestYearByYear::breakEvenYear() {
    QFETCH(double, rent);
    QFETCH(double, price);
    QFETCH(double, appreciation);
    QFETCH(int, years);
    QFETCH(int, breakEven);
    QFETCH(QString, sentence);

    TfrmMain* w = startWithReset();
    w->ShowYearByYear();
    w->edtCurrentRent->setAsFloat(rent);
    w->edtPurchasePrice->setAsFloat(price);
    w->edtAppreciationRate->setAsFloat(appreciation);
    w->edtYearsUntilSell->setAsInteger(years);
    w->CalcROB();

    hw::YearByYearWindow* yby = w->yearByYear;
    QCOMPARE(yby->statusText(), sentence);
    QCOMPARE(hw::breakEvenSentence(yby->breakEven()), sentence);
    QCOMPARE(yby->model->rowCount(), years);
    QScatterSeries* marker = yby->chart->breakEvenPoint();
    if (breakEven == 0) {
        QVERIFY(!yby->breakEven());
        QCOMPARE(marker->count(), 0);
        return;
    }
    QCOMPARE(yby->breakEven(), std::optional<int32_t>(breakEven));
    const hw::YearlyRow& row = yby->model->rows()[size_t(breakEven - 1)];
    QVERIFY(row.EffectiveCostBuying < row.RentPaidToDate);
    if (breakEven > 1) {
        const hw::YearlyRow& before = yby->model->rows()[size_t(breakEven - 2)];
        QVERIFY(before.EffectiveCostBuying >= before.RentPaidToDate);
    }
    QCOMPARE(marker->count(), 1);
    QCOMPARE(marker->at(0), QPointF(breakEven, row.EffectiveCostBuying));
}

void TestYearByYear::failedComparisonKeepsTheFigures() {
    TfrmMain* w = startWithReset();
    w->ShowYearByYear();
    hw::YearByYearWindow* yby = w->yearByYear;
    const std::vector<hw::YearlyRow> before = yby->model->rows();
    const QList<QPointF> chartBefore = yby->chart->buying()->points();
    const QString cell = yby->model->index(7, hw::ScheduleModel::Balance).data().toString();

    w->edtYearsUntilSell->setAsInteger(0); // a division by zero after the heading
    QVERIFY_THROWS_EXCEPTION(hw::EMathError, w->CalcROB());

    QCOMPARE(yby->statusText(), QStringLiteral("The last comparison stopped early; these figures "
                                               "are from the last comparison that worked."));
    QCOMPARE(yby->model->rowCount(), int(before.size()));
    QCOMPARE(yby->model->index(7, hw::ScheduleModel::Balance).data().toString(), cell);
    QCOMPARE(yby->model->rows().back().EffectiveCostBuying, before.back().EffectiveCostBuying);
    QCOMPARE(yby->chart->buying()->points(), chartBefore);

    // The next comparison that works brings the window up to date again.
    w->edtYearsUntilSell->setAsInteger(4);
    w->CalcROB();
    QCOMPARE(yby->model->rowCount(), 4);
    QCOMPARE(yby->statusText(), QStringLiteral("Buying becomes cheaper than renting in year 1."));
}

void TestYearByYear::scheduleErrorsStayInTheStatusLine_data() {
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

void TestYearByYear::scheduleErrorsStayInTheStatusLine() {
    QFETCH(int, years);
    QFETCH(int, term);
    QFETCH(QString, status);

    hw::YearByYearWindow yby;
    hw::RentBuyInputs in = hw::resetInputs();
    yby.update(in);
    QVERIFY(yby.hasFigures());
    const QString cell = yby.model->index(0, hw::ScheduleModel::RentPaid).data().toString();

    in.YearsUntilSell = years;
    in.TermInYears = term;
    yby.update(in); // nothing thrown out of the window
    QCOMPARE(yby.statusText(), status);
    QCOMPARE(yby.model->rowCount(), 8);
    QCOMPARE(yby.model->index(0, hw::ScheduleModel::RentPaid).data().toString(), cell);
}

void TestYearByYear::sortsByAnyColumn_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QList<int>>("years");

    QTest::newRow("year, newest first") << int(hw::ScheduleModel::Year) << Qt::DescendingOrder
                                        << QList<int>{8, 7, 6, 5, 4, 3, 2, 1};
    QTest::newRow("balance, smallest first")
        << int(hw::ScheduleModel::Balance) << Qt::AscendingOrder
        << QList<int>{8, 7, 6, 5, 4, 3, 2, 1};
    QTest::newRow("rent paid, largest first")
        << int(hw::ScheduleModel::RentPaid) << Qt::DescendingOrder
        << QList<int>{8, 7, 6, 5, 4, 3, 2, 1};
    // Equal insurance every year: the years keep their order.
    QTest::newRow("insurance, ties keep the years' order")
        << int(hw::ScheduleModel::Insurance) << Qt::DescendingOrder
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("interest paid, smallest first")
        << int(hw::ScheduleModel::InterestPaid) << Qt::AscendingOrder
        << QList<int>{8, 7, 6, 5, 4, 3, 2, 1};
}

void TestYearByYear::sortsByAnyColumn() {
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QList<int>, years);

    TfrmMain* w = startWithReset();
    w->ShowYearByYear();
    hw::YearByYearWindow* yby = w->yearByYear;
    QCOMPARE(::years(*yby->model), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    yby->table->sortByColumn(column, order);
    QCOMPARE(::years(*yby->model), years);
    QCOMPARE(yby->table->horizontalHeader()->sortIndicatorSection(), column);
    QCOMPARE(yby->model->index(0, hw::ScheduleModel::Year).data().toInt(), years.front());

    // A new comparison keeps the chosen order.
    w->edtCurrentRent->setAsFloat(760);
    w->CalcROB();
    QCOMPARE(::years(*yby->model), years);
    QCOMPARE(yby->model->index(0, hw::ScheduleModel::RentPaid).data(hw::ScheduleModel::ValueRole),
             QVariant(yby->model->rows().front().RentPaid));
}

void TestYearByYear::copiesTabSeparatedText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("shownRent");

    QTest::newRow("C: point")
        << QLocale::c()
        << QStringLiteral(
               "1\t9000.00\t9580.36\t8361.38\t1218.97\t1500.00\t1500.00\t2465.35\t9000.00\t"
               "118781.03\t151500.00\t32718.97\t2465.35\t42580.36\t7396.04")
        << QStringLiteral("9000.00");
    QTest::newRow("German: comma, no grouping")
        << QLocale(QLocale::German, QLocale::Germany)
        << QStringLiteral(
               "1\t9000,00\t9580,36\t8361,38\t1218,97\t1500,00\t1500,00\t2465,35\t9000,00\t"
               "118781,03\t151500,00\t32718,97\t2465,35\t42580,36\t7396,04")
        << QStringLiteral("9.000,00");
}

void TestYearByYear::copiesTabSeparatedText() {
    QFETCH(QLocale, locale);
    QFETCH(QString, firstRow);
    QFETCH(QString, shownRent);

    QLocale::setDefault(locale);
    hw::YearByYearWindow yby;
    yby.update(hw::resetInputs());
    yby.show();
    yby.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&yby));
    QCOMPARE(yby.model->index(0, hw::ScheduleModel::RentPaid).data().toString(), shownRent);

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::mouseClick(yby.btnCopy, Qt::LeftButton);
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
    yby.table->sortByColumn(hw::ScheduleModel::Year, Qt::DescendingOrder);
    clipboard->clear();
    yby.table->setFocus();
    QTest::keyClick(yby.table, Qt::Key_C, Qt::ControlModifier);
    const QStringList sorted = clipboard->text().split(QLatin1Char('\n'));
    QCOMPARE(sorted.size(), lines.size());
    QCOMPARE(sorted[8], firstRow);
    QVERIFY(sorted[1].startsWith(QStringLiteral("8\t")));
}

QTEST_MAIN(TestYearByYear)
#include "tst_yearbyyear.moc"
