// The report: a PDF with the expected pages, paper and text, read back with poppler's pdfinfo
// and pdftotext; a clear failure when the file cannot be written; printing. The pages on what
// would have to be true and on uncertainty carry the sensitivity and uncertainty views' own
// words and figures, a seeded simulation the same as the view's, and the reason when there are
// none.

#include "BridgeSteps.h"
#include "InputProblemText.h"
#include "MathErrors.h"
#include "MoveYearSentences.h"
#include "NetWorthSentences.h"
#include "Report.h"
#include "ReportTexts.h"
#include "SensitivityInputs.h"
#include "SensitivitySentences.h"
#include "SensitivityView.h"
#include "Translations.h"
#include "UncertaintyView.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString infoField(const QString& pdf, const QString& field) {
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(runTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

// pdftotext -layout keeps a label and its value on one line; its spacing follows the glyphs'
// positions, so runs of blanks are compared as one.
QString pdfText(const QString& pdf) {
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .simplified();
}

// One page's text in the order it was drawn, where a label and its value follow each other.
QString pageText(const QString& pdf, int page) {
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-raw"), QStringLiteral("-f"), QString::number(page),
                    QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")})
        .simplified();
}

constexpr int Patience = 60000; // ms; a loaded machine may be slow, a correct one is never stuck

hw::MonteCarloSettings settingsOf(double appreciationVolatility, double returnVolatility,
                                  double correlation, int32_t paths, uint64_t seed) {
    hw::MonteCarloSettings s;
    s.AppreciationVolatility = appreciationVolatility;
    s.ReturnVolatility = returnVolatility;
    s.Correlation = correlation;
    s.Paths = paths;
    s.Seed = seed;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(hw::MonteCarloSettings)

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void writesPagesPaperAndText_data();
    void writesPagesPaperAndText();
    void printsOnThePrintersPaper();
    void unwritablePathFailsWithAReason_data();
    void unwritablePathFailsWithAReason();
    void comparisonErrorsPassThrough();
    void aSaveThatCannotBeCompletedLeavesTheOldFile();
    void saysWhenAndFromWhichComparison_data();
    void saysWhenAndFromWhichComparison();
    void aScheduleTooLongIsNamedNotFatal();
    void whatWouldHaveToBeTrueInTheViewsWords_data();
    void whatWouldHaveToBeTrueInTheViewsWords();
    void uncertaintyRepeatsTheSeededView_data();
    void uncertaintyRepeatsTheSeededView();
    void unusableValuesGiveTheReason_data();
    void unusableValuesGiveTheReason();
    void summaryComesFirst_data();
    void summaryComesFirst();
    void pagesInOrder();
    void longNotesLeaveTheAnswerOnTheSummary_data();
    void longNotesLeaveTheAnswerOnTheSummary();
    void paperFollowsTheLocaleOrTheChoice_data();
    void paperFollowsTheLocaleOrTheChoice();
    void householdIncomeFlipsWithTheFederalReturns_data();
    void householdIncomeFlipsWithTheFederalReturns();
    void uncertainMoveInTheViewsWords();
    void flipPointsAsTheWindowShowsThem_data();
    void flipPointsAsTheWindowShowsThem();
    void moneyAsTheWindowsWriteIt_data();
    void moneyAsTheWindowsWriteIt();

private:
    QTemporaryDir dir;
};

void TestReport::writesPagesPaperAndText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QStringList>("texts");

    const QString title = QStringLiteral("Hearthwise: Renting vs. Buying");
    const QString summary = QStringLiteral("Summary: In this scenario, BUYING saves you money.");
    QTest::newRow("reset values in C: A4, summary and schedule")
        << QLocale::c() << 8 << 8 << QStringLiteral("A4")
        << QStringList{title,
                       QStringLiteral("Comparison of Renting vs. Buying After 8 Years"),
                       QStringLiteral("Current Rent $750.00"),
                       QStringLiteral("Total Saved by BUYING: $20,329.23"),
                       summary,
                       QStringLiteral("Buying becomes cheaper than renting in year 1."),
                       QStringLiteral("Year by year"),
                       QStringLiteral("Total Effective Cost if BUYING $56,917.49"),
                       QStringLiteral("Page 2 of 8"),
                       QStringLiteral("Net worth: Renting vs. Buying"),
                       QStringLiteral("After 8 years, renting leaves you $46,604 better off."),
                       QStringLiteral("Buying comes out ahead at a rent above $1,132.68 a month."),
                       QStringLiteral("Yearly return on invested money 5%"),
                       QStringLiteral("Deduction taken when not itemizing $15,000.00 a year"),
                       QStringLiteral("Net worth year by year"),
                       QStringLiteral("What Would Have to Be True"),
                       QStringLiteral("Buying comes out ahead if homes gain more than 4.668 % a "
                                      "year."),
                       QStringLiteral("Uncertainty"),
                       QStringLiteral("Renting very likely comes out ahead"),
                       QStringLiteral("Uncertainty year by year"),
                       QStringLiteral("Page 8 of 8")};
    QTest::newRow("reset values in the US: Letter, grouped money")
        << QLocale(QLocale::English, QLocale::UnitedStates) << 8 << 8 << QStringLiteral("letter")
        << QStringList{title,
                       QStringLiteral("Total Saved by BUYING: $20,329.23"),
                       QStringLiteral("56,917.49"),
                       QStringLiteral("Page 1 of 8"),
                       QStringLiteral("$46,603.64"),
                       QStringLiteral("Paths (simulated futures) 10,000"),
                       QStringLiteral("-82,841.15")};
    QTest::newRow("no whole years: the first page only")
        << QLocale::c() << -3 << 6 << QStringLiteral("A4")
        << QStringList{QStringLiteral("Comparison of Renting vs. Buying After -3 Years"),
                       QStringLiteral("There are no whole years to compare."),
                       QStringLiteral("Years You Will Own Before Selling must be from 1 to 1000"),
                       QStringLiteral("Page 6 of 6")};
    QTest::newRow("a century goes on over further pages")
        << QLocale::c() << 100 << 12 << QStringLiteral("A4")
        << QStringList{QStringLiteral("Year by year (continued)"),
                       QStringLiteral("Net worth year by year (continued)"),
                       QStringLiteral("Uncertainty year by year (continued)"),
                       QStringLiteral("Page 12 of 12")};
}

