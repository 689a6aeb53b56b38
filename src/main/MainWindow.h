#pragma once

// The main window. A comparison's data take one path:
//   input fields and the tax-rate text --recalculate()--> RentBuyInputs --> RentBuyComparison
//   (calc) --> RentBuyResults --> result fields, lblInformation, lblResults, lblSummary
//   --> the saved inputs (a Scenario), which the settings file keeps at close.
// Every input field is named, captioned and masked by its entry in the input catalogue
// (InputCatalogue.h); the layout keeps only where each one stands.
// The comparison runs stage by stage and the window writes each stage's values as soon as they
// exist, so a comparison that fails part-way leaves exactly the values produced before it.
//
// The class is split over files by concern: MainWindowLayout.cpp (controls, menus, geometry),
// MainWindowComparison.cpp (recalculate), MainWindowSavedInputs.cpp (the INI file and Reset),
// MainWindow.cpp (start-up, close, application events, status bar), MainWindowLinks.cpp (web
// and mail links, the About and Disclaimer windows), MainWindowAnalysis.cpp (the year-by-year
// and net-worth windows and the report) and MainWindowScenarios.cpp (scenario files, the title
// and the question about unsaved changes).

#include "AnalysisWindowsLoader.h"
#include "MonteCarlo.h"
#include "NetWorth.h"
#include "PaperChoice.h"
#include "RecentFiles.h"
#include "RentBuy.h"
#include "ScenarioFile.h"

#include <QMainWindow>
#include <QPointer>

#include <exception>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QFontMetrics;
class QFrame;
class QLabel;
class QLocale;
class QMenu;
class QTabWidget;
class QToolButton;

