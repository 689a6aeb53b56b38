// The "what would have to be true" view: its sentences, tornado and map are the engines' own
// figures for the inputs given; the rent's flip point agrees with the net-worth break-even rent;
// a hidden view waits until it is shown; inputs the engine refuses keep the old figures, greyed,
// and say why.

#include "AdvantageMapWidget.h"
#include "ChartStyle.h"
#include "NetWorthSentences.h"
#include "SensitivityInputs.h"
#include "SensitivitySentences.h"
#include "SensitivityView.h"
#include "TornadoChart.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace hw;

namespace {

struct Case {
    RentBuyInputs inputs = resetInputs();
    NetWorthAssumptions assumptions;
};

double currentValue(FlipInput input, const Case& c) {
    switch (input) {
    case FlipInput::CurrentRent:
        return c.inputs.CurrentRent;
    case FlipInput::HomeAppreciationPercentage:
        return c.inputs.HomeAppreciationPercentage;
    case FlipInput::InvestmentReturn:
        return c.assumptions.InvestmentReturn;
    case FlipInput::InterestRate:
        return c.inputs.InterestRate;
    case FlipInput::PurchasePrice:
        return c.inputs.PurchasePrice;
    case FlipInput::HouseholdIncome:
        return c.assumptions.HouseholdIncome;
    }
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Case)

class SensitivityViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void figuresAreTheEngines_data() {
        QTest::addColumn<Case>("c");
        QTest::newRow("reset values") << Case{};
        Case buying;
        buying.inputs.YearsUntilSell = 30;
        buying.inputs.HomeAppreciationPercentage = 4;
        QTest::newRow("thirty years, buying ahead") << buying;
        Case oneYear;
        oneYear.inputs.YearsUntilSell = 1;
        QTest::newRow("one year") << oneYear;
        Case federal;
        federal.assumptions.TaxModel = TaxModel::Federal;
        QTest::newRow("federal taxes") << federal;
    }
    void figuresAreTheEngines() {
        QFETCH(Case, c);
        SensitivityView view;
        view.resize(1000, 700);
        view.show();
        QSignalSpy refreshed(&view, &SensitivityView::refreshed);
        view.setInputs(c.inputs, c.assumptions);
        QCOMPARE(refreshed.count(), 1);
        QVERIFY(view.isCurrent());
        QVERIFY(view.statusText().isEmpty());

        const SensitivityResult expected = sensitivity(c.inputs, c.assumptions);
        QVERIFY(view.result().has_value());
        QCOMPARE(view.result()->Advantage, expected.Advantage);
        const bool buyingAhead = expected.Advantage >= 0;
        const bool federal = c.assumptions.TaxModel == TaxModel::Federal;
        QCOMPARE(expected.FederalTaxes, federal);
        for (FlipInput input : flipSentenceInputs(federal)) {
            const QString sentence = flipPointSentence(input, expected.Flip[input],
                                                       flipRange(input, c.inputs, c.assumptions),
                                                       currentValue(input, c), buyingAhead);
            QCOMPARE(view.sentence(input), sentence);
            auto* label =
                view.findChild<QLabel*>(QStringLiteral("lblFlip") + QLatin1String(inputKey(input)));
            QVERIFY(label);
            QCOMPARE(label->text(), sentence);
            QVERIFY(label->isVisible());
        }
        // The household's income plays a part only in the Federal tax model.
        auto* income = view.findChild<QLabel*>(QStringLiteral("lblFlipHouseholdIncome"));
        QVERIFY(income);
        QCOMPARE(income->isVisible(), federal);
        QCOMPARE(income->text().isEmpty(), !federal);
        QCOMPARE(view.minimumYearsText(), minimumYearsSentence(expected.Flip.MinimumYears));
        auto* advantage = view.findChild<QLabel*>(QStringLiteral("lblSensitivityAdvantage"));
        QVERIFY(advantage->text().startsWith(
            advantageSentence(expected.Advantage, c.inputs.YearsUntilSell)));

        QCOMPARE(view.tornadoChart()->rowsInOrder().size(), expected.Tornado.size());
        QCOMPARE(view.tornadoChart()->advantage(), expected.Advantage);
        const AdvantageMap map = advantageMap(c.inputs, c.assumptions);
        QCOMPARE(view.advantageMap()->map().Advantage, map.Advantage);
        QCOMPARE(view.advantageMap()->map().Appreciation, map.Appreciation);
        QVERIFY(view.tornadoChart()->isEnabled());
        QVERIFY(view.advantageMap()->isEnabled());
    }

    void rentFlipPointIsTheBreakEvenRent() {
        // Two engines, one answer: the rent at which the advantage is 0.
        SensitivityView view;
        view.show();
        view.setInputs(resetInputs(), NetWorthAssumptions{});
        const NetWorthResult fixed = netWorth(resetInputs(), NetWorthAssumptions{});
        QVERIFY(fixed.BreakEvenRent.has_value());
        QVERIFY(view.result()->Flip.CurrentRent.has_value());
        QVERIFY(std::fabs(view.result()->Flip.CurrentRent->Value - *fixed.BreakEvenRent) <= 0.01);
        QCOMPARE(view.sentence(FlipInput::CurrentRent),
                 QStringLiteral("Buying comes out ahead if the rent is more than %1 a month.")
                     .arg(formatMoney(view.result()->Flip.CurrentRent->Value, QLocale(), 0)));
    }

