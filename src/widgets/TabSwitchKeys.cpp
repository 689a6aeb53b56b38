#include "TabSwitchKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

namespace hw {

TabSwitchKeys::TabSwitchKeys(QTabWidget* tabs, QWidget* window) : QObject(tabs), m_tabs(tabs) {
    setObjectName(QStringLiteral("tabSwitchKeys"));
    struct Key {
        QKeyCombination keys;
        int steps;
    };
    const Key keys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const Key& key : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key.keys), window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, steps = key.steps] { step(steps); });
    }
}

void TabSwitchKeys::step(int steps) {
    const int count = m_tabs->count();
    if (count < 2)
        return;
    int index = m_tabs->currentIndex();
    for (int tried = 0; tried < count; ++tried) {
        index = ((index + steps) % count + count) % count;
        if (m_tabs->isTabEnabled(index)) {
            m_tabs->setCurrentIndex(index);
            return;
        }
    }
}

} // namespace hw
