// The net-worth window: the answer in words for the Reset values, assumptions typed in and out
// of range, the yearly table against the engine, copying and CSV export, the monthly ledger
// against hearthwise-calc's, what a failed
// comparison of the main window leaves, the keyboard, the sensitivity and uncertainty tabs
// following the comparisons and assumptions, and room for further tabs.

#include "BridgeChart.h"
#include "FederalTax.h"
#include "FileQuestion.h"
#include "HelpSystem.h"
#include "InputCatalogue.h"
#include "MessageBox.h"
#include "MoveYearSentences.h"
#include "NetWorthChart.h"
#include "NetWorthSentences.h"
#include "NetWorthTableModel.h"
#include "NetWorthView.h"
#include "NetWorthWindow.h"
#include "NumericField.h"
#include "RememberedFolders.h"
#include "SensitivityView.h"
#include "TaxesView.h"
#include "Translations.h"
#include "UncertaintyView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace hw;

Q_DECLARE_METATYPE(hw::NetWorthAssumptions)
Q_DECLARE_METATYPE(hw::MonteCarloSettings)

namespace {

// The eleven assumptions the window has always shown, in their order.
std::vector<const InputInfo*> firstAssumptions() {
    std::vector<const InputInfo*> entries;
    for (const InputRange& range : assumptionRanges().first(11))
        entries.push_back(inputOf(range.Member));
    return entries;
}

double assumption(const NetWorthAssumptions& a, const QString& key) {
    Scenario s;
    s.NetWorth = a;
    return inputNumber(*findInput(key), s);
}

QString plain(double value) {
    return QString::number(value, 'f', 2);
}

// One year as the tab-separated copy and the CSV file write it, in the C locale.
QStringList plainRow(const NetWorthYear& y) {
    return {QString::number(y.Year),
            plain(y.HomeValue),
            plain(y.Balance),
            plain(y.InterestPaid),
            plain(y.PropertyTax),
            plain(y.TaxSavings),
            plain(y.OwnerPortfolio),
            plain(y.RenterPortfolio),
            plain(y.NetWorthBuy),
            plain(y.NetWorthRent),
            plain(y.NetWorthBuy - y.NetWorthRent)};
}

QStringList titles() {
    QStringList list;
    for (int c = 0; c < NetWorthTableModel::SimpleColumnCount; ++c)
        list << NetWorthTableModel::columnTitle(c);
    return list;
}

} // namespace

// Records what the window asks of the help instead of opening it.
class RecordingHelp : public HelpSystem {
public:
    void setHelpFile(const QString&) override {}
    QString helpFile() const override { return QString(); }
    bool showContents() override {
        calls << QStringLiteral("contents");
        return true;
    }
    bool showContext(int number) override {
        calls << QStringLiteral("context %1").arg(number);
        return true;
    }
    void closeAll() override {}
    QStringList calls;
};

class TestNetWorthWindow : public QObject {
    Q_OBJECT
    RecordingHelp m_help;

    RememberedFolders m_folders;
    std::unique_ptr<NetWorthWindow> m_window;
    NetWorthView* m_view = nullptr;
    QStringList m_boxes;
    QString m_answer; // the path the save question answers, empty for Cancel
    QStringList m_questions;

