/*
 * Checks how a net worth bridge is turned into steps and into words. bridgeSteps must give a
 * gapless chain from the classic answer to the net worth answer, bridgeAmountText must name the
 * side of a single amount, and bridgeSentence must sum up the whole bridge. The first and last of
 * these share the figures from sample(). The expected texts rely on the US locale set in
 * initTestCase.
 */
#include "BridgeSteps.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace hw;

namespace {

NetWorthBridge sample() {
    NetWorthBridge b;
    b.Classic = 20329.4;
    b.AllYears = 0;
    b.Shares = {-18918.2, -15213.3, -12000.6, -300.4, 0.0, -20807.1, 4000.0};
    // Summed here so that the bridge closes: the shares add up to -63239.6, and 20329.4 - 63239.6
    // = -42910.2, the $42,910 for renting in the sentence test.
    b.NetWorth = b.Classic + b.AllYears;
    for (double s : b.Shares)
        b.NetWorth += s;
    return b;
}

} // namespace

class TestBridgeSteps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void stepsRunFromTheClassicAnswerToTheFairOne_data();
    void stepsRunFromTheClassicAnswerToTheFairOne();
    void amountsSayTheirSideInWords_data();
    void amountsSayTheirSideInWords();
    void sentenceNamesTheLargestSteps();
    void sentenceWithoutStepsOfADollar();
};

void TestBridgeSteps::stepsRunFromTheClassicAnswerToTheFairOne_data() {
    QTest::addColumn<bool>("pastTerm");
    QTest::newRow("within the term") << false;
    QTest::newRow("past the term") << true;
}

void TestBridgeSteps::stepsRunFromTheClassicAnswerToTheFairOne() {
    QFETCH(bool, pastTerm);
    NetWorthBridge b = sample();
    // The same 5000 goes into the part and the total, or the last step would no longer meet the
    // answer.
    if (pastTerm) {
        b.AllYears = 5000;
        b.NetWorth += 5000;
    }
    const std::vector<BridgeStep> steps = bridgeSteps(b, pastTerm);
    // The classic answer, seven shares and the net worth answer make nine; past the term the step
    // for all years makes ten.
    QCOMPARE(steps.size(), std::size_t(pastTerm ? 10 : 9));
    QVERIFY(steps.front().kind == BridgeStep::Kind::Classic);
    QCOMPARE(steps.front().before, 0.0);
    QCOMPARE(steps.front().after, b.Classic);
    QVERIFY(steps.back().kind == BridgeStep::Kind::NetWorth);
    QCOMPARE(steps.back().after, b.NetWorth);
    // Each step starts where the one before ended, in the fixed order of the factors.
    int share = 0;
    // The two totals at the ends are left out. Shares must come in the order of the enum, while
    // the one other step is known by its 5000.
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
        QCOMPARE(steps[i].before, steps[i - 1].after);
        QCOMPARE(steps[i].after, steps[i].before + steps[i].amount);
        if (steps[i].kind == BridgeStep::Kind::Share)
            QVERIFY(*steps[i].factor == NetWorthFactor(share++));
        else
            QCOMPARE(steps[i].amount, 5000.0);
    }
    QCOMPARE(share, NetWorthFactorCount);
    // A small tolerance, because adding the steps one by one may round differently.
    QVERIFY(std::fabs(steps[steps.size() - 2].after - b.NetWorth) < 1e-6);
}

void TestBridgeSteps::amountsSayTheirSideInWords_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");
    const int share = int(BridgeStep::Kind::Share);
    const int total = int(BridgeStep::Kind::NetWorth);
    QTest::newRow("towards buying") << share << 1234.5 << QStringLiteral("+$1,235, towards buying");
    QTest::newRow("towards renting")
        << share << -98221.2 << QStringLiteral("\u2212$98,221, towards renting");
    // Amounts that round to zero dollars lose their side: a share reads "none", a total "level".
    QTest::newRow("under half a dollar") << share << -0.4 << QStringLiteral("none");
    QTest::newRow("buying ahead") << total << 46603.64 << QStringLiteral("buying ahead by $46,604");
    QTest::newRow("renting ahead")
        << total << -46603.64 << QStringLiteral("renting ahead by $46,604");
    QTest::newRow("level") << total << 0.2 << QStringLiteral("level");
}

void TestBridgeSteps::amountsSayTheirSideInWords() {
    QFETCH(int, kind);
    QFETCH(double, amount);
    QFETCH(QString, expected);
    BridgeStep step;
    step.kind = BridgeStep::Kind(kind);
    step.amount = amount;
    QCOMPARE(bridgeAmountText(step), expected);
}

// The three largest shares by size are named, largest first. The fourth, 12000.6, is left out,
// hence "Most of the difference".
void TestBridgeSteps::sentenceNamesTheLargestSteps() {
    QCOMPARE(bridgeSentence(sample(), false),
             QStringLiteral("The classic comparison counts costs only and says buying saves "
                            "$20,329; counting what each household would own, renting comes out "
                            "$42,910 ahead. Most of the difference is the tax saving after the "
                            "standard deduction ($20,807 towards renting), what invested money "
                            "earns ($18,918 towards renting) and the costs of buying and selling "
                            "($15,213 towards renting)."));
}

// A share of 0.3 rounds to no dollars, so at first no step is named. With 2500 added, -500 + 0.3 +
// 2500 = 2000.3 turns the answer to buying, and the one step worth naming is called the whole
// difference.
void TestBridgeSteps::sentenceWithoutStepsOfADollar() {
    NetWorthBridge b;
    b.Classic = -500;
    b.Shares = {0.3, 0, 0, 0, 0, 0, 0};
    b.NetWorth = -499.7;
    QCOMPARE(bridgeSentence(b, false),
             QStringLiteral("The classic comparison counts costs only and says renting saves "
                            "$500; counting what each household would own, renting comes out "
                            "$500 ahead."));
    b.Shares[std::size_t(NetWorthFactor::GainsTax)] = 2500;
    b.NetWorth = 2000.3;
    QCOMPARE(bridgeSentence(b, false),
             QStringLiteral("The classic comparison counts costs only and says renting saves "
                            "$500; counting what each household would own, buying comes out "
                            "$2,000 ahead. The difference is tax on gains ($2,500 towards "
                            "buying)."));
}

QTEST_MAIN(TestBridgeSteps)
#include "tst_bridgesteps.moc"
