// Scenario files in the main window: the File menu's scenario commands and recent files, the
// title with the scenario's name and its modified mark, and the question about unsaved changes.
// The fields and a scenario meet only through windowValues() and scenarioFromWindow(), the
// conversion the scenario fuzz target runs too.

#include "MainWindow.h"

#include "AnalysisLink.h"
#include "ComparisonTable.h"
#include "DeferredIcon.h"
#include "FileQuestion.h"
#include "HelpSystem.h"
#include "MathErrors.h"
#include "MessageBox.h"
#include "NumericField.h"
#include "RememberedFolders.h"
#include "ScenarioPropertiesDialog.h"
#include "Version.h"
#include "WindowValues.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>

namespace hw {

namespace {

const QString ClassicTitle = QStringLiteral("Hearthwise, " HEARTHWISE_VERSION);
// Longer names are cut short in the title and the recent-files list.
constexpr int ShownNameLength = 60;

QString extension() {
    return QLatin1String(ScenarioFileExtension);
}

// One line of at most ShownNameLength characters: line breaks and other control characters
// become blanks, and a long name loses its middle.
QString oneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (const QChar c : text)
        line.append(c.category() == QChar::Other_Control ? QChar(u' ') : c);
    line = line.simplified();
    if (line.size() > ShownNameLength)
        line = line.left(ShownNameLength / 2 - 1) + u'\x2026' +
               line.right(ShownNameLength - ShownNameLength / 2);
    return line;
}

// A file name made from a scenario's name: the characters no file system takes become blanks.
QString fileNameFor(const QString& name) {
    QString base = oneLine(name);
    for (QChar& c : base) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u' ';
    }
    base = base.simplified();
    while (base.startsWith(u'.'))
        base.remove(0, 1);
    return (base.isEmpty() ? QStringLiteral("Scenario") : base) + extension();
}

char boxDecimalPoint() {
    // The same character the comparison reads the tax-rate box with.
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? '.' : point.at(0).toLatin1();
}

} // namespace

void MainWindow::buildScenarioCommands() {
    auto action = [this](QAction** member, const char* name, const QString& caption,
                         const char* icon, const QKeySequence& shortcut, const QString& tip) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        a->setIcon(deferredIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
        a->setShortcut(shortcut);
        a->setStatusTip(tip);
        *member = a;
        return a;
    };
    ScenarioCommands& ui = m_scenarioUi;
    QMenu* file = m_ui.mnuFile;
    QAction* reset = m_ui.mnuFileReset1;
    file->insertAction(reset,
                       action(&ui.mnuFileNewScenario, "mnuFileNewScenario", tr("&New Scenario"),
                              "scenario-new", QKeySequence(Qt::CTRL | Qt::Key_N),
                              tr(" Start a new scenario from the Reset values")));
    file->insertAction(reset,
                       action(&ui.mnuFileOpenScenario, "mnuFileOpenScenario",
                              tr("&Open Scenario ..."), "scenario-open",
                              QKeySequence(Qt::CTRL | Qt::Key_O), tr(" Open a scenario file")));
    file->insertAction(reset,
                       action(&ui.mnuFileSaveScenario, "mnuFileSaveScenario", tr("&Save Scenario"),
                              "scenario-save", QKeySequence(Qt::CTRL | Qt::Key_S),
                              tr(" Save the values as a scenario file")));
    file->insertAction(reset, action(&ui.mnuFileSaveScenarioAs, "mnuFileSaveScenarioAs",
                                     tr("Save Scenario &As ..."), "scenario-saveas",
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                                     tr(" Save the values as a scenario in another file")));
    file->insertAction(reset,
                       action(&ui.mnuFileScenarioProperties, "mnuFileScenarioProperties",
                              tr("Scenario Prop&erties ..."), "scenario-properties", QKeySequence(),
                              tr(" Name the scenario and keep notes on it")));
    ui.recentSeparator = file->insertSeparator(reset);
    // Only the entries in use are in the menu, so that the menu holds no nameless entries.
    ui.recentEnd = file->insertSeparator(reset);
    for (int i = 0; i < RecentFiles::MaxFiles; ++i) {
        auto* recent = new QAction(this);
        recent->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        recent->setVisible(false);
        ui.mnuFileRecent.append(recent);
        connect(recent, &QAction::triggered, this,
                [this, recent, i] { runHandler(recent, [this, i] { openRecentScenario(i); }); });
    }

    auto on = [this](QAction* a, const std::function<void()>& handler) {
        connect(a, &QAction::triggered, this, [this, a, handler] { runHandler(a, handler); });
    };
    on(ui.mnuFileNewScenario, [this] { newScenario(); });
    on(ui.mnuFileOpenScenario, [this] { openScenario(); });
    on(ui.mnuFileSaveScenario, [this] { saveScenario(); });
    on(ui.mnuFileSaveScenarioAs, [this] { saveScenarioAs(); });
    on(ui.mnuFileScenarioProperties, [this] { editScenarioProperties(); });

    // The hint line shows the status tip of the entry under the mouse (a recent file's full
    // path), and clears when the menu closes.
    connect(file, &QMenu::hovered, this, [this](QAction* a) { showHint(a->statusTip()); });
    connect(file, &QMenu::aboutToHide, this, [this] { showHint(QString()); });

    // Every change of an input marks the open scenario as changed, or clears the mark when the
    // values are back to what was saved.
    for (NumericField* input :
         {m_ui.edtCurrentRent, m_ui.edtAnnualRentIncreasePercent, m_ui.edtPurchasePrice,
          m_ui.edtDownpaymentPercent, m_ui.edtTermYears, m_ui.edtInterestRate,
          m_ui.edtYearsUntilSell, m_ui.edtAppreciationRate, m_ui.edtPropertyTaxRate,
          m_ui.edtAnnualHomeownersInsurance})
        connect(input, &QLineEdit::textChanged, this, [this] { refreshScenarioModified(); });
    connect(m_ui.cbTaxRate, &QComboBox::editTextChanged, this,
            [this] { refreshScenarioModified(); });
    refreshScenarioTitle();
}

