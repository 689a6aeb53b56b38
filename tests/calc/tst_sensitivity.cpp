#include "MathErrors.h"
#include "NetWorth.h"
#include "RentBuy.h"
#include "Sensitivity.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <stdexcept>

using namespace hw;

namespace {

struct Scenario {
    RentBuyInputs inputs = resetInputs();
    NetWorthAssumptions assumptions;
};

} // namespace

Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(hw::FlipInput)

namespace {

Scenario scenario(void (*change)(RentBuyInputs&, NetWorthAssumptions&)) {
    Scenario s;
    change(s.inputs, s.assumptions);
    return s;
}

struct NamedScenario {
    const char* name;
    Scenario s;
};

// Cases that reach every kind of flip point: one side always ahead, crossings inside the range,
// and an advantage that is not monotone in the home's appreciation.
std::vector<NamedScenario> scenarios() {
    std::vector<NamedScenario> all;
    all.push_back({"reset values", Scenario{}});
    all.push_back({"thirty years", scenario([](RentBuyInputs& in, NetWorthAssumptions&) {
                       in.YearsUntilSell = 30;
                   })});
    all.push_back({"small down payment, PMI", scenario([](RentBuyInputs& in, NetWorthAssumptions&) {
                       in.DownPaymentPercentage = 5;
                       in.CurrentRent = 1100;
                       in.YearsUntilSell = 12;
                   })});
    all.push_back({"dear city home", scenario([](RentBuyInputs& in, NetWorthAssumptions& a) {
                       in.PurchasePrice = 900000;
                       in.CurrentRent = 3200;
                       in.HomeAppreciationPercentage = 3.5;
                       in.YearsUntilSell = 15;
                       in.IncomeTaxRate = 35;
                       a.HomeSaleExclusion = 500000;
                       a.StandardDeduction = 30000;
                   })});
    all.push_back({"advantage not monotone in appreciation",
                   scenario([](RentBuyInputs& in, NetWorthAssumptions& a) {
                       in.CurrentRent = 3470;
                       in.AnnualRentIncrease = 0.4;
                       in.PurchasePrice = 672769;
                       in.DownPaymentPercentage = 27.8;
                       in.TermInYears = 26;
                       in.InterestRate = 4.95;
                       in.YearsUntilSell = 35;
                       in.HomeAppreciationPercentage = 1.94;
                       in.PropertyTaxRate = 1.81;
                       in.IncomeTaxRate = 11.37;
                       a.InvestmentReturn = 2.46;
                       a.PMIRate = 0.82;
                   })});
    all.push_back({"short loan, long stay", scenario([](RentBuyInputs& in, NetWorthAssumptions&) {
                       in.TermInYears = 10;
                       in.YearsUntilSell = 25;
                       in.AnnualRentIncrease = 3;
                   })});
    all.push_back({"negative return", scenario([](RentBuyInputs& in, NetWorthAssumptions& a) {
                       a.InvestmentReturn = -4;
                       in.YearsUntilSell = 10;
                   })});
    all.push_back({"one year", scenario([](RentBuyInputs& in, NetWorthAssumptions&) {
                       in.YearsUntilSell = 1;
                   })});
    return all;
}

void addScenarios() {
    QTest::addColumn<Scenario>("s");
    for (const NamedScenario& n : scenarios())
        QTest::newRow(n.name) << n.s;
}

const char* flipName(FlipInput input) {
    static const char* const names[] = {"rent",     "appreciation", "return",
                                        "interest", "price",        "income"};
    return names[int(input)];
}

void addFlipCases() {
    QTest::addColumn<Scenario>("s");
    QTest::addColumn<FlipInput>("input");
    std::vector<NamedScenario> all = scenarios();
    // The household's own returns, near the point where its income flips the answer.
    all.push_back({"federal returns", scenario([](RentBuyInputs& in, NetWorthAssumptions& a) {
                       a.TaxModel = TaxModel::Federal;
                       in.PurchasePrice = 1200000;
                       in.CurrentRent = 7450;
                       in.YearsUntilSell = 10;
                       a.HouseholdIncome = 150000;
                   })});
    // Rent the owner pays too once the home is let, and a saving mostly spent: the advantage
    // still rises with the rent, if more slowly, and stands still in the years let.
    all.push_back({"let after the move, saving mostly spent",
                   scenario([](RentBuyInputs& in, NetWorthAssumptions& a) {
                       in.YearsUntilSell = 8;
                       in.CurrentRent = 1900;
                       a.AfterMove = AfterMove::RentOut;
                       a.RentOutYears = 12;
                       a.RentOutRent = 2600;
                       a.SavingDiscipline = 20;
                       a.FundFee = 1;
                   })});
    for (const NamedScenario& n : all) {
        for (FlipInput input : {FlipInput::CurrentRent, FlipInput::HomeAppreciationPercentage,
                                FlipInput::InvestmentReturn, FlipInput::InterestRate,
                                FlipInput::PurchasePrice, FlipInput::HouseholdIncome})
            QTest::addRow("%s: %s", n.name, flipName(input)) << n.s << input;
    }
}

void setInput(FlipInput input, double value, RentBuyInputs& in, NetWorthAssumptions& a) {
    switch (input) {
    case FlipInput::CurrentRent:
        in.CurrentRent = value;
        break;
    case FlipInput::HomeAppreciationPercentage:
        in.HomeAppreciationPercentage = value;
        break;
    case FlipInput::InvestmentReturn:
        a.InvestmentReturn = value;
        break;
    case FlipInput::InterestRate:
        in.InterestRate = value;
        break;
    case FlipInput::PurchasePrice:
        in.PurchasePrice = value;
        break;
    case FlipInput::HouseholdIncome:
        a.HouseholdIncome = value;
        break;
    }
}

double currentValue(FlipInput input, const Scenario& s) {
    switch (input) {
    case FlipInput::CurrentRent:
        return s.inputs.CurrentRent;
    case FlipInput::HomeAppreciationPercentage:
        return s.inputs.HomeAppreciationPercentage;
    case FlipInput::InvestmentReturn:
        return s.assumptions.InvestmentReturn;
    case FlipInput::InterestRate:
        return s.inputs.InterestRate;
    case FlipInput::PurchasePrice:
        return s.inputs.PurchasePrice;
    case FlipInput::HouseholdIncome:
        return s.assumptions.HouseholdIncome;
    }
    return 0;
}

// The advantage at the horizon through the public comparison, as a user would see it.
double advantage(const Scenario& s) {
    return netWorth(s.inputs, s.assumptions).Advantage;
}

double advantageWith(const Scenario& s, FlipInput input, double value) {
    Scenario changed = s;
    setInput(input, value, changed.inputs, changed.assumptions);
    const std::vector<NetWorthYear> years = netWorthYears(changed.inputs, changed.assumptions);
    return years.back().NetWorthBuy - years.back().NetWorthRent;
}

} // namespace

