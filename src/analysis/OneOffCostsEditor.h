#pragma once

// The one-off costs as a small table: a row per cost with its year, amount and the share of it
// that raises the home's value, each in a spin box that takes only what the engine accepts, and
// buttons to add and remove rows (at most MaxOneOffCosts).

#include "OneOffCosts.h"

#include <QWidget>

#include <vector>

class QPushButton;
class QTableWidget;

namespace hw {

class OneOffCostsEditor : public QWidget {
    Q_OBJECT
public:
    explicit OneOffCostsEditor(QWidget* parent = nullptr);

    std::vector<OneOffCost> costs() const;
    // Shows the list; emits nothing.
    void setCosts(const std::vector<OneOffCost>& costs);

    QTableWidget* table() const { return m_table; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void costsChanged(const std::vector<hw::OneOffCost>& costs);

private:
    void addRow(const OneOffCost& cost);
    void addCost();
    void removeCost();
    void updateButtons();

    QTableWidget* m_table = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    bool m_showing = false; // while setCosts() fills the table
};

} // namespace hw
