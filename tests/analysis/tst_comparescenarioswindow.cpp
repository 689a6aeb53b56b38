// The Compare Scenarios window: two to four scenarios side by side with exactly the differing
// rows marked, a fifth refused, bad files refused with their messages, missing keys noted, the
// current window's column following the main window, the CSV export and a save that fails, and
// scenarios saved and opened again giving the figures computed directly.

#include "CompareScenariosWindow.h"
#include "ComparisonTable.h"
#include "FileQuestion.h"
#include "HelpSystem.h"
#include "MessageBox.h"
#include "NetWorthSentences.h"
#include "PaperChoice.h"
#include "RememberedFolders.h"
#include "ScenarioAdvantageChart.h"
#include "TodaysMoney.h"

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace hw;

Q_DECLARE_METATYPE(hw::Scenario)

namespace {

Scenario named(const QString& name) {
    Scenario s = defaultScenario();
    s.Name = name;
    return s;
}

QString readError(const QString& path) {
    try {
        readScenario(path, InputNaming::Caption);
    } catch (const ScenarioError& error) {
        return error.message();
    }
    return QString();
}

QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// A file-size limit makes every write of more than `bytes` fail, as a full disk would.
class SizeLimit {
public:
    explicit SizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

class RecordingHelp : public HelpSystem {
public:
    void setHelpFile(const QString&) override {}
    QString helpFile() const override { return QString(); }
    bool showContents() override { return true; }
    bool showContext(int context) override {
        contexts << context;
        return true;
    }
    void closeAll() override {}
    QList<int> contexts;
};

} // namespace

class TestCompareScenariosWindow : public QObject {
    Q_OBJECT
    RecordingHelp m_help;
    std::unique_ptr<QTemporaryDir> m_dir;
    RememberedFolders m_folders;
    std::unique_ptr<CompareScenariosWindow> m_window;
    Scenario m_mainWindow; // what the main window holds
    QStringList m_boxes;
    QString m_answer;

    template <typename T> T* part(const char* name) const {
        T* found = m_window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("the window has no %s", name);
        return found;
    }
    QString save(const Scenario& s, const QString& file) {
        const QString path = m_dir->filePath(file);
        writeScenario(path, s);
        return path;
    }
    // The keys of the rows of the inputs table that are marked as differing.
    QStringList markedRows() const {
        auto* table = part<QTableWidget>("tblCompareInputs");
        const std::vector<ComparisonRow> rows = inputRows({defaultScenario()});
        const int mark = table->columnCount() - 1;
        QStringList keys;
        for (int r = 0; r < table->rowCount(); ++r) {
            const bool marked = table->item(r, mark)->text() == differsMark();
            const bool shaded = table->item(r, 1)->background().style() != Qt::NoBrush;
            if (marked != shaded)
                qFatal("row %d is marked in one way only", r);
            if (marked)
                keys << rows[std::size_t(r)].Key;
        }
        return keys;
    }

private slots:
    void initTestCase() {
        MessageBox::setInterceptor(
            [this](const MessageBox::Shown& shown) { m_boxes << shown.text; });
        FileQuestion::setAnswerer([this](QWidget*, FileQuestion::Mode, const QString&,
                                         const QString&, const QString&) { return m_answer; });
    }
    void cleanupTestCase() {
        MessageBox::setInterceptor({});
        FileQuestion::setAnswerer({});
    }
    void init() {
        QLocale::setDefault(QLocale::c());
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_boxes.clear();
        m_answer.clear();
        m_mainWindow = defaultScenario();
        m_window = std::make_unique<CompareScenariosWindow>([this] { return m_mainWindow; }, m_help,
                                                            m_folders);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() {
        m_window.reset();
        QVERIFY2(m_boxes.isEmpty() || QTest::currentTestFailed(), qPrintable(m_boxes.join('\n')));
    }

    void showsTwoToFourScenarios_data();
    void showsTwoToFourScenarios();
    void marksExactlyTheDifferingRows_data();
    void marksExactlyTheDifferingRows();
    void refusesAFifth();
    void namesNoOneTypesAreCutInTheHeadings();
    void badFilesAreNotAdded_data();
    void badFilesAreNotAdded();
    void missingKeysAreNamed();
    void currentWindowFollowsTheMainWindow();
    void removing();
    void droppedFilesAreAdded();
    void csvExportIsTheComparison();
    void failedCsvExportLeavesTheOldFile_data();
    void failedCsvExportLeavesTheOldFile();
    void pdfGoesToTheWriter();
    void pdfOnThePaperPicked();
    void percentagesInTheUsersLocale();
    void summaryAndRefusalsInTheUsersLocale_data();
    void summaryAndRefusalsInTheUsersLocale();
    void savedScenariosGiveTheDirectFigures();
    void aScenarioWithoutFiguresSaysWhy();
    void uncertainMoveHasItsResultRows_data();
    void uncertainMoveHasItsResultRows();
    void keyboard();
    void bothTablesKeepRowsAtAnyFont_data();
    void bothTablesKeepRowsAtAnyFont();
};

// Names of 900,000 characters (in files within the size limit) once froze the window for seconds
// and made it 32,767 pixels wide.
void TestCompareScenariosWindow::namesNoOneTypesAreCutInTheHeadings() {
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        Scenario s = named(QString(900000, QChar(u'a' + i)));
        s.Notes = QString(100000, u'n');
        paths << save(s, QStringLiteral("long%1.hearthwise").arg(i + 1));
    }
    m_window->addFiles(paths);
    QCOMPARE(m_window->scenarioCount(), 4);
    auto* inputs = part<QTableWidget>("tblCompareInputs");
    for (int i = 0; i < 4; ++i) {
        // Cut short to a line's length, then to what two lines of the column hold; the tooltip
        // has the name as far as it is shown anywhere.
        const QTableWidgetItem* title = inputs->horizontalHeaderItem(i + 1);
        const QString name = QString(59, QChar(u'a' + i)) + QChar(0x2026);
        QCOMPARE(title->toolTip(), name);
        const QString heading = title->text();
        QVERIFY2(heading.size() < name.size() && heading.endsWith(QChar(0x2026)) &&
                     name.startsWith(heading.chopped(1)),
                 qPrintable(heading));
        const QFontMetrics metrics(inputs->horizontalHeader()->font());
        QVERIFY(metrics.horizontalAdvance(heading) <= 2 * inputs->columnWidth(i + 1));
    }
    QVERIFY(m_window->sizeHint().width() < 4000);
}

void TestCompareScenariosWindow::showsTwoToFourScenarios_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
    QTest::newRow("four") << 4;
}