void TestReport::writesPagesPaperAndText() {
    QFETCH(QLocale, locale);
    QFETCH(int, years);
    QFETCH(int, pages);
    QFETCH(QString, paper);
    QFETCH(QStringList, texts);

    QLocale::setDefault(locale);
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = years;
    in.TermInYears = std::max(in.TermInYears, years); // the comparison stops at the term
    hw::Report report(in);
    const QString path = dir.filePath(QStringLiteral("report %1.pdf").arg(QTest::currentDataTag()));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    QVERIFY(report.errorString().isEmpty());

    QCOMPARE(infoField(path, QStringLiteral("Pages")).toInt(), pages);
    QVERIFY2(
        infoField(path, QStringLiteral("Page size")).endsWith(QStringLiteral("(%1)").arg(paper)),
        qPrintable(infoField(path, QStringLiteral("Page size"))));
    QCOMPARE(infoField(path, QStringLiteral("Title")), QStringLiteral("Hearthwise report"));
    const QString text = pdfText(path);
    for (const QString& expected : texts)
        QVERIFY2(text.contains(expected),
                 qPrintable(expected + QStringLiteral(" not in: ") + text));
}

void TestReport::printsOnThePrintersPaper() {
    hw::Report report(hw::resetInputs());
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    report.print(printer);

    QCOMPARE(infoField(path, QStringLiteral("Pages")).toInt(), 8);
    QVERIFY(infoField(path, QStringLiteral("Page size")).endsWith(QStringLiteral("(letter)")));
    QVERIFY(pdfText(path).contains(QStringLiteral("Total Saved by BUYING: $20,329.23")));
}

void TestReport::unwritablePathFailsWithAReason_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing folder") << dir.filePath(QStringLiteral("missing/report.pdf"));
    QTest::newRow("a folder of the kernel's") << QStringLiteral("/proc/hearthwise report.pdf");
}

