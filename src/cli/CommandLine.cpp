#include "CommandLine.h"

#include "CompareReport.h"
#include "CsvBatch.h"
#include "Evaluation.h"
#include "Formats.h"
#include "MathErrors.h"
#include "NetWorthLedgerCsv.h"
#include "NetWorthReport.h"
#include "Scenario.h"
#include "ScenarioComparison.h"
#include "ScenarioFile.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hw::cli {

namespace {

const char* const inputsHelp = R"(
Inputs:
  KEY=VALUE sets an input by its saved-values key, matched without regard to
  case (purchaseprice=250000 is PurchasePrice=250000); it overrides the option
  of that input. The keys: CurrentRent, AnnualRentIncrease, PurchasePrice,
  DownPaymentPercentage, TermInYears, InterestRate, YearsUntilSell,
  HomeAppreciationPercentage, PropertyTaxRate, AnnualHomeownersInsurance,
  IncomeTaxRate. Numbers use '.' as the decimal point whatever the locale;
  TermInYears and YearsUntilSell are whole numbers within 32 bits;
  IncomeTaxRate is text that the comparison converts itself.
  An input not given takes its Reset value:
)";

const char* const netWorthHelp = R"(
Net worth (--net-worth; --sensitivity, --monte-carlo and --ledger imply it):
  Both households spend the same money every month; the cheaper path invests
  the difference. JSON gains "netWorth": MonthlyPayment, NetWorthBuy,
  NetWorthRent, Advantage, Verdict ("BuyingAhead", "RentingAhead" or
  "TossUp"), BreakEvenYear and BreakEvenRent (null when none), and "Years"
  (Year, HomeValue, Balance, InterestPaid, PropertyTax, TaxSavings,
  OwnerPortfolio, RenterPortfolio, NetWorthBuy, NetWorthRent). The table shows
  them, with --yearly by year; CSV and --batch add NetWorthBuy, NetWorthRent,
  Advantage, NetWorthVerdict, NetWorthBreakEvenYear, BreakEvenRent, and
  --batch takes the assumptions below as optional input columns.
  --sensitivity adds "sensitivity": "FlipPoints" (CurrentRent,
  HomeAppreciationPercentage, InvestmentReturn, InterestRate, PurchasePrice:
  the value alone at which Advantage is 0, or null; MinimumYears) and
  "Tornado" ({"Input", "Low", "High", "AdvantageLow", "AdvantageHigh"}).
  --monte-carlo adds "monteCarlo": Paths, Seed, ChanceBuyingAhead and "Years"
  (Year, ChanceBuyingAhead, P10, P50, P90).
  --ledger prints every month as CSV instead.
  YearsUntilSell must be from 1 to 1000. The assumptions, as KEY=VALUE:
)";

const char* const monteCarloHelp = R"(  The simulation's settings, as KEY=VALUE:
    AppreciationVolatility  points of yearly appreciation (5; 0 to 100)
    ReturnVolatility        points of yearly return (15; 0 to 100)
    Correlation             of appreciation and return (0.3; -1 to 1)
    Paths                   paths simulated (10000; 100 to 1000000)
    Seed                    the random stream (1; 0 to 18446744073709551615)

Scenarios:
  --scenario FILE starts from a scenario file's values; options and KEY=VALUE
  override them. --save-scenario FILE writes the inputs as compared.
  --compare A B [C D] sets two to four scenario files side by side: JSON,
  --format table, or --format csv.
)";

const char* const outputHelp = R"(
Output (--format):
  json   The default: one object {"inputs": {...}, "results": {...}}.
         "results" holds AmountBorrowed, MonthlyPayment, YearsCompared,
         InformationText, TotalExpendituresBUYING, RemainingBalance,
         AppreciatedValue, TotalEquity, TaxSavings, AveragePaymentBuy,
         TotalPaidBuy, AveragePaymentRent, TotalPaidRent, TotalSavings,
         Verdict ("BuyingSaves", "RentingSaves" or "TossUp"), ResultsCaption,
         SummaryText (null for a toss-up), and what the window does not show:
         DownPayment, MortgageTotal, PropertyTaxTotal, InsuranceTotal,
         PrincipalRepaid, InterestTotal. --yearly adds "yearly" (one object
         per year) and "breakEvenYear" (a year or null).
  table  The same results as a two-column table for a person, money with two
         decimals. The year-by-year table starts again under its own heading
         where its numbers have grown wider, so that early years stay narrow.
  csv    A header line and one row.
  Numbers print as plain decimals, never with an exponent (200000, 0.0000001),
  with just the digits that read back to the same value.

