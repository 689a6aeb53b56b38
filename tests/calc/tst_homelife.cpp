#include "NetWorth.h"
#include "NetWorthBridge.h"
#include "RentBuy.h"

#include <QTest>

#include <cmath>
#include <stdexcept>

using namespace hw;

namespace {

constexpr double HalfCent = 0.005;

struct Case {
    RentBuyInputs inputs = resetInputs();
    NetWorthAssumptions assumptions;
};

// Nothing grows and nothing is taxed, so that every dollar the owner pays or collects moves the
// advantage by exactly that dollar and the cases can be worked out by hand.
Case plainCase() {
    Case c;
    c.assumptions.InvestmentReturn = 0;
    c.assumptions.CapitalGainsTaxRate = 0;
    c.inputs.IncomeTaxRate = 0;
    return c;
}

double advantage(const Case& c) {
    return netWorth(c.inputs, c.assumptions).Advantage;
}

} // namespace

class TestHomeLife : public QObject {
    Q_OBJECT

private slots:
    void rentalIncomeWithVacancy_data();
    void rentalIncomeWithVacancy();
    void rentingOutAfterTheMove();
    void rentingOutCountsToTheLaterHorizon();
    void oneOffCostThatRaisesTheValue();
    void oneOffCostAfterTheHorizonIsNeverPaid();
    void everyFeatureOffIsToday();
    void federalReturnTaxesTheRent();
    void ledgerSumsToTheYearlyRows();
    void bridgeAddsUpWithEveryFeatureOn_data();
    void bridgeAddsUpWithEveryFeatureOn();
    void bridgeSwitchesOneOffAndLoanCostsOff();
    void badInputsAreRefused_data();
    void badInputsAreRefused();
};

void TestHomeLife::rentalIncomeWithVacancy_data() {
    QTest::addColumn<double>("taxRate");
    QTest::addColumn<double>("expected");
    // $500 a month, 10 % empty, growing 3 % a year, over three years:
    // 12 x 500 x 0.9 x (1 + 1.03 + 1.0609) = 5,400 x 3.0909 = 16,690.86.
    QTest::newRow("untaxed") << 0.0 << 16690.86;
    // At a 25 % rate a quarter of it goes in tax: 16,690.86 x 0.75 = 12,518.145.
    QTest::newRow("taxed at the one rate") << 25.0 << 12518.145;
}

void TestHomeLife::rentalIncomeWithVacancy() {
    QFETCH(double, taxRate);
    QFETCH(double, expected);
    Case c = plainCase();
    c.inputs.IncomeTaxRate = taxRate;
    c.inputs.YearsUntilSell = 3;
    const double without = advantage(c);
    c.assumptions.RentalIncome = 500;
    c.assumptions.Vacancy = 10;
    c.assumptions.RentalIncomeGrowth = 3;
    const NetWorthResult with = netWorth(c.inputs, c.assumptions);
    QVERIFY2(std::fabs(with.Advantage - without - expected) < HalfCent,
             qPrintable(QString::number(with.Advantage - without, 'f', 4)));
    QCOMPARE(with.Years[0].RentalIncome, 5400.0);
    QVERIFY(std::fabs(with.Years[2].RentalIncome - 5400 * 1.0609) < 1e-6);
    QVERIFY(!with.Years[2].RentedOut);
}