void TestCompareScenariosWindow::showsTwoToFourScenarios() {
    QFETCH(int, count);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        Scenario s = named(QStringLiteral("House %1").arg(i + 1));
        s.Inputs.PurchasePrice = 150000 + 25000 * i;
        paths << save(s, QStringLiteral("house%1.hearthwise").arg(i + 1));
    }
    m_window->addFiles(paths);

    QCOMPARE(m_window->scenarioCount(), count);
    QCOMPARE(part<QListWidget>("lstCompareScenarios")->count(), count);
    QVERIFY(m_window->comparison());
    auto* inputs = part<QTableWidget>("tblCompareInputs");
    QCOMPARE(inputs->columnCount(), count + 2);
    QCOMPARE(inputs->rowCount(), 57);
    QCOMPARE(inputs->horizontalHeaderItem(count)->text(), QStringLiteral("House %1").arg(count));
    QCOMPARE(inputs->item(2, count)->text(), formatMoney(150000 + 25000 * (count - 1)));
    auto* results = part<QTableWidget>("tblCompareResults");
    QCOMPARE(results->columnCount(), count + 1);
    const auto& chartLines =
        static_cast<ScenarioAdvantageChart*>(part<QChartView>("chtCompareAdvantage")->chart())
            ->lines();
    QCOMPARE(chartLines.size(), count);
    // One line per scenario, year by year its advantage; and each drawn its own way.
    for (int i = 0; i < count; ++i) {
        const NetWorthResult& r = *m_window->comparison()->Outcomes[std::size_t(i)].NetWorth;
        QCOMPARE(chartLines[i]->count(), int(r.Years.size()));
        QCOMPARE(chartLines[i]->at(3).y(), r.Years[3].NetWorthBuy - r.Years[3].NetWorthRent);
        for (int j = 0; j < i; ++j)
            QVERIFY(chartLines[i]->pen().style() != chartLines[j]->pen().style());
    }
    QCOMPARE(m_window->summaryText(), m_window->comparison()->Summary);
    QVERIFY(part<QPushButton>("btnCompareAddScenario")->isEnabled() == (count < 4));
}

void TestCompareScenariosWindow::marksExactlyTheDifferingRows_data() {
    QTest::addColumn<Scenario>("second");
    QTest::addColumn<QStringList>("marked");
    const Scenario same = named(QStringLiteral("B"));
    QTest::newRow("none") << same << QStringList();
    Scenario price = same;
    price.Inputs.PurchasePrice = 210000;
    QTest::newRow("price") << price << QStringList{QStringLiteral("PurchasePrice")};
    Scenario several = price;
    several.Inputs.YearsUntilSell = 12;
    several.NetWorth.InvestmentReturn = 3.5;
    several.NetWorth.OtherDeductions = 1200;
    QTest::newRow("an input, the horizon and two assumptions")
        << several
        << QStringList{"PurchasePrice", "YearsUntilSell", "InvestmentReturn", "OtherDeductions"};
    Scenario taxText = same;
    taxText.IncomeTaxRateText = QStringLiteral("25.0");
    QTest::newRow("the same tax rate written otherwise") << taxText << QStringList();
    Scenario tax = same;
    tax.IncomeTaxRateText = QStringLiteral("28");
    QTest::newRow("another tax rate") << tax << QStringList{QStringLiteral("IncomeTaxRate")};
    // The simulation's settings are not among the rows: they change no figure shown.
    Scenario simulation = same;
    simulation.MonteCarlo.Seed = 7;
    QTest::newRow("only the simulation") << simulation << QStringList();
}

