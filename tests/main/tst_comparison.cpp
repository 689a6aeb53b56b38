// The comparison as the window runs it: what the fields and labels show after a run, and what
// a run that fails part-way leaves behind.

#include "MainFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <cmath>

namespace {

struct Inputs {
    double rent = 750, increase = 2, price = 150000, down = 20;
    int term = 30;
    double interest = 7;
    int years = 8;
    double appreciation = 1, propertyTax = 1, insurance = 1500;
    QString taxRate = QStringLiteral("25");
};

void enter(hw::MainWindow* w, const Inputs& in) {
    field(w, "edtCurrentRent")->setAsFloat(in.rent);
    field(w, "edtAnnualRentIncreasePercent")->setAsFloat(in.increase);
    field(w, "edtPurchasePrice")->setAsFloat(in.price);
    field(w, "edtDownpaymentPercent")->setAsFloat(in.down);
    field(w, "edtTermYears")->setAsInteger(in.term);
    field(w, "edtInterestRate")->setAsFloat(in.interest);
    field(w, "edtYearsUntilSell")->setAsInteger(in.years);
    field(w, "edtAppreciationRate")->setAsFloat(in.appreciation);
    field(w, "edtPropertyTaxRate")->setAsFloat(in.propertyTax);
    field(w, "edtAnnualHomeownersInsurance")->setAsFloat(in.insurance);
    const QSignalBlocker quiet(taxRateBox(w));
    taxRateBox(w)->setEditText(in.taxRate);
}

double cents(double value) {
    return std::round(value * 100) / 100;
}

} // namespace

Q_DECLARE_METATYPE(Inputs)

class TestComparison : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture = std::make_unique<MainFixture>(); }
    void cleanup() { fixture.reset(); }

    void resultsToTheCent_data();
    void resultsToTheCent();
    void failureLeavesEarlierStages_data();
    void failureLeavesEarlierStages();
    void tossUpKeepsTheSummary();
    void taxRateTypingRecalculates();
    void altAloneIsNoLeave();

private:
    std::unique_ptr<MainFixture> fixture;
};

void TestComparison::resultsToTheCent_data() {
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<QString>("information");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("summary");
    // Borrowed, payment, expenditures, balance, value, equity, savings, avg buy, total buy,
    // avg rent, total rent, total saved; NaN where a row does not pin the value.
    QTest::addColumn<QList<double>>("expected");

    const QString buying = QStringLiteral("Summary:  In this scenario, BUYING saves you money.");
    const QString renting = QStringLiteral("Summary:  In this scenario, RENTING saves you money.");
    QTest::newRow("reset values") << Inputs{}
                                  << QStringLiteral(
                                         "Comparison of Renting vs. Buying After 8 Years")
                                  << QStringLiteral("Total Saved by BUYING") << buying
                                  << QList<double>{120000.00, 798.36,   131071.35, 107389.98,
                                                   162428.51, 55038.53, 19115.33,  467.89,
                                                   56917.49,  804.65,   77246.72,  20329.23};
    Inputs rentingWins;
    rentingWins.rent = 600;
    rentingWins.price = 250000;
    rentingWins.appreciation = 0;
    rentingWins.years = 5;
    QTest::newRow("renting wins") << rentingWins
                                  << QStringLiteral(
                                         "Comparison of Renting vs. Buying After 5 Years")
                                  << QStringLiteral("Total Saved by RENTING") << renting
                                  << QList<double>{200000.00, 1330.60,  149836.30, 188263.18,
                                                   250000.00, 61736.82, 20149.87,  1007.49,
                                                   67949.61,  624.48,   37469.09,  30480.52};
    Inputs aboveTerm;
    aboveTerm.term = 5;
    QTest::newRow("years above the term")
        << aboveTerm << QStringLiteral("Comparison of Renting vs. Buying After 5 Years")
        << QStringLiteral("Total Saved by BUYING") << buying
        << QList<double>{120000.00, 2376.14, 187720.14, 0.00,   157651.51, 157651.51,
                         7555.03,   250.23,  22513.60,  780.61, 46836.36,  24322.77};
    Inputs negativeYears;
    negativeYears.years = -3;
    QTest::newRow("negative years")
        << negativeYears << QStringLiteral("Comparison of Renting vs. Buying After -3 Years")
        << QStringLiteral("Total Saved by BUYING") << buying
        << QList<double>{120000.00, 798.36,  qQNaN(),   123185.63, qQNaN(), qQNaN(),
                         qQNaN(),   qQNaN(), -23666.58, -250.00,   9000.00, 32666.58};
}

