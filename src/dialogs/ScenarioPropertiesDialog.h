#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace hw {

class HelpSystem;

// Where the user names a scenario and keeps notes on it. The file it lives in is shown, not
// changed: that is Save Scenario As.
class ScenarioPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // The help file's context number of the topic on scenarios.
    static constexpr int HelpContext = 15200;

    // path: the scenario's file, empty while it has none. The Help button asks `help`.
    ScenarioPropertiesDialog(HelpSystem& help, const QString& name, const QString& notes,
                             const QString& path, QWidget* parent = nullptr);

    // The name without blanks at either end.
    QString name() const;
    QString notes() const;

private:
    QLineEdit* m_name = nullptr;
    QPlainTextEdit* m_notes = nullptr;
};

} // namespace hw
