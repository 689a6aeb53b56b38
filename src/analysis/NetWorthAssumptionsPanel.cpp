#include "NetWorthAssumptionsPanel.h"

#include "InputRow.h"
#include "NumericField.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hw {

namespace {

// The assumptions that are numbers, in catalogue order; each is one row of numeric field. A
// choice among texts needs a control of its own, which this panel does not make.
std::vector<const InputInfo*> assumptionInputs() {
    std::vector<const InputInfo*> inputs;
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group == InputGroup::NetWorth && info.Kind != InputKind::Choice &&
            !isTextInput(info))
            inputs.push_back(&info);
    }
    return inputs;
}

QString number(double value) {
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString acceptedRange(const InputInfo& info) {
    if (std::isinf(info.Maximum))
        return NetWorthAssumptionsPanel::tr("%1 or more").arg(number(info.Minimum));
    if (info.MinimumIncluded)
        return NetWorthAssumptionsPanel::tr("%1 to %2")
            .arg(number(info.Minimum), number(info.Maximum));
    return NetWorthAssumptionsPanel::tr("above %1, up to %2")
        .arg(number(info.Minimum), number(info.Maximum));
}

} // namespace

QString NetWorthAssumptionsPanel::caption(const InputInfo& info) {
    return inputCaption(info);
}

QString NetWorthAssumptionsPanel::hint(const InputInfo& info) {
    // Money fields show their currency sign; percentages say what they are.
    const QString unit = info.Kind == InputKind::Money ? QString() : tr(", in percent");
    return tr("%1%2. %3 Accepted: %4.")
        .arg(inputHint(info), unit, inputTypical(info), acceptedRange(info));
}

NetWorthAssumptionsPanel::NetWorthAssumptionsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlNetWorthAssumptions"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(6, 1);
    grid->setColumnMinimumWidth(3, 18);

    const std::vector<const InputInfo*> table = assumptionInputs();
    m_rows.resize(table.size());
    QWidget* previous = nullptr;
    // The assumptions of a section (the loan over time) stand in a second column under its
    // heading, so that the panel stays short enough to read.
    int mainRows = 0;
    int sectionRows = 0;
    const char* section = nullptr;
    for (size_t i = 0; i < table.size(); ++i) {
        const InputInfo& info = *table[i];
        const QString tip = hint(info);

        int index = 0;
        int column = 0;
        if (info.Section) {
            if (!section || std::strcmp(section, info.Section) != 0) {
                section = info.Section;
                auto* heading = new QLabel(QCoreApplication::translate("hw", info.Section), this);
                QFont bold = heading->font();
                bold.setBold(true);
                heading->setFont(bold);
                grid->addWidget(heading, 2 * sectionRows, 4, 1, 3);
                ++sectionRows;
            }
            index = sectionRows++;
            column = 4;
        } else {
            index = mainRows++;
        }
        const InputRow row = addInputRow(grid, this, info, tip, index, column);
        NumericField* field = row.field;
        // Room for the widest value the mask shows, besides the frame, margins and block caret,
        // so that no value is shown in a smaller font.
        field->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("$9,999,999.99")) +
                             3 * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 16);
        m_rows[i] = row;
        connect(field, &NumericField::textEdited, this, [this] { readFields(); });
        // Enter applies the field as leaving it does: a valid value is shown in its mask's
        // format and taken, the focus stays.
        connect(field, &NumericField::returnPressed, this, [this, field] {
            if (field->validity() == NumericField::Validity::Valid)
                field->setAsFloat(field->asFloat());
            readFields();
        });
        if (previous)
            setTabOrder(previous, field);
        previous = field;
    }

    m_defaults = new QPushButton(tr("&Defaults"), this);
    m_defaults->setObjectName(QStringLiteral("btnNetWorthDefaults"));
    m_defaults->setAutoDefault(false);
    const QString defaultsTip = tr("Put the usual values back into every assumption");
    m_defaults->setToolTip(defaultsTip);
    m_defaults->setStatusTip(defaultsTip);
    setTabOrder(previous, m_defaults);
    connect(m_defaults, &QPushButton::clicked, this, &NetWorthAssumptionsPanel::restoreDefaults);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_defaults);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addStretch();

    setAssumptions(NetWorthAssumptions{});
}

NumericField* NetWorthAssumptionsPanel::field(const QString& key) const {
    const std::vector<const InputInfo*> table = assumptionInputs();
    const InputInfo* info = findInput(key);
    const auto at = std::find(table.begin(), table.end(), info);
    return info && at != table.end() ? m_rows[size_t(at - table.begin())].field : nullptr;
}

void NetWorthAssumptionsPanel::setAssumptions(const NetWorthAssumptions& assumptions) {
    m_assumptions = assumptions;
    m_problems.clear();
    Scenario values;
    values.NetWorth = assumptions;
    const std::vector<const InputInfo*> table = assumptionInputs();
    for (size_t i = 0; i < table.size(); ++i) {
        m_rows[i].field->setAsFloat(inputNumber(*table[i], values));
        m_rows[i].problem->clear();
        m_rows[i].problem->hide();
    }
}

void NetWorthAssumptionsPanel::readFields() {
    const std::vector<const InputInfo*> table = assumptionInputs();
    Scenario candidate;
    std::vector<QString> messages(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        setInputNumber(*table[i], candidate, m_rows[i].field->asFloat());
        if (m_rows[i].field->validity() == NumericField::Validity::NotANumber)
            messages[i] = caption(*table[i]) + tr(" must be a number.");
    }
    for (size_t i = 0; i < table.size(); ++i) {
        if (!messages[i].isEmpty())
            continue;
        // The sentence names the key; the window names the field as it is labelled.
        messages[i] = rangeProblem(*table[i], inputNumber(*table[i], candidate));
        if (messages[i].startsWith(QLatin1String(table[i]->Key)))
            messages[i].replace(0, qsizetype(std::strlen(table[i]->Key)), caption(*table[i]));
    }
    std::vector<InputProblem> problems;
    for (size_t i = 0; i < table.size(); ++i) {
        if (!messages[i].isEmpty())
            problems.push_back({table[i]->Key, messages[i].toStdString()});
        m_rows[i].problem->setText(messages[i]);
        m_rows[i].problem->setVisible(!messages[i].isEmpty());
    }
    m_problems = std::move(problems);
    if (!m_problems.empty()) {
        emit assumptionsInvalid(m_problems);
        return;
    }
    m_assumptions = candidate.NetWorth;
    emit assumptionsChanged(m_assumptions);
}

void NetWorthAssumptionsPanel::restoreDefaults() {
    setAssumptions(defaultScenario().NetWorth);
    emit assumptionsChanged(m_assumptions);
}

} // namespace hw
