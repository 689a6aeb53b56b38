#pragma once

// The renter's and the owner's federal returns for one chosen year, side by side and line by
// line, so that a user can set them beside their own return. Under the Simple tax model there
// are no returns and the view says so.

#include "NetWorth.h"
#include "NetWorthReturns.h"
#include "RentBuy.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QStackedWidget;
class QTableWidget;

namespace hw {

class TaxesView : public QWidget {
    Q_OBJECT
public:
    // The lines of the table, top to bottom.
    enum Line {
        Income,
        StateAndLocalTaxes,
        SaltCap,
        SaltDeducted,
        MortgageInterest,
        DeductibleInterest,
        PMI,
        DeductiblePMI,
        OtherDeductions,
        Itemized,
        StandardDeduction,
        DeductionTaken,
        TaxableIncome,
        IncomeTax,
        MarginalRate,
        TaxSaving,
        LineCount
    };
    enum Household { Renter, Owner };

    explicit TaxesView(QWidget* parent = nullptr);

    // The returns of the figures shown; the chosen year stays as far as the horizon allows.
    // Inputs that give no figures leave the view empty.
    void setFigures(const hw::RentBuyInputs& inputs, const hw::NetWorthAssumptions& assumptions);
    void clear();

    const std::vector<NetWorthReturns>& returns() const { return m_returns; }
    // 1.., or 0 when there are no returns.
    int chosenYear() const;
    void chooseYear(int year);
    // A cell's text as shown.
    QString text(Line line, Household household) const;
    static QString lineTitle(Line line);
    // Whether the sentence about the one-rate rule shows in place of the returns.
    bool showsSimpleNotice() const;
    QString noticeText() const;

private:
    void showYear();

    QStackedWidget* m_pages = nullptr;
    QComboBox* m_year = nullptr;
    QLabel* m_caption = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_notice = nullptr;
    std::vector<NetWorthReturns> m_returns;
};

} // namespace hw
