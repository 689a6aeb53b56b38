// The input catalogue: its entries agree with the engine's defaults and with one another, and
// the kinds later inputs need (a choice, a default worked out at run time, a value that files
// without the key take) go through the same functions as today's inputs.

#include "InputCatalogue.h"
#include "InputProblemText.h"

#include <QSet>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>
#include <span>

using hw::InputGroup;
using hw::InputInfo;
using hw::InputKind;
using hw::Scenario;

namespace {

// A choice is stored as its position in this array, so Simple is 0 and Federal is 1. Reordering
// the names would change the number choicesByTheirTexts expects.
const char* const modelNames[] = {"Simple", "Federal"};

// A fixed year stands in for the clock, so the expected "2031" holds whenever the test is run.
QString thisYear() {
    return QStringLiteral("2031");
}

// An entry of the kind the tax inputs will bring: a choice whose file default differs from its
// first-run and Reset value.
InputInfo choiceEntry() {
    // TermInYears is borrowed as an int to hold the chosen position; it has nothing to do with the
    // choice itself. The tests use this entry directly and do not look it up in the catalogue.
    return {.Group = InputGroup::Classic,
            .Key = "Model",
            .Kind = InputKind::Choice,
            .Access = hw::inputMember<&Scenario::Inputs, &hw::RentBuyInputs::TermInYears>(),
            .FirstRun = "Federal",
            .Reset = "Federal",
            .Missing = "Simple",
            .Choices = modelNames,
            .ChoiceCount = 2};
}

} // namespace

// Most tests take real entries by key or walk the whole catalogue, while two build an entry by
// hand to reach kinds and defaults on their own. The sentence tests get their rows from the
// matching _data function and compare whole sentences, so a change of wording, unit or caption
// shows up here.
class TestInputCatalogue : public QObject {
    Q_OBJECT
private slots:
    void keysAndNamesAreUnique();
    void resetValuesAreTheEngines();
    void everyInputReadsBackItsOwnText();
    void choicesByTheirTexts();
    void defaultsWorkedOutAtRunTime();
    void rangeSentences_data();
    void rangeSentences();
    void classicMembersFindTheirEntries();
    void rangesAreTheEngines();
    void problemSentences_data();
    void problemSentences();
    void moveYearSentences_data();
    void moveYearSentences();
    void numbersFollowTheReader_data();
    void numbersFollowTheReader();
    void cleanup();
};

// One pass fills four sets and fails on the first repeat. The entry's key is passed as the failure
// message, so the output names the input at fault.
void TestInputCatalogue::keysAndNamesAreUnique() {
    QSet<QString> keys;
    QSet<QString> settings;
    QSet<QString> options;
    QSet<QString> names;
    for (const InputInfo& info : hw::inputCatalogue()) {
        // Keys are lower-cased first because findInput ignores case, as the lookup at the end of
        // this test shows; two keys differing only in case would be ambiguous.
        QVERIFY2(!keys.contains(QString::fromLatin1(info.Key).toLower()), info.Key);
        keys.insert(QString::fromLatin1(info.Key).toLower());
        // Section and key are joined before the check, so the same key may stand in two different
        // sections but not twice in one.
        const QString setting =
            QStringLiteral("%1/%2").arg(info.SettingsSection, info.SettingsKey).toLower();
        QVERIFY2(!settings.contains(setting), info.Key);
        settings.insert(setting);
        // Every entry needs a way to read and write its value, a caption and a Reset text, since
        // the functions tested below work through them.
        QVERIFY2(info.Access.Get && info.Access.Set && info.Caption && info.Reset, info.Key);
        if (info.Option) {
            QVERIFY2(!options.contains(QLatin1String(info.Option)), info.Key);
            options.insert(QLatin1String(info.Option));
        }
        // The classic inputs are the window's own fields and the command line's options.
        if (info.Group == InputGroup::Classic) {
            QVERIFY2(info.Option && info.ObjectName && info.FieldLimits, info.Key);
            QVERIFY2(!names.contains(QLatin1String(info.ObjectName)), info.Key);
            names.insert(QLatin1String(info.ObjectName));
        }
    }
    // A deliberate count: adding or removing an input means changing this number too.
    QCOMPARE(keys.size(), 64);
    // The settings file has always spelled this one so; it must be written that way still.
    QVERIFY(settings.contains(QStringLiteral("lastvalues/annualhomeownersinsurance")));
    // The set above holds lower-cased names and cannot show the spelling, so the exact text is
    // compared here, with its small "i" in "insurance".
    QCOMPARE(QLatin1String(hw::findInput(u"annualhomeownersinsurance")->SettingsKey),
             QLatin1String("AnnualHomeownersinsurance"));
}

