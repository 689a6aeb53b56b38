/*
 * Cross-checks the breakdown of the buying-versus-renting advantage that netWorthBridge() gives
 * against three other ways to reach the same figures: compareRentBuy(), netWorth() and
 * netWorthAdvantage() with chosen factors switched on. Two tests draw hundreds of random
 * households from fixed seeds and compare totals, the bridge running from the classic figure
 * through AllYears and the shares to NetWorth. The others start from resetInputs() and set a few
 * fields by hand, to pin down zero shares, one share known in advance, refused input and behaviour
 * close to the limits of a double. Rows from the _data slots choose the tax model, horizon, fee
 * and saving discipline.
 */
#include "NetWorth.h"
#include "NetWorthBridge.h"
#include "RentBuy.h"

#include <QString>
#include <QTest>

#include <cmath>
#include <random>
#include <stdexcept>
#include <typeinfo>

using namespace hw;

// Lets the enum travel through a test table column and QFETCH. The macro has to stand at global
// scope, outside any namespace.
Q_DECLARE_METATYPE(hw::NetWorthFactor)

namespace {

// Tolerance for amounts of money that are reached by different orders of arithmetic and so may
// differ in their last bits.
constexpr double HalfCent = 0.005;

// The member order matters: the hand-made cases below fill it by position, inputs first, then
// assumptions.
struct Scenario {
    RentBuyInputs inputs;
    NetWorthAssumptions assumptions;
};

// A household drawn from wide but plausible ranges, every assumption within its own; some
// rates land exactly on 0 and the down payment on 0 % or 100 %, where the loan is special.
Scenario randomScenario(std::mt19937_64& gen, bool pastTheTerm, bool federal = false) {
    // The generator is captured by reference, so each draw moves one shared sequence on. Adding,
    // removing or reordering draws changes what a given seed produces from that point on.
    const auto uniform = [&gen](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(gen);
    };
    const auto integer = [&gen](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(gen);
    };
    // Gives exactly 0 in one of eight cases on average. A zero takes one draw from the generator
    // and any other value a further one.
    const auto sometimesZero = [&](double lo, double hi) {
        return integer(0, 7) == 0 ? 0.0 : uniform(lo, hi);
    };
    Scenario s;
    RentBuyInputs& in = s.inputs;
    in.CurrentRent = uniform(200, 8000);
    in.AnnualRentIncrease = uniform(-4, 9);
    in.PurchasePrice = uniform(40000, 2500000);
    // One draw in ten gives no down payment, one in ten gives a full one, and the remaining eight
    // give something up to 60 %.
    const int32_t down = integer(0, 9);
    in.DownPaymentPercentage = down == 0 ? 0.0 : down == 1 ? 100.0 : uniform(0, 60);
    in.TermInYears = integer(1, 40);
    in.InterestRate = sometimesZero(0.5, 14);
    // With a 30-year term this gives 31 to 55 years when the home is kept past the term, otherwise
    // 1 to 30, so the sale can fall in the very last year of the loan.
    in.YearsUntilSell = pastTheTerm ? in.TermInYears + integer(1, 25) : integer(1, in.TermInYears);
    in.HomeAppreciationPercentage = uniform(-6, 10);
    in.PropertyTaxRate = sometimesZero(0.1, 3);
    in.AnnualHomeownersInsurance = uniform(0, 6000);
    in.IncomeTaxRate = sometimesZero(5, 50);

    NetWorthAssumptions& a = s.assumptions;
    a.InvestmentReturn = uniform(-15, 20);
    a.BuyingCosts = uniform(0, 8);
    a.SellingCosts = uniform(0, 10);
    a.Maintenance = uniform(0, 3);
    a.MonthlyHOA = sometimesZero(10, 900);
    a.PMIRate = sometimesZero(0.1, 2);
    a.RentersInsurance = sometimesZero(50, 700);
    a.CapitalGainsTaxRate = uniform(0, 40);
    a.HomeSaleExclusion = uniform(0, 600000);
    a.StandardDeduction = uniform(0, 35000);
    a.OtherDeductions = sometimesZero(500, 40000);
    // Drawn only on request and after everything else: for the same seed the first household has
    // the same figures above with or without these, and later households differ.
    if (federal) {
        a.TaxModel = TaxModel::Federal;
        a.FilingStatus = integer(0, 1) ? FilingStatus::Single : FilingStatus::MarriedJointly;
        a.HouseholdIncome = uniform(20000, 900000);
        a.IncomeGrowth = uniform(-2, 6);
        a.StateIncomeTaxRate = uniform(0, 10);
    }
    return s;
}

// The classic Total Saved by BUYING with its sign: negative when renting saves.
double classicSavedByBuying(const RentBuyInputs& in) {
    // TotalSavings is taken as an amount without direction and the verdict supplies the sign. Any
    // verdict other than RentingSaves leaves it as it is.
    const RentBuyResults r = compareRentBuy(in);
    return r.Verdict == RentBuyVerdict::RentingSaves ? -r.TotalSavings : r.TotalSavings;
}

double sumOfShares(const NetWorthBridge& b) {
    double sum = 0;
    for (double share : b.Shares)
        sum += share;
    return sum;
}

// Seventeen significant digits are enough to restore a double exactly. The assumptions are not
// printed; the seed and the case number in the failure message lead back to them.
QByteArray describe(const Scenario& s) {
    const RentBuyInputs& in = s.inputs;
    return QString::asprintf("rent %.17g, price %.17g, down %.17g, term %d, rate %.17g, "
                             "years %d, appreciation %.17g, tax %.17g",
                             in.CurrentRent, in.PurchasePrice, in.DownPaymentPercentage,
                             in.TermInYears, in.InterestRate, in.YearsUntilSell,
                             in.HomeAppreciationPercentage, in.IncomeTaxRate)
        .toUtf8();
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data is not a test
// itself: it fills the table for the slot of the same name without the ending, which then runs
// once per row, so the two names must be kept in step.
class TestNetWorthBridge : public QObject {
    Q_OBJECT

private slots:
    void everythingOffIsTheClassicComparison_data();
    void everythingOffIsTheClassicComparison();
    void bridgeAddsUpToTheNetWorthAdvantage_data();
    void bridgeAddsUpToTheNetWorthAdvantage();
    void factorWithNothingToSwitchHasNoShare_data();
    void factorWithNothingToSwitchHasNoShare();
    void rentersInsuranceAloneAddsItsYearlyCost();
    void invalidAssumptionsAreRefused();
    void bridgeFailsAsItsRunsFail_data();
    void bridgeFailsAsItsRunsFail();
};

void TestNetWorthBridge::everythingOffIsTheClassicComparison_data() {
    QTest::addColumn<bool>("federal");
    QTest::addColumn<double>("fundFee");
    QTest::addColumn<double>("savingDiscipline");
    QTest::newRow("one-rate taxes") << false << 0.0 << 100.0;
    QTest::newRow("the household's federal returns") << true << 0.0 << 100.0;
    // Money spent and fees are what investing does: with the return off, every saved dollar is
    // kept, as the classic comparison keeps it.
    QTest::newRow("a fee, 60 % invested") << false << 1.2 << 60.0;
    QTest::newRow("federal, nothing invested") << true << 0.5 << 0.0;
}

void TestNetWorthBridge::everythingOffIsTheClassicComparison() {
    QFETCH(bool, federal);
    QFETCH(double, fundFee);
    QFETCH(double, savingDiscipline);
    // The generator is made once per row, outside the loop, so each case is the next household in
    // the sequence and a failing case number can be reached again by running from the start.
    std::mt19937_64 gen(federal ? 20270103 : 20270102);
    for (int32_t i = 0; i < 400; ++i) {
        Scenario s = randomScenario(gen, false, federal);
        s.assumptions.FundFee = fundFee;
        s.assumptions.SavingDiscipline = savingDiscipline;
        const double classic = classicSavedByBuying(s.inputs);
        // The fee and the discipline set above must leave no trace here, since with every factor
        // off there is no return for them to act on.
        const double allOff = netWorthAdvantage(s.inputs, s.assumptions, NetWorthFactors::none());
        if (std::fabs(allOff - classic) >= HalfCent)
            QFAIL(QByteArray("case ") + QByteArray::number(i) + " (" + describe(s) +
                  "): every factor off gives " + QByteArray::number(allOff, 'f', 6) +
                  ", the classic comparison " + QByteArray::number(classic, 'f', 6));
        const NetWorthBridge b = netWorthBridge(s.inputs, s.assumptions);
        // QCOMPARE allows doubles a relative difference, which against 0.0 leaves no room at all:
        // within the loan's term this step must be exactly zero.
        QCOMPARE(b.AllYears, 0.0);
        QVERIFY(std::fabs(b.Classic - classic) < HalfCent);
    }
}

void TestNetWorthBridge::bridgeAddsUpToTheNetWorthAdvantage_data() {
    QTest::addColumn<bool>("pastTheTerm");
    QTest::addColumn<bool>("federal");
    QTest::addColumn<double>("fundFee");
    QTest::addColumn<double>("savingDiscipline");
    QTest::newRow("sold within the term") << false << false << 0.0 << 100.0;
    QTest::newRow("kept after the loan is repaid") << true << false << 0.0 << 100.0;
    QTest::newRow("federal returns, within the term") << false << true << 0.0 << 100.0;
    QTest::newRow("federal returns, after the term") << true << true << 0.0 << 100.0;
    QTest::newRow("a fee and 75 % invested") << false << false << 0.9 << 75.0;
    QTest::newRow("federal, a fee and 40 % invested, after the term")
        << true << true << 0.3 << 40.0;
}

void TestNetWorthBridge::bridgeAddsUpToTheNetWorthAdvantage() {
    QFETCH(bool, pastTheTerm);
    QFETCH(bool, federal);
    QFETCH(double, fundFee);
    QFETCH(double, savingDiscipline);
    // Four seeds, one for each pair of flags. Rows that share both flags therefore test the same
    // households: "a fee and 75 % invested" repeats those of "sold within the term", both from
    // seed 78, with only the fee and discipline changed.
    std::mt19937_64 gen((pastTheTerm ? 77 : 78) + (federal ? 100 : 0));
    for (int32_t i = 0; i < 200; ++i) {
        Scenario s = randomScenario(gen, pastTheTerm, federal);
        s.assumptions.FundFee = fundFee;
        s.assumptions.SavingDiscipline = savingDiscipline;
        const NetWorthBridge b = netWorthBridge(s.inputs, s.assumptions);
        const NetWorthResult full = netWorth(s.inputs, s.assumptions);
        QCOMPARE(b.NetWorth, full.Advantage);
        // Switching on every factor explicitly has to agree with netWorth(), which takes no
        // factors.
        QCOMPARE(netWorthAdvantage(s.inputs, s.assumptions, NetWorthFactors::all()),
                 full.Advantage);
        const double allOff = netWorthAdvantage(s.inputs, s.assumptions, NetWorthFactors::none());
        // Bit for bit, although the bridge works out each pair of combinations that differ only
        // in the investment return together.
        QVERIFY(b.NetWorth == full.Advantage);
        // Exact equality again: past the term, AllYears is the plain difference between the run
        // with every factor off and the classic figure.
        if (s.inputs.YearsUntilSell > s.inputs.TermInYears)
            QVERIFY(b.AllYears == allOff - b.Classic);
        // Checks the sum from both starting points. For example, with a classic figure of 10,000,
        // AllYears of -2,000 and shares adding up to 5,000, the run with every factor off gives
        // 8,000 and both sums must reach 13,000.
        if (std::fabs(allOff + sumOfShares(b) - b.NetWorth) >= HalfCent ||
            std::fabs(b.Classic + b.AllYears + sumOfShares(b) - b.NetWorth) >= HalfCent)
            QFAIL(QByteArray("case ") + QByteArray::number(i) + " (" + describe(s) +
                  "): the bridge does not add up");
        if (pastTheTerm)
            QVERIFY(std::fabs(b.Classic + b.AllYears - allOff) < HalfCent);
    }
}

void TestNetWorthBridge::factorWithNothingToSwitchHasNoShare_data() {
    // The second column is a key that the test matches to decide which amount to clear. A key it
    // doesn't know would leave the scenario unchanged.
    QTest::addColumn<NetWorthFactor>("factor");
    QTest::addColumn<QString>("nothing");
    QTest::newRow("no return") << NetWorthFactor::InvestmentReturn << "InvestmentReturn";
    QTest::newRow("no closing or selling costs") << NetWorthFactor::BuyingSellingCosts << "costs";
    QTest::newRow("no maintenance or fees") << NetWorthFactor::Upkeep << "upkeep";
    QTest::newRow("no mortgage insurance rate") << NetWorthFactor::MortgageInsurance << "PMIRate";
    QTest::newRow("a fifth down pays no mortgage insurance")
        << NetWorthFactor::MortgageInsurance << "DownPaymentPercentage";
    QTest::newRow("no renter's insurance") << NetWorthFactor::RentersInsurance << "renters";
    QTest::newRow("no tax on gains") << NetWorthFactor::GainsTax << "CapitalGainsTaxRate";
}

void TestNetWorthBridge::factorWithNothingToSwitchHasNoShare() {
    QFETCH(NetWorthFactor, factor);
    QFETCH(QString, nothing);
    // The starting point gives every factor something to act on, so that clearing one amount
    // afterwards silences one share and no other.
    Scenario s{resetInputs(), NetWorthAssumptions()};
    // Below the fifth down at which mortgage insurance is no longer paid, so that factor has a
    // cost to switch until a row raises this to 20.
    s.inputs.DownPaymentPercentage = 10;
    s.assumptions.RentersInsurance = 180;
    s.assumptions.MonthlyHOA = 120;
    s.inputs.HomeAppreciationPercentage = 4; // a taxed gain on the home even without a return
    s.assumptions.HomeSaleExclusion = 0;
    if (nothing == "InvestmentReturn")
        s.assumptions.InvestmentReturn = 0;
    else if (nothing == "costs")
        s.assumptions.BuyingCosts = s.assumptions.SellingCosts = 0;
    else if (nothing == "upkeep")
        s.assumptions.Maintenance = s.assumptions.MonthlyHOA = 0;
    else if (nothing == "PMIRate")
        s.assumptions.PMIRate = 0;
    else if (nothing == "DownPaymentPercentage")
        s.inputs.DownPaymentPercentage = 20;
    else if (nothing == "renters")
        s.assumptions.RentersInsurance = 0;
    else if (nothing == "CapitalGainsTaxRate")
        s.assumptions.CapitalGainsTaxRate = 0;

    const NetWorthBridge b = netWorthBridge(s.inputs, s.assumptions);
    // The enum's value is the index into Shares. The comparison with 0.0 is exact, so not even a
    // rounding remainder is accepted.
    QCOMPARE(b.Shares[std::size_t(factor)], 0.0);
    // Counts the other shares that are not zero. Without this a bridge that returned zeros
    // throughout would pass.
    int32_t others = 0;
    for (int32_t i = 0; i < NetWorthFactorCount; ++i)
        others += i != int32_t(factor) && b.Shares[std::size_t(i)] != 0.0;
    QCOMPARE(others, NetWorthFactorCount - 1);
}

void TestNetWorthBridge::rentersInsuranceAloneAddsItsYearlyCost() {
    // Without growth or tax on gains nothing interacts with what the renter pays for insurance:
    // each year's premium is a year's premium more for the buyer.
    Scenario s{resetInputs(), NetWorthAssumptions()};
    s.assumptions.InvestmentReturn = 0;
    s.assumptions.CapitalGainsTaxRate = 0;
    s.assumptions.RentersInsurance = 312;
    s.inputs.YearsUntilSell = 11;
    const NetWorthBridge b = netWorthBridge(s.inputs, s.assumptions);
    // Eleven years at 312 make 3,432, positive because a cost to the renter counts in favour of
    // buying.
    QVERIFY(std::fabs(b.Shares[std::size_t(NetWorthFactor::RentersInsurance)] - 11 * 312.0) < 1e-6);
}

void TestNetWorthBridge::invalidAssumptionsAreRefused() {
    Scenario s{resetInputs(), NetWorthAssumptions()};
    // Outside the accepted range for a return.
    s.assumptions.InvestmentReturn = 150;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, netWorthBridge(s.inputs, s.assumptions));
    // Refused even with every factor off, when the return would play no part in the result: the
    // assumptions are checked whichever factors are on.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             netWorthAdvantage(s.inputs, s.assumptions, NetWorthFactors::none()));
}

// Near the largest numbers the bridge, whose runs go together, fails as its first run alone
// fails, and otherwise ends at netWorth()'s advantage to the bit.
void TestNetWorthBridge::bridgeFailsAsItsRunsFail_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("years");
    QTest::addColumn<bool>("federal");
    // The test sets 16 % appreciation. Compounded yearly, that multiplies a price by about 379 in
    // 40 years, taking 1e305 to about 3.8e307, still under the double limit of about 1.8e308. In
    // 30 years it multiplies by about 86, which takes 1e307 past that limit.
    QTest::newRow("home value near the largest number") << 1e305 << 40 << false;
    QTest::newRow("portfolios overflow") << 1e307 << 30 << false;
    QTest::newRow("just within") << 1e300 << 10 << false;
    QTest::newRow("federal, just within") << 1e300 << 10 << true;
    QTest::newRow("federal, home value near the largest number") << 1e305 << 40 << true;
}