void TestReport::unwritablePathFailsWithAReason() {
    QFETCH(QString, path);
    hw::Report report(hw::resetInputs());
    QVERIFY(!report.writePdf(path));
    QVERIFY(!report.errorString().isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestReport::comparisonErrorsPassThrough() {
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = 0;
    QVERIFY_THROWS_EXCEPTION(hw::EMathError, hw::Report{in});
}

// A disk that fills up part-way: with a file-size limit (SIGXFSZ ignored) the writes past it fail
// with EFBIG, and the old report must stay whole.
void TestReport::aSaveThatCannotBeCompletedLeavesTheOldFile() {
    const QString folder = dir.filePath(QStringLiteral("limited"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("report.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    const QByteArray before("%PDF-1.4 an earlier report\n%%EOF\n");
    old.write(before);
    old.close();

    hw::Report report(hw::resetInputs());
    const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit small = original;
    small.rlim_cur = 8192; // far below the size of a whole report
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = report.writePdf(path);
    ::setrlimit(RLIMIT_FSIZE, &original);
    ::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QVERIFY(!report.errorString().isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("report.pdf")});

    // Without the limit the same report is written whole.
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    QVERIFY(infoField(path, QStringLiteral("Pages")).toInt() > 1);
}

void TestReport::saysWhenAndFromWhichComparison_data() {
    QTest::addColumn<bool>("fromLastWorking");
    QTest::newRow("the last comparison worked") << false;
    QTest::newRow("the last comparison stopped early") << true;
}

void TestReport::saysWhenAndFromWhichComparison() {
    QFETCH(bool, fromLastWorking);
    QLocale::setDefault(QLocale::c());
    hw::Report report(hw::resetInputs());
    report.setFromLastWorkingComparison(fromLastWorking);
    report.setCreated(QDateTime(QDate(2026, 3, 5), QTime(14, 7)));
    const QString path = dir.filePath(QStringLiteral("dated %1.pdf").arg(fromLastWorking));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    const QString text = pdfText(path);
    QCOMPARE(text.count(QStringLiteral("Created Thursday, 5 March 2026, 14:07")), 8);
    const QString note = QStringLiteral("The last comparison stopped early; these figures are "
                                        "from the last comparison that worked.");
    QCOMPARE(text.count(note), fromLastWorking ? 6 : 0);
}

// Past the schedule's limit the report still shows the comparison, and says why there is no
// schedule in the words of the year-by-year window.
void TestReport::aScheduleTooLongIsNamedNotFatal() {
    hw::RentBuyInputs in = hw::resetInputs();
    in.TermInYears = 20000;
    in.YearsUntilSell = 20000;
    in.AnnualRentIncrease = 0;
    in.HomeAppreciationPercentage = 0;
    hw::Report report(in);
    QVERIFY(report.schedule().empty());
    const QString sentence =
        QStringLiteral("A schedule of 20000 years is longer than the 10000 years it can show.");
    QCOMPARE(report.scheduleProblem(), sentence);
    QVERIFY(!report.netWorth());
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    QCOMPARE(infoField(path, QStringLiteral("Pages")).toInt(), 6);
    const QString text = pdfText(path);
    QVERIFY2(text.contains(sentence), qPrintable(text));
    // The report names the input as the window labels it.
    QVERIFY(
        text.contains(QStringLiteral("Years You Will Own Before Selling must be from 1 to 1000")));
    QVERIFY(!text.contains(QStringLiteral("YearsUntilSell")));
}

void TestReport::whatWouldHaveToBeTrueInTheViewsWords_data() {
    QTest::addColumn<int>("years");
    QTest::addColumn<double>("appreciation");
    QTest::addColumn<QString>("minimumYears");
    QTest::newRow("reset values: renting ahead, no stay long enough")
        << 8 << 1.0
        << QStringLiteral("Buying is still behind after 50 years, so no stay of up to 50 years "
                          "flips the answer.");
    QTest::newRow("fifteen years at 4 %: buying ahead from a shorter stay")
        << 15 << 4.0 << QString();
}

// The sentences are the view's, in its order, and stand on the page; the tornado and the map are
// drawn by the view's own charts, so their words are on the page too.
void TestReport::whatWouldHaveToBeTrueInTheViewsWords() {
    QFETCH(int, years);
    QFETCH(double, appreciation);
    QFETCH(QString, minimumYears);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = years;
    in.HomeAppreciationPercentage = appreciation;
    hw::NetWorthAssumptions assumptions;
    assumptions.InvestmentReturn = 4.5;

    hw::SensitivityView view;
    view.resize(1000, 700);
    view.show();
    QSignalSpy refreshed(&view, &hw::SensitivityView::refreshed);
    view.setInputs(in, assumptions);
    QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, Patience);

    hw::Report report(in, assumptions, settingsOf(5, 15, 0.3, 200, 1));
    QVERIFY(report.sensitivityProblem().isEmpty());
    QVERIFY(report.advantageMap());
    QCOMPARE(report.advantageMap()->Advantage, view.map()->Advantage);
    QCOMPARE(report.sensitivity()->Flip.MinimumYears, view.result()->Flip.MinimumYears);
    QStringList windowOrder{view.sentence(hw::FlipInput::HomeAppreciationPercentage),
                            view.minimumYearsText()};
    for (std::size_t k = 1; k < hw::FlipSentenceOrder.size(); ++k)
        windowOrder << view.sentence(hw::FlipSentenceOrder[k]);
    const QStringList sentences = report.sensitivitySentences();
    QCOMPARE(sentences.mid(1), windowOrder);
    QCOMPARE(sentences.front(), hw::advantageSentence(report.sensitivity()->Advantage, years) +
                                    QStringLiteral(" What would have to be true:"));
    if (!minimumYears.isEmpty())
        QCOMPARE(sentences[2], minimumYears);

    const QString path = dir.filePath(QStringLiteral("flip %1.pdf").arg(QTest::currentDataTag()));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    const QString text = pdfText(path);
    for (const QString& sentence : sentences)
        QVERIFY2(text.contains(sentence),
                 qPrintable(sentence + QStringLiteral(" not in: ") + text));
    for (const hw::TornadoRow& row : report.sensitivity()->Tornado)
        QVERIFY2(text.contains(hw::tornadoCaption(row.Input)), hw::inputKey(row.Input));
    QVERIFY(text.contains(QStringLiteral("Today: ") +
                          hw::formatMoney(report.sensitivity()->Advantage)));
    QVERIFY(text.contains(QStringLiteral("Home appreciation, % a year")));
}

void TestReport::uncertaintyRepeatsTheSeededView_data() {
    QTest::addColumn<hw::MonteCarloSettings>("settings");
    QTest::addColumn<int>("years");
    QTest::newRow("defaults over the reset values") << hw::MonteCarloSettings{} << 8;
    QTest::newRow("seed 77, 1,500 paths, opposed, 20 years")
        << settingsOf(7.5, 12, -0.6, 1500, 77) << 20;
}

// The report runs the simulation itself, on every processor; with the view's seed it must show
// the view's figures to the last bit, and the view's verdict and chance in its words.
void TestReport::uncertaintyRepeatsTheSeededView() {
    QFETCH(hw::MonteCarloSettings, settings);
    QFETCH(int, years);
    QLocale::setDefault(QLocale::c());
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = years;
    const hw::NetWorthAssumptions assumptions;

    hw::UncertaintyView view;
    view.show();
    view.setMonteCarloSettings(settings);
    QSignalSpy shown(&view, &hw::UncertaintyView::resultShown);
    view.setInputs(in, assumptions);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, Patience);
    QVERIFY(view.isCurrent());
    const hw::MonteCarloResult& seen = *view.result();

    hw::Report report(in, assumptions, settings);
    QVERIFY2(report.monteCarloProblem().isEmpty(), qPrintable(report.monteCarloProblem()));
    const hw::MonteCarloResult& printed = *report.monteCarlo();
    QCOMPARE(printed.Paths, settings.Paths);
    QCOMPARE(printed.Seed, settings.Seed);
    QCOMPARE(printed.ChanceBuyingAhead, seen.ChanceBuyingAhead);
    QCOMPARE(int(printed.Years.size()), years);
    QCOMPARE(printed.Years.size(), seen.Years.size());
    for (std::size_t k = 0; k < seen.Years.size(); ++k) {
        QCOMPARE(printed.Years[k].Year, seen.Years[k].Year);
        QCOMPARE(printed.Years[k].ChanceBuyingAhead, seen.Years[k].ChanceBuyingAhead);
        QCOMPARE(printed.Years[k].P10, seen.Years[k].P10);
        QCOMPARE(printed.Years[k].P50, seen.Years[k].P50);
        QCOMPARE(printed.Years[k].P90, seen.Years[k].P90);
    }

    const QString path = dir.filePath(QStringLiteral("mc %1.pdf").arg(QTest::currentDataTag()));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    const QString text = pdfText(path);
    const hw::MonteCarloYear& last = seen.Years.back();
    // The table's figures are the windows' money without its dollar sign.
    const auto figure = [](double v) { return hw::formatMoney(v, QLocale::c()).remove(u'$'); };
    const QString lastRow = QStringLiteral("%1 %2 %3 %4 %5")
                                .arg(last.Year)
                                .arg(hw::chanceText(last.ChanceBuyingAhead), figure(last.P10),
                                     figure(last.P50), figure(last.P90));
    const QString seed = QStringLiteral("Seed of the random draws %1").arg(settings.Seed);
    for (const QString& expected :
         {view.verdictText(), view.chanceSentenceText(), lastRow, seed,
          QStringLiteral("Chance that buying is ahead at the year's end")})
        QVERIFY2(text.contains(expected),
                 qPrintable(expected + QStringLiteral(" not in: ") + text));
}

void TestReport::unusableValuesGiveTheReason_data() {
    QTest::addColumn<int>("years");
    QTest::addColumn<hw::MonteCarloSettings>("settings");
    QTest::addColumn<bool>("netWorthRefused");
    QTest::addColumn<QString>("opening"); // the input named as the window labels it
    QTest::newRow("no whole years") << -3 << hw::MonteCarloSettings{} << true
                                    << "Years You Will Own Before Selling must be from 1 to 1000";
    QTest::newRow("too few paths")
        << 8 << settingsOf(5, 15, 0.3, 50, 1) << false << "Paths must be from 100";
    QTest::newRow("a correlation beyond 1")
        << 8 << settingsOf(5, 15, 1.5, 1000, 1) << false << "Correlation must be from -1 to 1";
}

// Values the net-worth comparison refuses leave both pages saying why, in its words; settings the
// simulation refuses leave the uncertainty page saying why and the other page whole.
void TestReport::unusableValuesGiveTheReason() {
    QFETCH(int, years);
    QFETCH(hw::MonteCarloSettings, settings);
    QFETCH(bool, netWorthRefused);
    QFETCH(QString, opening);
    QLocale::setDefault(QLocale::c());
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = years;
    in.TermInYears = std::max(in.TermInYears, years);
    hw::Report report(in, {}, settings);

    QVERIFY(!report.monteCarlo());
    const std::vector<hw::InputProblem> refused =
        netWorthRefused ? hw::validateNetWorth(in, {}) : hw::validate(settings);
    QVERIFY(!refused.empty());
    const QString reason = hw::problemText(refused.front(), hw::InputNaming::Caption);
    QVERIFY2(reason.startsWith(opening), qPrintable(reason));
    QCOMPARE(report.monteCarloProblem(), reason);
    QCOMPARE(report.sensitivity().has_value(), !netWorthRefused);
    QCOMPARE(report.sensitivityProblem(), netWorthRefused ? reason : QString());

    const QString path =
        dir.filePath(QStringLiteral("refused %1.pdf").arg(QTest::currentDataTag()));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    const QString text = pdfText(path);
    // The summary gives the reason too, where it would show the answer or the chance.
    QCOMPARE(text.count(reason), netWorthRefused ? 4 : 2);
    QVERIFY(text.contains(QStringLiteral("What Would Have to Be True")));
    QVERIFY(!text.contains(QStringLiteral("Uncertainty year by year")));
    QCOMPARE(text.contains(QStringLiteral("What would have to be true:")), !netWorthRefused);
}

void TestReport::summaryComesFirst_data() {
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("reset values, named, with notes over two lines")
        << 8 << QStringLiteral("Starter flat on Elm Street")
        << QStringLiteral("Rent as the landlord quoted it.\nAsk the lender about points.")
        << QStringList{
               QStringLiteral("Summary Starter flat on Elm Street"),
               QStringLiteral("Rent as the landlord quoted it. Ask the lender about points."),
               QStringLiteral("After 8 years, renting leaves you $46,604 better off."),
               QStringLiteral("Net worth if buying $45,293"),
               QStringLiteral("Net worth if renting $91,896"),
               QStringLiteral("Advantage of buying -$46,604"),
               QStringLiteral("Break-even rent $1,133 a month"),
               QStringLiteral("Buying comes out ahead at a rent above $1,133 a month."),
               QStringLiteral("Chance buying comes out ahead 4.3 %"),
               QStringLiteral("Simulated futures 10,000"),
               QStringLiteral("Costs only (the classic view) buying saves $20,329"),
               QStringLiteral("Renting very likely comes out ahead."),
               QStringLiteral("Page 1 of 8")};
    QTest::newRow("no name, and past the loan's term")
        << 40 << QString() << QString()
        << QStringList{QStringLiteral("Summary Untitled scenario"),
                       QStringLiteral("Years after the loan's term"),
                       QStringLiteral("After 40 years, renting leaves you")};
}

// The first page alone answers the question: the scenario, the net-worth answer, the break-even
// rent, the chance, and the bridge from the classic answer with its figures, which are the
// engine's and end on the net-worth answer.
void TestReport::summaryComesFirst() {
    QFETCH(int, years);
    QFETCH(QString, name);
    QFETCH(QString, notes);
    QFETCH(QStringList, texts);
    QLocale::setDefault(QLocale::c());
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = years;
    hw::Report report(in);
    report.setScenario(name, notes);
    QVERIFY(report.bridge());
    QCOMPARE(report.bridgePastTerm(), years > in.TermInYears);
    const QString path =
        dir.filePath(QStringLiteral("summary %1.pdf").arg(QTest::currentDataTag()));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    const QString first = pageText(path, 1);
    QVERIFY2(first.startsWith(QStringLiteral("Summary ")), qPrintable(first));

    const hw::NetWorthBridge& bridge = *report.bridge();
    const std::vector<hw::BridgeStep> steps = hw::bridgeSteps(bridge, report.bridgePastTerm());
    QCOMPARE(steps.front().amount,
             report.results().TotalSavings *
                 (report.results().Verdict == hw::RentBuyVerdict::RentingSaves ? -1 : 1));
    QVERIFY(std::fabs(steps.back().after - report.netWorth()->Advantage) < 0.005);
    texts << QStringLiteral("From the classic answer to the fair one")
          << QStringLiteral("+ towards buying") << QStringLiteral("\u2212 towards renting")
          << QStringLiteral("Step Amount Running total")
          << hw::bridgeSentence(bridge, report.bridgePastTerm());
    for (const hw::BridgeStep& step : steps) {
        // On the waterfall with its sign in words, then in the table to the cent.
        texts << step.caption + QLatin1Char(' ') + hw::bridgeAmountText(step);
        texts << step.caption + QLatin1Char(' ') + hw::bridgeFigure(QLocale(), step) +
                     QLatin1Char(' ') + hw::formatMoney(step.after);
    }
    for (const QString& expected : texts)
        QVERIFY2(first.contains(expected),
                 qPrintable(expected + QStringLiteral(" not in: ") + first));
    // The classic figures are the next page's.
    QVERIFY(!first.contains(QStringLiteral("Total Expenditures if BUYING")));
}

// The summary, then the classic page, which says what it counts and points to the net worth,
// then the rest; percentages read as in the windows.
void TestReport::pagesInOrder() {
    QLocale::setDefault(QLocale::c());
    hw::Report report(hw::resetInputs());
    const QString path = dir.filePath(QStringLiteral("order.pdf"));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    const QStringList headings{QStringLiteral("Summary"),
                               QStringLiteral("Hearthwise: Renting vs. Buying"),
                               QStringLiteral("Year by year"),
                               QStringLiteral("Net worth: Renting vs. Buying"),
                               QStringLiteral("Assumptions used"),
                               QStringLiteral("Net worth year by year"),
                               QStringLiteral("What Would Have to Be True"),
                               QStringLiteral("Uncertainty")};
    QCOMPARE(infoField(path, QStringLiteral("Pages")).toInt(), int(headings.size()));
    for (int page = 1; page <= int(headings.size()); ++page) {
        const QString text = pageText(path, page);
        QVERIFY2(text.startsWith(headings[page - 1] + QLatin1Char(' ')), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("Page %1 of 8").arg(page)));
    }
    const QString classic = pageText(path, 2);
    QVERIFY2(classic.contains(QStringLiteral(
                 "Costs only: what renting and buying cost by the end of each year (payments, "
                 "property tax, insurance and the down payment, less the equity and the tax "
                 "saving). It leaves out what money would have earned and the costs of buying, "
                 "selling and upkeep. The net-worth page counts them and shows what each "
                 "household would own. After 8 years, renting leaves you $46,604 better off.")),
             qPrintable(classic));
    const QString netWorth = pageText(path, 4);
    const QString assumed = pageText(path, 5);
    for (const char* expected :
         {"Yearly return on invested money 5 %", "Mortgage insurance per year, as a percentage "
                                                 "of the amount borrowed 0.5 %"})
        QVERIFY2(assumed.contains(QLatin1String(expected)), qPrintable(assumed));
    // Choices by their captions, as the windows show them.
    for (const char* expected : {"Married filing jointly", "Sell the home"})
        QVERIFY2(assumed.contains(QLatin1String(expected)), qPrintable(assumed));
    // The old sentence, which blamed three costs for the whole gap, gives way to the bridge's.
    QVERIFY(netWorth.contains(hw::bridgeSentence(*report.bridge(), false)));
    QVERIFY(!netWorth.contains(QStringLiteral("the first page")));
}

// However long the notes, they give way to the answer: cut with an ellipsis, the summary still
// on one page.
void TestReport::longNotesLeaveTheAnswerOnTheSummary_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QStringList>("cuts"); // patterns of the texts that end in an ellipsis
    QTest::newRow("many sentences")
        << QStringLiteral("Long") << QStringLiteral("A line of notes that goes on. ").repeated(5000)
        << QStringList{QStringLiteral("Long A line of notes that goes on\\..*\\x{2026} After 8")};
    QTest::newRow("one endless word, and a name wider than the page")
        << QStringLiteral("Name ").repeated(200) << QString(3000, QLatin1Char('x'))
        << QStringList{QStringLiteral("^Summary (Name )+N?a?m?e? ?\\x{2026}"),
                       QStringLiteral("x{40,}\\x{200B}? x{40,}.*x\\x{200B}?\\x{2026} After 8")};
}

