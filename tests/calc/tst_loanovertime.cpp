#include "NetWorth.h"
#include "RentBuy.h"

#include <QTest>

#include <optional>

#include <cmath>

using namespace hw;

namespace {

// A loan of $1,200 without interest, so that its months can be worked out by hand.
RentBuyInputs smallLoan(int32_t termYears, int32_t years) {
    RentBuyInputs in = resetInputs();
    in.PurchasePrice = 1500;
    in.DownPaymentPercentage = 20;
    in.InterestRate = 0;
    in.TermInYears = termYears;
    in.YearsUntilSell = years;
    return in;
}

// $100,000 borrowed at 5 % over 30 years: a payment of $536.82.
RentBuyInputs usualLoan(int32_t years) {
    RentBuyInputs in = resetInputs();
    in.PurchasePrice = 125000;
    in.DownPaymentPercentage = 20;
    in.InterestRate = 5;
    in.TermInYears = 30;
    in.YearsUntilSell = years;
    return in;
}

qint64 cents(double value) {
    return std::llround(value * 100.0);
}

} // namespace

Q_DECLARE_METATYPE(hw::RentBuyInputs)
Q_DECLARE_METATYPE(hw::NetWorthAssumptions)
// The member a row expects a problem about. (A variant of member pointers cannot be a test
// column itself: the meta-type system would look for an ordering it cannot instantiate.)
struct ExpectedMember {
    std::optional<hw::InputMember> Member;
};
Q_DECLARE_METATYPE(ExpectedMember)

class TestLoanOverTime : public QObject {
    Q_OBJECT

private slots:
    void adjustableRateWithinItsCaps_data();
    void adjustableRateWithinItsCaps();
    void refinanceWhoseCostsOutweighItsSaving();
    void extraPaymentsEndTheLoanEarly_data();
    void extraPaymentsEndTheLoanEarly();
    void discountPointsLowerTheRateAndCostCash();
    void refinancedLedgerSumsToTheYears();
    void defaultsLeaveTheFixedLoan();
    void rangesAreChecked_data();
    void rangesAreChecked();
};

void TestLoanOverTime::adjustableRateWithinItsCaps_data() {
    QTest::addColumn<double>("lifetimeCap");
    QTest::addColumn<double>("secondYearRate");
    QTest::addColumn<qint64>("secondYearPayment"); // in cents, over the 12 months left on $600
    // The index and margin ask for 12 %; the periodic cap allows 2 points a reset.
    QTest::newRow("lifetime cap") << 1.0 << 1.0 << qint64{5027};
    QTest::newRow("periodic cap") << 5.0 << 2.0 << qint64{5054};
}

void TestLoanOverTime::adjustableRateWithinItsCaps() {
    QFETCH(double, lifetimeCap);
    QFETCH(double, secondYearRate);
    QFETCH(qint64, secondYearPayment);
    NetWorthAssumptions a;
    a.RateFixedYears = 1;
    a.RateIndex = 10;
    a.RateMargin = 2;
    a.RateCapPeriodic = 2;
    a.RateCapLifetime = lifetimeCap;
    const std::vector<NetWorthMonth> months = netWorthLedger(smallLoan(2, 2), a);
    QCOMPARE(months.size(), std::size_t{24});
    // Year 1 at 0 %: $50 a month leaves $600.
    QCOMPARE(months[0].InterestRate, 0.0);
    QCOMPARE(cents(months[0].MortgagePayment), qint64{5000});
    QCOMPARE(cents(months[11].Balance), qint64{60000});
    for (int m = 12; m < 24; ++m) {
        QCOMPARE(months[std::size_t(m)].InterestRate, secondYearRate);
        if (m < 23)
            QCOMPARE(cents(months[std::size_t(m)].MortgagePayment), secondYearPayment);
    }
    // A month's interest on $600 at the new rate; the last payment repays the loan.
    QCOMPARE(cents(months[12].Interest), cents(600 * secondYearRate / 1200));
    QCOMPARE(months[23].Balance, 0.0);
}