class TestSensitivity : public QObject {
    Q_OBJECT
private slots:
    void flipPointIsTheNearestCrossing_data() { addFlipCases(); }
    void flipPointIsTheNearestCrossing();
    void flipPointsGatherTheSingleSearches_data() { addScenarios(); }
    void flipPointsGatherTheSingleSearches();
    void rentFlipIsTheBreakEvenRent_data() { addScenarios(); }
    void rentFlipIsTheBreakEvenRent();
    void resetValuesFlipInBothDirections();
    void noFlipWhenOneSideIsAlwaysAhead();
    void flipRanges();
    void minimumYearsMatchesTheYears_data() { addScenarios(); }
    void minimumYearsMatchesTheYears();
    void yearsDoNotDependOnTheHorizon_data() { addScenarios(); }
    void yearsDoNotDependOnTheHorizon();
    void tornadoRowsAreSingleChanges_data() { addScenarios(); }
    void tornadoRowsAreSingleChanges();
    void tornadoKeepsInputsInTheirDomain();
    void sensitivityBundlesBoth();
    void mapIsTheComparisonOnAGrid_data() { addScenarios(); }
    void mapIsTheComparisonOnAGrid();
    void mapFailsAsTheComparisonFails_data();
    void mapFailsAsTheComparisonFails();
    void mapDoesNotDependOnThreads();
    void mapKeepsTheReturnAboveTotalLoss();
    void refusesUnusableInputs();
    void flipFailsWhereARunInItsRangeFails();
    void assumptionFlipPointsCrossZero_data();
    void assumptionFlipPointsCrossZero();
};

