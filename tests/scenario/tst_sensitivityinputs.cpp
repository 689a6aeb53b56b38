// The sensitivity engines name their inputs by enum; the catalogue's entries give the keys the
// command line writes and the captions the windows show.

#include "SensitivityInputs.h"

#include <QTest>

#include <algorithm>
#include <cstring>

using namespace hw;

// Most tests here come in pairs: the slot ending in _data fills a table, and Qt Test runs the slot
// of the same name once per row, fetching columns by the names given there. The other slots run
// once on values they build themselves. No state lives in the class, so the tests don't depend on
// their order.
class TestSensitivityInputs : public QObject {
    Q_OBJECT

private slots:
    void tornadoKeys_data() {
        QTest::addColumn<TornadoInput>("input");
        QTest::addColumn<QString>("key");
        using enum TornadoInput;
        // The keys are written out by hand, not taken from the catalogue, so a changed key or an
        // enumerator tied to the wrong entry fails here. A new input needs its own row to be
        // covered.
        const std::pair<TornadoInput, const char*> rows[] = {
            {CurrentRent, "CurrentRent"},
            {AnnualRentIncrease, "AnnualRentIncrease"},
            {HomeAppreciationPercentage, "HomeAppreciationPercentage"},
            {InvestmentReturn, "InvestmentReturn"},
            {InterestRate, "InterestRate"},
            {YearsUntilSell, "YearsUntilSell"},
            {Maintenance, "Maintenance"},
            {SellingCosts, "SellingCosts"},
            {PropertyTaxRate, "PropertyTaxRate"},
            {PurchasePrice, "PurchasePrice"},
        };
        // The key doubles as the row name, so a failure report says which input broke.
        for (const auto& [input, key] : rows)
            QTest::newRow(key) << input << QString::fromLatin1(key);
    }
    void tornadoKeys() {
        QFETCH(TornadoInput, input);
        QFETCH(QString, key);
        QCOMPARE(QString::fromLatin1(inputKey(input)), key);
        // Comparing addresses asks for the very same catalogue entry from the text lookup and the
        // enum lookup; an equal copy wouldn't pass.
        QCOMPARE(findInput(key), &inputOf(input));
    }

    void flipKeys_data() {
        QTest::addColumn<FlipInput>("input");
        QTest::addColumn<QString>("key");
        using enum FlipInput;
        // This is a separate enum from the tornado one, though the enumerators listed here share
        // names with it, so its mapping to keys is checked on its own.
        const std::pair<FlipInput, const char*> rows[] = {
            {CurrentRent, "CurrentRent"},
            {HomeAppreciationPercentage, "HomeAppreciationPercentage"},
            {InvestmentReturn, "InvestmentReturn"},
            {InterestRate, "InterestRate"},
            {PurchasePrice, "PurchasePrice"},
        };
        for (const auto& [input, key] : rows)
            QTest::newRow(key) << input << QString::fromLatin1(key);
    }
    void flipKeys() {
        QFETCH(FlipInput, input);
        QFETCH(QString, key);
        QCOMPARE(QString::fromLatin1(inputKey(input)), key);
    }

    // A member whose default is the probe's written value is still found by its own entry.
    void assumptionMembersFindTheirEntries() {
        // The two lookups take pointers to members of different structs, so both the net-worth
        // assumptions and the basic inputs are covered.
        QCOMPARE(QString::fromLatin1(inputHolding(&NetWorthAssumptions::Maintenance).Key),
                 QStringLiteral("Maintenance"));
        QCOMPARE(QString::fromLatin1(inputHolding(&RentBuyInputs::PropertyTaxRate).Key),
                 QStringLiteral("PropertyTaxRate"));
    }

    // Every mark names inputs that exist and numbers that read, on net-worth numbers only.
    void flipMarksRead() {
        for (const InputInfo& info : inputCatalogue()) {
            // A null FlipOff means the entry has no mark. An empty one would still get the group
            // and type checks below, with no conditions to loop over.
            if (!info.FlipOff)
                continue;
            QVERIFY2(info.Group == InputGroup::NetWorth, info.Key);
            // Only the type held by the variant matters here, not its value, so a
            // default-constructed Scenario is enough.
            QVERIFY2(std::holds_alternative<double>(info.Access.Get(Scenario{})), info.Key);
            // A mark is a list of conditions split at blanks, each either a bare number or
            // KEY=NUMBER.
            for (const QString& condition :
                 QString::fromLatin1(info.FlipOff).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // Without a '=' the index is -1, so mid(equals + 1) below starts at 0 and reads
                // the whole condition. With "RefinanceYear=0" the index is 13: the first 13
                // characters are the key and the text from 14 on is the number.
                const qsizetype equals = condition.indexOf(QLatin1Char('='));
                if (equals >= 0)
                    QVERIFY2(findInput(condition.left(equals)), qPrintable(condition));
                bool ok = false;
                condition.mid(equals + 1).toDouble(&ok);
                QVERIFY2(ok, qPrintable(condition));
            }
        }
    }

