// recalculate(): the fields are read and the results written stage by stage, so that a comparison
// that fails part-way leaves on screen exactly what it produced before the failure.

#include "MainWindow.h"

#include "NumericField.h"
#include "TextToNumber.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>

namespace hw {

namespace {

// A field's value as the comparison reads it. A text that is no number, or a value outside the
// field's range, reads as 0: the field will not keep such a value, so the comparison does not
// run on it either.
double inputOf(const NumericField* field) {
    return field->validity() == NumericField::Validity::Valid ? field->asFloat() : 0.0;
}

int32_t wholeInputOf(const NumericField* field) {
    return field->validity() == NumericField::Validity::Valid ? field->asInteger() : 0;
}

} // namespace

void MainWindow::recalculate() {
    RentBuyComparison comparison;
    // Tells a listener when this run stops early, whatever stopped it.
    struct FailureNotice {
        MainWindow* window;
        bool completed = false;
        ~FailureNotice() {
            window->m_lastComparisonFailed = !completed;
            if (!completed)
                emit window->comparisonFailed();
        }
    } notice{this};

    const double borrowed = comparison.financePurchase(
        inputOf(m_ui.edtCurrentRent), inputOf(m_ui.edtAnnualRentIncreasePercent),
        inputOf(m_ui.edtPurchasePrice), inputOf(m_ui.edtDownpaymentPercent));
    m_ui.edtAmountBorrowed->setAsFloat(borrowed);

    const double payment = comparison.computeMonthlyPayment(wholeInputOf(m_ui.edtTermYears),
                                                            inputOf(m_ui.edtInterestRate));
    m_ui.edtMonthlyPayment->setAsFloat(payment);

    // The tax rate's text is converted last, with the user's decimal separator.
    const int32_t yearsUntilSell = wholeInputOf(m_ui.edtYearsUntilSell);
    const double appreciation = inputOf(m_ui.edtAppreciationRate);
    const double propertyTax = inputOf(m_ui.edtPropertyTaxRate);
    const double insurance = inputOf(m_ui.edtAnnualHomeownersInsurance);
    const double incomeTax = incomeTaxRate();
    comparison.setHoldingPeriod(yearsUntilSell, appreciation, propertyTax, insurance, incomeTax);
    // The engine gives the years and the verdict; the words are the window's, to be translated.
    m_ui.lblInformation->setText(tr("Comparison of Renting vs. Buying After %1 Years")
                                     .arg(comparison.results().YearsCompared));

    const RentBuyResults& r = comparison.compareCosts();
    m_ui.edtTotalExpendituresBUYING->setAsFloat(r.TotalExpendituresBUYING);
    m_ui.edtAppreciatedValue->setAsFloat(r.AppreciatedValue);
    m_ui.edtRemainingBalance->setAsFloat(r.RemainingBalance);
    m_ui.edtTotalEquity->setAsFloat(r.TotalEquity);
    m_ui.edtTaxSavings->setAsFloat(r.TaxSavings);
    m_ui.edtAveragePaymentBuy->setAsFloat(r.AveragePaymentBuy);
    m_ui.edtTotalPaidBuy->setAsFloat(r.TotalPaidBuy);
    m_ui.edtAveragePaymentRent->setAsFloat(r.AveragePaymentRent);
    m_ui.edtTotalPaidRent->setAsFloat(r.TotalPaidRent);
    m_ui.edtTotalSavings->setAsFloat(r.TotalSavings);

    // A toss-up keeps the sentence of the last comparison that had a verdict.
    switch (r.Verdict) {
    case RentBuyVerdict::BuyingSaves:
        m_ui.lblResults->setText(tr("Total Saved by BUYING"));
        m_ui.lblSummary->setText(tr("Summary:  In this scenario, BUYING saves you money."));
        break;
    case RentBuyVerdict::RentingSaves:
        m_ui.lblResults->setText(tr("Total Saved by RENTING"));
        m_ui.lblSummary->setText(tr("Summary:  In this scenario, RENTING saves you money."));
        break;
    case RentBuyVerdict::TossUp:
        m_ui.lblResults->setText(tr("The benefits are toss up!"));
        break;
    }

    rememberInputs();
    notice.completed = true;
    emit comparisonCompleted(comparison.inputs(), r);
}

double MainWindow::incomeTaxRate() const {
    const QString decimalPoint = QLocale().decimalPoint();
    return textToFloat(m_ui.cbTaxRate->currentText().toUtf8().toStdString(),
                       decimalPoint.isEmpty() ? '.' : decimalPoint.at(0).toLatin1());
}

void MainWindow::rememberInputs() {
    readInputs(m_savedInputs, true);
}

} // namespace hw
