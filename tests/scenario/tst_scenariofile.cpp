/*
 * Exercises reading, writing and checking of scenario files through the hw functions, with Qt Test
 * as the runner. Most cases start from one literal JSON text of the default scenario: small
 * helpers swap a value or drop a line, the result goes through hw::parseScenario, and the returned
 * scenario, warnings or ScenarioError is compared with exact expected values. Cases that need the
 * disk write into a shared temporary folder and read back from there with hw::readScenario.
 * Expected messages quote line and column numbers of the literal text, so its layout is part of
 * the test data.
 */
#include "ScenarioFile.h"

#include "MathErrors.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using hw::Scenario;
using hw::ScenarioError;

// Lets a Scenario be stored in a QTest data column and fetched back with QFETCH, which both go
// through Qt's meta-type system. The macro must stand outside any namespace and use the full type
// name.
Q_DECLARE_METATYPE(hw::Scenario)

namespace {

const QByteArray defaultText = R"({
  "format": "hearthwise-scenario",
  "version": 1,
  "name": "",
  "notes": "",
  "inputs": {
    "CurrentRent": 750,
    "AnnualRentIncrease": 2,
    "PurchasePrice": 150000,
    "DownPaymentPercentage": 20,
    "TermInYears": 30,
    "InterestRate": 7,
    "YearsUntilSell": 8,
    "HomeAppreciationPercentage": 1,
    "PropertyTaxRate": 1,
    "AnnualHomeownersInsurance": 1500,
    "IncomeTaxRate": "25"
  },
  "netWorth": {
    "InvestmentReturn": 5,
    "BuyingCosts": 3,
    "SellingCosts": 6,
    "Maintenance": 1,
    "MonthlyHOA": 0,
    "PMIRate": 0.5,
    "RentersInsurance": 0,
    "CapitalGainsTaxRate": 15,
    "HomeSaleExclusion": 250000,
    "StandardDeduction": 15000,
    "OtherDeductions": 0,
    "TaxModel": "Federal",
    "FilingStatus": "MarriedJointly",
    "HouseholdIncome": 120000,
    "IncomeGrowth": 3,
    "StateIncomeTaxRate": 5,
    "FirstTaxYear": 2027,
    "TaxIndexation": 2.5,
    "FundFee": 0,
    "SavingDiscipline": 100,
    "Inflation": 0,
    "RateFixedYears": 0,
    "RateIndex": 4,
    "RateMargin": 2.75,
    "RateCapPeriodic": 2,
    "RateCapLifetime": 5,
    "RefinanceYear": 0,
    "RefinanceRate": 6,
    "RefinanceTermYears": 30,
    "RefinanceCosts": 0,
    "DiscountPoints": 0,
    "ExtraMonthlyPayment": 0,
    "ExtraYearlyPayment": 0,
    "MoveYearMostLikely": 0,
    "MoveYearEarliest": 0,
    "MoveYearLatest": 0,
    "OneOffCosts": "",
    "RentalIncome": 0,
    "RentalIncomeGrowth": 3,
    "Vacancy": 5,
    "AfterMove": "Sell",
    "RentOutYears": 10,
    "RentOutRent": 0,
    "RentOutVacancy": 5,
    "RentOutManagementFee": 8,
    "RentOutUpkeep": 1
  },
  "monteCarlo": {
    "AppreciationVolatility": 5,
    "ReturnVolatility": 15,
    "Correlation": 0.3,
    "Paths": 10000,
    "Seed": 1,
    "IndexVolatility": 1,
    "IndexCorrelation": 0.3
  }
}
)";

// The default file with one setting's value replaced, as written in the file.
QByteArray withValue(const char* key, const QByteArray& value) {
    // The new value is raw bytes and is pasted in unchecked, so callers can insert wrong types,
    // broken JSON or invalid UTF-8. Text values must bring their own double quotes.
    QByteArray text = defaultText;
    // Quotes on both sides of the key keep "Correlation" from matching inside "IndexCorrelation".
    // The second group takes the old value up to the next comma or line end, which works because
    // no default value contains a comma.
    const QRegularExpression re(QStringLiteral("(\"%1\": )([^,\\n]*)").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(text));
    // In builds with asserts, a mistyped key stops the run here instead of quietly testing the
    // unchanged default text.
    Q_ASSERT(m.hasMatch());
    // The match position counts UTF-16 units while the replacement works on bytes, so the text
    // before the match is encoded again to measure it. The two counts agree as long as the text is
    // ASCII.
    const qsizetype start = QString::fromUtf8(text).left(m.capturedStart(2)).toUtf8().size();
    text.replace(start, m.captured(2).toUtf8().size(), value);
    return text;
}

// Removes everything from the first match of the given text through the end of that line. Callers
// include the leading blanks so that the whole line goes. Later lines move up by one, and the
// comma goes with its line, so dropping a member that is not the last of its group leaves valid
// JSON.
QByteArray without(const char* line) {
    QByteArray text = defaultText;
    const qsizetype at = text.indexOf(line);
    Q_ASSERT(at >= 0);
    text.remove(at, text.indexOf('\n', at) + 1 - at);
    return text;
}

// QCOMPARE on two doubles accepts values that are merely close, and == treats -0.0 and 0.0 as
// equal. Comparing the 64-bit patterns shows a difference in the last digit or in the sign of
// zero.
uint64_t bits(double v) {
    return std::bit_cast<uint64_t>(v);
}

// Every number of the two scenarios is the same double, bit for bit, and every text the same.
void compareExactly(const Scenario& a, const Scenario& b) {
    // A failed QCOMPARE marks the test as failed and returns from this helper only, so the calling
    // test still runs its remaining lines.
    QCOMPARE(a.Name, b.Name);
    QCOMPARE(a.Notes, b.Notes);
    QCOMPARE(a.IncomeTaxRateText, b.IncomeTaxRateText);
    // Comparing the text of each catalogue entry covers settings that the bitwise checks below do
    // not name, such as choices and lists kept as text. The bitwise checks then catch differences
    // that the text form might hide.
    const std::size_t keys = hw::inputCatalogue().size();
    for (std::size_t k = 0; k < keys; ++k)
        QCOMPARE(hw::scenarioValueText(a, k), hw::scenarioValueText(b, k));
    // Pointers to members let one loop check these fields. Inputs.IncomeTaxRate is left out on
    // purpose of the comparison: parsing fills it from the tax text, while a scenario built by
    // hand may hold " 27.5e0 " as text and still have another number there. The text itself is
    // compared above.
    const double hw::RentBuyInputs::*reals[] = {
        &hw::RentBuyInputs::CurrentRent,     &hw::RentBuyInputs::AnnualRentIncrease,
        &hw::RentBuyInputs::PurchasePrice,   &hw::RentBuyInputs::DownPaymentPercentage,
        &hw::RentBuyInputs::InterestRate,    &hw::RentBuyInputs::HomeAppreciationPercentage,
        &hw::RentBuyInputs::PropertyTaxRate, &hw::RentBuyInputs::AnnualHomeownersInsurance,
    };
    for (const auto member : reals)
        QCOMPARE(bits(a.Inputs.*member), bits(b.Inputs.*member));
    // The two year counts are whole numbers, so a plain comparison is already exact.
    QCOMPARE(a.Inputs.TermInYears, b.Inputs.TermInYears);
    QCOMPARE(a.Inputs.YearsUntilSell, b.Inputs.YearsUntilSell);
    for (const hw::InputRange& range : hw::assumptionRanges()) {
        // A range's Member can point to fields of different types. get_if gives null for those
        // that are not double, and they are skipped here. In the next line the inner star takes
        // the member pointer out of the variant and .* applies it to the struct.
        if (const auto* member = std::get_if<double hw::NetWorthAssumptions::*>(&range.Member))
            QCOMPARE(bits(a.NetWorth.**member), bits(b.NetWorth.**member));
    }
    QCOMPARE(bits(a.MonteCarlo.AppreciationVolatility), bits(b.MonteCarlo.AppreciationVolatility));
    QCOMPARE(bits(a.MonteCarlo.ReturnVolatility), bits(b.MonteCarlo.ReturnVolatility));
    QCOMPARE(bits(a.MonteCarlo.Correlation), bits(b.MonteCarlo.Correlation));
    QCOMPARE(a.MonteCarlo.Paths, b.MonteCarlo.Paths);
    QCOMPARE(a.MonteCarlo.Seed, b.MonteCarlo.Seed);
}

