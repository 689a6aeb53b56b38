#include "CommandLine.h"

#include "CompareReport.h"
#include "CsvBatch.h"
#include "Evaluation.h"
#include "Formats.h"
#include "InputProblemText.h"
#include "InputText.h"
#include "MathErrors.h"
#include "NetWorthLedgerCsv.h"
#include "NetWorthReport.h"
#include "ScenarioComparison.h"
#include "ScenarioFile.h"
#include "TodaysMoney.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hw::cli {

namespace {

// The paragraph on KEY=VALUE, whose lists of keys come from the catalogue; wrapped to 79.
std::string inputsHelp() {
    std::string keys;
    std::string whole;
    std::string text;
    const auto add = [](std::string& list, const char* key, const char* separator) {
        if (!list.empty())
            list += separator;
        list += key;
    };
    for (const InputInfo& info : classicInputs()) {
        add(keys, info.Key, ", ");
        if (isWholeInput(info))
            add(whole, info.Key, " and ");
        else if (isTextInput(info))
            add(text, info.Key, " and ");
    }
    const std::string paragraph =
        "KEY=VALUE sets an input by its saved-values key, matched without regard to case "
        "(purchaseprice=250000 is PurchasePrice=250000); it overrides the option of that "
        "input. The keys: " +
        keys + ". Numbers use '.' as the decimal point whatever the locale; " + whole +
        " are whole numbers within 32 bits; " + text +
        " is text that the comparison converts itself.";
    std::string out = "\nInputs:\n";
    std::string line;
    std::size_t from = 0;
    while (from < paragraph.size()) {
        std::size_t to = paragraph.find(' ', from);
        if (to == std::string::npos)
            to = paragraph.size();
        const std::string_view word(paragraph.data() + from, to - from);
        if (!line.empty() && 2 + line.size() + 1 + word.size() > 79) {
            ((out += "  ") += line) += '\n';
            line.clear();
        }
        if (!line.empty())
            line += ' ';
        line += word;
        from = to + 1;
    }
    ((out += "  ") += line) += '\n';
    out += "  An input not given takes its Reset value:\n";
    return out;
}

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
  With a move-year distribution (MoveYearMostLikely above 0), "netWorth" also
  gains ExpectedAdvantage and ChanceBuyingAhead (a share from 0 to 1) over the
  years the move may come in, and CSV and --batch add them as columns.
  --sensitivity adds "sensitivity": "FlipPoints" (CurrentRent,
  HomeAppreciationPercentage, InvestmentReturn, InterestRate, PurchasePrice:
  the value alone at which Advantage is 0, or null; then each loan-and-life
  assumption that is in use, such as RateMargin once RateFixedYears is set or
  ExtraMonthlyPayment above 0; MinimumYears) and
  "Tornado" ({"Input", "Low", "High", "AdvantageLow", "AdvantageHigh"}).
  --monte-carlo adds "monteCarlo": Paths, Seed, ChanceBuyingAhead and "Years"
  (Year, ChanceBuyingAhead, P10, P50, P90); with a move-year distribution
  each path sells in a year it draws, and "Move" gives ChanceBuyingAhead,
  MeanAdvantage, P10, P50 and P90 at those years.
  --ledger prints every month as CSV instead (with Spent when SavingDiscipline
  is below 100).
  --real shows that money in today's dollars: a figure at the end of year t
  divided by (1 + Inflation/100)^t, a month m of the ledger by
  (1 + Inflation/100)^(m/12); the payment, the break-even rent and the flip
  points are today's already. JSON "netWorth" starts with "Money": "today's
  dollars", tables say so in their headings, CSV, --batch and --ledger add a
  Money column. The classic results stay as they are.
)";

const char* const monteCarloHelp = "  The simulation's settings, as KEY=VALUE:\n";

