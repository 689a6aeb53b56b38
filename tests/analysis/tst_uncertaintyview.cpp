// The uncertainty view: with no volatility every path is the fixed-rate answer, so the chance is
// 100 % or 0 % as that answer says; a seeded result is the engine's own; a change of inputs
// cancels the run under way and only the latest inputs' result is shown; settings typed out of
// range are reported and run nothing; the settings round-trip without a signal; a long run shows
// its progress; a hidden view waits.

#include "FanChart.h"
#include "MonteCarloRunner.h"
#include "MoveYearSentences.h"
#include "NumericField.h"
#include "SensitivitySentences.h"
#include "UncertaintyView.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace hw;

namespace {

constexpr int Patience = 60000; // ms; a loaded machine may be slow, a correct one is never stuck

struct Case {
    RentBuyInputs inputs = resetInputs();
    NetWorthAssumptions assumptions;
};

MonteCarloSettings fewPaths(int paths = 400) {
    MonteCarloSettings s;
    s.Paths = paths;
    return s;
}

void typeInto(NumericField* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace

Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(hw::MonteCarloSettings)

class UncertaintyViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void noVolatilityGivesTheFixedAnswer_data() {
        QTest::addColumn<Case>("c");
        QTest::newRow("reset values, renting ahead") << Case{};
        Case buying;
        buying.inputs.YearsUntilSell = 30;
        buying.inputs.HomeAppreciationPercentage = 5;
        QTest::newRow("thirty years, buying ahead") << buying;
        Case oneYear;
        oneYear.inputs.YearsUntilSell = 1;
        QTest::newRow("one year") << oneYear;
    }
    void noVolatilityGivesTheFixedAnswer() {
        QFETCH(Case, c);
        UncertaintyView view;
        view.resize(1000, 650);
        view.show();
        MonteCarloSettings settings = fewPaths(200);
        settings.AppreciationVolatility = 0;
        settings.ReturnVolatility = 0;
        view.setMonteCarloSettings(settings);
        QSignalSpy shown(&view, &UncertaintyView::resultShown);
        view.setInputs(c.inputs, c.assumptions);
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, Patience);

        const NetWorthResult fixed = netWorth(c.inputs, c.assumptions);
        const bool buyingAhead = fixed.Advantage >= 0;
        QVERIFY(view.result().has_value());
        QCOMPARE(view.result()->ChanceBuyingAhead, buyingAhead ? 1.0 : 0.0);
        QCOMPARE(view.verdictText(), buyingAhead
                                         ? QStringLiteral("Buying very likely comes out ahead")
                                         : QStringLiteral("Renting very likely comes out ahead"));
        QVERIFY(view.chanceSentenceText().contains(buyingAhead ? QLatin1String("100.0 %")
                                                               : QLatin1String(" 0.0 %")));
        // Every percentile of every year is that year's fixed-rate advantage.
        const std::vector<MonteCarloYear>& years = view.result()->Years;
        QCOMPARE(years.size(), fixed.Years.size());
        for (std::size_t y = 0; y < years.size(); ++y) {
            const double advantage = fixed.Years[y].NetWorthBuy - fixed.Years[y].NetWorthRent;
            for (double p : {years[y].P10, years[y].P50, years[y].P90})
                QVERIFY(std::fabs(p - advantage) <= 1e-6 * (1 + std::fabs(advantage)));
        }
        QCOMPARE(view.fanChart()->years().size(), years.size());
        QVERIFY(view.isCurrent());
        QVERIFY(view.fanChart()->isEnabled());
    }

    void seededResultIsTheEngines() {
        UncertaintyView view;
        view.show();
        MonteCarloSettings settings = fewPaths(1000);
        settings.Seed = 77;
        view.setMonteCarloSettings(settings);
        QSignalSpy shown(&view, &UncertaintyView::resultShown);
        view.setInputs(resetInputs(), NetWorthAssumptions{});
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, Patience);

