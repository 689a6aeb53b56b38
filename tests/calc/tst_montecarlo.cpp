#include "MathErrors.h"
#include "MonteCarlo.h"
#include "NetWorth.h"
#include "RentBuy.h"

#include <QTest>

#include <optional>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>
#include <thread>

using namespace hw;

namespace {

struct Scenario {
    RentBuyInputs inputs = resetInputs();
    NetWorthAssumptions assumptions;
    MonteCarloSettings settings;
};

} // namespace

Q_DECLARE_METATYPE(Scenario)
// The member a row expects a problem about. (A variant of member pointers cannot be a test
// column itself: the meta-type system would look for an ordering it cannot instantiate.)
struct ExpectedMember {
    std::optional<hw::InputMember> Member;
};
Q_DECLARE_METATYPE(ExpectedMember)

namespace {

bool sameYears(const MonteCarloResult& a, const MonteCarloResult& b) {
    if (a.Years.size() != b.Years.size() || a.ChanceBuyingAhead != b.ChanceBuyingAhead)
        return false;
    for (std::size_t i = 0; i < a.Years.size(); ++i) {
        const MonteCarloYear& x = a.Years[i];
        const MonteCarloYear& y = b.Years[i];
        if (x.Year != y.Year || x.ChanceBuyingAhead != y.ChanceBuyingAhead || x.P10 != y.P10 ||
            x.P50 != y.P50 || x.P90 != y.P90)
            return false;
    }
    return true;
}

MonteCarloResult run(const Scenario& s, MonteCarloControl control = {}) {
    const std::optional<MonteCarloResult> r =
        runMonteCarlo(s.inputs, s.assumptions, s.settings, control);
    if (!r)
        qFatal("the run was not expected to stop");
    return *r;
}

MonteCarloControl threads(int count, int64_t held = MonteCarloControl{}.MaxHeldAdvantages) {
    MonteCarloControl c;
    c.Threads = count;
    c.MaxHeldAdvantages = held;
    return c;
}

double normalCdf(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// A second, slow implementation of the simulation, written from the method's description with a
// different generator (std::mt19937_64) and normal transform (Box-Muller), for estimates that
// share no code with the engine.
class ReferenceSimulation {
public:
    ReferenceSimulation(const RentBuyInputs& in, const NetWorthAssumptions& a) : m_in(in), m_a(a) {
        const double price = in.PurchasePrice;
        m_borrowed = price - in.DownPaymentPercentage / 100 * price;
        m_payments = 12 * in.TermInYears;
        const double i = in.InterestRate / 1200;
        m_payment =
            i == 0 ? m_borrowed / m_payments : m_borrowed * i / (1 - std::pow(1 + i, -m_payments));
        for (int k = 0; k <= 12 * in.YearsUntilSell; ++k) {
            double b = 0;
            if (k < m_payments) {
                b = i == 0 ? m_borrowed - k * m_payment
                           : std::pow(1 + i, k) * m_borrowed -
                                 (std::pow(1 + i, k) - 1) * m_payment / i;
            }
            m_balance.push_back(b);
        }
    }

    // The advantage at each year's end for the given yearly appreciation and return.
    std::vector<double> advantages(const std::vector<std::pair<double, double>>& rates) const {
        const RentBuyInputs& in = m_in;
        const NetWorthAssumptions& a = m_a;
        const double price = in.PurchasePrice;
        const double gains = a.CapitalGainsTaxRate / 100;
        double renter = price - m_borrowed + a.BuyingCosts / 100 * price, renterIn = renter;
        double owner = 0, ownerIn = 0, value = price;
        std::vector<double> out;
        for (int y = 1; y <= in.YearsUntilSell; ++y) {
            const double growth = std::pow(1 + rates[y - 1].second / 100, 1.0 / 12);
            const double rent = in.CurrentRent * std::pow(1 + in.AnnualRentIncrease / 100, y - 1);
            double interestSum = 0, taxSum = 0;
            for (int k = 1; k <= 12; ++k) {
                const int m = 12 * (y - 1) + k;
                const double paid = m <= m_payments ? m_payment : 0;
                const double interest =
                    m <= m_payments ? paid - (m_balance[m - 1] - m_balance[m]) : 0;
                const double pmi =
                    m_balance[m - 1] > 0.8 * price ? a.PMIRate / 100 * m_borrowed / 12 : 0;
                const double tax = in.PropertyTaxRate / 100 * value / 12;
                double outlay = paid + tax + a.Maintenance / 100 * value / 12 +
                                in.AnnualHomeownersInsurance / 12 + a.MonthlyHOA + pmi;
                interestSum += interest;
                taxSum += tax;
                if (k == 12) {
                    outlay -=
                        in.IncomeTaxRate / 100 *
                        (std::max(a.StandardDeduction, interestSum + taxSum + a.OtherDeductions) -
                         std::max(a.StandardDeduction, a.OtherDeductions));
                }
                const double d = outlay - (rent + a.RentersInsurance / 12);
                owner *= growth;
                renter *= growth;
                if (d > 0) {
                    renter += d;
                    renterIn += d;
                } else {
                    owner -= d;
                    ownerIn -= d;
                }
            }
            value *= 1 + rates[y - 1].first / 100;
            const double proceeds = value * (1 - a.SellingCosts / 100);
            const double buy = proceeds - m_balance[12 * y] -
                               gains * std::max(0.0, proceeds - price * (1 + a.BuyingCosts / 100) -
                                                         a.HomeSaleExclusion) +
                               owner - gains * std::max(0.0, owner - ownerIn);
            const double rentSide = renter - gains * std::max(0.0, renter - renterIn);
            out.push_back(buy - rentSide);
        }
        return out;
    }

    // Per year: the share of paths with buying ahead, and the median advantage.
    std::vector<std::pair<double, double>> simulate(const MonteCarloSettings& s, int paths,
                                                    uint64_t seed) const {
        std::mt19937_64 gen(seed);
        const auto uniformOpen = [&gen] { return (double(gen() >> 11) + 0.5) * 0x1.0p-53; };
        const int years = m_in.YearsUntilSell;
        std::vector<std::vector<double>> byYear(years);
        const auto clamp = [](double r) { return r <= -100 ? -99.99 : r; };
        for (int p = 0; p < paths; ++p) {
            std::vector<std::pair<double, double>> rates;
            for (int y = 0; y < years; ++y) {
                const double radius = std::sqrt(-2 * std::log(uniformOpen()));
                const double angle = 2 * std::numbers::pi * uniformOpen();
                const double z1 = radius * std::cos(angle), z2 = radius * std::sin(angle);
                rates.push_back(
                    {clamp(m_in.HomeAppreciationPercentage + s.AppreciationVolatility * z1),
                     clamp(m_a.InvestmentReturn +
                           s.ReturnVolatility *
                               (s.Correlation * z1 +
                                std::sqrt(1 - s.Correlation * s.Correlation) * z2))});
            }
            const std::vector<double> adv = advantages(rates);
            for (int y = 0; y < years; ++y)
                byYear[y].push_back(adv[y]);
        }
        std::vector<std::pair<double, double>> out;
        for (std::vector<double>& v : byYear) {
            const double ahead =
                double(std::count_if(v.begin(), v.end(), [](double x) { return x >= 0; })) / paths;
            std::sort(v.begin(), v.end());
            out.push_back({ahead, v[v.size() / 2]});
        }
        return out;
    }

private:
    RentBuyInputs m_in;
    NetWorthAssumptions m_a;
    double m_borrowed = 0;
    int m_payments = 0;
    double m_payment = 0;
    std::vector<double> m_balance;
};

} // namespace

class TestMonteCarlo : public QObject {
    Q_OBJECT
private slots:
    void zeroVolatilityIsTheFixedAnswer_data();
    void zeroVolatilityIsTheFixedAnswer();
    void seededRunRepeatsWhateverTheThreads();
    void passesDoNotChangeTheAnswer();
    void seedsGiveDifferentSamples();
    void chanceMatchesTheExactOneYearCase();
    void matchesAnIndependentSimulation();
    void referenceIsTheFixedComparison();
    void pathRatesFollowTheSettings();
    void ratesAreKeptAboveTotalLoss();
    void progressRisesOnTheCallingThread();
    void cancelStopsTheRun();
    void failingProgressReportEndsTheRun();
    void percentile_data();
    void percentile();
    void percentileRefusesNonsense();
    void settingRanges_data();
    void settingRanges();
    void refusesUnusableInputs();
    void moveYearOnOneYearIsThatYear_data();
    void moveYearOnOneYearIsThatYear();
    void drawnMoveYearsFollowTheDistribution();
    void wanderingIndexRepeatsWhateverThreadsAndPasses();
    void indexMovesTheRateOnlyAfterItsFixedYears();
    void lifetimeCapOfNothingHoldsTheRate();
};

void TestMonteCarlo::zeroVolatilityIsTheFixedAnswer_data() {
    QTest::addColumn<Scenario>("s");
    Scenario s;
    s.settings.AppreciationVolatility = 0;
    s.settings.ReturnVolatility = 0;
    s.settings.Paths = 300;
    QTest::newRow("reset values") << s;
    s.inputs.YearsUntilSell = 30;
    s.inputs.HomeAppreciationPercentage = 3;
    QTest::newRow("thirty years, buying ahead later") << s;
    s.inputs.TermInYears = 10;
    s.assumptions.InvestmentReturn = -2;
    QTest::newRow("short loan, negative return") << s;
}

void TestMonteCarlo::zeroVolatilityIsTheFixedAnswer() {
    QFETCH(Scenario, s);
    const MonteCarloResult r = run(s, threads(2));
    const std::vector<NetWorthYear> fixed = netWorthYears(s.inputs, s.assumptions);
    QCOMPARE(r.Years.size(), fixed.size());
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        const double advantage = fixed[i].NetWorthBuy - fixed[i].NetWorthRent;
        const MonteCarloYear& y = r.Years[i];
        QCOMPARE(y.Year, fixed[i].Year);
        // Exact: every path runs the same years at the same rates.
        QVERIFY(y.P10 == advantage && y.P50 == advantage && y.P90 == advantage);
        QCOMPARE(y.ChanceBuyingAhead, advantage >= 0 ? 1.0 : 0.0);
    }
    QCOMPARE(r.ChanceBuyingAhead, r.Years.back().ChanceBuyingAhead);
}