    template <typename T> T* part(const char* name) const {
        T* found = m_window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("the net-worth window has no %s", name);
        return found;
    }
    NumericField* field(const QString& key) const {
        return part<NumericField>(qPrintable(QStringLiteral("edt") + key));
    }
    QLabel* problemLabel(const QString& key) const {
        return part<QLabel>(qPrintable(QStringLiteral("lbl") + key + QStringLiteral("Problem")));
    }
    void type(NumericField* f, const QString& text) {
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    // A whole value at once, as a paste brings it, so that no shorter value runs first.
    void paste(NumericField* f, const QString& text) {
        f->setFocus();
        f->selectAll();
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(f, QKeySequence::Paste);
        QCOMPARE(f->text(), text);
    }
    void followReset() {
        const RentBuyInputs in = resetInputs();
        m_window->followComparison(in, compareRentBuy(in));
    }

private slots:
    void initTestCase() {
        MessageBox::setInterceptor([this](const MessageBox::Shown& shown) {
            m_boxes << QStringLiteral("%1|%2|%3").arg(shown.title, shown.text).arg(int(shown.icon));
        });
        FileQuestion::setAnswerer([this](QWidget*, FileQuestion::Mode, const QString& caption,
                                         const QString& proposed, const QString& filter) {
            m_questions << caption + QLatin1Char('|') + QFileInfo(proposed).fileName() +
                               QLatin1Char('|') + filter;
            return m_answer;
        });
    }
    void cleanupTestCase() {
        MessageBox::setInterceptor({});
        FileQuestion::setAnswerer({});
    }
    void init() {
        QLocale::setDefault(QLocale::c());
        m_boxes.clear();
        m_questions.clear();
        m_answer.clear();
        m_window = std::make_unique<NetWorthWindow>(m_help, m_folders);
        m_view = m_window->netWorthView();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        followReset();
    }
    void cleanup() {
        m_window.reset();
        QVERIFY2(m_boxes.isEmpty() || QTest::currentTestFailed(), qPrintable(m_boxes.join('\n')));
    }

    void headlineForTheResetValues();
    void anAssumptionChangeUpdatesTheHeadline_data();
    void anAssumptionChangeUpdatesTheHeadline();
    void anOutOfRangeAssumption_data();
    void anOutOfRangeAssumption();
    void aRefusalInTheWindowsLanguage_data();
    void aRefusalInTheWindowsLanguage();
    void defaultsPutTheUsualValuesBack();
    void tableRowsAreTheEngines();
    void federalTableShowsTheReturns();
    void lifeColumnsFollowTheFeatures_data();
    void lifeColumnsFollowTheFeatures();
    void taxesPageFollowsTheFigures();
    void sortingAndCopyFollowTheScreen();
    void csvExport();
    void csvExportThatFails();
    void ledgerExportIsTheCommandLines();
    void failedComparisonKeepsTheFigures();
    void unusableHorizonKeepsTheFigures();
    void keyboard();
    void accessKeysAreUniqueInTheWindow_data();
    void accessKeysAreUniqueInTheWindow();
    void eachTabOpensItsOwnHelp_data();
    void eachTabOpensItsOwnHelp();
    void analysisTabsFollowTheComparison();
    void furtherViewsAreTabs();
    void uncertainMoveBesideTheHeadline();
};

void TestNetWorthWindow::headlineForTheResetValues() {
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Net Worth - Hearthwise"));
    QCOMPARE(part<QLabel>("lblNetWorthHeadline")->text(),
             QStringLiteral("After 8 years, renting leaves you $46,604 better off."));
    QCOMPARE(part<QLabel>("lblNetWorthBreakEvenRent")->text(),
             QStringLiteral("Buying comes out ahead at a rent above $1,133 a month."));
    // The classic window says buying saves money here; the line says why the answers differ,
    // from the bridge between the two, whose largest steps it names.
    auto* classic = part<QLabel>("lblNetWorthClassic");
    QVERIFY(classic->isVisible());
    QCOMPARE(classic->text(),
             QStringLiteral("The classic comparison counts costs only and says buying saves "
                            "$20,329; counting what each household would own, renting comes out "
                            "$46,604 ahead. Most of the difference is the tax saving after the "
                            "standard deduction ($20,807 towards renting), what invested money "
                            "earns ($18,918 towards renting) and the costs of buying and selling "
                            "($15,213 towards renting)."));
    QVERIFY(m_view->bridge().has_value());
    QCOMPARE(m_view->bridge()->NetWorth, m_view->result()->Advantage);
    auto* steps = part<QTableWidget>("tblNetWorthBridge");
    QCOMPARE(steps->rowCount(), 9);
    QCOMPARE(steps->item(0, 0)->text(), QStringLiteral("Classic answer (costs only)"));
    QCOMPARE(steps->item(8, 2)->text(), QStringLiteral("-$46,603.64"));
    QCOMPARE(part<BridgeChart>("chtNetWorthBridge")->steps().size(), std::size_t(9));
    QVERIFY(!part<QLabel>("lblNetWorthStatus")->isVisible());

    auto* chart = static_cast<NetWorthChart*>(part<QChartView>("chtNetWorth")->chart());
    QCOMPARE(chart->buying()->count(), 8);
    QCOMPARE(chart->renting()->at(7).y(), m_view->result()->Years[7].NetWorthRent);
    QCOMPARE(chart->breakEvenPoint()->count(), 0); // buying never gets ahead
    for (const QString& key : {QStringLiteral("InvestmentReturn"), QStringLiteral("MonthlyHOA"),
                               QStringLiteral("HomeSaleExclusion")})
        QVERIFY(!field(key)->toolTip().isEmpty());
    QCOMPARE(field(QStringLiteral("HomeSaleExclusion"))->text(), QStringLiteral("$250,000.00"));
    QCOMPARE(field(QStringLiteral("PMIRate"))->text(), QStringLiteral("0.500"));
    // The widest values of the masks are shown in the window's own font.
    for (const InputInfo* info : firstAssumptions()) {
        NumericField* f = field(QString::fromLatin1(info->Key));
        f->setAsFloat(f->pictureMask().startsWith(QLatin1Char('$')) ? 9999999.99 : -99.999);
        QCOMPARE(QFontInfo(f->font()).pixelSize(), QFontInfo(m_view->font()).pixelSize());
    }
}

void TestNetWorthWindow::anAssumptionChangeUpdatesTheHeadline_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<hw::NetWorthAssumptions>("assumptions");

    NetWorthAssumptions a;
    a.InvestmentReturn = 2;
    QTest::newRow("lower return") << "InvestmentReturn"
                                  << "2" << a;
    a = {};
    a.SellingCosts = 0;
    QTest::newRow("no selling costs") << "SellingCosts"
                                      << "0" << a;
    a = {};
    a.MonthlyHOA = 300;
    QTest::newRow("association fees") << "MonthlyHOA"
                                      << "300" << a;
    a = {};
    a.StandardDeduction = 0;
    QTest::newRow("no standard deduction: buying ahead") << "StandardDeduction"
                                                         << "0" << a;
}

void TestNetWorthWindow::anAssumptionChangeUpdatesTheHeadline() {
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(hw::NetWorthAssumptions, assumptions);
    QSignalSpy changed(m_window.get(), &NetWorthWindow::assumptionsChanged);

    type(field(key), typed);

    const NetWorthResult expected = netWorth(resetInputs(), assumptions);
    QCOMPARE(m_view->headline(), netWorthHeadline(expected, 8));
    QCOMPARE(m_view->breakEvenRentText(), breakEvenRentSentence(expected));
    QVERIFY(m_view->headline() !=
            QStringLiteral("After 8 years, renting leaves you $46,604 better off."));
    QVERIFY(changed.count() >= 1);
    const auto last = changed.last().at(0).value<NetWorthAssumptions>();
    QCOMPARE(assumption(last, key), assumption(assumptions, key));
    QCOMPARE(assumption(m_view->assumptions(), key), assumption(assumptions, key));
    QCOMPARE(m_view->result()->Years.back().NetWorthBuy, expected.Years.back().NetWorthBuy);
}

void TestNetWorthWindow::anOutOfRangeAssumption_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("return above 100")
        << "InvestmentReturn"
        << "150"
        << "Investment return must be above -100 and at most 100 (%); it is 150.";
    QTest::newRow("upkeep just above 100")
        << "Maintenance"
        << "100.001"
        << "Maintenance must be from 0 to 100 (%); it is 100.001.";
    QTest::newRow("selling costs above 100")
        << "SellingCosts"
        << "100.5"
        << "Selling costs must be from 0 to 100 (%); it is 100.5.";
    QTest::newRow("negative fees") << "MonthlyHOA"
                                   << "-5"
                                   << "HOA fees must be 0 or more ($ per month); it is -5.";
    QTest::newRow("no number") << "PMIRate"
                               << "-"
                               << "Mortgage insurance (PMI) must be a number.";
}

