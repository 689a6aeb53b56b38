#include "LoanMath.h"
#include "MathErrors.h"
#include "NetWorth.h"
#include "NetWorthMethod.h"
#include "RentBuy.h"

#include <QTest>

#include <optional>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <tuple>

using namespace hw;

namespace {

struct NetWorthCase {
    RentBuyInputs inputs = resetInputs();
    NetWorthAssumptions assumptions;
};

} // namespace

Q_DECLARE_METATYPE(NetWorthCase)
Q_DECLARE_METATYPE(hw::NetWorthVerdict)
// The member a row expects a problem about. (A variant of member pointers cannot be a test
// column itself: the meta-type system would look for an ordering it cannot instantiate.)
struct ExpectedMember {
    std::optional<hw::InputMember> Member;
};
Q_DECLARE_METATYPE(ExpectedMember)
Q_DECLARE_METATYPE(hw::InputProblemKind)
Q_DECLARE_METATYPE(double hw::NetWorthAssumptions::*)

namespace {

using Assumption = double hw::NetWorthAssumptions::*;

// The engine's range for a member of the assumptions.
const hw::InputRange* rangeOf(const hw::InputMember& member) {
    for (const hw::InputRange& range : hw::assumptionRanges()) {
        if (range.Member == member)
            return &range;
    }
    return nullptr;
}

} // namespace

namespace {

// The cases whose expected figures were derived outside this program, in 50-digit decimal
// arithmetic (tests/calc/networth_reference.py), from the method as written.
NetWorthCase derivedCase(const char* name) {
    NetWorthCase c;
    RentBuyInputs& in = c.inputs;
    NetWorthAssumptions& a = c.assumptions;
    const auto is = [name](const char* n) { return std::strcmp(name, n) == 0; };
    if (is("worked example")) {
    } else if (is("PMI that stops")) {
        in.DownPaymentPercentage = 10;
        in.TermInYears = 15;
        in.YearsUntilSell = 10;
        in.CurrentRent = 1100;
    } else if (is("term shorter than horizon")) {
        in.TermInYears = 5;
        in.YearsUntilSell = 10;
    } else if (is("itemizing above the standard deduction")) {
        in.PurchasePrice = 500000;
        in.CurrentRent = 2600;
        in.IncomeTaxRate = 32;
        in.YearsUntilSell = 12;
        in.HomeAppreciationPercentage = 3;
    } else if (is("home gain above the exclusion")) {
        in.PurchasePrice = 400000;
        in.CurrentRent = 2000;
        in.HomeAppreciationPercentage = 8;
        in.YearsUntilSell = 20;
    } else if (is("negative return")) {
        a.InvestmentReturn = -3;
        in.YearsUntilSell = 10;
    } else if (is("falling rent")) {
        in.AnnualRentIncrease = -2;
        in.CurrentRent = 1200;
        in.YearsUntilSell = 15;
    } else if (is("no interest")) {
        in.InterestRate = 0;
    } else if (is("fees, renter insurance and other deductions")) {
        a.MonthlyHOA = 150;
        a.RentersInsurance = 240;
        a.OtherDeductions = 20000;
        a.Maintenance = 1.5;
        in.IncomeTaxRate = 24;
        in.YearsUntilSell = 6;
        in.CurrentRent = 1000;
    } else {
        qFatal("unknown case %s", name);
    }
    return c;
}

const char* const derivedCaseNames[] = {
    "worked example",
    "PMI that stops",
    "term shorter than horizon",
    "itemizing above the standard deduction",
    "home gain above the exclusion",
    "negative return",
    "falling rent",
    "no interest",
    "fees, renter insurance and other deductions",
};

void addDerivedCases() {
    QTest::addColumn<NetWorthCase>("scenario");
    for (const char* name : derivedCaseNames)
        QTest::newRow(name) << derivedCase(name);
}

double cents(double v) {
    return std::round(v * 100.0) / 100.0;
}

// The reference figures carry four decimals; a tenth of a cent leaves room for their rounding.
bool near(double got, double expected) {
    return std::fabs(got - expected) < 0.001;
}

NetWorthCase withRent(NetWorthCase c, double rent) {
    c.inputs.CurrentRent = rent;
    return c;
}

bool sameRows(const std::vector<NetWorthYear>& a, const std::vector<NetWorthYear>& b) {
    const auto fields = [](const NetWorthYear& y) {
        return std::tuple(y.Year, y.HomeValue, y.Balance, y.InterestPaid, y.PropertyTax,
                          y.TaxSavings, y.OwnerPortfolio, y.RenterPortfolio, y.NetWorthBuy,
                          y.NetWorthRent);
    };
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [&](const NetWorthYear& x, const NetWorthYear& y) { return fields(x) == fields(y); });
}

double advantageOf(const NetWorthCase& c) {
    const std::vector<NetWorthYear> years = netWorthYears(c.inputs, c.assumptions);
    return years.back().NetWorthBuy - years.back().NetWorthRent;
}

} // namespace

class TestNetWorth : public QObject {
    Q_OBJECT
private slots:
    void workedExampleToTheCent();
    void derivedYears_data();
    void derivedYears();
    void derivedHorizon_data();
    void derivedHorizon();
    void sharesTheClassicLoan_data() { addDerivedCases(); }
    void sharesTheClassicLoan();
    void balancesAreTheClassicClosedForm_data();
    void balancesAreTheClassicClosedForm();
    void screeningBalancesFollowTheClosedForm_data();
    void screeningBalancesFollowTheClosedForm();
    void ledgerAddsUpToTheYears_data() { addDerivedCases(); }
    void ledgerAddsUpToTheYears();
    void ledgerMonthsFollowTheMethod_data() { addDerivedCases(); }
    void ledgerMonthsFollowTheMethod();
    void resultIsTheYearlyRun_data() { addDerivedCases(); }
    void resultIsTheYearlyRun();
    void pmiStopsAtEightyPercent();
    void ownerInvestsOnceTheLoanIsRepaid();
    void breakEvenRentIsTheCrossing_data() { addDerivedCases(); }
    void breakEvenRentIsTheCrossing();
    void breakEvenRentAsBisectionFindsIt();
    void rentRunsAreTheFullRuns_data();
    void rentRunsAreTheFullRuns();
    void noBreakEvenRentWhenBuyingWinsRentFree();
    void tossUpNearZero();
    void verdictThreshold_data();
    void verdictThreshold();
    void breakEvenYear_data();
    void breakEvenYear();
    void assumptionTableMatchesDefaults();
    void ranges_data();
    void ranges();
    void refusesUnusableInputs_data();
    void refusesUnusableInputs();
    void overflowIsAMathError();
    void survivesHostileInputs();
};