void TestMonteCarlo::seededRunRepeatsWhateverTheThreads() {
    Scenario s;
    s.inputs.YearsUntilSell = 12;
    s.settings.Paths = 1000; // not a whole number of batches
    s.settings.Seed = 20240611;
    const MonteCarloResult one = run(s, threads(1));
    QCOMPARE(one.Paths, 1000);
    QCOMPARE(one.Seed, uint64_t(20240611));
    QCOMPARE(one.Years.size(), std::size_t(12));
    QVERIFY(sameYears(one, run(s, threads(1))));
    for (int count : {2, 3, 0})
        QVERIFY2(sameYears(one, run(s, threads(count))), qPrintable(QString::number(count)));
    // Spread: the percentiles are ordered and not all equal.
    for (const MonteCarloYear& y : one.Years)
        QVERIFY(y.P10 <= y.P50 && y.P50 <= y.P90);
    QVERIFY(one.Years.back().P10 < one.Years.back().P90);
}

void TestMonteCarlo::passesDoNotChangeTheAnswer() {
    Scenario s;
    s.inputs.YearsUntilSell = 9;
    s.settings.Paths = 700;
    const MonteCarloResult whole = run(s);
    // One year per pass, then four: every path resumes where it stopped.
    QVERIFY(sameYears(whole, run(s, threads(2, 700))));
    QVERIFY(sameYears(whole, run(s, threads(1, 4 * 700 + 5))));
    QVERIFY(sameYears(whole, run(s, threads(1, 1))));
}

