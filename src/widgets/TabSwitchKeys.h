#pragma once

#include <QObject>

class QTabWidget;
class QWidget;

namespace hw {

// Ctrl+Tab and Ctrl+PgDn show the next tab of a tab widget, Ctrl+Shift+Tab and Ctrl+PgUp the
// previous one, wrapping round, wherever the focus is in `window`: a table or a text field that
// has the focus would otherwise keep the keys from the tab widget. Owned by the tab widget.
class TabSwitchKeys : public QObject {
    Q_OBJECT
public:
    TabSwitchKeys(QTabWidget* tabs, QWidget* window);

    // Shows the tab `steps` away from the current one, skipping disabled tabs.
    void step(int steps);

private:
    QTabWidget* m_tabs;
};

} // namespace hw
