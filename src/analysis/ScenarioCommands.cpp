#include "ScenarioCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace hw {

ScenarioCommands::ScenarioCommands(QWidget* window, const QString& base, const QString& suffix)
    : QObject(window), m_window(window), m_base(base), m_suffix(suffix) {
    const auto command = [this](const char* name, const QString& text, const QKeySequence& keys) {
        auto* action = new QAction(text, m_window);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        m_window->addAction(action);
        return action;
    };
    // Written out rather than QKeySequence::Save and SaveAs, which some desktops leave unbound;
    // the main window's menu uses these very keys.
    connect(command("actSaveScenario", tr("Save Scenario"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &ScenarioCommands::saveRequested);
    connect(command("actSaveScenarioAs", tr("Save Scenario As"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &ScenarioCommands::saveAsRequested);
    refreshTitle();
}

void ScenarioCommands::follow(const QString& name, bool modified) {
    m_name = name;
    refreshTitle();
    m_window->setWindowModified(!name.isEmpty() && modified);
}

void ScenarioCommands::refreshTitle() {
    QString title = m_base;
    if (!m_name.isEmpty()) {
        // A "[*]" of the name's own is doubled, which Qt shows as it is.
        QString name = m_name;
        name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
        title += QStringLiteral(" - ") + name + QStringLiteral("[*]");
    }
    if (!m_suffix.isEmpty())
        title += QStringLiteral(" - ") + m_suffix;
    m_window->setWindowTitle(title);
}

} // namespace hw
