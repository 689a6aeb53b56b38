/*
 * Checks the net-worth comparison under the Federal tax model, by four kinds of evidence: an
 * external Python reference, tax figures worked by hand, identities between the columns of a row,
 * and agreement between the engines that run the same case. A test starts from a Case of default
 * inputs, changes the figures it needs, runs the engine and compares rows or the final advantage;
 * no state passes from one test to the next. Two tests also change one tax model's figures while
 * the other is active and expect exactly the same rows. The last test covers the accepted ranges
 * and what a refused value reports.
 */
#include "MonteCarlo.h"
#include "NetWorth.h"
#include "NetWorthBridge.h"
#include "RentBuy.h"
#include "Sensitivity.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace hw;

namespace {

// The complete input of one run. The defaults are a valid run of the Simple tax model: the tests
// that build a plain Case rely on that, and the Federal ones switch the model through federal().
struct Case {
    RentBuyInputs inputs = resetInputs();
    NetWorthAssumptions assumptions;
};

// Switches only the model and the filing status, so the other tax figures keep their defaults.
// yearsFollowTheCalendar depends on those: an income of 120,000 growing by 3 % a year and a state
// rate of 5 %.
Case federal(FilingStatus status = FilingStatus::MarriedJointly) {
    Case c;
    c.assumptions.TaxModel = TaxModel::Federal;
    c.assumptions.FilingStatus = status;
    return c;
}

// A household with no income other than the sale: the gain alone decides the tax on it.
Case homeGainOnly(FilingStatus status) {
    Case c = federal(status);
    c.inputs.PurchasePrice = 400000;
    c.inputs.HomeAppreciationPercentage = 100; // a gain of 400,000 after one year
    c.inputs.YearsUntilSell = 1;
    // With no costs on either side, nothing moves the gain away from 800,000 - 400,000, so the
    // exclusion and the bands can be checked against round numbers.
    c.assumptions.BuyingCosts = 0;
    c.assumptions.SellingCosts = 0;
    // Portfolios that earn nothing have no gain of their own: the renter owes no gains tax, and
    // the owner's comes from the home alone.
    c.assumptions.InvestmentReturn = 0;
    // Without income the taxable gain starts at the bottom of the 0 % band, which is how the
    // worked figures below fill it.
    c.assumptions.HouseholdIncome = 0;
    // These two are chosen to be noticed if they leaked in: 50 % of a gain with no exclusion would
    // be 200,000, far from any expected figure.
    c.assumptions.HomeSaleExclusion = 0;    // the Simple model's, unused
    c.assumptions.CapitalGainsTaxRate = 50; // likewise
    return c;
}

// Compares with != and no tolerance, because a figure that is really ignored must leave the
// arithmetic identical to the last bit. A NaN in a compared column makes the rows differ, since
// NaN is unequal to itself. Two empty lists count as the same.
bool sameRows(const std::vector<NetWorthYear>& a, const std::vector<NetWorthYear>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].NetWorthBuy != b[i].NetWorthBuy || a[i].NetWorthRent != b[i].NetWorthRent ||
            a[i].TaxSavings != b[i].TaxSavings || a[i].OwnerIncomeTax != b[i].OwnerIncomeTax)
            return false;
    }
    return true;
}

