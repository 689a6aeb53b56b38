// The fund fee and the saving discipline of the net-worth comparison: what each household keeps
// of what it saves, worked out by hand to the cent.
#include "MonteCarlo.h"
#include "NetWorth.h"
#include "RentBuy.h"
#include "Sensitivity.h"

#include <QTest>

#include <cmath>

using namespace hw;

namespace {

struct Household {
    RentBuyInputs inputs = resetInputs();
    NetWorthAssumptions assumptions;
};

// A home bought outright for 100,000 with no other cost of owning or selling and no tax, for
// one year: each month one household pays 1,000 less than the other (the renter's rent, or the
// owner's property tax when the rent is 0), the renter starts with the 100,000 kept, and the home
// keeps its value. `ownerSaves`: the rent is 1,000 and the owner pays nothing.
Household plainHousehold(bool ownerSaves, double investmentReturn, double fee, double discipline) {
    Household h;
    RentBuyInputs& in = h.inputs;
    in.PurchasePrice = 100000;
    in.DownPaymentPercentage = 100;
    in.CurrentRent = ownerSaves ? 1000 : 0;
    in.AnnualRentIncrease = 0;
    in.YearsUntilSell = 1;
    in.HomeAppreciationPercentage = 0;
    in.PropertyTaxRate = ownerSaves ? 0 : 12;
    in.AnnualHomeownersInsurance = 0;
    in.IncomeTaxRate = 0;
    NetWorthAssumptions& a = h.assumptions;
    a.InvestmentReturn = investmentReturn;
    a.FundFee = fee;
    a.SavingDiscipline = discipline;
    a.BuyingCosts = 0;
    a.SellingCosts = 0;
    a.Maintenance = 0;
    a.PMIRate = 0;
    a.CapitalGainsTaxRate = 0;
    a.StandardDeduction = 0;
    return h;
}

bool toTheCent(double got, double expected) {
    return std::fabs(got - expected) < 0.005;
}

} // namespace

class TestNetWorthInvesting : public QObject {
    Q_OBJECT

private slots:
    void handWorkedYear_data();
    void handWorkedYear();
    void spentMoneyLeavesTheLedger_data();
    void spentMoneyLeavesTheLedger();
    void defaultsChangeNothing();
    void feeLowersEveryRun();
    void ranges_data();
    void ranges();
};

void TestNetWorthInvesting::handWorkedYear_data() {
    QTest::addColumn<bool>("ownerSaves");
    QTest::addColumn<double>("investmentReturn");
    QTest::addColumn<double>("fee");
    QTest::addColumn<double>("discipline");
    QTest::addColumn<double>("netWorthBuy");
    QTest::addColumn<double>("netWorthRent");
    QTest::addColumn<double>("spent");
    // A year of a 1 % fee at a 5 % return keeps 1.05 x 0.99 = 1.0395 of a balance; the month's
    // factor is (1.0395)^(1/12), and the owner's twelve 1,000s grow by its powers 0 to 11.
    QTest::newRow("fee, all invested")
        << true << 5.0 << 1.0 << 100.0 << 112215.73 << 103950.0 << 0.0;
    // No return: a 1 % fee alone leaves 99,000 of the renter's 100,000; the owner invests 500 of
    // each 1,000 and spends 6,000 in the year.
    QTest::newRow("fee, half invested")
        << true << 0.0 << 1.0 << 50.0 << 105972.45 << 99000.0 << 6000.0;
    QTest::newRow("nothing invested")
        << true << 5.0 << 0.0 << 0.0 << 100000.0 << 105000.0 << 12000.0;
    // The renter saves instead: 250 of each 1,000 grows at 5 % a year.
    QTest::newRow("renter invests a quarter")
        << false << 5.0 << 0.0 << 25.0 << 100000.0 << 108068.14 << 9000.0;
}