// Brute force: the crossing nearest to the current value on a grid 60 times finer than the
// search's, which the search must find to within its rounding and the fine grid's step.
void TestSensitivity::flipPointIsTheNearestCrossing() {
    QFETCH(Scenario, s);
    QFETCH(FlipInput, input);
    const FlipRange range = flipRange(input, s.inputs, s.assumptions);
    const double x0 = currentValue(input, s);
    const int cells = 3840;
    const double h = (range.High - range.Low) / cells;
    double nearestLo = 0, nearestHi = 0, nearestDistance = INFINITY;
    int crossings = 0;
    double previousX = range.Low;
    bool previousAhead = advantageWith(s, input, range.Low) >= 0;
    for (int i = 1; i <= cells; ++i) {
        const double x = i == cells ? range.High : range.Low + h * i;
        const bool ahead = advantageWith(s, input, x) >= 0;
        if (ahead != previousAhead) {
            ++crossings;
            const double distance = x0 < previousX ? previousX - x0 : x0 > x ? x0 - x : 0.0;
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearestLo = previousX;
                nearestHi = x;
            }
        }
        previousX = x;
        previousAhead = ahead;
    }

    const std::optional<FlipPoint> found = flipPoint(input, s.inputs, s.assumptions);
    if (crossings == 0) {
        QVERIFY2(!found, qPrintable(QString::number(found ? found->Value : 0)));
        return;
    }
    QVERIFY(found);
    const double quantum = range.Decimals == 3 ? 0.001 : 0.01;
    QVERIFY2(found->Value >= nearestLo - quantum && found->Value <= nearestHi + quantum,
             qPrintable(QStringLiteral("%1 outside [%2, %3]")
                            .arg(found->Value, 0, 'f', 4)
                            .arg(nearestLo, 0, 'f', 4)
                            .arg(nearestHi, 0, 'f', 4)));
    // Given to its decimals, and the sign differs a step either side of it.
    QCOMPARE(std::round(found->Value / quantum) * quantum, found->Value);
    const double below = std::max(range.Low, found->Value - quantum);
    const double above = std::min(range.High, found->Value + quantum);
    QCOMPARE(advantageWith(s, input, above) >= 0, found->BuyingAheadAbove);
    QCOMPARE(advantageWith(s, input, below) >= 0, !found->BuyingAheadAbove);
    if (QByteArray(QTest::currentDataTag()).contains("not monotone") &&
        input == FlipInput::HomeAppreciationPercentage)
        QVERIFY2(crossings >= 2, "the case no longer crosses twice");
}

void TestSensitivity::flipPointsGatherTheSingleSearches() {
    QFETCH(Scenario, s);
    const FlipPoints all = flipPoints(s.inputs, s.assumptions);
    for (FlipInput input :
         {FlipInput::CurrentRent, FlipInput::HomeAppreciationPercentage,
          FlipInput::InvestmentReturn, FlipInput::InterestRate, FlipInput::PurchasePrice}) {
        const std::optional<FlipPoint> one = flipPoint(input, s.inputs, s.assumptions);
        QCOMPARE(all[input].has_value(), one.has_value());
        if (one) {
            QCOMPARE(all[input]->Value, one->Value);
            QCOMPARE(all[input]->BuyingAheadAbove, one->BuyingAheadAbove);
        }
    }
    QCOMPARE(all.MinimumYears, minimumYears(s.inputs, s.assumptions));
}