void TestCompareScenariosWindow::marksExactlyTheDifferingRows() {
    QFETCH(Scenario, second);
    QFETCH(QStringList, marked);
    m_window->addFiles({save(named(QStringLiteral("A")), QStringLiteral("a.hearthwise")),
                        save(second, QStringLiteral("b.hearthwise"))});
    QCOMPARE(markedRows(), marked);
    // A third scenario that agrees with the first adds no mark; one that differs adds its row.
    m_window->addFiles({save(named(QStringLiteral("C")), QStringLiteral("c.hearthwise"))});
    QCOMPARE(markedRows(), marked);
    Scenario rent = named(QStringLiteral("D"));
    rent.Inputs.CurrentRent = 1200;
    m_window->addFiles({save(rent, QStringLiteral("d.hearthwise"))});
    QCOMPARE(markedRows(), QStringList{QStringLiteral("CurrentRent")} + marked);
}

void TestCompareScenariosWindow::refusesAFifth() {
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths << save(named(QString::number(i)), QStringLiteral("%1.hearthwise").arg(i));
    m_window->addFiles(paths);
    QCOMPARE(m_window->scenarioCount(), 4);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes[0].startsWith(QStringLiteral("A comparison takes at most 4 scenarios")),
             qPrintable(m_boxes[0]));
    QVERIFY(m_boxes[0].endsWith(QDir::toNativeSeparators(paths[4])));
    m_boxes.clear();
    QVERIFY(!part<QPushButton>("btnCompareAddScenario")->isEnabled());
    QVERIFY(!part<QPushButton>("btnCompareAddCurrent")->isEnabled());
    m_window->addCurrentWindow();
    QCOMPARE(m_window->scenarioCount(), 4);
    m_window->addFiles({paths[0]});
    QCOMPARE(m_window->scenarioCount(), 4);
    QCOMPARE(m_boxes.size(), 1);
    m_boxes.clear();
}

void TestCompareScenariosWindow::badFilesAreNotAdded_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected"); // after "Cannot open <path>: "
    const QByteArray head = "{\n  \"format\": \"hearthwise-scenario\",\n  \"version\": 1,\n";
    QTest::newRow("not JSON") << QByteArray("CurrentRent=750\n") << "it is not a scenario file";
    QTest::newRow("a newer version")
        << QByteArray("{\"format\": \"hearthwise-scenario\", \"version\": 2}")
        << "line 1: it has version 2 of the scenario format";
    QTest::newRow("wrong type") << head + "  \"inputs\": {\"PurchasePrice\": \"a lot\"}\n}\n"
                                << "line 4: Purchase Price of Home must be a number, not text";
    QTest::newRow("out of range") << head + "  \"netWorth\": {\n    \"SellingCosts\": 101\n  }\n}\n"
                                  << "line 5: Selling costs must be from 0 to 100 (%); it is 101.";
    QTest::newRow("a key twice")
        << head + "  \"inputs\": {\"TermInYears\": 30,\n \"TermInYears\": 15}\n}\n"
        << "line 5: \"TermInYears\" is given twice";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestCompareScenariosWindow::badFilesAreNotAdded() {
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const QString good = save(named(QStringLiteral("Good")), QStringLiteral("good.hearthwise"));
    const QString bad = m_dir->filePath(QStringLiteral("bad.hearthwise"));
    putFile(bad, content);

    m_window->addFiles({good, bad});
    QCOMPARE(m_window->scenarioCount(), 1);
    QCOMPARE(m_boxes.size(), 1);
    const QString start = QStringLiteral("Cannot open %1: ").arg(QDir::toNativeSeparators(bad));
    QVERIFY2(m_boxes[0].startsWith(start), qPrintable(m_boxes[0]));
    QVERIFY2(m_boxes[0].mid(start.size()).startsWith(expected), qPrintable(m_boxes[0]));
    QCOMPARE(m_boxes[0], readError(bad));
    m_boxes.clear();
    QVERIFY(!m_window->comparison());
    // A missing file likewise.
    m_window->addFiles({m_dir->filePath(QStringLiteral("gone.hearthwise"))});
    QCOMPARE(m_window->scenarioCount(), 1);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes[0].endsWith(QStringLiteral("the file does not exist")));
    m_boxes.clear();
}