void TestMonteCarlo::seedsGiveDifferentSamples() {
    Scenario s;
    s.settings.Paths = 500;
    const MonteCarloResult first = run(s);
    s.settings.Seed = 2;
    const MonteCarloResult second = run(s);
    QVERIFY(first.Years.back().P50 != second.Years.back().P50);
}

// One year without return volatility: the advantage is a straight line in that year's
// appreciation, so the chance that buying is ahead is P(a >= a*) = 1 - Phi((a* - mean) / sd), and
// each percentile is the advantage at the appreciation's percentile.
void TestMonteCarlo::chanceMatchesTheExactOneYearCase() {
    Scenario s;
    s.inputs.YearsUntilSell = 1;
    s.inputs.CurrentRent = 1100;
    s.settings.ReturnVolatility = 0;
    s.settings.AppreciationVolatility = 5;
    s.settings.Paths = 20000;
    s.settings.Seed = 99;
    const auto advantageAt = [&s](double appreciation) {
        RentBuyInputs in = s.inputs;
        in.HomeAppreciationPercentage = appreciation;
        return netWorth(in, s.assumptions).Advantage;
    };
    const double a0 = 0, a1 = 10;
    const double slope = (advantageAt(a1) - advantageAt(a0)) / (a1 - a0);
    const double flip = a0 - advantageAt(a0) / slope;
    // Centred so that neither side is certain.
    s.inputs.HomeAppreciationPercentage = flip + 2;
    const double mean = s.inputs.HomeAppreciationPercentage;
    const double sd = s.settings.AppreciationVolatility;
    const double exact = 1 - normalCdf((flip - mean) / sd);
    QVERIFY(std::fabs(advantageAt(flip)) < 1e-6 * slope);

    const MonteCarloResult r = run(s, threads(2));
    const double n = s.settings.Paths;
    const double standardError = std::sqrt(exact * (1 - exact) / n);
    QVERIFY2(std::fabs(r.ChanceBuyingAhead - exact) < 4 * standardError,
             qPrintable(QStringLiteral("%1 against %2").arg(r.ChanceBuyingAhead).arg(exact)));
    // A percentile of n normal draws lies within about 0.05 sd of the true one here.
    const double z90 = 1.2815515655446004;
    const std::pair<double, double> percentiles[] = {
        {r.Years[0].P10, -z90}, {r.Years[0].P50, 0.0}, {r.Years[0].P90, z90}};
    for (const auto& [got, z] : percentiles) {
        const double zGot = ((got - advantageAt(0)) / slope - mean) / sd;
        QVERIFY2(std::fabs(zGot - z) < 0.05, qPrintable(QString::number(zGot)));
    }
}

