// The saved-values file: loaded into the saved inputs (every input of the catalogue) and the
// fields at start-up, written from them at close; and Reset, which puts the catalogue's Reset
// values into the fields.

#include "MainWindow.h"

#include "IniFile.h"
#include "InputSettings.h"
#include "MessageBox.h"
#include "NumericField.h"
#include "TodaysMoneySwitch.h"

#include <QComboBox>
#include <QDir>
#include <QSignalBlocker>
#include <QTabWidget>

namespace hw {

namespace {

const QString GeneralSection = QStringLiteral("GeneralValues");
// The paper the user picked for the reports; absent while the locale's is taken.
const QString ReportSection = QStringLiteral("Report");
const QString PaperKey = QStringLiteral("PaperSize");
const QString IniFileName = QStringLiteral("hearthw.ini");
// Whether the net-worth money is shown in today's dollars; written once it has been on, so that
// files of users who never turned it keep their bytes.
const QString NetWorthSection = QStringLiteral("NetWorth");
const QString TodaysMoneyKey = QStringLiteral("TodaysMoney");

} // namespace

void MainWindow::loadSavedInputs() {
    m_savedInputs = firstRunScenario();
    m_firstRunDone = false;

    IniFile ini(m_settingsFolder + IniFileName);
    for (const InputGroup group : InputGroups)
        readInputSettings(ini, group, m_savedInputs);
    m_firstRunDone = ini.readBool(GeneralSection, QStringLiteral("Run"), false);
    m_todaysMoneySaved = !ini.readString(NetWorthSection, TodaysMoneyKey, {}).isEmpty();
    m_todaysMoney->setOn(ini.readBool(NetWorthSection, TodaysMoneyKey, false));
    m_recentScenarios.read(ini);
    refreshRecentScenarios();
    // An unknown paper is left for the locale's, as if none had been picked.
    if (const auto paper = PaperChoice::fromKeyword(ini.readString(ReportSection, PaperKey, {})))
        m_paper.pick(*paper);
    if (!ini.unreadableReason().isEmpty()) {
        // A file that is there was saved by an earlier run, even if it cannot be read now; it
        // is kept as it is, and the close says again why it could not be saved.
        m_firstRunDone = true;
        MessageBox::showOk(nullptr, MessageBox::applicationTitle(),
                           tr("Hearthwise could not read its settings from %1: %2. It starts "
                              "with its usual values.")
                               .arg(QDir::toNativeSeparators(m_settingsFolder + IniFileName),
                                    ini.unreadableReason()),
                           QMessageBox::Warning, MessageBox::Placement::ScreenCentre);
    }

    showInputs(m_savedInputs);
}

void MainWindow::saveInputs() {
    // No installer makes the folder in a Linux user's configuration folder, so the program
    // makes it itself; where it cannot, the first write fails and is reported.
    QDir().mkpath(m_settingsFolder);
    IniFile ini(m_settingsFolder + IniFileName);
    // The numbers are those last compared; a text (the tax rate) is kept as its box shows it,
    // whether or not it was compared.
    Scenario saved = m_savedInputs;
    Scenario shown;
    readInputs(shown, false);
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group == InputGroup::Classic && isTextInput(info))
            info.Access.Set(saved, info.Access.Get(shown));
    }
    writeInputSettings(ini, InputGroup::Classic, saved);
    ini.writeBool(GeneralSection, QStringLiteral("Run"), m_firstRunDone);
    // The other groups after the classic sections, as they have always stood.
    for (const InputGroup group : InputGroups)
        if (group != InputGroup::Classic)
            writeInputSettings(ini, group, m_savedInputs);
    if (m_todaysMoney->isOn() || m_todaysMoneySaved)
        ini.writeBool(NetWorthSection, TodaysMoneyKey, m_todaysMoney->isOn());
    m_recentScenarios.write(ini);
    if (m_paper.picked())
        ini.writeString(ReportSection, PaperKey, PaperChoice::keyword(m_paper.paper()));
    ini.updateFile();
}

void MainWindow::resetInputs() {
    m_ui.nbkMain->setCurrentWidget(m_ui.Page1);
    showInputs(defaultScenario());
    // Moving the focus lets the field that had it run its own exit first.
    m_ui.edtCurrentRent->setFocus(Qt::OtherFocusReason);
    recalculate();
}

} // namespace hw
