#include "CommandLine.h"

#include "CsvBatch.h"
#include "Evaluation.h"
#include "Formats.h"
#include "Scenario.h"

#include <QCommandLineParser>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef HEARTHWISE_VERSION
#error "HEARTHWISE_VERSION must be defined by the build"
#endif

namespace hw::cli {

namespace {

const char* const epilogue = R"(
Inputs may also be given as KEY=VALUE arguments, KEY being a saved-values key matched without
regard to case (for instance PurchasePrice=250000); they override the options. Numbers use '.'
as the decimal point whatever the locale. Inputs not given take the values of a first run:
750, 2, 150000, 10, 30, 7.5, 10, 2, 1, 1200 and "25".

Output formats:
  json   {"inputs": {...}, "results": {...}}; results carry every value of the comparison
         under its name, the verdict and its captions; --yearly adds "yearly" (one object per
         year) and "breakEvenYear" (a number or null).
  table  the same for a person, money with two decimals.
  csv    a header line and one row; --yearly adds a blank line and the schedule's rows.

Batch (--batch FILE, or - for standard input): the first line names the input columns (any of
the KEYs, in any order; inputs without a column take the options' values). Every further line
gives one CSV result row, starting with its line number. A row that fails carries its error
kind in the Error column (BadInput for a value that is not a number) and does not stop the batch.

Exit status:
  0  every comparison completed
  2  bad usage or an input that is not a number (a message on standard error names it);
     with --batch, some row had such an input
  3  a calculation error: EZeroDivide, EInvalidOp, EOverflow, or EConvertError for a tax rate
     that is not a number; the output holds the error, the stage reached and the values
     produced before it
)";

void write(std::FILE* f, const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), f);
}

void write(std::FILE* f, const QString& s) {
    write(f, s.toStdString());
}

int usage(std::FILE* err, const std::string& message) {
    write(err, "hearthwise-calc: " + message + "\nTry 'hearthwise-calc --help'.\n");
    return ExitUsage;
}

std::string badValue(const std::string& name, const std::string& value, InputKind kind) {
    return name + ": '" + value + "' is not " +
           (kind == InputKind::Count ? "a whole number within 32 bits" : "a number");
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

int runBatch(const std::string& path, const Scenario& defaults, std::FILE* in, std::FILE* out,
             std::FILE* err) {
    std::unique_ptr<std::FILE, FileCloser> owned;
    std::FILE* source = in;
    if (path != "-") {
        owned.reset(std::fopen(path.c_str(), "rb"));
        if (!owned)
            return usage(err, "--batch: cannot open '" + path + "': " + std::strerror(errno));
        source = owned.get();
    }

    CsvBatch batch(defaults);
    std::vector<char> chunk(1 << 20);
    std::string answer;
    answer.reserve(chunk.size() * 4);
    bool ok = true;
    for (;;) {
        const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), source);
        if (n == 0)
            break;
        ok = batch.consume(std::string_view(chunk.data(), n), answer);
        write(out, answer);
        answer.clear();
        if (!ok)
            break;
    }
    if (std::ferror(source))
        return usage(err, "--batch: cannot read '" + path + "'");
    if (ok) {
        ok = batch.finish(answer);
        write(out, answer);
    }
    if (!ok)
        return usage(err, "--batch: " + batch.headerError());

    const int64_t failed = batch.badInputRows() + batch.failedCalculations();
    if (failed > 0) {
        write(err, "hearthwise-calc: " + std::to_string(failed) + " of " +
                       std::to_string(batch.rows()) + " rows failed\n");
    }
    if (batch.badInputRows() > 0)
        return ExitUsage;
    return batch.failedCalculations() > 0 ? ExitCalculation : ExitOk;
}

} // namespace

int runCommandLine(const QStringList& arguments, std::FILE* in, std::FILE* out, std::FILE* err) {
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
        "batch", "Compare every row of a CSV file (- for standard input).", "file");
    parser.addOption(formatOption);
    parser.addOption(yearlyOption);
    parser.addOption(batchOption);
    parser.addPositionalArgument("KEY=VALUE", "An input by its saved-values key.",
                                 "[KEY=VALUE...]");

    if (!parser.parse(arguments))
        return usage(err, parser.errorText().toStdString());
    if (parser.isSet(helpOption)) {
        QString help = parser.helpText();
        // The usage line names the program as typed; a path there would only distract.
        if (!arguments.isEmpty())
            help.replace(arguments.first(), "hearthwise-calc");
        write(out, help);
        write(out, std::string(epilogue));
        return ExitOk;
    }
    if (parser.isSet(versionOption)) {
        write(out, std::string("hearthwise-calc " HEARTHWISE_VERSION "\n"));
        return ExitOk;
    }

    Scenario scenario = defaultScenario();
    for (std::size_t i = 0; i < InputCount; ++i) {
        if (!parser.isSet(inputOptions[i]))
            continue;
        const std::string value = parser.value(inputOptions[i]).toStdString();
        if (!setInput(scenario, i, value))
            return usage(
                err, badValue(std::string("--") + inputKeys[i].option, value, inputKeys[i].kind));
    }
    for (const QString& argument : parser.positionalArguments()) {
        const qsizetype eq = argument.indexOf('=');
        const std::string key = argument.left(eq).toStdString();
        const int index = eq < 0 ? -1 : findInputKey(key);
        if (index < 0)
            return usage(err, "unknown input '" + argument.toStdString() +
                                  "' (expected KEY=VALUE with a saved-values key)");
        const std::string value = argument.mid(eq + 1).toStdString();
        if (!setInput(scenario, static_cast<std::size_t>(index), value))
            return usage(err, badValue(key, value, inputKeys[index].kind));
    }

    const QString format = parser.value(formatOption);
    if (format != "json" && format != "table" && format != "csv")
        return usage(err, "--format: unknown format '" + format.toStdString() +
                              "' (json, table or csv)");
    const bool yearly = parser.isSet(yearlyOption);

    if (parser.isSet(batchOption)) {
        if (yearly)
            return usage(err, "--yearly cannot be combined with --batch");
        if (parser.isSet(formatOption) && format != "csv")
            return usage(err, "--batch writes CSV only");
        return runBatch(parser.value(batchOption).toStdString(), scenario, in, out, err);
    }

    Evaluation ev;
    try {
        ev = evaluate(scenario, yearly);
    } catch (const std::length_error& e) {
        return usage(err, std::string("--yearly: ") + e.what());
    }
    if (format == "json") {
        const QByteArray json = toJson(ev);
        std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), out);
    } else if (format == "table") {
        write(out, toTable(ev));
    } else {
        write(out, toCsv(ev));
    }
    if (ev.failure) {
        write(err, std::string("hearthwise-calc: calculation error ") + ev.failure->kind + ": " +
                       ev.failure->message + " (stopped after stage " +
                       stageName(ev.results.Stage) + ")\n");
        return ExitCalculation;
    }
    return ExitOk;
}

} // namespace hw::cli