// However long the notes, they give way to the answer: wrapped within the page even where no
// blank allows it, cut with an ellipsis, the summary still on one page; a name too wide for its
// line is cut there too.
void TestReport::longNotesLeaveTheAnswerOnTheSummary() {
    QFETCH(QString, name);
    QFETCH(QString, notes);
    QFETCH(QStringList, cuts);
    QLocale::setDefault(QLocale::c());
    hw::Report report(hw::resetInputs());
    report.setScenario(name, notes);
    const QString path = dir.filePath(QStringLiteral("long %1.pdf").arg(QTest::currentDataTag()));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    QCOMPARE(infoField(path, QStringLiteral("Pages")).toInt(), 8);
    const QString first = pageText(path, 1);
    for (const QString& cut : cuts)
        QVERIFY2(first.contains(QRegularExpression(cut)),
                 qPrintable(cut + QStringLiteral(" not in: ") + first));
    QVERIFY(first.size() < 5000);
    for (const char* expected : {"After 8 years, renting leaves you $46,604 better off.",
                                 "Net-worth answer", "Page 1 of 8"})
        QVERIFY2(first.contains(QLatin1String(expected)), qPrintable(first));
}

void TestReport::paperFollowsTheLocaleOrTheChoice_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("chosen"); // a QPageSize::PageSizeId, or -1 for the locale's
    QTest::addColumn<QString>("paper");
    QTest::newRow("C") << QLocale::c() << -1 << QStringLiteral("A4");
    QTest::newRow("United States")
        << QLocale(QLocale::English, QLocale::UnitedStates) << -1 << QStringLiteral("letter");
    QTest::newRow("Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << -1
                            << QStringLiteral("letter");
    QTest::newRow("Canada, in French")
        << QLocale(QLocale::French, QLocale::Canada) << -1 << QStringLiteral("letter");
    QTest::newRow("United Kingdom")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << -1 << QStringLiteral("A4");
    QTest::newRow("Spain") << QLocale(QLocale::Spanish, QLocale::Spain) << -1
                           << QStringLiteral("A4");
    QTest::newRow("A4 chosen in the United States")
        << QLocale(QLocale::English, QLocale::UnitedStates) << int(QPageSize::A4)
        << QStringLiteral("A4");
    QTest::newRow("Letter chosen in Germany") << QLocale(QLocale::German, QLocale::Germany)
                                              << int(QPageSize::Letter) << QStringLiteral("letter");
}