// A few fields are checked by name first. Then a scenario is put together from the engines' own
// default structures, and every entry except the classic text input is compared with it.
void TestInputCatalogue::resetValuesAreTheEngines() {
    const Scenario reset = hw::defaultScenario();
    const hw::RentBuyInputs engine = hw::resetInputs();
    QCOMPARE(reset.Inputs.CurrentRent, engine.CurrentRent);
    QCOMPARE(reset.Inputs.DownPaymentPercentage, engine.DownPaymentPercentage);
    QCOMPARE(reset.Inputs.YearsUntilSell, engine.YearsUntilSell);
    QCOMPARE(reset.Inputs.AnnualHomeownersInsurance, engine.AnnualHomeownersInsurance);
    QCOMPARE(reset.Inputs.IncomeTaxRate, engine.IncomeTaxRate);
    // The tax rate is kept both as a number and as the text typed for it, and Reset has to set the
    // two alike.
    QCOMPARE(reset.IncomeTaxRateText, QStringLiteral("25"));
    // The engine's own defaults keep the one-rate rule for callers that do not choose; Reset
    // chooses the household's returns, from this year (the tests' today is 2027).
    hw::NetWorthAssumptions assumptions;
    QCOMPARE(assumptions.TaxModel, hw::TaxModel::Simple);
    QCOMPARE(reset.NetWorth.TaxModel, hw::TaxModel::Federal);
    QCOMPARE(reset.NetWorth.FirstTaxYear, 2027);
    // Reset departs from the engine's defaults in these two values on purpose. Setting them here
    // lets the loop below demand equality for all the other assumptions without making exceptions.
    assumptions.TaxModel = hw::TaxModel::Federal;
    assumptions.FirstTaxYear = 2027;
    const hw::MonteCarloSettings simulation;
    Scenario usual;
    usual.Inputs = engine;
    usual.NetWorth = assumptions;
    usual.MonteCarlo = simulation;
    // Inputs outside the classic group are compared as stored values, classic ones as numbers. The
    // text input is left out because this scenario is given the tax rate's number and not its
    // text.
    for (const InputInfo& info : hw::inputCatalogue()) {
        if (info.Group != InputGroup::Classic)
            QVERIFY2(info.Access.Get(reset) == info.Access.Get(usual), info.Key);
        else if (!hw::isTextInput(info))
            QCOMPARE(hw::inputNumber(info, reset), hw::inputNumber(info, usual));
    }
    // The first run starts from other values than Reset puts into the window.
    QCOMPARE(hw::firstRunScenario().Inputs.InterestRate, 7.5);
    QCOMPARE(hw::firstRunScenario().Inputs.AnnualHomeownersInsurance, 1200.0);
}

