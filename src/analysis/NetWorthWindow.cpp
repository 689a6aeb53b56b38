#include "NetWorthWindow.h"

#include "EscapeShortcut.h"
#include "HelpSystem.h"
#include "NetWorthView.h"
#include "ScenarioCommands.h"
#include "SensitivityView.h"
#include "TabSwitchKeys.h"
#include "TodaysMoneySwitch.h"
#include "UncertaintyView.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace hw {

NetWorthWindow::NetWorthWindow(HelpSystem& help, RememberedFolders& folders, QWidget* parent,
                               TodaysMoneySwitch* money)
    : QWidget(parent, Qt::Window), m_help(help),
      m_money(money ? money : new TodaysMoneySwitch(this)) {
    setObjectName(QStringLiteral("frmNetWorth"));
    m_scenario = new ScenarioCommands(this, tr("Net Worth"), QStringLiteral("Hearthwise"));
    connect(m_scenario, &ScenarioCommands::saveRequested, this,
            &NetWorthWindow::saveScenarioRequested);
    connect(m_scenario, &ScenarioCommands::saveAsRequested, this,
            &NetWorthWindow::saveScenarioAsRequested);
    resize(1180, 840);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabsAnalysis"));
    m_netWorth = new NetWorthView(folders);
    m_tabs->addTab(m_netWorth, tr("&Net Worth"));
    m_sensitivity = new SensitivityView;
    m_tabs->addTab(m_sensitivity, tr("&What Would Have to Be True"));
    m_uncertainty = new UncertaintyView;
    m_tabs->addTab(m_uncertainty, tr("&Uncertainty"));
    // One switch for every tab, beside them.
    m_tabs->setCornerWidget(m_money->makeCheckBox(m_tabs), Qt::TopRightCorner);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);

    new TabSwitchKeys(m_tabs, this);
    new EscapeShortcut(this);

    connect(m_netWorth, &NetWorthView::assumptionsChanged, this,
            &NetWorthWindow::assumptionsChanged);
    connect(m_netWorth, &NetWorthView::assumptionsChanged, this, &NetWorthWindow::explore);
    connect(m_uncertainty, &UncertaintyView::monteCarloSettingsChanged, this,
            &NetWorthWindow::monteCarloSettingsChanged);
    const auto showHelp = [this](int contextNumber) { m_help.showContext(contextNumber); };
    connect(m_netWorth, &NetWorthView::helpRequested, this, showHelp);
    const auto followMoney = [this](bool on) {
        m_netWorth->setTodaysMoney(on);
        m_sensitivity->setTodaysMoney(on);
        m_uncertainty->setTodaysMoney(on);
    };
    connect(m_money, &TodaysMoneySwitch::toggled, this, followMoney);
    followMoney(m_money->isOn());
    connect(m_sensitivity, &SensitivityView::helpRequested, this, showHelp);
    connect(m_uncertainty, &UncertaintyView::helpRequested, this, showHelp);
}

void NetWorthWindow::explore(const NetWorthAssumptions& assumptions) {
    if (!m_inputs)
        return;
    m_sensitivity->setInputs(*m_inputs, assumptions);
    m_uncertainty->setInputs(*m_inputs, assumptions);
}

int NetWorthWindow::addView(QWidget* view, const QString& caption) {
    return m_tabs->addTab(view, caption);
}

void NetWorthWindow::followComparison(const RentBuyInputs& inputs, const RentBuyResults& results) {
    m_netWorth->showComparison(inputs, results);
    m_inputs = inputs;
    // While an assumption is out of range the other tabs keep their figures too, so that no
    // tab shows figures of values the fields do not hold.
    if (m_netWorth->assumptionsValid())
        explore(m_netWorth->assumptions());
    emit comparisonCompleted(inputs, results);
}

void NetWorthWindow::lastComparisonFailed() {
    m_netWorth->lastComparisonFailed();
    emit comparisonFailed();
}

void NetWorthWindow::showNotice(const QString& text) {
    m_netWorth->showNotice(text);
}

void NetWorthWindow::followScenario(const QString& name, bool modified) {
    m_scenario->follow(name, modified);
}

int NetWorthWindow::helpContext() const {
    const QWidget* showing = m_tabs->currentWidget();
    if (showing == m_sensitivity)
        return SensitivityView::HelpContext;
    if (showing == m_uncertainty)
        return UncertaintyView::HelpContext;
    return NetWorthView::HelpContext;
}

bool NetWorthWindow::event(QEvent* event) {
    // Claiming F1 before the application-wide shortcut sees it lets the key reach this window.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void NetWorthWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        m_help.showContext(helpContext());
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace hw