void TestCompareScenariosWindow::missingKeysAreNamed() {
    const QString sparse = m_dir->filePath(QStringLiteral("sparse.hearthwise"));
    putFile(sparse, "{\"format\": \"hearthwise-scenario\", \"version\": 1, \"name\": \"Sparse\",\n"
                    " \"inputs\": {\"CurrentRent\": 900, \"PurchasePrice\": 180000}}\n");
    m_window->addFiles(
        {save(named(QStringLiteral("Full")), QStringLiteral("full.hearthwise")), sparse});
    QCOMPARE(m_window->scenarioCount(), 2);
    const QString note = m_window->noteText();
    // Named as the table names them.
    QVERIFY2(note.startsWith(QStringLiteral("sparse.hearthwise does not give Annual Rent Increase, "
                                            "Down Payment Percentage, Term of Mortgage Loan in "
                                            "Years, ")),
             qPrintable(note));
    QVERIFY(note.contains(QStringLiteral("Other deductions")));
    QVERIFY(!note.contains(QStringLiteral("OtherDeductions")));
    QVERIFY(note.contains(QStringLiteral("they take the usual default")));
    QVERIFY(!note.contains(QStringLiteral("Current Rent")));
    // The simulation's settings play no part in the comparison.
    QVERIFY(!note.contains(QStringLiteral("Seed")));
    QVERIFY(!note.contains(QStringLiteral("Paths")));
    // The missing keys took their defaults, so only the two given ones differ, and the tax
    // model, which a file from before it had reads as the one-rate rule.
    QCOMPARE(markedRows(), (QStringList{"CurrentRent", "PurchasePrice", "TaxModel"}));
    // The note stays while its file is compared, and goes with it.
    m_window->addCurrentWindow();
    QCOMPARE(m_window->noteText(), note);
    m_window->removeScenario(1);
    QCOMPARE(m_window->noteText(), QString());
}

void TestCompareScenariosWindow::currentWindowFollowsTheMainWindow() {
    m_window->addFiles({save(named(QStringLiteral("Saved")), QStringLiteral("saved.hearthwise"))});
    m_window->addCurrentWindow();
    QCOMPARE(m_window->scenarioCount(), 2);
    QCOMPARE(m_window->comparison()->Titles,
             (QStringList{QStringLiteral("Saved"), QStringLiteral("Current window")}));
    QVERIFY(!part<QPushButton>("btnCompareAddCurrent")->isEnabled());
    QCOMPARE(markedRows(), QStringList());

    m_mainWindow.Inputs.InterestRate = 5.5;
    m_mainWindow.NetWorth.MonthlyHOA = 120;
    m_window->currentValuesChanged();
    QCOMPARE(markedRows(), (QStringList{"InterestRate", "MonthlyHOA"}));
    auto* inputs = part<QTableWidget>("tblCompareInputs");
    QCOMPARE(inputs->item(5, 2)->text(), QStringLiteral("5.5 %"));
    Scenario current = m_mainWindow;
    current.Name = QStringLiteral("Current window");
    const ScenarioComparison direct = compareScenarios({named(QStringLiteral("Saved")), current});
    QCOMPARE(m_window->comparison()->Outcomes[1].NetWorth->Advantage,
             direct.Outcomes[1].NetWorth->Advantage);
    QCOMPARE(m_window->summaryText(), direct.Summary);

    // Without a current-window column, a change of the main window changes nothing.
    m_window->removeScenario(1);
    m_window->addFiles({save(named(QStringLiteral("Other")), QStringLiteral("other.hearthwise"))});
    const QByteArray before = comparisonCsv(*m_window->comparison());
    m_mainWindow.Inputs.InterestRate = 9;
    m_window->currentValuesChanged();
    QCOMPARE(comparisonCsv(*m_window->comparison()), before);
}

void TestCompareScenariosWindow::removing() {
    m_window->addFiles({save(named(QStringLiteral("A")), QStringLiteral("a.hearthwise")),
                        save(named(QStringLiteral("B")), QStringLiteral("b.hearthwise")),
                        save(named(QStringLiteral("C")), QStringLiteral("c.hearthwise"))});
    auto* list = part<QListWidget>("lstCompareScenarios");
    list->setCurrentRow(1);
    QTest::mouseClick(part<QPushButton>("btnCompareRemove"), Qt::LeftButton);
    QCOMPARE(m_window->comparison()->Titles, (QStringList{"A", "C"}));
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(m_window->scenarioCount(), 1);
    QVERIFY(!m_window->comparison());
    QCOMPARE(part<QTableWidget>("tblCompareResults")->rowCount(), 0);
    QVERIFY(!part<QPushButton>("btnCompareExportCsv")->isEnabled());
    QCOMPARE(m_window->summaryText(), QStringLiteral("Add at least one more scenario to compare."));
}