    // Each row lists the settings to change and the keys that must then be requested, in the order
    // flipRequests returns them.
    void flipPointsInPlay_data() {
        QTest::addColumn<QStringList>("settings"); // KEY=VALUE over the defaults
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("defaults: none") << QStringList() << QStringList();
        QTest::newRow("adjustable rate")
            << QStringList{"RateFixedYears=5"}
            << QStringList{"RateIndex", "RateMargin", "RateCapPeriodic", "RateCapLifetime"};
        QTest::newRow("refinance, its costs still 0")
            << QStringList{"RefinanceYear=4"} << QStringList{"RefinanceRate", "RefinanceCosts"};
        QTest::newRow("own values away from 0")
            << QStringList{"DiscountPoints=1", "ExtraYearlyPayment=500"}
            << QStringList{"DiscountPoints", "ExtraYearlyPayment"};
        QTest::newRow("rent from part of the home")
            << QStringList{"RentalIncome=400"} << QStringList{"RentalIncome", "Vacancy"};
        QTest::newRow("rented out after the move, its rent still 0")
            << QStringList{"AfterMove=RentOut"}
            << QStringList{"RentOutRent", "RentOutVacancy", "RentOutManagementFee",
                           "RentOutUpkeep"};
    }
    void flipPointsInPlay() {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, keys);
        // Every row starts again from the defaults, so its settings alone decide which keys
        // appear.
        Scenario s = defaultScenario();
        for (const QString& setting : settings) {
            const QStringList kv = setting.split(QLatin1Char('='));
            // The lookup result is dereferenced directly, so a row must use an existing key and
            // the form KEY=VALUE.
            QVERIFY(setInputFromText(*findInput(kv[0]), s, kv[1]));
        }
        QStringList requested;
        for (const FlipRequest& r : flipRequests(s))
            requested << QString::fromLatin1(r.Key);
        // The whole lists are compared, so a missing key, an extra one or a different order fails
        // the row.
        QCOMPARE(requested, keys);
    }

    void flipRangesAndSetters() {
        Scenario s = defaultScenario();
        // These settings bring the looked-up inputs into play; without them the requests searched
        // for below would be absent.
        s.NetWorth.RefinanceYear = 3;
        s.NetWorth.RefinanceCosts = 25000;
        s.NetWorth.RateFixedYears = 5;
        s.NetWorth.RateMargin = 2.75;
        s.NetWorth.ExtraMonthlyPayment = 50;
        const std::vector<FlipRequest> requests = flipRequests(s);
        const auto find = [&](const char* key) {
            // The result is dereferenced without a check against end(), so ask only for keys the
            // settings above put in the list. strcmp compares the text, since equal keys may sit
            // at different addresses.
            return *std::find_if(requests.begin(), requests.end(), [key](const FlipRequest& r) {
                return std::strcmp(r.Key, key) == 0;
            });
        };
        const FlipRequest costs = find("RefinanceCosts");
        QCOMPARE(costs.Current, 25000.0);
        QCOMPARE(costs.Range.Low, 0.0);
        // The upper end here is ten times the current value: 25000 gives 250000.
        QCOMPARE(costs.Range.High, 250000.0);
        QCOMPARE(costs.Range.Decimals, 2);
        const FlipRequest margin = find("RateMargin");
        QCOMPARE(margin.Range.Low, 0.0);
        // For this rate the upper end lies 20 above the current value: 2.75 + 20 = 22.75.
        QCOMPARE(margin.Range.High, 22.75);
        QCOMPARE(margin.Range.Decimals, 3);
        // Ten times the current 50 would be only 500, so a small amount still gets a range up to
        // 10000.
        QCOMPARE(find("ExtraMonthlyPayment").Range.High, 10000.0);
        // The setter works on a copy of the assumptions. Reading RefinanceCosts back afterwards
        // shows that setting the margin left this neighbour alone.
        NetWorthAssumptions a = s.NetWorth;
        margin.Set(a, 3.5);
        QCOMPARE(a.RateMargin, 3.5);
        QCOMPARE(a.RefinanceCosts, 25000.0);
    }
};

QTEST_GUILESS_MAIN(TestSensitivityInputs)
#include "tst_sensitivityinputs.moc"