void TestLoanOverTime::refinanceWhoseCostsOutweighItsSaving() {
    NetWorthAssumptions fixed;
    NetWorthAssumptions refinanced;
    refinanced.RefinanceYear = 2;
    refinanced.RefinanceRate = 4.75;
    refinanced.RefinanceTermYears = 29;
    refinanced.RefinanceCosts = 5000;
    const std::vector<NetWorthMonth> months = netWorthLedger(usualLoan(3), refinanced);
    // $98,524.63 owed after a year, refinanced over 348 months: $522.01 instead of $536.82.
    QCOMPARE(cents(months[11].Balance), qint64{9852463});
    QCOMPARE(cents(months[11].MortgagePayment), qint64{53682});
    QCOMPARE(months[11].LoanCosts, 0.0);
    QCOMPARE(months[12].InterestRate, 4.75);
    QCOMPARE(cents(months[12].MortgagePayment), qint64{52201});
    QCOMPARE(months[12].LoanCosts, 5000.0);
    QCOMPARE(months[13].LoanCosts, 0.0);
    // The costs are paid from the owner's cash in the refinance's first month.
    QCOMPARE(cents(months[12].OwnerOutlay - months[12].MortgagePayment - months[12].PMI -
                   months[12].PropertyTax - months[12].Maintenance -
                   months[12].HomeownersInsurance - months[12].HOAFees),
             qint64{500000});
    // Saving about $15 a month for 24 months does not make up for $5,000.
    const NetWorthResult withRefinance = netWorth(usualLoan(3), refinanced);
    const NetWorthResult without = netWorth(usualLoan(3), fixed);
    QVERIFY(withRefinance.Advantage < without.Advantage - 4000);
}

void TestLoanOverTime::extraPaymentsEndTheLoanEarly_data() {
    QTest::addColumn<RentBuyInputs>("inputs");
    QTest::addColumn<double>("extraMonthly");
    QTest::addColumn<double>("extraYearly");
    QTest::addColumn<int>("lastMonth");
    QTest::addColumn<qint64>("lastPayment"); // in cents
    // $100 + $100 a month repays $1,200 in 6 months instead of 12.
    QTest::newRow("monthly, no interest") << smallLoan(1, 1) << 100.0 << 0.0 << 6 << qint64{20000};
    // $50 a month and $300 more in month 12 leave $300, repaid by month 18.
    QTest::newRow("yearly, no interest") << smallLoan(2, 2) << 0.0 << 300.0 << 18 << qint64{5000};
    // $2,000 more a month repays $100,000 at 5 % in month 44, with $384.04 left to pay.
    QTest::newRow("monthly, at 5 %") << usualLoan(5) << 2000.0 << 0.0 << 44 << qint64{38404};
}

void TestLoanOverTime::extraPaymentsEndTheLoanEarly() {
    QFETCH(RentBuyInputs, inputs);
    QFETCH(double, extraMonthly);
    QFETCH(double, extraYearly);
    QFETCH(int, lastMonth);
    QFETCH(qint64, lastPayment);
    NetWorthAssumptions a;
    a.ExtraMonthlyPayment = extraMonthly;
    a.ExtraYearlyPayment = extraYearly;
    const std::vector<NetWorthMonth> months = netWorthLedger(inputs, a);
    QVERIFY(months[std::size_t(lastMonth - 2)].Balance > 0);
    QCOMPARE(cents(months[std::size_t(lastMonth - 1)].MortgagePayment), lastPayment);
    QCOMPARE(months[std::size_t(lastMonth - 1)].Balance, 0.0);
    for (std::size_t m = std::size_t(lastMonth); m < months.size(); ++m) {
        QCOMPARE(months[m].MortgagePayment, 0.0);
        QCOMPARE(months[m].InterestRate, 0.0);
    }
    const std::vector<NetWorthYear> years = netWorthYears(inputs, a);
    QCOMPARE(years.back().Balance, 0.0);
}

void TestLoanOverTime::discountPointsLowerTheRateAndCostCash() {
    NetWorthAssumptions a;
    a.DiscountPoints = 2;
    const std::vector<NetWorthMonth> months = netWorthLedger(usualLoan(1), a);
    // Two points: 5 % less 0.5, a payment of $506.69 instead of $536.82, and $2,000 at purchase
    // that the renter keeps invested.
    QCOMPARE(months[0].InterestRate, 4.5);
    QCOMPARE(cents(months[0].MortgagePayment), qint64{50669});
    const std::vector<NetWorthMonth> without = netWorthLedger(usualLoan(1), NetWorthAssumptions{});
    const double growth = std::pow(1.05, 1.0 / 12.0);
    // The owner pays more than the renter both ways, so the renter invests the difference.
    QCOMPARE(months[0].PaidIntoOwnerPortfolio, 0.0);
    QCOMPARE(cents(months[0].RenterPortfolio - without[0].RenterPortfolio -
                   (months[0].OwnerOutlay - without[0].OwnerOutlay)),
             cents(2000 * growth));
}