// Writes one input of a reference case into `c`, finding the field by its name in the JSON. A name
// not listed here fails the test, so an input added to the reference has to be added here too.
// QFAIL returns from this helper only; the caller's loop goes on with the test already marked as
// failed.
void setInput(Case& c, const QString& key, const QJsonValue& value) {
    RentBuyInputs& in = c.inputs;
    NetWorthAssumptions& a = c.assumptions;
    // The table holds addresses inside this particular Case, so it has to be built anew on each
    // call and could not be made static.
    const std::pair<const char*, double*> numbers[] = {
        {"CurrentRent", &in.CurrentRent},
        {"AnnualRentIncrease", &in.AnnualRentIncrease},
        {"PurchasePrice", &in.PurchasePrice},
        {"DownPaymentPercentage", &in.DownPaymentPercentage},
        {"InterestRate", &in.InterestRate},
        {"HomeAppreciationPercentage", &in.HomeAppreciationPercentage},
        {"PropertyTaxRate", &in.PropertyTaxRate},
        {"AnnualHomeownersInsurance", &in.AnnualHomeownersInsurance},
        {"InvestmentReturn", &a.InvestmentReturn},
        {"BuyingCosts", &a.BuyingCosts},
        {"SellingCosts", &a.SellingCosts},
        {"Maintenance", &a.Maintenance},
        {"MonthlyHOA", &a.MonthlyHOA},
        {"PMIRate", &a.PMIRate},
        {"RentersInsurance", &a.RentersInsurance},
        {"OtherDeductions", &a.OtherDeductions},
        {"HouseholdIncome", &a.HouseholdIncome},
        {"IncomeGrowth", &a.IncomeGrowth},
        {"StateIncomeTaxRate", &a.StateIncomeTaxRate},
        {"TaxIndexation", &a.TaxIndexation},
    };
    for (const auto& [name, member] : numbers) {
        if (key == QLatin1String(name)) {
            *member = value.toDouble();
            // Leaving here keeps the chain below for the keys that are not doubles; otherwise a
            // number found in the table would run on into the final QFAIL.
            return;
        }
    }
    // Whole numbers and choices cannot go through the table of double pointers. The two choices
    // arrive as names and are turned into enumerators.
    if (key == QLatin1String("TermInYears"))
        in.TermInYears = value.toInt();
    else if (key == QLatin1String("YearsUntilSell"))
        in.YearsUntilSell = value.toInt();
    else if (key == QLatin1String("FirstTaxYear"))
        a.FirstTaxYear = value.toInt();
    else if (key == QLatin1String("TaxModel"))
        a.TaxModel = *taxModelFromName(value.toString().toStdString());
    else if (key == QLatin1String("FilingStatus"))
        a.FilingStatus = *filingStatusFromName(value.toString().toUtf8().constData());
    else
        QFAIL(qPrintable(QStringLiteral("the reference sets an unknown input ") + key));
}

} // namespace

// QTest runs the private slots as tests. A slot ending in `_data` is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row.
class TestNetWorthTaxes : public QObject {
    Q_OBJECT

private slots:
    void matchesTheReferenceOnRandomInputs();
    void jointFilersExcludeHalfAMillion_data();
    void jointFilersExcludeHalfAMillion();
    void savingIsTheDifferenceOfTheReturns();
    void ledgerCreditsTheSavingInTheTwelfthMonth();
    void yearsFollowTheCalendar();
    void federalIgnoresTheSimpleFigures();
    void simpleIgnoresTheFederalFigures();
    void simpleRowsCarryNoReturns();
    void everyPathUsesTheReturns();
    void ranges_data();
    void ranges();
};