void TestNetWorthWindow::anOutOfRangeAssumption() {
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QSignalSpy changed(m_window.get(), &NetWorthWindow::assumptionsChanged);
    const QString before = m_view->headline();
    const double buyBefore = m_view->result()->NetWorthBuy;

    // A lone minus sign can only be typed; whole values come in at once.
    if (typed == QLatin1String("-"))
        type(field(key), typed);
    else
        paste(field(key), typed);

    QLabel* problem = problemLabel(key);
    QVERIFY(problem->isVisible());
    QCOMPARE(problem->text(), message);
    // The engine does not run: the figures are those of the last acceptable values.
    QCOMPARE(m_view->headline(), before);
    QCOMPARE(m_view->result()->NetWorthBuy, buyBefore);
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_view->statusText().contains(QStringLiteral("Correct the assumptions marked")));
    QCOMPARE(m_view->assumptions().InvestmentReturn, 5.0);

    // The figures say above the headline that they do not follow the fields.
    QVERIFY(part<QLabel>("lblNetWorthStale")->isVisible());

    // A comparison of the main window meanwhile does not run it either, nor the other tabs.
    RentBuyInputs in = resetInputs();
    in.CurrentRent = 2000;
    m_window->followComparison(in, compareRentBuy(in));
    QCOMPARE(m_view->headline(), before);
    QVERIFY(part<QLabel>("lblNetWorthStale")->isVisible());
    auto* tabs = part<QTabWidget>("tabsAnalysis");
    tabs->setCurrentIndex(1);
    const std::optional<RentBuyInputs> explored = m_window->findChild<SensitivityView*>()->inputs();
    QVERIFY(explored.has_value());
    QCOMPARE(explored->CurrentRent, resetInputs().CurrentRent);
    tabs->setCurrentIndex(0);

    // Mended, the figures follow at once, with the main window's latest inputs.
    type(field(key), QStringLiteral("3"));
    QVERIFY(!problem->isVisible());
    QVERIFY(!part<QLabel>("lblNetWorthStatus")->isVisible());
    QVERIFY(!part<QLabel>("lblNetWorthStale")->isVisible());
    Scenario mended;
    setInputNumber(*findInput(key), mended, 3);
    const NetWorthAssumptions a = mended.NetWorth;
    QCOMPARE(m_view->headline(), netWorthHeadline(netWorth(in, a), 8));
    QCOMPARE(changed.count(), 1);
}

// The message under a refused field writes its numbers and unit as the window does in its
// language.
void TestNetWorthWindow::aRefusalInTheWindowsLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("English decimals") << "en_US"
                                      << "SellingCosts"
                                      << "100.5"
                                      << "Selling costs must be from 0 to 100 (%); it is 100.5.";
    QTest::newRow("English unit") << "en_US"
                                  << "MonthlyHOA"
                                  << "-5.5"
                                  << "HOA fees must be 0 or more ($ per month); it is -5.5.";
    QTest::newRow("Spanish decimals") << "es_ES"
                                      << "SellingCosts"
                                      << "100,5"
                                      << "Costos de venta debe ser de 0 a 100 (%); es 100,5.";
    QTest::newRow("Spanish unit") << "es_ES"
                                  << "MonthlyHOA"
                                  << "-5,5"
                                  << "Cuotas de la HOA debe ser 0 o más ($ al mes); es -5,5.";
}

void TestNetWorthWindow::aRefusalInTheWindowsLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QLocale::setDefault(QLocale(locale));
    Translations::install(QLocale(locale));
    m_window = std::make_unique<NetWorthWindow>(m_help, m_folders);
    m_view = m_window->netWorthView();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    followReset();
    paste(field(key), typed);
    const QString shown = problemLabel(key)->text();
    Translations::install(QLocale::c());
    QCOMPARE(shown, message);
}

