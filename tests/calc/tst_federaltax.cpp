/*
 * Checks the federal income tax calculation against amounts worked out by hand. A FederalTaxYear
 * is built for a year, a filing status and an indexation rate, and is then handed to the functions
 * for bracket tax, the SALT cap, mortgage interest, mortgage insurance and capital gains. The
 * household return tests check that these pieces combine into one taxable income and one tax. The
 * last two tests cover refused arguments and lists of years, which must come out the same whatever
 * the thread asked for before.
 */
#include "FederalTax.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

using namespace hw;

namespace {

using F = FilingStatus;

// Worked by hand from the published tables; every expected figure is exact to the cent.
bool toTheCent(double actual, double expected) {
    // Half a cent absorbs the rounding of doubles: 11,828.004 passes for 11,828, 11,828.01 does
    // not. A NaN fails as well, because a comparison with it is false.
    return std::fabs(actual - expected) < 0.005;
}

// The indexation is in percent a year and shows in years after the last table, 2027: at 2.5 the
// joint deduction of 33,200 becomes 34,030 in 2028.
FederalTaxYear year(int y, F status, double indexation = 2.5) {
    return federalTaxYear(y, status, indexation);
}

} // namespace

// Stands at global scope because the macro specialises a Qt template. F is an alias of the same
// type, so columns declared with F use this registration.
Q_DECLARE_METATYPE(hw::FilingStatus)

class TestFederalTax : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: x_data fills the rows and x then runs once for each row.
    // Renaming one without the other breaks the pair. The last two slots have no data function and
    // run once.
    void ordinaryTax_data();
    void ordinaryTax();
    void marginalRate_data();
    void marginalRate();
    void standardDeduction_data();
    void standardDeduction();
    void saltCap_data();
    void saltCap();
    void interestShare_data();
    void interestShare();
    void deductiblePMI_data();
    void deductiblePMI();
    void gains_data();
    void gains();
    void householdReturn_data();
    void householdReturn();
    void homeSaleExclusion_data();
    void homeSaleExclusion();
    void refusesYearsWithoutATable();
    void yearListsDoNotDependOnWhatCameBefore();
};

void TestFederalTax::ordinaryTax_data() {
    QTest::addColumn<int>("taxYear");
    QTest::addColumn<F>("status");
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("tax");
    // 2,385 + 12 % of 73,100 + 22 % of 3,050
    QTest::newRow("joint 2025 in the 22 % bracket")
        << 2025 << F::MarriedJointly << 100000.0 << 11828.0;
    // 1,240 + 12 % of 38,000 + 22 % of 9,600
    QTest::newRow("single 2026") << 2026 << F::Single << 60000.0 << 7912.0;
    // every bracket up to 37 %: 1,280 + 4,707 + 12,562 + 23,808 + 17,992 + 46,296.25 + 1,174.75
    QTest::newRow("separately 2027 in the 37 % bracket")
        << 2027 << F::MarriedSeparately << 400000.0 << 107820.0;
    // 1,700 + 12 % of 47,850 + 22 % of 15,150
    QTest::newRow("head of household 2025") << 2025 << F::HeadOfHousehold << 80000.0 << 10775.0;
    // Through all seven brackets: 2,480 + 9,120 + 24,332 + 46,116 + 34,848 + 89,687.50 + 85,581 on
    // the 231,300 above 768,700.
    QTest::newRow("joint 2026 a million") << 2026 << F::MarriedJointly << 1e6 << 292164.5;
    // At the edge itself the 12 % part is still zero, so the tax is 10 % of 11,925.
    QTest::newRow("exactly where 12 % begins") << 2025 << F::Single << 11925.0 << 1192.5;
    QTest::newRow("nothing taxable") << 2025 << F::Single << 0.0 << 0.0;
    // A deduction larger than the income must not turn into a negative tax, here -50.
    QTest::newRow("below nothing") << 2025 << F::Single << -500.0 << 0.0;
    // 2029 is the 2027 table raised twice by 2.5 %: 12 % from 12,800 x 1.050625 = 13,448
    QTest::newRow("indexed after the last table") << 2029 << F::Single << 20000.0 << 2131.04;
}

