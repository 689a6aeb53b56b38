// The sensitivity and uncertainty answers in words: flip points of every input on either side,
// negative rates, no flip point within or beside the range, the shortest stay, the tornado's
// values, the verdict tiers at and beside their boundaries, and the chance beside the answer at
// the fixed rates.

#include "SensitivitySentences.h"

#include <QTest>

#include <optional>

using namespace hw;

// QFETCH reads its columns out of QVariant, which can hold these types only once they are declared
// as metatypes. The macro has to stand at global scope, hence the full hw:: names.
Q_DECLARE_METATYPE(hw::FlipInput)
Q_DECLARE_METATYPE(hw::ChanceTier)
Q_DECLARE_METATYPE(std::optional<hw::FlipPoint>)
Q_DECLARE_METATYPE(std::optional<int32_t>)
Q_DECLARE_METATYPE(std::optional<double>)

class SensitivitySentencesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before the first test. The sentences built without a locale argument are expected with
    // C figures such as 3.214 and $1,133, so the machine's own settings must not reach them.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The flip column holds the value at which the answer changes and whether buying is ahead
    // above it (true) or below it (false). An empty flip means that no value in the range changes
    // the answer; buyingAheadNow then supplies the side named as ahead throughout.
    void flipPoint_data() {
        QTest::addColumn<FlipInput>("input");
        QTest::addColumn<std::optional<FlipPoint>>("flip");
        QTest::addColumn<double>("current");
        QTest::addColumn<bool>("buyingAheadNow");
        QTest::addColumn<QString>("expected");

        const auto at = [](double value, bool above) {
            return std::optional<FlipPoint>(FlipPoint{value, above});
        };
        const std::optional<FlipPoint> none;
        QTest::newRow("appreciation, buying ahead above")
            << FlipInput::HomeAppreciationPercentage << at(3.214, true) << 2.0 << false
            << "Buying comes out ahead if homes gain more than 3.214 % a year.";
        QTest::newRow("appreciation, buying ahead below")
            << FlipInput::HomeAppreciationPercentage << at(1.5, false) << 2.0 << false
            << "Buying comes out ahead if homes gain less than 1.5 % a year.";
        // A negative rate is worded as a loss, which drops the sign and turns the comparison
        // round: gaining more than -1.25 % is losing less than 1.25 %.
        QTest::newRow("appreciation, negative flip point")
            << FlipInput::HomeAppreciationPercentage << at(-1.25, true) << 2.0 << true
            << "Buying comes out ahead if homes lose less than 1.25 % a year.";
        // Zero counts as a gain, so the wording changes only below it.
        QTest::newRow("appreciation, zero flip point")
            << FlipInput::HomeAppreciationPercentage << at(0, true) << 2.0 << true
            << "Buying comes out ahead if homes gain more than 0 % a year.";
        QTest::newRow("return, buying ahead below")
            << FlipInput::InvestmentReturn << at(2.75, false) << 5.0 << false
            << "Buying comes out ahead if investments return less than 2.75 % a year.";
        // The opposite direction of the same rule: returning less than -3 % is losing more than 3
        // %.
        QTest::newRow("return, negative flip point")
            << FlipInput::InvestmentReturn << at(-3, false) << 5.0 << false
            << "Buying comes out ahead if investments lose more than 3 % a year.";
        // Amounts of money in a flip point sentence are rounded to whole dollars, 1132.68 to
        // $1,133, while rates keep their decimals.
        QTest::newRow("rent, buying ahead above")
            << FlipInput::CurrentRent << at(1132.68, true) << 855.0 << false
            << "Buying comes out ahead if the rent is more than $1,133 a month.";
        QTest::newRow("interest, buying ahead below")
            << FlipInput::InterestRate << at(4.125, false) << 6.5 << false
            << "Buying comes out ahead if the mortgage rate is less than 4.125 %.";
        // An exact half rounds up: 1115000.5 gives $1,115,001, where rounding to the even
        // neighbour would give $1,115,000.
        QTest::newRow("price, buying ahead below")
            << FlipInput::PurchasePrice << at(1115000.5, false) << 1350000.0 << false
            << "Buying comes out ahead if the home costs less than $1,115,001.";
        QTest::newRow("appreciation, none, renting ahead throughout")
            << FlipInput::HomeAppreciationPercentage << none << 2.0 << false
            << "No home appreciation from -10 % to 20 % a year flips the answer: renting comes "
               "out ahead throughout.";
        QTest::newRow("return, none, buying ahead throughout")
            << FlipInput::InvestmentReturn << none << 5.0 << true
            << "No investment return from -10 % to 20 % a year flips the answer: buying comes out "
               "ahead throughout.";
        // The rent's range runs from 0 to 100 times the current rent: 855 * 100 = 85,500.
        QTest::newRow("rent, none")
            << FlipInput::CurrentRent << none << 855.0 << true
            << "No rent from $0.00 to $85,500.00 a month flips the answer: buying comes out ahead "
               "throughout.";
        // The price's range runs from a hundredth of the current price to ten times it: 135,000 /
        // 100 = 1,350 and 135,000 * 10 = 1,350,000. Its lower end is above 0, unlike the rent's.
        QTest::newRow("price, none")
            << FlipInput::PurchasePrice << none << 135000.0 << false
            << "No price from $1,350.00 to $1,350,000.00 flips the answer: renting comes out "
               "ahead throughout.";
        QTest::newRow("income, buying ahead above")
            << FlipInput::HouseholdIncome << at(85250.5, true) << 120000.0 << false
            << "Buying comes out ahead if the household earns more than $85,251 in year 1.";
        // flipPoint() doesn't copy this row's current income into the assumptions, so the upper
        // end of $1,200,000.00 comes from the income in a default NetWorthAssumptions. Changing
        // that default can change this text.
        QTest::newRow("income, none")
            << FlipInput::HouseholdIncome << none << 120000.0 << true
            << "No household income from $0.00 to $1,200,000.00 flips the answer: buying comes "
               "out ahead throughout.";
        // The current rate of 30 % lies outside the range of 0 % to 25 %, so today's answer says
        // nothing about the side ahead within it. The sentence therefore leaves out the part about
        // who is ahead throughout.
        QTest::newRow("interest, none, current rate outside the range")
            << FlipInput::InterestRate << none << 30.0 << false
            << "No mortgage rate from 0 % to 25 % flips the answer.";
    }
    void flipPoint() {
        QFETCH(FlipInput, input);
        QFETCH(std::optional<FlipPoint>, flip);
        QFETCH(double, current);
        QFETCH(bool, buyingAheadNow);
        QFETCH(QString, expected);
        RentBuyInputs in = resetInputs();
        // The ranges of rent and price are multiples of the current value, so the row's value has
        // to be in the inputs before flipRange() reads them. The rates need no copy: their rows
        // expect fixed ends, -10 % to 20 % or 0 % to 25 %.
        switch (input) {
        case FlipInput::CurrentRent:
            in.CurrentRent = current;
            break;
        case FlipInput::PurchasePrice:
            in.PurchasePrice = current;
            break;
        default:
            break;
        }
        const FlipRange range = flipRange(input, in, NetWorthAssumptions{});
        QCOMPARE(flipPointSentence(input, flip, range, current, buyingAheadNow), expected);
    }

    // An empty optional stands for no stay within 50 years that puts buying ahead. The row for one
    // year guards the singular "year".
    void minimumYears_data() {
        QTest::addColumn<std::optional<int32_t>>("years");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fourteen") << std::optional<int32_t>(14)
                                  << "Buying comes out ahead if you stay at least 14 years.";
        QTest::newRow("one") << std::optional<int32_t>(1)
                             << "Buying comes out ahead if you stay at least 1 year.";
        QTest::newRow("none") << std::optional<int32_t>()
                              << "Buying is still behind after 50 years, so no stay of up to 50 "
                                 "years flips the answer.";
    }
    void minimumYears() {
        QFETCH(std::optional<int32_t>, years);
        QFETCH(QString, expected);
        QCOMPARE(minimumYearsSentence(years), expected);
    }

    // The sign of the advantage picks the side: above zero buying is ahead, below zero renting.
    // The amount is then shown without its sign, in whole dollars, so -46603.64 reads as renting
    // ahead by $46,604.
    void advantage_data() {
        QTest::addColumn<double>("advantage");
        QTest::addColumn<int>("years");
        QTest::addColumn<QString>("expected");
        QTest::newRow("renting ahead")
            << -46603.64 << 8 << "After 8 years, renting is ahead by $46,604.";
        // A half dollar rounds up here as well, 1234.5 to $1,235, and one year takes the singular.
        QTest::newRow("buying ahead, one year")
            << 1234.5 << 1 << "After 1 year, buying is ahead by $1,235.";
        // Less than half a cent counts as no difference. Judged by its sign alone, -0.004 would
        // read as renting being ahead by $0.
        QTest::newRow("within a half cent")
            << -0.004 << 8 << "After 8 years, renting and buying come out even.";
    }
    void advantage() {
        QFETCH(double, advantage);
        QFETCH(int, years);
        QFETCH(QString, expected);
        QCOMPARE(advantageSentence(advantage, years), expected);
    }

    // The key decides the unit of the value: money, percent or years. Both the caption and the
    // value of a row are looked up from the same key.
    void tornadoValue_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        // Cents appear when the amount has them: 769.5 gives $769.50, while the whole 121500 below
        // gives $121,500.
        QTest::newRow("rent with cents") << "CurrentRent" << 769.5 << "Rent"
                                         << "$769.50";
        QTest::newRow("whole price") << "PurchasePrice" << 121500.0 << "Purchase price"
                                     << "$121,500";
        QTest::newRow("rate") << "InterestRate" << 5.5 << "Interest rate"
                              << "5.5 %";
        QTest::newRow("negative rate")
            << "HomeAppreciationPercentage" << -1.0 << "Home appreciation"
            << "-1 %";
        QTest::newRow("years") << "YearsUntilSell" << 11.0 << "Years until sale"
                               << "11 years";
        QTest::newRow("one year") << "YearsUntilSell" << 1.0 << "Years until sale"
                                  << "1 year";
        // A key without an entry of its own falls back to the key itself as caption and to percent
        // as unit.
        QTest::newRow("unknown key") << "Something" << 2.0 << "Something"
                                     << "2 %";
    }
    void tornadoValue() {
        QFETCH(QString, key);
        QFETCH(double, value);
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        QCOMPARE(tornadoCaption(key.toStdString()), caption);
        // Inside this class the plain name means the test slot, which hides the function of the
        // same name, so the hw:: is needed. The same goes for chanceTier(), chanceText() and
        // chanceSentence() below.
        QCOMPARE(hw::tornadoValue(key.toStdString(), value), expected);
    }

    // The lists are compared in order, so this fixes the sequence of tornado()'s rows for the
    // reset inputs as well as their captions. An input added to the tornado without a caption
    // would show up here under its raw key.
    void everyTornadoInputHasACaption() {
        const QStringList expected = {
            "Rent",          "Rent increase",    "Home appreciation", "Investment return",
            "Interest rate", "Years until sale", "Maintenance",       "Selling costs",
            "Property tax",  "Purchase price"};
        QStringList captions;
        for (const TornadoRow& row : tornado(resetInputs(), NetWorthAssumptions{}))
            captions << tornadoCaption(row.Input);
        QCOMPARE(captions, expected);
    }

    // A boundary belongs to the more decided verdict on its side: 0.8 is already very likely for
    // buying and 0.6 more likely, while 0.4 is more likely for renting and 0.2 very likely. Too
    // close to call is what lies strictly between 0.4 and 0.6.
    void chanceTier_data() {
        QTest::addColumn<double>("chance");
        QTest::addColumn<ChanceTier>("tier");
        QTest::addColumn<QString>("text");
        const QString buyingVery = QStringLiteral("Buying very likely comes out ahead");
        const QString buyingMore = QStringLiteral("Buying more likely");
        const QString close = QStringLiteral("Too close to call");
        const QString rentingMore = QStringLiteral("Renting more likely");
        const QString rentingVery = QStringLiteral("Renting very likely comes out ahead");
        QTest::newRow("all paths") << 1.0 << ChanceTier::BuyingVeryLikely << buyingVery;
        QTest::newRow("80 %") << 0.8 << ChanceTier::BuyingVeryLikely << buyingVery;
        // The chance as a count of paths gives it, by division. A boundary reached this way must
        // land in the same tier as the literal 0.8.
        QTest::newRow("8000 of 10000")
            << 8000.0 / 10000.0 << ChanceTier::BuyingVeryLikely << buyingVery;
        QTest::newRow("just under 80 %") << 0.7999 << ChanceTier::BuyingMoreLikely << buyingMore;
        QTest::newRow("60 %") << 0.6 << ChanceTier::BuyingMoreLikely << buyingMore;
        QTest::newRow("3 of 5") << 3.0 / 5.0 << ChanceTier::BuyingMoreLikely << buyingMore;
        QTest::newRow("just under 60 %") << 0.5999 << ChanceTier::TooCloseToCall << close;
        QTest::newRow("50 %") << 0.5 << ChanceTier::TooCloseToCall << close;
        QTest::newRow("just over 40 %") << 0.4001 << ChanceTier::TooCloseToCall << close;
        QTest::newRow("40 %") << 0.4 << ChanceTier::RentingMoreLikely << rentingMore;
        QTest::newRow("just over 20 %") << 0.2001 << ChanceTier::RentingMoreLikely << rentingMore;
        QTest::newRow("20 %") << 0.2 << ChanceTier::RentingVeryLikely << rentingVery;
        QTest::newRow("no path") << 0.0 << ChanceTier::RentingVeryLikely << rentingVery;
    }
    void chanceTier() {
        QFETCH(double, chance);
        QFETCH(ChanceTier, tier);
        QFETCH(QString, text);
        QCOMPARE(hw::chanceTier(chance), tier);
        QCOMPARE(chanceTierText(tier), text);
        // Swapping the sides swaps the verdict.
        const ChanceTier mirrored = hw::chanceTier(1 - chance);
        // This relies on the tiers being numbered 0 to 4 in order of the verdict, with
        // TooCloseToCall as 2 in the middle. For 0.8 the mirrored chance comes out in floating
        // point a hair under 0.2, which still belongs to the outermost tier for renting.
        QCOMPARE(int(mirrored), 4 - int(tier));
    }

    // A share from 0 to 1 becomes a percentage with one decimal, which stays even when it is zero:
    // 0.2346 is 23.46 %, shown as 23.5 %, and 1 is shown as 100.0 %.
    void chanceText_data() {
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("expected");
        QTest::newRow("some") << 0.2346 << "23.5 %";
        QTest::newRow("none") << 0.0 << "0.0 %";
        QTest::newRow("all") << 1.0 << "100.0 %";
    }
    void chanceText() {
        QFETCH(double, share);
        QFETCH(QString, expected);
        QCOMPARE(hw::chanceText(share), expected);
    }

    // The locale is passed in here instead of taken from the default, so that one run can check
    // several. It shapes the figures only; the words stay English in the Spanish rows too.
    void chanceSentence_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("years");
        QTest::addColumn<double>("chance");
        QTest::addColumn<int>("paths");
        QTest::addColumn<std::optional<double>>("fixed");
        QTest::addColumn<QString>("expected");
        const QLocale c = QLocale::c();
        // Shared by the rows with a chance of 0.0428, which is 4.28 % and rounds to 4.3 %.
        const QString reset =
            QStringLiteral("Buying comes out ahead after 8 years in 4.3 % of 10,000 simulated "
                           "futures.");
        QTest::newRow("renting ahead at the fixed rates")
            << c << 8 << 0.0428 << 10000 << std::optional<double>(-46603.64)
            << reset + QStringLiteral(" At the fixed rates renting is ahead by $46,604.");
        QTest::newRow("buying ahead, one year, a million paths")
            << c << 1 << 0.75 << 1000000 << std::optional<double>(1234.5)
            << QStringLiteral("Buying comes out ahead after 1 year in 75.0 % of 1,000,000 "
                              "simulated futures. At the fixed rates buying is ahead by "
                              "$1,235.");
        // The half-cent rule of advantageSentence() holds in this sentence too, here from the
        // positive side.
        QTest::newRow("even within half a cent")
            << c << 8 << 0.0428 << 10000 << std::optional<double>(0.004)
            << reset + QStringLiteral(" At the fixed rates the two come out even.");
        // Without a fixed-rate advantage the second sentence is left out altogether, with no space
        // trailing the first.
        QTest::newRow("no fixed-rate answer")
            << c << 8 << 0.0428 << 10000 << std::optional<double>() << reset;
        // Every count grouped by threes as the money beside it, a million in Spanish too.
        QTest::newRow("English, a million paths")
            << QLocale(QLocale::English, QLocale::UnitedStates) << 1 << 0.75 << 1000000
            << std::optional<double>(1234.5)
            << QStringLiteral("Buying comes out ahead after 1 year in 75.0 % of 1,000,000 "
                              "simulated futures. At the fixed rates buying is ahead by "
                              "$1,235.");
        QTest::newRow("Spanish, a million paths")
            << QLocale(QLocale::Spanish, QLocale::Spain) << 1 << 0.75 << 1000000
            << std::optional<double>(1234.5)
            << QStringLiteral("Buying comes out ahead after 1 year in 75,0 % of 1.000.000 "
                              "simulated futures. At the fixed rates buying is ahead by "
                              "$1.235.");
        // Four digits are the telling case: Spanish number conventions often leave them ungrouped,
        // as 2500, but the count is expected as 2.500.
        QTest::newRow("Spanish, a few thousand paths")
            << QLocale(QLocale::Spanish, QLocale::Spain) << 8 << 0.0428 << 2500
            << std::optional<double>()
            << QStringLiteral("Buying comes out ahead after 8 years in 4,3 % of 2.500 simulated "
                              "futures.");
    }
    void chanceSentence() {
        QFETCH(QLocale, locale);
        QFETCH(int, years);
        QFETCH(double, chance);
        QFETCH(int, paths);
        QFETCH(std::optional<double>, fixed);
        QFETCH(QString, expected);
        QCOMPARE(hw::chanceSentence(years, chance, paths, fixed, locale), expected);
    }

    // The sentence of an input among whole inputs is the one for its flip point, its range and
    // its current value.
    void flipPointAmongInputs_data() {
        QTest::addColumn<FlipInput>("input");
        QTest::newRow("rent") << FlipInput::CurrentRent;
        QTest::newRow("appreciation") << FlipInput::HomeAppreciationPercentage;
        QTest::newRow("return") << FlipInput::InvestmentReturn;
        QTest::newRow("interest") << FlipInput::InterestRate;
        QTest::newRow("price") << FlipInput::PurchasePrice;
    }
    // Compares the two overloads of flipPointSentence(): one finds the flip point, range and
    // current value itself from the whole inputs, the other is handed them one by one.
    void flipPointAmongInputs() {
        QFETCH(FlipInput, input);
        const RentBuyInputs in = resetInputs();
        NetWorthAssumptions assumptions;
        // The investment return lives in the assumptions, not in the inputs. A value set here
        // shows that it is read from the object passed in.
        assumptions.InvestmentReturn = 6.5;
        const SensitivityResult r = sensitivity(in, assumptions);
        // Apart from the 6.5 set above, these are the reset values written out, so a change to
        // resetInputs() has to be followed here. The last branch stands for home appreciation; a
        // data row for another input would need a branch of its own.
        const double current = input == FlipInput::InvestmentReturn ? 6.5
                               : input == FlipInput::CurrentRent    ? 750
                               : input == FlipInput::InterestRate   ? 7
                               : input == FlipInput::PurchasePrice  ? 150000
                                                                    : 1;
        QCOMPARE(flipInputValue(input, in, assumptions), current);
        // The first overload takes the advantage as a number, the second a yes or no. An advantage
        // of exactly 0 counts as buying ahead.
        QCOMPARE(flipPointSentence(input, r.Flip, in, assumptions, r.Advantage),
                 flipPointSentence(input, r.Flip[input], flipRange(input, in, assumptions), current,
                                   r.Advantage >= 0));
    }
};

// Starts a QCoreApplication without a GUI, which is enough for tests on text and numbers. A test
// that creates a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(SensitivitySentencesTest)
#include "tst_sensitivitysentences.moc"
