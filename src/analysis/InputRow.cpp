#include "InputRow.h"

#include "Contrast.h"
#include "NumericField.h"

#include <QGridLayout>
#include <QLabel>

namespace hw {

InputRow addInputRow(QGridLayout* grid, QWidget* parent, const InputInfo& info, const QString& hint,
                     int index) {
    const QString key = QString::fromLatin1(info.Key);
    auto* field = new NumericField(parent);
    field->setObjectName(QStringLiteral("edt") + key);
    field->setPictureMask(QLatin1String(info.Mask));
    field->setToolTip(hint);
    field->setStatusTip(hint);
    field->setAccessibleName(inputCaption(info));
    field->setAccessibleDescription(hint);

    auto* label = new QLabel(inputLabel(info), parent);
    label->setObjectName(QStringLiteral("lbl") + key);
    label->setBuddy(field);
    label->setToolTip(hint);
    label->setStatusTip(hint);

    auto* unit = new QLabel(inputFieldUnit(info), parent);
    unit->setObjectName(QStringLiteral("lbl") + key + QStringLiteral("Unit"));

    auto* problem = new QLabel(parent);
    problem->setObjectName(QStringLiteral("lbl") + key + QStringLiteral("Problem"));
    problem->setWordWrap(true);
    QPalette pal = problem->palette();
    pal.setColor(QPalette::WindowText,
                 readableOn(QColor(0xB0, 0x1C, 0x1C), pal.color(QPalette::Window)));
    problem->setPalette(pal);
    problem->hide();

    const int row = 2 * index;
    grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(field, row, 1);
    grid->addWidget(unit, row, 2);
    grid->addWidget(problem, row + 1, 0, 1, 3);
    return {field, problem};
}

} // namespace hw
