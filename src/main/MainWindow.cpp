// Start-up, close, the application-wide events and the status bar's own reactions.

#include "MainWindow.h"

#include "AnalysisLink.h"
#include "AtomicSave.h"
#include "EnterMovesOn.h"
#include "Folders.h"
#include "GlassFrame.h"
#include "HelpSystem.h"
#include "HintWindow.h"
#include "IniFile.h"
#include "KeyboardCueRepaint.h"
#include "MakerSettings.h"
#include "MathErrors.h"
#include "MessageBox.h"
#include "NumericField.h"
#include "PromotionPage.h"
#include "StatusBar.h"
#include "Taskbar.h"
#include "TodaysMoneySwitch.h"
#include "Version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace hw {

namespace {

constexpr int FirstRunHelpContext = 10000;

} // namespace

MainWindow::MainWindow(Shell& shell, HelpSystem& help, RememberedFolders& folders, QWidget* parent)
    : QMainWindow(parent), m_shell(shell), m_help(help), m_folders(folders),
      m_todaysMoney(new TodaysMoneySwitch(this)),
      m_analysisLink(new AnalysisLink(
          help, folders, *m_todaysMoney, m_paper, [this] { return currentScenario(); }, this)) {
    connectAnalysisLink();
    buildWindow();
    buildScenarioCommands();
    connectEvents();
    initialize();
}

MainWindow::~MainWindow() {
    if (m_handlersInstalled)
        qApp->removeEventFilter(this);
}

void MainWindow::runHandler(QObject* sender, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        reportException(sender, &error);
    } catch (...) {
        reportException(sender, nullptr);
    }
}

void MainWindow::connectEvents() {
    auto on = [this](QAction* action, void (MainWindow::*handler)()) {
        connect(action, &QAction::triggered, this, [this, action, handler] {
            runHandler(action, [this, handler] { (this->*handler)(); });
        });
    };
    auto onButton = [this](QToolButton* button, const std::function<void()>& handler) {
        connect(button, &QToolButton::clicked, this,
                [this, button, handler] { runHandler(button, handler); });
    };
    auto online = [this](QAction* action) {
        connect(action, &QAction::triggered, this,
                [this, action] { runHandler(action, [this, action] { goOnline(action); }); });
    };

    onButton(m_ui.btnReset, [this] { resetInputs(); });
    onButton(m_ui.btnUpdate, [this] { goOnline(m_ui.btnUpdate); });
    onButton(m_ui.btnHelp, [this] { showHelpContents(); });
    onButton(m_ui.btnAbout, [this] { showAbout(); });
    onButton(m_ui.btnNetWorth, [this] { showNetWorth(); });
    onButton(m_ui.btnExit, [this] { exitProgram(); });

    on(m_ui.mnuFileReset1, &MainWindow::resetInputs);
    on(m_ui.mnuFileExit1, &MainWindow::exitProgram);
    on(m_ui.mnuFileYearByYear, &MainWindow::showYearByYear);
    on(m_ui.mnuPopYearByYear, &MainWindow::showYearByYear);
    on(m_ui.mnuFileNetWorth, &MainWindow::showNetWorth);
    on(m_ui.mnuPopNetWorth, &MainWindow::showNetWorth);
    on(m_ui.mnuFileCompareScenarios, &MainWindow::showCompareScenarios);
    on(m_ui.mnuPopCompareScenarios, &MainWindow::showCompareScenarios);
    on(m_ui.mnuFileSaveReport, &MainWindow::saveReportAsPdf);
    on(m_ui.mnuFilePrintReport, &MainWindow::printReport);
    for (QAction* action :
         {m_ui.mnuWOHome, m_ui.mnuWOApplicationInformation, m_ui.mnuWOSuggestionBox,
          m_ui.mnuWOSupport, m_ui.mnuWOFreeware, m_ui.mnuWOBlog, m_ui.mnuWOMailSuggestions,
          m_ui.mnuWOMailSupport, m_ui.mnuWOTryPayvane, m_ui.mnuWOTryFlowquist, m_ui.mnuWOTrySavorne,
          m_ui.mnuWOTryKeystead, m_ui.mnuWOTryVendmark, m_ui.mnuWOTryLendquay,
          m_ui.mnuWOTryPlotmere, m_ui.mnuWOCheckForUpdate})
        online(action);
    on(m_ui.Contents, &MainWindow::showHelpContents);
    on(m_ui.mnuHelpShowDisclaimer, &MainWindow::showDisclaimer);
    on(m_ui.About, &MainWindow::showAbout);
    on(m_ui.mnuPopDisclaimer, &MainWindow::showDisclaimer);
    on(m_ui.mnuPopAbout, &MainWindow::showAbout);
    on(m_ui.mnuPopExit, &MainWindow::exitProgram);

    // Leaving any field of page 1, result fields included, runs the comparison.
    for (NumericField* field : numericFields())
        connect(field, &NumericField::exited, this,
                [this, field] { runHandler(field, [this] { recalculate(); }); });
    // So does every change of the tax rate's text, and leaving the box.
    connect(m_ui.cbTaxRate, &QComboBox::editTextChanged, this,
            [this] { runHandler(m_ui.cbTaxRate, [this] { recalculate(); }); });
    m_ui.cbTaxRate->installEventFilter(this);
    if (m_ui.cbTaxRate->lineEdit())
        m_ui.cbTaxRate->lineEdit()->installEventFilter(this);
    // Enter in a field of page 1 moves on as Tab does, and so compares by leaving the field.
    auto* enter = new EnterMovesOn(this);
    for (NumericField* field : numericFields())
        enter->watch(field);
    enter->watch(m_ui.cbTaxRate);

    connect(m_ui.statusBar, &StatusBar::mouseMoved, this,
            [this](Qt::KeyboardModifiers, int x, int) { followMouseOverStatusBar(x); });
    connect(m_ui.statusBar, &StatusBar::resized, this, [this] { resizeHintPanel(); });
    connect(m_ui.statusBar, &StatusBar::panelClick, this,
            [this](int panel, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                openWebPanel(panel);
            });
    connect(m_promotionPage, &PromotionPage::screenshotClicked, this,
            [this] { runHandler(m_promotionPage, [this] { openScreenshotPage(); }); });
}