// The engine against tests/calc/networth_reference.py, which works the Federal model out month
// by month in 50-digit decimals with its own transcription of the tables and rules.
void TestNetWorthTaxes::matchesTheReferenceOnRandomInputs() {
    QProcess reference;
    // Both macros must expand to string literals, as QStringLiteral takes nothing else. The fixed
    // seed asks for the same 80 cases on each run, so a failure can be repeated.
    reference.start(QStringLiteral(HEARTHWISE_PYTHON),
                    {QStringLiteral(NETWORTH_REFERENCE), QStringLiteral("--random"),
                     QStringLiteral("80"), QStringLiteral("--seed"), QStringLiteral("24")});
    // Blocks for up to two minutes. It also returns false when the interpreter could not be
    // started, so the exit code is read only from a process that did finish.
    QVERIFY(reference.waitForFinished(120000));
    QCOMPARE(reference.exitCode(), 0);
    // Trimming removes the final newline, which would otherwise split off an empty 81st line. Each
    // remaining line is one JSON object with its `inputs` and its expected `years`.
    const QList<QByteArray> lines = reference.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), 80);
    // Both counters count yearly rows over all the cases, not cases. They guard against random
    // inputs that agree only because they never reach the harder rules.
    int itemizingOwners = 0;
    int gainsTaxed = 0;
    for (const QByteArray& line : lines) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        Case c;
        const QJsonObject inputs = o.value(QLatin1String("inputs")).toObject();
        for (auto it = inputs.begin(); it != inputs.end(); ++it)
            setInput(c, it.key(), it.value());
        const std::vector<NetWorthYear> years = netWorthYears(c.inputs, c.assumptions);
        const QJsonArray expected = o.value(QLatin1String("years")).toArray();
        // The lengths have to match before the loop, which uses the same index for the engine's
        // rows and the reference's.
        QCOMPARE(qsizetype(years.size()), expected.size());
        for (std::size_t y = 0; y < years.size(); ++y) {
            const NetWorthYear& row = years[y];
            const QJsonObject e = expected[qsizetype(y)].toObject();
            const std::pair<const char*, double> figures[] = {
                {"HomeValue", row.HomeValue},
                {"Balance", row.Balance},
                {"InterestPaid", row.InterestPaid},
                {"PropertyTax", row.PropertyTax},
                {"TaxSavings", row.TaxSavings},
                {"OwnerPortfolio", row.OwnerPortfolio},
                {"RenterPortfolio", row.RenterPortfolio},
                {"NetWorthBuy", row.NetWorthBuy},
                {"NetWorthRent", row.NetWorthRent},
                {"RenterTaxableIncome", row.RenterTaxableIncome},
                {"OwnerTaxableIncome", row.OwnerTaxableIncome},
                {"RenterIncomeTax", row.RenterIncomeTax},
                {"OwnerIncomeTax", row.OwnerIncomeTax},
                {"RenterGainsTax", row.RenterGainsTax},
                {"OwnerGainsTax", row.OwnerGainsTax},
            };
            for (const auto& [key, actual] : figures) {
                // The reference gives its figures as strings, unlike the inputs, which setInput
                // reads as JSON numbers; so the text is converted here, after the reference has
                // done its decimal work.
                const double want = e.value(QLatin1String(key)).toString().toDouble();
                // Half a cent, plus a relative part for very large figures, where a double is
                // coarser: at 10,000,000,000 it adds 0.01, for 0.015 in all. At everyday sizes the
                // relative part hardly matters.
                if (std::fabs(actual - want) > 0.005 + 1e-12 * std::fabs(want)) {
                    QFAIL(qPrintable(QStringLiteral("%1, year %2, %3: %4 instead of %5")
                                         .arg(QString::fromUtf8(line.left(400)))
                                         .arg(y + 1)
                                         .arg(QLatin1String(key))
                                         .arg(actual, 0, 'f', 6)
                                         .arg(want, 0, 'f', 6)));
                }
            }
            itemizingOwners += row.OwnerItemizes ? 1 : 0;
            // Counts a row only when both households owe gains tax in it, so that one row
            // exercises the home's gain and the portfolios' together.
            gainsTaxed += row.OwnerGainsTax > 0 && row.RenterGainsTax > 0 ? 1 : 0;
        }
    }
    // The random cases reach both sides of the standard deduction and taxed gains.
    QVERIFY(itemizingOwners > 20);
    QVERIFY(gainsTaxed > 20);
}

// The four statuses share one gain and differ in exclusion, bands and surtax. The expected figures
// are the taxed part at its rate: 15 % of 101,650 is 15,247.50, 15 % of 85,250 is 12,787.50, and
// for separate filers 3.8 % of the 25,000 above the threshold adds 950.
void TestNetWorthTaxes::jointFilersExcludeHalfAMillion_data() {
    QTest::addColumn<FilingStatus>("status");
    QTest::addColumn<double>("ownerGainsTax");
    // 400,000 of gain, nothing else: joint filers exclude all of it
    QTest::newRow("joint") << FilingStatus::MarriedJointly << 0.0;
    // 150,000 above the 250,000 exclusion on no other income: 48,350 at 0 %, 101,650 at 15 %
    QTest::newRow("single") << FilingStatus::Single << 15247.5;
    // 64,750 at 0 %, 85,250 at 15 %
    QTest::newRow("head of household") << FilingStatus::HeadOfHousehold << 12787.5;
    // 48,350 at 0 %, 101,650 at 15 %; NIIT on 150,000 - 125,000
    QTest::newRow("separately") << FilingStatus::MarriedSeparately << 15247.5 + 950.0;
}