void TestFederalTax::ordinaryTax() {
    QFETCH(int, taxYear);
    QFETCH(F, status);
    QFETCH(double, taxable);
    QFETCH(double, tax);
    // The hw:: is needed: inside this slot the plain name finds the slot itself, which takes no
    // arguments. The message prints the computed tax to four decimals, since a failed QVERIFY2
    // would otherwise not show it.
    QVERIFY2(toTheCent(hw::ordinaryTax(year(taxYear, status), taxable), tax),
             qPrintable(QString::number(hw::ordinaryTax(year(taxYear, status), taxable), 'f', 4)));
}

void TestFederalTax::marginalRate_data() {
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("rate");
    // With nothing taxable the answer is the lowest bracket's rate, not zero: it is the rate the
    // next dollar would bear.
    QTest::newRow("nothing taxable") << 0.0 << 10.0;
    QTest::newRow("a cent below 22 %") << 96949.99 << 12.0;
    // A bracket includes its own starting amount, so 96,950 already gives 22 while a cent less
    // gives 12.
    QTest::newRow("where 22 % begins") << 96950.0 << 22.0;
    QTest::newRow("far above the top") << 1e7 << 37.0;
}

void TestFederalTax::marginalRate() {
    QFETCH(double, taxable);
    QFETCH(double, rate);
    QCOMPARE(hw::marginalRate(year(2025, F::MarriedJointly), taxable), rate);
}

void TestFederalTax::standardDeduction_data() {
    QTest::addColumn<int>("taxYear");
    QTest::addColumn<F>("status");
    QTest::addColumn<double>("indexation");
    QTest::addColumn<double>("deduction");
    QTest::addColumn<int>("tableYear");
    QTest::newRow("joint 2025") << 2025 << F::MarriedJointly << 2.5 << 31500.0 << 2025;
    QTest::newRow("joint 2026") << 2026 << F::MarriedJointly << 2.5 << 32200.0 << 2026;
    QTest::newRow("joint 2027") << 2027 << F::MarriedJointly << 2.5 << 33200.0 << 2027;
    // The figure grows but the table year stays 2027, the last table there is: 33,200 x 1.025 =
    // 34,030.
    QTest::newRow("joint 2028 indexed") << 2028 << F::MarriedJointly << 2.5 << 34030.0 << 2027;
    // 33,200 x 1.025^3, not rounded
    QTest::newRow("joint 2030 indexed") << 2030 << F::MarriedJointly << 2.5 << 35752.76875 << 2027;
    // Zero indexation freezes the 2027 figure however far ahead the year lies.
    QTest::newRow("single 2040 without indexation") << 2040 << F::Single << 0.0 << 16600.0 << 2027;
    QTest::newRow("head of household 2025") << 2025 << F::HeadOfHousehold << 2.5 << 23625.0 << 2025;
}

void TestFederalTax::standardDeduction() {
    QFETCH(int, taxYear);
    QFETCH(F, status);
    QFETCH(double, indexation);
    QFETCH(double, deduction);
    QFETCH(int, tableYear);
    const FederalTaxYear t = year(taxYear, status, indexation);
    // Tighter than half a cent on purpose of the 2030 row: 35,752.76875 rounded to 35,752.77 is
    // off by only 0.00125 and would pass toTheCent.
    QVERIFY(std::fabs(t.StandardDeduction - deduction) < 1e-9);
    // TableYear tells which published table the figures came from, while Year stays the year asked
    // for; they part after 2027.
    QCOMPARE(t.TableYear, tableYear);
    QCOMPARE(t.Year, taxYear);
}

