/*
 * Checks how text becomes scenario inputs and how values and errors become text again.
 * findInputKey turns a key into an index, which then selects the input for inputText, setInput and
 * badInputMessage; the parsers return a ParseResult and write the number through their second
 * argument. Apart from the random and locale checks, the tests are table driven: a slot ending in
 * _data fills the rows and its partner fetches them by column name, so names and types must agree
 * in both.
 */
#include "InputText.h"

#include <QTest>

#include <charconv>
#include <clocale>
#include <cstring>
#include <limits>
#include <random>

using namespace hw::cli;

// Lets ParseResult travel in a QVariant, which its test column needs. The macro has to stand
// outside any namespace, hence the full name.
Q_DECLARE_METATYPE(hw::cli::ParseResult)

class TestInputText : public QObject {
    Q_OBJECT
private slots:
    void missingInputsTakeTheResetValues_data();
    void missingInputsTakeTheResetValues();
    void decimals_data();
    void decimals();
    void plainDecimalsAsFromChars();
    void decimalPointWhateverTheLocale();
    void counts_data();
    void counts();
    void keysWithoutRegardToCase_data();
    void keysWithoutRegardToCase();
    void badInputMessages_data();
    void badInputMessages();
    void shownValues_data();
    void shownValues();
    void moneyToTheCent_data();
    void moneyToTheCent();
};

// The expected values are text, so the rows also fix the form: 2 per cent shows as 2, not 2.0.
void TestInputText::missingInputsTakeTheResetValues_data() {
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

void TestInputText::missingInputsTakeTheResetValues() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    const int index = findInputKey(key.toStdString());
    // An unknown key gives -1; the check comes before the cast, which would turn -1 into a huge
    // index.
    QVERIFY(index >= 0);
    QCOMPARE(
        QString::fromStdString(inputText(hw::defaultScenario(), static_cast<std::size_t>(index))),
        text);
}

void TestInputText::decimals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ParseResult>("result");
    QTest::addColumn<double>("value");
    const ParseResult ok = ParseResult::Ok;
    const ParseResult nan = ParseResult::NotANumber;
    QTest::newRow("whole") << "750" << ok << 750.0;
    QTest::newRow("decimal point") << "7.5" << ok << 7.5;
    QTest::newRow("leading point") << ".5" << ok << 0.5;
    QTest::newRow("trailing point") << "5." << ok << 5.0;
    QTest::newRow("negative") << "-3.25" << ok << -3.25;
    QTest::newRow("plus sign") << "+2" << ok << 2.0;
    QTest::newRow("exponent") << "1.5e5" << ok << 150000.0;
    QTest::newRow("blanks around") << " \t42 " << ok << 42.0;
    // These are the leading digits of the exact value of the double nearest 0.1, more than the 17
    // that suffice to identify a double.
    QTest::newRow("more digits than a double holds")
        << "0.1000000000000000055511151231257827" << ok << 0.1;
    QTest::newRow("largest double")
        << "1.7976931348623157e308" << ok << std::numeric_limits<double>::max();
    // Below the smallest normal double, about 2.2e-308, yet still representable with less
    // precision, so it is Ok and not TooSmall.
    QTest::newRow("subnormal") << "1e-310" << ok << 1e-310;
    QTest::newRow("decimal comma") << "7,5" << nan << 0.0;
    QTest::newRow("empty") << "" << nan << 0.0;
    QTest::newRow("only blanks") << "  " << nan << 0.0;
    QTest::newRow("two signs") << "+-2" << nan << 0.0;
    QTest::newRow("lone plus") << "+" << nan << 0.0;
    QTest::newRow("lone point") << "." << nan << 0.0;
    QTest::newRow("trailing letters") << "12abc" << nan << 0.0;
    // std::from_chars accepts inf and nan as numbers, so handing the text straight to it would let
    // this row and the next through.
    QTest::newRow("infinity") << "inf" << nan << 0.0;
    QTest::newRow("not a number") << "nan" << nan << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << nan << 0.0;
    QTest::newRow("thousands separator") << "150,000" << nan << 0.0;
    QTest::newRow("beyond a double") << "1e309" << ParseResult::TooLarge << 0.0;
    QTest::newRow("beyond a double, negative") << "-1e309" << ParseResult::TooLarge << 0.0;
    QTest::newRow("a hundred thousand digits")
        << QString(100000, '9') << ParseResult::TooLarge << 0.0;
    QTest::newRow("too close to 0") << "1e-400" << ParseResult::TooSmall << 0.0;
    QTest::newRow("too close to 0 without exponent")
        << "0." + QString(400, '0') + "1" << ParseResult::TooSmall << 0.0;
    // 12345e-330 is 1.2345e-326, under the smallest subnormal of about 4.9e-324. The exponent has
    // to be judged together with the digits before it.
    QTest::newRow("large mantissa, small exponent") << "12345e-330" << ParseResult::TooSmall << 0.0;
}