void TestMonteCarlo::matchesAnIndependentSimulation() {
    Scenario s;
    s.inputs.YearsUntilSell = 15;
    s.inputs.HomeAppreciationPercentage = 2.5;
    s.settings.Paths = 20000;
    s.settings.Correlation = 0.5;
    const MonteCarloResult r = run(s, threads(2));
    const int referencePaths = 8000;
    const std::vector<std::pair<double, double>> reference =
        ReferenceSimulation(s.inputs, s.assumptions).simulate(s.settings, referencePaths, 12345);
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const double p = reference[i].first;
        const double se = std::sqrt(std::max(p * (1 - p), 0.01) *
                                    (1.0 / s.settings.Paths + 1.0 / referencePaths));
        QVERIFY2(std::fabs(r.Years[i].ChanceBuyingAhead - p) < 4.5 * se,
                 qPrintable(QStringLiteral("year %1: %2 against %3")
                                .arg(i + 1)
                                .arg(r.Years[i].ChanceBuyingAhead)
                                .arg(p)));
        // The median's standard error is about 1.25 sd / sqrt(n); the sd from the 10-90 spread.
        const double sd = (r.Years[i].P90 - r.Years[i].P10) / 2.563;
        const double medianSe =
            1.2533 * sd * std::sqrt(1.0 / s.settings.Paths + 1.0 / referencePaths);
        QVERIFY2(std::fabs(r.Years[i].P50 - reference[i].second) < 4.5 * medianSe,
                 qPrintable(QStringLiteral("year %1: median %2 against %3")
                                .arg(i + 1)
                                .arg(r.Years[i].P50)
                                .arg(reference[i].second)));
    }
    QVERIFY(reference.front().first < 0.05); // the case moves from renting to buying
    QVERIFY(reference.back().first > 0.2);
}

void TestMonteCarlo::referenceIsTheFixedComparison() {
    Scenario s;
    s.inputs.YearsUntilSell = 20;
    s.inputs.TermInYears = 15;
    const ReferenceSimulation reference(s.inputs, s.assumptions);
    const std::vector<std::pair<double, double>> fixedRates(
        20, {s.inputs.HomeAppreciationPercentage, s.assumptions.InvestmentReturn});
    const std::vector<double> adv = reference.advantages(fixedRates);
    const std::vector<NetWorthYear> years = netWorthYears(s.inputs, s.assumptions);
    for (std::size_t i = 0; i < years.size(); ++i)
        QVERIFY(std::fabs(adv[i] - (years[i].NetWorthBuy - years[i].NetWorthRent)) < 1e-6);
}