void TestNetWorthWindow::defaultsPutTheUsualValuesBack() {
    type(field(QStringLiteral("InvestmentReturn")), QStringLiteral("150"));
    type(field(QStringLiteral("Maintenance")), QStringLiteral("2"));
    QSignalSpy changed(m_window.get(), &NetWorthWindow::assumptionsChanged);

    QTest::mouseClick(part<QPushButton>("btnNetWorthDefaults"), Qt::LeftButton);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(field(QStringLiteral("InvestmentReturn"))->text(), QStringLiteral("5.000"));
    QCOMPARE(field(QStringLiteral("Maintenance"))->text(), QStringLiteral("1.000"));
    QVERIFY(!problemLabel(QStringLiteral("InvestmentReturn"))->isVisible());
    // Defaults choose the household's own federal returns.
    QCOMPARE(m_view->headline(),
             QStringLiteral("After 8 years, renting leaves you $48,590 better off."));

    // Values put in from outside (the settings file) are shown but not announced.
    NetWorthAssumptions a;
    a.OtherDeductions = 12000;
    m_view->setAssumptions(a);
    QCOMPARE(field(QStringLiteral("OtherDeductions"))->text(), QStringLiteral("$12,000.00"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_view->headline(), netWorthHeadline(netWorth(resetInputs(), a), 8));
}

void TestNetWorthWindow::tableRowsAreTheEngines() {
    auto* table = part<QTableView>("tblNetWorthYears");
    QAbstractItemModel* shown = table->model();
    const NetWorthResult expected = netWorth(resetInputs(), NetWorthAssumptions{});
    QCOMPARE(shown->rowCount(), 8);
    QCOMPARE(shown->columnCount(), int(NetWorthTableModel::SimpleColumnCount));
    for (int r = 0; r < 8; ++r) {
        const NetWorthYear& y = expected.Years[size_t(r)];
        for (int c = 0; c < NetWorthTableModel::SimpleColumnCount; ++c)
            QCOMPARE(shown->index(r, c).data(NetWorthTableModel::ValueRole).toDouble(),
                     NetWorthTableModel::value(y, c));
    }
    // The worked example's year 8, as the table shows it.
    const auto text = [&](int column) { return shown->index(7, column).data().toString(); };
    QCOMPARE(text(NetWorthTableModel::Year), QStringLiteral("8"));
    QCOMPARE(text(NetWorthTableModel::HomeValue), QStringLiteral("$162,428.51"));
    QCOMPARE(text(NetWorthTableModel::Balance), QStringLiteral("$107,389.98"));
    QCOMPARE(text(NetWorthTableModel::RenterPortfolio), QStringLiteral("$95,627.63"));
    QCOMPARE(text(NetWorthTableModel::NetWorthBuy), QStringLiteral("$45,292.82"));
    QCOMPARE(text(NetWorthTableModel::NetWorthRent), QStringLiteral("$91,896.46"));
    QCOMPARE(text(NetWorthTableModel::Advantage), QStringLiteral("-$46,603.64"));
    QCOMPARE(shown->index(0, NetWorthTableModel::InterestPaid).data().toString(),
             QStringLiteral("$8,361.38"));

    // A longer horizon gives more rows, each the engine's.
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 40;
    m_window->followComparison(in, compareRentBuy(in));
    QCOMPARE(shown->rowCount(), 40);
    QCOMPARE(shown->index(39, NetWorthTableModel::NetWorthBuy)
                 .data(NetWorthTableModel::ValueRole)
                 .toDouble(),
             netWorth(in, NetWorthAssumptions{}).Years[39].NetWorthBuy);
}

// Under the Federal model the table, its copy and its CSV file carry each year's two returns.
void TestNetWorthWindow::federalTableShowsTheReturns() {
    auto* table = part<QTableView>("tblNetWorthYears");
    QAbstractItemModel* shown = table->model();
    NetWorthAssumptions federal;
    federal.TaxModel = TaxModel::Federal;
    federal.OtherDeductions = 20000; // enough for the owner to itemize, not the renter
    m_view->setAssumptions(federal);
    const NetWorthResult expected = netWorth(resetInputs(), federal);
    QCOMPARE(shown->columnCount(), int(NetWorthTableModel::FederalColumnCount));
    QCOMPARE(shown->headerData(NetWorthTableModel::OwnerSALT, Qt::Horizontal).toString(),
             QStringLiteral("Owner's SALT deducted"));
    QVERIFY(
        !shown->headerData(NetWorthTableModel::DeductibleInterest, Qt::Horizontal, Qt::ToolTipRole)
             .toString()
             .isEmpty());
    for (int r = 0; r < 8; ++r) {
        const NetWorthYear& y = expected.Years[size_t(r)];
        for (int c = 0; c < NetWorthTableModel::FederalColumnCount; ++c)
            QCOMPARE(shown->index(r, c).data(NetWorthTableModel::ValueRole).toDouble(),
                     NetWorthTableModel::value(y, c));
    }
    const NetWorthYear& first = expected.Years[0];
    QVERIFY(first.OwnerItemizes);
    QVERIFY(!first.RenterItemizes);
    QCOMPARE(first.RenterDeduction,
             federalTaxYear(first.TaxYear, federal.FilingStatus, federal.TaxIndexation)
                 .StandardDeduction);
    const auto text = [&](int column) { return shown->index(0, column).data().toString(); };
    QCOMPARE(text(NetWorthTableModel::TaxYear), QString::number(first.TaxYear));
    QCOMPARE(text(NetWorthTableModel::RenterDeductionKind), QStringLiteral("Standard"));
    QCOMPARE(text(NetWorthTableModel::OwnerDeductionKind), QStringLiteral("Itemized"));
    QCOMPARE(text(NetWorthTableModel::DeductibleInterest), formatMoney(first.DeductibleInterest));
    QCOMPARE(text(NetWorthTableModel::OwnerIncomeTax), formatMoney(first.OwnerIncomeTax));
    // Every column is as wide as its widest figure.
    for (int c = 0; c < shown->columnCount(); ++c) {
        int need = 0;
        for (int r = 0; r < shown->rowCount(); ++r)
            need = std::max(
                need, table->fontMetrics().horizontalAdvance(shown->index(r, c).data().toString()));
        QVERIFY2(table->columnWidth(c) > need, qPrintable(QString::number(c)));
    }

    // The copy: the returns' titles after the net worths, a deduction's kind in words.
    table->clearSelection();
    m_view->copyToClipboard();
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    const QStringList header = lines[0].split(QLatin1Char('\t'));
    QCOMPARE(header.size(), int(NetWorthTableModel::FederalColumnCount));
    QCOMPARE(header[NetWorthTableModel::TaxYear], QStringLiteral("Tax year"));
    QCOMPARE(header.back(), QStringLiteral("Owner's tax on gains"));
    const QStringList cells = lines[1].split(QLatin1Char('\t'));
    QCOMPARE(cells.mid(0, NetWorthTableModel::SimpleColumnCount), plainRow(first));
    QCOMPARE(cells.mid(NetWorthTableModel::SimpleColumnCount),
             (QStringList{QString::number(first.TaxYear), QStringLiteral("Standard"),
                          plain(first.RenterDeduction), plain(first.RenterTaxableIncome),
                          plain(first.RenterIncomeTax), plain(first.RenterSALT),
                          QStringLiteral("Itemized"), plain(first.OwnerDeduction),
                          plain(first.OwnerTaxableIncome), plain(first.OwnerIncomeTax),
                          plain(first.OwnerSALT), plain(first.DeductibleInterest),
                          plain(first.RenterGainsTax), plain(first.OwnerGainsTax)}));

    // The CSV file: the same columns, the kinds as the command line writes them.
    const QList<QByteArray> csv = m_view->csv().split('\n');
    QVERIFY(csv[0].endsWith(",\"Owner's tax on gains\"\r"));
    const QList<QByteArray> row = csv[1].split(',');
    QCOMPARE(row.size(), int(NetWorthTableModel::FederalColumnCount));
    QCOMPARE(row[NetWorthTableModel::RenterDeductionKind], QByteArray("standard"));
    QCOMPARE(row[NetWorthTableModel::OwnerDeductionKind], QByteArray("itemized"));
    QCOMPARE(row[NetWorthTableModel::OwnerSALT], plain(first.OwnerSALT).toUtf8());

    // Back to the Simple model: the returns' columns go.
    m_view->setAssumptions(NetWorthAssumptions{});
    QCOMPARE(shown->columnCount(), int(NetWorthTableModel::SimpleColumnCount));
    QCOMPARE(m_view->csv().split('\n')[1].split(',').size(),
             int(NetWorthTableModel::SimpleColumnCount));
}

void TestNetWorthWindow::lifeColumnsFollowTheFeatures_data() {
    QTest::addColumn<NetWorthAssumptions>("assumptions");
    QTest::addColumn<QStringList>("added"); // the titles after the tax model's columns
    NetWorthAssumptions oneOff;
    oneOff.OneOffCosts = {{3, 20000, 50}};
    NetWorthAssumptions part;
    part.RentalIncome = 500;
    part.Vacancy = 10;
    NetWorthAssumptions rentOut;
    rentOut.AfterMove = AfterMove::RentOut;
    rentOut.RentOutRent = 1400;
    rentOut.RentOutYears = 5;
    NetWorthAssumptions federal = oneOff;
    federal.TaxModel = TaxModel::Federal;
    federal.RentalIncome = 500;
    QTest::newRow("none") << NetWorthAssumptions{} << QStringList{};
    QTest::newRow("one-off costs") << oneOff << QStringList{QStringLiteral("One-off costs")};
    QTest::newRow("rent from part of the home")
        << part << QStringList{QStringLiteral("Rent collected")};
    QTest::newRow("rented out after the move")
        << rentOut << QStringList{QStringLiteral("Rent collected"), QStringLiteral("Rented out")};
    QTest::newRow("federal with both")
        << federal
        << QStringList{QStringLiteral("One-off costs"), QStringLiteral("Rent collected")};
}

// The one-off costs, the rent collected and the years rented out have columns only when on, after
// the tax model's, in the table, its copy and its CSV file alike.
void TestNetWorthWindow::lifeColumnsFollowTheFeatures() {
    QFETCH(NetWorthAssumptions, assumptions);
    QFETCH(QStringList, added);
    auto* table = part<QTableView>("tblNetWorthYears");
    QAbstractItemModel* shown = table->model();
    m_view->setAssumptions(assumptions);
    const NetWorthResult expected = netWorth(resetInputs(), assumptions);
    const int first = assumptions.TaxModel == TaxModel::Federal
                          ? int(NetWorthTableModel::FederalColumnCount)
                          : int(NetWorthTableModel::SimpleColumnCount);
    QCOMPARE(shown->rowCount(), int(expected.Years.size()));
    QCOMPARE(shown->columnCount(), first + int(added.size()));
    QStringList heads;
    for (int c = first; c < shown->columnCount(); ++c) {
        heads << shown->headerData(c, Qt::Horizontal).toString();
        QVERIFY(!shown->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
    }
    QCOMPARE(heads, added);
    // Each added cell is the engine's figure of its year.
    const auto figure = [](const NetWorthYear& y, const QString& title) {
        return title == QStringLiteral("One-off costs")    ? y.OneOffCosts
               : title == QStringLiteral("Rent collected") ? y.RentalIncome
                                                           : (y.RentedOut ? 1.0 : 0.0);
    };
    for (int r = 0; r < shown->rowCount(); ++r)
        for (int i = 0; i < added.size(); ++i)
            QCOMPARE(shown->index(r, first + i).data(NetWorthTableModel::ValueRole).toDouble(),
                     figure(expected.Years[size_t(r)], added[i]));

    table->sortByColumn(NetWorthTableModel::Year, Qt::AscendingOrder);
    table->clearSelection();
    m_view->copyToClipboard();
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines[0].split(QLatin1Char('\t')).mid(first), added);
    const QList<QByteArray> csv = m_view->csv().split('\n');
    QByteArray tail = '"' + NetWorthTableModel::columnTitle(first - 1).toUtf8() + '"';
    for (const QString& title : added)
        tail += ",\"" + title.toUtf8() + '"';
    QVERIFY2(csv[0].trimmed().endsWith(tail), csv[0].constData());
    for (int r = 0; r < shown->rowCount(); ++r) {
        const NetWorthYear& y = expected.Years[size_t(r)];
        const QStringList copied = lines[r + 1].split(QLatin1Char('\t'));
        const QList<QByteArray> written = csv[r + 1].trimmed().split(',');
        QCOMPARE(copied.size(), first + int(added.size()));
        QCOMPARE(written.size(), first + int(added.size()));
        for (int i = 0; i < added.size(); ++i) {
            if (added[i] == QStringLiteral("Rented out")) {
                QCOMPARE(copied[first + i],
                         y.RentedOut ? QStringLiteral("Yes") : QStringLiteral("No"));
                QCOMPARE(written[first + i], y.RentedOut ? QByteArray("yes") : QByteArray("no"));
            } else {
                QCOMPARE(copied[first + i], plain(figure(y, added[i])));
                QCOMPARE(written[first + i], plain(figure(y, added[i])).toUtf8());
            }
        }
    }
    m_view->setAssumptions(NetWorthAssumptions{});
    QCOMPARE(shown->columnCount(), int(NetWorthTableModel::SimpleColumnCount));
}

// The Taxes page shows the returns of the figures on screen, and the sentence under Simple.
void TestNetWorthWindow::taxesPageFollowsTheFigures() {
    TaxesView* taxes = m_view->taxesView();
    QCOMPARE(taxes->objectName(), QStringLiteral("pnlNetWorthTaxes"));
    auto* details = part<QTabWidget>("tabsNetWorthDetails");
    QCOMPARE(details->indexOf(taxes), 2);
    QVERIFY(taxes->showsSimpleNotice());

    NetWorthAssumptions federal;
    federal.TaxModel = TaxModel::Federal;
    m_view->setAssumptions(federal);
    QVERIFY(!taxes->showsSimpleNotice());
    QCOMPARE(taxes->returns().size(), size_t(8));
    taxes->chooseYear(8);
    QCOMPARE(taxes->text(TaxesView::TaxSaving, TaxesView::Owner),
             formatMoney(m_view->result()->Years[7].TaxSavings));

    m_view->setAssumptions(NetWorthAssumptions{});
    QVERIFY(taxes->showsSimpleNotice());
}

void TestNetWorthWindow::sortingAndCopyFollowTheScreen() {
    auto* table = part<QTableView>("tblNetWorthYears");
    const std::vector<NetWorthYear> years = m_view->result()->Years;
    table->sortByColumn(NetWorthTableModel::Year, Qt::DescendingOrder);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("8"));

    // Nothing selected: the whole table, in the order on screen.
    table->setFocus();
    table->clearSelection();
    QTest::keySequence(table, QKeySequence::Copy);
    QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 10); // header, eight years, and the final line break
    QCOMPARE(lines[0], titles().join(QLatin1Char('\t')));
    QCOMPARE(lines[1], plainRow(years[7]).join(QLatin1Char('\t')));
    QCOMPARE(lines[8], plainRow(years[0]).join(QLatin1Char('\t')));

    // Selected rows only, still in the order on screen; the button does the same.
    table->selectRow(6); // year 2
    table->selectionModel()->select(table->model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(part<QPushButton>("btnNetWorthCopy"), Qt::LeftButton);
    lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[1].section(QLatin1Char('\t'), 0, 0), QStringLiteral("6"));
    QCOMPARE(lines[2], plainRow(years[1]).join(QLatin1Char('\t')));

    // Sorted by a money column, a later refresh keeps the order.
    table->sortByColumn(NetWorthTableModel::Advantage, Qt::AscendingOrder);
    type(field(QStringLiteral("InvestmentReturn")), QStringLiteral("4"));
    const QAbstractItemModel* shown = table->model();
    for (int r = 1; r < shown->rowCount(); ++r)
        QVERIFY(shown->index(r - 1, NetWorthTableModel::Advantage)
                    .data(NetWorthTableModel::ValueRole)
                    .toDouble() <= shown->index(r, NetWorthTableModel::Advantage)
                                       .data(NetWorthTableModel::ValueRole)
                                       .toDouble());
}

