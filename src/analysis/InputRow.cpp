/*
 * Builds the widgets for one catalogue input and sets them into a grid. The numeric field is made
 * first, because the label that makeInputLabels builds next may take it as its buddy. Object names
 * are all formed from the input's key, so two inputs sharing a key under one parent could not be
 * told apart by name.
 */
#include "InputRow.h"

#include "Contrast.h"
#include "NumericField.h"

#include <QGridLayout>
#include <QLabel>

namespace hw {

// Puts nothing into a layout: the caller places the three labels.
InputLabels makeInputLabels(QWidget* parent, const InputInfo& info, QWidget* input,
                            const QString& hint) {
    const QString key = QString::fromLatin1(info.Key);
    auto* label = new QLabel(inputLabel(info), parent);
    label->setObjectName(QStringLiteral("lbl") + key);
    // The letters are all taken by the first column and the window's own keys; a section's
    // fields are reached with Tab and named to assistive tools all the same.
    if (!info.Section)
        label->setBuddy(input);
    label->setToolTip(hint);
    label->setStatusTip(hint);

    auto* unit = new QLabel(inputFieldUnit(info), parent);
    unit->setObjectName(QStringLiteral("lbl") + key + QStringLiteral("Unit"));

    auto* problem = new QLabel(parent);
    problem->setObjectName(QStringLiteral("lbl") + key + QStringLiteral("Problem"));
    problem->setWordWrap(true);
    // This is a copy, so the new colour shows only once setPalette hands it back.
    QPalette pal = problem->palette();
    pal.setColor(QPalette::WindowText,
                 readableOn(QColor(0xB0, 0x1C, 0x1C), pal.color(QPalette::Window)));
    problem->setPalette(pal);
    problem->hide();
    return {label, unit, problem};
}

InputRow addInputRow(QGridLayout* grid, QWidget* parent, const InputInfo& info, const QString& hint,
                     int index, int column) {
    const QString key = QString::fromLatin1(info.Key);
    auto* field = new NumericField(parent);
    field->setObjectName(QStringLiteral("edt") + key);
    field->setPictureMask(QLatin1String(info.Mask));
    field->setToolTip(hint);
    field->setStatusTip(hint);
    field->setAccessibleName(inputCaption(info));
    field->setAccessibleDescription(hint);

    const auto [label, unit, problem] = makeInputLabels(parent, info, field, hint);

    // Index 3 takes rows 6 and 7; the odd row adds no height while its message is hidden.
    const int row = 2 * index;
    grid->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(field, row, column + 1);
    grid->addWidget(unit, row, column + 2);
    grid->addWidget(problem, row + 1, column, 1, 3);
    return {field, problem};
}

} // namespace hw
