/*
 * Checks that the taxes view shows the same tax figures as the net-worth engine. The tests hand
 * inputs and assumptions to a view through setFigures, pick a year where it matters, and read
 * cells back by line and column. Most expected values come from a separate netWorthYears call on
 * the same inputs, put through the same money format, so those cells are compared as the texts a
 * user reads. The view counts years from 1 while the engine's rows start at index 0, hence the
 * year - 1 when indexing.
 */
#include "NetWorthSentences.h"
#include "TaxesView.h"

#include <QLabel>
#include <QTest>

using namespace hw;

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test: it
// fills the table, and the slot of the same name without the ending runs once for each row.
class TestTaxesView : public QObject {
    Q_OBJECT
private slots:
    void linesAreTheEnginesFigures_data();
    void linesAreTheEnginesFigures();
    void chosenYearSurvivesARecompute();
    void simpleModelShowsTheSentence();
    void indexedTablesSayByHowMuch_data();
    void indexedTablesSayByHowMuch();
    void rentCollectedIsOnTheOwnersReturn();
};

namespace {

// The first tax year is pinned to 2025 because the PMI checks depend on the calendar year, and the
// 2500 of other deductions is expected again as a literal in linesAreTheEnginesFigures.
NetWorthAssumptions federal(FilingStatus status, double income) {
    NetWorthAssumptions a;
    a.TaxModel = TaxModel::Federal;
    a.FilingStatus = status;
    a.HouseholdIncome = income;
    a.FirstTaxYear = 2025;
    a.OtherDeductions = 2500;
    return a;
}

// A default-constructed QLocale is the one last given to QLocale::setDefault, so the expected text
// follows whatever locale is in force when this is called.
QString money(double value) {
    return formatMoney(value, QLocale());
}

} // namespace

void TestTaxesView::linesAreTheEnginesFigures_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("income");
    QTest::addColumn<int>("year");
    QTest::newRow("joint, first year") << int(FilingStatus::MarriedJointly) << 120000.0 << 1;
    // With 2025 as the first year, year 2 is tax year 2026, the first in which PMI counts.
    QTest::newRow("joint, PMI deductible") << int(FilingStatus::MarriedJointly) << 95000.0 << 2;
    QTest::newRow("single, SALT phase-down") << int(FilingStatus::Single) << 650000.0 << 3;
    // Year 0 stands for the last year. The test replaces it with the number of rows, which is
    // known only once the engine has run.
    QTest::newRow("separately, last year") << int(FilingStatus::MarriedSeparately) << 80000.0 << 0;
}

// Every line of the chosen year is the engine's: the yearly row's tax columns and the saving.
void TestTaxesView::linesAreTheEnginesFigures() {
    QFETCH(int, status);
    QFETCH(double, income);
    QFETCH(int, year);
    RentBuyInputs in = resetInputs();
    in.DownPaymentPercentage = 10; // so that there is mortgage insurance
    const NetWorthAssumptions a = federal(FilingStatus(status), income);
    const std::vector<NetWorthYear> rows = netWorthYears(in, a);
    if (year == 0)
        year = int(rows.size());

    TaxesView view;
    view.setFigures(in, a);
    QVERIFY(!view.showsSimpleNotice());
    // QCOMPARE leaves the test when it fails, so a view with too few returns stops here, before
    // returns() is indexed below.
    QCOMPARE(view.returns().size(), rows.size());
    view.chooseYear(year);
    QCOMPARE(view.chosenYear(), year);
    const NetWorthYear& row = rows[size_t(year - 1)];
    const NetWorthReturns& r = view.returns()[size_t(year - 1)];
    // These compare the numbers behind the cells; the texts of the cells follow further down.
    QCOMPARE(r.Table.Year, row.TaxYear);
    QCOMPARE(r.Renter.Deduction, row.RenterDeduction);
    QCOMPARE(r.Owner.Deduction, row.OwnerDeduction);
    QCOMPARE(r.Renter.Itemizes, row.RenterItemizes);
    QCOMPARE(r.Owner.Itemizes, row.OwnerItemizes);
    QCOMPARE(r.Owner.MortgageInterest, row.InterestPaid);

    using V = TaxesView;
    QCOMPARE(view.text(V::SaltDeducted, V::Renter), money(row.RenterSALT));
    QCOMPARE(view.text(V::SaltDeducted, V::Owner), money(row.OwnerSALT));
    QCOMPARE(view.text(V::DeductibleInterest, V::Owner), money(row.DeductibleInterest));
    QCOMPARE(view.text(V::TaxableIncome, V::Renter), money(row.RenterTaxableIncome));
    QCOMPARE(view.text(V::TaxableIncome, V::Owner), money(row.OwnerTaxableIncome));
    QCOMPARE(view.text(V::IncomeTax, V::Renter), money(row.RenterIncomeTax));
    QCOMPARE(view.text(V::IncomeTax, V::Owner), money(row.OwnerIncomeTax));
    QCOMPARE(view.text(V::TaxSaving, V::Owner), money(row.TaxSavings));
    // This cell holds an amount and then a word in brackets, so its start and its end are checked
    // separately.
    QVERIFY(view.text(V::DeductionTaken, V::Owner).startsWith(money(row.OwnerDeduction)));
    QVERIFY(view.text(V::DeductionTaken, V::Owner)
                .endsWith(row.OwnerItemizes ? QStringLiteral("(itemized)")
                                            : QStringLiteral("(standard)")));
    // The income and the state tax are the household's own, the same on both returns.
    const double expectedIncome = income * std::pow(1.0 + a.IncomeGrowth / 100.0, year - 1);
    QCOMPARE(view.text(V::Income, V::Renter), money(expectedIncome));
    QCOMPARE(view.text(V::Income, V::Owner), money(expectedIncome));
    QCOMPARE(view.text(V::StateAndLocalTaxes, V::Renter),
             money(expectedIncome * a.StateIncomeTaxRate / 100.0));
    // Only the owner pays property tax, so it is added here and not to the renter's figure above.
    QCOMPARE(view.text(V::StateAndLocalTaxes, V::Owner),
             money(expectedIncome * a.StateIncomeTaxRate / 100.0 + row.PropertyTax));
    QCOMPARE(view.text(V::OtherDeductions, V::Owner), money(2500));
    // The renter has no mortgage, and the cell says so in a word instead of showing a zero amount.
    QCOMPARE(view.text(V::MortgageInterest, V::Renter), QStringLiteral("none"));
    // PMI is deducted only from 2026 on.
    if (row.TaxYear < 2026)
        QCOMPARE(r.Owner.DeductiblePMI, 0.0);
    // The whole premium is expected only up to the income where the phase-out starts, and only in
    // a year that still has a premium.
    if (row.TaxYear >= 2026 && r.Owner.Income <= r.Table.PmiPhaseOutStart && r.Owner.PMI > 0)
        QCOMPARE(r.Owner.DeductiblePMI, r.Owner.PMI);
}

