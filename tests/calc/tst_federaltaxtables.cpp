/*
 * Checks the tax tables and the dated tax rules as data, before any tax is computed from them. One
 * group of tests compares figures by year and filing status, and another checks the structure:
 * consecutive years, rising brackets, and one rule of each name for a given year. Filing statuses
 * index the arrays directly, so the order of the enumeration is also the order of the values in
 * the rows here. The last test takes status names to text and back.
 */
#include "FederalTaxTables.h"

#include <QTest>

#include <array>
#include <cstring>

using namespace hw;

// The generated tables against the published figures, typed here again from the publications so
// that a slip in the data file or in the step that turns it into C++ shows.
class TestFederalTaxTables : public QObject {
    Q_OBJECT

private slots:
    void publishedFigures_data();
    void publishedFigures();
    void tablesFollowEachOther();
    void everyRuleCoversEveryYearOnce();
    void ruleFigures_data();
    void ruleFigures();
    void filingStatusNames();
};

void TestFederalTaxTables::publishedFigures_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("status");
    // 12, 22, 24, 32, 35, 37 % from; standard; 15 % and 20 % gains from
    QTest::addColumn<QList<double>>("figures");
    // The status is stored as an int, which needs no meta-type registration and later serves as
    // the index into Statuses. The row's name joins the year and the status name, so a failure
    // says which table is wrong.
    const auto row = [](int year, FilingStatus s, QList<double> figures) {
        QTest::addRow("%d %s", year, filingStatusName(s)) << year << int(s) << figures;
    };
    using F = FilingStatus;
    row(2025, F::Single, {11925, 48475, 103350, 197300, 250525, 626350, 15750, 48350, 533400});
    row(2025, F::MarriedJointly,
        {23850, 96950, 206700, 394600, 501050, 751600, 31500, 96700, 600050});
    row(2025, F::MarriedSeparately,
        {11925, 48475, 103350, 197300, 250525, 375800, 15750, 48350, 300000});
    row(2025, F::HeadOfHousehold,
        {17000, 64850, 103350, 197300, 250500, 626350, 23625, 64750, 566700});
    row(2026, F::Single, {12400, 50400, 105700, 201775, 256225, 640600, 16100, 49450, 545500});
    row(2026, F::MarriedJointly,
        {24800, 100800, 211400, 403550, 512450, 768700, 32200, 98900, 613700});
    row(2026, F::MarriedSeparately,
        {12400, 50400, 105700, 201775, 256225, 384350, 16100, 49450, 306850});
    row(2026, F::HeadOfHousehold,
        {17700, 67450, 105700, 201750, 256200, 640600, 24150, 66200, 579600});
    row(2027, F::Single, {12800, 52025, 109125, 208325, 264550, 661375, 16600, 51050, 563200});
    row(2027, F::MarriedJointly,
        {25600, 104050, 218250, 416650, 529100, 793650, 33200, 102100, 633600});
    row(2027, F::MarriedSeparately,
        {12800, 52025, 109125, 208325, 264550, 396825, 16600, 51050, 316800});
    row(2027, F::HeadOfHousehold,
        {18250, 69650, 109100, 208300, 264550, 661350, 24925, 68350, 598400});
}

void TestFederalTaxTables::publishedFigures() {
    QFETCH(int, year);
    QFETCH(int, status);
    QFETCH(QList<double>, figures);
    const auto tables = publishedTaxTables();
    // Stays null when no table has the year; the QVERIFY after the loop then leaves the test
    // before the pointer is used.
    const PublishedTaxTable* table = nullptr;
    for (const PublishedTaxTable& t : tables) {
        if (t.Year == year)
            table = &t;
    }
    QVERIFY(table);
    QVERIFY(std::strlen(table->Source) > 0);
    QCOMPARE(table->Rates, (std::array<double, 7>{10, 12, 22, 24, 32, 35, 37}));
    QCOMPARE(table->GainsRates, (std::array<double, 3>{0, 15, 20}));
    const StatusTable& s = table->Statuses[std::size_t(status)];
    // The first start belongs to the second rate, as the 10 % bracket begins at zero and has no
    // entry: RateStarts[1], 48,475 for Single in 2025, goes with Rates[2], 22 %.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(s.RateStarts[std::size_t(i)], figures[i]);
    QCOMPARE(s.StandardDeduction, figures[6]);
    QCOMPARE(s.GainsMiddleFrom, figures[7]);
    QCOMPARE(s.GainsTopFrom, figures[8]);
}

void TestFederalTaxTables::tablesFollowEachOther() {
    const auto tables = publishedTaxTables();
    // Pins the tables to 2025, 2026 and 2027. Adding a year means changing this count and adding
    // its four rows to publishedFigures_data.
    QCOMPARE(tables.size(), std::size_t(3));
    QCOMPARE(tables.front().Year, 2025);
    for (std::size_t i = 1; i < tables.size(); ++i)
        QCOMPARE(tables[i].Year, tables[i - 1].Year + 1);
    // Brackets rise within every table.
    for (const PublishedTaxTable& t : tables) {
        for (const StatusTable& s : t.Statuses) {
            // The rise must be strict, since two equal starts would leave a bracket with no width.
            for (std::size_t i = 1; i < s.RateStarts.size(); ++i)
                QVERIFY(s.RateStarts[i] > s.RateStarts[i - 1]);
            QVERIFY(s.GainsTopFrom > s.GainsMiddleFrom);
        }
    }
}

