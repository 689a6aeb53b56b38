#pragma once

// What a window beside the main window needs to act on the main window's scenario: Ctrl+S and
// Ctrl+Shift+S, which it hands on as requests, and its title, which names the scenario it
// follows with the modified mark. The main window does the saving and tells the window what to
// show; nothing here touches the main window.

#include <QObject>
#include <QString>

class QWidget;

namespace hw {

class ScenarioCommands : public QObject {
    Q_OBJECT
public:
    // Adds the shortcuts to `window` (acting while it or any of its controls is active) and
    // titles it `base` + " - " + `suffix` until a scenario is followed; `suffix` may be empty.
    ScenarioCommands(QWidget* window, const QString& base, const QString& suffix);

    // The scenario the main window shows: its name, empty while none is open (the title is then
    // the plain one), and whether it has changes that are not saved.
    void follow(const QString& name, bool modified);
    const QString& followedName() const { return m_name; }

signals:
    void saveRequested();
    void saveAsRequested();

private:
    void refreshTitle();

    QWidget* m_window;
    QString m_base;
    QString m_suffix;
    QString m_name;
};

} // namespace hw
