#include "MathErrors.h"
#include "TextToNumber.h"

#include <QTest>

using namespace hw;

class TestTextToNumber : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
};

void TestTextToNumber::reads_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<double>("expected");
    QTest::newRow("whole number") << "25" << '.' << 25.0;
    QTest::newRow("blanks around") << "  28 " << '.' << 28.0;
    QTest::newRow("decimal point") << "27.5" << '.' << 27.5;
    QTest::newRow("decimal comma") << "27,5" << ',' << 27.5;
    QTest::newRow("leading separator") << ".5" << '.' << 0.5;
    QTest::newRow("trailing separator") << "5." << '.' << 5.0;
    QTest::newRow("signs") << "-3" << '.' << -3.0;
    QTest::newRow("plus sign") << "+3" << '.' << 3.0;
    QTest::newRow("exponent") << "2.5E1" << '.' << 25.0;
}

void TestTextToNumber::reads() {
    QFETCH(QString, text);
    QFETCH(char, separator);
    QFETCH(double, expected);
    QCOMPARE(textToFloat(text.toStdString(), separator), expected);
}

void TestTextToNumber::refuses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("separator");
    QTest::newRow("empty") << "" << '.';
    QTest::newRow("blanks only") << "   " << '.';
    QTest::newRow("letters") << "abc" << '.';
    QTest::newRow("trailing letters") << "25%" << '.';
    QTest::newRow("point where a comma is the separator") << "27.5" << ',';
    QTest::newRow("thousands separator") << "1,000" << '.';
    QTest::newRow("sign alone") << "-" << '.';
    QTest::newRow("separator alone") << "." << '.';
    QTest::newRow("exponent without digits") << "2e" << '.';
    QTest::newRow("infinity spelled out") << "inf" << '.';
    QTest::newRow("not a number spelled out") << "nan" << '.';
    QTest::newRow("beyond a double") << "1e400" << '.';
    QTest::newRow("inner blank") << "2 5" << '.';
}

void TestTextToNumber::refuses() {
    QFETCH(QString, text);
    QFETCH(char, separator);
    QVERIFY_THROWS_EXCEPTION(EConvertError, textToFloat(text.toStdString(), separator));
}

QTEST_APPLESS_MAIN(TestTextToNumber)
#include "tst_texttonumber.moc"
