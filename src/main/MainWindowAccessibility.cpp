// What screen readers hear of the main window: every field named by its label, result fields
// announced as read-only, toolbar buttons named by their hints. Applied once the controls exist,
// so the layout itself stays as the window's geometry needs it.

#include "MainWindow.h"

#include "Accessibility.h"
#include "NumericField.h"
#include "NumericFieldAccessible.h"
#include "StatusBar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace hw {

void MainWindow::applyAccessibility() {
    // Field, its label, and whether it shows a result.
    struct Field {
        NumericField* field;
        const char* label;
        bool result;
    };
    const Field fields[] = {
        {m_ui.edtCurrentRent, "Label1", false},
        {m_ui.edtAnnualRentIncreasePercent, "Label21", false},
        {m_ui.edtPurchasePrice, "Label2", false},
        {m_ui.edtDownpaymentPercent, "Label3", false},
        {m_ui.edtAmountBorrowed, "Label4", true},
        {m_ui.edtTermYears, "Label5", false},
        {m_ui.edtInterestRate, "Label6", false},
        {m_ui.edtMonthlyPayment, "Label10", true},
        {m_ui.edtYearsUntilSell, "Label11", false},
        {m_ui.edtAppreciationRate, "Label9", false},
        {m_ui.edtPropertyTaxRate, "Label8", false},
        {m_ui.edtAnnualHomeownersInsurance, "Label23", false},
        {m_ui.edtTotalEquity, "Label14", true},
        {m_ui.edtRemainingBalance, "Label7", true},
        {m_ui.edtTaxSavings, "Label12", true},
        {m_ui.edtAveragePaymentBuy, "Label16", true},
        {m_ui.edtTotalPaidBuy, "Label17", true},
        {m_ui.edtTotalSavings, "lblResults", true},
        {m_ui.edtAppreciatedValue, "Label13", true},
        {m_ui.edtAveragePaymentRent, "Label20", true},
        {m_ui.edtTotalPaidRent, "Label18", true},
        {m_ui.edtTotalExpendituresBUYING, "Label19", true},
    };
    for (const Field& f : fields) {
        auto* label = m_ui.Page1->findChild<QLabel*>(QLatin1String(f.label));
        if (label->buddy() == f.field) {
            // Already the field's label, which names it.
        } else if (label->text().contains(QLatin1Char('&'))) {
            // Without a buddy the ampersand ("P&I") shows as it is; a buddy would turn it into
            // an access key.
            f.field->setAccessibleName(label->text());
        } else {
            // The name follows the label, also when a comparison rewrites the caption.
            label->setBuddy(f.field);
        }
        // The explanation that the label shows as its popup hint.
        f.field->setAccessibleDescription(label->toolTip());
        NumericFieldAccessible::setResultField(f.field, f.result);
    }

    auto* taxLabel = m_ui.Page1->findChild<QLabel*>(QStringLiteral("Label15"));
    taxLabel->setBuddy(m_ui.cbTaxRate);
    const QString taxName = Accessibility::nameFromCaption(taxLabel->text());
    // On Linux a combo box's own name is its text; its parts carry the label.
    m_ui.cbTaxRate->setAccessibleName(taxName);
    m_ui.cbTaxRate->setAccessibleDescription(tr("Your federal income-tax rate in percent"));
    if (QLineEdit* edit = m_ui.cbTaxRate->lineEdit())
        edit->setAccessibleName(taxName);
    if (QAbstractItemView* list = m_ui.cbTaxRate->view())
        list->setAccessibleName(taxName);

    // Toolbar buttons show only a picture: their hint names them.
    for (QToolButton* button : {m_ui.btnReset, m_ui.btnUpdate, m_ui.btnHelp, m_ui.btnAbout,
                                m_ui.btnNetWorth, m_ui.btnExit}) {
        QString hint = button->statusTip().trimmed();
        QString name = hint;
        if (name.endsWith(QLatin1String("...")))
            name = name.chopped(3).trimmed();
        button->setAccessibleName(name);
        button->setAccessibleDescription(hint);
    }

    for (int i = 0; i < m_ui.nbkMain->count(); ++i)
        m_ui.nbkMain->widget(i)->setAccessibleName(m_ui.nbkMain->tabText(i));
    m_ui.nbkMain->setAccessibleName(QStringLiteral("Pages"));
    m_ui.pnlTop->setAccessibleName(QStringLiteral("Toolbar"));
    m_ui.statusBar->setAccessibleName(tr("Status bar"));
    if (auto* screenshot = m_ui.Page2->findChild<QWidget*>(QStringLiteral("imgScreenShot"))) {
        screenshot->setAccessibleName(tr("Plotmere screenshot"));
        screenshot->setAccessibleDescription(screenshot->toolTip());
    }
}

} // namespace hw
