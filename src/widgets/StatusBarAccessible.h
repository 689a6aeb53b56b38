#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace hw {

class StatusBar;

// A status bar as screen readers see it: one text per panel, each of which can be pressed as a
// click on it would be, so that a panel that opens something is reachable without a mouse.
class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(StatusBar* bar);
    ~StatusBarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Tells screen readers that a panel's text changed.
    static void panelTextChanged(StatusBar* bar, int index);

private:
    StatusBar* bar() const;
    // Made on first use and kept, so that each panel keeps one identity for the bridge.
    mutable std::vector<QAccessible::Id> m_panels;
};

} // namespace hw
