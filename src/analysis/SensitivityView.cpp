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

#include <algorithm>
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
    for (const FixedFlipLine& line : fixedFlipLines(true)) {
        m_lines.push_back(sentenceLabel(QStringLiteral("lblFlip") + line.Name, this));
        sentences->addWidget(m_lines.back());
    }
    // Only the Federal tax model gives the household's income a part to play.
    fixedLine(QLatin1String(inputKey(FlipInput::HouseholdIncome)))->hide();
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
        for (QLabel* label : m_lines)
            label->clear();
        fixedLine(QLatin1String(inputKey(FlipInput::HouseholdIncome)))->hide();
        showMoreFlips({});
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
    // The fixed lines the result has are shown; the rest are the other assumptions' flip points.
    std::vector<FlipLine> more;
    std::vector<QLabel*> shown;
    for (FlipLine& line : flipLines(r, in, m_shownAssumptions)) {
        if (QLabel* label = fixedLine(line.Name)) {
            label->setText(line.Text);
            shown.push_back(label);
        } else {
            more.push_back(std::move(line));
        }
    }
    for (QLabel* label : m_lines) {
        const bool has = std::find(shown.begin(), shown.end(), label) != shown.end();
        if (!has)
            label->clear();
        label->setVisible(has);
    }
    showMoreFlips(more);
    m_tornado->setRows(r.Tornado, r.Advantage);
    m_mapWidget->setMap(inTodaysMoney(*m_map, money, netWorthHorizon(in, m_shownAssumptions)));

    // Figures of earlier inputs stay readable, greyed.
    const bool current = m_current;
    m_advantage->setEnabled(current);
    for (QLabel* label : m_lines)
        label->setEnabled(current);
    for (QLabel* label : m_moreFlips)
        label->setEnabled(current);
    m_tornado->setEnabled(current);
    m_mapWidget->setEnabled(current);
}

QLabel* SensitivityView::fixedLine(const QString& name) const {
    const QString objectName = QStringLiteral("lblFlip") + name;
    for (QLabel* label : m_lines) {
        if (label->objectName() == objectName)
            return label;
    }
    return nullptr;
}

QString SensitivityView::sentence(FlipInput input) const {
    return fixedLine(QLatin1String(inputKey(input)))->text();
}

void SensitivityView::showMoreFlips(const std::vector<FlipLine>& lines) {
    bool same = m_moreFlips.size() == lines.size();
    for (std::size_t i = 0; same && i < lines.size(); ++i)
        same = m_moreFlips[i]->objectName() == QStringLiteral("lblFlip") + lines[i].Name;
    if (!same) {
        for (QLabel* label : m_moreFlips)
            delete label;
        m_moreFlips.clear();
        for (const FlipLine& line : lines) {
            QLabel* label = sentenceLabel(QStringLiteral("lblFlip") + line.Name, this);
            m_moreFlipsLayout->addWidget(label);
            m_moreFlips.push_back(label);
        }
    }
    for (std::size_t i = 0; i < m_moreFlips.size(); ++i)
        m_moreFlips[i]->setText(lines[i].Text);
}

QStringList SensitivityView::moreSentences() const {
    QStringList sentences;
    for (const QLabel* label : m_moreFlips)
        sentences << label->text();
    return sentences;
}

QString SensitivityView::minimumYearsText() const {
    return fixedLine(QLatin1String(MinimumYearsLine))->text();
}

QString SensitivityView::statusText() const {
    return m_status->text();
}

} // namespace hw