const char* const scenariosHelp = R"(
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
             const std::optional<NetWorthAssumptions>& netWorth, bool todaysMoney, std::FILE* in,
             Output& out, std::FILE* err) {
    std::unique_ptr<std::FILE, FileCloser> owned;
    std::FILE* source = in;
    if (!path.empty() && path != "-") {
        owned.reset(std::fopen(path.c_str(), "rb"));
        if (!owned)
            return usage(err,
                         "--batch: cannot open '" + shownPath(path) + "': " + std::strerror(errno));
        source = owned.get();
    }

    CsvBatch batch(defaults, netWorth, todaysMoney);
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

// One setting's line in --help: its key, what it is, its default and its range.
std::string settingHelpLine(const InputInfo& info) {
    std::string line = std::string("    ") + info.Key;
    line.append(28 - std::min<std::size_t>(line.size(), 27), ' ');
    const Scenario reset = commandLineDefaults();
    std::string defaultText = inputText(reset, indexOf(info));
    if (info.Kind == InputKind::List && defaultText.empty())
        defaultText = "none";
    std::string range;
    if (info.Kind == InputKind::Choice) {
        for (int i = 0; i < info.ChoiceCount; ++i)
            (range += i == 0 ? "" : i + 1 == info.ChoiceCount ? " or " : ", ") += info.Choices[i];
    } else if (info.Kind == InputKind::List) {
        range = "up to " + std::to_string(MaxOneOffCosts) + " costs, years 1 to " +
                std::to_string(MaxOneOffCostYear) + ", percent 0 to 100; empty for none";
    } else if (std::isinf(info.Maximum)) {
        appendNumber(range, info.Minimum);
        range += " or more";
    } else {
        range = info.MinimumIncluded ? "" : "above ";
        appendNumber(range, info.Minimum);
        range += " to ";
        if (std::holds_alternative<uint64_t>(info.Access.Get(reset)))
            range += std::to_string(std::numeric_limits<uint64_t>::max());
        else
            appendNumber(range, info.Maximum);
    }
    return line + (info.HelpNote ? info.HelpNote : info.Unit) + " (" + defaultText + "; " + range +
           ")\n";
}

// The options and switches of the command line, built once.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}, "Print this help and exit."};
    QCommandLineOption version{{"v", "version"}, "Print the version and exit."};
    std::vector<std::pair<const InputInfo*, QCommandLineOption>> inputs;
    QCommandLineOption format{"format", "Output format: json (default), table or csv.", "format",
                              "json"};
    QCommandLineOption yearly{"yearly", "Add the year-by-year schedule and the break-even year."};
    QCommandLineOption batch{
        "batch", "Compare every CSV row read from standard input, or from FILE when given."};
    QCommandLineOption netWorth{
        "net-worth", "Add the net-worth comparison: what each household owns year by year."};
    QCommandLineOption sensitivity{"sensitivity", "Add the flip points and the tornado of the "
                                                  "net-worth answer (implies --net-worth)."};
    QCommandLineOption monteCarlo{"monte-carlo",
                                  "Add the chance that buying comes out ahead when home prices "
                                  "and returns wander (implies --net-worth)."};
    QCommandLineOption ledger{"ledger",
                              "With --net-worth: print every month's cash flows as CSV instead."};
    QCommandLineOption real{"real", "Show the net-worth money in today's dollars, at the Inflation "
                                    "assumption (implies --net-worth)."};
    QCommandLineOption scenario{
        "scenario",
        "Start from the inputs of a scenario file; options and KEY=VALUE override them.", "file"};
    QCommandLineOption saveScenario{"save-scenario",
                                    "Write the inputs as compared to a scenario file.", "file"};
    QCommandLineOption compare{
        "compare", "Compare the two to four scenario files given as arguments side by side."};

    Options() {
        parser.setApplicationDescription(
            "Compares the cost of renting with the cost of buying a home over the years until it "
            "would be sold, as the Hearthwise window does, and prints every result.");
        // Our own --help: Qt's would add --help-all for options this program does not have.
        parser.addOption(help);
        parser.addOption(version);
        for (const InputInfo& info : inputCatalogue()) {
            if (!info.Option)
                continue;
            inputs.emplace_back(
                &info,
                QCommandLineOption(
                    QString::fromLatin1(info.Option),
                    QStringLiteral("%1 (%2).").arg(inputLabelText(info), QLatin1String(info.Key)),
                    info.Kind == InputKind::Years    ? "years"
                    : info.Kind == InputKind::Choice ? "choice"
                                                     : "number"));
            parser.addOption(inputs.back().second);
        }
        for (const QCommandLineOption* o :
             {&format, &yearly, &batch, &netWorth, &sensitivity, &monteCarlo, &ledger, &real,
              &scenario, &saveScenario, &compare})
            parser.addOption(*o);
        parser.addPositionalArgument("KEY=VALUE", "An input by its saved-values key.",
                                     "[KEY=VALUE...]");
        parser.addPositionalArgument(
            "FILE", "With --batch: the CSV file to read; with --compare: the scenario files.",
            "[FILE...]");
    }
};

