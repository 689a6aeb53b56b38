#include "MathErrors.h"
#include "RentBuy.h"

#include <QTest>

#include <cmath>

using namespace hw;

Q_DECLARE_METATYPE(hw::RentBuyInputs)

namespace {

double cents(double v) {
    return std::round(v * 100.0) / 100.0 + 0.0;
}

RentBuyInputs with(void (*change)(RentBuyInputs&)) {
    RentBuyInputs in = resetInputs();
    change(in);
    return in;
}

// The figures a person reads in the result fields, to the cent.
struct Shown {
    double AmountBorrowed, MonthlyPayment;
    int YearsCompared;
    double TotalExpendituresBUYING, RemainingBalance, AppreciatedValue, TotalEquity, TaxSavings,
        AveragePaymentBuy, TotalPaidBuy, AveragePaymentRent, TotalPaidRent, TotalSavings;
    RentBuyVerdict Verdict;
};

} // namespace

Q_DECLARE_METATYPE(Shown)

class TestRentBuy : public QObject {
    Q_OBJECT
private slots:
    void shownResults_data();
    void shownResults();
    void unshownQuantitiesOfResetDefaults();
    void captions();
    void tossUpHasNoSummary();
    void oneYear();
    void paidOffLoanLeavesNoBalance();
    void failures_data();
    void failures();
    void taxRateIsTakenBeforeTheHoldingPeriod();
};

void TestRentBuy::shownResults_data() {
    QTest::addColumn<RentBuyInputs>("inputs");
    QTest::addColumn<Shown>("expected");
    using V = RentBuyVerdict;
    QTest::newRow("reset defaults")
        << resetInputs()
        << Shown{120000.00, 798.36, 8,        131071.35, 107389.98, 162428.51, 55038.53,
                 19115.33,  467.89, 56917.49, 804.65,    77246.72,  20329.23,  V::BuyingSaves};
    QTest::newRow("renting wins") << with([](RentBuyInputs& in) {
        in.CurrentRent = 600;
        in.PurchasePrice = 250000;
        in.HomeAppreciationPercentage = 0;
        in.YearsUntilSell = 5;
    }) << Shown{200000.00, 1330.60, 5,        149836.30, 188263.18, 250000.00, 61736.82,
                20149.87,  1007.49, 67949.61, 624.48,    37469.09,  30480.52,  V::RentingSaves};
    QTest::newRow("years above term") << with([](RentBuyInputs& in) {
        in.TermInYears = 5;
        in.YearsUntilSell = 8;
    }) << Shown{120000.00, 2376.14, 5,        187720.14, 0.00,     157651.51, 157651.51,
                7555.03,   250.23,  22513.60, 780.61,    46836.36, 24322.77,  V::BuyingSaves};
    QTest::newRow("tax rate 28") << with([](RentBuyInputs& in) {
        in.IncomeTaxRate = 28;
    }) << Shown{120000.00, 798.36, 8,        131071.35, 107389.98, 162428.51, 55038.53,
                21409.17,  444.00, 54623.65, 804.65,    77246.72,  22623.07,  V::BuyingSaves};
    // A loan without interest is repaid in equal parts: 120,000 / 360 a month.
    QTest::newRow("no interest") << with([](RentBuyInputs& in) {
        in.InterestRate = 0;
    }) << Shown{120000.00, 333.33, 8,       86428.51, 88000.00, 162428.51, 74428.51,
                3107.13,   -32.37, 8892.87, 804.65,   77246.72, 68353.85,  V::BuyingSaves};
    QTest::newRow("years until sale -3")
        << with([](RentBuyInputs& in) { in.YearsUntilSell = -3; })
        << Shown{120000.00, 798.36, -3,        -3241.07, 123185.63, 150000.00, 26814.37,
                 -6388.86,  532.40, -23666.58, -250.00,  9000.00,   32666.58,  V::BuyingSaves};
    QTest::newRow("price 0") << with([](RentBuyInputs& in) {
        in.PurchasePrice = 0;
    }) << Shown{0.00, 0.00, 8,        12000.00, 0.00,     0.00,     0.00,
                0.00, 0.00, 12000.00, 804.65,   77246.72, 65246.72, V::BuyingSaves};
    QTest::newRow("all money zero is a toss-up") << with([](RentBuyInputs& in) {
        in = RentBuyInputs{};
        in.InterestRate = 7;
        in.TermInYears = 30;
        in.YearsUntilSell = 8;
        in.IncomeTaxRate = 25;
    }) << Shown{0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, V::TossUp};
}

