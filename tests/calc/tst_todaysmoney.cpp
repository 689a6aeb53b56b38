// Figures in today's money: deflated by the years (or months) since the purchase, and at 0 %
// inflation the very same bits as the nominal figures.
#include "NetWorth.h"
#include "NetWorthBridge.h"
#include "RentBuy.h"
#include "TodaysMoney.h"

#include <QTest>

#include <cmath>
#include <cstring>

using namespace hw;

namespace {

bool sameBits(const void* a, const void* b, std::size_t size) {
    return std::memcmp(a, b, size) == 0;
}

bool sameYears(const NetWorthYear& a, const NetWorthYear& b) {
    // Field by field: the struct's padding is not a figure.
    const double NetWorthYear::*fields[] = {
        &NetWorthYear::HomeValue,    &NetWorthYear::Balance,        &NetWorthYear::InterestPaid,
        &NetWorthYear::TaxSavings,   &NetWorthYear::OwnerPortfolio, &NetWorthYear::NetWorthBuy,
        &NetWorthYear::NetWorthRent, &NetWorthYear::RenterIncomeTax};
    for (auto f : fields)
        if (!sameBits(&(a.*f), &(b.*f), sizeof(double)))
            return false;
    return a.Year == b.Year;
}

} // namespace

class TestTodaysMoney : public QObject {
    Q_OBJECT

private slots:
    void divisors_data();
    void divisors();
    void handWorkedDeflation();
    void noInflationIsNominal();
    void bridgeStillAddsUp();
    void moveYearInItsOwnYearsMoney();
    void tornadoHorizonRowAtItsOwnYears();
};

void TestTodaysMoney::divisors_data() {
    QTest::addColumn<double>("inflation");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<double>("yearDivisor");
    QTest::addColumn<double>("monthDivisor");
    QTest::newRow("2 % after a year") << 2.0 << 1 << 12 << 1.02 << 1.02;
    QTest::newRow("2 % after ten years")
        << 2.0 << 10 << 6 << 1.2189944199947573 << 1.0099504938362078;
    QTest::newRow("10 %, month 18") << 10.0 << 3 << 18 << 1.331 << 1.153689732987167;
    QTest::newRow("deflation") << -20.0 << 2 << 24 << 0.64 << 0.64;
}

void TestTodaysMoney::divisors() {
    QFETCH(double, inflation);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(double, yearDivisor);
    QFETCH(double, monthDivisor);
    const TodaysMoney money(inflation);
    QVERIFY(!money.nominal());
    QVERIFY(std::fabs(money.yearDivisor(year) - yearDivisor) < 1e-12);
    QVERIFY(std::fabs(money.monthDivisor(month) - monthDivisor) < 1e-12);
    QVERIFY(std::fabs(money.atYearEnd(1000, year) - 1000 / yearDivisor) < 1e-9);
}

// The reset inputs over two years at 3 % inflation: every year's figure over 1.03^t, every
// month's over 1.03^(m/12), worked out here from the nominal figures.
void TestTodaysMoney::handWorkedDeflation() {
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 2;
    NetWorthAssumptions a;
    a.Inflation = 3;
    const TodaysMoney money(a.Inflation);
    const NetWorthResult nominal = netWorth(in, a);
    const NetWorthResult real = inTodaysMoney(nominal, money);
    QCOMPARE(real.Years.size(), std::size_t(2));
    QVERIFY(std::fabs(real.NetWorthBuy - nominal.NetWorthBuy / 1.0609) < 1e-6);
    QVERIFY(std::fabs(real.NetWorthRent - nominal.NetWorthRent / 1.0609) < 1e-6);
    QVERIFY(std::fabs(real.Advantage - nominal.Advantage / 1.0609) < 1e-6);
    QVERIFY(std::fabs(real.Years[0].HomeValue - nominal.Years[0].HomeValue / 1.03) < 1e-6);
    QVERIFY(std::fabs(real.Years[0].Balance - nominal.Years[0].Balance / 1.03) < 1e-6);
    // What is today's already stays.
    QCOMPARE(real.BreakEvenRent, nominal.BreakEvenRent);
    QCOMPARE(real.MonthlyPayment, nominal.MonthlyPayment);
    QCOMPARE(real.BreakEvenYear, nominal.BreakEvenYear);

    const std::vector<NetWorthMonth> months = netWorthLedger(in, a);
    const NetWorthMonth june = inTodaysMoney(months[5], money);
    const double sixMonths = std::sqrt(1.03);
    QVERIFY(std::fabs(june.Rent - months[5].Rent / sixMonths) < 1e-9);
    QVERIFY(std::fabs(june.OwnerOutlay - months[5].OwnerOutlay / sixMonths) < 1e-9);
    QVERIFY(std::fabs(june.Balance - months[5].Balance / sixMonths) < 1e-6);
    QCOMPARE(june.InterestRate, months[5].InterestRate);
    // The reset rent of 750 in month 6, to the cent: 750 / 1.03^0.5 = 738.9970 or 739.00.
    QCOMPARE(std::round(june.Rent * 100) / 100, 739.00);
    // A year's twelfth month is deflated as the year's end.
    const NetWorthMonth december = inTodaysMoney(months[23], money);
    QVERIFY(std::fabs(december.RenterPortfolio - real.Years[1].RenterPortfolio) < 1e-6);
}