void TestSensitivity::rentFlipIsTheBreakEvenRent() {
    QFETCH(Scenario, s);
    const std::optional<FlipPoint> flip =
        flipPoint(FlipInput::CurrentRent, s.inputs, s.assumptions);
    const std::optional<double> breakEven = breakEvenRent(s.inputs, s.assumptions);
    // The advantage rises with the rent, so both searches find the one crossing.
    if (breakEven && *breakEven <= 100 * s.inputs.CurrentRent) {
        QVERIFY(flip);
        QCOMPARE(flip->Value, *breakEven);
        QVERIFY(flip->BuyingAheadAbove);
    } else {
        QVERIFY(!flip);
    }
}

void TestSensitivity::resetValuesFlipInBothDirections() {
    const FlipPoints p = flipPoints(resetInputs(), NetWorthAssumptions{});
    // Renting is ahead: buying needs a higher rent, dearer homes' gains, a lower return, cheaper
    // loans or a cheaper home.
    QVERIFY(p.CurrentRent && p.CurrentRent->Value == 1132.68 && p.CurrentRent->BuyingAheadAbove);
    QVERIFY(p.HomeAppreciationPercentage && p.HomeAppreciationPercentage->Value > 1 &&
            p.HomeAppreciationPercentage->BuyingAheadAbove);
    QVERIFY(p.InvestmentReturn && p.InvestmentReturn->Value < 5 &&
            !p.InvestmentReturn->BuyingAheadAbove);
    QVERIFY(p.InterestRate && p.InterestRate->Value < 7 && !p.InterestRate->BuyingAheadAbove);
    QVERIFY(p.PurchasePrice && p.PurchasePrice->Value < 150000 &&
            !p.PurchasePrice->BuyingAheadAbove);
}

void TestSensitivity::noFlipWhenOneSideIsAlwaysAhead() {
    // Owning outright for 40 years of fast-rising rents: no interest rate from 0 to 25 % and no
    // return from -10 to 20 % makes renting better.
    RentBuyInputs in = resetInputs();
    in.DownPaymentPercentage = 100;
    in.CurrentRent = 2500;
    in.AnnualRentIncrease = 6;
    in.YearsUntilSell = 40;
    in.HomeAppreciationPercentage = 4;
    const NetWorthAssumptions a;
    QVERIFY(!flipPoint(FlipInput::InterestRate, in, a));
    QVERIFY(netWorth(in, a).Advantage > 0);
    // With no rent there is no range of rents to search.
    RentBuyInputs free = resetInputs();
    free.CurrentRent = 0;
    QVERIFY(!flipPoint(FlipInput::CurrentRent, free, a));
}

void TestSensitivity::flipRanges() {
    RentBuyInputs in = resetInputs();
    const NetWorthAssumptions a;
    const FlipRange rent = flipRange(FlipInput::CurrentRent, in, a);
    QCOMPARE(rent.Low, 0.0);
    QCOMPARE(rent.High, 75000.0);
    QCOMPARE(rent.Decimals, 2);
    const FlipRange price = flipRange(FlipInput::PurchasePrice, in, a);
    QCOMPARE(price.Low, 1500.0);
    QCOMPARE(price.High, 1500000.0);
    QCOMPARE(price.Decimals, 2);
    const FlipRange appreciation = flipRange(FlipInput::HomeAppreciationPercentage, in, a);
    QCOMPARE(appreciation.Low, -10.0);
    QCOMPARE(appreciation.High, 20.0);
    QCOMPARE(appreciation.Decimals, 3);
    const FlipRange investment = flipRange(FlipInput::InvestmentReturn, in, a);
    QCOMPARE(investment.Low, -10.0);
    QCOMPARE(investment.High, 20.0);
    const FlipRange interest = flipRange(FlipInput::InterestRate, in, a);
    QCOMPARE(interest.Low, 0.0);
    QCOMPARE(interest.High, 25.0);
    QCOMPARE(interest.Decimals, 3);
}