int printHelp(const Options& o, const QStringList& arguments, Output& out) {
    QString help = o.parser.helpText();
    // The usage line names the program as typed; a path there would only distract.
    if (!arguments.isEmpty())
        help.replace(arguments.first(), "hearthwise-calc");
    out.write(help.toStdString());
    out.write(inputsHelp());
    const Scenario reset = commandLineDefaults();
    std::string defaults = " ";
    for (std::size_t i = 0; i < classicInputs().size(); ++i) {
        std::string item(1, ' ');
        ((item += inputCatalogue()[i].Key) += '=') += inputText(reset, i);
        if (defaults.size() + item.size() > 79) {
            out.write(defaults + "\n");
            defaults.erase(1); // back to the indent
        }
        defaults += item;
    }
    out.write(defaults + "\n");
    out.write(netWorthHelp);
    out.write(std::string("  ") + inputHolding(&RentBuyInputs::YearsUntilSell).Key +
              " must be from 1 to " + std::to_string(MaxNetWorthYears) +
              ". The assumptions, as KEY=VALUE:\n");
    for (const InputInfo& info : inputCatalogue())
        if (info.Group == InputGroup::NetWorth)
            out.write(settingHelpLine(info));
    out.write(monteCarloHelp);
    for (const InputInfo& info : inputCatalogue())
        if (info.Group == InputGroup::Simulation)
            out.write(settingHelpLine(info));
    out.write(scenariosHelp);
    out.write(outputHelp);
    return ExitOk;
}

// The inputs as the arguments give them, over `scenario`: options first, then KEY=VALUE
// arguments. Under --batch an argument that is no input is the file to read. Returns an exit
// status on bad usage.
std::optional<int> readInputs(const Options& o, bool batch, Scenario& scenario,
                              std::optional<QString>& batchFile, std::FILE* err) {
    for (const auto& [info, option] : o.inputs) {
        if (!o.parser.isSet(option))
            continue;
        const std::string value = o.parser.value(option).toStdString();
        const std::size_t i = indexOf(*info);
        if (const ParseResult parsed = setInput(scenario, i, value); parsed != ParseResult::Ok)
            return usage(err, badInputMessage(std::string("--") + info->Option, i, value, parsed));
    }
    for (const QString& argument : o.parser.positionalArguments()) {
        const qsizetype eq = argument.indexOf('=');
        const std::string key = argument.left(eq).toStdString();
        const int index = eq <= 0 ? -1 : findInputKey(key);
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
        if (inputCatalogue()[i].Group != InputGroup::Classic) {
            std::string problem;
            if (!setSetting(scenario, i, value, problem))
                return usage(err, problem);
            continue;
        }
        if (const ParseResult parsed = setInput(scenario, i, value); parsed != ParseResult::Ok)
            return usage(err, badInputMessage(key, i, value, parsed));
    }
    return std::nullopt;
}

// --save-scenario: the inputs as compared, named for the file unless saved over the one opened.
std::optional<int> saveScenarioFile(const Options& o, const Scenario& scenario,
                                    const std::optional<Scenario>& opened, std::FILE* err) {
    const QString path = o.parser.value(o.saveScenario);
    Scenario saved = scenario;
    saved.Name = opened ? opened->Name : QString();
    saved.Notes = opened ? opened->Notes : QString();
    if (!opened || QFileInfo(path) != QFileInfo(o.parser.value(o.scenario)))
        saved.Name = QFileInfo(path).completeBaseName();
    try {
        writeScenario(path, saved);
    } catch (const ScenarioError& e) {
        // An input the file cannot hold is bad usage; a file that cannot be written is not.
        if (!e.key().isEmpty())
            return usage(err, "--save-scenario: " + e.message().toStdString());
        write(err, "hearthwise-calc: " + e.message().toStdString() + "\n");
        return ExitOutput;
    }
    return std::nullopt;
}

struct Wanted {
    bool yearly = false;
    bool ledger = false;
    bool sensitivity = false;
    bool monteCarlo = false;
    bool netWorth = false;
    bool todaysMoney = false;
};

// What the net-worth options ask for, refused where they do not go together or the inputs
// cannot be run.
std::optional<int> checkNetWorth(const Options& o, const Wanted& w, bool batch,
                                 const QString& format, const Scenario& scenario, std::FILE* err) {
    if (batch && (w.sensitivity || w.monteCarlo || w.ledger))
        return usage(err, "--batch can be combined with --net-worth alone");
    const std::vector<InputProblem> problems = validateNetWorth(scenario.Inputs, scenario.NetWorth);
    // A batch's rows bring their own horizons.
    const bool horizon =
        !problems.empty() && problems.front().Member == InputMember(&RentBuyInputs::YearsUntilSell);
    if (!problems.empty() && !(batch && horizon))
        return usage(err, problemText(problems.front()).toStdString());
    if (w.monteCarlo)
        if (const auto mc = validate(scenario.MonteCarlo); !mc.empty())
            return usage(err, problemText(mc.front()).toStdString());
    if (w.ledger && (w.yearly || w.sensitivity || w.monteCarlo))
        return usage(err, "--ledger cannot be combined with --yearly, --sensitivity or "
                          "--monte-carlo");
    if (w.ledger && o.parser.isSet(o.format) && format != "csv")
        return usage(err, "--ledger writes CSV only");
    return std::nullopt;
}