ScenarioError parseError(const QByteArray& text) {
    try {
        hw::parseScenario(text);
    } catch (const ScenarioError& e) {
        return e;
    }
    return ScenarioError(ScenarioError::Operation::Read, QString(), QStringLiteral("no error"));
}

} // namespace

// Qt Test finds the private slots through moc and runs them as tests. A slot whose name ends in
// _data fills the table for the slot with the same name before the suffix, which then runs once
// per row, so the two names must change together.
class TestScenarioFile : public QObject {
    Q_OBJECT

private slots:
    void defaultScenarioHoldsTheResetValues();
    void defaultScenarioIsWrittenAsDocumented();
    void documentedExampleReads();
    void roundTrip_data();
    void roundTrip();
    void numbersAreWrittenWithoutExponent();
    void badFiles_data();
    void badFiles();
    void windowsNameInputsByCaption_data();
    void windowsNameInputsByCaption();
    void missingKeysTakeTheirDefaults_data();
    void missingKeysTakeTheirDefaults();
    void unknownKeysAreWarnings();
    void warningsAreCapped();
    void longNameAndNotesAreCutWithAWarning_data();
    void longNameAndNotesAreCutWithAWarning();
    void keysMatchWithoutRegardToCase();
    void byteOrderMarkAndTaxTextWithBlanksAreAccepted();
    void fileSystemErrors();
    void hugeFileIsRefusedBeforeReading();
    void pipeIsRefusedWithoutBlocking();
    void invalidScenarioIsNotWritten_data();
    void invalidScenarioIsNotWritten();
    void failedSaveKeepsTheOldFile();
    void keyTable();
    void sameScenarioValue_data();
    void sameScenarioValue();
    void rentBuyInputsConvertsTheTaxText();

private:
    // One folder serves all the tests and is deleted with the test object. Tests therefore use
    // file names of their own, and a test that runs over several rows meets the file left by the
    // row before it.
    QTemporaryDir m_dir;
};

// Checks the defaults against resetInputs and also against literal numbers, so a change made in
// both places at once is still noticed.
void TestScenarioFile::defaultScenarioHoldsTheResetValues() {
    const Scenario s = hw::defaultScenario();
    const hw::RentBuyInputs reset = hw::resetInputs();
    QCOMPARE(s.Inputs.CurrentRent, reset.CurrentRent);
    QCOMPARE(s.Inputs.DownPaymentPercentage, 20.0);
    QCOMPARE(s.Inputs.YearsUntilSell, 8);
    QCOMPARE(s.IncomeTaxRateText, QStringLiteral("25"));
    QCOMPARE(s.NetWorth.HomeSaleExclusion, 250000.0);
    QVERIFY(s.Name.isEmpty());
    // The defaults must have no problems, because writeScenario refuses a scenario that
    // validateScenario objects to.
    QVERIFY(hw::validateScenario(s).empty());
}

void TestScenarioFile::defaultScenarioIsWrittenAsDocumented() {
    // Compared byte for byte, so changing a default, the key order or the spacing means changing
    // the literal text too. A new line in the text also moves the line numbers expected by the
    // error tables.
    QCOMPARE(hw::serializeScenario(hw::defaultScenario()), defaultText);
    // The other direction: the same text gives back the defaults, with nothing reported as missing
    // or unknown.
    const hw::OpenedScenario opened = hw::parseScenario(defaultText);
    QVERIFY(opened.MissingKeys.isEmpty());
    QVERIFY(opened.Warnings.isEmpty());
    compareExactly(opened.Value, hw::defaultScenario());
}

void TestScenarioFile::documentedExampleReads() {
    // The documentation is read from the source tree, whose path the build supplies as a string
    // literal that is joined to the rest of the file name.
    QFile doc(QStringLiteral(HEARTHWISE_SOURCE_DIR "/docs/scenario-format.md"));
    QVERIFY(doc.open(QIODevice::ReadOnly));
    const QByteArray text = doc.readAll();
    // Takes the first block fenced as json. The opening fence with its newline is 8 characters
    // long, hence the offset of 8. The slice ends just before the closing fence and so keeps the
    // last newline, which the serializer writes as well.
    const qsizetype start = text.indexOf("```json\n");
    QVERIFY(start >= 0);
    const qsizetype end = text.indexOf("```", start + 8);
    const QByteArray example = text.mid(start + 8, end - start - 8);
    const hw::OpenedScenario opened = hw::parseScenario(example);
    QVERIFY(opened.MissingKeys.isEmpty());
    QVERIFY(opened.Warnings.isEmpty());
    // The example must carry a name, which tells it apart from the plain defaults.
    QVERIFY(!opened.Value.Name.isEmpty());
    // The example is what this program writes for it.
    QCOMPARE(hw::serializeScenario(opened.Value), example);
}

void TestScenarioFile::roundTrip_data() {
    QTest::addColumn<Scenario>("scenario");

    QTest::newRow("defaults") << hw::defaultScenario();
    {
        Scenario s = hw::defaultScenario();
        // A quote and a backslash need escaping in JSON. The last character lies outside the
        // 16-bit range, so QString holds it as two units that must come back as a pair.
        s.Name = QStringLiteral("Maple \"Street\" \\ 20 % down \u00e9\u20ac \U0001F3E0");
        // JSON does not allow raw control characters below 0x20 in strings, so the line ends, the
        // tab and the bytes 1 and 31 must all be escaped when written. The blank after \x1f
        // matters: without it the "e" of "end" would be read as another hex digit.
        s.Notes = QStringLiteral("line one\nline two\r\n\ttabbed \x01\x1f end");
        s.Inputs.CurrentRent = 1234.56;
        s.Inputs.AnnualRentIncrease = -0.125;
        s.Inputs.PurchasePrice = 9999999.99;
        s.Inputs.DownPaymentPercentage = 12.345;
        // The largest year count accepted; YearsUntilSell below takes the smallest, -32768. One
        // step further in either direction is an error.
        s.Inputs.TermInYears = 32767;
        s.Inputs.InterestRate = 0.001;
        s.Inputs.YearsUntilSell = -32768;
        // Negative zero equals zero under ==, so only the comparison of bit patterns notices if
        // the minus sign is lost in the file.
        s.Inputs.HomeAppreciationPercentage = -0.0;
        s.Inputs.PropertyTaxRate = 999.999;
        s.Inputs.AnnualHomeownersInsurance = 0.01;
        // The tax rate is kept as typed, so the surrounding blanks and the exponent have to
        // survive the trip.
        s.IncomeTaxRateText = QStringLiteral(" 27.5e0 ");
        // The sum is not the double nearest to 0.3; it takes 17 digits, 0.30000000000000004, to
        // read back as the same bits. Writing fewer digits would fail here.
        s.NetWorth.InvestmentReturn = 0.1 + 0.2;
        s.NetWorth.BuyingCosts = 1.0 / 3.0;
        // The smallest positive double. It must not turn into zero on the way out or on the way
        // in.
        s.NetWorth.SellingCosts = std::numeric_limits<double>::denorm_min();
        s.NetWorth.Maintenance = 100;
        s.NetWorth.MonthlyHOA = 1e300;
        // The next double above the default of 0.5, different only in its last bit.
        s.NetWorth.PMIRate = std::nextafter(0.5, 1.0);
        s.NetWorth.RentersInsurance = std::numeric_limits<double>::max();
        s.NetWorth.CapitalGainsTaxRate = 2.0 / 3.0;
        s.NetWorth.HomeSaleExclusion = 123456789.123456789;
        // The literal is 2^53 + 1, which no double can hold, so the field really holds
        // 9007199254740992. That value has to come back unchanged.
        s.NetWorth.StandardDeduction = 9007199254740993.0;
        s.NetWorth.OtherDeductions = std::numeric_limits<double>::min();
        s.MonteCarlo.AppreciationVolatility = 0.1 + 0.2;
        s.MonteCarlo.ReturnVolatility = 100;
        s.MonteCarlo.Correlation = -1;
        s.MonteCarlo.Paths = 1000000;
        // The largest 64-bit seed, 18446744073709551615. A reader that went through double would
        // round it to 2^64, which no longer fits.
        s.MonteCarlo.Seed = std::numeric_limits<uint64_t>::max();
        QTest::newRow("awkward values") << s;
    }
    {
        Scenario s = hw::defaultScenario();
        // The outermost values that the money fields accept; both ends belong to the range.
        s.Inputs.CurrentRent = -1.7e308;
        s.Inputs.PurchasePrice = 1.7e308;
        s.Inputs.InterestRate = -999.999;
        // InvestmentReturn must be above -100, so the nearest double on the inner side is the
        // lowest one that may be saved. It must not be rounded to -100 when written, or the file
        // could not be read again.
        s.NetWorth.InvestmentReturn = std::nextafter(-100.0, 0.0);
        s.MonteCarlo.Correlation = std::nextafter(1.0, 0.0);
        s.MonteCarlo.Paths = 100;
        // 2^53 + 1 is 9007199254740993. Read through a double it would become 9007199254740992, so
        // the seed has to be handled as an integer throughout.
        s.MonteCarlo.Seed = (uint64_t(1) << 53) + 1;
        QTest::newRow("limits") << s;
    }
}