void TestSensitivity::minimumYearsMatchesTheYears() {
    QFETCH(Scenario, s);
    Scenario fifty = s;
    fifty.inputs.YearsUntilSell = 50;
    const std::vector<NetWorthYear> years = netWorthYears(fifty.inputs, fifty.assumptions);
    int expected = 0;
    for (int y = 50;
         y >= 1 && years[std::size_t(y - 1)].NetWorthBuy >= years[std::size_t(y - 1)].NetWorthRent;
         --y)
        expected = y;
    QCOMPARE(minimumYears(s.inputs, s.assumptions).value_or(0), expected);
}

void TestSensitivity::yearsDoNotDependOnTheHorizon() {
    QFETCH(Scenario, s);
    Scenario fifty = s;
    fifty.inputs.YearsUntilSell = 50;
    const std::vector<NetWorthYear> longRun = netWorthYears(fifty.inputs, fifty.assumptions);
    const std::vector<NetWorthYear> shortRun = netWorthYears(s.inputs, s.assumptions);
    QCOMPARE(shortRun.size(), std::size_t(s.inputs.YearsUntilSell));
    for (std::size_t i = 0; i < shortRun.size(); ++i) {
        const NetWorthYear& a = shortRun[i];
        const NetWorthYear& b = longRun[i];
        QVERIFY(a.Year == b.Year && a.HomeValue == b.HomeValue && a.Balance == b.Balance &&
                a.InterestPaid == b.InterestPaid && a.PropertyTax == b.PropertyTax &&
                a.TaxSavings == b.TaxSavings && a.OwnerPortfolio == b.OwnerPortfolio &&
                a.RenterPortfolio == b.RenterPortfolio && a.NetWorthBuy == b.NetWorthBuy &&
                a.NetWorthRent == b.NetWorthRent);
    }
}

void TestSensitivity::tornadoRowsAreSingleChanges() {
    QFETCH(Scenario, s);
    const std::vector<TornadoRow> rows = tornado(s.inputs, s.assumptions);
    std::vector<TornadoInput> inputs;
    for (const TornadoRow& r : rows)
        inputs.push_back(r.Input);
    using enum TornadoInput;
    QVERIFY(inputs ==
            std::vector<TornadoInput>({CurrentRent, AnnualRentIncrease, HomeAppreciationPercentage,
                                       InvestmentReturn, InterestRate, YearsUntilSell, Maintenance,
                                       SellingCosts, PropertyTaxRate, PurchasePrice}));
    const RentBuyInputs& in = s.inputs;
    const NetWorthAssumptions& a = s.assumptions;
    const double expectedLow[] = {in.CurrentRent * 0.9,
                                  in.AnnualRentIncrease - 1,
                                  in.HomeAppreciationPercentage - 2,
                                  a.InvestmentReturn - 2,
                                  std::max(0.0, in.InterestRate - 1),
                                  double(std::max(1, in.YearsUntilSell - 3)),
                                  std::max(0.0, a.Maintenance - 0.5),
                                  std::max(0.0, a.SellingCosts - 2),
                                  std::max(0.0, in.PropertyTaxRate - 0.5),
                                  in.PurchasePrice * 0.9};
    const double expectedHigh[] = {
        in.CurrentRent * 1.1,   in.AnnualRentIncrease + 1, in.HomeAppreciationPercentage + 2,
        a.InvestmentReturn + 2, in.InterestRate + 1,       double(in.YearsUntilSell + 3),
        a.Maintenance + 0.5,    a.SellingCosts + 2,        in.PropertyTaxRate + 0.5,
        in.PurchasePrice * 1.1};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TornadoRow& row = rows[i];
        QCOMPARE(row.Low, expectedLow[i]);
        QCOMPARE(row.High, expectedHigh[i]);
        for (const bool high : {false, true}) {
            Scenario changed = s;
            const double v = high ? row.High : row.Low;
            RentBuyInputs& ci = changed.inputs;
            NetWorthAssumptions& ca = changed.assumptions;
            switch (i) {
            case 0:
                ci.CurrentRent = v;
                break;
            case 1:
                ci.AnnualRentIncrease = v;
                break;
            case 2:
                ci.HomeAppreciationPercentage = v;
                break;
            case 3:
                ca.InvestmentReturn = v;
                break;
            case 4:
                ci.InterestRate = v;
                break;
            case 5:
                ci.YearsUntilSell = int32_t(v);
                break;
            case 6:
                ca.Maintenance = v;
                break;
            case 7:
                ca.SellingCosts = v;
                break;
            case 8:
                ci.PropertyTaxRate = v;
                break;
            case 9:
                ci.PurchasePrice = v;
                break;
            }
            // Exactly: the rows that share the unchanged loan compute what a fresh run does.
            QCOMPARE(high ? row.AdvantageHigh : row.AdvantageLow, advantage(changed));
            QVERIFY((high ? row.AdvantageHigh : row.AdvantageLow) == advantage(changed));
        }
    }
}