// The tax is checked as well as the year: a view that kept year 3 but went on showing the figures
// for an income of 120000 would fail.
void TestTaxesView::chosenYearSurvivesARecompute() {
    const RentBuyInputs in = resetInputs();
    NetWorthAssumptions a = federal(FilingStatus::MarriedJointly, 120000);
    TaxesView view;
    view.setFigures(in, a);
    view.chooseYear(3);
    a.HouseholdIncome = 200000;
    view.setFigures(in, a);
    QCOMPARE(view.chosenYear(), 3);
    QCOMPARE(view.text(TaxesView::IncomeTax, TaxesView::Owner),
             money(netWorthYears(in, a)[2].OwnerIncomeTax));
}

// Federal figures go in first, so the empty returns and the chosen year 0 show that switching
// models drops what was there before.
void TestTaxesView::simpleModelShowsTheSentence() {
    const RentBuyInputs in = resetInputs();
    TaxesView view;
    view.setFigures(in, federal(FilingStatus::Single, 120000));
    QVERIFY(!view.showsSimpleNotice());
    NetWorthAssumptions simple;
    simple.TaxModel = TaxModel::Simple;
    view.setFigures(in, simple);
    QVERIFY(view.showsSimpleNotice());
    QVERIFY(view.returns().empty());
    QCOMPARE(view.chosenYear(), 0);
    QVERIFY(view.noticeText().contains(QStringLiteral("Simple")));
    QVERIFY(view.noticeText().contains(QStringLiteral("Federal")));
}

void TestTaxesView::indexedTablesSayByHowMuch_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("ending");
    QTest::newRow("a published table") << 1 << "Brackets and deductions of the 2027 table.";
    // Percentages as the window writes them elsewhere: no trailing zeros, a blank before "%".
    QTest::newRow("one year on") << 2
                                 << "Brackets and deductions of the 2027 table, raised by "
                                    "2.5 %.";
    // The raise compounds: 1.025 × 1.025 = 1.050625, so the 5.0625 % is written as 5.06 %.
    QTest::newRow("two years on") << 3
                                  << "Brackets and deductions of the 2027 table, raised by "
                                     "5.06 %.";
}

void TestTaxesView::indexedTablesSayByHowMuch() {
    QFETCH(int, year);
    QFETCH(QString, ending);
    // Set before the view writes its caption, since the endings expect a decimal point. The
    // default stays in force for the tests that run after this one.
    QLocale::setDefault(QLocale::c());
    NetWorthAssumptions a = federal(FilingStatus::MarriedJointly, 120000);
    a.FirstTaxYear = 2027;
    a.TaxIndexation = 2.5;
    TaxesView view;
    view.setFigures(resetInputs(), a);
    view.chooseYear(year);
    const auto* caption = view.findChild<QLabel*>(QStringLiteral("lblTaxesCaption"));
    QVERIFY(caption);
    QVERIFY2(caption->text().endsWith(ending), qPrintable(caption->text()));
}

// Rent collected is taxed on the owner's return as the engine taxes it, and the caption says so.
void TestTaxesView::rentCollectedIsOnTheOwnersReturn() {
    QLocale::setDefault(QLocale::c());
    NetWorthAssumptions a = federal(FilingStatus::MarriedJointly, 120000);
    a.RentalIncome = 700;
    a.Vacancy = 0;
    const RentBuyInputs in = resetInputs();
    const std::vector<NetWorthYear> rows = netWorthYears(in, a);
    TaxesView view;
    view.setFigures(in, a);
    view.chooseYear(2);
    // The expected amounts are read from the engine's second row, not worked out from the 700
    // above.
    const NetWorthYear& row = rows[1];
    using V = TaxesView;
    QCOMPARE(view.text(V::TaxableIncome, V::Owner), money(row.OwnerTaxableIncome));
    QCOMPARE(view.text(V::IncomeTax, V::Owner), money(row.OwnerIncomeTax));
    QCOMPARE(view.text(V::TaxSaving, V::Owner), money(row.TaxSavings));
    QCOMPARE(view.returns()[1].RentalIncome, row.RentalIncome);
    const auto* caption = view.findChild<QLabel*>(QStringLiteral("lblTaxesCaption"));
    QVERIFY(caption);
    QVERIFY2(caption->text().contains(money(row.RentalIncome) + QStringLiteral(" of rent")),
             qPrintable(caption->text()));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it,
// or the test does not link.
QTEST_MAIN(TestTaxesView)
#include "tst_taxesview.moc"