        const MonteCarloResult expected =
            *runMonteCarlo(resetInputs(), NetWorthAssumptions{}, settings);
        const MonteCarloResult& got = *view.result();
        QCOMPARE(got.Paths, 1000);
        QCOMPARE(got.Seed, uint64_t(77));
        QCOMPARE(got.ChanceBuyingAhead, expected.ChanceBuyingAhead);
        QCOMPARE(got.Years.size(), expected.Years.size());
        for (std::size_t y = 0; y < got.Years.size(); ++y) {
            QCOMPARE(got.Years[y].P10, expected.Years[y].P10);
            QCOMPARE(got.Years[y].P50, expected.Years[y].P50);
            QCOMPARE(got.Years[y].P90, expected.Years[y].P90);
            QCOMPARE(got.Years[y].ChanceBuyingAhead, expected.Years[y].ChanceBuyingAhead);
        }
        QCOMPARE(view.verdictText(), chanceTierText(chanceTier(expected.ChanceBuyingAhead)));
    }

    // Each future is sold when it moves: the verdict and the first sentence are on those sales.
    void uncertainMoveIsDrawnPerFuture() {
        UncertaintyView view;
        view.show();
        const MonteCarloSettings settings = fewPaths(1000);
        view.setMonteCarloSettings(settings);
        QSignalSpy shown(&view, &UncertaintyView::resultShown);
        NetWorthAssumptions a;
        a.MoveYearEarliest = 4;
        a.MoveYearMostLikely = 9;
        a.MoveYearLatest = 20;
        RentBuyInputs in = resetInputs();
        in.CurrentRent = 1050;
        view.setInputs(in, a);
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, Patience);
        const MonteCarloResult expected = *runMonteCarlo(in, a, settings);
        QVERIFY(expected.Move && view.result()->Move);
        QCOMPARE(view.result()->Move->MeanAdvantage, expected.Move->MeanAdvantage);
        QCOMPARE(view.verdictText(), chanceTierText(chanceTier(expected.Move->ChanceBuyingAhead)));
        QVERIFY(view.chanceSentenceText().startsWith(
            simulatedMoveSentence({4, 9, 20}, *expected.Move) + QLatin1Char(' ')));
        QVERIFY(view.chanceSentenceText().contains(QStringLiteral("simulated futures")));
    }

    void newInputsCancelTheRunUnderWay() {
        UncertaintyView view;
        view.show();
        QSignalSpy shown(&view, &UncertaintyView::resultShown);
        QSignalSpy cancelled(view.runner(), &MonteCarloRunner::runCancelled);

        // A run long enough to be under way when the inputs change.
        RentBuyInputs first = resetInputs();
        first.YearsUntilSell = 30;
        view.setMonteCarloSettings(fewPaths(MaximumPaths));
        view.setInputs(first, NetWorthAssumptions{});
        QVERIFY(view.isRunning());

        RentBuyInputs latest = resetInputs();
        latest.CurrentRent = 1100;
        view.setMonteCarloSettings(fewPaths(500));
        view.setInputs(latest, NetWorthAssumptions{});

        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, Patience);
        QTRY_COMPARE_WITH_TIMEOUT(view.runner()->activeRuns(), 0, Patience);
        // Both earlier runs (the long one, then the short one with the old inputs) stopped at
        // their flags; nothing but the latest result was ever shown.
        QCOMPARE(cancelled.count(), 2);
        for (const QList<QVariant>& arguments : cancelled)
            QCOMPARE(arguments.at(0).toBool(), true);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(view.resultInputs()->CurrentRent, 1100.0);
        QCOMPARE(view.result()->Paths, 500);
        const MonteCarloResult expected =
            *runMonteCarlo(latest, NetWorthAssumptions{}, fewPaths(500));
        QCOMPARE(view.result()->ChanceBuyingAhead, expected.ChanceBuyingAhead);
        QCOMPARE(view.result()->Years.back().P50, expected.Years.back().P50);
        QVERIFY(view.isCurrent());
        QVERIFY(!view.isProgressShown());
    }

    void longRunShowsItsProgress() {
        auto view = std::make_unique<UncertaintyView>();
        view->show();
        RentBuyInputs in = resetInputs();
        in.YearsUntilSell = 40;
        view->setMonteCarloSettings(fewPaths(MaximumPaths));
        view->setInputs(in, NetWorthAssumptions{});
        QVERIFY(!view->isProgressShown());
        QTRY_VERIFY_WITH_TIMEOUT(view->isProgressShown(), Patience);
        QVERIFY(view->statusText().startsWith(QLatin1String("Working out the chances")));
        // Closing the view cancels the run and waits for it.
        view.reset();
    }

    void settingsOutOfRangeRunNothing_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("too few paths") << "Paths"
                                       << "50"
                                       << "Paths must be from 100 to 1000000";
        QTest::newRow("correlation above 1") << "Correlation"
                                             << "1.5"
                                             << "Correlation must be from -1 to 1";
        QTest::newRow("volatility above 100") << "ReturnVolatility"
                                              << "150"
                                              << "Return volatility must be from 0 to 100";
        QTest::newRow("negative seed") << "Seed"
                                       << "-3"
                                       << "Seed must be a whole number from 0 to";
    }
    void settingsOutOfRangeRunNothing() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, message);
        UncertaintyView view;
        view.show();
        view.setMonteCarloSettings(fewPaths());
        QSignalSpy shown(&view, &UncertaintyView::resultShown);
        view.setInputs(resetInputs(), NetWorthAssumptions{});
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, Patience);
        QSignalSpy changed(&view, &UncertaintyView::monteCarloSettingsChanged);

        NumericField* field = view.field(key);
        QVERIFY(field);
        // What is typed on the way may be acceptable ("1" of "150") and runs; the last key is
        // the one that puts the field out of range.
        typeInto(field, text.chopped(1));
        const MonteCarloSettings before = view.monteCarloSettings();
        changed.clear();
        QTest::keyClicks(field, text.right(1));
        QCOMPARE(view.problems().size(), std::size_t(1));
        QCOMPARE(QString::fromLatin1(view.problems().front().Input->Key), key);
        auto* problem =
            view.findChild<QLabel*>(QStringLiteral("lbl") + key + QStringLiteral("Problem"));
        QVERIFY(problem && problem->isVisible());
        QVERIFY2(problem->text().startsWith(message), qPrintable(problem->text()));
        QCOMPARE(view.problems().front().Message, problem->text());
        QVERIFY(!view.isRunning());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(view.monteCarloSettings().Paths, before.Paths);
        QCOMPARE(view.monteCarloSettings().Correlation, before.Correlation);
        QCOMPARE(view.monteCarloSettings().ReturnVolatility, before.ReturnVolatility);
        QCOMPARE(view.monteCarloSettings().Seed, before.Seed);
        QVERIFY(!view.isCurrent());
        QVERIFY(!view.fanChart()->isEnabled());
        QVERIFY(!view.statusText().isEmpty());

        // Defaults put every field right, announce the settings and run again.
        view.findChild<QPushButton*>(QStringLiteral("btnUncertaintyDefaults"))->click();
        QVERIFY(view.problems().empty());
        QVERIFY(!problem->isVisible());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<MonteCarloSettings>().Paths, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, Patience);
        QCOMPARE(view.result()->Paths, 10000);
    }

    void typedSettingsAreAnnouncedAndRun() {
        UncertaintyView view;
        view.show();
        view.setMonteCarloSettings(fewPaths());
        QSignalSpy shown(&view, &UncertaintyView::resultShown);
        QSignalSpy changed(&view, &UncertaintyView::monteCarloSettingsChanged);
        view.setInputs(resetInputs(), NetWorthAssumptions{});
        typeInto(view.field(QStringLiteral("Seed")), QStringLiteral("12345"));
        QVERIFY(changed.count() >= 1);
        QCOMPARE(changed.last().at(0).value<MonteCarloSettings>().Seed, uint64_t(12345));
        QCOMPARE(view.monteCarloSettings().Seed, uint64_t(12345));
        QTRY_VERIFY_WITH_TIMEOUT(view.isCurrent(), Patience);
        QCOMPARE(view.result()->Seed, uint64_t(12345));
        QCOMPARE(shown.count(), 1);
    }

    void settingsRoundTripSilently() {
        UncertaintyView view;
        QSignalSpy changed(&view, &UncertaintyView::monteCarloSettingsChanged);
        MonteCarloSettings s;
        s.AppreciationVolatility = 7.5;
        s.ReturnVolatility = 12.25;
        s.Correlation = -0.4;
        s.Paths = 25000;
        s.Seed = 18446744073709551615ull; // beyond what the field holds exactly; kept as set
        view.setMonteCarloSettings(s);
        QCOMPARE(changed.count(), 0);
        const MonteCarloSettings back = view.monteCarloSettings();
        QCOMPARE(back.AppreciationVolatility, 7.5);
        QCOMPARE(back.ReturnVolatility, 12.25);
        QCOMPARE(back.Correlation, -0.4);
        QCOMPARE(back.Paths, 25000);
        QCOMPARE(back.Seed, s.Seed);
        QCOMPARE(view.field(QStringLiteral("Paths"))->text(), QStringLiteral("25,000"));
        QCOMPARE(view.field(QStringLiteral("Correlation"))->asFloat(), -0.4);
    }

    void hiddenViewWaitsUntilShown() {
        UncertaintyView view;
        view.setMonteCarloSettings(fewPaths());
        QSignalSpy shown(&view, &UncertaintyView::resultShown);
        view.setInputs(resetInputs(), NetWorthAssumptions{});
        QVERIFY(!view.isRunning());
        view.show();
        QVERIFY(view.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, Patience);
    }

    void refusedInputsSayWhy() {
        UncertaintyView view;
        view.show();
        view.setMonteCarloSettings(fewPaths());
        RentBuyInputs in = resetInputs();
        in.YearsUntilSell = 0;
        view.setInputs(in, NetWorthAssumptions{});
        QVERIFY(!view.isRunning());
        QVERIFY(!view.result().has_value());
        QVERIFY(view.statusText().startsWith(QLatin1String("No figures: ")));
        QVERIFY2(view.statusText().contains(
                     QLatin1String("Years You Will Own Before Selling must be from 1 to 1000")),
                 qPrintable(view.statusText()));
        QVERIFY(!view.statusText().contains(QLatin1String("YearsUntilSell")));
    }
};

QTEST_MAIN(UncertaintyViewTest)
#include "tst_uncertaintyview.moc"