void MainWindow::initialize() {
    try {
        hideAppTaskbarButton();
        setUpGlassFrame(this, m_ui.pnlTop);
        new KeyboardCueRepaint(this);
        m_settingsFolder = hw::settingsFolder();
        m_programFolder = hw::programFolder();
        m_referralSuffix = QStringLiteral("?ref=") + QLatin1String(maker::ReferralTag);
        setWindowTitle(QStringLiteral("Hearthwise, " HEARTHWISE_VERSION));
        loadSavedInputs();

        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        bringActiveWindowToFront();
                });
        qApp->installEventFilter(this); // the hint line follows the mouse over every window
        m_handlersInstalled = true;

        m_help.setHelpFile(m_programFolder + QStringLiteral("hearthw.chm"));
        HintWindow* hints = HintWindow::install(qApp);
        hints->setHintPause(400);
        hints->setHintHidePause(4000);
        recalculate();
        if (!m_firstRunDone) {
            m_help.showContext(FirstRunHelpContext);
            m_firstRunDone = true;
        }
    } catch (const std::exception& error) {
        if (m_handlersInstalled) {
            reportException(this, &error);
        } else {
            showPlainError(error);
        }
    }
}

void showPlainError(const std::exception& error) {
    MessageBox::showOk(nullptr, MessageBox::applicationTitle(),
                       QString::fromLocal8Bit(error.what()), QMessageBox::Critical,
                       MessageBox::Placement::ScreenCentre);
}