void TestHomeLife::rentingOutAfterTheMove() {
    // Kept and let for a year after a move in year 2, against living there a third year: the
    // owner now pays rent of $750 and renter's insurance of $10 a month like the renter,
    // collects $1,000 less 10 % vacancy ($900) less a 10 % fee ($90), and upkeep is 2 % of the
    // $150,000 value a year instead of 1 % ($125 a month more). Each month costs the owner
    // 750 + 10 + 90 - 900 + 125 = $75 more, $900 over the year.
    Case c = plainCase();
    c.inputs.AnnualRentIncrease = 0;
    c.inputs.HomeAppreciationPercentage = 0;
    c.assumptions.RentersInsurance = 120;
    c.inputs.YearsUntilSell = 3;
    const double stayed = advantage(c);
    c.inputs.YearsUntilSell = 2;
    c.assumptions.AfterMove = AfterMove::RentOut;
    c.assumptions.RentOutYears = 1;
    c.assumptions.RentOutRent = 1000;
    c.assumptions.RentOutVacancy = 10;
    c.assumptions.RentOutManagementFee = 10;
    c.assumptions.RentOutUpkeep = 2;
    c.assumptions.RentalIncomeGrowth = 0;
    const NetWorthResult let = netWorth(c.inputs, c.assumptions);
    QCOMPARE(int(let.Years.size()), 3);
    QVERIFY(!let.Years[1].RentedOut);
    QVERIFY(let.Years[2].RentedOut);
    QCOMPARE(let.Years[2].RentalIncome, 12 * 900.0);
    QVERIFY2(std::fabs(let.Advantage - (stayed - 900)) < HalfCent,
             qPrintable(QString::number(let.Advantage - stayed, 'f', 4)));
}

void TestHomeLife::rentingOutCountsToTheLaterHorizon() {
    Case c;
    c.inputs.YearsUntilSell = 7;
    c.assumptions.AfterMove = AfterMove::RentOut;
    c.assumptions.RentOutYears = 5;
    c.assumptions.RentOutRent = 1300;
    QCOMPARE(netWorthHorizon(c.inputs, c.assumptions), 12);
    const NetWorthResult r = netWorth(c.inputs, c.assumptions);
    QCOMPARE(int(r.Years.size()), 12);
    QCOMPARE(r.NetWorthBuy, r.Years.back().NetWorthBuy);
    // Selling at the move leaves the horizon where it was, whatever RentOutYears says.
    c.assumptions.AfterMove = AfterMove::Sell;
    QCOMPARE(int(netWorth(c.inputs, c.assumptions).Years.size()), 7);
    // The break-even rent still brings the advantage to nothing.
    c.assumptions.AfterMove = AfterMove::RentOut;
    if (r.BreakEvenRent) {
        Case level = c;
        level.inputs.CurrentRent = *r.BreakEvenRent;
        QVERIFY(std::fabs(advantage(level)) < 50);
    }
}

void TestHomeLife::oneOffCostThatRaisesTheValue() {
    // $20,000 in year 3, half of it added to the value at that year's end, then 2 % a year:
    // $10,404 by the end of year 5, $9,779.76 of it kept after 6 % selling costs. The added
    // $10,000 and then $10,200 raise property tax (1 %) and maintenance (1 %) in years 4 and 5 by
    // $100 and $102 each: 20,000 - 9,779.76 + 2 x 202 = $10,624.24 less for buying.
    Case c = plainCase();
    c.inputs.YearsUntilSell = 5;
    c.inputs.HomeAppreciationPercentage = 2;
    const double without = advantage(c);
    c.assumptions.OneOffCosts = {{3, 20000, 50}};
    const NetWorthResult with = netWorth(c.inputs, c.assumptions);
    QVERIFY2(std::fabs(with.Advantage - without + 10624.24) < HalfCent,
             qPrintable(QString::number(with.Advantage - without, 'f', 4)));
    QCOMPARE(with.Years[2].OneOffCosts, 20000.0);
    QCOMPARE(with.Years[3].OneOffCosts, 0.0);
    c.assumptions.OneOffCosts.clear();
    const double valueBefore = netWorth(c.inputs, c.assumptions).Years[2].HomeValue;
    QVERIFY(std::fabs(with.Years[2].HomeValue - valueBefore - 10000) < 1e-6);
}

void TestHomeLife::oneOffCostAfterTheHorizonIsNeverPaid() {
    Case c;
    const NetWorthResult without = netWorth(c.inputs, c.assumptions);
    c.assumptions.OneOffCosts = {{c.inputs.YearsUntilSell + 1, 50000, 100}};
    const NetWorthResult with = netWorth(c.inputs, c.assumptions);
    QCOMPARE(with.Advantage, without.Advantage);
    QCOMPARE(with.BreakEvenRent, without.BreakEvenRent);
}