    // The loan's own inputs get flip points only while they play a part, each in a sentence of
    // its own under the others, and lose it again when they stop.
    void loanInputsInPlayGetSentences() {
        SensitivityView view;
        view.show();
        RentBuyInputs in = resetInputs();
        in.CurrentRent = 1110;
        view.setInputs(in, NetWorthAssumptions{});
        QVERIFY(view.result()->More.empty());
        QVERIFY(view.moreSentences().isEmpty());
        QVERIFY(!view.findChild<QLabel*>(QStringLiteral("lblFlipRefinanceCosts")));

        NetWorthAssumptions refinance;
        refinance.RefinanceYear = 5;
        refinance.RefinanceRate = 6;
        refinance.RefinanceCosts = 3000;
        view.setInputs(in, refinance);
        QCOMPARE(view.result()->More.size(), std::size_t{2});
        const AssumptionFlipPoint& costs = view.result()->More[1];
        QCOMPARE(QLatin1String(costs.Key), QLatin1String("RefinanceCosts"));
        const std::vector<AssumptionFlipPoint> engine =
            assumptionFlipPoints(in, refinance, flipRequests(in, refinance));
        QVERIFY(costs.Point && engine[1].Point);
        QCOMPARE(costs.Point->Value, engine[1].Point->Value);
        auto* label = view.findChild<QLabel*>(QStringLiteral("lblFlipRefinanceCosts"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Refinance costs: buying comes out ahead below %1.")
                                    .arg(formatMoney(costs.Point->Value)));
        QCOMPARE(view.moreSentences().size(), 2);

        view.setInputs(in, NetWorthAssumptions{});
        QVERIFY(view.moreSentences().isEmpty());
        QVERIFY(!view.findChild<QLabel*>(QStringLiteral("lblFlipRefinanceCosts")));
    }

    void hiddenViewWaitsUntilShown() {
        SensitivityView view;
        QSignalSpy refreshed(&view, &SensitivityView::refreshed);
        view.setInputs(resetInputs(), NetWorthAssumptions{});
        QVERIFY(!view.result().has_value());
        QCOMPARE(refreshed.count(), 0);
        RentBuyInputs later = resetInputs();
        later.CurrentRent = 1200;
        view.setInputs(later, NetWorthAssumptions{});
        view.show();
        // Only the latest inputs are worked out, once.
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(view.inputs()->CurrentRent, 1200.0);
        QCOMPARE(view.result()->Advantage, sensitivity(later, NetWorthAssumptions{}).Advantage);
    }

    void refusedInputsKeepTheOldFiguresGreyed_data() {
        QTest::addColumn<Case>("bad");
        QTest::addColumn<QString>("reason");
        Case noYears;
        noYears.inputs.YearsUntilSell = 0;
        QTest::newRow("no years") << noYears
                                  << "Years You Will Own Before Selling must be from 1 to 1000";
        Case badAssumption;
        badAssumption.assumptions.SellingCosts = 150;
        QTest::newRow("selling costs out of range")
            << badAssumption << "Selling costs must be from 0 to 100 (%); it is 150.";
        Case notFinite;
        notFinite.inputs.CurrentRent = std::nan("");
        QTest::newRow("rent not a number") << notFinite << "Current Rent must be a finite number.";
    }
    void refusedInputsKeepTheOldFiguresGreyed() {
        QFETCH(Case, bad);
        QFETCH(QString, reason);
        SensitivityView view;
        view.show();
        view.setInputs(resetInputs(), NetWorthAssumptions{});
        const QString before = view.sentence(FlipInput::HomeAppreciationPercentage);
        QSignalSpy refreshed(&view, &SensitivityView::refreshed);
        view.setInputs(bad.inputs, bad.assumptions);
        QCOMPARE(refreshed.count(), 0);
        QVERIFY(!view.isCurrent());
        QCOMPARE(view.sentence(FlipInput::HomeAppreciationPercentage), before);
        QCOMPARE(view.inputs()->YearsUntilSell, resetInputs().YearsUntilSell);
        QVERIFY(
            view.statusText().startsWith(QLatin1String("These figures are for earlier inputs.")));
        QVERIFY2(view.statusText().contains(reason), qPrintable(view.statusText()));
        QVERIFY(!view.tornadoChart()->isEnabled());
        QVERIFY(!view.advantageMap()->isEnabled());

        // Good inputs again bring everything back.
        view.setInputs(resetInputs(), NetWorthAssumptions{});
        QVERIFY(view.isCurrent());
        QVERIFY(view.statusText().isEmpty());
        QVERIFY(view.tornadoChart()->isEnabled());
    }

    void refusedFirstInputsSayThereAreNoFigures() {
        SensitivityView view;
        view.show();
        RentBuyInputs in = resetInputs();
        in.YearsUntilSell = 0;
        view.setInputs(in, NetWorthAssumptions{});
        QVERIFY(!view.result().has_value());
        QVERIFY(view.statusText().startsWith(QLatin1String("No figures: ")));
        QVERIFY(view.tornadoChart()->rowsInOrder().empty());
        QVERIFY(!view.advantageMap()->hasMap());
    }
};

QTEST_MAIN(SensitivityViewTest)
#include "tst_sensitivityview.moc"