void TestReport::paperFollowsTheLocaleOrTheChoice() {
    QFETCH(QLocale, locale);
    QFETCH(int, chosen);
    QFETCH(QString, paper);
    QLocale::setDefault(locale);
    hw::Report report(hw::resetInputs());
    const QString path = dir.filePath(QStringLiteral("paper %1.pdf").arg(QTest::currentDataTag()));
    QVERIFY2(chosen < 0 ? report.writePdf(path)
                        : report.writePdf(path, QPageSize::PageSizeId(chosen)),
             qPrintable(report.errorString()));
    const QString size = infoField(path, QStringLiteral("Page size"));
    QVERIFY2(size.endsWith(QStringLiteral("(%1)").arg(paper)), qPrintable(size));
    // Every page fits its paper: the footers are all there.
    QCOMPARE(pdfText(path).count(QStringLiteral("Hearthwise: Renting vs. Buying Created")), 8);
}

void TestReport::householdIncomeFlipsWithTheFederalReturns_data() {
    QTest::addColumn<bool>("federal");
    QTest::newRow("the Simple model: income plays no part") << false;
    QTest::newRow("the Federal model: income has its flip point") << true;
}

// Under the Federal model the household's income joins the flip points, in the view's words.
void TestReport::householdIncomeFlipsWithTheFederalReturns() {
    QFETCH(bool, federal);
    QLocale::setDefault(QLocale::c());
    const hw::RentBuyInputs in = hw::resetInputs();
    hw::NetWorthAssumptions assumptions;
    assumptions.TaxModel = federal ? hw::TaxModel::Federal : hw::TaxModel::Simple;
    hw::Report report(in, assumptions, settingsOf(5, 15, 0.3, 200, 1));
    QVERIFY(report.sensitivity());
    const QString income =
        hw::flipPointSentence(hw::FlipInput::HouseholdIncome, report.sensitivity()->Flip, in,
                              assumptions, report.sensitivity()->Advantage);
    const QStringList sentences = report.sensitivitySentences();
    QCOMPARE(sentences.count(income), federal ? 1 : 0);
    const QString path = dir.filePath(QStringLiteral("income %1.pdf").arg(federal));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    const QString page = pageText(path, 7);
    QCOMPARE(page.contains(income), federal);
    QCOMPARE(page.contains(QStringLiteral("household")), federal);
}