void TestScenarioFile::roundTrip() {
    QFETCH(Scenario, scenario);

    // The name contains a blank, and each row uses the same path, so later rows also cover saving
    // over an existing file.
    const QString path = m_dir.filePath(QStringLiteral("round trip.hearthwise"));
    hw::writeScenario(path, scenario);
    const hw::OpenedScenario opened = hw::readScenario(path);
    QVERIFY(opened.MissingKeys.isEmpty());
    QVERIFY(opened.Warnings.isEmpty());
    compareExactly(opened.Value, scenario);
    // Written again, the file is the same text.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Reading and writing again must not change a byte, or opening and saving a file would alter
    // it without any edit.
    QCOMPARE(hw::serializeScenario(opened.Value), file.readAll());
}

// People read and edit these files; 200000 is what they typed, not 2e+05.
void TestScenarioFile::numbersAreWrittenWithoutExponent() {
    Scenario s = hw::defaultScenario();
    s.Inputs.PurchasePrice = 200000;
    // Here the scientific form 1e-04 is shorter than 0.0001, so a writer that picks the shortest
    // form would produce an exponent.
    s.NetWorth.PMIRate = 0.0001;
    s.NetWorth.MonthlyHOA = 1e21;
    // Beyond 2^53 the shortest digits, as the command line writes them, not the double's exact
    // value (99999999999999991611392).
    s.NetWorth.RentersInsurance = 1e23;
    const QByteArray text = hw::serializeScenario(s);
    QVERIFY(text.contains("\"PurchasePrice\": 200000,"));
    QVERIFY(text.contains("\"PMIRate\": 0.0001,"));
    QVERIFY(text.contains("\"MonthlyHOA\": 1000000000000000000000,"));
    QVERIFY(text.contains("\"RentersInsurance\": 100000000000000000000000,"));
    // Searches the whole text, so the other settings are covered too, not just the ones set above.
    QVERIFY(!text.contains("e+"));
    // Leaving out the exponent must not cost precision: the long digit strings have to read back
    // as the same doubles.
    compareExactly(hw::parseScenario(text).Value, s);
}

