#include "UncertaintyView.h"

#include "ChartStyle.h"
#include "FanChart.h"
#include "InputProblemText.h"
#include "InputRow.h"
#include "MonteCarloRunner.h"
#include "MoveYearSentences.h"
#include "NetWorthSentences.h"
#include "NumericField.h"
#include "SensitivitySentences.h"
#include "TodaysMoney.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace hw {

namespace {

// How long a run may take before its progress is shown and the old figures are greyed.
constexpr int ProgressDelay = 150;

// Seeds are typed as whole numbers that a double holds exactly.
constexpr double LargestSeed = 9007199254740991.0; // 2^53 - 1

// The simulation's settings, in catalogue order; each is one row of the settings box.
std::vector<const InputInfo*> settingInputs() {
    std::vector<const InputInfo*> inputs;
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group == InputGroup::Simulation)
            inputs.push_back(&info);
    }
    return inputs;
}

// The seed is the setting of any unsigned 64-bit value; a count of paths is a 32-bit whole.
bool isSeed(const InputInfo& info) {
    return std::holds_alternative<uint64_t>(info.Access.Get(Scenario{}));
}

bool isCount(const InputInfo& info) {
    return std::holds_alternative<int32_t>(info.Access.Get(Scenario{}));
}

std::vector<double> fixedRateAdvantages(const RentBuyInputs& inputs,
                                        const NetWorthAssumptions& assumptions) {
    std::vector<double> advantages;
    try {
        for (const NetWorthYear& year : netWorthYears(inputs, assumptions))
            advantages.push_back(year.NetWorthBuy - year.NetWorthRent);
    } catch (const std::exception&) {
        // The fixed-rate line is left out; the simulation reports the problem itself.
        advantages.clear();
    }
    return advantages;
}

} // namespace

UncertaintyView::UncertaintyView(QWidget* parent)
    : QWidget(parent), m_runner(new MonteCarloRunner(this)), m_progressDelay(new QTimer(this)) {
    setObjectName(QStringLiteral("pgUncertainty"));

    auto* settingsBox = new QGroupBox(tr("Simulation"), this);
    settingsBox->setObjectName(QStringLiteral("grpUncertaintySettings"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    QWidget* previous = nullptr;
    m_settingInputs = settingInputs();
    m_rows.resize(m_settingInputs.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const InputInfo& info = *m_settingInputs[i];
        const QString tip = inputHint(info);

        const InputRow row = addInputRow(grid, settingsBox, info, tip, int(i));
        NumericField* field = row.field;
        if (isCount(info))
            field->setRange(0, 99999999);
        else if (isSeed(info))
            field->setRange(0, 18446744073709551615.0); // a seed loaded from settings may be any
        field->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("9999999999999999")) +
                             16);
        m_rows[i] = row;
        connect(field, &NumericField::textEdited, this, [this] { readFields(true); });
        if (previous)
            setTabOrder(previous, field);
        previous = field;
    }

    m_defaults = new QPushButton(tr("&Defaults"), settingsBox);
    m_defaults->setObjectName(QStringLiteral("btnUncertaintyDefaults"));
    m_defaults->setAutoDefault(false);
    const QString defaultsTip =
        tr("Put the usual values back into every setting of the simulation");
    m_defaults->setToolTip(defaultsTip);
    m_defaults->setStatusTip(defaultsTip);
    setTabOrder(previous, m_defaults);
    connect(m_defaults, &QPushButton::clicked, this, &UncertaintyView::restoreDefaults);

    auto* help = new QPushButton(tr("He&lp"), settingsBox);
    help->setObjectName(QStringLiteral("btnUncertaintyHelp"));
    help->setAutoDefault(false);
    const QString helpTip = tr("How the futures are simulated, what the settings mean "
                               "and how to read the chart");
    help->setToolTip(helpTip);
    help->setStatusTip(helpTip);
    setTabOrder(m_defaults, help);
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(HelpContext); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(m_defaults);
    auto* settingsLayout = new QVBoxLayout(settingsBox);
    settingsLayout->addLayout(grid);
    settingsLayout->addLayout(buttons);

    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("lblUncertaintyVerdict"));
    QFont large = m_verdict->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.3);
    m_verdict->setFont(large);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_chance = new QLabel(this);
    m_chance->setObjectName(QStringLiteral("lblUncertaintyChance"));
    m_chance->setWordWrap(true);
    m_chance->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgUncertainty"));
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(tr("Progress of the simulation"));
    // Hidden but keeping its room, so that the chart does not jump when it shows.
    QSizePolicy keep = m_progress->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_progress->setSizePolicy(keep);
    m_progress->hide();

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblUncertaintyStatus"));
    m_status->setWordWrap(true);

    m_fan = new FanChart(this);

    // The settings and the answer in words side by side, the chart below across the whole width.
    auto* answer = new QVBoxLayout;
    answer->addWidget(m_verdict);
    answer->addWidget(m_chance);
    answer->addWidget(m_progress);
    answer->addWidget(m_status);
    answer->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(settingsBox, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(answer, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_fan, 1);

    m_progressDelay->setSingleShot(true);
    m_progressDelay->setInterval(ProgressDelay);
    connect(m_progressDelay, &QTimer::timeout, this, [this] {
        if (m_runner->isRunning())
            markStale();
    });
    connect(m_runner, &MonteCarloRunner::progressChanged, this, &UncertaintyView::showProgress);
    connect(m_runner, &MonteCarloRunner::finished, this, &UncertaintyView::showResult);
    connect(m_runner, &MonteCarloRunner::failed, this, &UncertaintyView::showFailure);

    fillFields(m_settings);
    showFigures();
}