void TestTodaysMoney::noInflationIsNominal() {
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 15;
    NetWorthAssumptions a;
    a.FundFee = 0.4;
    a.SavingDiscipline = 80;
    const TodaysMoney money(0);
    QVERIFY(money.nominal());
    const NetWorthResult nominal = netWorth(in, a);
    const NetWorthResult real = inTodaysMoney(nominal, money);
    QVERIFY(sameBits(&real.Advantage, &nominal.Advantage, sizeof(double)));
    for (std::size_t i = 0; i < nominal.Years.size(); ++i)
        QVERIFY(sameYears(real.Years[i], nominal.Years[i]));
    for (const NetWorthMonth& m : netWorthLedger(in, a)) {
        const NetWorthMonth same = inTodaysMoney(m, money);
        QVERIFY(sameBits(&same.OwnerPortfolio, &m.OwnerPortfolio, sizeof(double)));
        QVERIFY(sameBits(&same.Spent, &m.Spent, sizeof(double)));
    }
}

void TestTodaysMoney::bridgeStillAddsUp() {
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 12;
    NetWorthAssumptions a;
    a.Inflation = 2.5;
    const NetWorthBridge nominal = netWorthBridge(in, a);
    const NetWorthBridge real = inTodaysMoney(nominal, TodaysMoney(a.Inflation), 12);
    double sum = real.Classic + real.AllYears;
    for (double share : real.Shares)
        sum += share;
    QVERIFY(std::fabs(sum - real.NetWorth) < 0.005);
    const NetWorthResult r = inTodaysMoney(netWorth(in, a), TodaysMoney(a.Inflation));
    QVERIFY(std::fabs(real.NetWorth - r.Advantage) < 1e-9);
    QVERIFY(std::fabs(real.NetWorth - nominal.NetWorth / std::pow(1.025, 12)) < 1e-6);
}

// A move certain to come in year 5: its outcome, fixed or simulated without volatility, is year
// 5's advantage over 1.02^5, though the horizon is 12 years.
void TestTodaysMoney::moveYearInItsOwnYearsMoney() {
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 12;
    NetWorthAssumptions a;
    a.Inflation = 2;
    a.MoveYearEarliest = 5;
    a.MoveYearMostLikely = 5;
    a.MoveYearLatest = 5;
    const std::vector<NetWorthYear> years = netWorthYears(in, a);
    const double yearFive = (years[4].NetWorthBuy - years[4].NetWorthRent) / std::pow(1.02, 5);
    const std::optional<MoveYearOutcome> fixed = todaysMoneyMoveOutcome(in, a);
    QVERIFY(fixed);
    QVERIFY(std::fabs(fixed->ExpectedAdvantage - yearFive) < 1e-6);
    MonteCarloSettings still;
    still.AppreciationVolatility = 0;
    still.ReturnVolatility = 0;
    still.Paths = MinimumPaths;
    const MonteCarloResult mc =
        inTodaysMoney(*runMonteCarlo(in, a, still), TodaysMoney(a.Inflation));
    QVERIFY(mc.Move);
    QVERIFY(std::fabs(mc.Move->MeanAdvantage - yearFive) < 1e-6);
    QVERIFY(std::fabs(mc.Move->P50 - yearFive) < 1e-6);
    // And nominal without the conversion.
    const MonteCarloResult nominal = *runMonteCarlo(in, a, still);
    QVERIFY(std::fabs(nominal.Move->P50 - yearFive * std::pow(1.02, 5)) < 1e-6);
}

// The tornado's horizon row moves the year its advantage is at, past the sale when the home is
// rented out after the move; the other rows are at the horizon.
void TestTodaysMoney::tornadoHorizonRowAtItsOwnYears() {
    std::vector<TornadoRow> rows(2);
    rows[0] = {TornadoInput::YearsUntilSell, 5, 11, 1000, 2000};
    rows[1] = {TornadoInput::CurrentRent, 675, 825, 1000, 2000};
    const std::vector<TornadoRow> real = inTodaysMoney(rows, TodaysMoney(10), 18, 10);
    QVERIFY(std::fabs(real[0].AdvantageLow - 1000 / std::pow(1.1, 15)) < 1e-9);
    QVERIFY(std::fabs(real[0].AdvantageHigh - 2000 / std::pow(1.1, 21)) < 1e-9);
    QVERIFY(std::fabs(real[1].AdvantageLow - 1000 / std::pow(1.1, 18)) < 1e-9);
    QCOMPARE(real[1].Low, 675.0);
}

QTEST_APPLESS_MAIN(TestTodaysMoney)
#include "tst_todaysmoney.moc"