void TestSensitivity::tornadoKeepsInputsInTheirDomain() {
    RentBuyInputs in = resetInputs();
    in.InterestRate = 0.4;
    in.YearsUntilSell = 2;
    in.PropertyTaxRate = 0.3;
    NetWorthAssumptions a;
    a.Maintenance = 0.2;
    a.SellingCosts = 1;
    a.InvestmentReturn = -99;
    const std::vector<TornadoRow> rows = tornado(in, a);
    QCOMPARE(rows[3].Low, -99.99);
    QCOMPARE(rows[4].Low, 0.0);
    QCOMPARE(rows[5].Low, 1.0);
    QCOMPARE(rows[5].High, 5.0);
    QCOMPARE(rows[6].Low, 0.0);
    QCOMPARE(rows[7].Low, 0.0);
    QCOMPARE(rows[8].Low, 0.0);
    for (const TornadoRow& r : rows)
        QVERIFY(std::isfinite(r.AdvantageLow) && std::isfinite(r.AdvantageHigh));
}

void TestSensitivity::sensitivityBundlesBoth() {
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 20;
    const NetWorthAssumptions a;
    const SensitivityResult r = sensitivity(in, a);
    QCOMPARE(r.Advantage, netWorth(in, a).Advantage);
    const FlipPoints p = flipPoints(in, a);
    QCOMPARE(r.Flip.MinimumYears, p.MinimumYears);
    QCOMPARE(r.Flip.PurchasePrice.has_value(), p.PurchasePrice.has_value());
    const std::vector<TornadoRow> t = tornado(in, a);
    QCOMPARE(r.Tornado.size(), t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        QCOMPARE(r.Tornado[i].AdvantageHigh, t[i].AdvantageHigh);
}

void TestSensitivity::mapIsTheComparisonOnAGrid() {
    QFETCH(Scenario, s);
    const AdvantageMap map = advantageMap(s.inputs, s.assumptions);
    QCOMPARE(map.Appreciation.size(), std::size_t(MapPoints));
    QCOMPARE(map.Return.size(), std::size_t(MapPoints));
    QCOMPARE(map.Advantage.size(), std::size_t(MapPoints * MapPoints));
    QCOMPARE(map.Appreciation.front(), s.inputs.HomeAppreciationPercentage - 4);
    QCOMPARE(map.Appreciation[20], s.inputs.HomeAppreciationPercentage);
    QCOMPARE(map.Appreciation.back(), s.inputs.HomeAppreciationPercentage + 4);
    QCOMPARE(map.Return.front(), s.assumptions.InvestmentReturn - 4);
    QCOMPARE(map.Return[20], s.assumptions.InvestmentReturn);
    QCOMPARE(map.Return.back(), s.assumptions.InvestmentReturn + 4);
    QVERIFY(std::fabs(map.Appreciation[21] - map.Appreciation[20] - 0.2) < 1e-12);
    // The centre is today's answer, and every cell the comparison at its two rates, exactly.
    QCOMPARE(map.at(20, 20), advantage(s));
    for (const auto& [i, j] : {std::pair{0, 0}, {0, 40}, {40, 0}, {40, 40}, {7, 33}, {29, 11}}) {
        Scenario changed = s;
        changed.inputs.HomeAppreciationPercentage = map.Appreciation[std::size_t(i)];
        changed.assumptions.InvestmentReturn = map.Return[std::size_t(j)];
        QCOMPARE(map.at(std::size_t(i), std::size_t(j)), advantage(changed));
    }
    // Every cell bit for bit, although a row's cells are worked out together.
    for (std::size_t i = 0; i < std::size_t(MapPoints); i += 4) {
        for (std::size_t j = 0; j < std::size_t(MapPoints); ++j) {
            Scenario changed = s;
            changed.inputs.HomeAppreciationPercentage = map.Appreciation[i];
            changed.assumptions.InvestmentReturn = map.Return[j];
            QVERIFY2(map.at(i, j) == advantage(changed),
                     qPrintable(QString("cell %1, %2").arg(i).arg(j)));
        }
    }
}

// Near the largest numbers, a map fails as the single comparison at the same rates fails.
void TestSensitivity::mapFailsAsTheComparisonFails_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("years");
    QTest::newRow("home value overflows late") << 1e305 << 40;
    QTest::newRow("portfolios overflow") << 1e307 << 30;
    QTest::newRow("just within") << 1e300 << 10;
}