void TestScenarioFile::badFiles_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("line");

    QTest::newRow("empty") << QByteArray() << QStringLiteral("It is empty") << QString() << 0;
    QTest::newRow("blanks only") << QByteArray(" \r\n\t") << QStringLiteral("It is empty")
                                 << QString() << 0;
    QTest::newRow("truncated JSON")
        << defaultText.left(defaultText.indexOf("\"PurchasePrice\""))
        << QStringLiteral("It is not a scenario file: its text is not JSON (line 9, column 5: "
                          "the text ends inside an object)")
        << QString() << 0;
    // Keeps the first two digits of 750. Since 75 is a complete number, the reader objects to what
    // follows it: four blanks, the quoted key, the colon, a blank and two digits fill 21 columns,
    // and the end is found at column 22.
    QTest::newRow("truncated in a number")
        << defaultText.left(defaultText.indexOf("750") + 2)
        << QStringLiteral("It is not a scenario file: its text is not JSON (line 7, column 22: "
                          "expected ',' or '}' after a member, found end of the text)")
        << QString() << 0;
    QTest::newRow("not JSON at all")
        << QByteArray("\x89PNG\r\n\x1a\n", 8)
        << QStringLiteral("It is not a scenario file: its text is not JSON (line 1, column 1: "
                          "expected a value, found non-ASCII character)")
        << QString() << 0;
    QTest::newRow("root is a list")
        << QByteArray("[{\"format\": \"hearthwise-scenario\", \"version\": 1}]")
        << QStringLiteral("It is not a scenario file: it holds a list where an object was "
                          "expected")
        << QString() << 0;
    QTest::newRow("root is a number")
        << QByteArray("42")
        << QStringLiteral("It is not a scenario file: it holds a number where an object was "
                          "expected")
        << QString() << 0;
    // The format is the first member and its comma goes with it, so what is left is valid JSON and
    // only the missing key is at fault.
    QTest::newRow("no format") << without("  \"format\"")
                               << QStringLiteral("It is not a scenario file: it has no "
                                                 "\"format\"")
                               << QString() << 0;
    QTest::newRow("another format")
        << QByteArray("{\n\"format\": \"ledger\", \"version\": 1}")
        << QStringLiteral("Line 2: it is not a scenario file: its \"format\" is \"ledger\", not "
                          "\"hearthwise-scenario\"")
        << QStringLiteral("format") << 2;
    // Keys match in any case, but the value of "format" has to match exactly.
    QTest::newRow("format of another case")
        << QByteArray("{\"format\": \"Hearthwise-Scenario\", \"version\": 1}")
        << QStringLiteral("Line 1: it is not a scenario file: its \"format\" is "
                          "\"Hearthwise-Scenario\", not \"hearthwise-scenario\"")
        << QStringLiteral("format") << 1;
    QTest::newRow("format not text")
        << QByteArray("{\"format\": 1, \"version\": 1}")
        << QStringLiteral("Line 1: it is not a scenario file: its \"format\" is a number, not "
                          "\"hearthwise-scenario\"")
        << QStringLiteral("format") << 1;
    QTest::newRow("no version") << without("  \"version\"")
                                << QStringLiteral("It has no format \"version\"") << QString() << 0;
    // A newer version is refused outright, and not read as far as its keys are known.
    QTest::newRow("future version")
        << withValue("version", "2")
        << QStringLiteral("Line 3: it has version 2 of the scenario format, written by a newer "
                          "Hearthwise; this one reads version 1")
        << QStringLiteral("version") << 3;
    // 1e400 does not fit a double. The message quotes the number as written in the file, and the
    // case counts as an invalid version, not as a newer one.
    QTest::newRow("far future version")
        << withValue("version", "1e400")
        << QStringLiteral("Line 3: its format version 1e400 is not valid; versions are whole "
                          "numbers from 1")
        << QStringLiteral("version") << 3;
    QTest::newRow("version zero")
        << withValue("version", "0")
        << QStringLiteral("Line 3: its format version 0 is not valid; versions are whole numbers "
                          "from 1")
        << QStringLiteral("version") << 3;
    QTest::newRow("fractional version")
        << withValue("version", "1.5")
        << QStringLiteral("Line 3: its format version 1.5 is not valid; versions are whole "
                          "numbers from 1")
        << QStringLiteral("version") << 3;
    QTest::newRow("version as text")
        << withValue("version", "\"1\"")
        << QStringLiteral("Line 3: \"version\" must be a number, not text")
        << QStringLiteral("version") << 3;
    QTest::newRow("name not text")
        << withValue("name", "[\"a\"]")
        << QStringLiteral("Line 4: \"name\" must be text in double quotes, not a list")
        << QStringLiteral("name") << 4;
    QTest::newRow("notes null") << withValue("notes", "null")
                                << QStringLiteral("Line 5: \"notes\" must be text in double "
                                                  "quotes, not null")
                                << QStringLiteral("notes") << 5;
    QTest::newRow("inputs not an object")
        << QByteArray("{\"format\": \"hearthwise-scenario\", \"version\": 1,\n\"inputs\": [1]}")
        << QStringLiteral("Line 2: \"inputs\" must be an object, not a list")
        << QStringLiteral("inputs") << 2;
    QTest::newRow("money as text")
        << withValue("CurrentRent", "\"750\"")
        << QStringLiteral("Line 7: CurrentRent must be a number, not text")
        << QStringLiteral("CurrentRent") << 7;
    QTest::newRow("count as true")
        << withValue("TermInYears", "true")
        << QStringLiteral("Line 11: TermInYears must be a number, not true or false")
        << QStringLiteral("TermInYears") << 11;
    QTest::newRow("assumption as object")
        << withValue("PMIRate", "{\"value\": 0.5}")
        << QStringLiteral("Line 25: PMIRate must be a number, not an object")
        << QStringLiteral("PMIRate") << 25;
    // The tax rate is the one entry of "inputs" stored as text, so even a correct number without
    // quotes is refused.
    QTest::newRow("tax rate as a number")
        << withValue("IncomeTaxRate", "25")
        << QStringLiteral("Line 17: IncomeTaxRate must be text in double quotes, such as \"25\", "
                          "not a number")
        << QStringLiteral("IncomeTaxRate") << 17;
    QTest::newRow("tax rate not a number")
        << withValue("IncomeTaxRate", "\"twenty-five\"")
        << QStringLiteral("Line 17: IncomeTaxRate must be a number in double quotes, with '.' as "
                          "the decimal point, such as \"25\" or \"27.5\"; it is \"twenty-five\".")
        << QStringLiteral("IncomeTaxRate") << 17;
    // The decimal point does not depend on the locale: a comma is refused, not read as 27.5 or as
    // 275.
    QTest::newRow("tax rate with a decimal comma")
        << withValue("IncomeTaxRate", "\"27,5\"")
        << QStringLiteral("Line 17: IncomeTaxRate must be a number in double quotes, with '.' as "
                          "the decimal point, such as \"25\" or \"27.5\"; it is \"27,5\".")
        << QStringLiteral("IncomeTaxRate") << 17;
    QTest::newRow("tax rate empty")
        << withValue("IncomeTaxRate", "\"\"")
        << QStringLiteral("Line 17: IncomeTaxRate must be a number in double quotes, with '.' as "
                          "the decimal point, such as \"25\" or \"27.5\"; it is \"\".")
        << QStringLiteral("IncomeTaxRate") << 17;
    // Text that looks like a number but overflows a double is reported in the same way as text
    // that is no number.
    QTest::newRow("tax rate beyond a double")
        << withValue("IncomeTaxRate", "\"1e999\"")
        << QStringLiteral("Line 17: IncomeTaxRate must be a number in double quotes, with '.' as "
                          "the decimal point, such as \"25\" or \"27.5\"; it is \"1e999\".")
        << QStringLiteral("IncomeTaxRate") << 17;
    // Messages quote at most 40 characters of a bad value and then an ellipsis, so 100 letters
    // shrink to 40.
    QTest::newRow("long text is cut in the message")
        << withValue("IncomeTaxRate", '"' + QByteArray(100, 'x') + '"')
        << QStringLiteral("Line 17: IncomeTaxRate must be a number in double quotes, with '.' as "
                          "the decimal point, such as \"25\" or \"27.5\"; it is \"%1\u2026\".")
               .arg(QString(40, u'x'))
        << QStringLiteral("IncomeTaxRate") << 17;
    // The four bytes form one character that takes two UTF-16 units, numbers 40 and 41 here.
    // Cutting at 40 would split the pair, so the whole character is dropped and 39 letters remain.
    QTest::newRow("a cut keeps whole characters")
        << withValue("IncomeTaxRate", '"' + QByteArray(39, 'x') + "\xF0\x9F\x8F\xA0yy\"")
        << QStringLiteral("Line 17: IncomeTaxRate must be a number in double quotes, with '.' as "
                          "the decimal point, such as \"25\" or \"27.5\"; it is \"%1\u2026\".")
               .arg(QString(39, u'x'))
        << QStringLiteral("IncomeTaxRate") << 17;
    // Year counts are limited to the 16-bit range, so 40000 is refused instead of wrapping to a
    // negative number.
    QTest::newRow("years out of range")
        << withValue("TermInYears", "40000")
        << QStringLiteral("Line 11: TermInYears must be a whole number from -32768 to 32767; it "
                          "is 40000.")
        << QStringLiteral("TermInYears") << 11;
    QTest::newRow("years below range")
        << withValue("YearsUntilSell", "-32769")
        << QStringLiteral("Line 13: YearsUntilSell must be a whole number from -32768 to 32767; "
                          "it is -32769.")
        << QStringLiteral("YearsUntilSell") << 13;
    QTest::newRow("years not whole")
        << withValue("YearsUntilSell", "7.5")
        << QStringLiteral("Line 13: YearsUntilSell must be a whole number from -32768 to 32767; "
                          "it is 7.5.")
        << QStringLiteral("YearsUntilSell") << 13;
    // 1.75e308 still fits a double, whose largest value is about 1.797e308, so it is the field's
    // own range that refuses it. The next row goes beyond double and gets a different message.
    QTest::newRow("money beyond the field")
        << withValue("PurchasePrice", "1.75e308")
        << QStringLiteral("Line 9: PurchasePrice must be from -1.7e308 to 1.7e308; it is 1.75e308.")
        << QStringLiteral("PurchasePrice") << 9;
    QTest::newRow("number beyond a double")
        << withValue("CurrentRent", "-1e400")
        << QStringLiteral("Line 7: CurrentRent is -1e400, beyond the numbers this program can "
                          "hold")
        << QStringLiteral("CurrentRent") << 7;
    // The value is refused, not rounded: the field shows two decimals and would hide the third.
    // Percentages allow three, as the next row shows.
    QTest::newRow("money with fractions of a cent")
        << withValue("CurrentRent", "750.125")
        << QStringLiteral("Line 7: CurrentRent may have at most 2 decimals, as many as its field "
                          "shows; it is 750.125.")
        << QStringLiteral("CurrentRent") << 7;
    QTest::newRow("percentage with four decimals")
        << withValue("InterestRate", "6.8751")
        << QStringLiteral("Line 12: InterestRate may have at most 3 decimals, as many as its field "
                          "shows; it is 6.8751.")
        << QStringLiteral("InterestRate") << 12;
    QTest::newRow("assumption above its range")
        << withValue("SellingCosts", "150")
        << QStringLiteral("Line 22: SellingCosts must be from 0 to 100 (%); it is 150.")
        << QStringLiteral("SellingCosts") << 22;
    // The lower end is open, so exactly -100 fails while the upper end of 100 is allowed, and the
    // message words the two ends differently.
    QTest::newRow("assumption at an open end")
        << withValue("InvestmentReturn", "-100")
        << QStringLiteral("Line 20: InvestmentReturn must be above -100 and at most 100 (%); it "
                          "is -100.")
        << QStringLiteral("InvestmentReturn") << 20;
    // The number is quoted as the file spells it, -1e-3, and not in the form the serializer would
    // use.
    QTest::newRow("assumption below zero")
        << withValue("StandardDeduction", "-1e-3")
        << QStringLiteral("Line 29: StandardDeduction must be 0 or more ($ per year); it is "
                          "-1e-3.")
        << QStringLiteral("StandardDeduction") << 29;
    // The percent part is missing. The message gives the number of the faulty item, counted from
    // 1, because one text may hold several items separated by semicolons.
    QTest::newRow("one-off costs not a list")
        << withValue("OneOffCosts", "\"12:15000\"")
        << QStringLiteral("Line 56: OneOffCosts item 1 (\"12:15000\") must be year:amount:percent, "
                          "such as 12:15000:0; items are separated by ';'.")
        << QStringLiteral("OneOffCosts") << 56;
    QTest::newRow("one-off costs as a number")
        << withValue("OneOffCosts", "12")
        << QStringLiteral("Line 56: OneOffCosts must be text in double quotes, such as "
                          "\"12:15000:0\", not a number")
        << QStringLiteral("OneOffCosts") << 56;
    // The choices are given by their names in the file, and the message lists the ones allowed.
    QTest::newRow("no such thing after the move")
        << withValue("AfterMove", "\"Keep\"")
        << QStringLiteral(
               "Line 60: AfterMove must be one of \"Sell\", \"RentOut\"; it is \"Keep\".")
        << QStringLiteral("AfterMove") << 60;
    QTest::newRow("volatility above its range")
        << withValue("ReturnVolatility", "100.5")
        << QStringLiteral("Line 69: ReturnVolatility must be from 0 to 100 (points); it is 100.5.")
        << QStringLiteral("ReturnVolatility") << 69;
    QTest::newRow("correlation beyond one")
        << withValue("Correlation", "-1.25")
        << QStringLiteral("Line 70: Correlation must be from -1 to 1; it is -1.25.")
        << QStringLiteral("Correlation") << 70;
    QTest::newRow("too few paths")
        << withValue("Paths", "99")
        << QStringLiteral("Line 71: Paths must be a whole number from 100 to 1000000; it is 99.")
        << QStringLiteral("Paths") << 71;
    // 1000.5 lies inside the range but is not whole, so checking the two limits would not be
    // enough.
    QTest::newRow("paths not whole")
        << withValue("Paths", "1000.5")
        << QStringLiteral("Line 71: Paths must be a whole number from 100 to 1000000; it is "
                          "1000.5.")
        << QStringLiteral("Paths") << 71;
    QTest::newRow("negative seed")
        << withValue("Seed", "-1")
        << QStringLiteral("Line 72: Seed must be a whole number from 0 to 18446744073709551615; "
                          "it is -1.")
        << QStringLiteral("Seed") << 72;
    // One more than the largest 64-bit value. It has to be refused and must not wrap round to 0.
    QTest::newRow("seed beyond 64 bits")
        << withValue("Seed", "18446744073709551616")
        << QStringLiteral("Line 72: Seed must be a whole number from 0 to 18446744073709551615; "
                          "it is 18446744073709551616.")
        << QStringLiteral("Seed") << 72;
    // 1e17 is inside the stated range but is still refused. Above 2^53, about 9.007e15, not every
    // whole number has a double of its own, so a seed in exponent form is not accepted there.
    QTest::newRow("seed with an exponent beyond exact doubles")
        << withValue("Seed", "1e17")
        << QStringLiteral("Line 72: Seed must be a whole number from 0 to 18446744073709551615; "
                          "it is 1e17.")
        << QStringLiteral("Seed") << 72;
    QTest::newRow("seed as text") << withValue("Seed", "\"42\"")
                                  << QStringLiteral("Line 72: Seed must be a number, not text")
                                  << QStringLiteral("Seed") << 72;
    // Some JSON readers accept NaN and Infinity as an extension. Here they are syntax errors,
    // found at column 20, where the value starts.
    QTest::newRow("NaN") << withValue("CurrentRent", "NaN")
                         << QStringLiteral("It is not a scenario file: its text is not JSON (line "
                                           "7, column 20: NaN and Infinity are not numbers in "
                                           "JSON)")
                         << QString() << 0;
    QTest::newRow("Infinity") << withValue("MonthlyHOA", "Infinity")
                              << QStringLiteral("It is not a scenario file: its text is not JSON "
                                                "(line 24, column 19: NaN and Infinity are not "
                                                "numbers in JSON)")
                              << QString() << 0;
    // The column is one further than in the row before, because the minus sign is read first and
    // the fault lies in the word after it.
    QTest::newRow("minus Infinity") << withValue("MonthlyHOA", "-Infinity")
                                    << QStringLiteral("It is not a scenario file: its text is not "
                                                      "JSON (line 24, column 20: NaN and Infinity "
                                                      "are not numbers in JSON)")
                                    << QString() << 0;
    QTest::newRow("key given twice")
        << QByteArray(defaultText)
               .replace("\"AnnualRentIncrease\": 2",
                        "\"AnnualRentIncrease\": 2, \"CurrentRent\": 900")
        << QStringLiteral("Line 8: \"CurrentRent\" is given twice in \"inputs\" (first on line 7)")
        << QStringLiteral("CurrentRent") << 8;
    // Two spellings of one key count as the same key. The message quotes the spelling in the file,
    // while key() returns the standard one.
    QTest::newRow("key given twice in another case")
        << QByteArray(defaultText)
               .replace("\"OtherDeductions\": 0", "\"OtherDeductions\": 0,\n\"otherdeductions\": 1")
        << QStringLiteral("Line 31: \"otherdeductions\" is given twice in \"netWorth\" (first on "
                          "line 30)")
        << QStringLiteral("OtherDeductions") << 31;
    // A repeated group is refused even when the second one is empty and could not change anything.
    QTest::newRow("group given twice")
        << QByteArray(defaultText)
               .replace("  \"netWorth\": {", "  \"inputs\": {},\n  \"netWorth\": {")
        << QStringLiteral("Line 19: \"inputs\" is given twice (first on line 6)")
        << QStringLiteral("inputs") << 19;
    QTest::newRow("version given twice")
        << QByteArray(defaultText).replace("\"name\"", "\"version\": 1, \"name\"")
        << QStringLiteral("Line 4: \"version\" is given twice (first on line 3)")
        << QStringLiteral("version") << 4;
    // The single byte E9 is not valid UTF-8 before a closing quote. It is the 15th byte of its
    // line: ten up to the value, the quote, and three letters come before it.
    QTest::newRow("invalid UTF-8 in the name")
        << withValue("name", "\"caf\xE9\"")
        << QStringLiteral("It is not a scenario file: its text is not JSON (line 4, column 15: "
                          "the text is not valid UTF-8)")
        << QString() << 0;
    // The depth limit also holds inside values that would be ignored. The root object is level 1
    // and the first bracket, at column 21, is level 2, so level 65, the first one too many, is at
    // column 84.
    QTest::newRow("nested too deep under an unknown key")
        << QByteArray(defaultText)
               .replace("\"notes\": \"\"", "\"notes\": \"\", \"x\": " + QByteArray(100, '['))
        << QStringLiteral("It is not a scenario file: its text is not JSON (line 5, column 84: "
                          "values are nested more than 64 levels deep)")
        << QString() << 0;
    // Blanks after the closing brace are valid JSON, so the size is the only thing wrong with this
    // text.
    QTest::newRow("larger than 1 MiB")
        << QByteArray(defaultText).append(QByteArray(hw::MaxScenarioFileBytes, ' '))
        << QStringLiteral("It is larger than the 1048576 bytes (1 MiB) that a scenario file may "
                          "have")
        << QString() << 0;
}