void TestHomeLife::everyFeatureOffIsToday() {
    // The defaults, and values that only matter once a feature is on, change nothing.
    Case c;
    const NetWorthResult today = netWorth(c.inputs, c.assumptions);
    c.assumptions.Vacancy = 40;
    c.assumptions.RentalIncomeGrowth = -10;
    c.assumptions.RentOutYears = 30;
    c.assumptions.RentOutRent = 2500;
    c.assumptions.RentOutUpkeep = 9;
    QVERIFY(!homeLifeChanges(c.assumptions));
    const NetWorthResult same = netWorth(c.inputs, c.assumptions);
    QCOMPARE(same.Advantage, today.Advantage);
    QCOMPARE(same.NetWorthBuy, today.NetWorthBuy);
    QCOMPARE(same.BreakEvenRent, today.BreakEvenRent);
    QCOMPARE(netWorthBridge(c.inputs, c.assumptions).LoanAndHome, 0.0);
}

void TestHomeLife::federalReturnTaxesTheRent() {
    // Federal model: the rent collected is added to the owner's taxable income and taxed at its
    // marginal rate, and the state takes its flat rate of it.
    Case c;
    c.assumptions.TaxModel = TaxModel::Federal;
    c.assumptions.FirstTaxYear = 2026;
    c.inputs.YearsUntilSell = 1;
    const NetWorthResult without = netWorth(c.inputs, c.assumptions);
    c.assumptions.RentalIncome = 100;
    c.assumptions.Vacancy = 0;
    const NetWorthResult with = netWorth(c.inputs, c.assumptions);
    const NetWorthYear& a = without.Years[0];
    const NetWorthYear& b = with.Years[0];
    QVERIFY(std::fabs(b.OwnerTaxableIncome - a.OwnerTaxableIncome - 1200) < 1e-9);
    // $1,200 within one bracket: the tax rises by the marginal rate's share of it, here 12 %,
    // and the state's 5 % is paid too.
    QVERIFY(std::fabs(b.OwnerIncomeTax - a.OwnerIncomeTax - 144) < 1e-6);
    QVERIFY(std::fabs((a.TaxSavings - b.TaxSavings) - (144 + 60)) < 1e-6);
    QCOMPARE(b.RenterIncomeTax, a.RenterIncomeTax);
}

void TestHomeLife::ledgerSumsToTheYearlyRows() {
    Case c;
    c.inputs.YearsUntilSell = 4;
    c.assumptions.OneOffCosts = {{2, 12000, 25}, {4, 3000, 0}, {2, 1000, 100}};
    c.assumptions.RentalIncome = 450;
    c.assumptions.AfterMove = AfterMove::RentOut;
    c.assumptions.RentOutYears = 3;
    c.assumptions.RentOutRent = 1400;
    c.assumptions.RefinanceYear = 3;
    c.assumptions.RefinanceCosts = 2500;
    const std::vector<NetWorthYear> years = netWorthYears(c.inputs, c.assumptions);
    const std::vector<NetWorthMonth> months = netWorthLedger(c.inputs, c.assumptions);
    QCOMPARE(months.size(), years.size() * 12);
    for (const NetWorthYear& y : years) {
        double oneOff = 0;
        double rent = 0;
        for (int k = 0; k < 12; ++k) {
            const NetWorthMonth& m = months[std::size_t((y.Year - 1) * 12 + k)];
            oneOff += m.OneOffCost;
            rent += m.RentalIncome;
            const double parts = m.MortgagePayment + m.PropertyTax + m.Maintenance +
                                 m.HomeownersInsurance + m.HOAFees + m.PMI + m.LoanCosts +
                                 m.OneOffCost + m.ManagementFee + m.OwnerRent - m.RentalIncome -
                                 m.TaxSaving;
            QVERIFY2(std::fabs(parts - m.OwnerOutlay) < 1e-6,
                     qPrintable(QStringLiteral("year %1 month %2").arg(y.Year).arg(m.Month)));
            QCOMPARE(m.OwnerRent != 0, y.RentedOut);
        }
        QCOMPARE(oneOff, y.OneOffCosts);
        QVERIFY(std::fabs(rent - y.RentalIncome) < 1e-6);
        const NetWorthMonth& last = months[std::size_t(y.Year * 12 - 1)];
        QCOMPARE(last.OwnerPortfolio, y.OwnerPortfolio);
        QCOMPARE(last.RenterPortfolio, y.RenterPortfolio);
        QCOMPARE(last.TaxSaving, y.TaxSavings);
    }
    QCOMPARE(years[1].OneOffCosts, 13000.0);
    // Paid in the twelfth month of its year, the last before the home is let.
    QCOMPARE(months[47].OneOffCost, 3000.0);
    QCOMPARE(months[46].OneOffCost, 0.0);
    QVERIFY(!years[3].RentedOut);
    QVERIFY(years[4].RentedOut);
}