void TestCompareScenariosWindow::droppedFilesAreAdded() {
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.com/a.hearthwise"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(save(named(QStringLiteral("A")), "a.hearthwise")),
                   QUrl::fromLocalFile(save(named(QStringLiteral("B")), "b.hearthwise"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(m_window->comparison()->Titles, (QStringList{"A", "B"}));
}

void TestCompareScenariosWindow::csvExportIsTheComparison() {
    Scenario b = named(QStringLiteral("B, with a comma"));
    b.Inputs.DownPaymentPercentage = 10;
    m_window->addFiles({save(named(QStringLiteral("A")), QStringLiteral("a.hearthwise")),
                        save(b, QStringLiteral("b.hearthwise"))});
    m_answer = m_dir->filePath(QStringLiteral("both")); // the extension is added
    QTest::mouseClick(part<QPushButton>("btnCompareExportCsv"), Qt::LeftButton);
    const QByteArray written = fileContent(m_answer + QStringLiteral(".csv"));
    QCOMPARE(written, comparisonCsv(*m_window->comparison()));
    QVERIFY(written.startsWith("Section,Key,Differs,A,\"B, with a comma\"\r\n"));
}

void TestCompareScenariosWindow::failedCsvExportLeavesTheOldFile_data() {
    QTest::addColumn<bool>("folderInTheWay");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full") << false << "larger than the system allows";
    QTest::newRow("a folder of that name") << true << "it is a folder";
}

void TestCompareScenariosWindow::failedCsvExportLeavesTheOldFile() {
    QFETCH(bool, folderInTheWay);
    QFETCH(QString, reason);
    m_window->addFiles({save(named(QStringLiteral("A")), QStringLiteral("a.hearthwise")),
                        save(named(QStringLiteral("B")), QStringLiteral("b.hearthwise"))});
    m_answer = m_dir->filePath(QStringLiteral("old.csv"));
    const QByteArray old = "Section,Key\r\nold,old\r\n";
    if (folderInTheWay) {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("old.csv")));
    } else {
        putFile(m_answer, old);
    }
    {
        const SizeLimit limit(rlim_t(old.size()));
        m_window->exportCsv();
    }
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes[0].startsWith(QStringLiteral("The comparison could not be saved as\n") +
                                   QDir::toNativeSeparators(m_answer)),
             qPrintable(m_boxes[0]));
    QVERIFY2(m_boxes[0].contains(reason), qPrintable(m_boxes[0]));
    m_boxes.clear();
    if (folderInTheWay)
        QVERIFY(QFileInfo(m_answer).isDir());
    else
        QCOMPARE(fileContent(m_answer), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.hearthwise", "b.hearthwise"} +
              (folderInTheWay ? QStringList() : QStringList{"old.csv"})));
}

void TestCompareScenariosWindow::pdfGoesToTheWriter() {
    QVERIFY(!part<QPushButton>("btnCompareSavePdf")->isEnabled()); // no writer, no comparison
    QStringList written;
    QString failure;
    m_window->setPdfWriter([&](const ScenarioComparison& c, const QString& path, QString& reason) {
        written << path + QLatin1Char('|') + c.Titles.join(QLatin1Char(','));
        reason = failure;
        return failure.isEmpty();
    });
    QVERIFY(!part<QPushButton>("btnCompareSavePdf")->isEnabled()); // no comparison yet
    m_window->addFiles({save(named(QStringLiteral("A")), QStringLiteral("a.hearthwise")),
                        save(named(QStringLiteral("B")), QStringLiteral("b.hearthwise"))});
    QVERIFY(part<QPushButton>("btnCompareSavePdf")->isEnabled());

    m_answer = m_dir->filePath(QStringLiteral("report")); // the extension is added
    QTest::mouseClick(part<QPushButton>("btnCompareSavePdf"), Qt::LeftButton);
    QCOMPARE(written, QStringList{m_answer + QStringLiteral(".pdf|A,B")});
    QVERIFY(m_boxes.isEmpty());

    failure = QStringLiteral("the disk is full");
    m_window->savePdf();
    QCOMPARE(m_boxes, QStringList{QStringLiteral("The comparison could not be saved as\n%1.pdf"
                                                 "\n\nthe disk is full")
                                      .arg(QDir::toNativeSeparators(m_answer))});
    m_boxes.clear();
    // Cancelled: nothing is written.
    m_answer.clear();
    m_window->savePdf();
    QCOMPARE(written.size(), 2);
}

// With a paper choice the question offers the paper, and the writer finds the one picked.
void TestCompareScenariosWindow::pdfOnThePaperPicked() {
    PaperChoice paper;
    QList<QPageSize::PageSizeId> papers;
    m_window->setPdfWriter(
        [&](const ScenarioComparison&, const QString&, QString&) {
            papers << paper.paper();
            return true;
        },
        &paper);
    m_window->addFiles({save(named(QStringLiteral("A")), QStringLiteral("a.hearthwise")),
                        save(named(QStringLiteral("B")), QStringLiteral("b.hearthwise"))});
    QStringList offered;
    FileQuestion::setChoiceAnswerer([&](const FileQuestion::Choice& choice) {
        offered = choice.Options;
        return int(choice.Options.indexOf(PaperChoice::caption(QPageSize::Letter)));
    });
    m_answer = m_dir->filePath(QStringLiteral("on letter.pdf"));
    m_window->savePdf();
    FileQuestion::setChoiceAnswerer({});
    QCOMPARE(offered.size(), 2);
    QCOMPARE(papers, QList<QPageSize::PageSizeId>{QPageSize::Letter});
    QVERIFY(m_boxes.isEmpty());
}