// Each bad text is tried twice, first from memory and then from a file, to show that both ways
// give the same reason and differ only in what is put before it.
void TestScenarioFile::badFiles() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    QFETCH(QString, key);
    QFETCH(int, line);

    const ScenarioError e = parseError(text);
    QCOMPARE(e.message(), message);
    // what() has to carry the same text as message(), for handlers that only know std::exception.
    QCOMPARE(QString::fromStdString(e.what()), message);
    QCOMPARE(e.key(), key);
    QCOMPARE(e.line(), line);
    QCOMPARE(e.operation(), ScenarioError::Operation::Read);
    // Text parsed from memory has no file, so no path may appear in the error.
    QVERIFY(e.path().isEmpty());

    // From a file, the same reason follows the file's name.
    const QString path = m_dir.filePath(QStringLiteral("bad.hearthwise"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
    // Closing writes out the buffered bytes; without it readScenario could see an empty or partial
    // file.
    file.close();
    try {
        hw::readScenario(path);
        QFAIL("no error");
    } catch (const ScenarioError& fromFile) {
        // reason() begins with a small letter so that it can follow the file name, while message()
        // begins with a capital when there is none. Giving both arguments in one arg() call fills
        // them in one pass, so a percent sign in the path or the reason is not taken for a
        // placeholder.
        QCOMPARE(fromFile.message(), QStringLiteral("Cannot open %1: %2").arg(path, e.reason()));
        QCOMPARE(fromFile.path(), path);
    }
}

void TestScenarioFile::windowsNameInputsByCaption_data() {
    // There is no column for key or line, because the test compares these with a second parse of
    // the same text that names inputs by key.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("money as text") << withValue("CurrentRent", "\"750\"")
                                   << QStringLiteral("Line 7: Current Rent must be a number, not "
                                                     "text");
    QTest::newRow("years out of range")
        << withValue("TermInYears", "40000")
        << QStringLiteral("Line 11: Term of Mortgage Loan in Years must be a whole number from "
                          "-32768 to 32767; it is 40000.");
    QTest::newRow("tax rate not a number")
        << withValue("IncomeTaxRate", "\"twenty-five\"")
        << QStringLiteral("Line 17: Federal Tax Rate must be a number in double quotes, with '.' "
                          "as the decimal point, such as \"25\" or \"27.5\"; it is "
                          "\"twenty-five\".");
    QTest::newRow("assumption out of range")
        << withValue("PMIRate", "101")
        << QStringLiteral("Line 25: Mortgage insurance (PMI) must be from 0 to 100 (%); it is "
                          "101.");
    QTest::newRow("beyond a double")
        << withValue("CurrentRent", "-1e400")
        << QStringLiteral("Line 7: Current Rent is -1e400, beyond the numbers this program can "
                          "hold");
}

// The reasons a window shows name the input as its field is labelled; the key at fault is
// still the one in the file.
void TestScenarioFile::windowsNameInputsByCaption() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    try {
        // The naming argument changes only the wording of messages. Code that looks up the field
        // at fault can rely on key() with either setting.
        hw::parseScenario(text, hw::InputNaming::Caption);
        QFAIL("no error");
    } catch (const ScenarioError& e) {
        QCOMPARE(e.message(), message);
        QCOMPARE(e.key(), parseError(text).key());
        QCOMPARE(e.line(), parseError(text).line());
    }
}