void TestHomeLife::bridgeAddsUpWithEveryFeatureOn_data() {
    QTest::addColumn<bool>("pastTheTerm");
    QTest::addColumn<bool>("federal");
    QTest::newRow("within the term") << false << false;
    QTest::newRow("past the term") << true << false;
    QTest::newRow("federal returns") << false << true;
}

void TestHomeLife::bridgeAddsUpWithEveryFeatureOn() {
    QFETCH(bool, pastTheTerm);
    QFETCH(bool, federal);
    Case c;
    c.inputs.TermInYears = 15;
    c.inputs.YearsUntilSell = pastTheTerm ? 18 : 9;
    c.inputs.DownPaymentPercentage = 10;
    c.assumptions.TaxModel = federal ? TaxModel::Federal : TaxModel::Simple;
    c.assumptions.MonthlyHOA = 80;
    c.assumptions.RentersInsurance = 200;
    c.assumptions.OneOffCosts = {{4, 18000, 40}, {8, 9000, 0}};
    c.assumptions.RentalIncome = 600;
    c.assumptions.AfterMove = AfterMove::RentOut;
    c.assumptions.RentOutYears = 6;
    c.assumptions.RentOutRent = 1500;
    c.assumptions.RateFixedYears = 5;
    c.assumptions.RefinanceYear = 7;
    c.assumptions.RefinanceCosts = 3000;
    c.assumptions.DiscountPoints = 1;
    c.assumptions.ExtraMonthlyPayment = 50;
    const NetWorthBridge b = netWorthBridge(c.inputs, c.assumptions);
    QCOMPARE(b.NetWorth, netWorth(c.inputs, c.assumptions).Advantage);
    double sum = b.Classic + b.AllYears + b.LoanAndHome;
    for (double share : b.Shares)
        sum += share;
    QVERIFY2(std::fabs(sum - b.NetWorth) < HalfCent,
             qPrintable(QString::number(sum - b.NetWorth, 'f', 6)));
    QVERIFY(b.LoanAndHome != 0);
    QCOMPARE(b.AllYears != 0, pastTheTerm);
}