void TestNetWorthWindow::csvExport() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    m_answer = dir.filePath(QStringLiteral("net worth")); // the extension is added
    // A German locale on screen does not change the file's numbers.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    followReset();

    QTest::mouseClick(part<QPushButton>("btnNetWorthExport"), Qt::LeftButton);

    QCOMPARE(m_questions,
             QStringList{QStringLiteral(
                 "Export Net Worth Table|Hearthwise net worth.csv|CSV files (*.csv)")});
    QFile file(m_answer + QStringLiteral(".csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    const QList<QByteArray> lines = content.split('\n');
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines[0], QByteArray("\"Year\",\"Home value\",\"Loan balance\",\"Interest paid\","
                                  "\"Property tax\",\"Tax savings\",\"Owner's portfolio\","
                                  "\"Renter's portfolio\",\"Net worth, buying\","
                                  "\"Net worth, renting\",\"Buying ahead by\"\r"));
    const std::vector<NetWorthYear>& years = m_view->result()->Years;
    for (int r = 0; r < 8; ++r)
        QCOMPARE(lines[r + 1], plainRow(years[size_t(r)]).join(QLatin1Char(',')).toUtf8() + '\r');
    QVERIFY(lines[8].startsWith("8,162428.51,107389.98,"));
    QVERIFY(lines[8].endsWith(",95627.63,45292.82,91896.46,-46603.64\r"));
    QVERIFY(lines[9].isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("net worth.csv")});
}