void TestNetWorth::workedExampleToTheCent() {
    const NetWorthResult r = netWorth(resetInputs(), NetWorthAssumptions{});
    QCOMPARE(cents(r.MonthlyPayment), 798.36);
    QCOMPARE(r.Years.size(), std::size_t(8));
    const NetWorthYear& y1 = r.Years.front();
    QCOMPARE(y1.Year, 1);
    QCOMPARE(cents(y1.Balance), 118781.03);
    QCOMPARE(cents(y1.InterestPaid), 8361.38);
    QCOMPARE(cents(y1.TaxSavings), 0.0);
    QCOMPARE(cents(y1.RenterPortfolio), 41420.76);
    QCOMPARE(cents(y1.NetWorthBuy), 23628.97);
    QCOMPARE(cents(y1.NetWorthRent), 41144.70);
    const NetWorthYear& y8 = r.Years.back();
    QCOMPARE(y8.Year, 8);
    QCOMPARE(cents(y8.HomeValue), 162428.51);
    QCOMPARE(cents(y8.Balance), 107389.98);
    QCOMPARE(cents(y8.RenterPortfolio), 95627.63);
    QCOMPARE(cents(y8.NetWorthBuy), 45292.82);
    QCOMPARE(cents(y8.NetWorthRent), 91896.46);
    QCOMPARE(cents(r.NetWorthBuy), 45292.82);
    QCOMPARE(cents(r.NetWorthRent), 91896.46);
    QCOMPARE(cents(r.Advantage), -46603.64);
    QCOMPARE(r.Verdict, NetWorthVerdict::RentingAhead);
    QCOMPARE(QString(netWorthVerdictName(r.Verdict)), QString("RentingAhead"));
    QVERIFY(!r.BreakEvenYear.has_value());
    QVERIFY(r.BreakEvenRent.has_value());
    QCOMPARE(*r.BreakEvenRent, 1132.68);
}

void TestNetWorth::derivedYears_data() {
    QTest::addColumn<NetWorthCase>("scenario");
    QTest::addColumn<int>("year");
    QTest::addColumn<double>("homeValue");
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("interestPaid");
    QTest::addColumn<double>("propertyTax");
    QTest::addColumn<double>("taxSavings");
    QTest::addColumn<double>("ownerPortfolio");
    QTest::addColumn<double>("renterPortfolio");
    QTest::addColumn<double>("netWorthBuy");
    QTest::addColumn<double>("netWorthRent");
    QTest::addRow("worked example, year 1")
        << derivedCase("worked example") << 1 << 151500.0000 << 118781.0282 << 8361.3841
        << 1500.0000 << 0.0000 << 0.0000 << 41420.7552 << 23628.9718 << 41144.6953;
    QTest::addRow("worked example, year 2")
        << derivedCase("worked example") << 2 << 153015.0000 << 117473.9368 << 8273.2646
        << 1515.0000 << 0.0000 << 0.0000 << 48534.1409 << 26360.1632 << 47930.6265;
    QTest::addRow("worked example, year 3")
        << derivedCase("worked example") << 3 << 154545.1500 << 116072.3557 << 8178.7748
        << 1530.1500 << 0.0000 << 0.0000 << 55846.4137 << 29200.0853 << 54862.6168;
    QTest::addRow("worked example, year 4")
        << derivedCase("worked example") << 4 << 156090.6015 << 114569.4542 << 8077.4544
        << 1545.4515 << 0.0000 << 0.0000 << 63364.0724 << 32155.7112 << 61945.6848;
    QTest::addRow("worked example, year 5")
        << derivedCase("worked example") << 5 << 157651.5075 << 112957.9078 << 7968.8095
        << 1560.9060 << 0.0000 << 0.0000 << 71093.8689 << 35234.5092 << 69185.0536;
    QTest::addRow("worked example, year 6")
        << derivedCase("worked example") << 6 << 159228.0226 << 111229.8626 << 7852.3107
        << 1576.5151 << 0.0000 << 0.0000 << 79042.8189 << 38444.4786 << 76586.1599;
    QTest::addRow("worked example, year 7")
        << derivedCase("worked example") << 7 << 160820.3028 << 109376.8969 << 7727.3902
        << 1592.2802 << 0.0000 << 0.0000 << 87218.2142 << 41794.1878 << 84154.6641;
    QTest::addRow("worked example, year 8")
        << derivedCase("worked example") << 8 << 162428.5058 << 107389.9801 << 7593.4392
        << 1608.2030 << 0.0000 << 0.0000 << 95627.6345 << 45292.8154 << 91896.4599;
    QTest::addRow("PMI that stops, year 1")
        << derivedCase("PMI that stops") << 1 << 151500.0000 << 129721.7728 << 9282.7908
        << 1500.0000 << 0.0000 << 0.0000 << 27159.4823 << 12688.2272 << 26990.9626;
    QTest::addRow("PMI that stops, year 2")
        << derivedCase("PMI that stops") << 2 << 153015.0000 << 124061.9821 << 8901.2273
        << 1515.0000 << 0.0000 << 0.0000 << 34962.6234 << 19772.1179 << 34568.9353;
    QTest::addRow("PMI that stops, year 3")
        << derivedCase("PMI that stops") << 3 << 154545.1500 << 117993.0448 << 8492.0806
        << 1530.1500 << 0.0000 << 0.0000 << 42742.0748 << 27279.3962 << 42065.6122;
    QTest::addRow("PMI that stops, year 10")
        << derivedCase("PMI that stops") << 10 << 165693.3188 << 61280.0363 << 4668.6861
        << 1640.5279 << 0.0000 << 0.0000 << 96950.4732 << 94471.6834 << 92730.4148;
    QTest::addRow("term shorter than horizon, year 1")
        << derivedCase("term shorter than horizon") << 1 << 151500.0000 << 99228.2447 << 7741.9706
        << 1500.0000 << 0.0000 << 0.0000 << 60784.1927 << 43181.7553 << 60443.6227;
    QTest::addRow("term shorter than horizon, year 5")
        << derivedCase("term shorter than horizon") << 5 << 157651.5075 << 0.0000 << 1052.3462
        << 1560.9060 << 0.0000 << 0.0000 << 178089.0846 << 148192.4171 << 174331.0144;
    QTest::addRow("term shorter than horizon, year 6")
        << derivedCase("term shorter than horizon") << 6 << 159228.0226 << 0.0000 << 0.0000
        << 1576.5151 << 0.0000 << 5403.7152 << 186993.5389 << 155060.0537 << 181899.8005;
    QTest::addRow("term shorter than horizon, year 10")
        << derivedCase("term shorter than horizon") << 10 << 165693.3188 << 0.0000 << 0.0000
        << 1640.5279 << 0.0000 << 31695.3859 << 227291.8152 << 186911.9235 << 216153.3354;
    QTest::addRow("itemizing above the standard deduction, year 1")
        << derivedCase("itemizing above the standard deduction") << 1 << 515000.0000 << 395936.7607
        << 27871.2805 << 5000.0000 << 5718.8097 << 4699.2664 << 132242.8811 << 92862.5057
        << 131338.6954;
    QTest::addRow("itemizing above the standard deduction, year 12")
        << derivedCase("itemizing above the standard deduction") << 12 << 712880.4434 << 326327.7617
        << 23178.4830 << 6921.1694 << 4831.8888 << 71787.4349 << 364818.7303 << 412864.8112
        << 344489.0541;
    QTest::addRow("home gain above the exclusion, year 1")
        << derivedCase("home gain above the exclusion") << 1 << 432000.0000 << 316749.4085
        << 22297.0244 << 4000.0000 << 2824.2561 << 1903.6214 << 106977.9255 << 91234.2129
        << 106250.2838;
    QTest::addRow("home gain above the exclusion, year 10")
        << derivedCase("home gain above the exclusion") << 10 << 863569.9989 << 274599.6269
        << 19455.4322 << 7996.0185 << 3112.8627 << 24150.5068 << 294169.1591 << 538101.8674
        << 280835.3964;
    QTest::addRow("home gain above the exclusion, year 20")
        << derivedCase("home gain above the exclusion") << 20 << 1864382.8575 << 183360.2506
        << 13304.3896 << 17262.8042 << 3891.7985 << 62282.6537 << 709896.4622 << 1464124.0347
        << 661749.7768;
    QTest::addRow("negative return, year 1")
        << derivedCase("negative return") << 1 << 151500.0000 << 118781.0282 << 8361.3841
        << 1500.0000 << 0.0000 << 0.0000 << 38475.1169 << 23628.9718 << 38475.1169;
    QTest::addRow("negative return, year 10")
        << derivedCase("negative return") << 10 << 165693.3188 << 102974.8601 << 7295.7871
        << 1640.5279 << 0.0000 << 0.0000 << 62756.3289 << 52776.8596 << 62756.3289;
    QTest::addRow("falling rent, year 1")
        << derivedCase("falling rent") << 1 << 151500.0000 << 118781.0282 << 8361.3841 << 1500.0000
        << 0.0000 << 326.9047 << 36225.0000 << 23954.7874 << 35966.2500;
    QTest::addRow("falling rent, year 15")
        << derivedCase("falling rent") << 15 << 174145.3433 << 88822.6394 << 6341.6934 << 1724.2113
        << 0.0000 << 650.4195 << 105319.2751 << 75475.0331 << 98684.4439;
    QTest::addRow("no interest, year 1")
        << derivedCase("no interest") << 1 << 151500.0000 << 116000.0000 << 0.0000 << 1500.0000
        << 0.0000 << 511.3574 << 36225.0000 << 26919.6538 << 35966.2500;
    QTest::addRow("no interest, year 8")
        << derivedCase("no interest") << 8 << 162428.5058 << 88000.0000 << 0.0000 << 1608.2030
        << 0.0000 << 9842.4176 << 50972.2128 << 74307.3069 << 48501.3809;
    QTest::addRow("fees, renter insurance and other deductions, year 1")
        << derivedCase("fees, renter insurance and other deductions") << 1 << 151500.0000
        << 118781.0282 << 8361.3841 << 1500.0000 << 2366.7322 << 2000.8692 << 40349.2190
        << 25629.8410 << 40075.5101;
    QTest::addRow("fees, renter insurance and other deductions, year 6")
        << derivedCase("fees, renter insurance and other deductions") << 6 << 159228.0226
        << 111229.8626 << 7852.3107 << 1576.5151 << 2262.9182 << 13573.9750 << 71147.3517
        << 51778.0139 << 68842.2758;
}