void TestScenarioFile::missingKeysTakeTheirDefaults_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("missing");

    // The closing brace is left out so that rows can add groups before ending the object.
    const QByteArray header = "{\"format\": \"hearthwise-scenario\", \"version\": 1";
    // The list has 34 of the 64 catalogue entries. The other 30, among them FundFee, OneOffCosts
    // and IndexVolatility, take their defaults without being reported as missing.
    QTest::newRow("only format and version")
        << header + "}"
        << QStringList{QStringLiteral("CurrentRent"),
                       QStringLiteral("AnnualRentIncrease"),
                       QStringLiteral("PurchasePrice"),
                       QStringLiteral("DownPaymentPercentage"),
                       QStringLiteral("TermInYears"),
                       QStringLiteral("InterestRate"),
                       QStringLiteral("YearsUntilSell"),
                       QStringLiteral("HomeAppreciationPercentage"),
                       QStringLiteral("PropertyTaxRate"),
                       QStringLiteral("AnnualHomeownersInsurance"),
                       QStringLiteral("IncomeTaxRate"),
                       QStringLiteral("InvestmentReturn"),
                       QStringLiteral("BuyingCosts"),
                       QStringLiteral("SellingCosts"),
                       QStringLiteral("Maintenance"),
                       QStringLiteral("MonthlyHOA"),
                       QStringLiteral("PMIRate"),
                       QStringLiteral("RentersInsurance"),
                       QStringLiteral("CapitalGainsTaxRate"),
                       QStringLiteral("HomeSaleExclusion"),
                       QStringLiteral("StandardDeduction"),
                       QStringLiteral("OtherDeductions"),
                       QStringLiteral("TaxModel"),
                       QStringLiteral("FilingStatus"),
                       QStringLiteral("HouseholdIncome"),
                       QStringLiteral("IncomeGrowth"),
                       QStringLiteral("StateIncomeTaxRate"),
                       QStringLiteral("FirstTaxYear"),
                       QStringLiteral("TaxIndexation"),
                       QStringLiteral("AppreciationVolatility"),
                       QStringLiteral("ReturnVolatility"),
                       QStringLiteral("Correlation"),
                       QStringLiteral("Paths"),
                       QStringLiteral("Seed")};
    // IncomeTaxRate is the last member of its group, so the comma before it has to go too or the
    // text would not be JSON. TaxModel stays in this text, so the tax model remains the default
    // one.
    QTest::newRow("a few of each group")
        << without("    \"CurrentRent\"")
               .replace("1500,\n    \"IncomeTaxRate\": \"25\"\n", "1500\n")
               .replace("    \"OtherDeductions\": 0,\n", "")
               .replace("0.3,\n    \"Paths\": 10000,\n", "0.3,\n")
        << QStringList{QStringLiteral("CurrentRent"), QStringLiteral("IncomeTaxRate"),
                       QStringLiteral("OtherDeductions"), QStringLiteral("Paths")};
    // An empty "inputs" and an absent "monteCarlo" are treated alike: their keys are listed as
    // missing. "netWorth" holds its first eleven keys but no TaxModel, so this row also gets the
    // one-rate rule.
    QTest::newRow("empty groups")
        << header + ", \"inputs\": {}, \"netWorth\": {\"InvestmentReturn\": 5, \"BuyingCosts\": 3, "
                    "\"SellingCosts\": 6, \"Maintenance\": 1, \"MonthlyHOA\": 0, \"PMIRate\": 0.5, "
                    "\"RentersInsurance\": 0, \"CapitalGainsTaxRate\": 15, \"HomeSaleExclusion\": "
                    "250000, \"StandardDeduction\": 15000, \"OtherDeductions\": 0}}"
        << QStringList{QStringLiteral("CurrentRent"),
                       QStringLiteral("AnnualRentIncrease"),
                       QStringLiteral("PurchasePrice"),
                       QStringLiteral("DownPaymentPercentage"),
                       QStringLiteral("TermInYears"),
                       QStringLiteral("InterestRate"),
                       QStringLiteral("YearsUntilSell"),
                       QStringLiteral("HomeAppreciationPercentage"),
                       QStringLiteral("PropertyTaxRate"),
                       QStringLiteral("AnnualHomeownersInsurance"),
                       QStringLiteral("IncomeTaxRate"),
                       QStringLiteral("TaxModel"),
                       QStringLiteral("FilingStatus"),
                       QStringLiteral("HouseholdIncome"),
                       QStringLiteral("IncomeGrowth"),
                       QStringLiteral("StateIncomeTaxRate"),
                       QStringLiteral("FirstTaxYear"),
                       QStringLiteral("TaxIndexation"),
                       QStringLiteral("AppreciationVolatility"),
                       QStringLiteral("ReturnVolatility"),
                       QStringLiteral("Correlation"),
                       QStringLiteral("Paths"),
                       QStringLiteral("Seed")};
}

void TestScenarioFile::missingKeysTakeTheirDefaults() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, missing);

    const hw::OpenedScenario opened = hw::parseScenario(text);
    // Comparing lists takes order into account, so the keys must be reported in catalogue order.
    QCOMPARE(opened.MissingKeys, missing);
    QVERIFY(opened.Warnings.isEmpty());
    // The defaults are the Reset values and default assumptions, whatever was missing; a file
    // without TaxModel was written before it and keeps the one-rate rule.
    Scenario expected = hw::defaultScenario();
    if (missing.contains(QStringLiteral("TaxModel")))
        expected.NetWorth.TaxModel = hw::TaxModel::Simple;
    compareExactly(opened.Value, expected);
}

void TestScenarioFile::unknownKeysAreWarnings() {
    const QByteArray text =
        QByteArray(defaultText)
            .replace("  \"name\"", "  \"comment\": {\"a\": [1, 2]},\n  \"name\"")
            .replace("    \"CurrentRent\": 750,",
                     "    \"CurrentRent\": 750,\n    \"Garage\": true,\n"
                     "    \"SellingCosts\": 99,")
            .replace("  \"netWorth\"", "  \"HomeSaleExclusion\": 1,\n  \"netWorth\"");
    const hw::OpenedScenario opened = hw::parseScenario(text);
    QCOMPARE(opened.Warnings,
             QStringList({QStringLiteral("Line 4: the unknown key \"comment\" was ignored."),
                          QStringLiteral("Line 22: HomeSaleExclusion belongs in \"netWorth\"; it "
                                         "was ignored."),
                          QStringLiteral("Line 9: the unknown key \"Garage\" in \"inputs\" was "
                                         "ignored."),
                          QStringLiteral("Line 10: SellingCosts belongs in \"netWorth\"; it was "
                                         "ignored in \"inputs\".")}));
    // Both misplaced keys also stand in their proper group, so nothing is missing, and a copy in
    // the wrong group does not count as given twice.
    QVERIFY(opened.MissingKeys.isEmpty());
    // Misplaced values do not leak into the scenario.
    compareExactly(opened.Value, hw::defaultScenario());
}

void TestScenarioFile::longNameAndNotesAreCutWithAWarning_data() {
    QTest::addColumn<qsizetype>("nameLength");
    QTest::addColumn<qsizetype>("notesLength");
    QTest::addColumn<QStringList>("warnings");
    const QString name = QStringLiteral("Line 4: \"name\" is longer than the 200 characters it "
                                        "may have; only the first 200 were kept.");
    const QString notes = QStringLiteral("Line 5: \"notes\" is longer than the 20000 characters "
                                         "it may have; only the first 20000 were kept.");
    // Both limits are inclusive: exactly 200 and 20000 characters pass without a warning.
    QTest::newRow("as long as allowed") << qsizetype(200) << qsizetype(20000) << QStringList();
    // Long enough to be a burden but still under the 1048576 bytes allowed for a file, so the name
    // is cut and the file is not refused.
    QTest::newRow("a name of 900,000 characters")
        << qsizetype(900000) << qsizetype(0) << QStringList{name};
    QTest::newRow("one character too many in both")
        << qsizetype(201) << qsizetype(20001) << QStringList{name, notes};
}