// The cap is a base less a share of the income above a threshold, and never under a floor. Through
// 2029 base and threshold rise by 1 % a year from 2025, apart from the 2.5 % indexation: 40,000 x
// 1.01^4 = 41,624.1604.
void TestFederalTax::saltCap_data() {
    QTest::addColumn<int>("taxYear");
    QTest::addColumn<F>("status");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("cap");
    QTest::newRow("below the threshold") << 2025 << F::MarriedJointly << 300000.0 << 40000.0;
    // 40,000 - 30 % of 50,000
    QTest::newRow("phased down 2025") << 2025 << F::MarriedJointly << 550000.0 << 25000.0;
    // base 40,400 and threshold 505,000 in 2026: 40,400 - 30 % of 95,000
    QTest::newRow("phased down 2026") << 2026 << F::MarriedJointly << 600000.0 << 11900.0;
    // base 40,804, threshold 510,050: 40,804 - 30 % of 9,950
    QTest::newRow("single 2027 just above the threshold")
        << 2027 << F::Single << 520000.0 << 37819.0;
    // base 41,624.1604, threshold 520,302.005
    QTest::newRow("joint 2029 unrounded") << 2029 << F::MarriedJointly << 530000.0 << 38714.7619;
    // Without the floor the phase-down would go far below zero: 41,624.16 - 30 % of 279,697.995 is
    // about -42,285.
    QTest::newRow("head of household floored at 10,000")
        << 2029 << F::HeadOfHousehold << 800000.0 << 10000.0;
    QTest::newRow("separately below the threshold")
        << 2025 << F::MarriedSeparately << 100000.0 << 20000.0;
    // base 20,200, threshold 252,500, 15 %: 20,200 - 15 % of 47,500
    QTest::newRow("separately phased down 2026")
        << 2026 << F::MarriedSeparately << 300000.0 << 13075.0;
    QTest::newRow("separately floored at 5,000") << 2028 << F::MarriedSeparately << 1e6 << 5000.0;
    // The income is far below the old threshold, so the lower cap comes from the year alone and
    // not from a phase-down.
    QTest::newRow("2030 drop to 10,000") << 2030 << F::MarriedJointly << 50000.0 << 10000.0;
    QTest::newRow("2030 drop, separately") << 2030 << F::MarriedSeparately << 50000.0 << 5000.0;
    QTest::newRow("no phase-down after 2030") << 2040 << F::Single << 2e6 << 10000.0;
}

void TestFederalTax::saltCap() {
    QFETCH(int, taxYear);
    QFETCH(F, status);
    QFETCH(double, income);
    QFETCH(double, cap);
    const FederalTaxYear t = year(taxYear, status);
    QVERIFY2(toTheCent(hw::saltCap(t, income), cap),
             qPrintable(QString::number(hw::saltCap(t, income), 'f', 4)));
    // Taxes below the cap are deducted whole, and taxes 1,000 above it are cut back to the cap.
    // Both checks reuse the row's expected cap, so they cover the floored and phased-down rows
    // too.
    QCOMPARE(saltDeduction(t, income, cap / 2), cap / 2);
    QVERIFY(toTheCent(saltDeduction(t, income, cap + 1000), cap));
}

// The deductible share is the debt limit divided by the average balance, and at most 1: 750,000 /
// 1,000,000 = 0.75, and 375,000 / 1,000,000 = 0.375 for separate returns.
void TestFederalTax::interestShare_data() {
    QTest::addColumn<F>("status");
    QTest::addColumn<double>("averageBalance");
    QTest::addColumn<double>("share");
    QTest::newRow("within the limit") << F::MarriedJointly << 500000.0 << 1.0;
    QTest::newRow("a loan above 750,000") << F::MarriedJointly << 1e6 << 0.75;
    QTest::newRow("single above 750,000") << F::Single << 1.5e6 << 0.5;
    QTest::newRow("separately above 375,000") << F::MarriedSeparately << 1e6 << 0.375;
    // A balance of zero would be a division by zero; the share must come out as 1.
    QTest::newRow("loan repaid") << F::HeadOfHousehold << 0.0 << 1.0;
}

