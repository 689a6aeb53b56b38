#include "StatusBarAccessible.h"

#include "StatusBar.h"

#include <QWidget>
#include <QWindow>

namespace hw {

namespace {

class PanelAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PanelAccessible(StatusBar* bar, int index) : m_bar(bar), m_index(index) {}

    bool isValid() const override { return m_bar && m_index < m_bar->panelCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_bar ? QAccessible::queryAccessibleInterface(m_bar.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override {
        if (!isValid() || (type != QAccessible::Name && type != QAccessible::Value))
            return QString();
        return m_bar->panel(m_index).text;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return QRect();
        const QRect local = m_bar->panelRect(m_index);
        return QRect(m_bar->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid() || !m_bar->isVisible())
            s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (!isValid() || name != pressAction())
            return;
        // As a left click in the middle of the panel.
        const QPoint centre = m_bar->panelRect(m_index).center();
        emit m_bar->panelClick(m_index, Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<StatusBar> m_bar;
    int m_index;
};

} // namespace

StatusBarAccessible::StatusBarAccessible(StatusBar* bar)
    : QAccessibleWidget(bar, QAccessible::StatusBar) {}

StatusBarAccessible::~StatusBarAccessible() {
    for (QAccessible::Id id : m_panels)
        QAccessible::deleteAccessibleInterface(id);
}

StatusBar* StatusBarAccessible::bar() const {
    return static_cast<StatusBar*>(widget());
}

int StatusBarAccessible::childCount() const {
    return bar()->panelCount();
}

QAccessibleInterface* StatusBarAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    while (int(m_panels.size()) <= index) {
        auto* panel = new PanelAccessible(bar(), int(m_panels.size()));
        m_panels.push_back(QAccessible::registerAccessibleInterface(panel));
    }
    return QAccessible::accessibleInterface(m_panels[std::size_t(index)]);
}

int StatusBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        if (QAccessible::accessibleInterface(m_panels[i]) == child)
            return int(i);
    }
    return -1;
}

QAccessibleInterface* StatusBarAccessible::childAt(int x, int y) const {
    const QPoint local = bar()->mapFromGlobal(QPoint(x, y));
    if (!bar()->rect().contains(local))
        return nullptr;
    return child(bar()->panelAt(local.x()));
}

void StatusBarAccessible::panelTextChanged(StatusBar* bar, int index) {
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
    if (QAccessibleInterface* panel = iface ? iface->child(index) : nullptr) {
        QAccessibleEvent event(panel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace hw
