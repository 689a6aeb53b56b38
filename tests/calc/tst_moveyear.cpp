/*
 * Tests a triangular spread of chances over the year of a move and the figures built on it. The
 * early cases compare the chances for each year, and the outcome weighted by them, with numbers
 * worked by hand. The later ones run the full net worth calculation once per selling year and
 * require the move outcome to agree with those separate runs. The rest cover the switched-off
 * state, the problems reported for bad years, and the draw of a year from a number between 0 and
 * 1. Each case builds its own inputs, so they can run in any order.
 */
#include "MoveYear.h"
#include "NetWorth.h"
#include "RentBuy.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace hw;

// The problem a row expects. (A variant of member pointers cannot be a test column itself: the
// meta-type system would look for an ordering it cannot instantiate.)
struct ExpectedProblem {
    InputProblem Problem;
};
// Lets a QTest column carry the struct in a QVariant. The macro has to stand at global scope,
// after the complete type.
Q_DECLARE_METATYPE(ExpectedProblem)
Q_DECLARE_METATYPE(hw::InputProblemKind)

namespace {

// Rounds to whole cents so that sums of products with fractions such as 4/15 can be compared
// exactly: a result a hair under 52 still gives 5200.
qint64 cents(double value) {
    return std::llround(value * 100.0);
}

// Sets nothing but the three move years; every other assumption keeps its default, which lets a
// test compare the result with a run on plain NetWorthAssumptions.
NetWorthAssumptions withMove(int32_t earliest, int32_t mostLikely, int32_t latest) {
    NetWorthAssumptions a;
    a.MoveYearEarliest = earliest;
    a.MoveYearMostLikely = mostLikely;
    a.MoveYearLatest = latest;
    return a;
}

// The advantage is buying minus renting, so the common 1000 cancels out: an advantage of -100
// gives 900 against 1000.
NetWorthYear rowWithAdvantage(int32_t year, double advantage) {
    NetWorthYear row;
    row.Year = year;
    row.NetWorthBuy = 1000 + advantage;
    row.NetWorthRent = 1000;
    return row;
}

} // namespace

// QTest finds the private slots by name and runs a slot once for each row of the slot with the
// same name plus _data. Renaming one of such a pair without the other breaks the link.
class TestMoveYear : public QObject {
    Q_OBJECT

private slots:
    void probabilitiesFollowTheTriangle_data();
    void probabilitiesFollowTheTriangle();
    void outcomeOverHandWorkedRows();
    void oneYearGivesTheFixedYearResult_data();
    void oneYearGivesTheFixedYearResult();
    void expectationOverSeparateHorizons();
    void offWithoutAMostLikelyYear();
    void problems_data();
    void problems();
    void samplerFollowsTheCumulativeChances();
};

void TestMoveYear::probabilitiesFollowTheTriangle_data() {
    QTest::addColumn<int>("earliest");
    QTest::addColumn<int>("mostLikely");
    QTest::addColumn<int>("latest");
    QTest::addColumn<QList<double>>("expected");
    // Weights 1/2, 1, 2/3, 1/3 over a total of 5/2.
    QTest::newRow("lopsided") << 1 << 2 << 4 << QList<double>{0.2, 0.4, 4.0 / 15, 2.0 / 15};
    // Weights 1/3, 2/3, 1, 2/3, 1/3 over 3.
    QTest::newRow("symmetric") << 3 << 5 << 7
                               << QList<double>{1.0 / 9, 2.0 / 9, 1.0 / 3, 2.0 / 9, 1.0 / 9};
    // Weights 1/2, 1 over 3/2.
    QTest::newRow("peak at the end") << 9 << 10 << 10 << QList<double>{1.0 / 3, 2.0 / 3};
    // The range has a single year, so the whole chance falls on it.
    QTest::newRow("one year") << 6 << 6 << 6 << QList<double>{1.0};
}

// Entry i belongs to the year earliest + i, so 1, 2, 4 must give four entries, for years 1 to 4.
// The size is checked first because the loop indexes the expected list by the same i.
void TestMoveYear::probabilitiesFollowTheTriangle() {
    QFETCH(int, earliest);
    QFETCH(int, mostLikely);
    QFETCH(int, latest);
    QFETCH(QList<double>, expected);
    const std::vector<double> p = moveYearProbabilities({earliest, mostLikely, latest});
    QCOMPARE(p.size(), std::size_t(expected.size()));
    double sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        QVERIFY2(std::fabs(p[i] - expected[qsizetype(i)]) < 1e-15, qPrintable(QString::number(i)));
        sum += p[i];
    }
    QVERIFY(std::fabs(sum - 1.0) < 1e-15);
}