Scenario MainWindow::currentScenario() const {
    Scenario values = m_savedInputs;
    readInputs(values, false);
    const QString name = m_scenarioName.isEmpty() && !m_scenarioPath.isEmpty()
                             ? QFileInfo(m_scenarioPath).completeBaseName()
                             : m_scenarioName;
    return scenarioFromWindow(values, name, m_scenarioNotes, boxDecimalPoint());
}

void MainWindow::fillFromScenario(const Scenario& scenario) {
    const Scenario values = windowValues(scenario, boxDecimalPoint());
    {
        // Filling is no change of the user's; the caller works out the mark.
        const QScopedValueRollback quiet(m_fillingScenario, true);
        m_ui.nbkMain->setCurrentWidget(m_ui.Page1);
        showInputs(values);
        m_scenarioName = scenario.Name;
        m_scenarioNotes = scenario.Notes;
        m_savedInputs.NetWorth = values.NetWorth;
        m_savedInputs.MonteCarlo = values.MonteCarlo;
        // Before the comparison, which the windows then follow with these assumptions.
        emit m_analysisLink->savedValuesReplaced(values.NetWorth, values.MonteCarlo);
    }
}

void MainWindow::applyScenario(const Scenario& scenario) {
    fillFromScenario(scenario);
    refreshScenarioModified();
    // As Reset: the field that had the focus runs its own exit first, then the comparison.
    m_ui.edtCurrentRent->setFocus(Qt::OtherFocusReason);
    recalculate();
}

void MainWindow::refreshScenarioModified() {
    if (m_fillingScenario)
        return;
    // The classic title has no place for the mark; without a scenario nothing is unsaved.
    if (!m_scenarioOpen) {
        setWindowModified(false);
        announceScenario();
        return;
    }
    bool changed = !sameScenario(currentScenario(), m_scenarioBaseline);
    if (!changed) {
        // A tax-rate text the window cannot read has no form in a file to compare; any edit of
        // it is a change.
        try {
            incomeTaxRate();
        } catch (const EConvertError&) {
            changed = m_ui.cbTaxRate->currentText() != m_baselineTaxRateText;
        }
    }
    setWindowModified(changed);
    announceScenario();
}

void MainWindow::announceScenario() {
    const QString name = m_scenarioOpen ? scenarioDisplayName() : QString();
    const bool modified = m_scenarioOpen && isWindowModified();
    if (name == m_announcedName && modified == m_announcedModified)
        return;
    m_announcedName = name;
    m_announcedModified = modified;
    emit scenarioShown(name, modified);
}

QWidget* MainWindow::questionParent() {
    QWidget* active = QApplication::activeWindow();
    if (active && (active == m_netWorth || active == m_compareScenarios))
        return active;
    return this;
}

void MainWindow::setScenarioBaseline(const Scenario& scenario) {
    m_scenarioBaseline = scenario;
    m_baselineTaxRateText = m_ui.cbTaxRate->currentText();
}

QString MainWindow::scenarioDisplayName() const {
    const QString name = oneLine(currentScenario().Name);
    return name.isEmpty() ? tr("Untitled") : name;
}

void MainWindow::refreshScenarioTitle() {
    if (!m_scenarioOpen) {
        setWindowModified(false);
        setWindowTitle(ClassicTitle);
        announceScenario();
        return;
    }
    // A "[*]" of the name's own is doubled, which Qt shows as it is.
    QString name = scenarioDisplayName();
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(name + QStringLiteral("[*] - ") + ClassicTitle);
    refreshScenarioModified();
}

