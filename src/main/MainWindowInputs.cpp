// The classic inputs between the window's fields and a Scenario, walking the input catalogue:
// each input's field is the child with its entry's objectName, a number field or, for an input
// held as text, the editable tax-rate box.

#include "MainWindow.h"

#include "InputCatalogue.h"
#include "NumericField.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace hw {

QWidget* MainWindow::inputWidget(const InputInfo& info) const {
    return m_ui.Page1->findChild<QWidget*>(QLatin1String(info.ObjectName));
}

void MainWindow::showInputs(const Scenario& values) {
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group != InputGroup::Classic)
            continue;
        QWidget* widget = inputWidget(info);
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            // Putting text into the box is not the user changing it: no comparison runs here.
            const QSignalBlocker quiet(box);
            // A choice's box lists its texts in the entry's order, in the user's language.
            if (info.Kind == InputKind::Choice)
                box->setCurrentIndex(std::get<int32_t>(info.Access.Get(values)));
            else
                box->setEditText(inputString(info, values));
        } else if (auto* field = qobject_cast<NumericField*>(widget)) {
            if (isWholeInput(info))
                field->setAsInteger(static_cast<int32_t>(inputNumber(info, values)));
            else
                field->setAsFloat(inputNumber(info, values));
        }
    }
}

void MainWindow::readInputs(Scenario& values, bool asCompared) const {
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group != InputGroup::Classic)
            continue;
        const QWidget* widget = inputWidget(info);
        if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            if (info.Kind == InputKind::Choice)
                info.Access.Set(values, int32_t(box->currentIndex()));
            else
                setInputFromText(info, values, box->currentText());
        } else if (const auto* field = qobject_cast<const NumericField*>(widget)) {
            // A text that is no number, or a value outside the field's range, reads as 0 for
            // the comparison: the field will not keep such a value, so the comparison does not
            // run on it either.
            const bool usable = !asCompared || field->validity() == NumericField::Validity::Valid;
            if (isWholeInput(info))
                setInputNumber(info, values, usable ? field->asInteger() : 0);
            else
                setInputNumber(info, values, usable ? field->asFloat() : 0.0);
        }
    }
}

} // namespace hw
