#include "NetWorthAssumptionsPanel.h"

#include "Contrast.h"
#include "NumericField.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

namespace hw {

namespace {

constexpr const char* MoneyMask = "$#,###,###.##";
constexpr const char* RateMask = "###.###";

// How the window presents each assumption, in the order of netWorthAssumptionInfo().
struct Presentation {
    const char* key;
    const char* caption; // with its access key
    const char* unit;    // beside the field
    const char* typical;
    bool money;
};

const Presentation presentations[] = {
    {"InvestmentReturn", "&Investment return", "% a year",
     "Typically 4 to 7 for a mix of stocks and bonds, less for savings accounts.", false},
    {"BuyingCosts", "&Buying costs", "% of the price", "Typically 2 to 5.", false},
    {"SellingCosts", "&Selling costs", "% of the sale price",
     "Typically 5 to 8, most of it the agent's commission.", false},
    {"Maintenance", "&Maintenance", "% of the value a year",
     "Typically 1 to 2, more for an older home.", false},
    {"MonthlyHOA", "&HOA fees", "a month",
     "0 for most houses, often $200 to $400 for a condominium.", true},
    {"PMIRate", "Mortgage insurance (&PMI)", "% of the loan a year",
     "Typically 0.3 to 1.5; paid while the loan is above 80 % of the price.", false},
    {"RentersInsurance", "&Renter's insurance", "a year", "Typically $150 to $300.", true},
    {"CapitalGainsTaxRate", "Capital &gains tax", "% of the gain",
     "Typically 15; 0 or 20 at low or high incomes.", false},
    {"HomeSaleExclusion", "Home sale e&xclusion", "of the gain",
     "$250,000 for a single owner, $500,000 for a married couple.", true},
    {"StandardDeduction", "S&tandard deduction", "a year",
     "About $15,000 for a single filer, $30,000 for a married couple.", true},
    {"OtherDeductions", "&Other deductions", "a year",
     "0 unless you itemize; state and local taxes or gifts to charity, for example.", true},
};
static_assert(std::size(presentations) == 11);

const Presentation& presentationOf(const NetWorthAssumptionInfo& info) {
    for (const Presentation& p : presentations) {
        if (std::strcmp(p.key, info.Key) == 0)
            return p;
    }
    return presentations[0];
}

QString number(double value) {
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString acceptedRange(const NetWorthAssumptionInfo& info) {
    if (std::isinf(info.Maximum))
        return QStringLiteral("%1 or more").arg(number(info.Minimum));
    if (info.MinimumIncluded)
        return QStringLiteral("%1 to %2").arg(number(info.Minimum), number(info.Maximum));
    return QStringLiteral("above %1, up to %2").arg(number(info.Minimum), number(info.Maximum));
}

} // namespace

QString NetWorthAssumptionsPanel::caption(const NetWorthAssumptionInfo& info) {
    return QString::fromUtf8(presentationOf(info).caption).remove(QLatin1Char('&'));
}

QString NetWorthAssumptionsPanel::hint(const NetWorthAssumptionInfo& info) {
    const Presentation& p = presentationOf(info);
    // Money fields show their currency sign; percentages say what they are.
    const QString unit = p.money ? QString() : QStringLiteral(", in percent");
    return QStringLiteral("%1%2. %3 Accepted: %4.")
        .arg(QString::fromUtf8(info.Meaning), unit, QString::fromUtf8(p.typical),
             acceptedRange(info));
}

NetWorthAssumptionsPanel::NetWorthAssumptionsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlNetWorthAssumptions"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(2, 1);

    const auto& table = netWorthAssumptionInfo();
    QWidget* previous = nullptr;
    for (size_t i = 0; i < table.size(); ++i) {
        const NetWorthAssumptionInfo& info = table[i];
        const Presentation& p = presentationOf(info);
        const QString key = QString::fromLatin1(info.Key);
        const QString tip = hint(info);

        auto* field = new NumericField(this);
        field->setObjectName(QStringLiteral("edt") + key);
        field->setPictureMask(QLatin1String(p.money ? MoneyMask : RateMask));
        // Room for the widest value the mask shows, besides the frame, margins and block caret,
        // so that no value is shown in a smaller font.
        field->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("$9,999,999.99")) +
                             3 * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 16);
        field->setToolTip(tip);
        field->setStatusTip(tip);
        field->setAccessibleName(caption(info));
        field->setAccessibleDescription(tip);

