/*
 * Edits a list of dated costs as table rows of three spin boxes each. The boxes are the only
 * store: costs() reads the list back from them, and every edit, addition or removal by the user
 * emits the whole list anew. While m_showing is set the boxes' changes are not reported, so
 * setCosts() emits nothing and addCost() emits once. Keys and focus changes of the table and its
 * boxes pass through eventFilter(), which leads to the same add and remove steps as the buttons.
 */
#include "OneOffCostsEditor.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace hw {

namespace {

// The header labels are listed in this order too, so a column moved here must move there.
// ColumnCount has to stay last, since its value is the number of columns.
enum Column { YearColumn, AmountColumn, ValueColumn, ColumnCount };

} // namespace

OneOffCostsEditor::OneOffCostsEditor(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlOneOffCosts"));
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("tblOneOffCosts"));
    m_table->setHorizontalHeaderLabels({tr("Year"), tr("Amount"), tr("Adds to value")});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The year's column as wide as its spin box needs for the latest year.
    QSpinBox probe;
    // The probe is never shown. A spin box's size hint makes room for the longest value in its
    // range, so the range and the missing frame must match those addRow() gives the real boxes.
    probe.setRange(1, MaxOneOffCostYear);
    probe.setFrame(false);
    // Must follow the call that stretches the whole header, which would otherwise override the
    // fixed mode of this one column.
    m_table->horizontalHeader()->setSectionResizeMode(YearColumn, QHeaderView::Fixed);
    m_table->setColumnWidth(YearColumn, probe.sizeHint().width() + 4);
    m_table->setAccessibleName(tr("One-off costs"));
    const QString tip = tr("Dated one-off costs of owning, such as a new roof or a renovation: "
                           "each is paid in the twelfth month of its year, and the share of it "
                           "that raises the home's value is added to the value at the year's end");
    m_table->setToolTip(tip);
    m_table->setStatusTip(tip);
    m_table->setAccessibleDescription(tip);
    // A few rows in sight; more scroll.
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              3 * m_table->verticalHeader()->defaultSectionSize() + 4);
    // With a header 25 pixels high and rows of 30, the list may grow from 25 + 90 + 4 = 119 to 25
    // + 120 + 4 = 149 pixels.
    m_table->setMaximumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              4 * m_table->verticalHeader()->defaultSectionSize() + 4);

    m_add = new QPushButton(tr("Add cost"), this);
    m_add->setObjectName(QStringLiteral("btnAddOneOffCost"));
    m_add->setAutoDefault(false);
    // The window has no access key left for them: from the keyboard, Insert and Delete in the
    // list do the same.
    m_add->setFocusPolicy(Qt::NoFocus);
    m_add->setToolTip(tr("Add a one-off cost (Insert in the list)"));
    m_remove = new QPushButton(tr("Remove cost"), this);
    m_remove->setObjectName(QStringLiteral("btnRemoveOneOffCost"));
    m_remove->setAutoDefault(false);
    m_remove->setFocusPolicy(Qt::NoFocus);
    m_remove->setToolTip(
        tr("Remove the chosen one-off cost (Delete in the list, Ctrl+Delete in its boxes)"));
    connect(m_add, &QPushButton::clicked, this, &OneOffCostsEditor::addCost);
    connect(m_remove, &QPushButton::clicked, this, &OneOffCostsEditor::removeCost);
    connect(m_table, &QTableWidget::currentCellChanged, this, &OneOffCostsEditor::updateButtons);
    m_table->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    updateButtons();
}

// Relies on every row holding all three boxes in their own columns: the casts are unchecked, so a
// row without them must never be left in the table. Rows come back in table order, not sorted by
// year.
std::vector<OneOffCost> OneOffCostsEditor::costs() const {
    std::vector<OneOffCost> out;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        OneOffCost c;
        c.Year = static_cast<QSpinBox*>(m_table->cellWidget(row, YearColumn))->value();
        c.Amount = static_cast<QDoubleSpinBox*>(m_table->cellWidget(row, AmountColumn))->value();
        c.ValuePercent =
            static_cast<QDoubleSpinBox*>(m_table->cellWidget(row, ValueColumn))->value();
        out.push_back(c);
    }
    return out;
}

void OneOffCostsEditor::setCosts(const std::vector<OneOffCost>& costs) {
    m_showing = true;
    // Dropping the rows also drops their spin boxes, so nothing of the earlier list remains.
    m_table->setRowCount(0);
    for (const OneOffCost& c : costs)
        addRow(c);
    m_showing = false;
    updateButtons();
}