void TestNetWorthInvesting::handWorkedYear() {
    QFETCH(bool, ownerSaves);
    QFETCH(double, investmentReturn);
    QFETCH(double, fee);
    QFETCH(double, discipline);
    QFETCH(double, netWorthBuy);
    QFETCH(double, netWorthRent);
    QFETCH(double, spent);
    const Household h = plainHousehold(ownerSaves, investmentReturn, fee, discipline);
    const NetWorthResult r = netWorth(h.inputs, h.assumptions);
    QVERIFY2(toTheCent(r.NetWorthBuy, netWorthBuy), QByteArray::number(r.NetWorthBuy, 'f', 4));
    QVERIFY2(toTheCent(r.NetWorthRent, netWorthRent), QByteArray::number(r.NetWorthRent, 'f', 4));
    double spentInLedger = 0;
    for (const NetWorthMonth& m : netWorthLedger(h.inputs, h.assumptions))
        spentInLedger += m.Spent;
    QVERIFY2(toTheCent(spentInLedger, spent), QByteArray::number(spentInLedger, 'f', 4));
}

void TestNetWorthInvesting::spentMoneyLeavesTheLedger_data() {
    QTest::addColumn<double>("discipline");
    QTest::addColumn<double>("fee");
    QTest::newRow("70 % invested") << 70.0 << 0.0;
    QTest::newRow("70 % invested, 0.8 % fee") << 70.0 << 0.8;
    QTest::newRow("nothing invested") << 0.0 << 0.5;
}

// In every month of a loan, the difference of the outlays is what is invested plus what is
// spent, in the discipline's shares, and each portfolio grows by the return less the fee.
void TestNetWorthInvesting::spentMoneyLeavesTheLedger() {
    QFETCH(double, discipline);
    QFETCH(double, fee);
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 12;
    in.CurrentRent = 1100;
    NetWorthAssumptions a;
    a.SavingDiscipline = discipline;
    a.FundFee = fee;
    const double growth =
        std::pow(1 + a.InvestmentReturn / 100, 1.0 / 12) * std::pow(1 - a.FundFee / 100, 1.0 / 12);
    double owner = 0;
    double renter =
        in.DownPaymentPercentage / 100 * in.PurchasePrice + a.BuyingCosts / 100 * in.PurchasePrice;
    bool ownerSaved = false;
    bool renterSaved = false;
    for (const NetWorthMonth& m : netWorthLedger(in, a)) {
        const double difference = m.OwnerOutlay - m.RenterOutlay;
        const double into = m.PaidIntoRenterPortfolio + m.PaidIntoOwnerPortfolio;
        QVERIFY(std::fabs(into + m.Spent - std::fabs(difference)) < 1e-9);
        QVERIFY(std::fabs(into - discipline / 100 * std::fabs(difference)) < 1e-9);
        ownerSaved = ownerSaved || difference < 0;
        renterSaved = renterSaved || difference > 0;
        owner = owner * growth + m.PaidIntoOwnerPortfolio;
        renter = renter * growth + m.PaidIntoRenterPortfolio;
        QVERIFY(std::fabs(m.OwnerPortfolio - owner) <= 1e-9 * (1 + owner));
        QVERIFY(std::fabs(m.RenterPortfolio - renter) <= 1e-9 * (1 + renter));
    }
    // The case has both households saving in some months.
    QVERIFY(ownerSaved && renterSaved);
}

void TestNetWorthInvesting::defaultsChangeNothing() {
    const NetWorthAssumptions a;
    QCOMPARE(a.FundFee, 0.0);
    QCOMPARE(a.SavingDiscipline, 100.0);
    QCOMPARE(a.Inflation, 0.0);
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 20;
    for (const NetWorthMonth& m : netWorthLedger(in, a))
        QCOMPARE(m.Spent, 0.0);
    // An inflation changes no nominal figure.
    NetWorthAssumptions inflated = a;
    inflated.Inflation = 3;
    const NetWorthResult plain = netWorth(in, a);
    const NetWorthResult same = netWorth(in, inflated);
    QVERIFY(plain.Advantage == same.Advantage);
    QVERIFY(plain.BreakEvenRent == same.BreakEvenRent);
}

