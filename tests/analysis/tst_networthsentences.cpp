// The net-worth answer in words: money as the fields show it, the headline and break-even rent
// in each of their forms, and the line that explains a disagreement with the classic verdict.

#include "MoveYearSentences.h"
#include "NetWorthSentences.h"
#include "Translations.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace hw;

Q_DECLARE_METATYPE(hw::NetWorthVerdict)
Q_DECLARE_METATYPE(hw::RentBuyVerdict)

namespace {

NetWorthResult resultOf(double advantage, NetWorthVerdict verdict, std::optional<double> rent) {
    NetWorthResult r;
    r.Advantage = advantage;
    r.Verdict = verdict;
    r.BreakEvenRent = rent;
    return r;
}

} // namespace

class TestNetWorthSentences : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QLocale::setDefault(QLocale::c());
        Translations::install(QLocale::c());
    }

    void money_data();
    void money();
    void headline_data();
    void headline();
    void workedExample();
    void uncertainMove_data();
    void uncertainMove();
    void contrast_data();
    void contrast();
    void effectsAreEachCostTakenOutAlone();
    void spanishSentencesAreWholeSentences();
};

void TestNetWorthSentences::money_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << "C" << 0.0 << 2 << "$0.00";
    QTest::newRow("grouped although C omits separators") << "C" << 46603.6412 << 2 << "$46,603.64";
    QTest::newRow("minus before the sign") << "C" << -1234.567 << 2 << "-$1,234.57";
    QTest::newRow("less than a cent below zero is zero") << "C" << -0.004 << 2 << "$0.00";
    QTest::newRow("beyond the field's mask") << "C" << 1e9 << 2 << "$1,000,000,000.00";
    QTest::newRow("whole dollars for axis labels") << "C" << 250000.0 << 0 << "$250,000";
    QTest::newRow("locale's separators, the dollar sign") << "de_DE" << 1234.5 << 2 << "$1.234,50";
}

void TestNetWorthSentences::money() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(formatMoney(value, QLocale(locale), decimals), expected);
}

void TestNetWorthSentences::headline_data() {
    QTest::addColumn<double>("advantage");
    QTest::addColumn<hw::NetWorthVerdict>("verdict");
    QTest::addColumn<double>("rent"); // below 0: none
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("rentSentence");

    QTest::newRow("renting ahead") << -46603.64 << NetWorthVerdict::RentingAhead << 1132.68 << 8
                                   << "After 8 years, renting leaves you $46,604 better off."
                                   << "Buying comes out ahead at a rent above $1,133 a month.";
    QTest::newRow("buying ahead") << 12345.5 << NetWorthVerdict::BuyingAhead << 610.0 << 15
                                  << "After 15 years, buying leaves you $12,346 better off."
                                  << "Renting comes out ahead at a rent below $610 a month.";
    QTest::newRow("toss-up") << 0.004 << NetWorthVerdict::TossUp << 750.0 << 8
                             << "After 8 years, buying and renting leave you equally well off."
                             << "Buying comes out ahead at a rent above $750 a month.";
    QTest::newRow("one year") << -10.0 << NetWorthVerdict::RentingAhead << 800.0 << 1
                              << "After 1 year, renting leaves you $10 better off."
                              << "Buying comes out ahead at a rent above $800 a month.";
    QTest::newRow("buying ahead at any rent")
        << 5000.0 << NetWorthVerdict::BuyingAhead << -1.0 << 30
        << "After 30 years, buying leaves you $5,000 better off."
        << "Buying comes out ahead at any rent.";
    QTest::newRow("no rent brings buying level")
        << -5000.0 << NetWorthVerdict::RentingAhead << -1.0 << 3
        << "After 3 years, renting leaves you $5,000 better off."
        << "Buying does not come out ahead at any rent.";
}

void TestNetWorthSentences::headline() {
    QFETCH(double, advantage);
    QFETCH(hw::NetWorthVerdict, verdict);
    QFETCH(double, rent);
    QFETCH(int, years);
    const NetWorthResult r =
        resultOf(advantage, verdict, rent < 0 ? std::nullopt : std::optional<double>(rent));
    QTEST(netWorthHeadline(r, years), "headline");
    QTEST(breakEvenRentSentence(r), "rentSentence");
}