// Each value is written as text and read into a fresh scenario, and must come back equal. Saving
// and loading by text relies on nothing being lost on the way.
void TestInputCatalogue::everyInputReadsBackItsOwnText() {
    Scenario s = hw::defaultScenario();
    // In binary this sum is 0.30000000000000004, not 0.3. A text cut to 15 digits would read "0.3"
    // and come back as a different number, so the test demands enough digits for an exact return.
    s.Inputs.PurchasePrice = 0.1 + 0.2;
    // The largest unsigned 64-bit number. A double has 53 bits of precision and would round it to
    // 2 to the power 64, so the seed must be read and written as a whole number throughout.
    s.MonteCarlo.Seed = 18446744073709551615ull;
    s.IncomeTaxRateText = QStringLiteral("27.5");
    for (const InputInfo& info : hw::inputCatalogue()) {
        Scenario back;
        QVERIFY2(hw::setInputFromText(info, back, hw::inputValueText(info, s)), info.Key);
        QVERIFY2(info.Access.Get(back) == info.Access.Get(s), info.Key);
    }
    // A refused text has to leave the scenario as it was, so the seed and the rent are compared
    // with the original afterwards.
    Scenario untouched = s;
    QVERIFY(!hw::setInputFromText(*hw::findInput(u"Paths"), untouched, u"many"));
    QVERIFY(!hw::setInputFromText(*hw::findInput(u"Seed"), untouched, u"-1"));
    // Texts are read in the C form, where the decimal sign is a point, so a comma is refused
    // rather than read as 7 or 75.
    QVERIFY(!hw::setInputFromText(*hw::findInput(u"CurrentRent"), untouched, u"7,5"));
    QCOMPARE(untouched.MonteCarlo.Seed, s.MonteCarlo.Seed);
    QCOMPARE(untouched.Inputs.CurrentRent, s.Inputs.CurrentRent);
}

// A choice goes by its name in texts and by its position in the scenario, and this test crosses
// between the two in both directions.
void TestInputCatalogue::choicesByTheirTexts() {
    const InputInfo model = choiceEntry();
    Scenario s;
    QVERIFY(hw::setInputFromText(model, s, hw::resetText(model)));
    // "Federal" is the second name in modelNames, so its position is 1.
    QCOMPARE(s.Inputs.TermInYears, 1);
    QCOMPARE(hw::inputValueText(model, s), QStringLiteral("Federal"));
    // Names are matched without regard to case, but what is read back is the spelling in the array
    // and not the one that was typed.
    QVERIFY(hw::setInputFromText(model, s, u"simple"));
    QCOMPARE(hw::inputString(model, s), QStringLiteral("Simple"));
    // An unknown name is refused, and the earlier choice stays in place.
    QVERIFY(!hw::setInputFromText(model, s, u"Flat"));
    QCOMPARE(hw::inputString(model, s), QStringLiteral("Simple"));
    // A file without the key reads as the old behaviour, whatever a new start chooses.
    QCOMPARE(hw::missingText(model), QStringLiteral("Simple"));
    QCOMPARE(hw::firstRunText(model), QStringLiteral("Federal"));
}

void TestInputCatalogue::defaultsWorkedOutAtRunTime() {
    InputInfo year = choiceEntry();
    // The entry becomes a plain number of years: without its list of names, the text "2031" is
    // read as a number and not looked up among choices.
    year.Kind = InputKind::Years;
    year.Choices = nullptr;
    year.ChoiceCount = 0;
    year.Missing = nullptr;
    // The entry still carries "Federal" as its FirstRun and Reset texts, yet all three results
    // below are "2031", so the function set here takes precedence over the fixed texts.
    year.DefaultNow = &thisYear;
    QCOMPARE(hw::resetText(year), QStringLiteral("2031"));
    QCOMPARE(hw::firstRunText(year), QStringLiteral("2031"));
    QCOMPARE(hw::missingText(year), QStringLiteral("2031"));
    Scenario s;
    QVERIFY(hw::setInputFromText(year, s, hw::resetText(year)));
    QCOMPARE(s.Inputs.TermInYears, 2031);
}