void TestMonteCarlo::pathRatesFollowTheSettings() {
    Scenario s;
    s.settings.AppreciationVolatility = 0;
    s.settings.ReturnVolatility = 0;
    for (const PathRates& r : pathRates(s.inputs, s.assumptions, s.settings, 5, 10)) {
        QCOMPARE(r.Appreciation, s.inputs.HomeAppreciationPercentage);
        QCOMPARE(r.Return, s.assumptions.InvestmentReturn);
    }
    // Perfect correlation and equal volatilities: both move by the same draw.
    s.settings.AppreciationVolatility = 7;
    s.settings.ReturnVolatility = 7;
    s.settings.Correlation = 1;
    for (const PathRates& r : pathRates(s.inputs, s.assumptions, s.settings, 5, 10))
        QVERIFY(std::fabs((r.Appreciation - s.inputs.HomeAppreciationPercentage) -
                          (r.Return - s.assumptions.InvestmentReturn)) < 1e-9);
    // The sample correlation and spreads match the settings.
    s.settings = MonteCarloSettings{};
    double sa = 0, sr = 0, saa = 0, srr = 0, sar = 0;
    const int n = 40000;
    for (uint64_t path = 0; path < uint64_t(n) / 4; ++path) {
        for (const PathRates& r : pathRates(s.inputs, s.assumptions, s.settings, path, 4)) {
            sa += r.Appreciation;
            sr += r.Return;
            saa += r.Appreciation * r.Appreciation;
            srr += r.Return * r.Return;
            sar += r.Appreciation * r.Return;
        }
    }
    const double ma = sa / n, mr = sr / n;
    const double va = saa / n - ma * ma, vr = srr / n - mr * mr;
    const double correlation = (sar / n - ma * mr) / std::sqrt(va * vr);
    QVERIFY(std::fabs(ma - s.inputs.HomeAppreciationPercentage) < 5 * 5 / std::sqrt(n));
    QVERIFY(std::fabs(mr - s.assumptions.InvestmentReturn) < 5 * 15 / std::sqrt(n));
    QVERIFY(std::fabs(std::sqrt(va) / 5 - 1) < 0.03);
    QVERIFY(std::fabs(std::sqrt(vr) / 15 - 1) < 0.03);
    QVERIFY2(std::fabs(correlation - 0.3) < 0.03, qPrintable(QString::number(correlation)));
    // Paths differ from each other.
    QVERIFY(pathRates(s.inputs, s.assumptions, s.settings, 0, 1)[0].Return !=
            pathRates(s.inputs, s.assumptions, s.settings, 1, 1)[0].Return);
}

void TestMonteCarlo::ratesAreKeptAboveTotalLoss() {
    Scenario s;
    s.inputs.HomeAppreciationPercentage = -90;
    s.settings.AppreciationVolatility = 50;
    s.assumptions.InvestmentReturn = -90;
    s.settings.ReturnVolatility = 50;
    int clampedAppreciation = 0, clampedReturn = 0;
    for (uint64_t path = 0; path < 200; ++path) {
        for (const PathRates& r : pathRates(s.inputs, s.assumptions, s.settings, path, 5)) {
            QVERIFY(r.Appreciation >= -99.99 && r.Return >= -99.99);
            clampedAppreciation += r.Appreciation == -99.99;
            clampedReturn += r.Return == -99.99;
        }
    }
    QVERIFY(clampedAppreciation > 100 && clampedReturn > 100);
    s.settings.Paths = 200;
    const MonteCarloResult r = run(s);
    for (const MonteCarloYear& y : r.Years)
        QVERIFY(std::isfinite(y.P10) && std::isfinite(y.P90));
}

void TestMonteCarlo::progressRisesOnTheCallingThread() {
    Scenario s;
    s.settings.Paths = 5000;
    std::vector<double> seen;
    bool onCallingThread = true;
    const std::thread::id caller = std::this_thread::get_id();
    MonteCarloControl control;
    control.Threads = 2;
    control.Progress = [&](double fraction) {
        onCallingThread = onCallingThread && std::this_thread::get_id() == caller;
        seen.push_back(fraction);
    };
    run(s, control);
    QVERIFY(onCallingThread);
    QVERIFY(seen.size() >= 2);
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QVERIFY(seen.front() > 0);
    QCOMPARE(seen.back(), 1.0);
}