// A name or notes longer than anyone types is cut where it is read, so that no window or
// report has to cope with it; the rest of the file reads as usual.
void TestScenarioFile::longNameAndNotesAreCutWithAWarning() {
    QFETCH(qsizetype, nameLength);
    QFETCH(qsizetype, notesLength);
    QFETCH(QStringList, warnings);
    const QByteArray text =
        QByteArray(defaultText)
            .replace("\"name\": \"\"", "\"name\": \"" + QByteArray(nameLength, 'n') + '"')
            .replace("\"notes\": \"\"", "\"notes\": \"" + QByteArray(notesLength, 'm') + '"');
    const hw::OpenedScenario opened = hw::parseScenario(text);
    QCOMPARE(opened.Warnings, warnings);
    // The beginning is kept and the rest dropped, so the expected text is the shorter of the
    // length given and the limit.
    QCOMPARE(opened.Value.Name, QString(std::min<qsizetype>(nameLength, 200), u'n'));
    QCOMPARE(opened.Value.Notes, QString(std::min<qsizetype>(notesLength, 20000), u'm'));
    // A setting that comes after the two cut texts still has its value from the file.
    QCOMPARE(opened.Value.Inputs.CurrentRent, 750.0);
}

void TestScenarioFile::warningsAreCapped() {
    QByteArray extra;
    for (int i = 0; i < 30; ++i)
        extra += "\"Extra" + QByteArray::number(i) + "\": 0,\n";
    const QByteArray text = QByteArray(defaultText).replace("  \"name\"", extra + "  \"name\"");
    const hw::OpenedScenario opened = hw::parseScenario(text);
    // The first 20 warnings are kept and one more line sums up the rest: 30 - 20 = 10, which makes
    // 21 entries.
    QCOMPARE(opened.Warnings.size(), 21);
    QCOMPARE(opened.Warnings.first(), QStringLiteral("Line 4: the unknown key \"Extra0\" was "
                                                     "ignored."));
    QCOMPARE(opened.Warnings[19], QStringLiteral("Line 23: the unknown key \"Extra19\" was "
                                                 "ignored."));
    QCOMPARE(opened.Warnings.last(),
             QStringLiteral("10 more unknown or misplaced keys were ignored."));
}

void TestScenarioFile::keysMatchWithoutRegardToCase() {
    // Covers a key in each of two groups, the name of a group and a key at the top level. Nothing
    // may be reported as missing or unknown merely for its spelling.
    const QByteArray text = QByteArray(defaultText)
                                .replace("\"CurrentRent\": 750", "\"currentrent\": 900")
                                .replace("\"netWorth\"", "\"NETWORTH\"")
                                .replace("\"MonthlyHOA\": 0", "\"monthlyHoa\": 125.5")
                                .replace("\"name\": \"\"", "\"Name\": \"Oak\"");
    const hw::OpenedScenario opened = hw::parseScenario(text);
    QVERIFY(opened.MissingKeys.isEmpty());
    QVERIFY(opened.Warnings.isEmpty());
    QCOMPARE(opened.Value.Inputs.CurrentRent, 900.0);
    QCOMPARE(opened.Value.NetWorth.MonthlyHOA, 125.5);
    QCOMPARE(opened.Value.Name, QStringLiteral("Oak"));
}

void TestScenarioFile::byteOrderMarkAndTaxTextWithBlanksAreAccepted() {
    // Puts a UTF-8 byte order mark in front and turns the line ends into CR LF, as some Windows
    // editors save text. Neither may be taken for a syntax error.
    const QByteArray text =
        "\xEF\xBB\xBF" + withValue("IncomeTaxRate", "\" 33.5 \"").replace("\n", "\r\n");
    const hw::OpenedScenario opened = hw::parseScenario(text);
    // The text keeps its blanks, while the number taken from it ignores them. Parsing fills in the
    // number, and rentBuyInputs converts the text to the same value.
    QCOMPARE(opened.Value.IncomeTaxRateText, QStringLiteral(" 33.5 "));
    QCOMPARE(opened.Value.Inputs.IncomeTaxRate, 33.5);
    QCOMPARE(hw::rentBuyInputs(opened.Value).IncomeTaxRate, 33.5);
}

void TestScenarioFile::fileSystemErrors() {
    const QString missing = m_dir.filePath(QStringLiteral("missing.hearthwise"));
    const QString link = m_dir.filePath(QStringLiteral("dangling.hearthwise"));
    // Creates a link whose target does not exist. Looking only at the target would call this a
    // missing file, although the user can see an entry in the folder.
    QVERIFY(QFile::link(missing, link));
    const QString folder = m_dir.filePath(QStringLiteral("folder.hearthwise"));
    QVERIFY(QDir().mkpath(folder));

    // Each kind of path gets its own reason. /dev/zero never ends, so a reader that did not check
    // the file type first would not come back from it.
    const std::pair<QString, QString> cases[] = {
        {missing, QStringLiteral("the file does not exist")},
        {link, QStringLiteral("it is a link to a missing file")},
        {folder, QStringLiteral("it is a folder")},
        {QStringLiteral("/dev/zero"), QStringLiteral("it is not a regular file")},
    };
    for (const auto& [path, reason] : cases) {
        try {
            hw::readScenario(path);
            QFAIL(qPrintable(path));
        } catch (const ScenarioError& e) {
            QCOMPARE(e.reason(), reason);
            QCOMPARE(e.message(), QStringLiteral("Cannot open %1: %2").arg(path, reason));
        }
    }

    // Root may read files whatever their permissions, so the case is left out when the test runs
    // as root.
    if (::geteuid() != 0) {
        const QString locked = m_dir.filePath(QStringLiteral("locked.hearthwise"));
        hw::writeScenario(locked, hw::defaultScenario());
        // Leaves the owner only the right to write, which makes reading fail. The folder can still
        // be cleaned up, as deleting a file depends on the rights of its folder.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
        try {
            hw::readScenario(locked);
            QFAIL("read a file without permission");
        } catch (const ScenarioError& e) {
            QCOMPARE(e.reason(), QStringLiteral("permission denied"));
        }
    }
}

void TestScenarioFile::hugeFileIsRefusedBeforeReading() {
    // A sparse file of 16 GiB: were it read, the test would run out of memory or time.
    const QString path = m_dir.filePath(QStringLiteral("huge.hearthwise"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Growing the file by resize sets its length without writing data. The shift is done on qint64
    // because 2^34 does not fit in 32 bits.
    QVERIFY(file.resize(qint64(16) << 30));
    file.close();
    try {
        hw::readScenario(path);
        QFAIL("no error");
    } catch (const ScenarioError& e) {
        QCOMPARE(e.reason(), QStringLiteral("it is larger than the 1048576 bytes (1 MiB) that a "
                                            "scenario file may have"));
    }
    // Exactly the limit is read (and is then not a scenario, being all blanks).
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(QByteArray(hw::MaxScenarioFileBytes, ' ')));
    file.close();
    try {
        hw::readScenario(path);
        QFAIL("no error");
    } catch (const ScenarioError& e) {
        QCOMPARE(e.reason(), QStringLiteral("it is empty"));
    }
}

void TestScenarioFile::pipeIsRefusedWithoutBlocking() {
    const QString path = m_dir.filePath(QStringLiteral("pipe.hearthwise"));
    // Nobody writes to this pipe, so an ordinary open for reading would wait without end. The
    // reader has to find out the file type without such an open.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    try {
        hw::readScenario(path);
        QFAIL("no error");
    } catch (const ScenarioError& e) {
        QCOMPARE(e.reason(), QStringLiteral("it is not a regular file"));
    }
}