// The uncertain move's sentence rounds as the headline above it does.
void TestNetWorthSentences::uncertainMove_data() {
    QTest::addColumn<int>("earliest");
    QTest::addColumn<int>("mostLikely");
    QTest::addColumn<int>("latest");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("chance");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("buying ahead")
        << 3 << 10 << 25 << 2285.15 << 0.625
        << "If you move between year 3 and year 25, most likely in year 10, buying is expected "
           "to be ahead by $2,285, and comes out ahead with a chance of 62.5 %.";
    QTest::newRow("renting ahead, half a dollar up")
        << 2 << 5 << 9 << -46603.5 << 0.25
        << "If you move between year 2 and year 9, most likely in year 5, renting is expected "
           "to be ahead by $46,604, and buying comes out ahead with a chance of 25.0 %.";
    QTest::newRow("one year")
        << 6 << 6 << 6 << 999.49 << 1.0
        << "If you move in year 6, buying is expected to be ahead by $999, and comes out ahead "
           "with a chance of 100.0 %.";
}

void TestNetWorthSentences::uncertainMove() {
    QFETCH(int, earliest);
    QFETCH(int, mostLikely);
    QFETCH(int, latest);
    QFETCH(double, expected);
    QFETCH(double, chance);
    QTEST(moveYearSentence({earliest, mostLikely, latest}, {expected, chance}), "sentence");
    // The simulation's sentence over the same years rounds its mean alike: no cents after it.
    const QString rounded = formatMoney(std::abs(expected), QLocale::c(), 0);
    const QRegularExpression whole(QRegularExpression::escape(rounded) + "(?![0-9]|\\.[0-9])");
    const QString simulated =
        simulatedMoveSentence({earliest, mostLikely, latest}, {chance, expected, 0, 0, 0});
    QVERIFY2(whole.match(simulated).hasMatch(), qPrintable(simulated));
}

void TestNetWorthSentences::workedExample() {
    const RentBuyInputs in = resetInputs();
    const NetWorthResult r = netWorth(in, NetWorthAssumptions{});
    QCOMPARE(netWorthHeadline(r, in.YearsUntilSell),
             QStringLiteral("After 8 years, renting leaves you $46,604 better off."));
    QCOMPARE(breakEvenRentSentence(r),
             QStringLiteral("Buying comes out ahead at a rent above $1,133 a month."));

    const RentBuyResults classic = compareRentBuy(in);
    QCOMPARE(classic.Verdict, RentBuyVerdict::BuyingSaves);
    const QString line =
        classicContrastSentence(classic.Verdict, classic.YearsCompared, r, in.YearsUntilSell,
                                fairCostEffects(in, NetWorthAssumptions{}, r.Advantage));
    QVERIFY2(line.startsWith(QStringLiteral(
                 "The classic comparison says BUYING saves money because it leaves out ")),
             qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("the costs of buying and selling ($")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("what the down payment would have earned ($")),
             qPrintable(line));
}

void TestNetWorthSentences::contrast_data() {
    QTest::addColumn<hw::RentBuyVerdict>("classic");
    QTest::addColumn<int>("classicYears");
    QTest::addColumn<hw::NetWorthVerdict>("verdict");
    QTest::addColumn<QString>("expected");

    QTest::newRow("agreeing verdicts say nothing")
        << RentBuyVerdict::RentingSaves << 8 << NetWorthVerdict::RentingAhead << QString();
    QTest::newRow("costs of buying tip it to renting, largest first")
        << RentBuyVerdict::BuyingSaves << 8 << NetWorthVerdict::RentingAhead
        << "The classic comparison says BUYING saves money because it leaves out the costs of "
           "buying and selling ($300.00), what the down payment would have earned ($100.00) and "
           "upkeep ($50.00).";
    QTest::newRow("a toss-up leaning to renting")
        << RentBuyVerdict::TossUp << 8 << NetWorthVerdict::RentingAhead
        << "The classic comparison calls it a toss-up because it leaves out the costs of buying "
           "and selling ($300.00), what the down payment would have earned ($100.00) and upkeep "
           "($50.00).";
    QTest::newRow("what counts for buying")
        << RentBuyVerdict::RentingSaves << 8 << NetWorthVerdict::BuyingAhead
        << "The classic comparison says RENTING saves money because it leaves out renter's "
           "insurance ($20.00).";
    QTest::newRow("a shorter classic period is said too")
        << RentBuyVerdict::RentingSaves << 5 << NetWorthVerdict::BuyingAhead
        << "The classic comparison says RENTING saves money because it leaves out renter's "
           "insurance ($20.00), and it covers only 5 years, the loan's term.";
}

