/*
 * Shows the renter's and the owner's returns of one year in a two-column table, with a second page
 * that holds a sentence when there is nothing to tabulate. setFigures() works out the returns of
 * the whole horizon at once and fills the year box; from then on a change of year only runs
 * showYear(), which rewrites the caption and the cells from the stored returns. The year box and
 * the returns must stay in step, since the box's index is the index into them. Whatever yields no
 * returns ends on the notice page.
 */
#include "TaxesView.h"

#include "Accessibility.h"
#include "ChartStyle.h"
#include "MathErrors.h"
#include "NetWorthSentences.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace hw {

namespace {

// Indexed by Line, so the order here must be that of the enum: a title moved on its own would
// label another line's figures. The macro only marks the strings for translation; tr() looks them
// up when they are used.
const std::array<const char*, TaxesView::LineCount> lineTitles = {
    QT_TRANSLATE_NOOP("hw::TaxesView", "Income"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "State and local taxes paid"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "SALT cap"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "SALT deducted"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "Mortgage interest paid"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "Mortgage interest deductible"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "Mortgage insurance (PMI) paid"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "PMI deducted"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "Other deductions"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "Itemized deductions"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "Standard deduction"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "Deduction taken"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "Taxable income"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "Income tax"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "Marginal rate"),
    QT_TRANSLATE_NOOP("hw::TaxesView", "Tax saving of owning (renter's tax less owner's)"),
};

QString filingStatusText(FilingStatus status) {
    switch (status) {
    case FilingStatus::Single:
        return TaxesView::tr("single");
    case FilingStatus::MarriedJointly:
        return TaxesView::tr("married filing jointly");
    case FilingStatus::MarriedSeparately:
        return TaxesView::tr("married filing separately");
    case FilingStatus::HeadOfHousehold:
        return TaxesView::tr("head of household");
    }
    // Reached only by a value outside the enumerators; the caption then has nothing after "filed".
    return QString();
}

} // namespace

TaxesView::TaxesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlNetWorthTaxes"));

    m_year = new QComboBox(this);
    m_year->setObjectName(QStringLiteral("cboTaxesYear"));
    m_year->setAccessibleName(tr("Tax year"));
    // On Linux a combo box's own name is its text; its list carries the name.
    if (QAbstractItemView* list = m_year->view())
        list->setAccessibleName(tr("Tax year"));
    m_year->setToolTip(tr("The year of the comparison whose returns are shown"));
    // No access key of its own: the window's letters are all taken, and the tab's key leads here.
    auto* yearLabel = new QLabel(tr("Tax year:"), this);
    yearLabel->setObjectName(QStringLiteral("lblTaxesYear"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("lblTaxesCaption"));
    m_caption->setWordWrap(true);
    m_caption->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The columns stand in the order of Household, which lets showYear() and text() use its values
    // as column numbers.
    m_table = new QTableWidget(LineCount, 2, this);
    m_table->setObjectName(QStringLiteral("tblTaxes"));
    m_table->setAccessibleName(tr("The renter's and the owner's returns"));
    m_table->setHorizontalHeaderLabels({tr("Renter"), tr("Owner")});
    QStringList titles;
    for (const char* title : lineTitles)
        titles << tr(title);
    m_table->setVerticalHeaderLabels(titles);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The saving is one figure for both households, so its row is a single cell across the two
    // columns and its item lives in column 0.
    m_table->setSpan(TaxSaving, 0, 1, 2);

    auto* returnsPage = new QWidget(this);
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(yearLabel);
    chooser->addWidget(m_year);
    chooser->addWidget(m_caption, 1);
    auto* returnsLayout = new QVBoxLayout(returnsPage);
    returnsLayout->setContentsMargins(0, 0, 0, 0);
    returnsLayout->addLayout(chooser);
    returnsLayout->addWidget(m_table, 1);

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("lblTaxesNotice"));
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(returnsPage);
    m_pages->addWidget(m_notice);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // Covers a year picked by the user as well as one set by chooseYear(). Code that refills the
    // box blocks this signal and calls showYear() itself where it is wanted.
    connect(m_year, &QComboBox::currentIndexChanged, this, [this] { showYear(); });
    // Comes last because it writes to the notice and the pages, which must exist by then.
    clear();
}

void TaxesView::setFigures(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions) {
    // No signal blocker here: emptying a filled box sends its index to -1, and showYear() then
    // wipes the table and the caption behind the notice.
    if (assumptions.TaxModel != TaxModel::Federal) {
        m_returns.clear();
        m_year->clear();
        m_notice->setText(
            tr("The Simple tax model is in use: one rate on the deductions above the standard "
               "deduction. The renter's and the owner's returns appear here with the Federal "
               "tax model."));
        m_pages->setCurrentWidget(m_notice);
        return;
    }
    try {
        // If this throws, the assignment does not happen and the old returns would still be held,
        // so both handlers drop them through clear().
        m_returns = netWorthReturns(inputs, assumptions);
    } catch (const std::invalid_argument&) {
        clear();
        return;
    } catch (const EMathError&) {
        clear();
        return;
    }
    // Read before the box is emptied, while it still has the user's choice. On a first fill the
    // box has no current item, index -1, which makes this 0.
    const int chosen = chosenYear();
    // Emptying the box and adding the first item both change its index; unblocked, each would
    // redraw the table from a box that is not yet full.
    const QSignalBlocker blocker(m_year);
    m_year->clear();
    for (const NetWorthReturns& r : m_returns)
        m_year->addItem(tr("%1 (year %2)").arg(r.Table.Year).arg(r.Year));
    // Keeps the chosen year within the new horizon: year 12 of a horizon cut to 10 becomes year
    // 10, index 9, and 0 from a first fill becomes year 1. The test for empty is needed because
    // std::clamp requires its upper bound not to be below the lower.
    if (!m_returns.empty())
        m_year->setCurrentIndex(std::clamp(chosen, 1, int(m_returns.size())) - 1);
    m_pages->setCurrentIndex(0);
    // Called directly since the blocker is still in force, and because the figures may have
    // changed though the year has not.
    showYear();
}