void OneOffCostsEditor::addRow(const OneOffCost& cost) {
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    auto* year = new QSpinBox(m_table);
    year->setObjectName(QStringLiteral("spnOneOffYear"));
    // The range comes before the value because a spin box clamps what it is given. With the
    // default upper limit of 99.99, an amount of 25000 set first would be cut to that. Values
    // outside the ranges are clamped as well: a year of 0 turns into 1, and a share of 120 into
    // 100.
    year->setRange(1, MaxOneOffCostYear);
    year->setValue(cost.Year);
    year->setAccessibleName(tr("Year of cost %1").arg(row + 1));
    auto* amount = new QDoubleSpinBox(m_table);
    amount->setObjectName(QStringLiteral("spnOneOffAmount"));
    amount->setRange(0, MaxOneOffCostAmount);
    amount->setDecimals(2);
    amount->setPrefix(QStringLiteral("$"));
    amount->setGroupSeparatorShown(true);
    amount->setSingleStep(1000);
    amount->setValue(cost.Amount);
    amount->setAccessibleName(tr("Amount of cost %1").arg(row + 1));
    auto* value = new QDoubleSpinBox(m_table);
    value->setObjectName(QStringLiteral("spnOneOffValue"));
    value->setRange(0, 100);
    value->setDecimals(1);
    value->setSuffix(QStringLiteral(" %"));
    value->setSingleStep(10);
    value->setValue(cost.ValuePercent);
    value->setAccessibleName(tr("Share of cost %1 added to the home's value").arg(row + 1));
    for (QAbstractSpinBox* box :
         {static_cast<QAbstractSpinBox*>(year), static_cast<QAbstractSpinBox*>(amount),
          static_cast<QAbstractSpinBox*>(value)}) {
        box->setFrame(false);
        // The row whose spin box takes the focus becomes the current one, for Remove.
        box->installEventFilter(this);
    }
    const auto changed = [this] {
        if (!m_showing)
            emit costsChanged(costs());
    };
    // Connected only after the starting values are set, so filling a row does not report them as
    // edits.
    connect(year, &QSpinBox::valueChanged, this, changed);
    connect(amount, &QDoubleSpinBox::valueChanged, this, changed);
    connect(value, &QDoubleSpinBox::valueChanged, this, changed);
    // The table takes ownership of the boxes here and deletes them when their row is removed.
    m_table->setCellWidget(row, YearColumn, year);
    m_table->setCellWidget(row, AmountColumn, amount);
    m_table->setCellWidget(row, ValueColumn, value);
}

bool OneOffCostsEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() == Qt::Key_Insert) {
            addCost();
            return true;
        }
        // In a spin box Delete edits its text and Ctrl+Delete removes the row; on the list
        // itself Delete does.
        if (press->key() == Qt::Key_Delete &&
            (watched == m_table || press->modifiers() & Qt::ControlModifier)) {
            // A key pressed in a box usually removes the row of that very box. The list then takes
            // the focus, so that the keyboard keeps working on the remaining rows.
            const bool hadFocus = watched != m_table;
            removeCost();
            if (hadFocus)
                m_table->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        // The box is looked up by its pointer each time, since rows move up when one above them is
        // removed and a row number remembered at creation would go stale.
        for (int r = 0; r < m_table->rowCount(); ++r) {
            for (int c = 0; c < ColumnCount; ++c) {
                if (m_table->cellWidget(r, c) == watched)
                    m_table->setCurrentCell(r, c);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OneOffCostsEditor::addCost() {
    // Tested here as well as in updateButtons(), because the Insert key gets here even while the
    // button is disabled.
    if (m_table->rowCount() >= int(MaxOneOffCosts))
        return;
    // After the latest so far: costs are usually listed in the order they come.
    int32_t year = 0;
    // An empty list suggests year 1, and costs in years 3 and 10 suggest 11. Once the latest year
    // allowed is taken, the new cost gets that same year.
    for (const OneOffCost& c : costs())
        year = std::max(year, c.Year);
    OneOffCost cost;
    cost.Year = std::min(year + 1, MaxOneOffCostYear);
    m_showing = true;
    addRow(cost);
    m_showing = false;
    const int row = m_table->rowCount() - 1;
    m_table->setCurrentCell(row, AmountColumn);
    m_table->cellWidget(row, AmountColumn)->setFocus(Qt::OtherFocusReason);
    updateButtons();
    emit costsChanged(costs());
}

void OneOffCostsEditor::removeCost() {
    // The current row, or the last one when none is.
    int row = m_table->currentRow();
    if (row < 0 || row >= m_table->rowCount())
        row = m_table->rowCount() - 1;
    // An empty table gives row 0 - 1 = -1, so nothing is removed and no signal goes out.
    if (row < 0)
        return;
    m_table->removeRow(row);
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(std::min(row, m_table->rowCount() - 1), YearColumn);
    updateButtons();
    emit costsChanged(costs());
}

// Depends on the row count alone, so it has to be called after every change of that count.
void OneOffCostsEditor::updateButtons() {
    m_add->setEnabled(m_table->rowCount() < int(MaxOneOffCosts));
    m_remove->setEnabled(m_table->rowCount() > 0);
}

} // namespace hw
