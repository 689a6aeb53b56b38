#include "SensitivityView.h"

#include "AdvantageMapWidget.h"
#include "InputProblemText.h"
#include "MathErrors.h"
#include "SensitivityInputs.h"
#include "SensitivitySentences.h"
#include "TodaysMoney.h"
#include "TornadoChart.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace hw {

namespace {

QLabel* sentenceLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setContentsMargins(12, 0, 0, 0);
    return label;
}

} // namespace

SensitivityView::SensitivityView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pgSensitivity"));

    m_advantage = new QLabel(this);
    m_advantage->setObjectName(QStringLiteral("lblSensitivityAdvantage"));
    m_advantage->setWordWrap(true);
    m_advantage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_advantage->font();
    bold.setBold(true);
    m_advantage->setFont(bold);

    auto* sentences = new QVBoxLayout;
    sentences->setSpacing(2);
    sentences->addWidget(m_advantage);
    for (const FlipInput input : flipSentenceInputs(true)) {
        m_flip[std::size_t(input)] =
            sentenceLabel(QStringLiteral("lblFlip") + QLatin1String(inputKey(input)), this);
    }
    m_minimumYears = sentenceLabel(QStringLiteral("lblFlipMinimumYears"), this);
    sentences->addWidget(m_flip[std::size_t(FlipInput::HomeAppreciationPercentage)]);
    sentences->addWidget(m_minimumYears);
    for (std::size_t k = 1; k < FlipSentenceOrder.size(); ++k)
        sentences->addWidget(m_flip[std::size_t(FlipSentenceOrder[k])]);
    // Only the Federal tax model gives the household's income a part to play.
    QLabel* income = m_flip[std::size_t(FlipInput::HouseholdIncome)];
    sentences->addWidget(income);
    income->hide();
    m_moreFlipsLayout = new QVBoxLayout;
    m_moreFlipsLayout->setSpacing(2);
    sentences->addLayout(m_moreFlipsLayout);

    m_tornado = new TornadoChart(this);
    auto* tornadoBox = new QGroupBox(tr("What moves the advantage of buying most"), this);
    tornadoBox->setObjectName(QStringLiteral("grpTornado"));
    auto* tornadoLayout = new QVBoxLayout(tornadoBox);
    tornadoLayout->addWidget(m_tornado);

    m_mapWidget = new AdvantageMapWidget(this);
    auto* mapBox = new QGroupBox(tr("Home appreciation and investment return together"), this);
    mapBox->setObjectName(QStringLiteral("grpAdvantageMap"));
    auto* mapLayout = new QVBoxLayout(mapBox);
    mapLayout->addWidget(m_mapWidget);

    auto* charts = new QHBoxLayout;
    charts->addWidget(tornadoBox, 1);
    charts->addWidget(mapBox, 1);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblSensitivityStatus"));
    m_status->setWordWrap(true);

    auto* help = new QPushButton(tr("He&lp"), this);
    help->setObjectName(QStringLiteral("btnSensitivityHelp"));
    help->setAutoDefault(false);
    const QString helpTip = tr("What the flip points, the tornado and the map mean and "
                               "how to read them");
    help->setToolTip(helpTip);
    help->setStatusTip(helpTip);
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(HelpContext); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sentences);
    layout->addLayout(charts, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    showFigures();
}

void SensitivityView::setInputs(const RentBuyInputs& inputs,
                                const NetWorthAssumptions& assumptions) {
    m_inputs = inputs;
    m_assumptions = assumptions;
    m_current = false;
    if (isVisible())
        refresh();
    else
        m_pending = true;
}

void SensitivityView::setTodaysMoney(bool on) {
    if (on == m_todaysMoney)
        return;
    m_todaysMoney = on;
    showFigures();
}

void SensitivityView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_pending)
        refresh();
}

void SensitivityView::refresh() {
    m_pending = false;
    if (!m_inputs)
        return;
    QString problem;
    try {
        SensitivityResult result =
            sensitivity(*m_inputs, m_assumptions, flipRequests(*m_inputs, m_assumptions));
        AdvantageMap map = hw::advantageMap(*m_inputs, m_assumptions, 1);
        m_result = std::move(result);
        m_map = std::move(map);
        m_shownInputs = m_inputs;
        m_shownAssumptions = m_assumptions;
        m_current = true;
    } catch (const EMathError& e) {
        problem = tr("These inputs take the figures beyond what can be worked out "
                     "(%1).")
                      .arg(QString::fromUtf8(e.what()));
    } catch (const InputRefused& e) {
        problem = problemText(e.problem(), InputNaming::Caption);
    } catch (const std::exception& e) {
        problem = QString::fromUtf8(e.what());
    }
    m_status->setText(problem.isEmpty() ? QString()
                                        : (m_result ? tr("These figures are for earlier inputs. ")
                                                    : tr("No figures: ")) +
                                              problem);
    showFigures();
    if (m_current)
        emit refreshed();
}