void TaxesView::clear() {
    m_returns.clear();
    const QSignalBlocker blocker(m_year);
    m_year->clear();
    m_notice->setText(tr("The returns appear here once there are net-worth figures."));
    m_pages->setCurrentWidget(m_notice);
}

int TaxesView::chosenYear() const {
    // Years count from 1 and the box from 0; a box without a current item gives -1 + 1 = 0, the
    // same answer as no returns.
    return m_returns.empty() ? 0 : m_year->currentIndex() + 1;
}

void TaxesView::chooseYear(int year) {
    // A year outside the horizon is ignored and the present choice stays. Otherwise the box's own
    // signal brings the table up to date.
    if (year >= 1 && year <= int(m_returns.size()))
        m_year->setCurrentIndex(year - 1);
}

QString TaxesView::text(Line line, Household household) const {
    // The condition serves as the column number: 1 for the owner, 0 for the renter, and 0 for
    // either household on the merged saving row. A cell not filled yet has no item and reads as an
    // empty string.
    const QTableWidgetItem* item = m_table->item(line, household == Owner && line != TaxSaving);
    return item ? item->text() : QString();
}

QString TaxesView::lineTitle(Line line) {
    return tr(lineTitles[size_t(line)]);
}

bool TaxesView::showsSimpleNotice() const {
    // Goes by the page in front; noticeText() tells which sentence stands on it.
    return m_pages->currentWidget() == m_notice;
}

QString TaxesView::noticeText() const {
    return m_notice->text();
}

void TaxesView::showYear() {
    const int year = chosenYear();
    if (year == 0) {
        m_table->clearContents();
        m_caption->clear();
        return;
    }
    const NetWorthReturns& r = m_returns[size_t(year - 1)];
    const QLocale locale;
    QString caption = tr("Year %1 of %2, filed %3.")
                          .arg(r.Year)
                          .arg(m_returns.size())
                          .arg(filingStatusText(r.Table.Status));
    // A year with a table of its own is named plainly. Any other year names the table it was
    // derived from and the rise applied: an IndexFactor of 1.05 gives (1.05 - 1) * 100, a rise of
    // 5 percent.
    if (r.Table.TableYear == r.Table.Year)
        caption +=
            QLatin1Char(' ') + tr("Brackets and deductions of the %1 table.").arg(r.Table.Year);
    else
        caption +=
            QLatin1Char(' ') + tr("Brackets and deductions of the %1 table, raised by %2.")
                                   .arg(r.Table.TableYear)
                                   .arg(chart::percent((r.Table.IndexFactor - 1) * 100, locale, 2));
    if (r.RentalIncome != 0)
        caption +=
            QLatin1Char(' ') +
            tr("The owner's taxable income includes %1 of rent collected, less its "
               "management fees; the state takes %2 of it too.")
                .arg(formatMoney(r.RentalIncome, locale), formatMoney(r.StateTaxOnRent, locale));
    m_caption->setText(caption);
    Accessibility::describe(m_table, caption);

    // The table owns the items and deletes the one a new item replaces, so redrawing a year leaks
    // nothing.
    const auto cell = [this](int line, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(line, column, item);
    };
    const auto money = [&locale](double v) { return formatMoney(v, locale); };
    // Same order as Household, so that index c is both the household and its column.
    const std::array<const HouseholdTaxReturn*, 2> households = {&r.Renter, &r.Owner};
    for (int c = 0; c < 2; ++c) {
        const HouseholdTaxReturn& h = *households[size_t(c)];
        const bool owner = c == Owner;
        const QString none = tr("none");
        cell(Income, c, money(h.Income));
        cell(StateAndLocalTaxes, c, money(h.StateAndLocalTaxes));
        cell(SaltCap, c, money(h.SaltCap));
        cell(SaltDeducted, c, money(h.SaltDeducted));
        // The renter has no mortgage, so these four lines read "none" rather than a zero amount.
        cell(MortgageInterest, c, owner ? money(h.MortgageInterest) : none);
        cell(DeductibleInterest, c, owner ? money(h.DeductibleInterest) : none);
        cell(PMI, c, owner ? money(h.PMI) : none);
        cell(DeductiblePMI, c, owner ? money(h.DeductiblePMI) : none);
        cell(OtherDeductions, c, money(h.OtherDeductions));
        cell(Itemized, c, money(h.Itemized));
        cell(StandardDeduction, c, money(h.StandardDeduction));
        // The word in brackets comes from the return's own Itemizes flag, not from comparing the
        // two deductions again.
        cell(DeductionTaken, c,
             (h.Itemizes ? tr("%1 (itemized)") : tr("%1 (standard)")).arg(money(h.Deduction)));
        cell(TaxableIncome, c, money(h.TaxableIncome));
        cell(IncomeTax, c, money(h.Tax));
        // The rate is already in percent: 22 shows as "22 %", without decimals.
        cell(MarginalRate, c, tr("%1 %").arg(locale.toString(h.MarginalRate, 'f', 0)));
    }
    auto* saving = new QTableWidgetItem(money(r.TaxSavings));
    saving->setTextAlignment(Qt::AlignCenter);
    QFont bold = saving->font();
    bold.setBold(true);
    saving->setFont(bold);
    // Only column 0 is set, the one the merged cell shows and text() reads.
    m_table->setItem(TaxSaving, 0, saving);
}

} // namespace hw