// An empty sentence means that the value is accepted. The other rows cover each form the sentence
// can take: two bounds, an excluded minimum, no maximum, and units present or absent.
void TestInputCatalogue::rangeSentences_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("within") << "SellingCosts" << 6.0 << QString();
    QTest::newRow("above its maximum")
        << "SellingCosts" << 101.0 << "SellingCosts must be from 0 to 100 (%); it is 101.";
    // The value equals the bound itself: -100 is refused because the minimum is excluded, and the
    // sentence says "above" instead of "from".
    QTest::newRow("at an excluded minimum")
        << "InvestmentReturn" << -100.0
        << "InvestmentReturn must be above -100 and at most 100 (%); it is -100.";
    QTest::newRow("no upper bound")
        << "MonthlyHOA" << -1.0 << "MonthlyHOA must be 0 or more ($ per month); it is -1.";
    // A NaN compares false with both bounds, so a test for "below the minimum or above the
    // maximum" would let it through; it has to be caught as not finite.
    QTest::newRow("not a number") << "PMIRate" << std::nan("")
                                  << "PMIRate must be from 0 to 100 (%); it is not a number.";
    // With no upper bound, infinity breaks no limit and has to be refused for not being finite.
    // The sentence calls it "not a number", just as for a NaN.
    QTest::newRow("infinite") << "HomeSaleExclusion" << HUGE_VAL
                              << "HomeSaleExclusion must be 0 or more ($); it is not a number.";
    QTest::newRow("points") << "ReturnVolatility" << 120.0
                            << "ReturnVolatility must be from 0 to 100 (points); it is 120.";
    QTest::newRow("no unit") << "Correlation" << -1.5
                             << "Correlation must be from -1 to 1; it is -1.5.";
    QTest::newRow("paths") << "Paths" << 50.0 << "Paths must be from 100 to 1000000; it is 50.";
}

void TestInputCatalogue::rangeSentences() {
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(QString, sentence);
    const InputInfo* info = hw::findInput(key);
    // An unknown key would give a null pointer; stopping here keeps the next lines from
    // dereferencing it.
    QVERIFY(info);
    QCOMPARE(hw::rangeProblem(*info, value), sentence);
    // The yes-or-no answer and the sentence must agree. isfinite is added so that the comparison
    // holds whatever withinRange says of a NaN or an infinity.
    QCOMPARE(hw::withinRange(*info, value) && std::isfinite(value), sentence.isEmpty());
}

// An engine reports a problem by pointing at the member concerned, and these lookups turn that
// pointer into the entry whose key or caption goes into the sentence. A member without an entry
// would leave the problem without a name.
void TestInputCatalogue::classicMembersFindTheirEntries() {
    // Every kind of member an engine names finds its entry, the tax rate's number its text's.
    QCOMPARE(QLatin1String(hw::inputOf(&hw::RentBuyInputs::IncomeTaxRate)->Key),
             QLatin1String("IncomeTaxRate"));
    QCOMPARE(QLatin1String(hw::inputOf(&hw::NetWorthAssumptions::FilingStatus)->Key),
             QLatin1String("FilingStatus"));
    QCOMPARE(QLatin1String(hw::inputOf(&hw::NetWorthAssumptions::RefinanceYear)->Key),
             QLatin1String("RefinanceYear"));
    QCOMPARE(QLatin1String(hw::inputOf(&hw::MonteCarloSettings::Seed)->Key), QLatin1String("Seed"));
    QCOMPARE(QLatin1String(hw::inputOf(&hw::MonteCarloSettings::Paths)->Key),
             QLatin1String("Paths"));
    QCOMPARE(QLatin1String(hw::inputHolding(&hw::RentBuyInputs::YearsUntilSell).Key),
             QLatin1String("YearsUntilSell"));
    QCOMPARE(QLatin1String(hw::inputHolding(&hw::RentBuyInputs::PropertyTaxRate).Key),
             QLatin1String("PropertyTaxRate"));
    QCOMPARE(QLatin1String(hw::inputHolding(&hw::RentBuyInputs::PropertyTaxRate).ObjectName),
             QLatin1String("edtPropertyTaxRate"));
}