void TestNetWorthTaxes::jointFilersExcludeHalfAMillion() {
    QFETCH(FilingStatus, status);
    QFETCH(double, ownerGainsTax);
    const Case c = homeGainOnly(status);
    const NetWorthYear row = netWorthYears(c.inputs, c.assumptions).back();
    // 400,000 growing by 100 % for one year. If this fails, the gain is not the 400,000 that the
    // expected taxes assume.
    QCOMPARE(row.HomeValue, 800000.0);
    QVERIFY2(std::fabs(row.OwnerGainsTax - ownerGainsTax) < 0.005,
             qPrintable(QString::number(row.OwnerGainsTax, 'f', 4)));
    // The gains tax must also reach the net worth, not just its own column. The sum is this short
    // because selling costs are 0: home value, less the loan, plus the portfolio, less the tax.
    QVERIFY(std::fabs(row.NetWorthBuy -
                      (800000.0 - row.Balance + row.OwnerPortfolio - ownerGainsTax)) < 0.005);
    QCOMPARE(row.RenterGainsTax, 0.0);
}

void TestNetWorthTaxes::savingIsTheDifferenceOfTheReturns() {
    Case c = federal();
    // An expensive home and a high income, so that interest and property tax lift the owner above
    // the standard deduction in at least one year.
    c.inputs.PurchasePrice = 900000;
    c.inputs.CurrentRent = 3800;
    c.inputs.YearsUntilSell = 15;
    c.assumptions.HouseholdIncome = 250000;
    const std::vector<NetWorthYear> years = netWorthYears(c.inputs, c.assumptions);
    bool itemizedOnce = false;
    for (const NetWorthYear& y : years) {
        QCOMPARE(y.TaxSavings, y.RenterIncomeTax - y.OwnerIncomeTax);
        // The owner can claim what the renter can, plus the home's interest and property tax, and
        // takes the standard deduction when that is better. Owning therefore never raises the
        // income tax. Equality is allowed, for years in which the standard deduction wins or the
        // SALT figure does not rise.
        QVERIFY(y.TaxSavings >= 0);
        QVERIFY(y.OwnerDeduction >= y.RenterDeduction);
        QVERIFY(y.OwnerSALT >= y.RenterSALT);
        // The small allowance is for rounding: when the whole loan counts, the deductible interest
        // equals the interest paid.
        QVERIFY(y.DeductibleInterest <= y.InterestPaid + 1e-9);
        itemizedOnce = itemizedOnce || y.OwnerItemizes;
    }
    // Without an itemizing year the savings could all be 0, and the inequalities above would hold
    // without proving anything.
    QVERIFY(itemizedOnce);
    // 720,000 borrowed is under the debt limit: all of the interest counts.
    QCOMPARE(years.front().DeductibleInterest, years.front().InterestPaid);
}

void TestNetWorthTaxes::ledgerCreditsTheSavingInTheTwelfthMonth() {
    Case c = federal(FilingStatus::Single);
    c.inputs.PurchasePrice = 600000;
    c.inputs.CurrentRent = 2800;
    c.assumptions.HouseholdIncome = 180000;
    const std::vector<NetWorthYear> years = netWorthYears(c.inputs, c.assumptions);
    const std::vector<NetWorthMonth> months = netWorthLedger(c.inputs, c.assumptions);
    // Twelve months for each yearly row; the lookup by `m.Year - 1` below stays inside `years`
    // only if that holds.
    QCOMPARE(months.size(), years.size() * 12);
    for (const NetWorthMonth& m : months) {
        // The saving comes once a year, with the return, and not in twelfths. Years count from 1
        // in the ledger and from 0 in the vector: month 12 of year 2 must carry
        // years[1].TaxSavings, and the eleven months before it 0.
        const double expected = m.Month == 12 ? years[std::size_t(m.Year - 1)].TaxSavings : 0.0;
        QCOMPARE(m.TaxSaving, expected);
    }
    // Makes sure that the loop compared a real saving, not zeros with zeros.
    QVERIFY(years.front().TaxSavings > 0);
}