UncertaintyView::~UncertaintyView() = default;

bool UncertaintyView::isRunning() const {
    return m_runner->isRunning();
}

NumericField* UncertaintyView::field(const QString& key) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (key.compare(QLatin1String(m_settingInputs[i]->Key), Qt::CaseInsensitive) == 0)
            return m_rows[i].field;
    }
    return nullptr;
}

void UncertaintyView::fillFields(const MonteCarloSettings& settings) {
    Scenario values;
    values.MonteCarlo = settings;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].field->setAsFloat(inputNumber(*m_settingInputs[i], values));
    for (InputRow& row : m_rows) {
        row.problem->clear();
        row.problem->hide();
    }
    m_problems.clear();
}

void UncertaintyView::setMonteCarloSettings(const MonteCarloSettings& settings) {
    fillFields(settings);
    m_settings = settings;
    readFields(false);
}

void UncertaintyView::readFields(bool byUser) {
    Scenario candidate;
    std::vector<QString> messages(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const InputInfo& info = *m_settingInputs[i];
        const NumericField* field = m_rows[i].field;
        if (field->validity() == NumericField::Validity::NotANumber)
            messages[i] = inputCaption(info) + tr(" must be a number.");
        const double value = field->asFloat();
        if (isSeed(info)) {
            if (field->formatValue(double(m_settings.Seed)) == field->text()) {
                // The seed as set stands, even one larger than the field can hold exactly.
                info.Access.Set(candidate, m_settings.Seed);
            } else if (messages[i].isEmpty() &&
                       !(value >= 0 && value <= LargestSeed && value == std::floor(value))) {
                messages[i] = tr("%1 must be a whole number from 0 to 9007199254740991.")
                                  .arg(inputCaption(info));
            } else {
                info.Access.Set(candidate, uint64_t(std::max(value, 0.0)));
            }
            continue;
        }
        if (isCount(info)) {
            info.Access.Set(candidate, value > std::numeric_limits<int32_t>::max()
                                           ? std::numeric_limits<int32_t>::max()
                                       : value < 0 ? -1
                                                   : int32_t(value));
        } else {
            setInputNumber(info, candidate, value);
        }
        if (!messages[i].isEmpty())
            continue;
        // The view names the field as it is labelled.
        messages[i] = rangeProblem(info, inputNumber(info, candidate), InputNaming::Caption);
    }
    std::vector<FieldProblem> problems;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (!messages[i].isEmpty())
            problems.push_back({m_settingInputs[i], messages[i]});
        m_rows[i].problem->setText(messages[i]);
        m_rows[i].problem->setVisible(!messages[i].isEmpty());
    }
    m_problems = std::move(problems);
    if (!m_problems.empty()) {
        m_runner->cancel();
        m_progressDelay->stop();
        m_current = false;
        showFigures();
        return;
    }
    Scenario before;
    before.MonteCarlo = m_settings;
    const bool changed =
        std::any_of(m_settingInputs.begin(), m_settingInputs.end(), [&](const InputInfo* info) {
            return info->Access.Get(candidate) != info->Access.Get(before);
        });
    m_settings = candidate.MonteCarlo;
    if (changed && byUser)
        emit monteCarloSettingsChanged(m_settings);
    schedule();
}

void UncertaintyView::restoreDefaults() {
    fillFields(defaultScenario().MonteCarlo);
    m_settings = defaultScenario().MonteCarlo;
    emit monteCarloSettingsChanged(m_settings);
    schedule();
}

void UncertaintyView::setInputs(const RentBuyInputs& inputs,
                                const NetWorthAssumptions& assumptions) {
    m_inputs = inputs;
    m_assumptions = assumptions;
    schedule();
}