// The engines refuse values outside their own ranges; the catalogue must describe the same, and
// word the engines' problems as it words its own.
void TestInputCatalogue::rangesAreTheEngines() {
    // Pairs one engine's table of ranges with the catalogue group its entries must belong to, so a
    // single loop can serve both engines.
    struct Group {
        std::span<const hw::InputRange> Ranges;
        InputGroup Group;
    };
    std::size_t checked = 0;
    for (const auto& [ranges, group] : {Group{hw::assumptionRanges(), InputGroup::NetWorth},
                                        Group{hw::simulationRanges(), InputGroup::Simulation}}) {
        for (const hw::InputRange& engine : ranges) {
            // The engine's member leads to the catalogue's entry, so the two descriptions are
            // matched by what they store and not by a name written twice.
            const InputInfo* info = hw::inputOf(engine.Member);
            QVERIFY(info);
            QVERIFY2(info->Group == group, info->Key);
            QCOMPARE(info->Minimum, engine.Minimum);
            QCOMPARE(info->MinimumIncluded, engine.MinimumIncluded);
            QCOMPARE(info->Maximum, engine.Maximum);
            const double reset = hw::inputNumber(*info, hw::defaultScenario());
            // Both bounds, a step beyond each, and the Reset value. For a range of 0 to 100 that
            // means 0, -1, 100 and 101; where the minimum is excluded, the bound itself must be
            // refused by both sides.
            for (const double value :
                 {engine.Minimum, engine.Minimum - 1, engine.Maximum, engine.Maximum + 1, reset}) {
                // A fresh scenario for each value, so what an earlier value left behind cannot
                // affect the result.
                Scenario s = hw::defaultScenario();
                hw::setInputNumber(*info, s, value);
                // The two engines keep their settings in different structures, so the group
                // decides which of them the range is checked against.
                const std::optional<hw::InputProblem> problem =
                    group == InputGroup::NetWorth ? hw::rangeProblem(engine, s.NetWorth)
                                                  : hw::rangeProblem(engine, s.MonteCarlo);
                QCOMPARE(problem.has_value(), !hw::rangeProblem(*info, value).isEmpty());
                // A choice's and a whole number's note are the engine's alone.
                if (problem && info->Kind != InputKind::Choice && !info->RangeUnit)
                    QCOMPARE(hw::problemText(*problem), hw::rangeProblem(*info, value));
            }
            ++checked;
        }
    }
    // The loop above starts from the engines and cannot notice a catalogue entry they have no
    // range for. Counting from the catalogue's side and comparing the totals closes that gap.
    std::size_t ranged = 0;
    for (const InputInfo& info : hw::inputCatalogue())
        // A list has no range but its items' (the list's own tests).
        ranged += info.Group != InputGroup::Classic && info.Kind != InputKind::List &&
                  !std::holds_alternative<uint64_t>(info.Access.Get(Scenario{}));
    // A new net-worth or simulation input therefore needs a range in its engine as well, or this
    // comparison fails. The seed is exempt, recognised by its unsigned 64-bit type.
    QCOMPARE(checked, ranged);
}