        auto* label = new QLabel(QString::fromUtf8(p.caption), this);
        label->setObjectName(QStringLiteral("lbl") + key);
        label->setBuddy(field);
        label->setToolTip(tip);
        label->setStatusTip(tip);

        auto* unit = new QLabel(QString::fromUtf8(p.unit), this);
        unit->setObjectName(QStringLiteral("lbl") + key + QStringLiteral("Unit"));

        auto* problem = new QLabel(this);
        problem->setObjectName(QStringLiteral("lbl") + key + QStringLiteral("Problem"));
        problem->setWordWrap(true);
        QPalette pal = problem->palette();
        pal.setColor(QPalette::WindowText,
                     readableOn(QColor(0xB0, 0x1C, 0x1C), pal.color(QPalette::Window)));
        problem->setPalette(pal);
        problem->hide();

        const int row = int(2 * i);
        grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(field, row, 1);
        grid->addWidget(unit, row, 2);
        grid->addWidget(problem, row + 1, 0, 1, 3);

        m_rows[i] = {field, problem};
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

    m_defaults = new QPushButton(QStringLiteral("&Defaults"), this);
    m_defaults->setObjectName(QStringLiteral("btnNetWorthDefaults"));
    m_defaults->setAutoDefault(false);
    const QString defaultsTip = QStringLiteral("Put the usual values back into every assumption");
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
    const NetWorthAssumptionInfo* info = findNetWorthAssumption(key.toStdString());
    if (!info)
        return nullptr;
    return m_rows[size_t(info - netWorthAssumptionInfo().data())].field;
}

void NetWorthAssumptionsPanel::setAssumptions(const NetWorthAssumptions& assumptions) {
    m_assumptions = assumptions;
    m_problems.clear();
    const auto& table = netWorthAssumptionInfo();
    for (size_t i = 0; i < table.size(); ++i) {
        m_rows[i].field->setAsFloat(assumptions.*table[i].Member);
        m_rows[i].problem->clear();
        m_rows[i].problem->hide();
    }
}

void NetWorthAssumptionsPanel::readFields() {
    const auto& table = netWorthAssumptionInfo();
    NetWorthAssumptions candidate;
    std::array<QString, 11> messages;
    for (size_t i = 0; i < table.size(); ++i) {
        candidate.*table[i].Member = m_rows[i].field->asFloat();
        if (m_rows[i].field->validity() == NumericField::Validity::NotANumber)
            messages[i] = caption(table[i]) + QStringLiteral(" must be a number.");
    }
    for (const InputProblem& problem : validate(candidate)) {
        const NetWorthAssumptionInfo* info = findNetWorthAssumption(problem.Key);
        if (!info)
            continue;
        const size_t i = size_t(info - table.data());
        if (!messages[i].isEmpty())
            continue;
        // The engine's sentence names the key; the window names the field as it is labelled.
        messages[i] = QString::fromStdString(problem.Reason);
        if (messages[i].startsWith(QLatin1String(info->Key)))
            messages[i].replace(0, qsizetype(std::strlen(info->Key)), caption(*info));
    }
    std::vector<InputProblem> problems;
    for (size_t i = 0; i < table.size(); ++i) {
        if (!messages[i].isEmpty())
            problems.push_back({table[i].Key, messages[i].toStdString()});
        m_rows[i].problem->setText(messages[i]);
        m_rows[i].problem->setVisible(!messages[i].isEmpty());
    }
    m_problems = std::move(problems);
    if (!m_problems.empty()) {
        emit assumptionsInvalid(m_problems);
        return;
    }
    m_assumptions = candidate;
    emit assumptionsChanged(m_assumptions);
}

void NetWorthAssumptionsPanel::restoreDefaults() {
    setAssumptions(NetWorthAssumptions{});
    emit assumptionsChanged(m_assumptions);
}

} // namespace hw