void TestMonteCarlo::cancelStopsTheRun() {
    Scenario s;
    s.settings.Paths = 100000;
    std::atomic<bool> cancel{true};
    MonteCarloControl cancelled = threads(2);
    cancelled.Cancel = &cancel;
    QVERIFY(!runMonteCarlo(s.inputs, s.assumptions, s.settings, cancelled));
    // Cancelled while running, from the progress report as a window's thread would.
    cancel = false;
    int reports = 0;
    MonteCarloControl control;
    control.Threads = 2;
    control.Cancel = &cancel;
    control.Progress = [&](double) {
        ++reports;
        cancel = true;
    };
    QVERIFY(!runMonteCarlo(s.inputs, s.assumptions, s.settings, control));
    QVERIFY(reports >= 1 && reports < 10);
}

void TestMonteCarlo::failingProgressReportEndsTheRun() {
    Scenario s;
    s.settings.Paths = 50000;
    MonteCarloControl control = threads(2);
    control.Progress = [](double) { throw std::runtime_error("window gone"); };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             runMonteCarlo(s.inputs, s.assumptions, s.settings, control));
}

void TestMonteCarlo::percentile_data() {
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("expected");
    const QList<double> five{5, 1, 4, 2, 3};
    QTest::newRow("10th of five: between the first two") << five << 0.1 << 1.4;
    QTest::newRow("median of five") << five << 0.5 << 3.0;
    QTest::newRow("90th of five") << five << 0.9 << 4.6;
    QTest::newRow("least") << five << 0.0 << 1.0;
    QTest::newRow("greatest") << five << 1.0 << 5.0;
    QTest::newRow("median of four: halfway") << QList<double>{10, 40, 20, 30} << 0.5 << 25.0;
    QTest::newRow("one value") << QList<double>{-7} << 0.9 << -7.0;
    QTest::newRow("ties") << QList<double>{2, 2, 2, 9} << 0.5 << 2.0;
    QTest::newRow("negative values") << QList<double>{-3, -1, -2} << 0.25 << -2.5;
}

void TestMonteCarlo::percentile() {
    QFETCH(QList<double>, values);
    QFETCH(double, fraction);
    QFETCH(double, expected);
    std::vector<double> v(values.begin(), values.end());
    QVERIFY(std::fabs(hw::percentile(v, fraction) - expected) < 1e-12);
}

void TestMonteCarlo::percentileRefusesNonsense() {
    std::vector<double> none;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, hw::percentile(none, 0.5));
    std::vector<double> some{1, 2};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, hw::percentile(some, 1.5));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             hw::percentile(some, std::numeric_limits<double>::quiet_NaN()));
}

void TestMonteCarlo::settingRanges_data() {
    QTest::addColumn<Scenario>("s");
    QTest::addColumn<ExpectedMember>("expected"); // empty: accepted
    Scenario s;
    QTest::newRow("defaults") << s << ExpectedMember{};
    s.settings.Paths = 99;
    QTest::newRow("too few paths") << s << ExpectedMember{&MonteCarloSettings::Paths};
    s.settings.Paths = 100;
    QTest::newRow("fewest paths") << s << ExpectedMember{};
    s.settings.Paths = 1'000'000;
    QTest::newRow("most paths") << s << ExpectedMember{};
    s.settings.Paths = 1'000'001;
    QTest::newRow("too many paths") << s << ExpectedMember{&MonteCarloSettings::Paths};
    s = Scenario{};
    s.settings.Correlation = -1;
    QTest::newRow("correlation -1") << s << ExpectedMember{};
    s.settings.Correlation = 1.01;
    QTest::newRow("correlation above 1") << s << ExpectedMember{&MonteCarloSettings::Correlation};
    s = Scenario{};
    s.settings.AppreciationVolatility = -0.5;
    QTest::newRow("negative volatility")
        << s << ExpectedMember{&MonteCarloSettings::AppreciationVolatility};
    s = Scenario{};
    s.settings.ReturnVolatility = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("volatility not a number")
        << s << ExpectedMember{&MonteCarloSettings::ReturnVolatility};
    s = Scenario{};
    s.settings.Seed = std::numeric_limits<uint64_t>::max();
    QTest::newRow("largest seed") << s << ExpectedMember{};
    s = Scenario{};
    s.settings.IndexVolatility = 100.5;
    QTest::newRow("index volatility above 100")
        << s << ExpectedMember{&MonteCarloSettings::IndexVolatility};
    s = Scenario{};
    s.settings.IndexCorrelation = -1.5;
    QTest::newRow("index correlation below -1")
        << s << ExpectedMember{&MonteCarloSettings::IndexCorrelation};
}