void TestComparison::resultsToTheCent() {
    QFETCH(Inputs, in);
    QFETCH(QString, information);
    QFETCH(QString, results);
    QFETCH(QString, summary);
    QFETCH(QList<double>, expected);

    hw::MainWindow* w = fixture->start();
    enter(w, in);
    w->recalculate();

    const hw::NumericField* fields[] = {field(w, "edtAmountBorrowed"),
                                        field(w, "edtMonthlyPayment"),
                                        field(w, "edtTotalExpendituresBUYING"),
                                        field(w, "edtRemainingBalance"),
                                        field(w, "edtAppreciatedValue"),
                                        field(w, "edtTotalEquity"),
                                        field(w, "edtTaxSavings"),
                                        field(w, "edtAveragePaymentBuy"),
                                        field(w, "edtTotalPaidBuy"),
                                        field(w, "edtAveragePaymentRent"),
                                        field(w, "edtTotalPaidRent"),
                                        field(w, "edtTotalSavings")};
    for (size_t i = 0; i < std::size(fields); ++i) {
        if (std::isnan(expected[int(i)]))
            continue; // not pinned for this row
        QCOMPARE(money(cents(fields[i]->asFloat())), money(expected[int(i)]));
    }
    QCOMPARE(child<QLabel>(w, "lblInformation")->text(), information);
    QCOMPARE(child<QLabel>(w, "lblResults")->text(), results);
    QCOMPARE(child<QLabel>(w, "lblSummary")->text(), summary);
    QCOMPARE(w->savedInputs().Inputs.YearsUntilSell, in.years);
    QCOMPARE(w->savedInputs().Inputs.CurrentRent, in.rent);
    QVERIFY(fixture->boxes.empty());
}

void TestComparison::failureLeavesEarlierStages_data() {
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<bool>("paymentWritten");
    QTest::addColumn<QString>("information");
    QTest::addColumn<QString>("message");

    const QString calc = QStringLiteral("The results of this calculation cannot\n\rbe determined "
                                        "using the values you have entered.\n\r\n\rPlease try "
                                        "again with smaller numbers.");
    const QString general = QStringLiteral("An unidentified error has occurred.\r\n\r\nIf you wish "
                                           "contact Velmora Software    \r\n\r\nat:  ") +
                            QLatin1String("support@velmora.example.com");
    Inputs noYears;
    noYears.years = 0;
    QTest::newRow("no years: division by zero after the heading")
        << noYears << true << QStringLiteral("Comparison of Renting vs. Buying After 0 Years")
        << calc;
    Inputs noTerm;
    noTerm.term = 0;
    QTest::newRow("no term: payment 0, then division by zero")
        << noTerm << true << QStringLiteral("Comparison of Renting vs. Buying After 0 Years")
        << calc;
    Inputs termOutOfRange;
    termOutOfRange.term = 99999;
    QTest::newRow("term beyond its field's range reads as 0")
        << termOutOfRange << true
        << QStringLiteral("Comparison of Renting vs. Buying After 0 Years") << calc;
    Inputs yearsOutOfRange;
    yearsOutOfRange.years = -40000;
    QTest::newRow("years below their field's range read as 0")
        << yearsOutOfRange << true
        << QStringLiteral("Comparison of Renting vs. Buying After 0 Years") << calc;
    Inputs letters;
    letters.taxRate = QStringLiteral("abc");
    QTest::newRow("tax rate not a number") << letters << true << QString() << general;
    Inputs empty;
    empty.taxRate = QString();
    QTest::newRow("tax rate empty") << empty << true << QString() << general;
    Inputs hugeRate;
    hugeRate.interest = -1300;
    QTest::newRow("rate below -1200 %: payment fails") << hugeRate << false << QString() << calc;
}