void MainWindow::reportException(QObject*, const std::exception* error) {
    // A save that failed says what could not be saved and why, as the saver words it.
    QString saveFailure;
    if (const auto* settings = dynamic_cast<const IniFileError*>(error)) {
        saveFailure = tr("Hearthwise could not save its settings to %1: %2.")
                          .arg(QDir::toNativeSeparators(settings->path()), settings->reason());
    } else if (const auto* save = dynamic_cast<const AtomicSaveError*>(error)) {
        saveFailure = tr("Hearthwise could not save %1: %2.")
                          .arg(QDir::toNativeSeparators(save->path()), save->reason());
    }
    if (!saveFailure.isEmpty()) {
        MessageBox::showOk(nullptr, MessageBox::applicationTitle(), saveFailure,
                           QMessageBox::Warning, MessageBox::Placement::ScreenCentre);
        return;
    }
    QString text;
    if (dynamic_cast<const EMathError*>(error)) {
        text = tr("The results of this calculation cannot\n\rbe determined using the "
                  "values you have entered.\n\r\n\rPlease try again with smaller "
                  "numbers.");
    } else {
        text = tr("An unidentified error has occurred.\r\n\r\nIf you wish contact "
                  "Velmora Software    \r\n\r\nat:  %1")
                   .arg(QLatin1String(maker::SupportMailAddress));
    }
    MessageBox::showOk(nullptr, tr("Information"), text, QMessageBox::Information,
                       MessageBox::Placement::ScreenCentre);
}

void MainWindow::bringActiveWindowToFront() {
    QWidget* active = QApplication::activeModalWidget();
    if (!active)
        active = QApplication::activeWindow();
    if (active) {
        active->raise();
        active->activateWindow();
    }
}

void MainWindow::showHint(const QString& hint) {
    m_ui.statusBar->setPanelText(m_hintPanel, hint);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        // The hint line shows the status tip of the widget under the mouse or of its nearest
        // parent with one, in every window of the program.
        QWidget* under = event->type() == QEvent::Enter
                             ? widget
                             : (widget->isWindow() ? nullptr : widget->parentWidget());
        QString hint;
        for (QWidget* w = under; w && hint.isEmpty();
             w = w->isWindow() ? nullptr : w->parentWidget())
            hint = w->statusTip();
        if (hint != m_currentHint) {
            m_currentHint = hint;
            showHint(hint);
        }
    }
    const bool inTaxRate =
        m_ui.cbTaxRate && (watched == m_ui.cbTaxRate || watched == m_ui.cbTaxRate->lineEdit());
    if (inTaxRate && event->type() == QEvent::FocusIn) {
        m_taxRateFocused = true;
    } else if (inTaxRate && event->type() == QEvent::FocusOut && m_taxRateFocused) {
        // Leaving the box for another control runs the comparison once (the box and its line
        // edit both see the focus go); a message box, another window or the menu bar taking the
        // focus does not count as leaving.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* next = QApplication::focusWidget();
        const bool stillInside =
            next && (next == m_ui.cbTaxRate || m_ui.cbTaxRate->isAncestorOf(next));
        if (!stillInside && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason) {
            m_taxRateFocused = false;
            runHandler(m_ui.cbTaxRate, [this] { recalculate(); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showHelpContents() {
    m_help.showContents();
}

void MainWindow::exitProgram() {
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = true;
    if (!m_closing)
        runHandler(this, [this, &mayClose] { mayClose = mayLeaveScenario(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    if (!m_closing) {
        m_closing = true;
        runHandler(this, [this] { shutDown(); });
    }
    event->accept();
}

void MainWindow::shutDown() {
    m_help.closeAll();
    saveInputs();
}

void MainWindow::followMouseOverStatusBar(int x) {
    const int webWidth = m_ui.statusBar->panel(m_webPanel).width;
    m_ui.statusBar->setCursor(x < webWidth - 5 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_ui.statusBar->setPanelText(
        m_hintPanel, x > webWidth ? QStringLiteral("Velmora Software")
                                  : tr("Click to visit ") + QLatin1String(maker::MakerSiteName));
}

void MainWindow::resizeHintPanel() {
    m_ui.statusBar->setPanelWidth(m_hintPanel, m_ui.statusBar->width() -
                                                   m_ui.statusBar->panel(m_webPanel).width - 2);
}

} // namespace hw