void TestHomeLife::bridgeSwitchesOneOffAndLoanCostsOff() {
    // With only one-off costs on, every factor off is still the classic comparison: they are
    // upkeep, and upkeep is off.
    Case c;
    c.assumptions.OneOffCosts = {{3, 25000, 60}};
    const RentBuyResults classic = compareRentBuy(c.inputs);
    const double classicSaved = classic.TotalPaidRent - classic.TotalPaidBuy;
    QVERIFY(std::fabs(netWorthAdvantage(c.inputs, c.assumptions, NetWorthFactors::none()) -
                      classicSaved) < HalfCent);
    const NetWorthBridge b = netWorthBridge(c.inputs, c.assumptions);
    QCOMPARE(b.LoanAndHome, 0.0);
    // With upkeep alone switched on, the one-off cost counts: with no growth and no taxes, its
    // cost less what it adds to the sale, its property tax and its maintenance.
    Case plain = plainCase();
    plain.inputs.YearsUntilSell = 5;
    plain.inputs.HomeAppreciationPercentage = 0;
    const NetWorthFactors upkeep = NetWorthFactors::none().with(NetWorthFactor::Upkeep);
    const double before = netWorthAdvantage(plain.inputs, plain.assumptions, upkeep);
    plain.assumptions.OneOffCosts = {{3, 20000, 50}};
    const double after = netWorthAdvantage(plain.inputs, plain.assumptions, upkeep);
    // Costs off: the added $10,000 sells whole; maintenance and tax on it in years 4 and 5.
    QVERIFY2(std::fabs(after - before - (-20000 + 10000 - 2 * 100 - 2 * 100)) < HalfCent,
             qPrintable(QString::number(after - before, 'f', 4)));

    // A refinance's costs are a cost of the loan: with buying and selling costs off they are
    // not paid, with them on they are, to the dollar without growth or taxes.
    plain.assumptions.OneOffCosts.clear();
    plain.assumptions.RefinanceYear = 3;
    plain.assumptions.RefinanceRate = plain.inputs.InterestRate;
    plain.assumptions.RefinanceTermYears = 28;
    const NetWorthFactors costs = NetWorthFactors::none().with(NetWorthFactor::BuyingSellingCosts);
    const double unpaid = netWorthAdvantage(plain.inputs, plain.assumptions, costs);
    plain.assumptions.RefinanceCosts = 4000;
    QVERIFY(std::fabs(netWorthAdvantage(plain.inputs, plain.assumptions, costs) - unpaid + 4000) <
            HalfCent);
    QCOMPARE(netWorthAdvantage(plain.inputs, plain.assumptions, NetWorthFactors::none()),
             netWorthAdvantage(
                 plain.inputs,
                 [&] {
                     NetWorthAssumptions a = plain.assumptions;
                     a.RefinanceCosts = 0;
                     return a;
                 }(),
                 NetWorthFactors::none()));
}

void TestHomeLife::badInputsAreRefused_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("key");
    QTest::newRow("vacancy above 100") << "vacancy"
                                       << "Vacancy";
    QTest::newRow("negative rent") << "rent"
                                   << "RentalIncome";
    QTest::newRow("no years let") << "years"
                                  << "RentOutYears";
    QTest::newRow("a horizon beyond the longest") << "horizon"
                                                  << "RentOutYears";
    QTest::newRow("a cost in year 0") << "cost"
                                      << "OneOffCosts";
    QTest::newRow("too many costs") << "many"
                                    << "OneOffCosts";
    QTest::newRow("no such choice") << "choice"
                                    << "AfterMove";
    QTest::newRow("renting out with an uncertain move") << "uncertain"
                                                        << "MoveYearMostLikely";
}

void TestHomeLife::badInputsAreRefused() {
    QFETCH(QString, what);
    QFETCH(QString, key);
    Case c;
    NetWorthAssumptions& a = c.assumptions;
    if (what == "vacancy")
        a.Vacancy = 100.5;
    else if (what == "rent")
        a.RentalIncome = -1;
    else if (what == "years")
        a.RentOutYears = 0;
    else if (what == "horizon") {
        a.AfterMove = AfterMove::RentOut;
        a.RentOutYears = MaxNetWorthYears;
    } else if (what == "cost")
        a.OneOffCosts = {{0, 100, 0}};
    else if (what == "many")
        a.OneOffCosts.assign(MaxOneOffCosts + 1, OneOffCost{});
    else if (what == "choice")
        a.AfterMove = static_cast<AfterMove>(7);
    else if (what == "uncertain") {
        a.AfterMove = AfterMove::RentOut;
        a.MoveYearMostLikely = 6;
    }
    const std::vector<InputProblem> problems = validateNetWorth(c.inputs, a);
    QVERIFY(!problems.empty());
    const InputMember member =
        key == "Vacancy"              ? InputMember(&NetWorthAssumptions::Vacancy)
        : key == "RentalIncome"       ? InputMember(&NetWorthAssumptions::RentalIncome)
        : key == "RentOutYears"       ? InputMember(&NetWorthAssumptions::RentOutYears)
        : key == "OneOffCosts"        ? InputMember(&NetWorthAssumptions::OneOffCosts)
        : key == "MoveYearMostLikely" ? InputMember(&NetWorthAssumptions::MoveYearMostLikely)
                                      : InputMember(&NetWorthAssumptions::AfterMove);
    QVERIFY(problems.front().Member == member);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, netWorth(c.inputs, a));
}

QTEST_APPLESS_MAIN(TestHomeLife)
#include "tst_homelife.moc"
