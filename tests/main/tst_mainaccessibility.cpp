// What a screen reader is told about the main window: every field and button by name, result
// fields as read-only with their value, and the verdict lines when a comparison changes them.

#include "MainFixture.h"

#include <QAccessible>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Queries Qt's accessibility interfaces of the main window's widgets and compares the names,
// roles, states, values and descriptions they give with the expected texts. Each test gets its own
// started window, which is never shown, and finds widgets by object name. Tests of changing texts
// set input fields and then call `recalculate()` before they read anything. A widget without an
// interface ends the whole program through `qFatal`, so callers use the returned pointer without a
// null check.
QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

} // namespace

class TestMainAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void names_data();
    void names();
    void fieldRoles_data();
    void fieldRoles();
    void descriptions_data();
    void descriptions();
    void captionRenamesItsField();
    void verdictLinesReadAsTheyShow();

private:
    std::unique_ptr<MainFixture> m_fixture;
    // Comes from the fixture and is never deleted here; `cleanup()` clears it before the fixture
    // goes, so it does not dangle between tests.
    hw::MainWindow* m_window = nullptr;
};

void TestMainAccessibility::init() {
    m_fixture = std::make_unique<MainFixture>();
    m_fixture->writeIni("[GeneralValues]\nRun=1\n");
    m_window = m_fixture->start();
}

void TestMainAccessibility::cleanup() {
    m_window = nullptr;
    m_fixture.reset();
}

void TestMainAccessibility::names_data() {
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    // Names are compared in full, so units such as "(%)" and the "&" in "(P&I)" belong to the
    // expected text. `edtTotalSavings` is not listed because its name follows a caption that
    // comparisons rewrite; `captionRenamesItsField()` covers it.
    const char* rows[][2] = {
        {"edtCurrentRent", "Current Rent"},
        {"edtAnnualRentIncreasePercent", "Annual Rent Increase (%)"},
        {"edtPurchasePrice", "Purchase Price of Home"},
        {"edtDownpaymentPercent", "Down Payment Percentage (%)"},
        {"edtAmountBorrowed", "Amount Borrowed"},
        {"edtTermYears", "Term of Mortgage Loan in Years"},
        {"edtInterestRate", "Interest Rate on Mortgage (%)"},
        {"edtMonthlyPayment", "Your Monthly Payment (P&I)"},
        {"edtYearsUntilSell", "Years You Will Own Before Selling"},
        {"edtAppreciationRate", "Annual Home Appreciation Rate (%)"},
        {"edtPropertyTaxRate", "Annual Property Tax Rate (%)"},
        {"edtAnnualHomeownersInsurance", "Annual Homeowners Insurance"},
        {"edtTotalEquity", "Total Equity"},
        {"edtRemainingBalance", "Remaining Mortgage Balance"},
        {"edtTaxSavings", "Savings"},
        {"edtAveragePaymentBuy", "Average Effective Monthly Cost"},
        {"edtTotalPaidBuy", "Total Effective Cost if BUYING"},
        {"edtAppreciatedValue", "Appreciated Home Value"},
        {"edtAveragePaymentRent", "Average Monthly Rent Payment"},
        {"edtTotalPaidRent", "Total Cost if RENTING"},
        {"edtTotalExpendituresBUYING", "Total Expenditures if BUYING"},
        {"btnReset", "Reset Default Values"},
        {"btnUpdate", "Check for New Version"},
        {"btnHelp", "Help"},
        {"btnAbout", "About"},
        {"btnNetWorth", "Net Worth"},
        {"btnExit", "Exit"},
        {"Page1", "Rent or Buy?"},
        {"imgScreenShot", "Plotmere screenshot"},
        {"statusBar", "Status bar"},
    };
    // The object name doubles as the row's tag, so a failure names the widget, and one row can be
    // run alone by that name.
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void TestMainAccessibility::names() {
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    QCOMPARE(accessible(child(m_window, qPrintable(objectName)))->text(QAccessible::Name), name);
}

void TestMainAccessibility::fieldRoles_data() {
    QTest::addColumn<QString>("objectName");
    // This one flag drives all the expectations that differ: true means read-only set, editable
    // cleared and no interface for editing text; false means the reverse of all three.
    QTest::addColumn<bool>("result");
    QTest::newRow("input, money") << "edtCurrentRent" << false;
    QTest::newRow("input, rate") << "edtInterestRate" << false;
    QTest::newRow("input, years") << "edtYearsUntilSell" << false;
    QTest::newRow("result, left column") << "edtMonthlyPayment" << true;
    QTest::newRow("result, right column") << "edtTotalSavings" << true;
}

// An input is an editable entry; a result reads as read-only, offers no editing, and its value
// is the text it shows.
void TestMainAccessibility::fieldRoles() {
    QFETCH(QString, objectName);
    QFETCH(bool, result);
    hw::NumericField* f = field(m_window, qPrintable(objectName));
    QAccessibleInterface* iface = accessible(f);
    // The role is the same for inputs and results; only the states and the interfaces on offer set
    // them apart.
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(bool(iface->state().readOnly), result);
    QCOMPARE(bool(iface->state().editable), !result);
    QCOMPARE(iface->editableTextInterface() == nullptr, result);
    // Without this check, a field with no text would pass the value comparisons below, as two
    // empty strings are equal.
    QVERIFY(!f->text().isEmpty());
    QCOMPARE(iface->text(QAccessible::Value), f->text());
    QVERIFY(iface->textInterface());
    // Reads the whole range from 0 to the character count, so both the count and the content must
    // agree with the field.
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), f->text());
    // Result fields still take a click and typing, as the classic window's do.
    QVERIFY(!f->isReadOnly());
}