// For a rule name and a year there must be exactly one entry. None would leave the year without a
// figure, and two would make the answer depend on the order of the list.
void TestFederalTaxTables::everyRuleCoversEveryYearOnce() {
    for (int n = 0; n < TaxRuleNameCount; ++n) {
        const auto name = static_cast<TaxRuleName>(n);
        for (int32_t year = publishedTaxTables().front().Year; year <= 3200; ++year) {
            int covering = 0;
            for (const TaxRule& r : taxRules()) {
                // Both ends are inclusive and a To of 0 means no end. An entry to 2029 and the
                // next from 2030 therefore meet without a gap or an overlap.
                if (r.Name == name && year >= r.From && (r.To == 0 || year <= r.To))
                    ++covering;
            }
            if (covering != 1)
                QFAIL(qPrintable(
                    QStringLiteral("rule %1 covers %2 %3 times").arg(n).arg(year).arg(covering)));
        }
    }
    // A year before the first rule gives null, not the nearest rule, so callers have to check the
    // pointer.
    QCOMPARE(taxRuleFor(TaxRuleName::NiitRate, 2024), nullptr);
    for (const TaxRule& r : taxRules())
        QVERIFY(std::strlen(r.Source) > 0);
}

void TestFederalTaxTables::ruleFigures_data() {
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("year");
    // Single, MarriedJointly, MarriedSeparately, HeadOfHousehold
    QTest::addColumn<QList<double>>("values");
    using R = TaxRuleName;
    QTest::newRow("SALT cap base 2025")
        << int(R::SaltCapBase) << 2025 << QList<double>{40000, 40000, 20000, 40000};
    // The rule holds the figure before its yearly rise: 500,000 here, although the threshold
    // worked out for 2029 is 520,302.005.
    QTest::newRow("SALT threshold 2029")
        << int(R::SaltCapThreshold) << 2029 << QList<double>{500000, 500000, 250000, 500000};
    // The rules give shares as fractions, 0.30 for 30 %, while the tables give rates in percent,
    // 12 for 12 %. Mixing the two is wrong by a factor of 100.
    QTest::newRow("SALT phase-down")
        << int(R::SaltCapPhaseDown) << 2027 << QList<double>{0.30, 0.30, 0.15, 0.30};
    QTest::newRow("SALT floor") << int(R::SaltCapFloor) << 2026
                                << QList<double>{10000, 10000, 5000, 10000};
    QTest::newRow("SALT cap from 2030")
        << int(R::SaltCapBase) << 2030 << QList<double>{10000, 10000, 5000, 10000};
    // A phase-down of zero keeps the cap level whatever the income, so the threshold no longer
    // matters.
    QTest::newRow("no phase-down from 2030")
        << int(R::SaltCapPhaseDown) << 2045 << QList<double>{0, 0, 0, 0};
    QTest::newRow("debt limit") << int(R::MortgageDebtLimit) << 2025
                                << QList<double>{750000, 750000, 375000, 750000};
    // Used as a switch: 0 for no deduction in that year and 1 from 2026 on.
    QTest::newRow("no PMI deduction in 2025")
        << int(R::PmiDeductible) << 2025 << QList<double>{0, 0, 0, 0};
    QTest::newRow("PMI deduction from 2026")
        << int(R::PmiDeductible) << 2026 << QList<double>{1, 1, 1, 1};
    QTest::newRow("PMI phase-out start")
        << int(R::PmiPhaseOutStart) << 2026 << QList<double>{100000, 100000, 50000, 100000};
    QTest::newRow("PMI phase-out step")
        << int(R::PmiPhaseOutStep) << 2026 << QList<double>{1000, 1000, 500, 1000};
    QTest::newRow("PMI phase-out cut")
        << int(R::PmiPhaseOutCut) << 2027 << QList<double>{0.10, 0.10, 0.10, 0.10};
    QTest::newRow("NIIT rate") << int(R::NiitRate) << 2031
                               << QList<double>{0.038, 0.038, 0.038, 0.038};
    QTest::newRow("NIIT threshold")
        << int(R::NiitThreshold) << 2040 << QList<double>{200000, 250000, 125000, 200000};
    QTest::newRow("home-sale exclusion")
        << int(R::HomeSaleExclusion) << 2025 << QList<double>{250000, 500000, 250000, 250000};
}

void TestFederalTaxTables::ruleFigures() {
    QFETCH(int, rule);
    QFETCH(int, year);
    QFETCH(QList<double>, values);
    const TaxRule* r = taxRuleFor(static_cast<TaxRuleName>(rule), year);
    // Guards the loop below, as taxRuleFor returns null for a year that no rule covers.
    QVERIFY(r);
    for (int i = 0; i < FilingStatusCount; ++i)
        QCOMPARE(r->Values[std::size_t(i)], values[i]);
}

void TestFederalTaxTables::filingStatusNames() {
    for (int i = 0; i < FilingStatusCount; ++i) {
        const auto s = static_cast<FilingStatus>(i);
        // The name must lead back to the same status, so two statuses sharing a name would fail
        // here.
        QCOMPARE(filingStatusFromName(filingStatusName(s)), s);
    }
    // Case is ignored, but the name must be whole: "Married" could begin two statuses and gives no
    // value instead of a guess.
    QCOMPARE(filingStatusFromName("marriedjointly"), FilingStatus::MarriedJointly);
    QCOMPARE(filingStatusFromName("Married"), std::nullopt);
    QCOMPARE(filingStatusFromName(""), std::nullopt);
}

QTEST_APPLESS_MAIN(TestFederalTaxTables)
#include "tst_federaltaxtables.moc"