Calculation errors:
  A math error (EZeroDivide, EInvalidOp, EOverflow), or an IncomeTaxRate that
  is not a number (EConvertError), prints instead
    {"error": {"kind": ..., "message": ...}, "results": {...}}
  "results" holding only what was produced before the failing step; one line
  on standard error names the error and what was computed before it.

Batch (--batch [FILE]):
  Reads CSV from standard input, or from FILE ('-' is standard input). The
  first line names input columns by KEY, in any order; inputs without a column
  take the values of the options and KEY=VALUE arguments. An empty cell takes
  the Reset value of its column. Every further line gives one CSV row: Line
  (its line number), the eleven inputs as compared, the results, then Error
  and Message: empty when the row completed, otherwise its error kind and
  message. BadInput is the kind for a value that is not a number or is out of
  range, and for a line with more or fewer fields than the header line or
  longer than 1048576 characters. A failing row does not stop the batch;
  standard error then counts the failed rows and names the first. Blank lines
  are skipped.

Exit status:
  0  Every comparison completed.
  1  The output could not be written (a full disk, a closed output); one line
     on standard error says why.
  2  Bad usage: an unknown option or key, a value that is not a number, a
     number out of range; one line on standard error names the bad argument.
     With --batch, also when some row had BadInput. Also a net-worth
     assumption or simulation setting out of its range, a scenario file that
     cannot be read, or an input that a scenario cannot hold.
  3  A calculation error; with --batch, when some row had one.
)";

// Standard output, watched: the first write that fails is remembered with its reason, so that
// the program ends saying so instead of exiting 0 with its answer lost.
class Output {
public:
    explicit Output(std::FILE* file) : m_file(file) {}

    bool write(std::string_view s) {
        errno = 0;
        if (m_error == 0 && std::fwrite(s.data(), 1, s.size(), m_file) != s.size())
            m_error = errno != 0 ? errno : EIO;
        return m_error == 0;
    }
    // Flushes what is buffered; 0 when everything was written, else the reason.
    int finish() {
        errno = 0;
        if (m_error == 0 && std::fflush(m_file) != 0)
            m_error = errno != 0 ? errno : EIO;
        if (m_error == 0 && std::ferror(m_file))
            m_error = EIO;
        return m_error;
    }

private:
    std::FILE* m_file;
    int m_error = 0;
};

void write(std::FILE* f, const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), f);
}

// One line, whatever the bad argument holds.
int usage(std::FILE* err, const std::string& message) {
    std::string line = "hearthwise-calc: ";
    for (char c : message) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    write(err, line + "\n");
    return ExitUsage;
}

// Qt's parser quotes the argument it did not understand; cut it as every other echoed value.
std::string parserMessage(const QString& text) {
    const std::string message = text.toStdString();
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    if (open == std::string::npos || close <= open)
        return shownValue(message, 200);
    return message.substr(0, open + 1) +
           shownValue(std::string_view(message).substr(open + 1, close - open - 1)) +
           message.substr(close);
}