void TestCompareScenariosWindow::percentagesInTheUsersLocale() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Scenario b = named(QStringLiteral("B"));
    b.IncomeTaxRateText = QStringLiteral("27.5");
    b.Inputs.InterestRate = 6.25;
    m_window->addFiles({save(named(QStringLiteral("A")), QStringLiteral("a.hearthwise")),
                        save(b, QStringLiteral("b.hearthwise"))});
    auto* inputs = part<QTableWidget>("tblCompareInputs");
    QCOMPARE(inputs->item(10, 1)->text(), QStringLiteral("25 %"));
    QCOMPARE(inputs->item(10, 2)->text(), QStringLiteral("27,5 %"));
    QCOMPARE(inputs->item(5, 2)->text(), QStringLiteral("6,25 %"));
}

// The best scenario's sentence writes its money, and a refused file's message its numbers, as the
// window's tables do in the user's locale.
void TestCompareScenariosWindow::summaryAndRefusalsInTheUsersLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("wealth");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "$91,896"
                             << "Selling costs must be from 0 to 100 (%); it is 101.5.";
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "$91.896"
                             << "Selling costs must be from 0 to 100 (%); it is 101,5.";
}

void TestCompareScenariosWindow::summaryAndRefusalsInTheUsersLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, wealth);
    QFETCH(QString, refusal);
    QLocale::setDefault(locale);
    Scenario reset = named(QStringLiteral("Reset"));
    reset.NetWorth.TaxModel = TaxModel::Simple;
    Scenario lower = reset;
    lower.Name = QStringLiteral("Lower return");
    lower.NetWorth.InvestmentReturn = 2;
    m_window->addFiles({save(reset, QStringLiteral("reset.hearthwise")),
                        save(lower, QStringLiteral("lower.hearthwise"))});
    QCOMPARE(m_window->summaryText(),
             QStringLiteral("\u201CReset\u201D leaves the household richest: %1 after 8 years, by "
                            "renting.")
                 .arg(wealth));
    // The command line's sentence stays in the C locale.
    QVERIFY(m_window->comparison()->Summary.contains(QStringLiteral("$91,896")));

    const QString bad = m_dir->filePath(QStringLiteral("bad.hearthwise"));
    putFile(bad, "{\n  \"format\": \"hearthwise-scenario\",\n  \"version\": 1,\n"
                 "  \"netWorth\": {\"SellingCosts\": 101.5}\n}\n");
    m_window->addFiles({bad});
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes[0].endsWith(refusal), qPrintable(m_boxes[0]));
    m_boxes.clear();
}

void TestCompareScenariosWindow::savedScenariosGiveTheDirectFigures() {
    Scenario oak = named(QStringLiteral("Oak Street"));
    oak.Notes = QStringLiteral("Three bedrooms.\nNear the school.");
    oak.Inputs.PurchasePrice = 212345.67;
    oak.Inputs.InterestRate = 6.125;
    oak.IncomeTaxRateText = QStringLiteral("22");
    oak.NetWorth.InvestmentReturn = 4.25;
    Scenario elm = named(QStringLiteral("Elm Court"));
    elm.Inputs.YearsUntilSell = 15;
    elm.Inputs.DownPaymentPercentage = 10;
    elm.NetWorth.PMIRate = 0.75;
    Scenario pine = named(QStringLiteral("Pine Row"));
    pine.Inputs.CurrentRent = 1234.56;
    pine.Inputs.TermInYears = 15;
    const std::vector<Scenario> scenarios = {oak, elm, pine};
    m_window->addFiles({save(oak, QStringLiteral("oak.hearthwise")),
                        save(elm, QStringLiteral("elm.hearthwise")),
                        save(pine, QStringLiteral("pine.hearthwise"))});
    QCOMPARE(m_window->noteText(), QString());

    const ScenarioComparison& shown = *m_window->comparison();
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const Scenario& s = scenarios[i];
        const RentBuyResults classic = compareRentBuy(rentBuyInputs(s));
        const NetWorthResult netWorth = hw::netWorth(rentBuyInputs(s), s.NetWorth);
        const ScenarioOutcome& o = shown.Outcomes[i];
        QCOMPARE(o.Classic.TotalPaidBuy, classic.TotalPaidBuy);
        QCOMPARE(o.Classic.TotalPaidRent, classic.TotalPaidRent);
        QCOMPARE(o.Classic.Verdict, classic.Verdict);
        QCOMPARE(o.NetWorth->NetWorthBuy, netWorth.NetWorthBuy);
        QCOMPARE(o.NetWorth->NetWorthRent, netWorth.NetWorthRent);
        QCOMPARE(o.NetWorth->Advantage, netWorth.Advantage);
        QCOMPARE(o.NetWorth->BreakEvenYear, netWorth.BreakEvenYear);
    }
    QCOMPARE(comparisonCsv(shown), comparisonCsv(compareScenarios(scenarios)));
    // The results table shows them as the windows write money.
    auto* results = part<QTableWidget>("tblCompareResults");
    const QString netWorthBuy = results->item(9, 2)->text();
    QCOMPARE(results->item(9, 0)->text().trimmed(), QStringLiteral("Net worth if buying"));
    QCOMPARE(netWorthBuy, formatMoney(shown.Outcomes[1].NetWorth->NetWorthBuy));
}