void MainWindow::refreshRecentScenarios() {
    const QStringList& paths = m_recentScenarios.paths();
    const QStringList names = RecentFiles::shownNames(paths);
    for (int i = 0; i < m_scenarioUi.mnuFileRecent.size(); ++i) {
        QAction* recent = m_scenarioUi.mnuFileRecent.at(i);
        m_ui.mnuFile->removeAction(recent);
        recent->setVisible(i < paths.size());
        if (i >= paths.size())
            continue;
        const QString path = QDir::toNativeSeparators(paths.at(i));
        QString name = oneLine(names.at(i));
        name.replace(QLatin1String("&"), QLatin1String("&&"));
        recent->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        recent->setToolTip(path);
        recent->setStatusTip(QLatin1Char(' ') + path); // as the program's other hints begin
        m_ui.mnuFile->insertAction(m_scenarioUi.recentEnd, recent);
    }
    m_scenarioUi.recentSeparator->setVisible(!paths.isEmpty());
}

bool MainWindow::mayLeaveScenario() {
    refreshScenarioModified();
    if (!m_scenarioOpen || !isWindowModified())
        return true;
    const QMessageBox::StandardButton answer =
        MessageBox::ask(this, MessageBox::applicationTitle(),
                        tr("The scenario \"%1\" has changes that are not saved.\n\n"
                           "Do you want to save them?")
                            .arg(scenarioDisplayName()),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                        QMessageBox::Save, QMessageBox::Warning);
    if (answer == QMessageBox::Save)
        return saveScenario();
    return answer == QMessageBox::Discard;
}

bool MainWindow::valuesAreTheResetOnes() const {
    const char point = boxDecimalPoint();
    return sameScenario(
        currentScenario(),
        scenarioFromWindow(windowValues(defaultScenario(), point), QString(), QString(), point));
}

bool MainWindow::mayReplaceValues() {
    if (m_scenarioOpen)
        return mayLeaveScenario();
    // Values typed without a scenario live only in the settings file; a new or opened scenario
    // would take them for good.
    if (valuesAreTheResetOnes())
        return true;
    const QMessageBox::StandardButton answer =
        MessageBox::ask(this, MessageBox::applicationTitle(),
                        tr("The values in the window are not saved in a scenario file.\n\n"
                           "Do you want to save them?"),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                        QMessageBox::Save, QMessageBox::Warning);
    if (answer == QMessageBox::Save)
        return saveScenarioAs();
    return answer == QMessageBox::Discard;
}

void MainWindow::newScenario() {
    if (!mayReplaceValues())
        return;
    m_scenarioOpen = true;
    m_scenarioPath.clear();
    fillFromScenario(defaultScenario());
    setScenarioBaseline(currentScenario());
    refreshScenarioTitle();
    m_ui.edtCurrentRent->setFocus(Qt::OtherFocusReason);
    recalculate();
}

void MainWindow::openScenario() {
    if (!mayReplaceValues())
        return;
    const QString path =
        FileQuestion::ask(this, FileQuestion::Mode::Open, tr("Open Scenario"),
                          m_folders.folder(RememberedFolders::Kind::Scenarios),
                          tr("Hearthwise scenarios (*.hearthwise)") + tr(";;All files (*)"));
    if (!path.isEmpty())
        openScenarioFile(path);
}

void MainWindow::openRecentScenario(int index) {
    if (index < 0 || index >= m_recentScenarios.paths().size())
        return;
    const QString path = m_recentScenarios.paths().at(index);
    if (!QFileInfo::exists(path)) {
        m_recentScenarios.remove(path);
        refreshRecentScenarios();
        MessageBox::showOk(this, tr("Open Scenario"),
                           tr("The scenario file\n%1\nis no longer there. It has been "
                              "taken off the list of recent files.")
                               .arg(QDir::toNativeSeparators(path)),
                           QMessageBox::Warning);
        return;
    }
    if (mayReplaceValues())
        openScenarioFile(path);
}