void TestNetWorthWindow::csvExportThatFails() {
    QTemporaryDir dir;
    // Cancelled: nothing is written, nothing is said.
    m_answer.clear();
    QTest::mouseClick(part<QPushButton>("btnNetWorthExport"), Qt::LeftButton);
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(m_boxes.isEmpty());

    // A folder that does not exist: reported, and no file left anywhere.
    m_answer = dir.filePath(QStringLiteral("missing/table.csv"));
    QTest::mouseClick(part<QPushButton>("btnNetWorthExport"), Qt::LeftButton);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes[0].startsWith(QStringLiteral("Export Net Worth Table|The table could not be "
                                                  "saved as\n") +
                                   QDir::toNativeSeparators(m_answer)),
             qPrintable(m_boxes[0]));
    QVERIFY(m_boxes[0].endsWith(QStringLiteral("|") + QString::number(int(QMessageBox::Critical))));
    QVERIFY(QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                .isEmpty());
    m_boxes.clear();

    // A folder in the file's place stays as it was.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.csv")));
    m_answer = dir.filePath(QStringLiteral("taken.csv"));
    QTest::mouseClick(part<QPushButton>("btnNetWorthExport"), Qt::LeftButton);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(QFileInfo(m_answer).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("taken.csv")});
    m_boxes.clear();
}

void TestNetWorthWindow::ledgerExportIsTheCommandLines() {
    // A short term and itemized deductions, so that payments stop and tax savings appear.
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 12;
    in.TermInYears = 10;
    in.DownPaymentPercentage = 10;
    NetWorthAssumptions assumptions;
    assumptions.StandardDeduction = 1000;
    assumptions.MonthlyHOA = 50;
    m_view->setAssumptions(assumptions);
    m_window->followComparison(in, compareRentBuy(in));
    QTemporaryDir dir;
    m_answer = dir.filePath(QStringLiteral("ledger")); // the extension is added

    QTest::mouseClick(part<QPushButton>("btnNetWorthExportLedger"), Qt::LeftButton);

    QCOMPARE(m_questions,
             QStringList{QStringLiteral(
                 "Export Monthly Ledger|Hearthwise monthly ledger.csv|CSV files (*.csv)")});
    QFile file(m_answer + QStringLiteral(".csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QProcess calc;
    calc.start(QCoreApplication::applicationDirPath() + QStringLiteral("/hearthwise-calc"),
               {"--ledger", "YearsUntilSell=12", "TermInYears=10", "DownPaymentPercentage=10",
                "StandardDeduction=1000", "MonthlyHOA=50"});
    QVERIFY(calc.waitForFinished(-1));
    QCOMPARE(calc.exitCode(), 0);
    QCOMPARE(written, calc.readAllStandardOutput());
    QCOMPARE(written.count('\n'), 1 + 12 * 12);
}

void TestNetWorthWindow::failedComparisonKeepsTheFigures() {
    const QString before = m_view->headline();
    const std::vector<NetWorthYear> years = m_view->result()->Years;

    m_window->lastComparisonFailed();

    QCOMPARE(m_view->headline(), before);
    QCOMPARE(m_view->result()->Years.size(), years.size());
    auto* status = part<QLabel>("lblNetWorthStatus");
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), QStringLiteral("The last comparison stopped early. The figures shown "
                                            "are from the last comparison that worked."));

    // An assumption still counts, on the inputs of the comparison that worked.
    type(field(QStringLiteral("BuyingCosts")), QStringLiteral("0"));
    NetWorthAssumptions a;
    a.BuyingCosts = 0;
    QCOMPARE(m_view->headline(), netWorthHeadline(netWorth(resetInputs(), a), 8));
    QVERIFY(status->text().contains(QStringLiteral("from the last comparison that worked")));

    followReset();
    QVERIFY(!status->isVisible());
}