void TestInputText::decimals() {
    QFETCH(QString, text);
    QFETCH(ParseResult, result);
    QFETCH(double, value);
    // No row expects -1, so a parser that wrote 0 or a partial result on failure would be caught.
    double v = -1;
    QCOMPARE(parseDecimal(text.toStdString(), v), result);
    QCOMPARE(v, result == ParseResult::Ok ? value : -1.0); // left alone on failure
}

// Plain decimals are read without from_chars; they must come out the same, bit for bit.
void TestInputText::plainDecimalsAsFromChars() {
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937_64 random(14);
    for (int i = 0; i < 200000; ++i) {
        // 1 to 12 digits before the point and 0 to 9 after it make up to 21, past the 17 that
        // identify a double and past the 20 of the largest unsigned 64-bit integer. Short and
        // overlong texts are thus both compared.
        const int integerDigits = static_cast<int>(random() % 12) + 1;
        const int fractionDigits = static_cast<int>(random() % 10);
        std::string text = random() % 4 == 0 ? "-" : "";
        for (int d = 0; d < integerDigits; ++d)
            text += static_cast<char>('0' + random() % 10);
        if (fractionDigits > 0)
            text += '.';
        for (int d = 0; d < fractionDigits; ++d)
            text += static_cast<char>('0' + random() % 10);
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        double v = 0;
        QCOMPARE(parseDecimal(text, v), ParseResult::Ok);
        // The bytes are compared because == takes -0.0 and 0.0 as equal and QCOMPARE lets doubles
        // differ slightly; a text such as -0 must keep its sign bit.
        QVERIFY2(std::memcmp(&v, &expected, sizeof v) == 0, text.c_str());
    }
}
void TestInputText::decimalPointWhateverTheLocale() {
    // setlocale returns null where this locale is not installed; the checks then run under the
    // locale already set. Under the German one, C functions such as strtod expect a decimal comma.
    const char* const german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    double v = 0;
    QCOMPARE(parseDecimal("7.5", v), ParseResult::Ok);
    QCOMPARE(v, 7.5);
    QCOMPARE(parseDecimal("7,5", v), ParseResult::NotANumber);
    if (german)
        std::setlocale(LC_NUMERIC, "C");
}

void TestInputText::counts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ParseResult>("result");
    QTest::addColumn<int>("value");
    const ParseResult ok = ParseResult::Ok;
    const ParseResult nan = ParseResult::NotANumber;
    QTest::newRow("years") << "30" << ok << 30;
    QTest::newRow("negative") << "-3" << ok << -3;
    QTest::newRow("plus and blanks") << " +8 " << ok << 8;
    QTest::newRow("largest") << "2147483647" << ok << 2147483647;
    // 2147483648 does not fit an int and the minus is applied after the literal is read, so the
    // literal is made long long before the conversion.
    QTest::newRow("smallest") << "-2147483648" << ok << int(-2147483648LL);
    QTest::newRow("beyond 32 bits") << "2147483648" << ParseResult::TooLarge << 0;
    // TooLarge covers both ends of the range: a count below -2147483648 gets the same result as
    // one above 2147483647.
    QTest::newRow("below 32 bits") << "-2147483649" << ParseResult::TooLarge << 0;
    QTest::newRow("fraction") << "8.5" << nan << 0;
    QTest::newRow("exponent") << "1e2" << nan << 0;
    QTest::newRow("hexadecimal") << "0x10" << nan << 0;
    QTest::newRow("empty") << "" << nan << 0;
}

void TestInputText::counts() {
    QFETCH(QString, text);
    QFETCH(ParseResult, result);
    QFETCH(int, value);
    int32_t v = -1;
    QCOMPARE(parseCount(text.toStdString(), v), result);
    QCOMPARE(v, result == ParseResult::Ok ? value : -1);
}

void TestInputText::keysWithoutRegardToCase_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::newRow("as written") << "CurrentRent" << 0;
    // index is the input's position counted from 0, or -1 where no key matches. Reordering the
    // inputs changes these rows.
    QTest::newRow("lower case") << "annualhomeownersinsurance" << 9;
    QTest::newRow("as the file writes it") << "AnnualHomeownersinsurance" << 9;
    QTest::newRow("upper case") << "INCOMETAXRATE" << 10;
    QTest::newRow("option spelling is not a key") << "current-rent" << -1;
    QTest::newRow("prefix is not a key") << "Current" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestInputText::keysWithoutRegardToCase() {
    QFETCH(QString, key);
    QFETCH(int, index);
    QCOMPARE(findInputKey(key.toStdString()), index);
}