void TestFederalTax::interestShare() {
    QFETCH(F, status);
    QFETCH(double, averageBalance);
    QFETCH(double, share);
    QCOMPARE(mortgageInterestShare(year(2026, status), averageBalance), share);
}

// Each started step of income above the phase-out start takes a tenth of the premium. At 104,500
// joint, 4,500 / 1,000 = 4.5 counts as 5 steps and leaves 600 of 1,200. Separate returns start at
// 50,000 with steps of 500, so 52,250 gives the same 5 steps.
void TestFederalTax::deductiblePMI_data() {
    QTest::addColumn<int>("taxYear");
    QTest::addColumn<F>("status");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("deductible"); // of 1,200
    QTest::newRow("not before 2026") << 2025 << F::MarriedJointly << 80000.0 << 0.0;
    QTest::newRow("whole at 100,000") << 2026 << F::MarriedJointly << 100000.0 << 1200.0;
    // One cent is enough to start a step, which costs 120. Rounding down or to the nearest step
    // would leave the full 1,200 here.
    QTest::newRow("a cent above: one step") << 2026 << F::MarriedJointly << 100000.01 << 1080.0;
    QTest::newRow("halfway: five steps") << 2026 << F::MarriedJointly << 104500.0 << 600.0;
    QTest::newRow("at 109,000: a tenth left") << 2027 << F::Single << 109000.0 << 120.0;
    QTest::newRow("above 109,000: none") << 2026 << F::MarriedJointly << 109000.01 << 0.0;
    // 150 steps would cut 15 times the premium, so the result has to stop at zero.
    QTest::newRow("far above") << 2030 << F::HeadOfHousehold << 250000.0 << 0.0;
    QTest::newRow("head of household two steps") << 2027 << F::HeadOfHousehold << 101500.0 << 960.0;
    QTest::newRow("separately steps of 500") << 2026 << F::MarriedSeparately << 52250.0 << 600.0;
    QTest::newRow("separately at 54,500") << 2026 << F::MarriedSeparately << 54500.0 << 120.0;
}

void TestFederalTax::deductiblePMI() {
    QFETCH(int, taxYear);
    QFETCH(F, status);
    QFETCH(double, income);
    QFETCH(double, deductible);
    const double d = hw::deductiblePMI(year(taxYear, status), income, 1200);
    QVERIFY2(toTheCent(d, deductible), qPrintable(QString::number(d, 'f', 6)));
}

// The gain is stacked on top of the taxable ordinary income, and the bands are measured on the
// sum. NIIT is 3.8 % of the smaller of the gain and the amount by which income plus gain exceeds
// the status's threshold, which is why income and taxable are separate columns.
void TestFederalTax::gains_data() {
    QTest::addColumn<int>("taxYear");
    QTest::addColumn<F>("status");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("bandTax");
    QTest::addColumn<double>("niit");
    // 16,700 at 0 % up to 96,700, then 23,300 at 15 %
    QTest::newRow("straddles the 0 and 15 % bands")
        << 2025 << F::MarriedJointly << 111500.0 << 80000.0 << 40000.0 << 3495.0 << 0.0;
    QTest::newRow("all at 0 %") << 2026 << F::Single << 40000.0 << 20000.0 << 10000.0 << 0.0 << 0.0;
    // 20,050 at 15 % up to 600,050, 29,950 at 20 %; NIIT on all of it
    QTest::newRow("straddles 15 and 20 % with NIIT")
        << 2025 << F::MarriedJointly << 611500.0 << 580000.0 << 50000.0 << 8997.5 << 1900.0;
    // all at 15 %; NIIT on 180,000 + 50,000 - 200,000
    QTest::newRow("NIIT on part of the gain")
        << 2025 << F::Single << 180000.0 << 164250.0 << 50000.0 << 7500.0 << 1140.0;
    // Ordinary income of 700,000 is already past 598,400, where 20 % begins, so the whole gain
    // falls in the top band.
    QTest::newRow("head of household above 20 %")
        << 2027 << F::HeadOfHousehold << 724925.0 << 700000.0 << 100000.0 << 20000.0 << 3800.0;
    // 6,850 at 15 % to 306,850, 13,150 at 20 %; NIIT threshold 125,000
    QTest::newRow("separately") << 2026 << F::MarriedSeparately << 316100.0 << 300000.0 << 20000.0
                                << 3657.5 << 760.0;
    // The income is well above the 200,000 NIIT threshold, yet without a gain there is nothing to
    // tax.
    QTest::newRow("no gain") << 2025 << F::Single << 500000.0 << 480000.0 << 0.0 << 0.0 << 0.0;
    // A loss gives zero for both taxes, not a negative tax that would lower the total.
    QTest::newRow("a loss") << 2025 << F::Single << 500000.0 << 480000.0 << -9000.0 << 0.0 << 0.0;
}