// Each row gives one bad value and the sentence twice, once naming the input by key and once by
// caption; the rest of the sentence is the same. Whole numbers and choices are passed as doubles
// too, since setInputNumber takes one.
void TestInputCatalogue::problemSentences_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("byKey");
    QTest::addColumn<QString>("byCaption");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The words "for the net-worth comparison" belong to the limit: it is that calculation which
    // needs at least one year of ownership.
    QTest::newRow("horizon") << "YearsUntilSell" << 0.0
                             << "YearsUntilSell must be from 1 to 1000 for the net-worth "
                                "comparison; it is 0."
                             << "Years You Will Own Before Selling must be from 1 to 1000 for the "
                                "net-worth comparison; it is 0.";
    // The current rent is only asked to be finite here, so its sentence quotes no range and no
    // unit.
    QTest::newRow("classic not finite")
        << "CurrentRent" << nan << "CurrentRent must be a finite number."
        << "Current Rent must be a finite number.";
    QTest::newRow("tax rate not finite")
        << "IncomeTaxRate" << inf << "IncomeTaxRate must be a finite number."
        << "Federal Tax Rate must be a finite number.";
    QTest::newRow("rate fixed") << "RateFixedYears" << 101.0
                                << "RateFixedYears must be from 0 to 100 (years, 0 for a rate "
                                   "fixed for the term); it is 101."
                                << "Rate fixed for must be from 0 to 100 (years, 0 for a rate "
                                   "fixed for the term); it is 101.";
    QTest::newRow("refinance year") << "RefinanceYear" << -1.0
                                    << "RefinanceYear must be from 0 to 1000 (the year, 0 for "
                                       "none); it is -1."
                                    << "Refinance in year must be from 0 to 1000 (the year, 0 for "
                                       "none); it is -1.";
    QTest::newRow("refinance term") << "RefinanceTermYears" << 0.0
                                    << "RefinanceTermYears must be from 1 to 100 (years); it is 0."
                                    << "Refinance term must be from 1 to 100 (years); it is 0.";
    QTest::newRow("first tax year")
        << "FirstTaxYear" << 2024.0 << "FirstTaxYear must be from 2025 to 2100; it is 2024."
        << "Tax year of year 1 must be from 2025 to 2100; it is 2024.";
    // With Simple at 0 and Federal at 1, 2 is the first position past the list. The sentence gives
    // the names allowed and leaves the number out, since a position would mean nothing to the
    // reader.
    QTest::newRow("tax model") << "TaxModel" << 2.0 << "TaxModel must be Simple or Federal."
                               << "Taxes worked out must be Simple or Federal.";
    QTest::newRow("filing status") << "FilingStatus" << 7.0
                                   << "FilingStatus must be Single, MarriedJointly, "
                                      "MarriedSeparately or HeadOfHousehold."
                                   << "Filing status must be Single, MarriedJointly, "
                                      "MarriedSeparately or HeadOfHousehold.";
    QTest::newRow("minimum left out") << "InvestmentReturn" << -100.0
                                      << "InvestmentReturn must be above -100 and at most 100 "
                                         "(%); it is -100."
                                      << "Investment return must be above -100 and at most 100 "
                                         "(%); it is -100.";
    QTest::newRow("no upper bound") << "MonthlyHOA" << inf
                                    << "MonthlyHOA must be 0 or more ($ per month); it is not a "
                                       "number."
                                    << "HOA fees must be 0 or more ($ per month); it is not a "
                                       "number.";
    QTest::newRow("setting in points") << "AppreciationVolatility" << -1.0
                                       << "AppreciationVolatility must be from 0 to 100 (points); "
                                          "it is -1."
                                       << "Appreciation volatility must be from 0 to 100 "
                                          "(points); it is -1.";
    QTest::newRow("setting without a unit")
        << "Paths" << 5.0 << "Paths must be from 100 to 1000000; it is 5."
        << "Paths must be from 100 to 1000000; it is 5.";
}

void TestInputCatalogue::problemSentences() {
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(QString, byKey);
    QFETCH(QString, byCaption);
    const InputInfo* info = hw::findInput(key);
    QVERIFY(info);
    Scenario s = hw::defaultScenario();
    hw::setInputNumber(*info, s, value);
    // The engine's inputs are taken from the scenario after the bad value is set, so a classic
    // value reaches the check the same way as the others.
    hw::RentBuyInputs inputs = hw::rentBuyInputs(s);
    if (hw::isTextInput(*info))
        inputs.IncomeTaxRate = value; // a number its text could not hold
    // The problems of both engines go into one list, so a row need not say which engine its input
    // belongs to.
    std::vector<hw::InputProblem> problems = hw::validateNetWorth(inputs, s.NetWorth);
    for (const hw::InputProblem& p : hw::validate(s.MonteCarlo))
        problems.push_back(p);
    // Exactly one problem shows two things: the bad value is reported once, and the default values
    // around it raise no complaint of their own.
    QCOMPARE(problems.size(), std::size_t(1));
    // Pointers are compared, so the problem must lead back to the very entry the key found and not
    // just to one with equal contents.
    QCOMPARE(hw::inputOf(problems[0].Member), info);
    QCOMPARE(hw::problemText(problems[0]), byKey);
    QCOMPARE(hw::problemText(problems[0], hw::InputNaming::Caption), byCaption);
}

