#include "LoanMath.h"
#include "MathErrors.h"

#include <QTest>

#include <cmath>

using namespace hw;

namespace {
// The payment of 120,000 over 30 years at 7 %, as the loan functions compute it.
constexpr double Payment30y7 = 798.36299421502;

double cents(double v) {
    return std::round(v * 100.0) / 100.0;
}
} // namespace

class TestLoanMath : public QObject {
    Q_OBJECT
private slots:
    void power_data();
    void power();
    void powerOfNegativeBaseIsInvalid();
    void payment_data();
    void payment();
    void paymentByPeriodType_data();
    void paymentByPeriodType();
    void paymentErrors();
    void balance_data();
    void balance();
};

void TestLoanMath::power_data() {
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<double>("expected");
    QTest::newRow("zero base, positive exponent") << 0.0 << 5.0 << 0.0;
    QTest::newRow("zero base, zero exponent") << 0.0 << 0.0 << 0.0;
    QTest::newRow("zero base, negative exponent") << 0.0 << -3.0 << 0.0;
    QTest::newRow("ordinary power") << 1.01 << 12.0 << 1.12682503013197;
    QTest::newRow("10^38 stays under the cap") << 10.0 << 38.0 << 1e38;
    QTest::newRow("10^40 is capped at e^88") << 10.0 << 40.0 << 1.65163625499400e38;
    QTest::newRow("2^200 is capped at e^88") << 2.0 << 200.0 << 1.65163625499400e38;
    QTest::newRow("tiny result underflows quietly") << 10.0 << -400.0 << 0.0;
    QTest::newRow("any positive base to 0 is 1") << 1.0058333 << 0.0 << 1.0;
}

void TestLoanMath::power() {
    QFETCH(double, base);
    QFETCH(double, exponent);
    QFETCH(double, expected);
    const double got = getPower(base, exponent);
    if (expected == 0.0)
        QCOMPARE(got, 0.0);
    else
        QVERIFY2(std::fabs(got / expected - 1.0) < 1e-14,
                 qPrintable(QString::number(got, 'g', 17)));
}

void TestLoanMath::powerOfNegativeBaseIsInvalid() {
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, getPower(-2.0, 2.0));
}

void TestLoanMath::payment_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");
    QTest::newRow("30 years at 7 %") << 360 << 120000.0 << 7.0 << 798.36;
    QTest::newRow("30 years at 7.5 %") << 360 << 135000.0 << 7.5 << 943.94;
    QTest::newRow("5 years at 7 %") << 60 << 120000.0 << 7.0 << 2376.14;
    QTest::newRow("no payments") << 0 << 120000.0 << 7.0 << 0.0;
    QTest::newRow("no payments, no interest") << 0 << 120000.0 << 0.0 << 0.0;
    QTest::newRow("no interest is repaid in equal parts") << 12 << 1200.0 << 0.0 << 100.0;
    QTest::newRow("no interest over 30 years") << 360 << 120000.0 << 0.0 << 333.33;
    QTest::newRow("negative count") << -12 << 1000.0 << 12.0 << -78.85;
    QTest::newRow("periodic rate of -1 gives a zero base") << 12 << 1000.0 << -1200.0 << -1000.0;
}

void TestLoanMath::payment() {
    QFETCH(int, n);
    QFETCH(double, principal);
    QFETCH(double, rate);
    QFETCH(double, expected);
    QCOMPARE(cents(CalcPayment(n, 6, principal, rate)), expected);
}

void TestLoanMath::paymentByPeriodType_data() {
    QTest::addColumn<int>("periodType");
    QTest::addColumn<double>("expected");
    QTest::newRow("0 falls back to yearly") << 0 << 6000.00;
    QTest::newRow("1 daily") << 1 << 286.10;
    QTest::newRow("2 daily, 360-day year") << 2 << 286.22;
    QTest::newRow("3 weekly") << 3 << 339.61;
    QTest::newRow("4 every two weeks") << 4 << 409.26;
    QTest::newRow("5 twice a month") << 5 << 421.60;
    QTest::newRow("6 monthly") << 6 << 599.55;
    QTest::newRow("7 quarterly") << 7 << 1507.09;
    QTest::newRow("8 twice a year") << 8 << 3000.07;
    QTest::newRow("9 yearly") << 9 << 6000.00;
    QTest::newRow("10 falls back to yearly") << 10 << 6000.00;
    QTest::newRow("-1 falls back to yearly") << -1 << 6000.00;
}

void TestLoanMath::paymentByPeriodType() {
    QFETCH(int, periodType);
    QFETCH(double, expected);
    QCOMPARE(cents(CalcPayment(360, periodType, 100000, 6)), expected);
}

void TestLoanMath::paymentErrors() {
    // Below -1200 % a year the monthly base 1 + i is negative.
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, CalcPayment(12, 6, 1000, -1300));
    // A rate so small that (1 + i)^-n is exactly 1: the divisor 1 - g is 0.
    QVERIFY_THROWS_EXCEPTION(EZeroDivide, CalcPayment(12, 6, 1000, 1e-300));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, CalcPayment(12, 6, 0, 1e-300));
    QVERIFY_THROWS_EXCEPTION(EOverflow, CalcPayment(12, 6, 1e308, 1e5));
}

void TestLoanMath::balance_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("expected");
    QTest::newRow("after 8 years") << 96 << 120000.0 << 7.0 << Payment30y7 << 107389.98;
    QTest::newRow("before the first payment") << 0 << 120000.0 << 7.0 << 798.36 << 120000.0;
    QTest::newRow("paid off") << 360 << 120000.0 << 7.0 << Payment30y7 << 0.0;
    QTest::newRow("no interest, no payment") << 96 << 120000.0 << 0.0 << 0.0 << 120000.0;
    QTest::newRow("no interest, straight line") << 12 << 1200.0 << 0.0 << 100.0 << 0.0;
    QTest::newRow("negative count") << -36 << 120000.0 << 7.0 << Payment30y7 << 123185.63;
}

void TestLoanMath::balance() {
    QFETCH(int, k);
    QFETCH(double, principal);
    QFETCH(double, rate);
    QFETCH(double, payment);
    QFETCH(double, expected);
    const double got = CalcBalanceAfterPaymentNumber(k, principal, rate, payment);
    QCOMPARE(cents(got) + 0.0, expected); // + 0.0 turns a rounded -0 into 0
    if (k == 0)
        QCOMPARE(got, principal); // exactly, not just to the cent
}

QTEST_APPLESS_MAIN(TestLoanMath)
#include "tst_loanmath.moc"