void TestNetWorthSentences::contrast() {
    QFETCH(hw::RentBuyVerdict, classic);
    QFETCH(int, classicYears);
    QFETCH(hw::NetWorthVerdict, verdict);
    const std::vector<FairCostEffect> effects = {
        {FairCostEffect::InvestmentReturn, -100},
        {FairCostEffect::BuyingAndSellingCosts, -300},
        {FairCostEffect::Maintenance, -50},
        {FairCostEffect::AssociationFees, -0.001}, // less than a cent: not worth naming
        {FairCostEffect::MortgageInsurance, -10},  // fourth largest: left out
        {FairCostEffect::RentersInsurance, 20},
    };
    const NetWorthResult r =
        resultOf(verdict == NetWorthVerdict::BuyingAhead ? 1 : -1, verdict, std::nullopt);
    QTEST(classicContrastSentence(classic, classicYears, r, 8, effects), "expected");
}

void TestNetWorthSentences::effectsAreEachCostTakenOutAlone() {
    RentBuyInputs in = resetInputs();
    in.DownPaymentPercentage = 10; // so that mortgage insurance is due
    NetWorthAssumptions a;
    a.MonthlyHOA = 150;
    a.RentersInsurance = 240;
    const double advantage = netWorth(in, a).Advantage;
    const std::vector<FairCostEffect> effects = fairCostEffects(in, a, advantage);
    QCOMPARE(effects.size(), size_t(8));

    const auto effectOf = [&](FairCostEffect::Kind kind) {
        for (const FairCostEffect& e : effects) {
            if (e.kind == kind)
                return e.effect;
        }
        return std::nan("");
    };
    NetWorthAssumptions noFees = a;
    noFees.MonthlyHOA = 0;
    QCOMPARE(effectOf(FairCostEffect::AssociationFees), advantage - netWorth(in, noFees).Advantage);
    NetWorthAssumptions noCosts = a;
    noCosts.BuyingCosts = 0;
    noCosts.SellingCosts = 0;
    QCOMPARE(effectOf(FairCostEffect::BuyingAndSellingCosts),
             advantage - netWorth(in, noCosts).Advantage);
    // Costs of owning count against buying, the renter's costs for it.
    QVERIFY(effectOf(FairCostEffect::AssociationFees) < 0);
    QVERIFY(effectOf(FairCostEffect::Maintenance) < 0);
    QVERIFY(effectOf(FairCostEffect::MortgageInsurance) < 0);
    QVERIFY(effectOf(FairCostEffect::StandardDeduction) <= 0);
    QVERIFY(effectOf(FairCostEffect::RentersInsurance) > 0);
}

void TestNetWorthSentences::spanishSentencesAreWholeSentences() {
    // Each sentence is translated whole, its figures in the Spanish places.
    QCOMPARE(Translations::install(QLocale(QStringLiteral("es_ES"))), QStringLiteral("es"));
    const QLocale spain(QStringLiteral("es_ES"));
    QCOMPARE(netWorthHeadline(resultOf(-46603.64, NetWorthVerdict::RentingAhead, std::nullopt), 8,
                              spain),
             QStringLiteral("Al cabo de 8 años, alquilar le deja $46.604 más rico."));
    QCOMPARE(netWorthHeadline(resultOf(0, NetWorthVerdict::TossUp, 1000), 1, spain),
             QStringLiteral("Al cabo de 1 año, comprar y alquilar le dejan igual de bien."));
    QCOMPARE(breakEvenRentSentence(resultOf(-5, NetWorthVerdict::RentingAhead, 1132.68), spain),
             QStringLiteral("Comprar sale ganando con un alquiler superior a $1.133 al mes."));
    QCOMPARE(classicContrastSentence(
                 RentBuyVerdict::RentingSaves, 5,
                 resultOf(1, NetWorthVerdict::BuyingAhead, std::nullopt), 8,
                 {{FairCostEffect::RentersInsurance, 20}, {FairCostEffect::Maintenance, 30}},
                 spain),
             QStringLiteral("La comparación clásica dice que ALQUILAR ahorra dinero porque deja "
                            "fuera el mantenimiento ($30,00) y el seguro del inquilino ($20,00), "
                            "y solo abarca 5 años, el plazo del préstamo."));
}

QTEST_GUILESS_MAIN(TestNetWorthSentences)
#include "tst_networthsentences.moc"