// These rules tie one year to another, which a range on a single entry cannot express. For the
// earliest and latest years 0 means the same year as the most likely one, so 0 is exempt from the
// order.
void TestInputCatalogue::moveYearSentences_data() {
    QTest::addColumn<int>("earliest");
    QTest::addColumn<int>("mostLikely");
    QTest::addColumn<int>("latest");
    QTest::addColumn<QString>("byKey");
    QTest::addColumn<QString>("byCaption");
    // 6 is later than 5 and breaks the rule, while 9 is not before 5 and raises nothing, so a
    // single problem is reported.
    QTest::newRow("earliest after the most likely")
        << 6 << 5 << 9
        << "MoveYearEarliest must be at most MoveYearMostLikely (5), or 0 for the same year; it "
           "is 6."
        << "Move at the earliest must be at most Most likely move in year (5), or 0 for the same "
           "year; it is 6.";
    QTest::newRow("latest before the most likely")
        << 1 << 5 << 4
        << "MoveYearLatest must be at least MoveYearMostLikely (5), or 0 for the same year; it "
           "is 4."
        << "Move at the latest must be at least Most likely move in year (5), or 0 for the same "
           "year; it is 4.";
    // The earliest and latest years are 0 and so take no part in the order; the value beyond 1000
    // is the one thing wrong.
    QTest::newRow("most likely too late")
        << 0 << 1001 << 0
        << "MoveYearMostLikely must be from 0 to 1000 (the year, 0 for none); it is 1001."
        << "Most likely move in year must be from 0 to 1000 (the year, 0 for none); it is 1001.";
    // -1 is not later than 5, so the order holds and the range alone is reported.
    QTest::newRow("negative earliest")
        << -1 << 5 << 0
        << "MoveYearEarliest must be from 0 to 1000 (the year, 0 for none); it is -1."
        << "Move at the earliest must be from 0 to 1000 (the year, 0 for none); it is -1.";
}

void TestInputCatalogue::moveYearSentences() {
    QFETCH(int, earliest);
    QFETCH(int, mostLikely);
    QFETCH(int, latest);
    QFETCH(QString, byKey);
    QFETCH(QString, byCaption);
    hw::NetWorthAssumptions a;
    a.MoveYearEarliest = earliest;
    a.MoveYearMostLikely = mostLikely;
    a.MoveYearLatest = latest;
    const std::vector<hw::InputProblem> problems = hw::validate(a);
    QCOMPARE(problems.size(), std::size_t(1));
    QCOMPARE(hw::problemText(problems[0]), byKey);
    QCOMPARE(hw::problemText(problems[0], hw::InputNaming::Caption), byCaption);
}

// Runs after every test function and data row, also after a failed one. numbersFollowTheReader
// changes two settings that hold for the whole process, and without this a Spanish decimal comma
// would carry over into later tests.
void TestInputCatalogue::cleanup() {
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
}