// An uncertain move: the net-worth page gives the expected advantage and the chance under its
// answer, the uncertainty page its verdict over each future's own move, both as the windows do.
void TestReport::uncertainMoveInTheViewsWords() {
    QLocale::setDefault(QLocale::c());
    hw::RentBuyInputs in = hw::resetInputs();
    in.CurrentRent = 1050;
    hw::NetWorthAssumptions assumptions;
    assumptions.MoveYearEarliest = 3;
    assumptions.MoveYearMostLikely = 6;
    assumptions.MoveYearLatest = 12;
    hw::Report report(in, assumptions, settingsOf(5, 15, 0.3, 400, 1));
    QVERIFY(report.monteCarlo() && report.monteCarlo()->Move);
    const QString path = dir.filePath(QStringLiteral("move.pdf"));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    const QString text = pdfText(path);
    const hw::MoveYearOutcome outcome = *hw::netWorthMoveOutcome(in, assumptions);
    QVERIFY2(text.contains(hw::moveYearSentence({3, 6, 12}, outcome).simplified()),
             qPrintable(text));
    QVERIFY(text.contains(
        hw::simulatedMoveSentence({3, 6, 12}, *report.monteCarlo()->Move).simplified()));
    QVERIFY(text.contains(
        hw::chanceTierText(hw::chanceTier(report.monteCarlo()->Move->ChanceBuyingAhead))));
}