void TestNetWorth::derivedYears() {
    QFETCH(NetWorthCase, scenario);
    QFETCH(int, year);
    const std::vector<NetWorthYear> years = netWorthYears(scenario.inputs, scenario.assumptions);
    QCOMPARE(years.size(), std::size_t(scenario.inputs.YearsUntilSell));
    const NetWorthYear& y = years.at(std::size_t(year - 1));
    QCOMPARE(y.Year, year);
    const std::pair<const char*, double> figures[] = {
        {"homeValue", y.HomeValue},
        {"balance", y.Balance},
        {"interestPaid", y.InterestPaid},
        {"propertyTax", y.PropertyTax},
        {"taxSavings", y.TaxSavings},
        {"ownerPortfolio", y.OwnerPortfolio},
        {"renterPortfolio", y.RenterPortfolio},
        {"netWorthBuy", y.NetWorthBuy},
        {"netWorthRent", y.NetWorthRent},
    };
    for (const auto& [name, got] : figures) {
        const double expected =
            *static_cast<const double*>(QTest::qData(name, qMetaTypeId<double>()));
        QVERIFY2(near(got, expected), qPrintable(QStringLiteral("%1: %2, expected %3")
                                                     .arg(name)
                                                     .arg(got, 0, 'f', 6)
                                                     .arg(expected, 0, 'f', 4)));
    }
}

void TestNetWorth::derivedHorizon_data() {
    QTest::addColumn<NetWorthCase>("scenario");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("advantage");
    QTest::addColumn<NetWorthVerdict>("verdict");
    QTest::addColumn<int>("breakEvenYear");    // 0: none
    QTest::addColumn<double>("breakEvenRent"); // -1: none
    QTest::newRow("worked example") << derivedCase("worked example") << 798.3630 << -46603.6446
                                    << NetWorthVerdict::RentingAhead << 0 << 1132.68;
    QTest::newRow("PMI that stops") << derivedCase("PMI that stops") << 1213.4182 << 1741.2686
                                    << NetWorthVerdict::BuyingAhead << 10 << 1089.27;
    QTest::newRow("term shorter than horizon")
        << derivedCase("term shorter than horizon") << 2376.1438 << -29241.4119
        << NetWorthVerdict::RentingAhead << 0 << 930.23;
    QTest::newRow("itemizing above the standard deduction")
        << derivedCase("itemizing above the standard deduction") << 2661.2100 << 68375.7571
        << NetWorthVerdict::BuyingAhead << 6 << 2270.65;
    QTest::newRow("home gain above the exclusion")
        << derivedCase("home gain above the exclusion") << 2128.9680 << 802374.2579
        << NetWorthVerdict::BuyingAhead << 2 << 215.56;
    QTest::newRow("negative return") << derivedCase("negative return") << 798.3630 << -9979.4693
                                     << NetWorthVerdict::RentingAhead << 0 << 837.56;
    QTest::newRow("falling rent") << derivedCase("falling rent") << 798.3630 << -23209.4108
                                  << NetWorthVerdict::RentingAhead << 0 << 1303.95;
    QTest::newRow("no interest") << derivedCase("no interest") << 333.3333 << 25805.9261
                                 << NetWorthVerdict::BuyingAhead << 3 << 538.10;
    QTest::newRow("fees, renter insurance and other deductions")
        << derivedCase("fees, renter insurance and other deductions") << 798.3630 << -17064.2619
        << NetWorthVerdict::RentingAhead << 0 << 1199.01;
}