void TestRentBuy::shownResults() {
    QFETCH(RentBuyInputs, inputs);
    QFETCH(Shown, expected);
    const RentBuyResults r = compareRentBuy(inputs);
    QCOMPARE(r.Stage, RentBuyStage::Complete);
    QCOMPARE(cents(r.AmountBorrowed), expected.AmountBorrowed);
    QCOMPARE(cents(r.MonthlyPayment), expected.MonthlyPayment);
    QCOMPARE(r.YearsCompared, expected.YearsCompared);
    QCOMPARE(cents(r.TotalExpendituresBUYING), expected.TotalExpendituresBUYING);
    QCOMPARE(cents(r.RemainingBalance), expected.RemainingBalance);
    QCOMPARE(cents(r.AppreciatedValue), expected.AppreciatedValue);
    QCOMPARE(cents(r.TotalEquity), expected.TotalEquity);
    QCOMPARE(cents(r.TaxSavings), expected.TaxSavings);
    QCOMPARE(cents(r.AveragePaymentBuy), expected.AveragePaymentBuy);
    QCOMPARE(cents(r.TotalPaidBuy), expected.TotalPaidBuy);
    QCOMPARE(cents(r.AveragePaymentRent), expected.AveragePaymentRent);
    QCOMPARE(cents(r.TotalPaidRent), expected.TotalPaidRent);
    QCOMPARE(cents(r.TotalSavings), expected.TotalSavings);
    QCOMPARE(r.Verdict, expected.Verdict);
    QVERIFY(r.TotalSavings >= 0);
    QCOMPARE(r.TotalSavings, std::fabs(r.TotalPaidBuy - r.TotalPaidRent));
}

void TestRentBuy::unshownQuantitiesOfResetDefaults() {
    const RentBuyResults r = compareRentBuy(resetInputs());
    QCOMPARE(cents(r.DownPayment), 30000.00);
    QCOMPARE(cents(r.MortgageTotal), 76642.85);
    QCOMPARE(cents(r.PropertyTaxTotal), 12428.51);
    QCOMPARE(cents(r.InsuranceTotal), 12000.00);
    QCOMPARE(cents(r.PrincipalRepaid), 12610.02);
    QCOMPARE(cents(r.InterestTotal), 64032.83);
    // Insurance is not part of the effective monthly cost.
    QCOMPARE(r.AveragePaymentBuy, ((r.MortgageTotal + r.PropertyTaxTotal + r.DownPayment) -
                                   (r.TotalEquity + r.TaxSavings)) /
                                      96);
    QVERIFY(std::fabs(r.AveragePaymentBuy - r.TotalPaidBuy / 96) > 100);
}

void TestRentBuy::captions() {
    const RentBuyResults buy = compareRentBuy(resetInputs());
    QCOMPARE(buy.InformationText, std::string("Comparison of Renting vs. Buying After 8 Years"));
    QCOMPARE(buy.ResultsCaption, std::string("Total Saved by BUYING"));
    QCOMPARE(buy.SummaryText.value(),
             std::string("Summary:  In this scenario, BUYING saves you money."));

    const RentBuyResults rent = compareRentBuy(with([](RentBuyInputs& in) {
        in.CurrentRent = 600;
        in.PurchasePrice = 250000;
        in.HomeAppreciationPercentage = 0;
        in.YearsUntilSell = 5;
    }));
    QCOMPARE(rent.InformationText, std::string("Comparison of Renting vs. Buying After 5 Years"));
    QCOMPARE(rent.ResultsCaption, std::string("Total Saved by RENTING"));
    QCOMPARE(rent.SummaryText.value(),
             std::string("Summary:  In this scenario, RENTING saves you money."));

    const RentBuyResults negative =
        compareRentBuy(with([](RentBuyInputs& in) { in.YearsUntilSell = -3; }));
    QCOMPARE(negative.InformationText,
             std::string("Comparison of Renting vs. Buying After -3 Years"));
}

void TestRentBuy::tossUpHasNoSummary() {
    RentBuyInputs in;
    in.InterestRate = 7;
    in.TermInYears = 30;
    in.YearsUntilSell = 8;
    in.IncomeTaxRate = 25;
    const RentBuyResults r = compareRentBuy(in);
    QCOMPARE(r.ResultsCaption, std::string("The benefits are toss up!"));
    QVERIFY(!r.SummaryText.has_value());
}

void TestRentBuy::oneYear() {
    const RentBuyResults r = compareRentBuy(with([](RentBuyInputs& in) { in.YearsUntilSell = 1; }));
    QCOMPARE(r.InformationText, std::string("Comparison of Renting vs. Buying After 1 Years"));
    QCOMPARE(r.TotalPaidRent, 9000.0);
    QCOMPARE(r.AveragePaymentRent, 750.0);
    QCOMPARE(r.AppreciatedValue, 151500.0);
    QCOMPARE(r.PropertyTaxTotal, 1500.0);
}