bool MainWindow::openScenarioFile(const QString& path) {
    OpenedScenario opened;
    try {
        opened = readScenario(path, InputNaming::Caption);
    } catch (const ScenarioError& error) {
        MessageBox::showOk(this, tr("Open Scenario"), error.message(), QMessageBox::Warning);
        return false;
    }
    m_folders.rememberFolderOf(RememberedFolders::Kind::Scenarios, path);
    m_scenarioOpen = true;
    m_scenarioPath = RecentFiles::normalized(path);
    fillFromScenario(opened.Value);
    setScenarioBaseline(currentScenario());
    m_recentScenarios.add(m_scenarioPath);
    refreshRecentScenarios();
    refreshScenarioTitle();
    // A comparison that fails is reported as any other; the scenario is open all the same.
    runHandler(this, [this] {
        m_ui.edtCurrentRent->setFocus(Qt::OtherFocusReason);
        recalculate();
    });

    QStringList remarks;
    if (!opened.MissingKeys.isEmpty()) {
        // The values taken, which for an input newer than the file may differ from Reset,
        // named and shown as the window shows them.
        QStringList taken;
        for (const QString& key : opened.MissingKeys) {
            const InputInfo* info = findInput(QStringView(key));
            taken.append(
                info ? tr("%1: %2").arg(inputCaption(*info), inputValueShown(*info, opened.Value))
                     : key);
        }
        remarks.append(tr("The file does not hold these values, so they took their "
                          "defaults:\n") +
                       taken.join(QLatin1Char('\n')));
    }
    if (!opened.Warnings.isEmpty())
        remarks.append(opened.Warnings.join(QLatin1Char('\n')));
    if (!remarks.isEmpty())
        MessageBox::showOk(this, tr("Open Scenario"),
                           tr("%1 is open.\n\n").arg(QFileInfo(path).fileName()) +
                               remarks.join(QStringLiteral("\n\n")),
                           QMessageBox::Information);
    return true;
}

bool MainWindow::scenarioCanBeSaved() {
    // A value still being typed counts as if its field had been left, so that the figures on
    // screen are those of the values saved.
    if (auto* typing = qobject_cast<NumericField*>(QApplication::focusWidget());
        typing && numericFields().contains(typing))
        runHandler(typing, [this] { recalculate(); });
    try {
        incomeTaxRate();
    } catch (const EConvertError&) {
        MessageBox::showOk(questionParent(), tr("Save Scenario"),
                           taxRateProblem() + tr(" Please correct it before saving the scenario."),
                           QMessageBox::Warning);
        return false;
    }
    return true;
}

bool MainWindow::saveScenario() {
    if (!m_scenarioOpen || m_scenarioPath.isEmpty())
        return saveScenarioAs();
    return scenarioCanBeSaved() && writeScenarioTo(m_scenarioPath);
}

bool MainWindow::saveScenarioAs() {
    if (!scenarioCanBeSaved())
        return false;
    const QString proposed = m_scenarioPath.isEmpty()
                                 ? QDir(m_folders.folder(RememberedFolders::Kind::Scenarios))
                                       .filePath(fileNameFor(currentScenario().Name))
                                 : m_scenarioPath;
    QString path =
        FileQuestion::ask(questionParent(), FileQuestion::Mode::Save, tr("Save Scenario As"),
                          proposed, tr("Hearthwise scenarios (*.hearthwise)"));
    if (path.isEmpty())
        return false;
    if (!path.endsWith(extension(), Qt::CaseInsensitive)) {
        // The dialog asked about replacing the name as typed, not this one.
        path += extension();
        if (QFileInfo::exists(path) &&
            MessageBox::ask(questionParent(), tr("Save Scenario As"),
                            tr("%1 already exists.\n\nDo you want to replace it?")
                                .arg(QDir::toNativeSeparators(path)),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                            QMessageBox::Warning) != QMessageBox::Yes)
            return false;
    }
    return writeScenarioTo(path);
}

bool MainWindow::writeScenarioTo(const QString& path) {
    Scenario scenario = currentScenario();
    // A scenario without a name of its own takes the name of the file it is saved as.
    if (m_scenarioName.isEmpty())
        scenario.Name = QFileInfo(path).completeBaseName();
    try {
        writeScenario(path, scenario);
    } catch (const ScenarioError& error) {
        MessageBox::showOk(questionParent(), tr("Save Scenario"),
                           error.message() + tr("\n\nThe scenario has not been saved."),
                           QMessageBox::Critical);
        return false;
    }
    m_folders.rememberFolderOf(RememberedFolders::Kind::Scenarios, path);
    m_scenarioOpen = true;
    m_scenarioPath = RecentFiles::normalized(path);
    setScenarioBaseline(currentScenario());
    m_recentScenarios.add(m_scenarioPath);
    refreshRecentScenarios();
    refreshScenarioTitle();
    return true;
}

void MainWindow::editScenarioProperties() {
    ScenarioPropertiesDialog dialog(m_help, m_scenarioName, m_scenarioNotes, m_scenarioPath, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Scenario before = currentScenario();
    m_scenarioName = dialog.name();
    m_scenarioNotes = dialog.notes();
    if (!m_scenarioOpen) {
        // Naming the window's values makes them a scenario, not saved yet.
        m_scenarioOpen = true;
        m_scenarioPath.clear();
        setScenarioBaseline(before);
    }
    refreshScenarioTitle();
}

} // namespace hw
