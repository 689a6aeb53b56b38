#pragma once

// One input of the catalogue as a row of a settings grid, as the net-worth assumptions and the
// simulation's settings are shown: its label with its access key, its numeric field named
// "edt" + key, its unit, and below them the message shown while its value is refused. The
// label and the field carry the hint as tooltip, status tip and accessible description.

#include "InputCatalogue.h"

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace hw {

class NumericField;

struct InputRow {
    NumericField* field = nullptr;
    QLabel* problem = nullptr;
};

// A field whose value is refused as it stands: its input and the message shown beneath it.
struct FieldProblem {
    const InputInfo* Input = nullptr;
    QString Message;
};

// The label, unit and refusal message of an input whose control is `input`: the label names the
// control (its buddy, unless the input sits in a section whose letters are all taken), and all
// three are named "lbl" + key, "lbl" + key + "Unit" and "lbl" + key + "Problem".
struct InputLabels {
    QLabel* label = nullptr;
    QLabel* unit = nullptr;
    QLabel* problem = nullptr;
};
InputLabels makeInputLabels(QWidget* parent, const InputInfo& info, QWidget* input,
                            const QString& hint);

// Adds the row at grid rows 2 * index and 2 * index + 1, in the three grid columns from column;
// the widgets belong to parent.
InputRow addInputRow(QGridLayout* grid, QWidget* parent, const InputInfo& info, const QString& hint,
                     int index, int column = 0);

} // namespace hw