void UncertaintyView::schedule() {
    m_current = false;
    if (isVisible())
        restart();
    else
        m_pending = true;
}

void UncertaintyView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_pending)
        restart();
}

void UncertaintyView::restart() {
    m_pending = false;
    if (!m_inputs || !m_problems.empty())
        return;
    const std::vector<InputProblem> problems = validateNetWorth(*m_inputs, m_assumptions);
    if (!problems.empty()) {
        m_runner->cancel();
        m_progressDelay->stop();
        showFailure(problemText(problems.front(), InputNaming::Caption));
        return;
    }
    m_runInputs = *m_inputs;
    m_runAssumptions = m_assumptions;
    m_runFixed = fixedRateAdvantages(m_runInputs, m_runAssumptions);
    m_runner->start(m_runInputs, m_runAssumptions, m_settings);
    m_progressDelay->start();
}

void UncertaintyView::showProgress(double share) {
    m_progress->setValue(int(std::lround(std::clamp(share, 0.0, 1.0) * 1000)));
}

void UncertaintyView::markStale() {
    m_progress->setValue(int(std::lround(m_runner->progress() * 1000)));
    m_progress->show();
    m_status->setText(m_result ? tr("Working out the chances for the new inputs; the "
                                    "figures shown are for the earlier ones.")
                               : tr("Working out the chances..."));
    showFigures();
}

void UncertaintyView::showResult(const MonteCarloResult& result) {
    m_progressDelay->stop();
    m_progress->hide();
    m_result = result;
    m_resultInputs = m_runInputs;
    m_resultAssumptions = m_runAssumptions;
    m_resultFixed = m_runFixed;
    m_current = true;
    m_status->clear();
    showFigures();
    emit resultShown();
}

void UncertaintyView::showFailure(const QString& reason) {
    m_progressDelay->stop();
    m_progress->hide();
    m_current = false;
    m_status->setText(
        (m_result ? tr("These figures are for earlier inputs. ") : tr("No figures: ")) + reason);
    showFigures();
}

void UncertaintyView::showFigures() {
    if (!m_problems.empty() && m_result)
        m_status->setText(tr("These figures are for the earlier settings; put the "
                             "settings marked in red right to see new ones."));
    else if (!m_problems.empty())
        m_status->setText(tr("Put the settings marked in red right to see the "
                             "chances."));
    m_status->setVisible(!m_status->text().isEmpty());

    if (!m_result || !m_resultInputs) {
        m_verdict->setText(tr("How likely is buying to come out ahead?"));
        m_chance->setText(tr("The chances show here once there are figures."));
        m_fan->clear();
        return;
    }
    const TodaysMoney money(m_todaysMoney ? m_resultAssumptions.Inflation : 0.0);
    const MonteCarloResult r = inTodaysMoney(*m_result, money);
    std::vector<double> fixedByYear = m_resultFixed;
    for (std::size_t i = 0; i < fixedByYear.size(); ++i)
        fixedByYear[i] = money.atYearEnd(fixedByYear[i], int32_t(i + 1));
    const int32_t years = netWorthHorizon(*m_resultInputs, m_resultAssumptions);
    const std::optional<MoveYearDistribution> move = moveYearDistribution(m_resultAssumptions);
    // With an uncertain move the verdict is on the futures sold when each of them moves.
    m_verdict->setText(chanceTierText(
        chanceTier(r.Move && move ? r.Move->ChanceBuyingAhead : r.ChanceBuyingAhead)));
    const std::optional<double> fixed =
        fixedByYear.empty() ? std::nullopt : std::optional<double>(fixedByYear.back());
    QString chance = chanceSentence(years, r.ChanceBuyingAhead, r.Paths, fixed);
    if (r.Move && move)
        chance = simulatedMoveSentence(*move, *r.Move) + QLatin1Char(' ') + chance;
    m_chance->setText(chance);
    m_fan->setYears(r.Years, fixedByYear);

    const bool current = m_current;
    m_verdict->setEnabled(current);
    m_chance->setEnabled(current);
    m_fan->setEnabled(current);
}

void UncertaintyView::setTodaysMoney(bool on) {
    if (on == m_todaysMoney)
        return;
    m_todaysMoney = on;
    showFigures();
}

QString UncertaintyView::verdictText() const {
    return m_verdict->text();
}

QString UncertaintyView::chanceSentenceText() const {
    return m_chance->text();
}

QString UncertaintyView::statusText() const {
    return m_status->text();
}

bool UncertaintyView::isProgressShown() const {
    return !m_progress->isHidden();
}

} // namespace hw