void TestMainAccessibility::descriptions_data() {
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("description");
    QTest::newRow("result field")
        << "edtTotalEquity"
        << "This is the equity you will own at the time you plan to sell.";
    // The description keeps the trailing dots, while the same button's name in `names_data()` has
    // none, so the two texts must stay separate.
    QTest::newRow("toolbar button") << "btnReset"
                                    << "Reset Default Values ...";
    QTest::newRow("tax rate") << "cbTaxRate"
                              << "Your federal income-tax rate in percent";
}

void TestMainAccessibility::descriptions() {
    QFETCH(QString, objectName);
    QFETCH(QString, description);
    QCOMPARE(accessible(child(m_window, qPrintable(objectName)))->text(QAccessible::Description),
             description);
}

// The savings field is named after the caption that each comparison writes.
void TestMainAccessibility::captionRenamesItsField() {
    // A rent of 300 is low enough for renting to win with the starting values of the other fields,
    // which fixes the caption expected below.
    field(m_window, "edtCurrentRent")->setAsFloat(300);
    // The test asks for the comparison itself, since setting the value from code is not the user
    // leaving the field.
    m_window->recalculate();
    const QString caption = child<QLabel>(m_window, "lblResults")->text();
    QCOMPARE(caption, QStringLiteral("Total Saved by RENTING"));
    // Compared with the caption read from the label, so the field's name must have followed the
    // text the comparison wrote.
    QCOMPARE(accessible(field(m_window, "edtTotalSavings"))->text(QAccessible::Name), caption);
}

// The verdict lines read as they show, so that the name change Qt reports for a label when its
// text changes carries the new verdict to screen readers.
void TestMainAccessibility::verdictLinesReadAsTheyShow() {
    field(m_window, "edtCurrentRent")->setAsFloat(300);
    m_window->recalculate();
    // Kept as the verdict for the low rent. Raising the rent tenfold to 3000 and owning for 12
    // years must give a different one, or the checks below would say nothing about a change.
    const QString renting = child<QLabel>(m_window, "lblSummary")->text();
    field(m_window, "edtCurrentRent")->setAsFloat(3000);
    field(m_window, "edtYearsUntilSell")->setAsInteger(12);
    m_window->recalculate();
    QVERIFY(child<QLabel>(m_window, "lblSummary")->text() != renting);
    // The years just entered must appear in the text, which shows that this line too was rewritten
    // by the second comparison.
    QVERIFY(child<QLabel>(m_window, "lblInformation")->text().contains(QLatin1String("12 Years")));
    for (const char* label : {"lblSummary", "lblResults", "lblInformation"}) {
        QLabel* shown = child<QLabel>(m_window, label);
        // Qt prefers an explicitly set accessible name to a label's text. A name set here would
        // hide later verdicts, so it has to stay empty; the label's object name is the failure
        // message.
        QVERIFY2(shown->accessibleName().isEmpty(), label);
        QCOMPARE(accessible(shown)->text(QAccessible::Name), shown->text());
    }
}

QTEST_MAIN(TestMainAccessibility)
#include "tst_mainaccessibility.moc"