void TestNetWorth::derivedHorizon() {
    QFETCH(NetWorthCase, scenario);
    QFETCH(double, payment);
    QFETCH(double, advantage);
    QFETCH(NetWorthVerdict, verdict);
    QFETCH(int, breakEvenYear);
    QFETCH(double, breakEvenRent);
    const NetWorthResult r = netWorth(scenario.inputs, scenario.assumptions);
    QVERIFY(near(r.MonthlyPayment, payment));
    QVERIFY2(near(r.Advantage, advantage), qPrintable(QString::number(r.Advantage, 'f', 6)));
    QCOMPARE(r.Advantage, r.NetWorthBuy - r.NetWorthRent);
    QCOMPARE(r.Verdict, verdict);
    QCOMPARE(r.BreakEvenYear.value_or(0), breakEvenYear);
    QCOMPARE(r.BreakEvenRent.value_or(-1.0), breakEvenRent);
}

void TestNetWorth::sharesTheClassicLoan() {
    QFETCH(NetWorthCase, scenario);
    const NetWorthResult r = netWorth(scenario.inputs, scenario.assumptions);
    const RentBuyResults classic = compareRentBuy(scenario.inputs);
    QCOMPARE(r.MonthlyPayment, classic.MonthlyPayment);
    // Within the term the balance is the classic closed form, bit for bit.
    if (scenario.inputs.YearsUntilSell < scenario.inputs.TermInYears)
        QCOMPARE(r.Years.back().Balance, classic.RemainingBalance);
    else
        QCOMPARE(r.Years.back().Balance, 0.0);
}

void TestNetWorth::balancesAreTheClassicClosedForm_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("years");
    QTest::newRow("30 years at 6 %") << 30 << 6.0 << 450000.0 << 30;
    QTest::newRow("50 years, tiny rate") << 50 << 0.001 << 300000.0 << 50;
    QTest::newRow("100 years at 4 %") << 100 << 4.0 << 2.5e6 << 100;
    QTest::newRow("40 years at 25 %") << 40 << 25.0 << 800000.0 << 40;
    QTest::newRow("power capped: 30 years at 400 %") << 30 << 400.0 << 200000.0 << 30;
    QTest::newRow("negative rate") << 30 << -3.0 << 300000.0 << 30;
    QTest::newRow("no interest") << 25 << 0.0 << 300000.0 << 30;
    QTest::newRow("horizon past the term") << 10 << 7.5 << 150000.0 << 14;
    QTest::newRow("huge price") << 30 << 9.0 << 1e300 << 30;
    QTest::newRow("overflowing balance") << 30 << 30.0 << 1e307 << 30;
}

// The screening loan's recurrence stays within rounding of the closed form over every month of
// long loans and extreme rates, or the loan says it is exact; what the exact loan refuses, it
// refuses with the same error.
void TestNetWorth::screeningBalancesFollowTheClosedForm_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("years");
    QTest::addColumn<bool>("recurs");
    QTest::newRow("30 years at 6 %") << 30 << 6.0 << 450000.0 << 30 << true;
    QTest::newRow("30 years at 25 %") << 30 << 25.0 << 450000.0 << 30 << true;
    QTest::newRow("100 years at 4 %") << 100 << 4.0 << 2.5e6 << 100 << true;
    QTest::newRow("40 years at 0.01 %") << 40 << 0.01 << 300000.0 << 40 << true;
    QTest::newRow("negative rate") << 30 << -3.0 << 300000.0 << 30 << true;
    QTest::newRow("horizon past the term") << 10 << 7.5 << 150000.0 << 14 << true;
    QTest::newRow("short horizon") << 30 << 7.5 << 150000.0 << 1 << true;
    QTest::newRow("huge price") << 30 << 9.0 << 1e300 << 30 << true;
    // Kept exact: the closed form's own rounding, or its overflow, is the figure to follow.
    QTest::newRow("tiny rate") << 50 << 0.001 << 300000.0 << 50 << false;
    QTest::newRow("no interest") << 25 << 0.0 << 300000.0 << 30 << false;
    QTest::newRow("40 years at 25 %") << 40 << 25.0 << 800000.0 << 40 << false;
    QTest::newRow("power capped: 30 years at 400 %") << 30 << 400.0 << 200000.0 << 30 << false;
    QTest::newRow("overflowing balance") << 30 << 30.0 << 1e307 << 30 << false;
}

void TestNetWorth::screeningBalancesFollowTheClosedForm() {
    QFETCH(int, term);
    QFETCH(double, rate);
    QFETCH(double, price);
    QFETCH(int, years);
    QFETCH(bool, recurs);
    RentBuyInputs in = resetInputs();
    in.TermInYears = term;
    in.InterestRate = rate;
    in.PurchasePrice = price;
    const NetWorthAssumptions a;
    std::shared_ptr<const detail::NetWorthLoan> exact;
    try {
        exact = detail::makeLoan(in, a, years);
    } catch (const EMathError& e) {
        try {
            detail::makeScreeningLoan(in, a, years);
            QFAIL("The screening loan accepted what the exact one refused");
        } catch (const EMathError& screening) {
            QCOMPARE(typeid(screening).name(), typeid(e).name());
        }
        return;
    }
    const auto screening = detail::makeScreeningLoan(in, a, years);
    QVERIFY(screening->Months.empty());
    QCOMPARE(screening->ByYear.size(), exact->ByYear.size());
    QCOMPARE(screening->Screening, recurs);
    const double tolerance = screening->Screening ? 1e-10 * exact->Borrowed : 0.0;
    for (std::size_t y = 0; y < exact->ByYear.size(); ++y) {
        const detail::LoanYear& e = exact->ByYear[y];
        const detail::LoanYear& r = screening->ByYear[y];
        QVERIFY2(std::fabs(r.YearEndBalance - e.YearEndBalance) <= tolerance,
                 qPrintable(QString("year %1: %2 against %3")
                                .arg(y + 1)
                                .arg(r.YearEndBalance, 0, 'g', 17)
                                .arg(e.YearEndBalance, 0, 'g', 17)));
        QVERIFY(std::fabs(r.Interest - e.Interest) <= tolerance);
        QCOMPARE(r.LastPayment, e.LastPayment);
        QCOMPARE(r.LastPMI, e.LastPMI);
    }
}

// The month-by-month balances are the classic comparison's closed form, bit for bit, for every
// month of the horizon, and 0 once the loan is repaid; what the classic function refuses, the
// plan refuses with the same error.
void TestNetWorth::balancesAreTheClassicClosedForm() {
    QFETCH(int, term);
    QFETCH(double, rate);
    QFETCH(double, price);
    QFETCH(int, years);
    RentBuyInputs in = resetInputs();
    in.TermInYears = term;
    in.InterestRate = rate;
    in.PurchasePrice = price;
    in.CurrentRent = price / 200;
    in.YearsUntilSell = years;
    const NetWorthAssumptions a;
    const double borrowed = price - in.DownPaymentPercentage / 100.0 * price;
    const double payment = CalcPayment(term * 12, 6, borrowed, rate);
    std::vector<NetWorthMonth> months;
    try {
        months = netWorthLedger(in, a);
    } catch (const EMathError& e) {
        // The first balance the classic function cannot work out raises the same error.
        bool raised = false;
        for (int k = 0; k < term * 12 && !raised; ++k) {
            try {
                CalcBalanceAfterPaymentNumber(k, borrowed, rate, payment);
            } catch (const EMathError& classic) {
                QCOMPARE(typeid(classic).name(), typeid(e).name());
                raised = true;
            }
        }
        QVERIFY(raised);
        return;
    }
    QCOMPARE(months.size(), std::size_t(years) * 12);
    double before = borrowed;
    for (const NetWorthMonth& m : months) {
        const double classic =
            m.MonthNumber < term * 12
                ? CalcBalanceAfterPaymentNumber(m.MonthNumber, borrowed, rate, payment)
                : 0.0;
        if (std::memcmp(&m.Balance, &classic, sizeof classic) != 0)
            QFAIL(qPrintable(QStringLiteral("month %1: %2, classic %3")
                                 .arg(m.MonthNumber)
                                 .arg(m.Balance, 0, 'g', 17)
                                 .arg(classic, 0, 'g', 17)));
        if (m.MonthNumber <= term * 12) {
            QCOMPARE(m.Principal, before - m.Balance);
            QCOMPARE(m.Interest, payment - m.Principal);
        }
        before = m.Balance;
    }
}

