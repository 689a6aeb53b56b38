#include "PlainDecimal.h"

#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace hw;

namespace {

std::string plain(double value) {
    std::string s;
    appendNumber(s, value);
    return s;
}

// significand × 10^exponent, the significand without trailing zeros.
struct Decimal {
    uint64_t significand = 0;
    int32_t exponent = 0;
};

// The digits of a plain decimal's text, as significand and exponent without trailing zeros.
Decimal plainDigits(const std::string& text) {
    Decimal d;
    int decimals = 0;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (d.significand > (UINT64_MAX - 9) / 10) {
                // Zeros padding a large number, or digits beyond what a double holds.
                ++d.exponent;
                continue;
            }
            d.significand = d.significand * 10 + static_cast<uint64_t>(c - '0');
            decimals += afterPoint;
        }
    }
    d.exponent -= decimals;
    while (d.significand != 0 && d.significand % 10 == 0) {
        d.significand /= 10;
        ++d.exponent;
    }
    return d;
}

// The shortest digits std::to_chars gives, as significand and exponent without trailing zeros.
Decimal toCharsDigits(double value) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    Decimal d;
    int digits = 0;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            d.significand = d.significand * 10 + static_cast<uint64_t>(*p - '0');
            ++digits;
        }
    }
    int exponent = 0;
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, end, exponent);
    d.exponent = exponent - (digits - 1);
    while (d.significand % 10 == 0) {
        d.significand /= 10;
        ++d.exponent;
    }
    return d;
}

} // namespace

class TestPlainDecimal : public QObject {
    Q_OBJECT
private slots:
    void plainText_data();
    void plainText();
    void sameDigitsAsToChars_data();
    void sameDigitsAsToChars();
    void wholeNumbers();
};

void TestPlainDecimal::plainText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const QString zeros306(306, '0');
    QTest::newRow("round number") << 200000.0 << "200000";
    QTest::newRow("a million") << 1e6 << "1000000";
    QTest::newRow("price") << 150000.0 << "150000";
    QTest::newRow("one tenth") << 0.1 << "0.1";
    QTest::newRow("sum with a rounding tail") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("payment") << 798.3629942150188 << "798.3629942150188";
    QTest::newRow("negative") << -32.5 << "-32.5";
    QTest::newRow("small") << 1e-7 << "0.0000001";
    QTest::newRow("small with digits") << 1.0728711312641599e-07 << "0.00000010728711312641599";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero reads back as itself") << -0.0 << "-0";
    QTest::newRow("enormous rent") << 1.4e307 << "14" + zeros306;
    QTest::newRow("1e300, not the double's exact binary value") << 1e300 << "1" + QString(300, '0');
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << "17976931348623157" + QString(292, '0');
    QTest::newRow("smallest subnormal")
        << std::numeric_limits<double>::denorm_min() << "0." + QString(323, '0') + "5";
    QTest::newRow("2^53") << 9007199254740992.0 << "9007199254740992";
    QTest::newRow("beyond 2^53") << 9007199254740994.0 << "9007199254740994";
    QTest::newRow("1e17") << 1e17 << "1" + QString(17, '0');
    QTest::newRow("1e21") << 1e21 << "1" + QString(21, '0');
    QTest::newRow("1e22, the last power of ten a double holds exactly")
        << 1e22 << "1" + QString(22, '0');
    QTest::newRow("1e23, whose double is below it") << 1e23 << "1" + QString(23, '0');
    // 2^-25 lies exactly halfway between two 17-digit decimals: the even one.
    QTest::newRow("tie to even") << std::ldexp(1.0, -25) << "0.000000029802322387695312";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "inf";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "-inf";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "nan";
    QTest::newRow("negative not a number") << -std::numeric_limits<double>::quiet_NaN() << "nan";
}

void TestPlainDecimal::plainText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    const std::string s = plain(value);
    QCOMPARE(QString::fromStdString(s), text);
    QVERIFY(s.size() <= MaxPlainDecimalLength);
    if (std::isfinite(value)) {
        double back = -1;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), back);
        QVERIFY(ec == std::errc{} && end == s.data() + s.size());
        QCOMPARE(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(value));
    }
}

void TestPlainDecimal::sameDigitsAsToChars_data() {
    QTest::addColumn<int>("biasedExponent");
    for (int e = 0; e < 2047; e += 89)
        QTest::addRow("exponents from %d", e) << e;
}

// Every binary exponent from the given one on (89 of them), each with the significands where
// the interval and the digits change shape and with a spread of others: the digits and the text
// must be std::to_chars's, which are proven shortest.
void TestPlainDecimal::sameDigitsAsToChars() {
    QFETCH(int, biasedExponent);
    std::mt19937_64 random(static_cast<uint64_t>(biasedExponent));
    constexpr uint64_t fractionMask = (uint64_t(1) << 52) - 1;
    for (int e = biasedExponent; e < std::min(biasedExponent + 89, 2047); ++e) {
        std::vector<uint64_t> fractions = {
            0, 1, 2, 3, fractionMask, fractionMask - 1, uint64_t(1) << 51};
        for (int i = 0; i < 100; ++i)
            fractions.push_back(random() & fractionMask);
        for (const uint64_t f : fractions) {
            const double value = std::bit_cast<double>(uint64_t(e) << 52 | f);
            if (value == 0)
                continue;
            const std::string text = plain(value);
            const Decimal expected = toCharsDigits(value);
            const Decimal got = plainDigits(text);
            if (got.significand != expected.significand || got.exponent != expected.exponent)
                QFAIL(qPrintable(QString::asprintf(
                    "%a: %llu e%d, not %llu e%d", value, (unsigned long long)got.significand,
                    got.exponent, (unsigned long long)expected.significand, expected.exponent)));
            if (value < 9007199254740992.0) {
                // Below 2^53 std::to_chars in fixed form writes the same text. Above it, it
                // writes the double's exact value, not its shortest digits followed by zeros.
                char fixed[MaxPlainDecimalLength + 1];
                const auto end =
                    std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed).ptr;
                QCOMPARE(text, std::string(fixed, end));
            } else {
                double back = 0;
                std::from_chars(text.data(), text.data() + text.size(), back);
                QVERIFY2(back == value && text.find_first_not_of("0123456789") == std::string::npos,
                         text.c_str());
            }
        }
    }
}

void TestPlainDecimal::wholeNumbers() {
    // Whole numbers take their own path, and cents are the usual inputs: every digit position.
    for (int64_t n = 0; n <= 1'000'000; n += 7) {
        const std::string whole = std::to_string(n);
        QCOMPARE(plain(static_cast<double>(n)), whole);
        const std::string cents = plain(static_cast<double>(n) / 100);
        char expected[64];
        const auto end = std::to_chars(expected, expected + sizeof expected,
                                       static_cast<double>(n) / 100, std::chars_format::fixed)
                             .ptr;
        QCOMPARE(cents, std::string(expected, end));
    }
}

QTEST_APPLESS_MAIN(TestPlainDecimal)
#include "tst_plaindecimal.moc"