namespace {

// The sentences a view shows, in the order they stand in its layouts, top to bottom.
void collectShown(QLayout* layout, QStringList& shown) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* inner = item->layout()) {
            collectShown(inner, shown);
        } else if (const auto* label = qobject_cast<const QLabel*>(item->widget())) {
            if (!label->isHidden() && !label->text().isEmpty() &&
                label->objectName() != QLatin1String("lblSensitivityStatus"))
                shown << label->text();
        }
    }
}

// Every loan-and-life assumption that has a flip point, in play.
hw::NetWorthAssumptions everyLoanAndLifeChange() {
    hw::NetWorthAssumptions a;
    a.RateFixedYears = 3;
    a.DiscountPoints = 1;
    a.ExtraMonthlyPayment = 100;
    a.ExtraYearlyPayment = 1000;
    a.FundFee = 0.5;
    a.SavingDiscipline = 80;
    a.RentalIncome = 400;
    a.OneOffCosts = {{3, 15000, 50}};
    a.AfterMove = hw::AfterMove::RentOut;
    a.RentOutYears = 4;
    a.RentOutRent = 1400;
    return a;
}

} // namespace

Q_DECLARE_METATYPE(hw::NetWorthAssumptions)

void TestReport::flipPointsAsTheWindowShowsThem_data() {
    QTest::addColumn<hw::NetWorthAssumptions>("assumptions");
    QTest::addColumn<bool>("todaysMoney");
    hw::NetWorthAssumptions federal;
    federal.TaxModel = hw::TaxModel::Federal;
    hw::NetWorthAssumptions refinance;
    refinance.RefinanceYear = 4;
    refinance.RefinanceRate = 5;
    refinance.RefinanceCosts = 4000;
    hw::NetWorthAssumptions everything = everyLoanAndLifeChange();
    hw::NetWorthAssumptions everythingFederal = everything;
    everythingFederal.TaxModel = hw::TaxModel::Federal;
    everythingFederal.Inflation = 2.5;
    QTest::newRow("Simple") << hw::NetWorthAssumptions{} << false;
    QTest::newRow("Federal") << federal << false;
    QTest::newRow("a refinance") << refinance << false;
    QTest::newRow("every loan and life change, Simple") << everything << false;
    QTest::newRow("every loan and life change, Federal, today's dollars")
        << everythingFederal << true;
}