void TestNetWorthWindow::unusableHorizonKeepsTheFigures() {
    const QString before = m_view->headline();
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 5000;
    m_window->followComparison(in, compareRentBuy(resetInputs()));
    QCOMPARE(m_view->headline(), before);
    QVERIFY2(
        m_view->statusText().startsWith(QStringLiteral(
            "These values give no net-worth figures: Years You Will Own Before Selling must be")),
        qPrintable(m_view->statusText()));
    QVERIFY(m_view->statusText().endsWith(
        QStringLiteral("The figures shown are from the last comparison that worked.")));

    // Before any figures, the window says there are none.
    NetWorthWindow fresh(m_help, m_folders);
    fresh.followComparison(in, compareRentBuy(resetInputs()));
    QVERIFY(!fresh.netWorthView()->hasFigures());
    QVERIFY(fresh.netWorthView()->statusText().endsWith(
        QStringLiteral("There are no figures to show yet.")));
    QVERIFY(!fresh.findChild<QPushButton*>(QStringLiteral("btnNetWorthExport"))->isEnabled());
}

void TestNetWorthWindow::keyboard() {
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const std::vector<const InputInfo*> table = firstAssumptions();
    field(QString::fromLatin1(table[0]->Key))->setFocus(Qt::TabFocusReason);
    QStringList expected;
    for (const InputInfo* info : table)
        expected << QStringLiteral("edt") + QString::fromLatin1(info->Key);
    // Then the tax model; the Federal model's own inputs are disabled under the Simple one.
    expected << QStringLiteral("cbTaxModel");
    // Then what investing keeps and today's money, under it.
    for (const char* key : {"FundFee", "SavingDiscipline", "Inflation"})
        expected << QStringLiteral("edt") + QString::fromLatin1(key);
    // Then the loan over time, in the second column.
    for (const char* key :
         {"RateFixedYears", "RateIndex", "RateMargin", "RateCapPeriodic", "RateCapLifetime",
          "RefinanceYear", "RefinanceRate", "RefinanceTermYears", "RefinanceCosts",
          "DiscountPoints", "ExtraMonthlyPayment", "ExtraYearlyPayment", "MoveYearMostLikely",
          "MoveYearEarliest", "MoveYearLatest"})
        expected << QStringLiteral("edt") + QString::fromLatin1(key);
    // Then the home's costs and income in the third; renting out's own inputs are disabled
    // while the home is sold at the move.
    expected << QStringLiteral("tblOneOffCosts") << QStringLiteral("edtRentalIncome")
             << QStringLiteral("edtRentalIncomeGrowth") << QStringLiteral("edtVacancy")
             << QStringLiteral("cbAfterMove");
    // The chart takes the focus, so that its arrow keys read its years.
    expected << QStringLiteral("btnNetWorthDefaults") << QStringLiteral("chtNetWorth")
             << QStringLiteral("qt_tabwidget_tabbar") << QStringLiteral("tblNetWorthYears")
             << QStringLiteral("btnNetWorthHelp") << QStringLiteral("btnNetWorthCopy")
             << QStringLiteral("btnNetWorthExport") << QStringLiteral("btnNetWorthExportLedger");
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);

    // Each label's access key reaches its field.
    QTest::keyClick(m_window.get(), Qt::Key_X, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), field(QStringLiteral("HomeSaleExclusion")));

    // Help opens the window's topic.
    QTest::keyClick(m_window.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(m_help.calls, QStringList{QStringLiteral("context 15000")}); // an animated click

    // Enter applies an assumption as leaving it does, and the focus stays.
    NumericField* investment = field(QStringLiteral("InvestmentReturn"));
    type(investment, QStringLiteral("7"));
    QTest::keyClick(investment, Qt::Key_Return);
    QCOMPARE(investment->text(), QStringLiteral("7.000"));
    QCOMPARE(QApplication::focusWidget(), investment);
    QCOMPARE(m_view->assumptions().InvestmentReturn, 7.0);
    QVERIFY(m_boxes.isEmpty());

    // Ctrl+PgDn and Ctrl+Tab go on through the tabs, from a field too.
    auto* tabs = part<QTabWidget>("tabsAnalysis");
    QTest::keyClick(investment, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 2);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());
}

void TestNetWorthWindow::accessKeysAreUniqueInTheWindow_data() {
    QTest::addColumn<bool>("federal");
    QTest::addColumn<int>("tab");
    for (int tab = 0; tab < 3; ++tab) {
        QTest::addRow("simple, tab %d", tab) << false << tab;
        QTest::addRow("federal, tab %d", tab) << true << tab;
    }
}

// Every access key that works at one time (its control shown and usable, a label's with a field
// to go to) belongs to one control only, so that Alt and the letter never land elsewhere.
void TestNetWorthWindow::accessKeysAreUniqueInTheWindow() {
    QFETCH(bool, federal);
    QFETCH(int, tab);
    NetWorthAssumptions a;
    a.TaxModel = federal ? TaxModel::Federal : TaxModel::Simple;
    m_view->setAssumptions(a);
    part<QTabWidget>("tabsAnalysis")->setCurrentIndex(tab);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    QMap<QChar, QStringList> owners;
    const auto note = [&](const QString& text, const QString& owner) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) != QLatin1Char('&'))
                continue;
            if (text.at(i + 1) != QLatin1Char('&'))
                owners[text.at(i + 1).toLower()] << owner;
            ++i;
        }
    };
    for (QWidget* w : m_window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            note(label->text(), label->objectName() + QLatin1Char(' ') + label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            note(button->text(), button->objectName() + QLatin1Char(' ') + button->text());
        else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                note(bar->tabText(i), bar->tabText(i));
        }
    }
    QVERIFY(owners.size() >= 3); // the tabs at least
    for (auto at = owners.cbegin(); at != owners.cend(); ++at)
        QVERIFY2(at.value().size() == 1,
                 qPrintable(QStringLiteral("Alt+%1: ").arg(at.key()) + at.value().join(" | ")));
    // The brackets' yearly rise is one of them while the Federal model uses it.
    const auto* indexation = part<QLabel>("lblTaxIndexation");
    QCOMPARE(indexation->buddy() != nullptr, federal);
    if (federal && tab == 0)
        QVERIFY(indexation->text().contains(QLatin1Char('&')));
}

void TestNetWorthWindow::eachTabOpensItsOwnHelp_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("topic");
    QTest::newRow("net worth") << 0 << QStringLiteral("btnNetWorthHelp")
                               << QStringLiteral("context 15000");
    QTest::newRow("what would have to be true")
        << 1 << QStringLiteral("btnSensitivityHelp") << QStringLiteral("context 15100");
    QTest::newRow("uncertainty") << 2 << QStringLiteral("btnUncertaintyHelp")
                                 << QStringLiteral("context 15110");
}