void TestComparison::failureLeavesEarlierStages() {
    QFETCH(Inputs, in);
    QFETCH(bool, paymentWritten);
    QFETCH(QString, information);
    QFETCH(QString, message);

    hw::MainWindow* w = fixture->start();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->resetInputs();
    const QString before = field(w, "edtTotalPaidBuy")->text();
    const QString beforeInfo = child<QLabel>(w, "lblInformation")->text();
    const QString beforeSummary = child<QLabel>(w, "lblSummary")->text();
    const hw::Scenario last = w->savedInputs();
    fixture->boxes.clear();

    Inputs changed = in;
    changed.price = 200000; // so that the amount borrowed visibly changes
    enter(w, changed);
    // The window's own handler reports what escapes the comparison.
    field(w, "edtCurrentRent")->setFocus();
    QApplication::processEvents();
    field(w, "edtInterestRate")->setFocus(); // leaving a field runs the comparison
    QApplication::processEvents();

    QCOMPARE(fixture->boxes.size(), size_t(1));
    QCOMPARE(fixture->boxes.front().text, message);
    QCOMPARE(fixture->boxes.front().title, QStringLiteral("Information"));
    QCOMPARE(money(field(w, "edtAmountBorrowed")->asFloat()),
             money(200000 * (1 - changed.down / 100)));
    if (paymentWritten)
        QVERIFY(field(w, "edtMonthlyPayment")->text() != QString());
    QCOMPARE(child<QLabel>(w, "lblInformation")->text(),
             information.isEmpty() ? beforeInfo : information);
    QCOMPARE(field(w, "edtTotalPaidBuy")->text(), before);
    QCOMPARE(child<QLabel>(w, "lblSummary")->text(), beforeSummary);
    QCOMPARE(w->savedInputs().Inputs.PurchasePrice, last.Inputs.PurchasePrice);
}

void TestComparison::tossUpKeepsTheSummary() {
    hw::MainWindow* w = fixture->start();
    w->resetInputs();
    const QString summary = child<QLabel>(w, "lblSummary")->text();
    Inputs zero;
    zero.rent = zero.increase = zero.price = zero.down = 0;
    zero.appreciation = zero.propertyTax = zero.insurance = 0;
    enter(w, zero);
    w->recalculate();
    QCOMPARE(child<QLabel>(w, "lblResults")->text(), QStringLiteral("The benefits are toss up!"));
    QCOMPARE(child<QLabel>(w, "lblSummary")->text(), summary);
    QCOMPARE(field(w, "edtTotalSavings")->asFloat(), 0.0);
}

void TestComparison::taxRateTypingRecalculates() {
    hw::MainWindow* w = fixture->start();
    w->resetInputs();
    taxRateBox(w)->setFocus();
    taxRateBox(w)->lineEdit()->selectAll();
    QTest::keyClicks(taxRateBox(w)->lineEdit(), QStringLiteral("28"));
    QCOMPARE(money(cents(field(w, "edtTaxSavings")->asFloat())), money(21409.17));
    QCOMPARE(money(cents(field(w, "edtTotalPaidBuy")->asFloat())), money(54623.65));
    // The first keystroke left "2", a valid rate: no message on the way.
    QVERIFY(fixture->boxes.empty());

    // Clearing the box runs the comparison on an empty text, which is reported.
    QTest::keyClick(taxRateBox(w)->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(taxRateBox(w)->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(fixture->boxes.size(), size_t(1));
}

void TestComparison::altAloneIsNoLeave() {
    hw::MainWindow* w = fixture->start();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->resetInputs();
    const QString paidRent = field(w, "edtTotalPaidRent")->text();
    hw::NumericField* rent = field(w, "edtCurrentRent");
    rent->setFocus();
    rent->selectAll();
    QTest::keyClicks(rent, QStringLiteral("1500"));
    const QString typed = rent->text();

    // Alt alone hands the keyboard to the menu bar; Escape gives it back to the field.
    QTest::keyPress(w, Qt::Key_Alt);
    QTest::keyRelease(w, Qt::Key_Alt);
    QTRY_VERIFY(w->menuBar()->hasFocus());
    QCOMPARE(field(w, "edtTotalPaidRent")->text(), paidRent);
    QTest::keyClick(w->menuBar(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), rent);
    QCOMPARE(rent->text(), typed);
    QCOMPARE(field(w, "edtTotalPaidRent")->text(), paidRent);
    QVERIFY(fixture->boxes.empty());

    // Clicking another field while the menu bar holds the keyboard leaves this one.
    QTest::keyPress(w, Qt::Key_Alt);
    QTest::keyRelease(w, Qt::Key_Alt);
    QTRY_VERIFY(w->menuBar()->hasFocus());
    QCOMPARE(field(w, "edtTotalPaidRent")->text(), paidRent);
    field(w, "edtPurchasePrice")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(field(w, "edtTotalPaidRent")->text(), QStringLiteral("$154,493.44"));
    QVERIFY(fixture->boxes.empty());
}

QTEST_MAIN(TestComparison)
#include "tst_comparison.moc"