// A file name is shown more generously than a value: a path of a few directories is common.
std::string shownPath(const std::string& path) {
    return shownValue(path, 200);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

int runBatch(const std::string& path, const Scenario& defaults,
             const std::optional<NetWorthAssumptions>& netWorth, std::FILE* in, Output& out,
             std::FILE* err) {
    std::unique_ptr<std::FILE, FileCloser> owned;
    std::FILE* source = in;
    if (!path.empty() && path != "-") {
        owned.reset(std::fopen(path.c_str(), "rb"));
        if (!owned)
            return usage(err,
                         "--batch: cannot open '" + shownPath(path) + "': " + std::strerror(errno));
        source = owned.get();
    }

    CsvBatch batch(defaults, netWorth);
    std::vector<char> chunk(1 << 20);
    std::string answer;
    answer.reserve(chunk.size() * 8);
    bool ok = true;
    int readError = 0;
    for (;;) {
        errno = 0;
        const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), source);
        if (n < chunk.size() && std::ferror(source))
            readError = errno != 0 ? errno : EIO;
        if (n == 0)
            break;
        ok = batch.consume(std::string_view(chunk.data(), n), answer);
        // No use reading on once the answers cannot be written.
        if (!out.write(answer))
            return ExitOutput;
        answer.clear();
        if (!ok)
            break;
    }
    if (readError != 0) {
        const std::string what =
            source == in ? std::string("standard input") : '\'' + shownPath(path) + '\'';
        return usage(err, "--batch: cannot read " + what + ": " + std::strerror(readError));
    }
    if (ok) {
        ok = batch.finish(answer);
        if (!out.write(answer))
            return ExitOutput;
    }
    if (!ok)
        return usage(err, "--batch: " + batch.headerError());

    const int64_t failed = batch.badInputRows() + batch.failedCalculations();
    if (failed > 0) {
        // Messages about a whole line name it already.
        const std::string line = "line " + std::to_string(batch.firstFailedLine());
        const std::string& first = batch.firstFailure();
        const bool named = first.starts_with(line + " ");
        write(err, "hearthwise-calc: " + std::to_string(failed) + " of " +
                       std::to_string(batch.rows()) + (batch.rows() == 1 ? " row" : " rows") +
                       " failed; the first" + (named ? ": " : ", " + line + ": ") + first + "\n");
    }
    if (batch.badInputRows() > 0)
        return ExitUsage;
    return batch.failedCalculations() > 0 ? ExitCalculation : ExitOk;
}

int runCompare(const QStringList& files, const QString& format, Output& out, std::FILE* err) {
    const auto count = static_cast<std::size_t>(files.size());
    if (count < MinComparedScenarios || count > MaxComparedScenarios)
        return usage(err, "--compare: give two to four scenario files (" + std::to_string(count) +
                              (count == 1 ? " given)" : " given)"));
    std::vector<hw::Scenario> scenarios;
    for (const QString& file : files) {
        try {
            OpenedScenario opened = readScenario(file);
            for (const QString& warning : opened.Warnings)
                write(err, "hearthwise-calc: " + warning.toStdString() + "\n");
            scenarios.push_back(std::move(opened.Value));
        } catch (const ScenarioError& e) {
            return usage(err, "--compare: " + e.message().toStdString());
        }
    }
    const ScenarioComparison comparison = compareScenarios(scenarios);
    if (format == "csv")
        out.write(std::string_view(comparisonCsv(comparison)));
    else if (format == "table")
        out.write(comparisonTable(comparison));
    else
        out.write(comparisonJson(comparison, files));
    return ExitOk;
}