int runLedger(const Scenario& scenario, bool todaysMoney, Output& out, std::FILE* err) {
    Evaluation ev = evaluate(scenario, false);
    if (!ev.failure) {
        try {
            std::vector<NetWorthMonth> months =
                netWorthLedger(numericInputs(scenario), scenario.NetWorth);
            if (todaysMoney) {
                const TodaysMoney money(scenario.NetWorth.Inflation);
                for (NetWorthMonth& m : months)
                    m = inTodaysMoney(m, money);
            }
            out.write(netWorthLedgerCsv(months, loanChangesOverTime(scenario.NetWorth),
                                        scenario.NetWorth.SavingDiscipline < 100, todaysMoney,
                                        homeLifeChanges(scenario.NetWorth)));
            return ExitOk;
        } catch (const EMathError& e) {
            ev.failure = Failure{e.kind(), std::string("net worth: ") + e.what()};
        }
    }
    write(err, std::string("hearthwise-calc: calculation error ") + ev.failure->kind + ": " +
                   ev.failure->message + "\n");
    return ExitCalculation;
}

int runSingle(const Scenario& scenario, const Wanted& w, const QString& format, Output& out,
              std::FILE* err) {
    Evaluation ev;
    try {
        ev = evaluate(scenario, w.yearly);
    } catch (const std::length_error& e) {
        return usage(err, std::string("--yearly: ") + e.what());
    }
    ev.withNetWorth = w.netWorth;
    ev.withSensitivity = w.sensitivity;
    ev.withMonteCarlo = w.monteCarlo;
    ev.todaysMoney = w.todaysMoney;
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

int run(const QStringList& arguments, std::FILE* in, Output& out, std::FILE* err) {
    Options o;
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

    if (!o.parser.parse(args))
        return usage(err, parserMessage(o.parser.errorText()));
    if (o.parser.isSet(o.help))
        return printHelp(o, arguments, out);
    if (o.parser.isSet(o.version)) {
        out.write("hearthwise-calc " HEARTHWISE_VERSION "\n");
        return ExitOk;
    }
    const bool batch = o.parser.isSet(o.batch);
    const QString format = o.parser.value(o.format);
    if (format != "json" && format != "table" && format != "csv")
        return usage(err, "--format: unknown format '" + shownValue(format.toStdString()) +
                              "' (json, table or csv)");
    if (o.parser.isSet(o.compare))
        return runCompare(o.parser.positionalArguments(), format, out, err);

    Scenario scenario = commandLineDefaults();
    std::optional<Scenario> opened;
    if (o.parser.isSet(o.scenario)) {
        try {
            OpenedScenario file = readScenario(o.parser.value(o.scenario));
            for (const QString& warning : file.Warnings)
                write(err, "hearthwise-calc: " + warning.toStdString() + "\n");
            opened = std::move(file.Value);
        } catch (const ScenarioError& e) {
            return usage(err, "--scenario: " + e.message().toStdString());
        }
        scenario = *opened;
    }
    if (const auto status = readInputs(o, batch, scenario, batchFile, err))
        return *status;

    Wanted w;
    w.yearly = o.parser.isSet(o.yearly);
    w.ledger = o.parser.isSet(o.ledger);
    w.sensitivity = o.parser.isSet(o.sensitivity);
    w.monteCarlo = o.parser.isSet(o.monteCarlo);
    w.todaysMoney = o.parser.isSet(o.real);
    w.netWorth =
        o.parser.isSet(o.netWorth) || w.sensitivity || w.monteCarlo || w.ledger || w.todaysMoney;

    if (o.parser.isSet(o.saveScenario))
        if (const auto status = saveScenarioFile(o, scenario, opened, err))
            return *status;
    if (w.netWorth)
        if (const auto status = checkNetWorth(o, w, batch, format, scenario, err))
            return *status;

    if (batch) {
        if (w.yearly)
            return usage(err, "--yearly cannot be combined with --batch");
        if (o.parser.isSet(o.format) && format != "csv")
            return usage(err, "--batch writes CSV only");
        return runBatch(batchFile.value_or(QString()).toStdString(), scenario,
                        w.netWorth ? std::optional(scenario.NetWorth) : std::nullopt, w.todaysMoney,
                        in, out, err);
    }
    if (w.ledger)
        return runLedger(scenario, w.todaysMoney, out, err);
    return runSingle(scenario, w, format, out, err);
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