// The page says what the Sensitivity tab says, sentence for sentence and in its order, whichever
// flip points the tax model and the loan-and-life assumptions bring into play.
void TestReport::flipPointsAsTheWindowShowsThem() {
    QFETCH(hw::NetWorthAssumptions, assumptions);
    QFETCH(bool, todaysMoney);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const hw::RentBuyInputs in = hw::resetInputs();

    hw::SensitivityView view;
    view.resize(1000, 900);
    view.show();
    QSignalSpy refreshed(&view, &hw::SensitivityView::refreshed);
    view.setInputs(in, assumptions);
    QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, Patience);
    view.setTodaysMoney(todaysMoney);
    QVERIFY2(view.statusText().isEmpty(), qPrintable(view.statusText()));
    QCoreApplication::processEvents(); // labels added to a showing layout appear after a turn
    QStringList shown;
    collectShown(view.layout(), shown);

    hw::Report report(in, assumptions, settingsOf(5, 15, 0.3, 200, 1));
    report.setTodaysMoney(todaysMoney);
    QVERIFY2(report.sensitivityProblem().isEmpty(), qPrintable(report.sensitivityProblem()));
    QCOMPARE(report.sensitivitySentences(), shown);

    const QString path = dir.filePath(QStringLiteral("window %1.pdf").arg(QTest::currentDataTag()));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    const QString text = pdfText(path);
    for (const QString& sentence : shown)
        QVERIFY2(text.contains(sentence.simplified()), qPrintable(sentence));
}

// Every figure of money is grouped by threes as the windows' formatter groups it, also where the
// locale would leave four digits together (Spanish), and the tables' figures too, without the
// dollar sign.
void TestReport::moneyAsTheWindowsWriteIt_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English") << "en_US"
                             << QStringList{
                                    QStringLiteral("Annual Homeowners Insurance $1,500.00"),
                                    QStringLiteral("Break-even rent $1,132.68"),
                                    QStringLiteral("Buying comes out ahead at a rent above "
                                                   "$1,132.68 a month."),
                                    QStringLiteral("1 151,500.00 118,781.03 0.00 0.00 23,628.97 "
                                                   "41,420.76 41,144.70 -17,515.72"),
                                    QStringLiteral("Advantage, 90th percentile -$11,253.51"),
                                    QStringLiteral("-7,743.71"),
                                };
    QTest::newRow("Spanish") << "es_ES"
                             << QStringList{
                                    QStringLiteral("Seguro anual de la vivienda $1.500,00"),
                                    QStringLiteral("Alquiler de equilibrio $1.132,68"),
                                    QStringLiteral("Comprar sale ganando con un alquiler superior "
                                                   "a $1.132,68 al mes."),
                                    QStringLiteral("1 151.500,00 118.781,03 0,00 0,00 23.628,97 "
                                                   "41.420,76 41.144,70 -17.515,72"),
                                    QStringLiteral("Ventaja, percentil 90 -$11.253,51"),
                                    QStringLiteral("-7.743,71"),
                                };
}

void TestReport::moneyAsTheWindowsWriteIt() {
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    QLocale::setDefault(QLocale(locale));
    hw::Translations::install(QLocale(locale));
    hw::Report report(hw::resetInputs());
    const QString path = dir.filePath(QStringLiteral("money %1.pdf").arg(QTest::currentDataTag()));
    const bool written = report.writePdf(path);
    hw::Translations::install(QLocale::c());
    QVERIFY2(written, qPrintable(report.errorString()));
    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")})
            .simplified();
    for (const QString& expected : texts)
        QVERIFY2(text.contains(expected),
                 qPrintable(expected + QStringLiteral(" not in: ") + text));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