void TestRentBuy::paidOffLoanLeavesNoBalance() {
    const RentBuyResults r = compareRentBuy(with([](RentBuyInputs& in) {
        in.TermInYears = 5;
        in.YearsUntilSell = 8;
    }));
    QVERIFY(std::fabs(r.RemainingBalance) < 1e-9);
    QCOMPARE(cents(r.TotalEquity), cents(r.AppreciatedValue));
}

void TestRentBuy::failures_data() {
    QTest::addColumn<RentBuyInputs>("inputs");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<RentBuyStage>("reached");
    QTest::addColumn<double>("amountBorrowed");
    QTest::addColumn<double>("monthlyPayment");

    QTest::newRow("years until sale 0: 0/0 at the monthly average")
        << with([](RentBuyInputs& in) { in.YearsUntilSell = 0; }) << "EInvalidOp"
        << RentBuyStage::Informed << 120000.0 << 798.36;
    QTest::newRow("term 0: no payment, then 0/0")
        << with([](RentBuyInputs& in) { in.TermInYears = 0; }) << "EInvalidOp"
        << RentBuyStage::Informed << 120000.0 << 0.0;
    // The equity then differs from the down payment by a rounding residue, so the numerator
    // is not quite 0.
    QTest::newRow("years 0 with a residue in the numerator divides by zero")
        << with([](RentBuyInputs& in) {
               in.YearsUntilSell = 0;
               in.PurchasePrice = 0.1;
               in.DownPaymentPercentage = 10;
           })
        << "EZeroDivide" << RentBuyStage::Informed << 0.09 << 0.0;
    QTest::newRow("price overflows the down payment") << with([](RentBuyInputs& in) {
        in.PurchasePrice = 1.7e308;
        in.DownPaymentPercentage = 1000;
    }) << "EOverflow" << RentBuyStage::None << 0.0 << 0.0;
    QTest::newRow("rate below -1200 % fails the payment")
        << with([](RentBuyInputs& in) { in.InterestRate = -1300; }) << "EInvalidOp"
        << RentBuyStage::Borrowed << 120000.0 << 0.0;
    QTest::newRow("thousands of years of growth overflow the loops") << with([](RentBuyInputs& in) {
        in.TermInYears = 30000;
        in.YearsUntilSell = 30000;
        in.AnnualRentIncrease = 100;
    }) << "EOverflow" << RentBuyStage::Informed << 120000.0 << 700.0;
}

void TestRentBuy::failures() {
    QFETCH(RentBuyInputs, inputs);
    QFETCH(QString, kind);
    QFETCH(RentBuyStage, reached);
    QFETCH(double, amountBorrowed);
    QFETCH(double, monthlyPayment);

    RentBuyComparison c;
    try {
        c.run(inputs);
        QFAIL("the comparison completed");
    } catch (const EMathError& e) {
        QCOMPARE(QString::fromLatin1(e.kind()), kind);
    }
    QCOMPARE(c.results().Stage, reached);
    if (reached >= RentBuyStage::Borrowed)
        QCOMPARE(cents(c.results().AmountBorrowed), amountBorrowed);
    if (reached >= RentBuyStage::PaymentComputed)
        QCOMPARE(cents(c.results().MonthlyPayment), monthlyPayment);
    if (reached >= RentBuyStage::Informed)
        QVERIFY(c.results().InformationText.starts_with("Comparison of Renting vs. Buying After "));
}

// The rate is asked for after the payment, where the window converts its tax-rate box: a text
// that is no number leaves the payment; one that is gives what all stages at once give.
void TestRentBuy::taxRateIsTakenBeforeTheHoldingPeriod() {
    const RentBuyInputs in = resetInputs();
    RentBuyComparison staged;
    RentBuyStage reachedWhenAsked = RentBuyStage::Complete;
    try {
        staged.runStages(in, [&]() -> double {
            reachedWhenAsked = staged.results().Stage;
            throw EConvertError("'abc' is not a valid floating point value");
        });
        QFAIL("the comparison completed");
    } catch (const EConvertError&) {
    }
    QCOMPARE(reachedWhenAsked, RentBuyStage::PaymentComputed);
    QCOMPARE(staged.results().Stage, RentBuyStage::PaymentComputed);
    QCOMPARE(cents(staged.results().MonthlyPayment), 798.36);

    RentBuyInputs other = in;
    other.IncomeTaxRate = 99; // not used: the rate comes from the function
    const RentBuyResults& r = staged.runStages(other, [] { return 25.0; });
    const RentBuyResults expected = compareRentBuy(in);
    QCOMPARE(r.Stage, RentBuyStage::Complete);
    QCOMPARE(r.TaxSavings, expected.TaxSavings);
    QCOMPARE(r.TotalSavings, expected.TotalSavings);
}

QTEST_APPLESS_MAIN(TestRentBuy)
#include "tst_rentbuy.moc"