void TestFederalTax::gains() {
    QFETCH(int, taxYear);
    QFETCH(F, status);
    QFETCH(double, income);
    QFETCH(double, taxable);
    QFETCH(double, gain);
    QFETCH(double, bandTax);
    QFETCH(double, niit);
    const GainsTax g = gainsTax(year(taxYear, status), income, taxable, gain);
    QVERIFY2(toTheCent(g.BandTax, bandTax), qPrintable(QString::number(g.BandTax, 'f', 4)));
    QVERIFY2(toTheCent(g.Niit, niit), qPrintable(QString::number(g.Niit, 'f', 4)));
    QVERIFY(toTheCent(g.total(), bandTax + niit));
    // The three amounts are the parts of the gain in the bands, not taxes, and must add up to it,
    // so that no dollar is lost or counted twice at an edge: 16,700 + 23,300 + 0 = 40,000 in the
    // first row.
    if (gain > 0)
        QVERIFY(toTheCent(g.AtZero + g.AtMiddle + g.AtTop, gain));
}

void TestFederalTax::householdReturn_data() {
    QTest::addColumn<int>("taxYear");
    QTest::addColumn<F>("status");
    QTest::addColumn<double>("indexation");
    // The test reads this list and the next by position, so a new figure must be added at the same
    // place in the rows and in householdReturn.
    QTest::addColumn<QList<double>>("input");    // I, S, P, Int, average balance, PMI, other
    QTest::addColumn<QList<double>>("expected"); // SALT, interest, PMI, itemized, taxable, tax
    QTest::addColumn<bool>("itemizes");
    // 19,000 itemized is worth nothing beside the 31,500 standard deduction:
    // 2,385 + 12 % of 64,650 on 88,500
    QTest::newRow("itemizing worth nothing below the standard deduction")
        << 2025 << F::MarriedJointly << 2.5
        << QList<double>{120000, 6000, 3000, 10000, 200000, 0, 0}
        << QList<double>{9000, 10000, 0, 19000, 88500, 10143} << false;
    // 45,000 of state and local taxes capped at 40,000
    QTest::newRow("single with the SALT cap binding")
        << 2025 << F::Single << 2.5 << QList<double>{200000, 10000, 35000, 20000, 400000, 0, 0}
        << QList<double>{40000, 20000, 0, 60000, 140000, 26447} << true;
    // cap 40,400 - 30 % of (600,000 - 505,000) = 11,900
    QTest::newRow("joint, the cap phased down above the threshold")
        << 2026 << F::MarriedJointly << 2.5
        << QList<double>{600000, 30000, 15000, 30000, 500000, 0, 5000}
        << QList<double>{11900, 30000, 0, 46900, 553100, 131123.5} << true;
    // from 2030 the cap is 10,000; the 2027 table without indexation
    QTest::newRow("head of household after the 2030 drop")
        << 2030 << F::HeadOfHousehold << 0.0
        << QList<double>{150000, 7500, 8000, 20000, 300000, 0, 2000}
        << QList<double>{10000, 20000, 0, 32000, 118000, 18808} << true;
    // 60,000 of interest on an average 1,000,000: three quarters deductible
    QTest::newRow("joint, a loan above 750,000")
        << 2027 << F::MarriedJointly << 2.5
        << QList<double>{400000, 20000, 12000, 60000, 1000000, 0, 0}
        << QList<double>{32000, 45000, 0, 77000, 323000, 62238} << true;
    // separately the limit is 375,000 and the SALT cap 20,402
    QTest::newRow("separately, a loan above 375,000")
        << 2027 << F::MarriedSeparately << 2.5
        << QList<double>{200000, 10000, 6000, 30000, 500000, 0, 0}
        << QList<double>{16000, 22500, 0, 38500, 161500, 31119} << true;
    // half the mortgage insurance at 104,500: 2,480 + 12 % of 41,875
    QTest::newRow("joint, PMI phased out halfway")
        << 2026 << F::MarriedJointly << 2.5
        << QList<double>{104500, 5225, 4000, 24000, 300000, 1200, 4000}
        << QList<double>{9225, 24000, 600, 37825, 66675, 7505} << true;
    // The 1,500 of insurance is left out: 7,500 + 9,000 = 16,500, still above the 15,750 standard
    // deduction, so the return itemizes.
    QTest::newRow("single, no PMI deduction in 2025")
        << 2025 << F::Single << 2.5 << QList<double>{90000, 4500, 3000, 9000, 250000, 1500, 0}
        << QList<double>{7500, 9000, 0, 16500, 73500, 11084} << true;
    // The 24,150 standard deduction beats 17,600 itemized, and taxable income stops at zero
    // instead of going to -24,150. The insurance counts in full because the income is below the
    // phase-out.
    QTest::newRow("no income") << 2026 << F::HeadOfHousehold << 2.5
                               << QList<double>{0, 0, 5000, 12000, 200000, 600, 0}
                               << QList<double>{5000, 12000, 600, 17600, 0, 0} << false;
}