void TestSensitivity::mapFailsAsTheComparisonFails() {
    QFETCH(double, price);
    QFETCH(int, years);
    Scenario s;
    s.inputs.PurchasePrice = price;
    s.inputs.CurrentRent = price / 50;
    s.inputs.HomeAppreciationPercentage = 16;
    s.inputs.YearsUntilSell = years;
    s.assumptions.InvestmentReturn = 14;
    const auto outcome = [](const auto& compute) -> QString {
        try {
            compute();
            return "figures";
        } catch (const EMathError& e) {
            return typeid(e).name();
        }
    };
    // The map reports the first row that failed, and a row fails at its first cell that does.
    QString single = "figures";
    for (std::size_t i = 0; i < std::size_t(MapPoints) && single == "figures"; ++i) {
        for (std::size_t j = 0; j < std::size_t(MapPoints) && single == "figures"; ++j) {
            Scenario changed = s;
            changed.inputs.HomeAppreciationPercentage += MapSpan * (double(i) - 20) / 20;
            changed.assumptions.InvestmentReturn += MapSpan * (double(j) - 20) / 20;
            single = outcome([&] { advantage(changed); });
        }
    }
    const QString map = outcome([&] { advantageMap(s.inputs, s.assumptions); });
    QCOMPARE(map, single);
    if (map == "figures")
        QVERIFY(std::isfinite(advantageMap(s.inputs, s.assumptions).at(40, 40)));
}

void TestSensitivity::mapDoesNotDependOnThreads() {
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 30;
    const NetWorthAssumptions a;
    const AdvantageMap one = advantageMap(in, a, 1);
    for (int threads : {2, 3, 0}) {
        const AdvantageMap more = advantageMap(in, a, threads);
        QVERIFY(std::memcmp(one.Advantage.data(), more.Advantage.data(),
                            one.Advantage.size() * sizeof(double)) == 0);
    }
}

void TestSensitivity::mapKeepsTheReturnAboveTotalLoss() {
    NetWorthAssumptions a;
    a.InvestmentReturn = -97;
    const AdvantageMap map = advantageMap(resetInputs(), a);
    QCOMPARE(map.Return[0], -99.99);
    QCOMPARE(map.Return[5], -99.99);
    QCOMPARE(map.Return[20], -97.0);
    for (double v : map.Advantage)
        QVERIFY(std::isfinite(v));
}