// name is what the message repeats, and it may differ from key: an option such as
// --years-until-sell or a key in lower case comes back as it was passed in.
void TestInputText::badInputMessages_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name"); // as the message names the input
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << "CurrentRent"
                                  << "CurrentRent"
                                  << "7,5"
                                  << "CurrentRent: '7,5' is not a number";
    QTest::newRow("years with a fraction") << "YearsUntilSell"
                                           << "--years-until-sell"
                                           << "8.5"
                                           << "--years-until-sell: '8.5' is not a whole number";
    QTest::newRow("too large") << "PurchasePrice"
                               << "PurchasePrice"
                               << "1e309"
                               << "PurchasePrice: '1e309' is out of range (too large)";
    QTest::newRow("too close to 0") << "PurchasePrice"
                                    << "purchaseprice"
                                    << "1e-400"
                                    << "purchaseprice: '1e-400' is out of range (too close to 0)";
    // Counts name their 32-bit limits where decimals say too large, although both failures are
    // TooLarge. badInputMessage gets the index as well as the result, which lets it tell the two
    // kinds of input apart.
    QTest::newRow("years beyond 32 bits")
        << "TermInYears"
        << "TermInYears"
        << "2147483648"
        << "TermInYears: '2147483648' is out of range (-2147483648 to 2147483647)";
    QTest::newRow("a hundred thousand digits")
        << "PurchasePrice"
        << "PurchasePrice" << QString(100000, '7')
        << "PurchasePrice: '" + QString(40, '7') + "...' is out of range (too large)";
}

void TestInputText::badInputMessages() {
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const int index = findInputKey(key.toStdString());
    QVERIFY(index >= 0);
    const auto i = static_cast<std::size_t>(index);
    hw::Scenario s = hw::defaultScenario();
    const std::string value = text.toStdString();
    const ParseResult why = setInput(s, i, value);
    QVERIFY(why != ParseResult::Ok);
    QCOMPARE(QString::fromStdString(badInputMessage(name.toStdString(), i, value, why)), message);
}

void TestInputText::shownValues_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << "abc"
                           << "abc";
    QTest::newRow("forty characters") << QString(40, 'x') << QString(40, 'x');
    QTest::newRow("forty-one characters") << QString(41, 'x') << QString(40, 'x') + "...";
    // This character takes two bytes in UTF-8, so 45 of them are 90 bytes. The limit of 40
    // characters keeps 80 bytes; a limit of 40 bytes would show 20.
    QTest::newRow("characters, not bytes")
        << QString(45, QChar(0x00E9)) << QString(40, QChar(0x00E9)) + "...";
    // Line breaks and the escape byte come out as visible escapes, so a shown value keeps to one
    // line and cannot change a terminal's colour.
    QTest::newRow("control characters") << "a\nb\rc\td\x1b[31m"
                                        << "a\\nb\\rc\\td\\x1b[31m";
}

void TestInputText::shownValues() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(shownValue(text.toStdString())), shown);
}

void TestInputText::moneyToTheCent_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 120000.0 << "120000.00";
    QTest::newRow("rounded up") << 798.3629942150188 << "798.36";
    QTest::newRow("half a cent") << 0.125 << "0.12"; // exactly halfway: to even
    QTest::newRow("negative") << -32.3712 << "-32.37";
    // To the cent this is zero, which plain printf formatting would show as -0.00; the sign must
    // go.
    QTest::newRow("tiny negative residue") << -1.2e-11 << "0.00";
    QTest::newRow("negative zero") << -0.0 << "0.00";
    QTest::newRow("just below 2^53") << 9007199254740991.0 << "9007199254740991.00";
    // 1.4e307 has no exact double, and printf's %.2f would print the digits of the nearest one.
    // The expected text has the shortest digits that read back, 14, and then 306 zeros.
    QTest::newRow("enormous, as its shortest digits")
        << 1.4e307 << "14" + QString(306, '0') + ".00";
    // 17 digits and 292 zeros make 309 digits before the point, the longest whole part a double
    // can have.
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << "17976931348623157" + QString(292, '0') + ".00";
    QTest::newRow("largest double, negative")
        << -std::numeric_limits<double>::max() << "-17976931348623157" + QString(292, '0') + ".00";
}

void TestInputText::moneyToTheCent() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(money(value)), text);
}

QTEST_APPLESS_MAIN(TestInputText)
#include "tst_inputtext.moc"