namespace hw {

class NumericField;
class StatusBar;
class UrlLabel;
class HelpSystem;
class PromotionPage;
class Shell;
class RememberedFolders;
class TodaysMoneySwitch;
class AnalysisLink;
class AnalysisWindows;
struct AnalysisStart;
struct ReportRequest;
struct InputInfo;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Links open through `shell`, help shows through `help`, and the file questions start in
    // the folders `folders` remembers; the window and the windows it opens share them.
    MainWindow(Shell& shell, HelpSystem& help, RememberedFolders& folders,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The comparison: reads the fields, writes the results as they are produced.
    void recalculate();

    // Places a secondary window over the centre of this window, never beyond the screen's
    // left or top edge.
    void centerForm(QWidget* form) const;

    void showAbout();
    void showDisclaimer();
    // The year-by-year and net-worth windows (one of each, non-modal, following every
    // comparison) and the report.
    void showYearByYear();
    void showNetWorth();
    // The Compare Scenarios window (one, non-modal); it follows this window's values.
    void showCompareScenarios();
    void saveReportAsPdf();
    void printReport();
    // Puts the example values into the fields and compares them.
    void resetInputs();
    // Closes the window as its close box does, which ends the program.
    void exitProgram();
    void showHelpContents();
    // Opens the address that belongs to the control that sent the event.
    void goOnline(QObject* sender);
    // Hands an address to the shell through the window's launcher; beeps when it fails.
    void openLink(const QString& address);

    // The one place every uncaught error is reported.
    void reportException(QObject* sender, const std::exception* error);

    const QString& programFolder() const { return m_programFolder; }
    const QString& settingsFolder() const { return m_settingsFolder; }
    const QString& referralSuffix() const { return m_referralSuffix; }
    // The inputs of the last completed comparison (the tax rate as the box showed it at the
    // last save), and the net-worth assumptions and simulation settings as last accepted in the
    // net-worth window, or as loaded.
    const Scenario& savedInputs() const { return m_savedInputs; }
    const NetWorthAssumptions& netWorthAssumptions() const { return m_savedInputs.NetWorth; }
    bool firstRunDone() const { return m_firstRunDone; }

    // The scenario the window shows: the input fields as they stand, the tax-rate text with '.'
    // as its decimal point, the net-worth assumptions and simulation settings, and the name
    // (the file's base name when the scenario has none) and notes.
    Scenario currentScenario() const;
    // Puts a scenario's values, name and notes into the window and compares them as Reset does,
    // in every open window; the scenario's file stays what it was.
    void applyScenario(const Scenario& scenario);
    // The File menu's scenario commands. The three that return bool say whether the scenario
    // was opened or saved; every failure has been shown to the user.
    void newScenario();
    void openScenario();
    bool openScenarioFile(const QString& path);
    bool saveScenario();
    bool saveScenarioAs();
    void editScenarioProperties();
    // Whether a scenario is open (a new one too), and its file; empty until it is saved.
    bool hasScenario() const { return m_scenarioOpen; }
    const QString& scenarioPath() const { return m_scenarioPath; }
    const RecentFiles& recentScenarios() const { return m_recentScenarios; }

    // Pixels at 96 dpi, scaled to the screen's logical dpi.
    int scaled(int pixels) const;

signals:
    // Every comparison that runs to the end, with what it was given and what it found.
    void comparisonCompleted(const hw::RentBuyInputs& inputs, const hw::RentBuyResults& results);
    // A comparison stopped early; the window shows what it produced before the failure.
    void comparisonFailed();
    // The scenario the title names, for the windows beside this one: its name as shown, empty
    // while none is open, and whether it has changes that are not saved.
    void scenarioShown(const QString& name, bool modified);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Shell& m_shell;
    HelpSystem& m_help;
    RememberedFolders& m_folders;
    // The paper both reports are saved on, as last picked.
    PaperChoice m_paper;

    // The window's controls, named by their objectNames.
    struct Controls {
        QFrame* pnlTop = nullptr;
        QToolButton* btnReset = nullptr;
        QToolButton* btnUpdate = nullptr;
        QToolButton* btnHelp = nullptr;
        QToolButton* btnAbout = nullptr;
        QToolButton* btnNetWorth = nullptr;
        QToolButton* btnExit = nullptr;
        UrlLabel* UrlOnline = nullptr;
        QTabWidget* nbkMain = nullptr;
        QWidget* Page1 = nullptr;
        QWidget* Page2 = nullptr;

        NumericField* edtCurrentRent = nullptr;
        NumericField* edtAnnualRentIncreasePercent = nullptr;
        NumericField* edtPurchasePrice = nullptr;
        NumericField* edtDownpaymentPercent = nullptr;
        NumericField* edtAmountBorrowed = nullptr;
        NumericField* edtTermYears = nullptr;
        NumericField* edtInterestRate = nullptr;
        NumericField* edtMonthlyPayment = nullptr;
        NumericField* edtYearsUntilSell = nullptr;
        NumericField* edtAppreciationRate = nullptr;
        NumericField* edtPropertyTaxRate = nullptr;
        NumericField* edtAnnualHomeownersInsurance = nullptr;
        NumericField* edtTotalEquity = nullptr;
        NumericField* edtRemainingBalance = nullptr;
        NumericField* edtTaxSavings = nullptr;
        NumericField* edtAveragePaymentBuy = nullptr;
        NumericField* edtTotalPaidBuy = nullptr;
        NumericField* edtTotalSavings = nullptr;
        NumericField* edtAppreciatedValue = nullptr;
        NumericField* edtAveragePaymentRent = nullptr;
        NumericField* edtTotalPaidRent = nullptr;
        NumericField* edtTotalExpendituresBUYING = nullptr;
        QComboBox* cbTaxRate = nullptr;
        QLabel* lblInformation = nullptr;
        QLabel* lblResults = nullptr;
        QLabel* lblSummary = nullptr;

        StatusBar* statusBar = nullptr;

        QMenu* mnuFile = nullptr;
        QMenu* mnuInternet = nullptr;
        QMenu* mnuHelp = nullptr;
        QMenu* mnuPop = nullptr;
        QAction* mnuFileReset1 = nullptr;
        QAction* mnuFileExit1 = nullptr;
        QAction* mnuFileYearByYear = nullptr;
        QAction* mnuFileNetWorth = nullptr;
        QAction* mnuFileCompareScenarios = nullptr;
        QAction* mnuFileSaveReport = nullptr;
        QAction* mnuFilePrintReport = nullptr;
        QAction* mnuPopYearByYear = nullptr;
        QAction* mnuPopNetWorth = nullptr;
        QAction* mnuPopCompareScenarios = nullptr;
        QAction* mnuWOHome = nullptr;
        QAction* mnuWOApplicationInformation = nullptr;
        QAction* mnuWOSuggestionBox = nullptr;
        QAction* mnuWOSupport = nullptr;
        QAction* mnuWOFreeware = nullptr;
        QAction* mnuWOBlog = nullptr;
        QAction* mnuWOMailSuggestions = nullptr;
        QAction* mnuWOMailSupport = nullptr;
        QAction* mnuWOTryPayvane = nullptr;
        QAction* mnuWOTryFlowquist = nullptr;
        QAction* mnuWOTrySavorne = nullptr;
        QAction* mnuWOTryKeystead = nullptr;
        QAction* mnuWOTryVendmark = nullptr;
        QAction* mnuWOTryLendquay = nullptr;
        QAction* mnuWOTryPlotmere = nullptr;
        QAction* mnuWOCheckForUpdate = nullptr;
        QAction* Contents = nullptr;
        QAction* mnuHelpShowDisclaimer = nullptr;
        QAction* About = nullptr;
        QAction* mnuPopDisclaimer = nullptr;
        QAction* mnuPopAbout = nullptr;
        QAction* mnuPopExit = nullptr;
    };

    // Layout.
    void buildWindow();
    void buildToolbar();
    void buildPage1();
    void buildStatusBar();
    void buildMenus();
    // Names and descriptions for screen readers, once the controls exist.
    void applyAccessibility();
    // The colours that the classic look fixes, made readable on the desktop's palette.
    void applyColours();
    NumericField* addField(const char* name, int tabOrder, int x, int y, const char* labelName,
                           const QString& caption, bool isInput, const QString& mask);
    QList<NumericField*> numericFields() const;
    // The field or box of a classic input, by its catalogue entry's objectName.
    QWidget* inputWidget(const InputInfo& info) const;
    // Puts the classic inputs into their fields and the tax-rate box (the box's text as it
    // shows it), without the box's change signal.
    void showInputs(const Scenario& values);
    // The classic inputs as the fields hold them; asCompared reads them as the comparison
    // does, a field whose text is no valid value giving 0.
    void readInputs(Scenario& values, bool asCompared) const;

    // Start-up and close.
    void initialize();
    void shutDown();
    void loadSavedInputs();
    void saveInputs();
    void rememberInputs();

    // The tax-rate box's text as the comparison reads it: the user's decimal separator,
    // blanks around it allowed; EConvertError when it is not a number.
    double incomeTaxRate() const;
    // The inputs of the last completed comparison with the box's tax rate; none when that text
    // is no number.
    std::optional<RentBuyInputs> lastComparedInputs() const;
    QString taxRateProblem() const;

    // Runs an event handler; an error that escapes it goes to reportException, so that no
    // exception ever reaches Qt.
    void runHandler(QObject* sender, const std::function<void()>& handler);
    void connectEvents();

    // Application and status-bar events.
    void bringActiveWindowToFront();
    void showHint(const QString& hint);
    void followMouseOverStatusBar(int x);
    void resizeHintPanel();
    void openWebPanel(int panel);
    void openScreenshotPage();

    Controls m_ui;
    PromotionPage* m_promotionPage = nullptr;
    // The year-by-year, net-worth and Compare Scenarios windows, each created on first use.
    QPointer<QWidget> m_yearByYear;
    QPointer<QWidget> m_netWorth;
    QPointer<QWidget> m_compareScenarios;
    // Whether the net-worth money is in today's dollars, in every window and the report.
    TodaysMoneySwitch* m_todaysMoney = nullptr;
    bool m_todaysMoneySaved = false; // the settings file holds the switch
    // What those windows follow and tell this window.
    AnalysisLink* m_analysisLink = nullptr;
    AnalysisWindowsLoader m_analysisWindows;
    int m_webPanel = -1;
    int m_hintPanel = -1;

    QString m_programFolder;
    QString m_settingsFolder;
    QString m_referralSuffix;
    Scenario m_savedInputs;
    bool m_firstRunDone = false;
    bool m_closing = false;
    bool m_handlersInstalled = false;
    bool m_taxRateFocused = false;
    bool m_applyingColours = false;
    // The reports then say that their figures are from the last comparison that worked.
    bool m_lastComparisonFailed = false;
    QString m_currentHint;
    double m_scale = 1.0;

    // Scenarios.
    void buildScenarioCommands();
    void refreshRecentScenarios();
    void openRecentScenario(int index);
    void fillFromScenario(const Scenario& scenario);
    void refreshScenarioModified();
    void setScenarioBaseline(const Scenario& scenario);
    void refreshScenarioTitle();
    QString scenarioDisplayName() const;
    // Emits scenarioShown when the name or the mark has changed since it last did.
    void announceScenario();
    // The link's half that this window follows: the values the windows change and their
    // requests to save.
    void connectAnalysisLink();
    // The windows beyond this one and the report; none, after a message box titled `title` that
    // names the module which could not be loaded, when they cannot be had.
    AnalysisWindows* analysisWindows(const QString& title);
    // Where a window beside this one starts: the last compared inputs or why there are none,
    // the saved net-worth values and the scenario shown.
    AnalysisStart analysisStart(bool withResults) const;
    ReportRequest reportRequest(const RentBuyInputs& inputs) const;
    // Where a question about saving goes: over the window the user is in, when it is one of
    // this window's.
    QWidget* questionParent();
    // Asks whether to save unsaved changes first; false when the user cancels or the save fails.
    bool mayLeaveScenario();
    // As mayLeaveScenario() before New and Open, and without a scenario also asks about values
    // that differ from the Reset values, which no file holds.
    bool mayReplaceValues();
    bool valuesAreTheResetOnes() const;
    bool scenarioCanBeSaved();
    bool writeScenarioTo(const QString& path);

    struct ScenarioCommands {
        QAction* mnuFileNewScenario = nullptr;
        QAction* mnuFileOpenScenario = nullptr;
        QAction* mnuFileSaveScenario = nullptr;
        QAction* mnuFileSaveScenarioAs = nullptr;
        QAction* mnuFileScenarioProperties = nullptr;
        QAction* recentSeparator = nullptr;
        QAction* recentEnd = nullptr;  // the separator after the recent files
        QList<QAction*> mnuFileRecent; // mnuFileRecent1 ... mnuFileRecent5
    } m_scenarioUi;
    // None is open at start-up: the window is then the classic one, title and all.
    bool m_scenarioOpen = false;
    QString m_scenarioPath;
    QString m_scenarioName; // as the user gave it; empty falls back to the file's base name
    QString m_scenarioNotes;
    // The scenario as last opened or saved; the modified mark compares the window with it.
    Scenario m_scenarioBaseline;
    QString m_baselineTaxRateText; // the tax-rate box's text then
    bool m_fillingScenario = false;
    QString m_announcedName;
    bool m_announcedModified = false;
    RecentFiles m_recentScenarios;
};

// The widest tax rate the tax-rate box is made to show whole: two digits and one decimal, each
// digit the font's widest, with the locale's decimal point.
QString widestTaxRate(const QFontMetrics& metrics, const QLocale& locale);
// The width the tax-rate box needs to show widestTaxRate() whole: `width` (its classic width)
// where that is enough, otherwise just so much wider.
int taxRateBoxWidth(const QComboBox* box, int width, int height);

// The plain error box, for an error that arrives while no main window can report it.
void showPlainError(const std::exception& error);

} // namespace hw
