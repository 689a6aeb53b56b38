#include "NetWorthAssumptionsPanel.h"

#include "ChoiceCaption.h"
#include "InputRow.h"
#include "OneOffCostsEditor.h"

#include "Contrast.h"
#include "NumericField.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace hw {

namespace {

// The assumptions, in catalogue order; each is one row of the panel.
std::vector<const InputInfo*> assumptionInputs() {
    std::vector<const InputInfo*> inputs;
    for (const InputInfo& info : inputCatalogue()) {
        // A list has its own editor (OneOffCostsEditor).
        if (info.Group == InputGroup::NetWorth && info.Kind != InputKind::List)
            inputs.push_back(&info);
    }
    return inputs;
}

QString number(double value) {
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

// The entries of the members.
std::vector<const InputInfo*> entriesOf(std::initializer_list<InputMember> members) {
    std::vector<const InputInfo*> entries;
    for (const InputMember& m : members)
        entries.push_back(inputOf(m));
    return entries;
}

// The inputs only one tax model uses, and why the other leaves them out.
bool federalOnly(const InputInfo& info) {
    using A = NetWorthAssumptions;
    static const std::vector<const InputInfo*> entries =
        entriesOf({&A::FilingStatus, &A::HouseholdIncome, &A::IncomeGrowth, &A::StateIncomeTaxRate,
                   &A::FirstTaxYear, &A::TaxIndexation});
    return std::find(entries.begin(), entries.end(), &info) != entries.end();
}

// The inputs of renting the home out, which selling it leaves unused.
bool rentOutOnly(const InputInfo& info) {
    return std::strncmp(info.Key, "RentOut", 7) == 0;
}

bool simpleOnly(const InputInfo& info) {
    using A = NetWorthAssumptions;
    static const std::vector<const InputInfo*> entries =
        entriesOf({&A::CapitalGainsTaxRate, &A::HomeSaleExclusion, &A::StandardDeduction});
    return std::find(entries.begin(), entries.end(), &info) != entries.end();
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
    if (info.Kind == InputKind::Choice)
        return tr("%1. %2").arg(inputHint(info), inputTypical(info));
    if (info.Kind == InputKind::Years) {
        return tr("%1. %2 Accepted: %3.")
            .arg(inputHint(info), inputTypical(info), acceptedRange(info));
    }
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
    grid->setColumnMinimumWidth(7, 18);
    // The third column has a grid of its own, so that the list's height does not spread the
    // rows of the others.
    auto* third = new QGridLayout;
    third->setHorizontalSpacing(6);
    third->setVerticalSpacing(3);
    third->setColumnStretch(2, 1);

    const std::vector<const InputInfo*> table = assumptionInputs();
    m_rows.resize(table.size());
    QWidget* previous = nullptr;
    // The assumptions of a section stand in a column of their own under its heading, so that
    // the panel stays short enough to read: investing, the loan over time and the move in the
    // second, the home's costs and income in the third.
    int mainRows = 0;
    int sectionRows[2] = {0, 0};
    const char* section = nullptr;
    m_oneOffCosts = new OneOffCostsEditor(this);
    connect(m_oneOffCosts, &OneOffCostsEditor::costsChanged, this,
            [this](const std::vector<OneOffCost>& costs) {
                m_assumptions.OneOffCosts = costs;
                readFields();
            });
    for (size_t i = 0; i < table.size(); ++i) {
        const InputInfo& info = *table[i];
        const QString key = QString::fromLatin1(info.Key);
        const QString tip = hint(info);

        QWidget* input = nullptr;
        NumericField* field = nullptr;
        QComboBox* choice = nullptr;
        if (info.Kind == InputKind::Choice) {
            choice = new QComboBox(this);
            choice->setObjectName(QStringLiteral("cb") + key);
            for (int c = 0; c < info.ChoiceCount; ++c)
                choice->addItem(choiceCaption(info, c));
            // On Linux a combo box's own name is its text; its list carries the label.
            if (QAbstractItemView* list = choice->view())
                list->setAccessibleName(caption(info));
            input = choice;
        } else {
            field = new NumericField(this);
            field->setObjectName(QStringLiteral("edt") + key);
            field->setPictureMask(QLatin1String(info.Mask));
            input = field;
        }
        // Room for the widest value the mask shows, besides the frame, margins and block caret,
        // so that no value is shown in a smaller font.
        const int width = fontMetrics().horizontalAdvance(QStringLiteral("$999,999,999.99")) +
                          3 * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 16;
        if (choice) {
            // As wide as its longest choice, and no narrower than the fields.
            choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            choice->setMinimumWidth(std::max(width, choice->sizeHint().width()));
        } else {
            input->setFixedWidth(width);
        }
        input->setToolTip(tip);
        input->setStatusTip(tip);
        input->setAccessibleName(caption(info));
        input->setAccessibleDescription(tip);

        const auto [label, unit, problem] = makeInputLabels(this, info, input, tip);

        auto* unused = new QLabel(this);
        unused->setObjectName(QStringLiteral("lbl") + key + QStringLiteral("Unused"));
        unused->setWordWrap(true);
        unused->hide();

        int row = 0;
        int column = 0;
        QGridLayout* target = grid;
        if (info.Section) {
            const bool homeSection = std::strcmp(info.Section, "One-off costs and rent") == 0 ||
                                     std::strcmp(info.Section, "After the move") == 0;
            const int block = homeSection ? 1 : 0;
            target = block == 0 ? grid : third;
            column = block == 0 ? 4 : 0;
            int& rows = sectionRows[block];
            if (!section || std::strcmp(section, info.Section) != 0) {
                section = info.Section;
                auto* heading = new QLabel(QCoreApplication::translate("hw", info.Section), this);
                QFont bold = heading->font();
                bold.setBold(true);
                heading->setFont(bold);
                target->addWidget(heading, 3 * rows, column, 1, 3);
                ++rows;
                // The list of one-off costs opens its section, before the rent.
                if (std::strcmp(info.Section, "One-off costs and rent") == 0) {
                    target->addWidget(m_oneOffCosts, 3 * rows, column, 3, 3);
                    ++rows;
                    if (previous)
                        setTabOrder(previous, m_oneOffCosts->table());
                    previous = m_oneOffCosts->table();
                }
            }
            row = 3 * rows++;
        } else {
            row = 3 * mainRows++;
        }
        target->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
        target->addWidget(input, row, column + 1);
        target->addWidget(unit, row, column + 2);
        target->addWidget(problem, row + 1, column, 1, 3);
        target->addWidget(unused, row + 2, column + 1, 1, 2);

        m_rows[i] = {field, choice, label, problem, unused};
        m_units.push_back(unit);
        if (choice) {
            connect(choice, &QComboBox::activated, this, [this] {
                readFields();
                showWhatIsUsed();
            });
        } else {
            connect(field, &NumericField::textEdited, this, [this] { readFields(); });
            // Enter applies the field as leaving it does: a valid value is shown in its mask's
            // format and taken, the focus stays.
            connect(field, &NumericField::returnPressed, this, [this, field] {
                if (field->validity() == NumericField::Validity::Valid)
                    field->setAsFloat(field->asFloat());
                readFields();
            });
        }
        if (previous)
            setTabOrder(previous, input);
        previous = input;
    }

    third->setRowStretch(3 * sectionRows[1], 1);
    grid->addLayout(third, 0, 8, std::max(3 * mainRows, 3 * sectionRows[0]), 1);

    m_defaults = new QPushButton(tr("&Defaults"), this);
    m_defaults->setObjectName(QStringLiteral("btnNetWorthDefaults"));
    m_defaults->setAutoDefault(false);
    const QString defaultsTip = tr("Put the usual values back into every assumption");
    m_defaults->setToolTip(defaultsTip);
    m_defaults->setStatusTip(defaultsTip);
    setTabOrder(previous, m_defaults);
    connect(m_defaults, &QPushButton::clicked, this, &NetWorthAssumptionsPanel::restoreDefaults);

    m_marginalRate = new QLabel(this);
    m_marginalRate->setObjectName(QStringLiteral("lblMarginalRate"));
    m_marginalRate->setWordWrap(true);
    m_marginalRate->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_defaults);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addWidget(m_marginalRate);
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

QComboBox* NetWorthAssumptionsPanel::choice(const QString& key) const {
    const std::vector<const InputInfo*> table = assumptionInputs();
    const InputInfo* info = findInput(key);
    const auto at = std::find(table.begin(), table.end(), info);
    return info && at != table.end() ? m_rows[size_t(at - table.begin())].choice : nullptr;
}

void NetWorthAssumptionsPanel::showMarginalRate(double classicRate, double marginalRate) {
    if (classicRate == marginalRate) {
        clearMarginalRate();
        return;
    }
    const QLocale locale;
    m_marginalRate->setText(
        tr("The household's own marginal rate in year 1 is %1 %; the Federal Tax Rate box's %2 % "
           "is not used.")
            .arg(locale.toString(marginalRate, 'g', QLocale::FloatingPointShortest),
                 locale.toString(classicRate, 'g', QLocale::FloatingPointShortest)));
    m_marginalRate->show();
}

void NetWorthAssumptionsPanel::clearMarginalRate() {
    m_marginalRate->clear();
    m_marginalRate->hide();
}

void NetWorthAssumptionsPanel::showWhatIsUsed() {
    const bool federal = m_assumptions.TaxModel == TaxModel::Federal;
    const std::vector<const InputInfo*> table = assumptionInputs();
    for (size_t i = 0; i < table.size(); ++i) {
        const InputInfo& info = *table[i];
        QString why;
        QString because;
        if (federal && simpleOnly(info)) {
            why = tr("Not used by the Federal tax model.");
            because = tr("Each household's own federal return decides it.");
        } else if (!federal && federalOnly(info)) {
            why = tr("Used by the Federal tax model only.");
            because = tr("The Simple tax model uses the Federal Tax Rate box instead.");
        } else if (m_assumptions.AfterMove != AfterMove::RentOut && rentOutOnly(info)) {
            why = tr("Used when the home is rented out after the move.");
            because = tr("Choose to keep it and rent it out at the move to use it.");
        }
        const Row& r = m_rows[i];
        QWidget* input = r.field ? static_cast<QWidget*>(r.field) : r.choice;
        input->setEnabled(why.isEmpty());
        r.label->setEnabled(why.isEmpty());
        // The Federal model's own inputs show only with it; the Simple model's stay in sight,
        // disabled, their access keys left to the inputs that are used.
        const bool hidden = !federal && federalOnly(info);
        input->setVisible(!hidden);
        r.label->setVisible(!hidden);
        m_units[i]->setVisible(!hidden);
        r.label->setText(why.isEmpty() ? inputLabel(info) : caption(info));
        r.label->setBuddy(why.isEmpty() && !info.Section ? input : nullptr);
        // Renting out's inputs stand together under the choice that explains them: disabled,
        // without a note under each.
        if (hidden || rentOutOnly(info))
            why.clear();
        r.unused->setText(why);
        r.unused->setToolTip(because);
        r.unused->setStatusTip(because);
        r.unused->setVisible(!why.isEmpty());
    }
    if (!federal)
        clearMarginalRate();
}

void NetWorthAssumptionsPanel::setAssumptions(const NetWorthAssumptions& assumptions) {
    m_assumptions = assumptions;
    m_problems.clear();
    m_oneOffCosts->setCosts(assumptions.OneOffCosts);
    Scenario values;
    values.NetWorth = assumptions;
    const std::vector<const InputInfo*> table = assumptionInputs();
    for (size_t i = 0; i < table.size(); ++i) {
        if (m_rows[i].choice)
            m_rows[i].choice->setCurrentIndex(int(inputNumber(*table[i], values)));
        else
            m_rows[i].field->setAsFloat(inputNumber(*table[i], values));
        m_rows[i].problem->clear();
        m_rows[i].problem->hide();
    }
    showWhatIsUsed();
}

void NetWorthAssumptionsPanel::readFields() {
    const std::vector<const InputInfo*> table = assumptionInputs();
    Scenario candidate;
    // What has no field here (the one-off costs) stays as it was.
    candidate.NetWorth = m_assumptions;
    std::vector<QString> messages(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        if (m_rows[i].choice) {
            setInputNumber(*table[i], candidate, m_rows[i].choice->currentIndex());
            continue;
        }
        setInputNumber(*table[i], candidate, m_rows[i].field->asFloat());
        if (m_rows[i].field->validity() == NumericField::Validity::NotANumber)
            messages[i] = caption(*table[i]) + tr(" must be a number.");
    }
    for (size_t i = 0; i < table.size(); ++i) {
        if (!messages[i].isEmpty())
            continue;
        // The window names the field as it is labelled.
        messages[i] =
            rangeProblem(*table[i], inputNumber(*table[i], candidate), InputNaming::Caption);
    }
    std::vector<FieldProblem> problems;
    for (size_t i = 0; i < table.size(); ++i) {
        if (!messages[i].isEmpty())
            problems.push_back({table[i], messages[i]});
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