void TestNetWorthTaxes::yearsFollowTheCalendar() {
    Case c = federal();
    // A start later than the tables' base year shows that indexation follows the calendar and not
    // the row number: the first row is already indexed once.
    c.assumptions.FirstTaxYear = 2028;
    c.inputs.YearsUntilSell = 4;
    const std::vector<NetWorthYear> years = netWorthYears(c.inputs, c.assumptions);
    for (std::size_t i = 0; i < years.size(); ++i)
        QCOMPARE(years[i].TaxYear, 2028 + int32_t(i));
    // 33,200 x 1.025, then x 1.025 again; the income 120,000 grows by 3 % a year while SALT of
    // 5 % of it and 1 % of the home's value stay below the standard deduction.
    QVERIFY(std::fabs(years[0].RenterDeduction - 34030.0) < 1e-6);
    QVERIFY(std::fabs(years[1].RenterDeduction - 34880.75) < 1e-6);
    // The second year's income is 120,000 x 1.03 = 123,600, which leaves 88,719.25 taxable. Income
    // growth and indexation are separate rates, so a mix-up of the two would show here.
    QVERIFY(std::fabs(years[1].RenterTaxableIncome - (123600.0 - 34880.75)) < 1e-6);
    QCOMPARE(years[1].RenterSALT, 123600.0 * 0.05);
}

void TestNetWorthTaxes::federalIgnoresTheSimpleFigures() {
    const Case c = federal();
    Case other = c;
    // This rate sits in the inputs and the other three in the assumptions, so both halves of the
    // Case are changed. One figure reaching the Federal run is enough to make the rows differ.
    other.inputs.IncomeTaxRate = 37;
    other.assumptions.StandardDeduction = 0;
    other.assumptions.CapitalGainsTaxRate = 40;
    other.assumptions.HomeSaleExclusion = 0;
    QVERIFY(sameRows(netWorthYears(c.inputs, c.assumptions),
                     netWorthYears(other.inputs, other.assumptions)));
}

void TestNetWorthTaxes::simpleIgnoresTheFederalFigures() {
    const Case c;
    Case other = c;
    other.assumptions.FilingStatus = FilingStatus::HeadOfHousehold;
    // The figures are far from the defaults, so a leak would be large, yet inside the ranges
    // tested at the end, so the run is not refused because of them.
    other.assumptions.HouseholdIncome = 1e6;
    other.assumptions.IncomeGrowth = -20;
    other.assumptions.StateIncomeTaxRate = 13;
    other.assumptions.FirstTaxYear = 2090;
    other.assumptions.TaxIndexation = 9;
    QVERIFY(sameRows(netWorthYears(c.inputs, c.assumptions),
                     netWorthYears(other.inputs, other.assumptions)));
}

void TestNetWorthTaxes::simpleRowsCarryNoReturns() {
    const Case c;
    for (const NetWorthYear& y : netWorthYears(c.inputs, c.assumptions)) {
        // Year 0 marks a row without a tax return. The return columns stay at 0 under the Simple
        // model, so a reader of the rows must not take them for computed results.
        QCOMPARE(y.TaxYear, 0);
        QCOMPARE(y.RenterDeduction, 0.0);
        QCOMPARE(y.OwnerIncomeTax, 0.0);
        QCOMPARE(y.OwnerGainsTax, 0.0);
    }
}