int run(const QStringList& arguments, std::FILE* in, Output& out, std::FILE* err) {
    const Scenario reset = resetScenario();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Compares the cost of renting with the cost of buying a home over the years until it "
        "would be sold, as the Hearthwise window does, and prints every result.");
    // Our own --help: Qt's would add --help-all for options this program does not have.
    const QCommandLineOption helpOption({"h", "help"}, "Print this help and exit.");
    parser.addOption(helpOption);
    const QCommandLineOption versionOption({"v", "version"}, "Print the version and exit.");
    parser.addOption(versionOption);

    std::vector<QCommandLineOption> inputOptions;
    for (const InputKey& k : inputKeys) {
        inputOptions.emplace_back(QString::fromLatin1(k.option),
                                  QStringLiteral("%1 (%2).").arg(k.label, k.key),
                                  k.kind == InputKind::Count ? "years" : "number");
        parser.addOption(inputOptions.back());
    }
    const QCommandLineOption formatOption("format", "Output format: json (default), table or csv.",
                                          "format", "json");
    const QCommandLineOption yearlyOption("yearly",
                                          "Add the year-by-year schedule and the break-even year.");
    const QCommandLineOption batchOption(
        "batch", "Compare every CSV row read from standard input, or from FILE when given.");
    const QCommandLineOption netWorthOption(
        "net-worth", "Add the net-worth comparison: what each household owns year by year.");
    const QCommandLineOption sensitivityOption(
        "sensitivity", "Add the flip points and the tornado of the net-worth answer (implies "
                       "--net-worth).");
    const QCommandLineOption monteCarloOption(
        "monte-carlo", "Add the chance that buying comes out ahead when home prices and returns "
                       "wander (implies --net-worth).");
    const QCommandLineOption ledgerOption(
        "ledger", "With --net-worth: print every month's cash flows as CSV instead.");
    const QCommandLineOption scenarioOption(
        "scenario",
        "Start from the inputs of a scenario file; options and KEY=VALUE override them.", "file");
    const QCommandLineOption saveScenarioOption(
        "save-scenario", "Write the inputs as compared to a scenario file.", "file");
    const QCommandLineOption compareOption(
        "compare", "Compare the two to four scenario files given as arguments side by side.");
    parser.addOption(formatOption);
    parser.addOption(yearlyOption);
    parser.addOption(batchOption);
    parser.addOption(netWorthOption);
    parser.addOption(sensitivityOption);
    parser.addOption(monteCarloOption);
    parser.addOption(ledgerOption);
    parser.addOption(scenarioOption);
    parser.addOption(saveScenarioOption);
    parser.addOption(compareOption);
    parser.addPositionalArgument("KEY=VALUE", "An input by its saved-values key.",
                                 "[KEY=VALUE...]");
    parser.addPositionalArgument(
        "FILE", "With --batch: the CSV file to read; with --compare: the scenario files.",
        "[FILE...]");

    // --batch is a switch, so that it can read standard input alone; its file comes as a
    // separate argument, or joined as --batch=FILE.
    QStringList args = arguments;
    std::optional<QString> batchFile;
    for (qsizetype i = 1; i < args.size() && args[i] != "--"; ++i) {
        if (args[i].startsWith("--batch=")) {
            if (batchFile)
                return usage(err, "--batch: more than one FILE ('" +
                                      shownPath(batchFile->toStdString()) + "', '" +
                                      shownPath(args[i].mid(8).toStdString()) + "')");
            batchFile = args[i].mid(8);
            args[i] = "--batch";
        }
    }

    if (!parser.parse(args))
        return usage(err, parserMessage(parser.errorText()));
    if (parser.isSet(helpOption)) {
        QString help = parser.helpText();
        // The usage line names the program as typed; a path there would only distract.
        if (!arguments.isEmpty())
            help.replace(arguments.first(), "hearthwise-calc");
        out.write(help.toStdString());
        out.write(inputsHelp);
        std::string defaults = " ";
        for (std::size_t i = 0; i < InputCount; ++i) {
            std::string item(1, ' ');
            ((item += inputKeys[i].key) += '=') += inputText(reset, i);
            if (defaults.size() + item.size() > 79) {
                out.write(defaults + "\n");
                defaults.erase(1); // back to the indent
            }
            defaults += item;
        }
        out.write(defaults + "\n");
        out.write(netWorthHelp);
        for (const NetWorthAssumptionInfo& info : netWorthAssumptionInfo()) {
            std::string range;
            std::string line = std::string("    ") + info.Key;
            line.append(28 - std::min<std::size_t>(line.size(), 27), ' ');
            std::string defaultText;
            appendNumber(defaultText, info.Default);
            if (std::isinf(info.Maximum)) {
                appendNumber(range, info.Minimum);
                range += " or more";
            } else {
                range = info.MinimumIncluded ? "" : "above ";
                appendNumber(range, info.Minimum);
                range += " to ";
                appendNumber(range, info.Maximum);
            }
            out.write(line + info.Unit + " (" + defaultText + "; " + range + ")\n");
        }
        out.write(monteCarloHelp);
        out.write(outputHelp);
        return ExitOk;
    }
    if (parser.isSet(versionOption)) {
        out.write("hearthwise-calc " HEARTHWISE_VERSION "\n");
        return ExitOk;
    }
    const bool batch = parser.isSet(batchOption);
    const QString format = parser.value(formatOption);
    if (format != "json" && format != "table" && format != "csv")
        return usage(err, "--format: unknown format '" + shownValue(format.toStdString()) +
                              "' (json, table or csv)");
    if (parser.isSet(compareOption))
        return runCompare(parser.positionalArguments(), format, out, err);

    Scenario scenario = reset;
    NetWorthInputs netWorthInputs;
    std::optional<hw::Scenario> opened;
    if (parser.isSet(scenarioOption)) {
        const QString path = parser.value(scenarioOption);
        try {
            OpenedScenario file = readScenario(path);
            for (const QString& warning : file.Warnings)
                write(err, "hearthwise-calc: " + warning.toStdString() + "\n");
            opened = std::move(file.Value);
        } catch (const ScenarioError& e) {
            return usage(err, "--scenario: " + e.message().toStdString());
        }
        scenario.numbers = opened->Inputs;
        scenario.incomeTaxRate = opened->IncomeTaxRateText.toStdString();
        netWorthInputs.assumptions = opened->NetWorth;
        netWorthInputs.monteCarlo = opened->MonteCarlo;
    }
    for (std::size_t i = 0; i < InputCount; ++i) {
        if (!parser.isSet(inputOptions[i]))
            continue;
        const std::string value = parser.value(inputOptions[i]).toStdString();
        if (const ParseResult parsed = setInput(scenario, i, value); parsed != ParseResult::Ok)
            return usage(
                err, badInputMessage(std::string("--") + inputKeys[i].option, i, value, parsed));
    }
    for (const QString& argument : parser.positionalArguments()) {
        const qsizetype eq = argument.indexOf('=');
        const std::string key = argument.left(eq).toStdString();
        const int index = eq < 0 ? -1 : findInputKey(key);
        if (index < 0 && eq > 0) {
            std::string problem;
            const SetResult set =
                setNetWorthInput(netWorthInputs, key, argument.mid(eq + 1).toStdString(), problem);
            if (set == SetResult::Bad)
                return usage(err, problem);
            if (set == SetResult::Ok)
                continue;
        }
        if (index < 0 && batch) {
            // Not an input, so the file to read; its name may hold '='.
            if (batchFile)
                return usage(err, "--batch: more than one FILE ('" +
                                      shownPath(batchFile->toStdString()) + "', '" +
                                      shownPath(argument.toStdString()) + "')");
            batchFile = argument;
            continue;
        }
        if (index < 0)
            return usage(err, "unknown input '" + shownValue(argument.toStdString()) +
                                  "' (expected KEY=VALUE with a saved-values key)");
        const auto i = static_cast<std::size_t>(index);
        const std::string value = argument.mid(eq + 1).toStdString();
        if (const ParseResult parsed = setInput(scenario, i, value); parsed != ParseResult::Ok)
            return usage(err, badInputMessage(key, i, value, parsed));
    }

    const bool yearly = parser.isSet(yearlyOption);
    const bool ledger = parser.isSet(ledgerOption);
    const bool sensitivityWanted = parser.isSet(sensitivityOption);
    const bool monteCarloWanted = parser.isSet(monteCarloOption);
    const bool netWorthWanted =
        parser.isSet(netWorthOption) || sensitivityWanted || monteCarloWanted || ledger;

    if (parser.isSet(saveScenarioOption)) {
        const QString path = parser.value(saveScenarioOption);
        hw::Scenario saved = opened.value_or(defaultScenario());
        // A variant saved under a new file is named for it; saved over its own file it keeps
        // its name.
        if (!opened || QFileInfo(path) != QFileInfo(parser.value(scenarioOption)))
            saved.Name = QFileInfo(path).completeBaseName();
        saved.Inputs = scenario.numbers;
        saved.IncomeTaxRateText = QString::fromStdString(scenario.incomeTaxRate);
        saved.NetWorth = netWorthInputs.assumptions;
        saved.MonteCarlo = netWorthInputs.monteCarlo;
        try {
            writeScenario(path, saved);
        } catch (const ScenarioError& e) {
            // An input the file cannot hold is bad usage; a file that cannot be written is not.
            if (!e.key().isEmpty())
                return usage(err, "--save-scenario: " + e.message().toStdString());
            write(err, "hearthwise-calc: " + e.message().toStdString() + "\n");
            return ExitOutput;
        }
    }

    if (netWorthWanted) {
        if (batch && (sensitivityWanted || monteCarloWanted || ledger))
            return usage(err, "--batch can be combined with --net-worth alone");
        const std::vector<InputProblem> problems =
            validateNetWorth(scenario.numbers, netWorthInputs.assumptions);
        // A batch's rows bring their own horizons.
        if (!problems.empty() && !(batch && problems.front().Key == "YearsUntilSell"))
            return usage(err, problems.front().Reason);
        if (monteCarloWanted)
            if (const auto mc = validate(netWorthInputs.monteCarlo); !mc.empty())
                return usage(err, mc.front().Reason);
        if (ledger && (yearly || sensitivityWanted || monteCarloWanted))
            return usage(err, "--ledger cannot be combined with --yearly, --sensitivity or "
                              "--monte-carlo");
        if (ledger && parser.isSet(formatOption) && format != "csv")
            return usage(err, "--ledger writes CSV only");
    }

    if (batch) {
        if (yearly)
            return usage(err, "--yearly cannot be combined with --batch");
        if (parser.isSet(formatOption) && format != "csv")
            return usage(err, "--batch writes CSV only");
        return runBatch(batchFile.value_or(QString()).toStdString(), scenario,
                        netWorthWanted ? std::optional(netWorthInputs.assumptions) : std::nullopt,
                        in, out, err);
    }

    Evaluation ev;
    try {
        ev = evaluate(scenario, yearly);
    } catch (const std::length_error& e) {
        return usage(err, std::string("--yearly: ") + e.what());
    }
    if (ledger && !ev.failure) {
        try {
            out.write(netWorthLedgerCsv(
                netWorthLedger(numericInputs(scenario), netWorthInputs.assumptions)));
            return ExitOk;
        } catch (const EMathError& e) {
            ev.failure = Failure{e.kind(), std::string("net worth: ") + e.what()};
        }
    }
    if (ledger) {
        write(err, std::string("hearthwise-calc: calculation error ") + ev.failure->kind + ": " +
                       ev.failure->message + "\n");
        return ExitCalculation;
    }
    ev.withNetWorth = netWorthWanted;
    ev.withSensitivity = sensitivityWanted;
    ev.withMonteCarlo = monteCarloWanted;
    ev.netWorthInputs = netWorthInputs;
    evaluateNetWorth(ev);
    if (format == "json")
        out.write(toJson(ev));
    else if (format == "table")
        out.write(toTable(ev));
    else
        out.write(toCsv(ev));
    if (ev.failure) {
        write(err, std::string("hearthwise-calc: calculation error ") + ev.failure->kind + ": " +
                       ev.failure->message +
                       "; computed before it: " + computedBefore(ev.results.Stage) + "\n");
        return ExitCalculation;
    }
    return ExitOk;
}

} // namespace

int runCommandLine(const QStringList& arguments, std::FILE* in, std::FILE* out, std::FILE* err) {
    Output output(out);
    const int status = run(arguments, in, output, err);
    if (const int error = output.finish(); error != 0) {
        write(err, std::string("hearthwise-calc: cannot write the output: ") +
                       std::strerror(error) + "\n");
        return ExitOutput;
    }
    return status;
}

} // namespace hw::cli