// The fee reaches every engine that grows invested money: the fixed-rate run, the sensitivity's
// map and the simulation.
void TestNetWorthInvesting::feeLowersEveryRun() {
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 10;
    NetWorthAssumptions a;
    NetWorthAssumptions withFee = a;
    withFee.FundFee = 1;
    // The renter holds the larger portfolio here, so a fee on both favours buying.
    QVERIFY(netWorth(in, withFee).Advantage > netWorth(in, a).Advantage);
    const AdvantageMap map = advantageMap(in, a, 1);
    const AdvantageMap mapWithFee = advantageMap(in, withFee, 1);
    const std::size_t middle = MapPoints / 2;
    // The map's middle cell is the run itself.
    QVERIFY(std::fabs(mapWithFee.at(middle, middle) - netWorth(in, withFee).Advantage) < 1e-6);
    QVERIFY(mapWithFee.at(middle, middle) > map.at(middle, middle));
    // Without volatility every simulated path is the fixed-rate run, fee and all.
    MonteCarloSettings still;
    still.AppreciationVolatility = 0;
    still.ReturnVolatility = 0;
    still.Paths = MinimumPaths;
    NetWorthAssumptions spending = withFee;
    spending.SavingDiscipline = 60;
    const std::optional<MonteCarloResult> mc = runMonteCarlo(in, spending, still);
    QVERIFY(mc);
    QVERIFY(std::fabs(mc->Years.back().P50 - netWorth(in, spending).Advantage) < 1e-6);
    // A 100 % fee takes the whole balance every month: what is left is the month's payment in.
    NetWorthAssumptions allTaken = a;
    allTaken.InvestmentReturn = 0;
    allTaken.FundFee = 100;
    for (const NetWorthMonth& m : netWorthLedger(in, allTaken)) {
        QCOMPARE(m.RenterPortfolio, m.PaidIntoRenterPortfolio);
        QCOMPARE(m.OwnerPortfolio, m.PaidIntoOwnerPortfolio);
    }
}

void TestNetWorthInvesting::ranges_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no fee") << "FundFee" << 0.0 << true;
    QTest::newRow("whole balance") << "FundFee" << 100.0 << true;
    QTest::newRow("negative fee") << "FundFee" << -0.1 << false;
    QTest::newRow("fee above 100") << "FundFee" << 100.5 << false;
    QTest::newRow("nothing invested") << "SavingDiscipline" << 0.0 << true;
    QTest::newRow("more than all") << "SavingDiscipline" << 101.0 << false;
    QTest::newRow("not a number") << "SavingDiscipline" << std::nan("") << false;
    QTest::newRow("deflation") << "Inflation" << -50.0 << true;
    QTest::newRow("too much deflation") << "Inflation" << -50.5 << false;
    QTest::newRow("hyperinflation") << "Inflation" << 101.0 << false;
}

void TestNetWorthInvesting::ranges() {
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    NetWorthAssumptions a;
    using A = NetWorthAssumptions;
    const std::pair<const char*, double A::*> investing[] = {
        {"FundFee", &A::FundFee},
        {"SavingDiscipline", &A::SavingDiscipline},
        {"Inflation", &A::Inflation}};
    double A::*member = nullptr;
    for (const auto& [name, m] : investing)
        if (key == QLatin1String(name))
            member = m;
    QVERIFY(member);
    a.*member = value;
    const std::vector<InputProblem> problems = validate(a);
    QCOMPARE(problems.empty(), accepted);
    if (!accepted) {
        QVERIFY(problems.front().Member == InputMember(member));
        QCOMPARE(problems.front().Value, value);
        QVERIFY_THROWS_EXCEPTION(InputRefused, netWorth(resetInputs(), a));
    }
}

QTEST_APPLESS_MAIN(TestNetWorthInvesting)
#include "tst_networthinvesting.moc"