void SensitivityView::showFigures() {
    m_status->setVisible(!m_status->text().isEmpty());
    if (!m_result || !m_shownInputs) {
        m_advantage->setText(tr("What would have to be true for buying to come out "
                                "ahead will show here once there are figures."));
        for (QLabel* label : m_flip)
            label->clear();
        m_flip[std::size_t(FlipInput::HouseholdIncome)]->hide();
        showMoreFlips({});
        m_minimumYears->clear();
        m_tornado->clear();
        m_mapWidget->clear();
        return;
    }
    const RentBuyInputs& in = *m_shownInputs;
    const TodaysMoney money(m_todaysMoney ? m_shownAssumptions.Inflation : 0.0);
    const SensitivityResult r =
        inTodaysMoney(*m_result, money, netWorthHorizon(in, m_shownAssumptions),
                      netWorthHorizon(in, m_shownAssumptions) - in.YearsUntilSell);
    m_advantage->setText(advantageSentence(r.Advantage, netWorthHorizon(in, m_shownAssumptions)) +
                         tr(" What would have to be true:"));
    for (QLabel* label : m_flip)
        label->clear();
    for (const FlipInput input : flipSentenceInputs(r.FederalTaxes))
        m_flip[std::size_t(input)]->setText(
            flipPointSentence(input, r.Flip, in, m_shownAssumptions, r.Advantage));
    m_flip[std::size_t(FlipInput::HouseholdIncome)]->setVisible(r.FederalTaxes);
    m_minimumYears->setText(minimumYearsSentence(r.Flip.MinimumYears));
    QStringList more;
    for (const AssumptionFlipPoint& flip : r.More)
        more << assumptionFlipSentence(flip, in, m_shownAssumptions, r.Advantage);
    showMoreFlips(more, r.More);
    m_tornado->setRows(r.Tornado, r.Advantage);
    m_mapWidget->setMap(inTodaysMoney(*m_map, money, netWorthHorizon(in, m_shownAssumptions)));

    // Figures of earlier inputs stay readable, greyed.
    const bool current = m_current;
    m_advantage->setEnabled(current);
    for (QLabel* label : m_flip)
        label->setEnabled(current);
    for (QLabel* label : m_moreFlips)
        label->setEnabled(current);
    m_minimumYears->setEnabled(current);
    m_tornado->setEnabled(current);
    m_mapWidget->setEnabled(current);
}

QString SensitivityView::sentence(FlipInput input) const {
    return m_flip[std::size_t(input)]->text();
}

void SensitivityView::showMoreFlips(const QStringList& sentences,
                                    const std::vector<AssumptionFlipPoint>& flips) {
    bool same = m_moreFlips.size() == flips.size();
    for (std::size_t i = 0; same && i < flips.size(); ++i)
        same =
            m_moreFlips[i]->objectName() == QStringLiteral("lblFlip") + QLatin1String(flips[i].Key);
    if (!same) {
        for (QLabel* label : m_moreFlips)
            delete label;
        m_moreFlips.clear();
        for (const AssumptionFlipPoint& flip : flips) {
            QLabel* label =
                sentenceLabel(QStringLiteral("lblFlip") + QLatin1String(flip.Key), this);
            m_moreFlipsLayout->addWidget(label);
            m_moreFlips.push_back(label);
        }
    }
    for (std::size_t i = 0; i < m_moreFlips.size(); ++i)
        m_moreFlips[i]->setText(sentences.value(qsizetype(i)));
}

QStringList SensitivityView::moreSentences() const {
    QStringList sentences;
    for (const QLabel* label : m_moreFlips)
        sentences << label->text();
    return sentences;
}

QString SensitivityView::minimumYearsText() const {
    return m_minimumYears->text();
}

QString SensitivityView::statusText() const {
    return m_status->text();
}

} // namespace hw