void TestNetWorthBridge::bridgeFailsAsItsRunsFail() {
    QFETCH(double, price);
    QFETCH(int, years);
    QFETCH(bool, federal);
    Scenario s{resetInputs(), NetWorthAssumptions()};
    s.inputs.PurchasePrice = price;
    // The rent scales with the price, so both sides of the comparison come near the limit
    // together.
    s.inputs.CurrentRent = price / 50;
    s.inputs.HomeAppreciationPercentage = 16;
    s.inputs.YearsUntilSell = years;
    s.inputs.DownPaymentPercentage = 10;
    s.assumptions.InvestmentReturn = 14;
    s.assumptions.RentersInsurance = 240;
    if (federal) {
        s.assumptions.TaxModel = TaxModel::Federal;
        s.assumptions.HouseholdIncome = 1e8;
    }
    // Reduces a run to a word that can be compared: "figures" if it finishes, otherwise the name
    // of the thrown exception's actual type. Messages are not compared.
    const auto outcome = [](const auto& compute) -> QString {
        try {
            compute();
            return "figures";
        } catch (const std::exception& e) {
            return typeid(e).name();
        }
    };
    // Finds what the runs do one at a time: the classic comparison, then each combination of
    // factors in rising bit order from none. The loop stops at the first failure, so "alone" keeps
    // that run's exception type, or "figures" if all succeed.
    QString alone = outcome([&] { compareRentBuy(s.inputs); });
    for (uint32_t bits = 0; bits < (1u << NetWorthFactorCount) && alone == "figures"; ++bits)
        alone = outcome(
            [&] { netWorthAdvantage(s.inputs, s.assumptions, NetWorthFactors::fromBits(bits)); });
    QCOMPARE(outcome([&] { netWorthBridge(s.inputs, s.assumptions); }), alone);
    // Only a scenario in which every run succeeds has figures to compare. The bridge is worked out
    // again because outcome() discards the result.
    if (alone == "figures") {
        const NetWorthBridge b = netWorthBridge(s.inputs, s.assumptions);
        QVERIFY(b.NetWorth == netWorth(s.inputs, s.assumptions).Advantage);
        // Shares are differences between very large numbers, so a finite total also shows that no
        // infinity or NaN came in along the way.
        QVERIFY(std::isfinite(sumOfShares(b)));
    }
}

// Supplies main() without creating an application object, as nothing here needs an event loop. The
// .moc include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestNetWorthBridge)
#include "tst_networthbridge.moc"