// The map, the flip points and the simulation run the same returns as the fixed-rate run.
void TestNetWorthTaxes::everyPathUsesTheReturns() {
    Case c = federal(FilingStatus::Single);
    c.inputs.PurchasePrice = 650000;
    c.inputs.CurrentRent = 2900;
    c.inputs.YearsUntilSell = 10;
    c.assumptions.HouseholdIncome = 210000;
    const NetWorthResult r = netWorth(c.inputs, c.assumptions);
    Case simple = c;
    simple.assumptions.TaxModel = TaxModel::Simple;
    // The two models must disagree on this case; otherwise the matches below could not tell which
    // model the other engines had used.
    QVERIFY(r.Advantage != netWorth(simple.inputs, simple.assumptions).Advantage);

    const AdvantageMap map = advantageMap(c.inputs, c.assumptions);
    // The middle cell is the one where neither axis is shifted, so it has to reproduce the plain
    // run.
    QCOMPARE(map.at(MapPoints / 2, MapPoints / 2), r.Advantage);

    MonteCarloSettings still;
    // With both volatilities at 0 all the simulated paths coincide, so the median of each year is
    // the fixed-rate difference of that year.
    still.AppreciationVolatility = 0;
    still.ReturnVolatility = 0;
    still.Paths = MinimumPaths;
    const std::optional<MonteCarloResult> mc = runMonteCarlo(c.inputs, c.assumptions, still);
    QVERIFY(mc);
    for (std::size_t i = 0; i < mc->Years.size(); ++i)
        QCOMPARE(mc->Years[i].P50, r.Years[i].NetWorthBuy - r.Years[i].NetWorthRent);

    QVERIFY(r.BreakEvenRent);
    Case atBreakEven = c;
    atBreakEven.inputs.CurrentRent = *r.BreakEvenRent;
    // Feeding the break-even rent back in checks it against the full run, taxes included: the
    // advantage has to come out within 50 of zero.
    QVERIFY(std::fabs(netWorth(atBreakEven.inputs, atBreakEven.assumptions).Advantage) < 50);
    const std::optional<FlipPoint> flip =
        flipPoint(FlipInput::CurrentRent, c.inputs, c.assumptions);
    QVERIFY(flip);
    // Two separate searches for the same rent may stop on neighbouring cents, hence an allowance
    // of just over one cent.
    QVERIFY(std::fabs(flip->Value - *r.BreakEvenRent) <= 0.011);

    // The bridge: the returns are the on-state of its tax factors, the classic rule the off one.
    QCOMPARE(netWorthAdvantage(c.inputs, c.assumptions, NetWorthFactors::all()), r.Advantage);
    // With every factor off, the income-tax saving and the gains tax are off too, so the choice of
    // tax model must make no difference.
    QCOMPARE(netWorthAdvantage(c.inputs, c.assumptions, NetWorthFactors::none()),
             netWorthAdvantage(simple.inputs, simple.assumptions, NetWorthFactors::none()));
    // A factor's enumerator is its bit position. Clearing two bits of the full set leaves all the
    // other factors on, which shows that the two tax factors alone carry the difference between
    // the models.
    const NetWorthFactors taxesOff = NetWorthFactors::fromBits(
        NetWorthFactors::all().bits() & ~(1u << int(NetWorthFactor::IncomeTaxSaving)) &
        ~(1u << int(NetWorthFactor::GainsTax)));
    QCOMPARE(netWorthAdvantage(c.inputs, c.assumptions, taxesOff),
             netWorthAdvantage(simple.inputs, simple.assumptions, taxesOff));
    // Switching on the gains tax alone must separate the models again: this factor selects its
    // rule by itself, without the income-tax saving.
    const NetWorthFactors gainsOn = taxesOff.with(NetWorthFactor::GainsTax);
    QVERIFY(netWorthAdvantage(c.inputs, c.assumptions, gainsOn) !=
            netWorthAdvantage(simple.inputs, simple.assumptions, gainsOn));
}