void TestScenarioFile::invalidScenarioIsNotWritten_data() {
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("reason");

    // One variable serves all rows: a row stores its own copy, and s is set back to the defaults
    // before the next fault is put in.
    Scenario s = hw::defaultScenario();
    s.IncomeTaxRateText = QStringLiteral("25 %");
    QTest::newRow("tax text") << s << QStringLiteral("IncomeTaxRate")
                              << QStringLiteral("IncomeTaxRate must be a number in double quotes, "
                                                "with '.' as the decimal point, such as \"25\" or "
                                                "\"27.5\"; it is \"25 %\".");
    s = hw::defaultScenario();
    // NaN compares false with both limits, so a check written as "below the minimum or above the
    // maximum" would let it through.
    s.Inputs.CurrentRent = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("NaN rent") << s << QStringLiteral("CurrentRent")
                              << QStringLiteral("CurrentRent must be from -1.7e308 to 1.7e308; it "
                                                "is nan.");
    s = hw::defaultScenario();
    s.Inputs.PurchasePrice = 150000.005;
    QTest::newRow("fraction of a cent") << s << QStringLiteral("PurchasePrice")
                                        << QStringLiteral("PurchasePrice may have at most 2 "
                                                          "decimals, as many as its field shows; "
                                                          "it is 150000.005.");
    s = hw::defaultScenario();
    // The field can hold more than the 16-bit range that the file allows, so the limit has to be
    // checked on saving as well as on reading.
    s.Inputs.TermInYears = 40000;
    QTest::newRow("term") << s << QStringLiteral("TermInYears")
                          << QStringLiteral("TermInYears must be a whole number from -32768 to "
                                            "32767; it is 40000.");
    // Two faults at once, set in reverse order. Maintenance comes before PMIRate in the catalogue,
    // so it has to be the first one reported.
    s = hw::defaultScenario();
    s.NetWorth.PMIRate = -0.5;
    s.NetWorth.Maintenance = std::numeric_limits<double>::infinity();
    QTest::newRow("first of two assumptions")
        << s << QStringLiteral("Maintenance")
        << QStringLiteral("Maintenance must be from 0 to 100 (%); it is inf.");
}

void TestScenarioFile::invalidScenarioIsNotWritten() {
    QFETCH(Scenario, scenario);
    QFETCH(QString, key);
    QFETCH(QString, reason);

    // validateScenario gives a list of problems, and writeScenario reports the first of them, so
    // the same key and reason are expected from both.
    const std::vector<hw::ScenarioProblem> problems = hw::validateScenario(scenario);
    QVERIFY(!problems.empty());
    QCOMPARE(problems.front().Key, key);
    QCOMPARE(problems.front().Reason, reason);

    const QString path = m_dir.filePath(QStringLiteral("invalid.hearthwise"));
    // Removes whatever an earlier row may have left, so that the last check speaks only about this
    // save.
    QFile::remove(path);
    try {
        hw::writeScenario(path, scenario);
        QFAIL("no error");
    } catch (const ScenarioError& e) {
        QCOMPARE(e.operation(), ScenarioError::Operation::Write);
        QCOMPARE(e.key(), key);
        QCOMPARE(e.message(), QStringLiteral("Cannot save %1: %2").arg(path, reason));
    }
    // A refused save must not leave even an empty file behind.
    QVERIFY(!QFile::exists(path));
}

void TestScenarioFile::failedSaveKeepsTheOldFile() {
    const QString path = m_dir.filePath(QStringLiteral("kept.hearthwise"));
    Scenario old = hw::defaultScenario();
    old.Name = QStringLiteral("Old");
    hw::writeScenario(path, old);

    Scenario bad = old;
    bad.Name = QStringLiteral("New");
    // Just above the limit of 100, so the save is refused for its contents and not for anything on
    // disk.
    bad.NetWorth.SellingCosts = 101;
    QVERIFY_THROWS_EXCEPTION(ScenarioError, hw::writeScenario(path, bad));
    // The old name shows that the refused save neither emptied nor replaced the file that was
    // there.
    QCOMPARE(hw::readScenario(path).Value.Name, QStringLiteral("Old"));

    // The scenario is valid this time and the folder is what is missing. Saving reports this and
    // does not create the folder.
    const QString nowhere = m_dir.filePath(QStringLiteral("no folder/x.hearthwise"));
    try {
        hw::writeScenario(nowhere, old);
        QFAIL("no error");
    } catch (const ScenarioError& e) {
        QCOMPARE(e.message(),
                 QStringLiteral("Cannot save %1: its folder does not exist").arg(nowhere));
    }
}

// Pins the number of entries and some positions in the catalogue, because other code addresses
// inputs by index. An entry added in the middle moves the ones after it.
void TestScenarioFile::keyTable() {
    const std::span<const hw::InputInfo> keys = hw::inputCatalogue();
    QCOMPARE(keys.size(), std::size_t(64));
    QCOMPARE(QLatin1String(keys[0].Key), QLatin1String("CurrentRent"));
    QCOMPARE(QLatin1String(keys[10].Key), QLatin1String("IncomeTaxRate"));
    QCOMPARE(keys[10].Group, hw::InputGroup::Classic);
    QCOMPARE(QLatin1String(keys[11].Key), QLatin1String("InvestmentReturn"));
    QCOMPARE(keys[11].Group, hw::InputGroup::NetWorth);
    // The lookup ignores case. The eleven classic inputs take 0 to 10 and the 46 net worth
    // settings take 11 to 56, so the simulation starts at 57 and Seed, its fifth entry, is 61.
    QCOMPARE(hw::inputIndex(u"propertytaxrate"), 8);
    QCOMPARE(hw::inputIndex(u"PMIRATE"), 16);
    QCOMPARE(hw::inputIndex(u"seed"), 61);
    QCOMPARE(keys[61].Group, hw::InputGroup::Simulation);
    // An unknown or empty key gives -1, so the result has to be checked before it is used as an
    // unsigned index.
    QCOMPARE(hw::inputIndex(u"Garage"), -1);
    QCOMPARE(hw::inputIndex(u""), -1);
    QCOMPARE(QLatin1String(hw::inputGroupName(hw::InputGroup::NetWorth)),
             QLatin1String("netWorth"));
}

void TestScenarioFile::sameScenarioValue_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("same text") << QStringLiteral("25") << QStringLiteral("25") << true;
    // Tax texts that both convert are compared as numbers, so blanks and trailing zeros do not
    // count as a change.
    QTest::newRow("same number") << QStringLiteral("25") << QStringLiteral(" 25.0 ") << true;
    QTest::newRow("other number") << QStringLiteral("25") << QStringLiteral("28") << false;
    QTest::newRow("one not a number") << QStringLiteral("25") << QStringLiteral("x") << false;
    // Where the text is no number the texts themselves are compared; without that, a bad value
    // would seem different from itself.
    QTest::newRow("same non-number") << QStringLiteral("x") << QStringLiteral("x") << true;
}

void TestScenarioFile::sameScenarioValue() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);

    Scenario first = hw::defaultScenario();
    Scenario second = first;
    first.IncomeTaxRateText = a;
    second.IncomeTaxRateText = b;
    const std::size_t tax = std::size_t(hw::inputIndex(u"IncomeTaxRate"));
    QCOMPARE(hw::sameScenarioValue(first, second, tax), same);
    // Swapping the two scenarios must not change the answer.
    QCOMPARE(hw::sameScenarioValue(second, first, tax), same);
    const std::size_t rent = std::size_t(hw::inputIndex(u"CurrentRent"));
    // Only the input asked for is compared: the tax texts may differ here and the rent still
    // counts as the same.
    QVERIFY(hw::sameScenarioValue(first, second, rent));
    // One cent is the smallest step the rent field can show, so it has to count as a difference.
    second.Inputs.CurrentRent += 0.01;
    QVERIFY(!hw::sameScenarioValue(first, second, rent));
}

void TestScenarioFile::rentBuyInputsConvertsTheTaxText() {
    Scenario s = hw::defaultScenario();
    s.IncomeTaxRateText = QStringLiteral("33");
    // Gives the stored number a value that contradicts the text, which proves that the result is
    // converted from the text.
    s.Inputs.IncomeTaxRate = 0;
    QCOMPARE(hw::rentBuyInputs(s).IncomeTaxRate, 33.0);
    QCOMPARE(hw::rentBuyInputs(s).CurrentRent, 750.0);
    s.IncomeTaxRateText = QStringLiteral("33,5");
    // Text that is no number throws EConvertError here and not ScenarioError, so callers with
    // unchecked text have to expect a different exception type.
    QVERIFY_THROWS_EXCEPTION(hw::EConvertError, hw::rentBuyInputs(s));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestScenarioFile)
#include "tst_scenariofile.moc"