// The row for year 5 lies outside the range 1 to 4; its huge advantage would swamp the expected 52
// if it were given any weight.
void TestMoveYear::outcomeOverHandWorkedRows() {
    const std::vector<NetWorthYear> rows = {rowWithAdvantage(1, -100), rowWithAdvantage(2, 50),
                                            rowWithAdvantage(3, 200), rowWithAdvantage(4, -10),
                                            rowWithAdvantage(5, 1e6)};
    // 0.2 * -100 + 0.4 * 50 + 4/15 * 200 + 2/15 * -10 = 52; ahead in years 2 and 3.
    const MoveYearOutcome out = moveYearOutcome({1, 2, 4}, rows);
    QCOMPARE(cents(out.ExpectedAdvantage), qint64{5200});
    QVERIFY(std::fabs(out.ChanceBuyingAhead - 2.0 / 3) < 1e-15);
    // A year exactly level is not buying ahead.
    const MoveYearOutcome level = moveYearOutcome({1, 1, 1}, {rowWithAdvantage(1, 0)});
    QCOMPARE(level.ChanceBuyingAhead, 0.0);
    // The rows end at year 5, so a range reaching year 6 has no row for its last year and must be
    // refused.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, moveYearOutcome({4, 5, 6}, rows));
}

void TestMoveYear::oneYearGivesTheFixedYearResult_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("horizon");
    QTest::addColumn<double>("rent");
    QTest::newRow("before the horizon") << 4 << 8 << 900.0;
    QTest::newRow("at the horizon") << 8 << 8 << 900.0;
    QTest::newRow("after the horizon") << 23 << 8 << 900.0;
    QTest::newRow("renting ahead") << 3 << 8 << 400.0;
}

// With all the chance on one year, the outcome must equal a plain run that sells in that year,
// whatever horizon the inputs hold. The row with year 23 and horizon 8 shows that the calculation
// has to reach past the inputs' own horizon.
void TestMoveYear::oneYearGivesTheFixedYearResult() {
    QFETCH(int, year);
    QFETCH(int, horizon);
    QFETCH(double, rent);
    RentBuyInputs in = resetInputs();
    in.CurrentRent = rent;
    in.YearsUntilSell = horizon;
    const std::optional<MoveYearOutcome> out = netWorthMoveOutcome(in, withMove(year, year, year));
    // A failed check leaves the function here, so the dereferences below never touch an empty
    // optional.
    QVERIFY(out);
    RentBuyInputs fixed = in;
    fixed.YearsUntilSell = year;
    const NetWorthResult r = netWorth(fixed, NetWorthAssumptions{});
    QCOMPARE(out->ExpectedAdvantage, r.Advantage);
    QCOMPARE(out->ChanceBuyingAhead, r.Advantage > 0 ? 1.0 : 0.0);
    // The earliest and latest years left at 0 are the most likely one.
    QCOMPARE(netWorthMoveOutcome(in, withMove(0, year, 0))->ExpectedAdvantage, r.Advantage);
}

// Builds the expectation the slow way, with one full run per selling year from 2 to 11, and checks
// that the single call gives the same. The horizon of 6 lies inside the range, so some years come
// before it and some after.
void TestMoveYear::expectationOverSeparateHorizons() {
    RentBuyInputs in = resetInputs();
    in.CurrentRent = 850;
    in.YearsUntilSell = 6;
    const NetWorthAssumptions a = withMove(2, 5, 11);
    const std::vector<double> p = moveYearProbabilities({2, 5, 11});
    double expected = 0;
    double chance = 0;
    for (int32_t y = 2; y <= 11; ++y) {
        RentBuyInputs sold = in;
        sold.YearsUntilSell = y;
        const double advantage = netWorth(sold, a).Advantage;
        expected += p[std::size_t(y - 2)] * advantage;
        chance += advantage > 0 ? p[std::size_t(y - 2)] : 0.0;
    }
    const std::optional<MoveYearOutcome> out = netWorthMoveOutcome(in, a);
    QVERIFY(out);
    QCOMPARE(cents(out->ExpectedAdvantage), cents(expected));
    QCOMPARE(out->ChanceBuyingAhead, chance);
    // The same from a result whose rows already reach the latest year.
    RentBuyInputs longer = in;
    // One year more than the latest move year, so the result holds a year that must get no weight.
    // The same inputs go into the call below, to match the result handed over.
    longer.YearsUntilSell = 12;
    const NetWorthResult r = netWorth(longer, a);
    QCOMPARE(cents(netWorthMoveOutcome(longer, a, &r)->ExpectedAdvantage), cents(expected));
}

