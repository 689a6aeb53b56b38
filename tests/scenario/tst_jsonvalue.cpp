/*
 * Builds JSON values in memory, writes them with toText and compares the result character by
 * character, or parses it with Qt's own JSON reader to see that numbers survive. The tests cover
 * the form of numbers, the escaping of strings, the layout of nested containers and the two member
 * orders, by name or by insertion. The layout tests pin the blanks and the final line feed, so a
 * change in the writer's format shows up here at once.
 */
#include "JsonValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <limits>

using namespace hw;

// Lets a JsonValue be stored in a QVariant, which is how Qt Test keeps the cells of a data table.
Q_DECLARE_METATYPE(hw::JsonValue)

class TestJsonValue : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void readsBackExactly();
    void membersInOrderOfTheirNames();
    void membersInOrderOfInsertion();
};

void TestJsonValue::text_data() {
    QTest::addColumn<JsonValue>("value");
    QTest::addColumn<QString>("text");

    // A default-constructed value is null. The line feed at the end belongs to the text of every
    // value, scalars included.
    QTest::newRow("null") << JsonValue() << "null\n";
    QTest::newRow("round number") << JsonValue(200000.0) << "200000\n";
    // Small numbers are written out in full: the result is 0.0000001 and not 1e-7.
    QTest::newRow("small number") << JsonValue(1e-7) << "0.0000001\n";
    QTest::newRow("whole number") << JsonValue(int32_t(-8)) << "-8\n";
    QTest::newRow("largest unsigned, every digit")
        << JsonValue(uint64_t(18446744073709551615ull)) << "18446744073709551615\n";
    // JSON has no spelling for infinity, so null is written and the text stays parseable.
    QTest::newRow("infinity has no JSON")
        << JsonValue(std::numeric_limits<double>::infinity()) << "null\n";
    QTest::newRow("escapes") << JsonValue("a\"b\\c\nd\te\x01")
                             << "\"a\\\"b\\\\c\\nd\\te\\u0001\"\n";
    // JSON requires escapes only below 0x20, so 1f is escaped while 7f goes out unchanged.
    QTest::newRow("short escapes where JSON has them")
        << JsonValue("\b\f\r\x1f\x7f") << "\"\\b\\f\\r\\u001f\x7f\"\n";
    // The e after \x9F is written \x65, because a plain e would be read as a further digit of the
    // hexadecimal escape.
    QTest::newRow("UTF-8 as it is")
        << JsonValue("Gr\xC3\xB6\xC3\x9F\x65 \xE2\x82\xAC") << QString::fromUtf8("\"Größe €\"\n");
    QTest::newRow("bytes that are not UTF-8") << JsonValue("a\xFF"
                                                           "b\xC3"
                                                           "c\xED\xA0\x80")
                                              << "\"a\\ufffdb\\ufffdc\\ufffd\\ufffd\\ufffd\"\n";
    QTest::newRow("empty object") << JsonValue::object() << "{}\n";
    QTest::newRow("empty array") << JsonValue::array() << "[]\n";

    JsonValue nested = JsonValue::object();
    JsonValue inner = JsonValue::object();
    inner.insert("kind", "EInvalidOp");
    nested.insert("error", inner);
    JsonValue rows = JsonValue::array();
    rows.append(int32_t(1));
    // insert returns the object, so a one-member object can be built and passed on in a single
    // expression.
    rows.append(JsonValue::object().insert("Year", int32_t(2)));
    nested.insert("rows", rows);
    QTest::newRow("nested, four spaces a level") << nested
                                                 << "{\n"
                                                    "    \"error\": {\n"
                                                    "        \"kind\": \"EInvalidOp\"\n"
                                                    "    },\n"
                                                    "    \"rows\": [\n"
                                                    "        1,\n"
                                                    "        {\n"
                                                    "            \"Year\": 2\n"
                                                    "        }\n"
                                                    "    ]\n"
                                                    "}\n";
}

void TestJsonValue::text() {
    QFETCH(JsonValue, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(value.toText()), text);
}

void TestJsonValue::readsBackExactly() {
    // The extremes matter most: the largest finite double and the smallest subnormal one, written
    // without an exponent, need hundreds of digits or zeros to read back unchanged.
    const double numbers[] = {0.1,
                              1e-7,
                              1.4e307,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::denorm_min(),
                              -798.3629942150188};
    JsonValue array = JsonValue::array();
    for (double n : numbers)
        array.append(n);
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(array.toText()), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray back = doc.array();
    QCOMPARE(back.size(), qsizetype(std::size(numbers)));
    // The comparison uses == because QCOMPARE accepts doubles that are merely close, which would
    // hide a lost last digit.
    for (qsizetype i = 0; i < back.size(); ++i)
        QVERIFY2(back[i].toDouble() == numbers[i], qPrintable(QString::number(i)));
}

void TestJsonValue::membersInOrderOfTheirNames() {
    JsonValue o = JsonValue::object();
    // The names go in unsorted; toText without options must sort them.
    o.insert("YearsUntilSell", int32_t(8));
    o.insert("AmountBorrowed", 1.0);
    o.insert("Verdict", "TossUp");
    o.insert("AmountBorrowed", 2.0); // replaces
    QCOMPARE(QString::fromStdString(o.toText()), QString("{\n"
                                                         "    \"AmountBorrowed\": 2,\n"
                                                         "    \"Verdict\": \"TossUp\",\n"
                                                         "    \"YearsUntilSell\": 8\n"
                                                         "}\n"));
}

// As a scenario file is laid out: two spaces a level, the members as they were put in.
void TestJsonValue::membersInOrderOfInsertion() {
    JsonValue o = JsonValue::object();
    o.insert("format", "hearthwise-scenario");
    o.insert("version", int32_t(1));
    o.insert("inputs", JsonValue::object().insert("YearsUntilSell", int32_t(8)));
    o.insert("format", "replaced in place");
    // The 2 sets the spaces per level and false turns off sorting by name. The second "format"
    // changed the value but kept the first place, where removing and appending would have moved it
    // to the end.
    QCOMPARE(QString::fromStdString(o.toText({2, false})),
             QString("{\n"
                     "  \"format\": \"replaced in place\",\n"
                     "  \"version\": 1,\n"
                     "  \"inputs\": {\n"
                     "    \"YearsUntilSell\": 8\n"
                     "  }\n"
                     "}\n"));
}

// No application object is created; these tests need neither an event loop nor application
// settings.
QTEST_APPLESS_MAIN(TestJsonValue)
#include "tst_jsonvalue.moc"