// F1 and the Help button of a tab open that tab's topic, even with the main window's F1 for the
// contents in force across the application.
void TestNetWorthWindow::eachTabOpensItsOwnHelp() {
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, topic);
    QAction contents;
    contents.setShortcut(QKeySequence(Qt::Key_F1));
    contents.setShortcutContext(Qt::ApplicationShortcut);
    connect(&contents, &QAction::triggered, this,
            [this] { m_help.calls << QStringLiteral("contents"); });
    m_window->addAction(&contents);
    m_help.calls.clear();

    part<QTabWidget>("tabsAnalysis")->setCurrentIndex(tab);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* help = part<QPushButton>(qPrintable(button));
    QVERIFY(help->isVisible());
    help->setFocus(Qt::TabFocusReason);
    QTest::keyClick(help, Qt::Key_F1);
    QCOMPARE(m_help.calls, QStringList{topic});
    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(m_help.calls, (QStringList{topic, topic}));
    m_window->removeAction(&contents);
}

void TestNetWorthWindow::analysisTabsFollowTheComparison() {
    auto* tabs = part<QTabWidget>("tabsAnalysis");
    SensitivityView* whatIf = m_window->sensitivityView();
    UncertaintyView* chances = m_window->uncertaintyView();
    QCOMPARE(tabs->widget(1), whatIf);
    QCOMPARE(tabs->widget(2), chances);

    // A tab behind another only keeps the inputs; showing it works them out.
    QVERIFY(!whatIf->result().has_value());
    tabs->setCurrentWidget(whatIf);
    QVERIFY(whatIf->isCurrent());
    QCOMPARE(whatIf->result()->Advantage, netWorth(resetInputs(), NetWorthAssumptions{}).Advantage);

    // An assumption changed on the net-worth tab reaches the other tabs.
    tabs->setCurrentWidget(m_view);
    paste(field(QStringLiteral("InvestmentReturn")), QStringLiteral("7.000"));
    NetWorthAssumptions changed;
    changed.InvestmentReturn = 7;
    tabs->setCurrentWidget(whatIf);
    QCOMPARE(whatIf->result()->Advantage, sensitivity(resetInputs(), changed).Advantage);

    // So does the next comparison, the simulation included.
    RentBuyInputs in = resetInputs();
    in.YearsUntilSell = 12;
    m_window->followComparison(in, compareRentBuy(in));
    QCOMPARE(whatIf->inputs()->YearsUntilSell, 12);
    QSignalSpy settings(m_window.get(), &NetWorthWindow::monteCarloSettingsChanged);
    MonteCarloSettings few;
    few.Paths = 300;
    chances->setMonteCarloSettings(few);
    QSignalSpy shown(chances, &UncertaintyView::resultShown);
    tabs->setCurrentWidget(chances);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 60000);
    QCOMPARE(chances->resultInputs()->YearsUntilSell, 12);
    QCOMPARE(chances->resultAssumptions().InvestmentReturn, 7.0);
    QCOMPARE(chances->result()->Paths, 300);

    // Settings the user changes are passed on for the owner to keep.
    QCOMPARE(settings.count(), 0);
    part<QPushButton>("btnUncertaintyDefaults")->click();
    QCOMPARE(settings.count(), 1);
    QCOMPARE(settings.first().at(0).value<MonteCarloSettings>().Paths, 10000);
}

void TestNetWorthWindow::furtherViewsAreTabs() {
    auto* tabs = part<QTabWidget>("tabsAnalysis");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->widget(0), m_view);
    QCOMPARE(tabs->widget(1), m_window->sensitivityView());
    QCOMPARE(tabs->widget(2), m_window->uncertaintyView());

    auto* other = new QWidget;
    QSignalSpy completed(m_window.get(), &NetWorthWindow::comparisonCompleted);
    QSignalSpy failed(m_window.get(), &NetWorthWindow::comparisonFailed);
    QCOMPARE(m_window->addView(other, QStringLiteral("&Other")), 3);
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(other->parentWidget()->parentWidget(), tabs);
    followReset();
    m_window->lastComparisonFailed();
    QCOMPARE(completed.count(), 1);
    QCOMPARE(failed.count(), 1);
}

void TestNetWorthWindow::uncertainMoveBesideTheHeadline() {
    auto* move = part<QLabel>("lblNetWorthMove");
    QVERIFY(move->isHidden());
    QVERIFY(m_view->moveText().isEmpty());
    type(field(QStringLiteral("MoveYearMostLikely")), QStringLiteral("6"));
    type(field(QStringLiteral("MoveYearEarliest")), QStringLiteral("3"));
    type(field(QStringLiteral("MoveYearLatest")), QStringLiteral("12"));
    NetWorthAssumptions a;
    a.MoveYearMostLikely = 6;
    a.MoveYearEarliest = 3;
    a.MoveYearLatest = 12;
    const std::optional<MoveYearOutcome> outcome = netWorthMoveOutcome(resetInputs(), a);
    QVERIFY(outcome);
    QCOMPARE(m_view->moveText(), moveYearSentence({3, 6, 12}, *outcome));
    QVERIFY(m_view->moveText().startsWith(
        QStringLiteral("If you move between year 3 and year 12, most likely in year 6, ")));
    QVERIFY(move->isVisible());
    // The headline stays the fixed year's.
    QCOMPARE(m_view->headline(), netWorthHeadline(netWorth(resetInputs(), a), 8));
    // An earliest year after the most likely one is refused, and the figures stay.
    type(field(QStringLiteral("MoveYearEarliest")), QStringLiteral("7"));
    QVERIFY(m_view->statusText().contains(QStringLiteral("Move at the earliest must be at most")));
    QVERIFY(part<QLabel>("lblNetWorthStale")->isVisible());
    QCOMPARE(m_view->moveText(), moveYearSentence({3, 6, 12}, *outcome));
    type(field(QStringLiteral("MoveYearEarliest")), QStringLiteral("3"));
    type(field(QStringLiteral("MoveYearMostLikely")), QStringLiteral("0"));
    QVERIFY(m_view->moveText().isEmpty());
    QVERIFY(move->isHidden());
}

QTEST_MAIN(TestNetWorthWindow)
#include "tst_networthwindow.moc"