// A window names an input by caption and writes its numbers as the window's locale does; the
// command line names keys and writes the C locale's numbers whatever the user's locale, the C
// library's included.
void TestInputCatalogue::numbersFollowTheReader_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("byKey");
    QTest::addColumn<QString>("byCaption");
    QTest::newRow("English decimals")
        << "en_US"
        << "SellingCosts" << 101.5 << "SellingCosts must be from 0 to 100 (%); it is 101.5."
        << "Selling costs must be from 0 to 100 (%); it is 101.5.";
    // The same value is worded two ways: "101.5" beside the key, for the command line, and "101,5"
    // beside the caption, for a window in Spanish.
    QTest::newRow("Spanish decimals")
        << "es_ES"
        << "SellingCosts" << 101.5 << "SellingCosts must be from 0 to 100 (%); it is 101.5."
        << "Selling costs must be from 0 to 100 (%); it is 101,5.";
    QTest::newRow("English negative bounds")
        << "en_US"
        << "Correlation" << -1.25 << "Correlation must be from -1 to 1; it is -1.25."
        << "Correlation must be from -1 to 1; it is -1.25.";
    QTest::newRow("Spanish negative bounds")
        << "es_ES"
        << "Correlation" << -1.25 << "Correlation must be from -1 to 1; it is -1.25."
        << "Correlation must be from -1 to 1; it is -1,25.";
    // Half a dollar above the maximum. Six significant digits would show 1e+08 and hide the
    // excess; the full number is written instead, without separators between thousands.
    QTest::newRow("English money, typed as in its field")
        << "en_US"
        << "HouseholdIncome" << 100000000.5
        << "HouseholdIncome must be from 0 to 100000000 ($ per year); it is 100000000.5."
        << "Total household income must be from 0 to 100000000 ($ per year); it is "
           "100000000.5.";
    QTest::newRow("Spanish money, typed as in its field")
        << "es_ES"
        << "HouseholdIncome" << 100000000.5
        << "HouseholdIncome must be from 0 to 100000000 ($ per year); it is 100000000.5."
        << "Total household income must be from 0 to 100000000 ($ per year); it is "
           "100000000,5.";
    // Spanish groups thousands with points, and "1.000.001" could be misread, so a count is
    // written as bare digits in both sentences.
    QTest::newRow("Spanish count, never grouped")
        << "es_ES"
        << "Paths" << 1000001.0 << "Paths must be from 100 to 1000000; it is 1000001."
        << "Paths must be from 100 to 1000000; it is 1000001.";
}

void TestInputCatalogue::numbersFollowTheReader() {
    QFETCH(QString, locale);
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(QString, byKey);
    QFETCH(QString, byCaption);
    // Qt's default locale and the C library's are separate settings, so both are switched: a
    // number formatted through either one must still come out right beside the key.
    QLocale::setDefault(QLocale(locale));
    // A Spanish C library writes "%.15g" with a decimal comma.
    std::setlocale(LC_NUMERIC, QStringLiteral("%1.UTF-8").arg(locale).toLatin1().constData());
    const InputInfo* info = hw::findInput(key);
    QVERIFY(info);
    // The locale has just been switched, so this call shows that naming by key is the default and
    // brings the C locale's numbers with it.
    QCOMPARE(hw::rangeProblem(*info, value), byKey);
    QCOMPARE(hw::rangeProblem(*info, value, hw::InputNaming::Caption), byCaption);
    // The engines' problems are worded alike.
    Scenario s = hw::defaultScenario();
    hw::setInputNumber(*info, s, value);
    std::vector<hw::InputProblem> problems = hw::validateNetWorth(hw::rentBuyInputs(s), s.NetWorth);
    // SellingCosts belongs to one engine while Correlation and Paths belong to the other, so both
    // checks are run and their problems joined.
    for (const hw::InputProblem& p : hw::validate(s.MonteCarlo))
        problems.push_back(p);
    QCOMPARE(problems.size(), std::size_t(1));
    QCOMPARE(hw::problemText(problems[0]), byKey);
    QCOMPARE(hw::problemText(problems[0], hw::InputNaming::Caption), byCaption);
}

// This main function creates a core application without a GUI, so the test needs no display; a
// check that used windows or fonts would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestInputCatalogue)
#include "tst_inputcatalogue.moc"