void TestLoanOverTime::refinancedLedgerSumsToTheYears() {
    NetWorthAssumptions a;
    a.RateFixedYears = 2;
    a.RefinanceYear = 5;
    a.RefinanceRate = 4;
    a.RefinanceTermYears = 15;
    a.RefinanceCosts = 3000;
    a.ExtraYearlyPayment = 1000;
    const RentBuyInputs in = usualLoan(8);
    const std::vector<NetWorthMonth> months = netWorthLedger(in, a);
    const std::vector<NetWorthYear> years = netWorthYears(in, a);
    QCOMPARE(months.size(), years.size() * 12);
    for (const NetWorthYear& y : years) {
        double interest = 0;
        double propertyTax = 0;
        for (int k = 0; k < 12; ++k) {
            const NetWorthMonth& m = months[std::size_t(12 * (y.Year - 1) + k)];
            interest += m.Interest;
            propertyTax += m.PropertyTax;
        }
        const NetWorthMonth& last = months[std::size_t(12 * y.Year - 1)];
        QCOMPARE(interest, y.InterestPaid);
        QCOMPARE(propertyTax, y.PropertyTax);
        QCOMPARE(last.TaxSaving, y.TaxSavings);
        QCOMPARE(last.Balance, y.Balance);
        QCOMPARE(last.OwnerPortfolio, y.OwnerPortfolio);
        QCOMPARE(last.RenterPortfolio, y.RenterPortfolio);
    }
    // The rate resets in years 3 and 4 (to 6.75 at most 2 points a year), then the refinance.
    QCOMPARE(months[24].InterestRate, 6.75);
    QCOMPARE(months[48].InterestRate, 4.0);
    QCOMPARE(months[48].LoanCosts, 3000.0);
}

void TestLoanOverTime::defaultsLeaveTheFixedLoan() {
    const RentBuyInputs in = usualLoan(10);
    QVERIFY(!loanChangesOverTime(NetWorthAssumptions{}));
    // An adjustable rate whose index and margin give the first rate changes nothing but the way
    // the months are worked out.
    NetWorthAssumptions same;
    same.RateFixedYears = 1;
    same.RateIndex = 3;
    same.RateMargin = 2;
    const std::vector<NetWorthMonth> fixed = netWorthLedger(in, NetWorthAssumptions{});
    const std::vector<NetWorthMonth> adjustable = netWorthLedger(in, same);
    for (std::size_t m = 0; m < fixed.size(); ++m) {
        QCOMPARE(adjustable[m].InterestRate, 5.0);
        QCOMPARE(cents(adjustable[m].MortgagePayment), cents(fixed[m].MortgagePayment));
        QCOMPARE(cents(adjustable[m].Balance), cents(fixed[m].Balance));
    }
}

void TestLoanOverTime::rangesAreChecked_data() {
    QTest::addColumn<ExpectedMember>("expected");
    QTest::addColumn<double>("value");
    QTest::addColumn<NetWorthAssumptions>("assumptions");
    NetWorthAssumptions a;
    a.RateFixedYears = -1;
    QTest::newRow("RateFixedYears")
        << ExpectedMember{&NetWorthAssumptions::RateFixedYears} << -1.0 << a;
    a = {};
    a.RefinanceTermYears = 0;
    QTest::newRow("RefinanceTermYears")
        << ExpectedMember{&NetWorthAssumptions::RefinanceTermYears} << 0.0 << a;
    a = {};
    a.ExtraMonthlyPayment = -5;
    QTest::newRow("ExtraMonthlyPayment")
        << ExpectedMember{&NetWorthAssumptions::ExtraMonthlyPayment} << -5.0 << a;
    a = {};
    a.DiscountPoints = 25;
    QTest::newRow("DiscountPoints")
        << ExpectedMember{&NetWorthAssumptions::DiscountPoints} << 25.0 << a;
}

void TestLoanOverTime::rangesAreChecked() {
    QFETCH(ExpectedMember, expected);
    const InputMember member = *expected.Member;
    QFETCH(double, value);
    QFETCH(NetWorthAssumptions, assumptions);
    const std::vector<InputProblem> problems = validate(assumptions);
    QCOMPARE(problems.size(), std::size_t{1});
    QVERIFY(problems[0].Member == member);
    QCOMPARE(problems[0].Kind, InputProblemKind::OutOfRange);
    QCOMPARE(problems[0].Value, value);
    QVERIFY(value < problems[0].Minimum || value > problems[0].Maximum);
    QVERIFY_THROWS_EXCEPTION(InputRefused, netWorth(usualLoan(3), assumptions));
}

QTEST_APPLESS_MAIN(TestLoanOverTime)
#include "tst_loanovertime.moc"