void TestCompareScenariosWindow::aScenarioWithoutFiguresSaysWhy() {
    Scenario none = named(QStringLiteral("Sell at once"));
    none.Inputs.YearsUntilSell = 0;
    m_window->addFiles({save(named(QStringLiteral("Keep")), QStringLiteral("keep.hearthwise")),
                        save(none, QStringLiteral("none.hearthwise"))});
    QCOMPARE(m_window->scenarioCount(), 2);
    const ScenarioOutcome& failed = m_window->comparison()->Outcomes[1];
    QVERIFY(!failed.NetWorth);
    auto* results = part<QTableWidget>("tblCompareResults");
    // The window names the input as its field is labelled; the comparison's own message, which
    // the command line prints, names its key.
    QCOMPARE(
        results->item(9, 2)->text(),
        QStringLiteral(
            "Stopped: Years You Will Own Before Selling must be from 1 to 1000 for the net-worth "
            "comparison; it is 0."));
    QVERIFY(failed.NetWorthFailure->Message.contains(QStringLiteral("YearsUntilSell")));
    // The other scenario is still the best, and the one without figures is named.
    QCOMPARE(m_window->summaryText(), m_window->comparison()->Summary);
    QVERIFY(m_window->summaryText().contains(QStringLiteral("\u201CSell at once\u201D could "
                                                            "not be compared")));
    const auto* chart =
        static_cast<ScenarioAdvantageChart*>(part<QChartView>("chtCompareAdvantage")->chart());
    QCOMPARE(chart->lines()[1]->count(), 0);
    QCOMPARE(part<QLabel>("lblCompareLegend2")->text(),
             QStringLiteral("Sell at once (no figures)"));
}

void TestCompareScenariosWindow::uncertainMoveHasItsResultRows_data() {
    QTest::addColumn<bool>("todaysMoney");
    QTest::newRow("as paid") << false;
    QTest::newRow("today's dollars") << true;
}

// A scenario whose move year is uncertain shows, under the advantage at the horizon, what the Net
// Worth tab says under its headline: the expected advantage and the chance over its move years;
// one that moves in a known year says which; without any uncertain move there are no such rows.
void TestCompareScenariosWindow::uncertainMoveHasItsResultRows() {
    QFETCH(bool, todaysMoney);
    Scenario moving = named(QStringLiteral("Moving"));
    moving.Inputs.CurrentRent = 1050;
    moving.NetWorth.MoveYearEarliest = 3;
    moving.NetWorth.MoveYearMostLikely = 6;
    moving.NetWorth.MoveYearLatest = 12;
    moving.NetWorth.Inflation = 3;
    Scenario staying = named(QStringLiteral("Staying"));
    staying.Inputs.YearsUntilSell = 9;
    m_window->findChild<QCheckBox*>(QStringLiteral("chkTodaysMoney"))->setChecked(todaysMoney);
    m_window->addFiles({save(moving, QStringLiteral("moving.hearthwise")),
                        save(staying, QStringLiteral("staying.hearthwise"))});
    const ScenarioComparison& shown = *m_window->comparison();
    QCOMPARE(shown.TodaysMoney, todaysMoney);
    const std::optional<MoveYearOutcome> expected =
        todaysMoney ? todaysMoneyMoveOutcome(rentBuyInputs(moving), moving.NetWorth)
                    : netWorthMoveOutcome(rentBuyInputs(moving), moving.NetWorth);
    QVERIFY(expected);

    auto* results = part<QTableWidget>("tblCompareResults");
    const auto rowOf = [&](const QString& label) {
        for (int r = 0; r < results->rowCount(); ++r) {
            if (results->item(r, 0) && results->item(r, 0)->text().trimmed() == label)
                return r;
        }
        return -1;
    };
    const int advantage = rowOf(QStringLiteral("Advantage of buying at the horizon"));
    const int move = rowOf(QStringLiteral("Expected advantage over the move years"));
    const int chance = rowOf(QStringLiteral("Chance buying is ahead at the move"));
    QVERIFY(advantage > 0);
    QCOMPARE(move, advantage + 1);
    QCOMPARE(chance, advantage + 2);
    QCOMPARE(results->item(move, 1)->text(), formatMoney(expected->ExpectedAdvantage));
    QCOMPARE(results->item(move, 2)->text(), QStringLiteral("Moves in year 9"));
    QCOMPARE(results->item(chance, 1)->text(),
             QLocale().toString(100 * expected->ChanceBuyingAhead, 'f', 1) + QStringLiteral(" %"));
    QCOMPARE(results->item(chance, 2)->text(), QString());

    while (m_window->scenarioCount() > 0)
        m_window->removeScenario(0);
    m_window->addFiles({save(staying, QStringLiteral("staying.hearthwise")),
                        save(named(QStringLiteral("Other")), QStringLiteral("other.hearthwise"))});
    QCOMPARE(rowOf(QStringLiteral("Expected advantage over the move years")), -1);
    QCOMPARE(rowOf(QStringLiteral("Chance buying is ahead at the move")), -1);
}