void TestFederalTax::householdReturn() {
    QFETCH(int, taxYear);
    QFETCH(F, status);
    QFETCH(double, indexation);
    QFETCH(QList<double>, input);
    QFETCH(QList<double>, expected);
    QFETCH(bool, itemizes);
    const FederalTaxYear t = year(taxYear, status, indexation);
    HouseholdTaxInput in;
    in.Income = input[0];
    in.StateIncomeTax = input[1];
    in.PropertyTax = input[2];
    in.MortgageInterest = input[3];
    in.AverageBalance = input[4];
    in.PMI = input[5];
    in.OtherDeductions = input[6];
    const HouseholdTaxReturn r = householdTaxReturn(t, in);
    const double actual[] = {r.SaltDeducted, r.DeductibleInterest, r.DeductiblePMI,
                             r.Itemized,     r.TaxableIncome,      r.Tax};
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(toTheCent(actual[i], expected[i]),
                 qPrintable(QStringLiteral("line %1: %2").arg(i).arg(actual[i], 0, 'f', 4)));
    }
    QCOMPARE(r.Itemizes, itemizes);
    // The return takes the larger of the two deductions. In the first row 19,000 itemized gives
    // way to 31,500, and Itemized still reports the 19,000.
    QCOMPARE(r.Deduction, std::max(r.Itemized, t.StandardDeduction));
    // This is the sum before the cap: 45,000 in the row where SaltDeducted is 40,000.
    QCOMPARE(r.StateAndLocalTaxes, input[1] + input[2]);
}

void TestFederalTax::homeSaleExclusion_data() {
    QTest::addColumn<F>("status");
    QTest::addColumn<double>("exclusion");
    QTest::newRow("joint") << F::MarriedJointly << 500000.0;
    QTest::newRow("single") << F::Single << 250000.0;
    QTest::newRow("separately") << F::MarriedSeparately << 250000.0;
    QTest::newRow("head of household") << F::HeadOfHousehold << 250000.0;
}