void TestNetWorth::ledgerAddsUpToTheYears() {
    QFETCH(NetWorthCase, scenario);
    const std::vector<NetWorthYear> years = netWorthYears(scenario.inputs, scenario.assumptions);
    const std::vector<NetWorthMonth> months = netWorthLedger(scenario.inputs, scenario.assumptions);
    QCOMPARE(months.size(), years.size() * 12);
    for (const NetWorthYear& y : years) {
        double interest = 0, propertyTax = 0, taxSaving = 0;
        for (int k = 0; k < 12; ++k) {
            const NetWorthMonth& m = months[std::size_t((y.Year - 1) * 12 + k)];
            QCOMPARE(m.Year, y.Year);
            QCOMPARE(m.Month, k + 1);
            QCOMPARE(m.MonthNumber, (y.Year - 1) * 12 + k + 1);
            interest += m.Interest;
            propertyTax += m.PropertyTax;
            taxSaving += m.TaxSaving;
        }
        const NetWorthMonth& december = months[std::size_t(y.Year * 12 - 1)];
        // Exact equality: the year's figures are the sums of the same months, in the same order.
        QVERIFY(interest == y.InterestPaid);
        QVERIFY(propertyTax == y.PropertyTax);
        QVERIFY(taxSaving == y.TaxSavings);
        QVERIFY(december.TaxSaving == y.TaxSavings);
        QVERIFY(december.Balance == y.Balance);
        QVERIFY(december.OwnerPortfolio == y.OwnerPortfolio);
        QVERIFY(december.RenterPortfolio == y.RenterPortfolio);
    }
}

void TestNetWorth::ledgerMonthsFollowTheMethod() {
    QFETCH(NetWorthCase, scenario);
    const RentBuyInputs& in = scenario.inputs;
    const NetWorthAssumptions& a = scenario.assumptions;
    const std::vector<NetWorthMonth> months = netWorthLedger(in, a);
    const double growth = std::pow(1 + a.InvestmentReturn / 100, 1.0 / 12);
    double owner = 0;
    double renter =
        in.DownPaymentPercentage / 100 * in.PurchasePrice + a.BuyingCosts / 100 * in.PurchasePrice;
    double rent = in.CurrentRent;
    for (const NetWorthMonth& m : months) {
        if (m.Month == 1 && m.Year > 1)
            rent *= 1 + in.AnnualRentIncrease / 100;
        QVERIFY(std::fabs(m.Rent - rent) < 1e-9);
        QCOMPARE(m.RenterOutlay, m.Rent + m.RentersInsurance);
        QVERIFY(std::fabs(m.OwnerOutlay -
                          (m.MortgagePayment + m.PropertyTax + m.Maintenance +
                           m.HomeownersInsurance + m.HOAFees + m.PMI - m.TaxSaving)) < 1e-9);
        QVERIFY(std::fabs(m.Interest + m.Principal - m.MortgagePayment) < 1e-9);
        if (m.Month != 12)
            QCOMPARE(m.TaxSaving, 0.0);
        // Exactly one household invests the month's difference.
        QVERIFY(m.PaidIntoOwnerPortfolio == 0 || m.PaidIntoRenterPortfolio == 0);
        QVERIFY(m.PaidIntoOwnerPortfolio >= 0 && m.PaidIntoRenterPortfolio >= 0);
        QVERIFY(std::fabs(m.PaidIntoRenterPortfolio - m.PaidIntoOwnerPortfolio -
                          (m.OwnerOutlay - m.RenterOutlay)) < 1e-9);
        owner = owner * growth + m.PaidIntoOwnerPortfolio;
        renter = renter * growth + m.PaidIntoRenterPortfolio;
        QVERIFY(std::fabs(m.OwnerPortfolio - owner) <= 1e-9 * (1 + owner));
        QVERIFY(std::fabs(m.RenterPortfolio - renter) <= 1e-9 * (1 + renter));
    }
}

void TestNetWorth::resultIsTheYearlyRun() {
    QFETCH(NetWorthCase, scenario);
    const NetWorthResult r = netWorth(scenario.inputs, scenario.assumptions);
    const std::vector<NetWorthYear> years = netWorthYears(scenario.inputs, scenario.assumptions);
    QVERIFY(sameRows(r.Years, years));
    QCOMPARE(r.NetWorthBuy, years.back().NetWorthBuy);
    QCOMPARE(r.NetWorthRent, years.back().NetWorthRent);
}

void TestNetWorth::pmiStopsAtEightyPercent() {
    const NetWorthCase c = derivedCase("PMI that stops");
    const std::vector<NetWorthMonth> months = netWorthLedger(c.inputs, c.assumptions);
    const double borrowed = 0.9 * c.inputs.PurchasePrice;
    const double monthlyPmi = c.assumptions.PMIRate / 100 * borrowed / 12;
    double balanceBefore = borrowed;
    int lastMonthWithPmi = 0;
    for (const NetWorthMonth& m : months) {
        if (balanceBefore > 0.8 * c.inputs.PurchasePrice) {
            QVERIFY(std::fabs(m.PMI - monthlyPmi) < 1e-12);
            lastMonthWithPmi = m.MonthNumber;
        } else {
            QCOMPARE(m.PMI, 0.0);
        }
        balanceBefore = m.Balance;
    }
    // 135,000 over 15 years at 7 % falls to 80 % of the price during the third year.
    QVERIFY(lastMonthWithPmi > 24 && lastMonthWithPmi < 36);
}

void TestNetWorth::ownerInvestsOnceTheLoanIsRepaid() {
    const NetWorthCase c = derivedCase("term shorter than horizon");
    const std::vector<NetWorthMonth> months = netWorthLedger(c.inputs, c.assumptions);
    for (const NetWorthMonth& m : months) {
        if (m.MonthNumber <= 60) {
            QVERIFY(m.MortgagePayment > 0);
            QCOMPARE(m.PaidIntoOwnerPortfolio, 0.0);
        } else {
            QCOMPARE(m.MortgagePayment, 0.0);
            QCOMPARE(m.Interest, 0.0);
            QCOMPARE(m.Balance, 0.0);
            QVERIFY(m.PaidIntoOwnerPortfolio > 0);
        }
    }
}