void TestCompareScenariosWindow::keyboard() {
    m_window->setPdfWriter(
        [](const ScenarioComparison&, const QString&, QString&) { return true; });
    m_window->addFiles({save(named(QStringLiteral("A")), QStringLiteral("a.hearthwise")),
                        save(named(QStringLiteral("B")), QStringLiteral("b.hearthwise"))});
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    part<QListWidget>("lstCompareScenarios")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 11; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"lstCompareScenarios", "btnCompareAddScenario",
                                   "btnCompareAddCurrent", "btnCompareRemove", "tblCompareInputs",
                                   "chkTodaysMoney", "tblCompareResults", "btnCompareHelp",
                                   "btnCompareExportCsv", "btnCompareSavePdf", "btnCompareClose"}));
    // Every control has a name for screen readers.
    for (QWidget* w : m_window->findChildren<QWidget*>()) {
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(m_window.get()) &&
            !w->objectName().isEmpty())
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    QTest::keyClick(m_window.get(), Qt::Key_I, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("tblCompareInputs"));
    QTest::keyClick(m_window.get(), Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(m_help.contexts, QList<int>{CompareScenariosWindow::HelpContext});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());
}

void TestCompareScenariosWindow::bothTablesKeepRowsAtAnyFont_data() {
    QTest::addColumn<double>("points"); // 0: the usual font
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("resultsWhole");
    QTest::newRow("usual font") << 0.0 << 960 << true;
    QTest::newRow("14 points") << 14.0 << 960 << false;
    QTest::newRow("14 points, low window") << 14.0 << 600 << false;
    QTest::newRow("20 points") << 20.0 << 960 << false;
}

// With a large desktop font the results once took the whole height and left the inputs one row:
// now each keeps rows enough to read, and the results are whole where they fit.
void TestCompareScenariosWindow::bothTablesKeepRowsAtAnyFont() {
    QFETCH(double, points);
    QFETCH(int, height);
    QFETCH(bool, resultsWhole);
    const QFont usual = QApplication::font();
    QFont font = usual;
    if (points > 0)
        font.setPointSizeF(points);
    QApplication::setFont(font);
    CompareScenariosWindow window([this] { return m_mainWindow; }, m_help, m_folders);
    QApplication::setFont(usual);
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        Scenario s = named(QStringLiteral("House %1").arg(i + 1));
        s.Inputs.PurchasePrice = 150000 + 25000 * i;
        paths << save(s, QStringLiteral("house%1.hearthwise").arg(i + 1));
    }
    window.addFiles(paths);
    window.resize(1200, height);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    const auto* inputs = window.findChild<QTableWidget*>(QStringLiteral("tblCompareInputs"));
    const auto* results = window.findChild<QTableWidget*>(QStringLiteral("tblCompareResults"));
    QVERIFY(inputs && results);
    const int row = inputs->verticalHeader()->defaultSectionSize();
    QVERIFY2(
        inputs->viewport()->height() >= 3 * row,
        qPrintable(QStringLiteral("inputs %1, row %2").arg(inputs->viewport()->height()).arg(row)));
    QVERIFY2(results->viewport()->height() >= 3 * row,
             qPrintable(QStringLiteral("results %1").arg(results->viewport()->height())));
    int allRows = 0;
    for (int r = 0; r < results->rowCount(); ++r)
        allRows += results->rowHeight(r);
    QCOMPARE(results->viewport()->height() >= allRows, resultsWhole);
    // Neither takes more than it can show: the inputs still hold more rows than they show.
    QVERIFY(inputs->viewport()->height() < inputs->rowCount() * row);
}

QTEST_MAIN(TestCompareScenariosWindow)
#include "tst_comparescenarioswindow.moc"