void TestMoveYear::offWithoutAMostLikelyYear() {
    // The earliest and latest years mean nothing, and are not checked against each other,
    // until the most likely year is set.
    const NetWorthAssumptions a = withMove(9, 0, 3);
    QVERIFY(!moveYearDistribution(a));
    QVERIFY(validate(a).empty());
    QVERIFY(!netWorthMoveOutcome(resetInputs(), a));
    QCOMPARE(yearsWithMove(resetInputs(), a), resetInputs().YearsUntilSell);
    QCOMPARE(yearsWithMove(resetInputs(), withMove(0, 3, 40)), 40);
}

void TestMoveYear::problems_data() {
    QTest::addColumn<int>("earliest");
    QTest::addColumn<int>("mostLikely");
    QTest::addColumn<int>("latest");
    QTest::addColumn<ExpectedProblem>("expected");
    using A = NetWorthAssumptions;
    using K = InputProblemKind;
    // The upper limit for a latest year that is too early: only the lower limit, the most likely
    // year, was broken.
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("earliest after the most likely")
        << 6 << 5 << 9
        << ExpectedProblem{
               {&A::MoveYearEarliest, K::LaterThanOther, 6, 0, true, 5, &A::MoveYearMostLikely}};
    QTest::newRow("latest before the most likely")
        << 1 << 5 << 4
        << ExpectedProblem{
               {&A::MoveYearLatest, K::EarlierThanOther, 4, 5, true, inf, &A::MoveYearMostLikely}};
    // The zeros leave the earliest and latest years unset, so the only problem is 1001 against the
    // limit of 1000.
    QTest::newRow("most likely too late")
        << 0 << 1001 << 0
        << ExpectedProblem{{&A::MoveYearMostLikely, K::OutOfRange, 1001, 0, true, 1000, {}}};
    QTest::newRow("negative earliest")
        << -1 << 5 << 0
        << ExpectedProblem{{&A::MoveYearEarliest, K::OutOfRange, -1, 0, true, 1000, {}}};
}

// Exactly one problem is expected per row, so a bad year must not also be reported a second time
// through its neighbours. The last check makes sure that netWorth refuses the same years that
// validate reports.
void TestMoveYear::problems() {
    QFETCH(int, earliest);
    QFETCH(int, mostLikely);
    QFETCH(int, latest);
    QFETCH(ExpectedProblem, expected);
    const std::vector<InputProblem> problems = validate(withMove(earliest, mostLikely, latest));
    QCOMPARE(problems.size(), std::size_t{1});
    const InputProblem& p = problems.front();
    const InputProblem& e = expected.Problem;
    QVERIFY(p.Member == e.Member);
    QCOMPARE(p.Kind, e.Kind);
    QCOMPARE(p.Value, e.Value);
    QCOMPARE(p.Minimum, e.Minimum);
    QCOMPARE(p.MinimumIncluded, e.MinimumIncluded);
    QCOMPARE(p.Maximum, e.Maximum);
    QVERIFY(p.Other == e.Other);
    QVERIFY_THROWS_EXCEPTION(InputRefused,
                             netWorth(resetInputs(), withMove(earliest, mostLikely, latest)));
}

// The draws sit just either side of each step, such as 0.19 and 0.21 around 0.2, and not on it,
// where rounding of the running sum could decide the year.
void TestMoveYear::samplerFollowsTheCumulativeChances() {
    // Cumulative chances 0.2, 0.6, 0.8667, 1 for years 1 to 4.
    const MoveYearSampler sampler({1, 2, 4});
    QCOMPARE(sampler.draw(0.0), 1);
    QCOMPARE(sampler.draw(0.19), 1);
    QCOMPARE(sampler.draw(0.21), 2);
    QCOMPARE(sampler.draw(0.59), 2);
    QCOMPARE(sampler.draw(0.61), 3);
    QCOMPARE(sampler.draw(0.87), 4);
    // The largest double below 1 must still give the last year, even if the running sum of chances
    // ends slightly short of 1.
    QCOMPARE(sampler.draw(std::nextafter(1.0, 0.0)), 4);
    const MoveYearSampler single({7, 7, 7});
    QCOMPARE(single.draw(0.0), 7);
    QCOMPARE(single.draw(0.999), 7);
}

// Supplies a main that creates no application object. The moc output is included after it because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_APPLESS_MAIN(TestMoveYear)
#include "tst_moveyear.moc"