// Where a run somewhere in the range fails, the search fails, although a crossing lies nearer.
void TestSensitivity::flipFailsWhereARunInItsRangeFails() {
    RentBuyInputs in = resetInputs();
    in.PurchasePrice = 3e305;
    in.CurrentRent = in.PurchasePrice / 200;
    const NetWorthAssumptions a;
    QVERIFY(std::isfinite(netWorth(in, a).Advantage));
    QVERIFY_THROWS_EXCEPTION(EOverflow, flipPoint(FlipInput::PurchasePrice, in, a));
    in.PurchasePrice = 1e305;
    in.CurrentRent = in.PurchasePrice / 200;
    QVERIFY(flipPoint(FlipInput::PurchasePrice, in, a).has_value());
}

void TestSensitivity::refusesUnusableInputs() {
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 0;
    const NetWorthAssumptions a;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, flipPoints(in, a));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, tornado(in, a));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, advantageMap(in, a));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, sensitivity(in, a));
    NetWorthAssumptions bad;
    bad.PMIRate = -1;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, minimumYears(resetInputs(), bad));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             flipPoint(FlipInput::InterestRate, resetInputs(), bad));
}

void TestSensitivity::assumptionFlipPointsCrossZero_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("aheadAbove");
    // Costs paid in cash lower the advantage; an extra payment that saves interest raises it.
    QTest::newRow("refinance costs") << 0 << 3000.0 << 100000.0 << false;
    QTest::newRow("extra each month") << 1 << 100.0 << 10000.0 << true;
}

// Near a refinance that just pays, the costs at which it stops paying and the extra payment at
// which paying ahead starts to: the advantage crosses 0 at the flip point, to the cent.
void TestSensitivity::assumptionFlipPointsCrossZero() {
    QFETCH(int, which);
    QFETCH(double, current);
    QFETCH(double, high);
    QFETCH(bool, aheadAbove);
    RentBuyInputs in = resetInputs();
    in.CurrentRent = 1110;
    NetWorthAssumptions a;
    a.RefinanceYear = 5;
    a.RefinanceRate = 6;
    a.RefinanceCosts = 3000;
    a.ExtraMonthlyPayment = 100;
    using Setter = void (*)(NetWorthAssumptions&, double);
    const Setter setters[] = {
        [](NetWorthAssumptions& x, double v) { x.RefinanceCosts = v; },
        [](NetWorthAssumptions& x, double v) { x.ExtraMonthlyPayment = v; },
    };
    const FlipRequest request{"Probe", current, {0, high, 2}, setters[which]};
    const std::vector<AssumptionFlipPoint> points = assumptionFlipPoints(in, a, {&request, 1});
    QCOMPARE(points.size(), std::size_t{1});
    QCOMPARE(QLatin1String(points[0].Key), QLatin1String("Probe"));
    QVERIFY(points[0].Point);
    const FlipPoint flip = *points[0].Point;
    QCOMPARE(flip.BuyingAheadAbove, aheadAbove);
    NetWorthAssumptions below = a;
    NetWorthAssumptions above = a;
    setters[which](below, flip.Value - 0.01);
    setters[which](above, flip.Value + 0.01);
    QCOMPARE(netWorth(in, above).Advantage >= 0, aheadAbove);
    QCOMPARE(netWorth(in, below).Advantage >= 0, !aheadAbove);
    // The same through sensitivity(), and nothing more without requests.
    const SensitivityResult r = sensitivity(in, a, {&request, 1});
    QCOMPARE(r.More.size(), std::size_t{1});
    QCOMPARE(r.More[0].Point->Value, flip.Value);
    QVERIFY(sensitivity(in, a).More.empty());
}

QTEST_APPLESS_MAIN(TestSensitivity)
#include "tst_sensitivity.moc"