void TestNetWorth::breakEvenRentIsTheCrossing() {
    QFETCH(NetWorthCase, scenario);
    const std::optional<double> rent = breakEvenRent(scenario.inputs, scenario.assumptions);
    QVERIFY(rent.has_value());
    QCOMPARE(cents(*rent), *rent);
    // Rounded to the cent: the crossing lies within half a cent of it.
    QVERIFY(advantageOf(withRent(scenario, *rent - 0.005)) < 0);
    QVERIFY(advantageOf(withRent(scenario, *rent + 0.005)) >= 0);
    QCOMPARE(rent, netWorth(scenario.inputs, scenario.assumptions).BreakEvenRent);
}

namespace {

// The break-even rent as a plain bisection over whole cents finds it, from the same bracket.
std::optional<double> breakEvenByBisection(const NetWorthCase& c) {
    const auto advantage = [&c](int64_t cents) {
        return advantageOf(withRent(c, static_cast<double>(cents) / 100.0));
    };
    int64_t below = 0;
    double advantageBelow = advantage(0);
    if (advantageBelow >= 0)
        return std::nullopt;
    const double rent = c.inputs.CurrentRent;
    const int64_t limit = int64_t{100'000'000'000'000};
    int64_t above = 100;
    if (rent > 0 && rent * 200.0 < static_cast<double>(limit))
        above = std::max<int64_t>(above, static_cast<int64_t>(std::ceil(rent * 200.0)));
    double advantageAbove = advantage(above);
    while (advantageAbove < 0) {
        if (above > limit / 2)
            return std::nullopt;
        below = above;
        advantageBelow = advantageAbove;
        above *= 2;
        advantageAbove = advantage(above);
    }
    while (above - below > 1) {
        const int64_t middle = below + (above - below) / 2;
        const double a = advantage(middle);
        if (a < 0) {
            below = middle;
            advantageBelow = a;
        } else {
            above = middle;
            advantageAbove = a;
        }
    }
    const double fraction = advantageBelow / (advantageBelow - advantageAbove);
    return static_cast<double>(fraction < 0.5 ? below : above) / 100.0;
}

} // namespace

// The search's shortcuts change no result: over many random households the rent is the one a
// bisection finds, to the cent, and is missing where the bisection finds none.
// The break-even rent's runs share the headline's home, outlays and taxes: each must give the
// very bits of a full run at its rent, and the headline's rows those of netWorthYears().
void TestNetWorth::rentRunsAreTheFullRuns_data() {
    QTest::addColumn<NetWorthCase>("scenario");
    NetWorthCase plain;
    plain.inputs.YearsUntilSell = 30;
    QTest::newRow("30 years, Simple") << plain;
    NetWorthCase federal = plain;
    federal.assumptions.TaxModel = TaxModel::Federal;
    federal.assumptions.FundFee = 0.4;
    QTest::newRow("Federal with a fund fee") << federal;
    NetWorthCase life = plain;
    life.assumptions.OneOffCosts = {{4, 30000, 50}, {18, 12000, 0}};
    life.assumptions.RentalIncome = 500;
    life.assumptions.SavingDiscipline = 70;
    QTest::newRow("one-off costs and rental income") << life;
    NetWorthCase rentedOut = plain;
    rentedOut.inputs.YearsUntilSell = 20;
    rentedOut.assumptions.AfterMove = AfterMove::RentOut;
    rentedOut.assumptions.RentOutYears = 8;
    rentedOut.assumptions.RentOutRent = 2400;
    QTest::newRow("let out after the move") << rentedOut;
    NetWorthCase federalLet = rentedOut;
    federalLet.assumptions.TaxModel = TaxModel::Federal;
    QTest::newRow("let out, Federal") << federalLet;
}

void TestNetWorth::rentRunsAreTheFullRuns() {
    QFETCH(NetWorthCase, scenario);
    const RentBuyInputs& in = scenario.inputs;
    const NetWorthAssumptions& a = scenario.assumptions;
    const detail::NetWorthPlan plan = detail::makePlan(in, a, netWorthHorizon(in, a));
    std::vector<NetWorthYear> rows;
    const detail::RentRuns shared(plan, rows);
    const detail::RentRuns alone(plan);
    QVERIFY(sameRows(rows, netWorthYears(in, a)));
    const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    for (double rent : {0.0, 1.0, 850.25, in.CurrentRent, 4321.0, 25000.0}) {
        const detail::NetWorths full =
            detail::netWorthsAtHorizon(plan, rent, plan.Appreciation, plan.Growth);
        for (const detail::RentRuns* runs : {&shared, &alone}) {
            const detail::NetWorths quick = runs->atHorizon(rent);
            QCOMPARE(bits(quick.Buy), bits(full.Buy));
            QCOMPARE(bits(quick.Rent), bits(full.Rent));
        }
    }
}

void TestNetWorth::breakEvenRentAsBisectionFindsIt() {
    std::mt19937_64 random(20270102);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    int found = 0;
    for (int i = 0; i < 300; ++i) {
        NetWorthCase c;
        RentBuyInputs& in = c.inputs;
        NetWorthAssumptions& a = c.assumptions;
        in.PurchasePrice = std::round(uniform(30000, 2e6));
        in.CurrentRent = std::round(uniform(0, in.PurchasePrice / 80) * 100) / 100;
        in.AnnualRentIncrease = uniform(-5, 10);
        in.DownPaymentPercentage = uniform(0, 100);
        in.InterestRate = uniform(0, 15);
        in.TermInYears = std::uniform_int_distribution<int>(1, 40)(random);
        in.YearsUntilSell = std::uniform_int_distribution<int>(1, 50)(random);
        in.HomeAppreciationPercentage = uniform(-5, 10);
        in.PropertyTaxRate = uniform(0, 3);
        in.IncomeTaxRate = uniform(0, 45);
        a.InvestmentReturn = uniform(-20, 15);
        a.PMIRate = uniform(0, 2);
        a.MonthlyHOA = uniform(0, 500);
        a.Maintenance = uniform(0, 3);
        a.CapitalGainsTaxRate = uniform(0, 40);
        a.OtherDeductions = uniform(0, 30000);
        const std::optional<double> expected = breakEvenByBisection(c);
        const std::optional<double> got = breakEvenRent(in, a);
        // netWorth() starts from the advantage at the current rent, which it already has.
        QCOMPARE(netWorth(in, a).BreakEvenRent, got);
        if (got != expected)
            QFAIL(qPrintable(
                QStringLiteral("household %1: %2, bisection %3")
                    .arg(i)
                    .arg(got ? QString::number(*got, 'f', 2) : QStringLiteral("none"))
                    .arg(expected ? QString::number(*expected, 'f', 2) : QStringLiteral("none"))));
        found += expected.has_value();
    }
    // Both kinds of household were tried.
    QVERIFY(found > 30);
    QVERIFY(found < 270);
}

