#include "Scenario.h"

#include <QTest>

#include <clocale>
#include <limits>

using namespace hw::cli;

class TestScenario : public QObject {
    Q_OBJECT
private slots:
    void missingInputsTakeTheResetValues_data();
    void missingInputsTakeTheResetValues();
    void decimals_data();
    void decimals();
    void decimalPointWhateverTheLocale();
    void counts_data();
    void counts();
    void keysWithoutRegardToCase_data();
    void keysWithoutRegardToCase();
    void moneyToTheCent_data();
    void moneyToTheCent();
    void shortestNumbersReadBack_data();
    void shortestNumbersReadBack();
};

void TestScenario::missingInputsTakeTheResetValues_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("rent") << "CurrentRent"
                          << "750";
    QTest::newRow("rent increase") << "AnnualRentIncrease"
                                   << "2";
    QTest::newRow("price") << "PurchasePrice"
                           << "150000";
    QTest::newRow("down payment") << "DownPaymentPercentage"
                                  << "20";
    QTest::newRow("term") << "TermInYears"
                          << "30";
    QTest::newRow("interest") << "InterestRate"
                              << "7";
    QTest::newRow("years until sale") << "YearsUntilSell"
                                      << "8";
    QTest::newRow("appreciation") << "HomeAppreciationPercentage"
                                  << "1";
    QTest::newRow("property tax") << "PropertyTaxRate"
                                  << "1";
    QTest::newRow("insurance") << "AnnualHomeownersInsurance"
                               << "1500";
    QTest::newRow("tax rate as text") << "IncomeTaxRate"
                                      << "25";
}

void TestScenario::missingInputsTakeTheResetValues() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    const int index = findInputKey(key.toStdString());
    QVERIFY(index >= 0);
    QCOMPARE(QString::fromStdString(inputText(resetScenario(), static_cast<std::size_t>(index))),
             text);
}

void TestScenario::decimals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "750" << true << 750.0;
    QTest::newRow("decimal point") << "7.5" << true << 7.5;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("negative") << "-3.25" << true << -3.25;
    QTest::newRow("plus sign") << "+2" << true << 2.0;
    QTest::newRow("exponent") << "1.5e5" << true << 150000.0;
    QTest::newRow("blanks around") << " \t42 " << true << 42.0;
    QTest::newRow("largest double")
        << "1.7976931348623157e308" << true << std::numeric_limits<double>::max();
    QTest::newRow("decimal comma") << "7,5" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("only blanks") << "  " << false << 0.0;
    QTest::newRow("two signs") << "+-2" << false << 0.0;
    QTest::newRow("lone plus") << "+" << false << 0.0;
    QTest::newRow("trailing letters") << "12abc" << false << 0.0;
    QTest::newRow("beyond a double") << "1e309" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("not a number") << "nan" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::newRow("thousands separator") << "150,000" << false << 0.0;
}

void TestScenario::decimals() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    double v = -1;
    QCOMPARE(parseDecimal(text.toStdString(), v), ok);
    QCOMPARE(v, ok ? value : -1.0); // left alone on failure
}

void TestScenario::decimalPointWhateverTheLocale() {
    const char* const german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    double v = 0;
    QVERIFY(parseDecimal("7.5", v));
    QCOMPARE(v, 7.5);
    QVERIFY(!parseDecimal("7,5", v));
    if (german)
        std::setlocale(LC_NUMERIC, "C");
}

void TestScenario::counts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("years") << "30" << true << 30;
    QTest::newRow("negative") << "-3" << true << -3;
    QTest::newRow("plus and blanks") << " +8 " << true << 8;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
    QTest::newRow("fraction") << "8.5" << false << 0;
    QTest::newRow("exponent") << "1e2" << false << 0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
}

void TestScenario::counts() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    int32_t v = -1;
    QCOMPARE(parseCount(text.toStdString(), v), ok);
    QCOMPARE(v, ok ? value : -1);
}

void TestScenario::keysWithoutRegardToCase_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::newRow("as written") << "CurrentRent" << 0;
    QTest::newRow("lower case") << "annualhomeownersinsurance" << 9;
    QTest::newRow("as the file writes it") << "AnnualHomeownersinsurance" << 9;
    QTest::newRow("upper case") << "INCOMETAXRATE" << 10;
    QTest::newRow("option spelling is not a key") << "current-rent" << -1;
    QTest::newRow("prefix is not a key") << "Current" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestScenario::keysWithoutRegardToCase() {
    QFETCH(QString, key);
    QFETCH(int, index);
    QCOMPARE(findInputKey(key.toStdString()), index);
}

void TestScenario::moneyToTheCent_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 120000.0 << "120000.00";
    QTest::newRow("rounded up") << 798.3629942150188 << "798.36";
    QTest::newRow("half a cent") << 0.125 << "0.12"; // exactly halfway: to even
    QTest::newRow("negative") << -32.3712 << "-32.37";
    QTest::newRow("tiny negative residue") << -1.2e-11 << "0.00";
    QTest::newRow("negative zero") << -0.0 << "0.00";
    QTest::newRow("largest double") << std::numeric_limits<double>::max()
                                    << QString("179769313486231570814527423731704356798070567525844"
                                               "996598917476803157260780028538760589558632766878171"
                                               "540458953514382464234321326889464182768467546703537"
                                               "516986049910576551282076245490090389328944075868508"
                                               "455133942304583236903222948165808559332123348274797"
                                               "826204144723168738177180919299881250404026184124858"
                                               "368.00");
}

void TestScenario::moneyToTheCent() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(money(value)), text);
}

void TestScenario::shortestNumbersReadBack_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 150000.0 << "150000";
    QTest::newRow("payment") << 798.3629942150188 << "798.3629942150188";
    QTest::newRow("sum with a rounding tail") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("tiny") << 1e-300 << "1e-300";
}

void TestScenario::shortestNumbersReadBack() {
    QFETCH(double, value);
    QFETCH(QString, text);
    std::string s;
    appendNumber(s, value);
    QCOMPARE(QString::fromStdString(s), text);
    double back = 0;
    QVERIFY(parseDecimal(s, back));
    QVERIFY(back == value);
}

QTEST_APPLESS_MAIN(TestScenario)
#include "tst_scenario.moc"