void TestNetWorthTaxes::ranges_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no income") << "HouseholdIncome" << 0.0 << true;
    QTest::newRow("income of 100 million") << "HouseholdIncome" << 1e8 << true;
    // The limits are inclusive, so a limit and a value just past it appear as a pair: 1e8 is
    // accepted, 1e8 + 1 is not.
    QTest::newRow("income above 100 million") << "HouseholdIncome" << 1e8 + 1 << false;
    QTest::newRow("negative income") << "HouseholdIncome" << -1.0 << false;
    QTest::newRow("income halving yearly") << "IncomeGrowth" << -50.0 << true;
    QTest::newRow("income growth below -50") << "IncomeGrowth" << -50.5 << false;
    QTest::newRow("income growth above 50") << "IncomeGrowth" << 51.0 << false;
    QTest::newRow("state tax of 20 %") << "StateIncomeTaxRate" << 20.0 << true;
    QTest::newRow("state tax above 20 %") << "StateIncomeTaxRate" << 20.01 << false;
    // A NaN fails every ordered comparison, so a check that only asks whether a value is too low
    // or too high would let it through.
    QTest::newRow("indexation not a number")
        << "TaxIndexation" << std::numeric_limits<double>::quiet_NaN() << false;
    QTest::newRow("indexation of 20 %") << "TaxIndexation" << 20.0 << true;
    // Years and choices travel as doubles because the table has one value column; the test casts
    // them back to whole numbers.
    QTest::newRow("first year 2024") << "FirstTaxYear" << 2024.0 << false;
    QTest::newRow("first year 2100") << "FirstTaxYear" << 2100.0 << true;
    QTest::newRow("first year 2101") << "FirstTaxYear" << 2101.0 << false;
    QTest::newRow("no such filing status") << "FilingStatus" << 4.0 << false;
    QTest::newRow("no such tax model") << "TaxModel" << -1.0 << false;
}

void TestNetWorthTaxes::ranges() {
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    Case c = federal();
    NetWorthAssumptions& a = c.assumptions;
    using A = NetWorthAssumptions;
    // Stays empty for a key that no branch knows, so a misspelt row fails at the QVERIFY below
    // before the member is used.
    std::optional<InputMember> member;
    if (key == QLatin1String("FirstTaxYear")) {
        a.FirstTaxYear = int32_t(value);
        member = &A::FirstTaxYear;
    } else if (key == QLatin1String("FilingStatus")) {
        a.FilingStatus = static_cast<FilingStatus>(int32_t(value));
        member = &A::FilingStatus;
    } else if (key == QLatin1String("TaxModel")) {
        a.TaxModel = static_cast<TaxModel>(int32_t(value));
        member = &A::TaxModel;
    } else {
        const std::pair<const char*, double A::*> numbers[] = {
            {"HouseholdIncome", &A::HouseholdIncome},
            {"IncomeGrowth", &A::IncomeGrowth},
            {"StateIncomeTaxRate", &A::StateIncomeTaxRate},
            {"TaxIndexation", &A::TaxIndexation}};
        for (const auto& [name, m] : numbers) {
            if (key == QLatin1String(name)) {
                a.*m = value;
                member = m;
            }
        }
    }
    QVERIFY(member);
    const std::vector<InputProblem> problems = validate(a);
    QCOMPARE(problems.empty(), accepted);
    if (!accepted) {
        // One bad value must give exactly one problem, so a user is not told of the same mistake
        // twice or of fields that are fine.
        QCOMPARE(problems.size(), std::size_t(1));
        QVERIFY(problems[0].Member == *member);
        const bool choice =
            key == QLatin1String("FilingStatus") || key == QLatin1String("TaxModel");
        // A number outside its limits and a choice that does not exist are reported as different
        // kinds.
        QCOMPARE(problems[0].Kind,
                 choice ? InputProblemKind::NotAChoice : InputProblemKind::OutOfRange);
        // QCOMPARE takes two NaNs as equal, which the row with the indexation that is not a number
        // needs.
        QCOMPARE(problems[0].Value, value);
        // The engine checks its input itself: a caller who skips validate() gets an exception, not
        // a result.
        QVERIFY_THROWS_EXCEPTION(InputRefused, netWorth(c.inputs, a));
    } else {
        // An accepted limit must also be usable. A household with no income, for example, has to
        // give a finite advantage.
        QVERIFY(std::isfinite(netWorth(c.inputs, a).Advantage));
    }
}

// No application object is created, so there is no event loop; the reference process is awaited
// with a blocking call for that reason.
QTEST_APPLESS_MAIN(TestNetWorthTaxes)
#include "tst_networthtaxes.moc"
