#pragma once

// The assumptions of the net-worth comparison as numeric fields, each with its unit, a
// hint saying what it means and what is typical, and a message beside it while its value is out
// of range. Values that the engine accepts are passed on at every keystroke; while any field is
// out of range nothing is passed on, so the figures stay those of the last usable set.

#include "InputCatalogue.h"
#include "InputRow.h"
#include "NetWorth.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace hw {

class NumericField;
class OneOffCostsEditor;

class NetWorthAssumptionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit NetWorthAssumptionsPanel(QWidget* parent = nullptr);

    // The last set in which every value was acceptable.
    const NetWorthAssumptions& assumptions() const { return m_assumptions; }
    // Puts the values into the fields and clears every message; emits nothing.
    void setAssumptions(const NetWorthAssumptions& assumptions);
    // What is wrong with the fields as they stand, one entry per field out of range.
    const std::vector<FieldProblem>& problems() const { return m_problems; }

    // The field for an assumption's key, e.g. "InvestmentReturn"; nullptr when there is none
    // or the assumption is a choice.
    NumericField* field(const QString& key) const;
    // The drop-down box of a choice, e.g. "FilingStatus"; nullptr when there is none.
    QComboBox* choice(const QString& key) const;
    OneOffCostsEditor* oneOffCosts() const { return m_oneOffCosts; }

    // The classic Federal Tax Rate box's rate beside the household's marginal rate in year 1
    // under the Federal model; the note shows only when the two differ.
    void showMarginalRate(double classicRate, double marginalRate);
    void clearMarginalRate();

    // The label's caption without its access key, e.g. "Investment return".
    static QString caption(const InputInfo& info);
    // "Yearly return on invested money, in percent. Typically 4 to 7 ... Accepted: ..."
    static QString hint(const InputInfo& info);

signals:
    // Every field holds an acceptable value again, after a change by the user or by Defaults.
    void assumptionsChanged(const hw::NetWorthAssumptions& assumptions);
    // At least one field is out of range; the figures should not be recomputed.
    void assumptionsInvalid(const std::vector<hw::FieldProblem>& problems);

private:
    void readFields();
    void restoreDefaults();

    void showWhatIsUsed();

    struct Row {
        NumericField* field = nullptr;
        QComboBox* choice = nullptr;
        QLabel* label = nullptr;
        QLabel* problem = nullptr;
        QLabel* unused = nullptr; // why the field is disabled
    };
    std::vector<Row> m_rows; // one per assumption, in catalogue order
    std::vector<QLabel*> m_units;
    QPushButton* m_defaults = nullptr;
    QLabel* m_marginalRate = nullptr;
    OneOffCostsEditor* m_oneOffCosts = nullptr;
    NetWorthAssumptions m_assumptions;
    std::vector<FieldProblem> m_problems;
};

} // namespace hw