void TestMonteCarlo::settingRanges() {
    QFETCH(Scenario, s);
    QFETCH(ExpectedMember, expected);
    const std::optional<InputMember> member = expected.Member;
    const std::vector<InputProblem> problems = validate(s.settings);
    if (!member) {
        QVERIFY(problems.empty());
        return;
    }
    QCOMPARE(problems.size(), std::size_t(1));
    QVERIFY(problems[0].Member == *member);
    QCOMPARE(problems[0].Kind, InputProblemKind::OutOfRange);
    QCOMPARE(problems[0].Value, memberValue(s.settings, *member).value());
    QVERIFY(problems[0].MinimumIncluded && std::isfinite(problems[0].Maximum));
    QVERIFY_THROWS_EXCEPTION(InputRefused, runMonteCarlo(s.inputs, s.assumptions, s.settings));
}

void TestMonteCarlo::refusesUnusableInputs() {
    Scenario s;
    s.inputs.YearsUntilSell = 0;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             runMonteCarlo(s.inputs, s.assumptions, s.settings));
    s = Scenario{};
    s.assumptions.InvestmentReturn = -100;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             pathRates(s.inputs, s.assumptions, s.settings, 0, 3));
}

void TestMonteCarlo::moveYearOnOneYearIsThatYear_data() {
    QTest::addColumn<int>("year");
    QTest::newRow("before the horizon") << 4;
    QTest::newRow("at the horizon") << 8;
    QTest::newRow("after the horizon") << 13;
}

// All the chance on one year: every path is sold then, and the figures at the horizon are those
// of a run without a move year, bit for bit.
void TestMonteCarlo::moveYearOnOneYearIsThatYear() {
    QFETCH(int, year);
    Scenario s;
    s.inputs.YearsUntilSell = 8;
    s.settings.Paths = 600;
    const MonteCarloResult without = run(s);
    QVERIFY(!without.Move);
    s.assumptions.MoveYearMostLikely = year;
    const MonteCarloResult with = run(s, threads(2));
    QVERIFY(sameYears(without, with));
    QVERIFY(with.Move);
    Scenario sold = s;
    sold.assumptions.MoveYearMostLikely = 0;
    sold.inputs.YearsUntilSell = year;
    const MonteCarloYear& atMove = run(sold).Years.back();
    QCOMPARE(with.Move->ChanceBuyingAhead, atMove.ChanceBuyingAhead);
    QCOMPARE(with.Move->P10, atMove.P10);
    QCOMPARE(with.Move->P50, atMove.P50);
    QCOMPARE(with.Move->P90, atMove.P90);
}

// Without volatility every path has the fixed-rate advantages, so the share of paths sold in
// each year is all that varies: the mean is the expected advantage of the fixed-rate run up to
// the sampling error, and the chance lies within it of the fixed-rate chance.
void TestMonteCarlo::drawnMoveYearsFollowTheDistribution() {
    Scenario s;
    s.inputs.YearsUntilSell = 5;
    s.inputs.CurrentRent = 900;
    s.assumptions.MoveYearEarliest = 2;
    s.assumptions.MoveYearMostLikely = 6;
    s.assumptions.MoveYearLatest = 14;
    s.settings.AppreciationVolatility = 0;
    s.settings.ReturnVolatility = 0;
    s.settings.Paths = 40000;
    const MonteCarloResult r = run(s, threads(0));
    QVERIFY(r.Move);
    RentBuyInputs longer = s.inputs;
    longer.YearsUntilSell = 14;
    const std::vector<NetWorthYear> fixed = netWorthYears(longer, s.assumptions);
    double expected = 0;
    double spread = 0;
    double chance = 0;
    const double weights[] = {1,           2,           3,           4,           5,
                              8.0 / 9 * 5, 7.0 / 9 * 5, 6.0 / 9 * 5, 5.0 / 9 * 5, 4.0 / 9 * 5,
                              3.0 / 9 * 5, 2.0 / 9 * 5, 1.0 / 9 * 5};
    double total = 0;
    for (double w : weights)
        total += w;
    for (int y = 2; y <= 14; ++y) {
        const double p = weights[y - 2] / total;
        const double advantage =
            fixed[std::size_t(y - 1)].NetWorthBuy - fixed[std::size_t(y - 1)].NetWorthRent;
        expected += p * advantage;
        spread += p * advantage * advantage;
        chance += advantage >= 0 ? p : 0.0;
    }
    const double sd = std::sqrt(spread - expected * expected);
    QVERIFY2(std::fabs(r.Move->MeanAdvantage - expected) < 4 * sd / std::sqrt(40000.0),
             qPrintable(QStringLiteral("%1 %2").arg(r.Move->MeanAdvantage).arg(expected)));
    QVERIFY(std::fabs(r.Move->ChanceBuyingAhead - chance) < 4 * 0.5 / std::sqrt(40000.0));
    // The horizon's figures are those of year 5 alone.
    const double atHorizon = fixed[4].NetWorthBuy - fixed[4].NetWorthRent;
    QCOMPARE(r.Years.size(), std::size_t(5));
    QCOMPARE(r.Years.back().P50, atHorizon);
}