void TestNetWorth::noBreakEvenRentWhenBuyingWinsRentFree() {
    NetWorthCase c;
    c.inputs.HomeAppreciationPercentage = 12;
    c.inputs.YearsUntilSell = 30;
    QVERIFY(advantageOf(withRent(c, 0)) >= 0);
    QVERIFY(!breakEvenRent(c.inputs, c.assumptions).has_value());
    QVERIFY(!netWorth(c.inputs, c.assumptions).BreakEvenRent.has_value());
}

void TestNetWorth::tossUpNearZero() {
    // The worked example at the rent where the two paths end level (to 10^-12).
    NetWorthCase c = withRent(NetWorthCase{}, 1132.681905766502);
    const NetWorthResult r = netWorth(c.inputs, c.assumptions);
    QVERIFY2(std::fabs(r.Advantage) < TossUpMargin, qPrintable(QString::number(r.Advantage)));
    QCOMPARE(r.Verdict, NetWorthVerdict::TossUp);
    QCOMPARE(QString(netWorthVerdictName(r.Verdict)), QString("TossUp"));
    QCOMPARE(r.BreakEvenRent, std::optional<double>(1132.68));
}

void TestNetWorth::verdictThreshold_data() {
    QTest::addColumn<double>("advantage");
    QTest::addColumn<NetWorthVerdict>("verdict");
    QTest::newRow("zero") << 0.0 << NetWorthVerdict::TossUp;
    QTest::newRow("just under half a cent ahead") << 0.00499 << NetWorthVerdict::TossUp;
    QTest::newRow("just under half a cent behind") << -0.00499 << NetWorthVerdict::TossUp;
    QTest::newRow("half a cent ahead") << 0.005 << NetWorthVerdict::BuyingAhead;
    QTest::newRow("half a cent behind") << -0.005 << NetWorthVerdict::RentingAhead;
    QTest::newRow("far ahead") << 1e6 << NetWorthVerdict::BuyingAhead;
    QTest::newRow("far behind") << -1e6 << NetWorthVerdict::RentingAhead;
}

void TestNetWorth::verdictThreshold() {
    QFETCH(double, advantage);
    QFETCH(NetWorthVerdict, verdict);
    QCOMPARE(netWorthVerdict(advantage), verdict);
}

void TestNetWorth::breakEvenYear_data() {
    QTest::addColumn<QList<double>>("advantages"); // by year
    QTest::addColumn<int>("year");                 // 0: none
    QTest::newRow("behind at the end") << QList<double>{1, 1, -1} << 0;
    QTest::newRow("ahead throughout") << QList<double>{1, 2, 3} << 1;
    QTest::newRow("ahead from the third year") << QList<double>{-3, -1, 0, 2} << 3;
    QTest::newRow("ahead, behind, ahead again") << QList<double>{1, -1, 1, 1} << 3;
    QTest::newRow("level counts as ahead") << QList<double>{0} << 1;
    QTest::newRow("no years") << QList<double>{} << 0;
}

void TestNetWorth::breakEvenYear() {
    QFETCH(QList<double>, advantages);
    QFETCH(int, year);
    std::vector<NetWorthYear> years;
    for (int i = 0; i < advantages.size(); ++i) {
        NetWorthYear y;
        y.Year = i + 1;
        y.NetWorthRent = 100;
        y.NetWorthBuy = 100 + advantages[i];
        years.push_back(y);
    }
    QCOMPARE(netWorthBreakEvenYear(years).value_or(0), year);
}

void TestNetWorth::assumptionTableMatchesDefaults() {
    const NetWorthAssumptions defaults;
    using A = NetWorthAssumptions;
    const InputMember first[] = {
        &A::InvestmentReturn,  &A::BuyingCosts,       &A::SellingCosts,     &A::Maintenance,
        &A::MonthlyHOA,        &A::PMIRate,           &A::RentersInsurance, &A::CapitalGainsTaxRate,
        &A::HomeSaleExclusion, &A::StandardDeduction, &A::OtherDeductions};
    const auto ranges = assumptionRanges();
    QVERIFY(ranges.size() > std::size(first));
    for (std::size_t i = 0; i < std::size(first); ++i)
        QVERIFY(ranges[i].Member == first[i]);
    for (const InputRange& range : ranges) {
        QVERIFY(!rangeProblem(range, defaults).has_value());
        // Every member is checked once.
        QCOMPARE(std::count_if(ranges.begin(), ranges.end(),
                               [&range](const InputRange& r) { return r.Member == range.Member; }),
                 std::ptrdiff_t(1));
    }
    QVERIFY(validate(defaults).empty());
    QVERIFY(validateNetWorth(resetInputs(), defaults).empty());
}

void TestNetWorth::ranges_data() {
    QTest::addColumn<Assumption>("member");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("return of -100 % is refused")
        << Assumption(&NetWorthAssumptions::InvestmentReturn) << -100.0 << false;
    QTest::newRow("return just above -100 %")
        << Assumption(&NetWorthAssumptions::InvestmentReturn) << -99.99 << true;
    QTest::newRow("return of 100 %")
        << Assumption(&NetWorthAssumptions::InvestmentReturn) << 100.0 << true;
    QTest::newRow("return above 100 %")
        << Assumption(&NetWorthAssumptions::InvestmentReturn) << 100.001 << false;
    QTest::newRow("buying costs 0") << Assumption(&NetWorthAssumptions::BuyingCosts) << 0.0 << true;
    QTest::newRow("buying costs negative")
        << Assumption(&NetWorthAssumptions::BuyingCosts) << -0.01 << false;
    QTest::newRow("selling costs 100")
        << Assumption(&NetWorthAssumptions::SellingCosts) << 100.0 << true;
    QTest::newRow("selling costs above 100")
        << Assumption(&NetWorthAssumptions::SellingCosts) << 100.01 << false;
    QTest::newRow("maintenance not a number")
        << Assumption(&NetWorthAssumptions::Maintenance) << nan << false;
    QTest::newRow("HOA large") << Assumption(&NetWorthAssumptions::MonthlyHOA) << 1e9 << true;
    QTest::newRow("HOA infinite") << Assumption(&NetWorthAssumptions::MonthlyHOA) << inf << false;
    QTest::newRow("HOA negative") << Assumption(&NetWorthAssumptions::MonthlyHOA) << -1.0 << false;
    QTest::newRow("PMI above 100") << Assumption(&NetWorthAssumptions::PMIRate) << 101.0 << false;
    QTest::newRow("renter's insurance negative")
        << Assumption(&NetWorthAssumptions::RentersInsurance) << -5.0 << false;
    QTest::newRow("gains tax 100")
        << Assumption(&NetWorthAssumptions::CapitalGainsTaxRate) << 100.0 << true;
    QTest::newRow("exclusion 0") << Assumption(&NetWorthAssumptions::HomeSaleExclusion) << 0.0
                                 << true;
    QTest::newRow("standard deduction negative")
        << Assumption(&NetWorthAssumptions::StandardDeduction) << -1.0 << false;
    QTest::newRow("other deductions large")
        << Assumption(&NetWorthAssumptions::OtherDeductions) << 1e7 << true;
}