// 2060 lies 33 years past the last table, where indexed figures have more than doubled at 2.5 %,
// so an exclusion indexed by mistake would show.
void TestFederalTax::homeSaleExclusion() {
    QFETCH(F, status);
    QFETCH(double, exclusion);
    QCOMPARE(year(2025, status).HomeSaleExclusion, exclusion);
    QCOMPARE(year(2060, status).HomeSaleExclusion, exclusion); // not indexed
}

void TestFederalTax::refusesYearsWithoutATable() {
    // Years after the last table are projected from it, but a year before the first has nothing to
    // start from and is refused.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, federalTaxYear(2024, F::Single, 2.5));
    // 2026 has a table, so the exception can only come from the status, a value outside the
    // enumeration.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, federalTaxYear(2026, static_cast<F>(7), 2.5));
}

namespace {

// Compares doubles with ==, without a tolerance, because both lists should come from the same
// arithmetic. A field added to FederalTaxYear has to be added to this tuple too, or a difference
// in it goes unseen.
bool sameYears(const std::vector<FederalTaxYear>& a, const std::vector<FederalTaxYear>& b) {
    const auto fields = [](const FederalTaxYear& t) {
        return std::tuple(t.Year, t.TableYear, t.Status, t.IndexFactor, t.Rates, t.RateStarts,
                          t.StandardDeduction, t.GainsRates, t.GainsMiddleFrom, t.GainsTopFrom,
                          t.SaltCapBase, t.SaltCapThreshold, t.NiitThreshold, t.HomeSaleExclusion);
    };
    // With both end iterators given, lists of different lengths compare unequal instead of being
    // read past the end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const auto& x, const auto& y) { return fields(x) == fields(y); });
}

// The lists as a thread that has made none before makes them.
std::vector<FederalTaxYear> freshYears(int32_t first, int32_t count, F status, double indexation) {
    std::vector<FederalTaxYear> years;
    // Thread-local state starts afresh in a new thread. The join comes before years is read and
    // keeps the captured references alive. An exception leaving the lambda would end the program,
    // so the requests passed in must be valid.
    std::thread([&] { years = federalTaxYears(first, count, status, indexation); }).join();
    return years;
}

} // namespace

// A list kept from an earlier request, longer or for another household, changes nothing.
void TestFederalTax::yearListsDoNotDependOnWhatCameBefore() {
    // The order is part of the test: a long list, a shorter one with the same start, then a longer
    // one than either. After that the status, the indexation and the first year change in turn;
    // 2027 with 12 years starts later and runs to 2038, past the 2035 of the request before.
    // Sorting or splitting the requests would lose these transitions.
    const struct {
        int32_t first, count;
        F status;
        double indexation;
    } requests[] = {
        {2026, 40, F::Single, 2.5},         {2026, 10, F::Single, 2.5},
        {2026, 45, F::Single, 2.5},         {2026, 10, F::MarriedJointly, 2.5},
        {2026, 10, F::MarriedJointly, 3.0}, {2027, 12, F::MarriedJointly, 3.0},
        {2025, 1, F::HeadOfHousehold, 0.0}, {2026, 0, F::Single, 2.5},
    };
    for (const auto& r : requests) {
        const std::vector<FederalTaxYear> years =
            federalTaxYears(r.first, r.count, r.status, r.indexation);
        QCOMPARE(years.size(), std::size_t(r.count));
        // The request for zero years must give an empty list, on which front() would be undefined
        // behaviour.
        if (!years.empty()) {
            QCOMPARE(years.front().Year, r.first);
            QCOMPARE(years.front().Status, r.status);
        }
        // The list made on this thread, after the earlier requests, must equal the one made
        // without any history.
        QVERIFY(sameYears(years, freshYears(r.first, r.count, r.status, r.indexation)));
    }
}

QTEST_APPLESS_MAIN(TestFederalTax)
#include "tst_federaltax.moc"