Scenario adjustableRate() {
    Scenario s;
    s.inputs.YearsUntilSell = 12;
    s.assumptions.RateFixedYears = 3;
    s.assumptions.RateIndex = 4;
    s.assumptions.RateMargin = 2.5;
    s.assumptions.RateCapPeriodic = 2;
    s.assumptions.RateCapLifetime = 5;
    s.settings.Paths = 500;
    s.settings.IndexVolatility = 1.5;
    s.settings.IndexCorrelation = -0.4;
    return s;
}

void TestMonteCarlo::wanderingIndexRepeatsWhateverThreadsAndPasses() {
    Scenario s = adjustableRate();
    s.assumptions.MoveYearMostLikely = 10;
    s.assumptions.MoveYearLatest = 15;
    const MonteCarloResult one = run(s, threads(1));
    for (const MonteCarloControl& c : {threads(3), threads(2, 500), threads(1, 4 * 500 + 1)}) {
        const MonteCarloResult other = run(s, c);
        QVERIFY(sameYears(one, other));
        QCOMPARE(other.Move->MeanAdvantage, one.Move->MeanAdvantage);
        QCOMPARE(other.Move->P50, one.Move->P50);
    }
    // The index changes the answer; without its volatility the loan is the fixed-rate run's.
    Scenario still = s;
    still.settings.IndexVolatility = 0;
    QVERIFY(!sameYears(one, run(still)));
}

// With the market's volatilities 0 only the index wanders: until the first reset every path is
// the fixed-rate run, bit for bit; from the year after it the paths spread.
void TestMonteCarlo::indexMovesTheRateOnlyAfterItsFixedYears() {
    Scenario s = adjustableRate();
    s.settings.AppreciationVolatility = 0;
    s.settings.ReturnVolatility = 0;
    const MonteCarloResult r = run(s, threads(2));
    const std::vector<NetWorthYear> fixed = netWorthYears(s.inputs, s.assumptions);
    for (std::size_t i = 0; i < 3; ++i) {
        const double advantage = fixed[i].NetWorthBuy - fixed[i].NetWorthRent;
        QVERIFY(r.Years[i].P10 == advantage && r.Years[i].P90 == advantage);
    }
    for (std::size_t i = 3; i < r.Years.size(); ++i)
        QVERIFY2(r.Years[i].P10 < r.Years[i].P90, qPrintable(QString::number(i + 1)));
}

void TestMonteCarlo::lifetimeCapOfNothingHoldsTheRate() {
    Scenario s = adjustableRate();
    s.assumptions.RateCapLifetime = 0;
    s.settings.AppreciationVolatility = 0;
    s.settings.ReturnVolatility = 0;
    s.settings.IndexVolatility = 50;
    const MonteCarloResult r = run(s);
    const std::vector<NetWorthYear> fixed = netWorthYears(s.inputs, s.assumptions);
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        const double advantage = fixed[i].NetWorthBuy - fixed[i].NetWorthRent;
        QVERIFY(r.Years[i].P10 == advantage && r.Years[i].P90 == advantage);
    }
}

QTEST_APPLESS_MAIN(TestMonteCarlo)
#include "tst_montecarlo.moc"
