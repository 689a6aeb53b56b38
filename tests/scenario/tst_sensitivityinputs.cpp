// The sensitivity engines name their inputs by enum; the catalogue's entries give the keys the
// command line writes and the captions the windows show.

#include "SensitivityInputs.h"

#include <QTest>

using namespace hw;

class TestSensitivityInputs : public QObject {
    Q_OBJECT

private slots:
    void tornadoKeys_data() {
        QTest::addColumn<TornadoInput>("input");
        QTest::addColumn<QString>("key");
        using enum TornadoInput;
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
        for (const auto& [input, key] : rows)
            QTest::newRow(key) << input << QString::fromLatin1(key);
    }
    void tornadoKeys() {
        QFETCH(TornadoInput, input);
        QFETCH(QString, key);
        QCOMPARE(QString::fromLatin1(inputKey(input)), key);
        QCOMPARE(findInput(key), &inputOf(input));
    }

    void flipKeys_data() {
        QTest::addColumn<FlipInput>("input");
        QTest::addColumn<QString>("key");
        using enum FlipInput;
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
        QCOMPARE(QString::fromLatin1(inputHolding(&NetWorthAssumptions::Maintenance).Key),
                 QStringLiteral("Maintenance"));
        QCOMPARE(QString::fromLatin1(inputHolding(&RentBuyInputs::PropertyTaxRate).Key),
                 QStringLiteral("PropertyTaxRate"));
    }
};

QTEST_GUILESS_MAIN(TestSensitivityInputs)
#include "tst_sensitivityinputs.moc"