void TestNetWorth::ranges() {
    QFETCH(Assumption, member);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    const InputRange* range = rangeOf(member);
    QVERIFY(range);
    NetWorthAssumptions a;
    a.*member = value;
    const std::optional<InputProblem> why = rangeProblem(*range, a);
    QCOMPARE(!why.has_value(), accepted);
    const std::vector<InputProblem> problems = validate(a);
    QCOMPARE(problems.empty(), accepted);
    if (!accepted) {
        QCOMPARE(problems.size(), std::size_t(1));
        QVERIFY(problems[0].Member == InputMember(member));
        QCOMPARE(problems[0].Kind, InputProblemKind::OutOfRange);
        QCOMPARE(problems[0].Value, value);
        QCOMPARE(problems[0].Minimum, range->Minimum);
        QCOMPARE(problems[0].MinimumIncluded, range->MinimumIncluded);
        QCOMPARE(problems[0].Maximum, range->Maximum);
        QVERIFY_THROWS_EXCEPTION(InputRefused, netWorth(resetInputs(), a));
    }
}

void TestNetWorth::refusesUnusableInputs_data() {
    QTest::addColumn<NetWorthCase>("scenario");
    QTest::addColumn<ExpectedMember>("expected");
    QTest::addColumn<InputProblemKind>("kind");
    NetWorthCase c;
    c.inputs.YearsUntilSell = 0;
    QTest::newRow("no years") << c << ExpectedMember{&RentBuyInputs::YearsUntilSell}
                              << InputProblemKind::OutOfRange;
    c.inputs.YearsUntilSell = -3;
    QTest::newRow("negative years")
        << c << ExpectedMember{&RentBuyInputs::YearsUntilSell} << InputProblemKind::OutOfRange;
    c.inputs.YearsUntilSell = MaxNetWorthYears + 1;
    QTest::newRow("endless horizon")
        << c << ExpectedMember{&RentBuyInputs::YearsUntilSell} << InputProblemKind::OutOfRange;
    c = NetWorthCase{};
    c.inputs.PurchasePrice = std::numeric_limits<double>::infinity();
    QTest::newRow("infinite price")
        << c << ExpectedMember{&RentBuyInputs::PurchasePrice} << InputProblemKind::NotFinite;
    c = NetWorthCase{};
    c.inputs.IncomeTaxRate = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("tax rate not a number")
        << c << ExpectedMember{&RentBuyInputs::IncomeTaxRate} << InputProblemKind::NotFinite;
    c = NetWorthCase{};
    c.assumptions.SellingCosts = -1;
    QTest::newRow("negative selling costs")
        << c << ExpectedMember{&NetWorthAssumptions::SellingCosts} << InputProblemKind::OutOfRange;
}

void TestNetWorth::refusesUnusableInputs() {
    QFETCH(NetWorthCase, scenario);
    QFETCH(ExpectedMember, expected);
    const InputMember member = *expected.Member;
    QFETCH(InputProblemKind, kind);
    const std::vector<InputProblem> problems =
        validateNetWorth(scenario.inputs, scenario.assumptions);
    QCOMPARE(problems.size(), std::size_t(1));
    QVERIFY(problems[0].Member == member);
    QCOMPARE(problems[0].Kind, kind);
    try {
        netWorth(scenario.inputs, scenario.assumptions);
        QFAIL("the inputs were taken");
    } catch (const InputRefused& refused) {
        QVERIFY(refused.problem().Member == member);
    }
    QVERIFY_THROWS_EXCEPTION(InputRefused, netWorthLedger(scenario.inputs, scenario.assumptions));
    QVERIFY_THROWS_EXCEPTION(InputRefused, breakEvenRent(scenario.inputs, scenario.assumptions));
}

void TestNetWorth::overflowIsAMathError() {
    NetWorthCase c;
    c.inputs.HomeAppreciationPercentage = 1000;
    c.inputs.YearsUntilSell = 400;
    QVERIFY_THROWS_EXCEPTION(EMathError, netWorth(c.inputs, c.assumptions));
    c = NetWorthCase{};
    c.inputs.PurchasePrice = 1e308;
    c.inputs.DownPaymentPercentage = 200;
    QVERIFY_THROWS_EXCEPTION(EMathError, netWorthYears(c.inputs, c.assumptions));
}

// Inputs far outside anything sensible either give finite figures or stop with a math error;
// nothing crashes, hangs or yields NaN.
void TestNetWorth::survivesHostileInputs() {
    std::mt19937_64 gen(5);
    const auto wild = [&gen]() {
        const double magnitude =
            std::pow(10.0, std::uniform_real_distribution<double>(-5, 300)(gen));
        return (gen() % 3 == 0 ? -1 : 1) * (gen() % 4 == 0 ? 0.0 : magnitude);
    };
    const auto modest = [&gen](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(gen);
    };
    int completed = 0;
    for (int i = 0; i < 400; ++i) {
        NetWorthCase c;
        RentBuyInputs& in = c.inputs;
        // Half the cases keep most inputs ordinary and push one to an extreme.
        const bool allWild = i % 2 == 0;
        in.CurrentRent = allWild || i % 12 == 1 ? wild() : modest(0, 5000);
        in.AnnualRentIncrease = allWild || i % 12 == 3 ? wild() : modest(-150, 50);
        in.PurchasePrice = allWild || i % 12 == 5 ? wild() : modest(-1e5, 2e6);
        in.DownPaymentPercentage = allWild || i % 12 == 7 ? wild() : modest(-50, 150);
        in.InterestRate = allWild || i % 12 == 9 ? wild() : modest(-20, 60);
        in.HomeAppreciationPercentage = allWild || i % 12 == 11 ? wild() : modest(-120, 60);
        in.PropertyTaxRate = modest(-5, 20);
        in.AnnualHomeownersInsurance = modest(-1000, 1e5);
        in.IncomeTaxRate = modest(-50, 150);
        in.TermInYears =
            int32_t(gen() % 2 ? int64_t(gen() % 200) - 20 : int64_t(gen() % 300000000));
        in.YearsUntilSell = int32_t(1 + gen() % 60);
        NetWorthAssumptions& a = c.assumptions;
        a.InvestmentReturn = modest(-99.9, 100);
        a.MonthlyHOA = modest(0, 1e4);
        a.OtherDeductions = modest(0, 1e5);
        try {
            const NetWorthResult r = netWorth(in, a);
            ++completed;
            QVERIFY(std::isfinite(r.Advantage) && std::isfinite(r.MonthlyPayment));
            for (const NetWorthYear& y : r.Years)
                QVERIFY(std::isfinite(y.NetWorthBuy) && std::isfinite(y.NetWorthRent));
            if (r.BreakEvenRent)
                QVERIFY(std::isfinite(*r.BreakEvenRent) && *r.BreakEvenRent >= 0);
        } catch (const EMathError&) {
        }
    }
    QVERIFY(completed > 100);
}

QTEST_APPLESS_MAIN(TestNetWorth)
#include "tst_networth.moc"
