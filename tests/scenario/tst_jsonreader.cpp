#include "JsonReader.h"

#include <QTest>

using hw::JsonValue;
using Kind = hw::JsonValue::Kind;

class TestJsonReader : public QObject {
    Q_OBJECT

private slots:
    void scalars_data();
    void scalars();
    void membersKeepTheirOrderPlaceAndDuplicates();
    void onlyTheKeptDepthHoldsMembers();
    void escapesAndUtf8AreDecoded();
    void byteOrderMarkIsSkipped();
    void syntaxErrors_data();
    void syntaxErrors();
    void nestingIsLimited();
    void textPosition_data();
    void textPosition();
};

void TestJsonReader::scalars_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QString>("string");
    QTest::addColumn<bool>("boolean");

    QTest::newRow("zero") << QByteArray("0") << int(Kind::Number) << QByteArray("0") << QString()
                          << false;
    QTest::newRow("negative zero")
        << QByteArray("-0") << int(Kind::Number) << QByteArray("-0") << QString() << false;
    QTest::newRow("number kept as written") << QByteArray(" -12.50e+003 ") << int(Kind::Number)
                                            << QByteArray("-12.50e+003") << QString() << false;
    QTest::newRow("whole number beyond 2^53")
        << QByteArray("18446744073709551615") << int(Kind::Number)
        << QByteArray("18446744073709551615") << QString() << false;
    QTest::newRow("number beyond a double")
        << QByteArray("1e400") << int(Kind::Number) << QByteArray("1e400") << QString() << false;
    QTest::newRow("text") << QByteArray("\"hello\"") << int(Kind::String) << QByteArray()
                          << QStringLiteral("hello") << false;
    QTest::newRow("empty text") << QByteArray("\"\"") << int(Kind::String) << QByteArray()
                                << QString() << false;
    QTest::newRow("true") << QByteArray("true") << int(Kind::Boolean) << QByteArray() << QString()
                          << true;
    QTest::newRow("false") << QByteArray("\tfalse\r\n") << int(Kind::Boolean) << QByteArray()
                           << QString() << false;
    QTest::newRow("null") << QByteArray("null") << int(Kind::Null) << QByteArray() << QString()
                          << false;
    QTest::newRow("list") << QByteArray("[1, [2, {\"a\": 3}], \"x\"]") << int(Kind::Array)
                          << QByteArray() << QString() << false;
}

void TestJsonReader::scalars() {
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(QByteArray, number);
    QFETCH(QString, string);
    QFETCH(bool, boolean);

    const JsonValue v = hw::readJson(text);
    QCOMPARE(int(v.kind), kind);
    QCOMPARE(v.number, number);
    QCOMPARE(QString::fromUtf8(v.string), string);
    QCOMPARE(v.boolean, boolean);
}

void TestJsonReader::membersKeepTheirOrderPlaceAndDuplicates() {
    const QByteArray text = "{\n  \"b\": 1,\n  \"a\": \"x\",\n  \"b\": {\"c\": null}\n}";
    const JsonValue root = hw::readJson(text);
    QCOMPARE(root.kind, Kind::Object);
    QCOMPARE(root.offset, 0);
    QCOMPARE(root.members.size(), std::size_t(3));
    QCOMPARE(root.members[0].key, QStringLiteral("b"));
    QCOMPARE(root.members[0].keyOffset, text.indexOf("\"b\""));
    QCOMPARE(root.members[0].value.number, QByteArray("1"));
    QCOMPARE(root.members[0].value.offset, text.indexOf('1'));
    QCOMPARE(root.members[1].key, QStringLiteral("a"));
    QCOMPARE(QString::fromUtf8(root.members[1].value.string), QStringLiteral("x"));
    QCOMPARE(root.members[2].key, QStringLiteral("b"));
    QCOMPARE(root.members[2].keyOffset, text.lastIndexOf("\"b\""));
    QCOMPARE(root.members[2].value.kind, Kind::Object);
    QCOMPARE(root.members[2].value.members.size(), std::size_t(1));
    QCOMPARE(root.members[2].value.members[0].value.kind, Kind::Null);
}

void TestJsonReader::onlyTheKeptDepthHoldsMembers() {
    const QByteArray text = "{\"a\": {\"b\": {\"c\": 1}}}";
    const JsonValue rootOnly = hw::readJson(text, 0);
    QCOMPARE(rootOnly.members.size(), std::size_t(1));
    QCOMPARE(rootOnly.members[0].value.kind, Kind::Object);
    QVERIFY(rootOnly.members[0].value.members.empty());

    const JsonValue two = hw::readJson(text, 1);
    QCOMPARE(two.members[0].value.members.size(), std::size_t(1));
    QCOMPARE(two.members[0].value.members[0].value.kind, Kind::Object);
    QVERIFY(two.members[0].value.members[0].value.members.empty());

    // Below the kept depth the text is still checked.
    QVERIFY_THROWS_EXCEPTION(hw::JsonSyntaxError, hw::readJson("{\"a\": {\"b\": {\"c\": 1,}}}", 0));
}

void TestJsonReader::escapesAndUtf8AreDecoded() {
    const JsonValue v = hw::readJson(
        "\"q\\\" b\\\\ s\\/ \\b\\f\\n\\r\\t \\u00e9\\u20AC \\ud83c\\udfe0 \xC3\xA9\xE2\x82\xAC "
        "\xF0\x9F\x8F\xA0\"");
    QCOMPARE(QString::fromUtf8(v.string),
             QStringLiteral("q\" b\\ s/ \b\f\n\r\t \u00e9\u20ac \U0001F3E0 \u00e9\u20ac "
                            "\U0001F3E0"));
    QCOMPARE(QString::fromUtf8(hw::readJson("\"\\u0000\"").string), QString(QChar(u'\0')));
}

void TestJsonReader::byteOrderMarkIsSkipped() {
    const JsonValue v = hw::readJson("\xEF\xBB\xBF{\"a\": 1}");
    QCOMPARE(v.kind, Kind::Object);
    QCOMPARE(v.offset, 3);
}

void TestJsonReader::syntaxErrors_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("reason");

    QTest::newRow("nothing") << QByteArray(" \n ") << 2 << 2
                             << QStringLiteral("there is no JSON value in it");
    QTest::newRow("truncated object")
        << QByteArray("{\"a\": 1,\n \"b\": 2") << 2 << 8
        << QStringLiteral("expected ',' or '}' after a member, found end of the text");
    QTest::newRow("truncated after colon")
        << QByteArray("{\"a\":") << 1 << 6
        << QStringLiteral("the text ends where a value should follow");
    QTest::newRow("truncated text") << QByteArray("{\"a\": \"abc") << 1 << 7
                                    << QStringLiteral("a text value has no closing '\"'");
    QTest::newRow("truncated word")
        << QByteArray("[tru") << 1 << 2 << QStringLiteral("expected a value, found 't'");
    QTest::newRow("trailing comma in object")
        << QByteArray("{\"a\": 1,}") << 1 << 9
        << QStringLiteral("a ',' must be followed by another member");
    QTest::newRow("trailing comma in list") << QByteArray("[1, 2, ]") << 1 << 8
                                            << QStringLiteral("a ',' must be followed by another "
                                                              "item");
    QTest::newRow("missing comma in list") << QByteArray("[1 2]") << 1 << 4
                                           << QStringLiteral("expected ',' or ']' after an item, "
                                                             "found '2'");
    QTest::newRow("key without quotes") << QByteArray("{a: 1}") << 1 << 2
                                        << QStringLiteral("expected a key in double quotes, found "
                                                          "'a'");
    QTest::newRow("missing colon") << QByteArray("{\"a\" 1}") << 1 << 6
                                   << QStringLiteral("expected ':' after the key, found '1'");
    QTest::newRow("single quotes")
        << QByteArray("['a']") << 1 << 2 << QStringLiteral("expected a value, found '''");
    QTest::newRow("comment") << QByteArray("{} // note") << 1 << 4
                             << QStringLiteral("unexpected '/' after the end of the document");
    QTest::newRow("second document") << QByteArray("{}\n{}") << 2 << 1
                                     << QStringLiteral("unexpected '{' after the end of the "
                                                       "document");
    QTest::newRow("NaN") << QByteArray("[NaN]") << 1 << 2
                         << QStringLiteral("NaN and Infinity are not numbers in JSON");
    QTest::newRow("Infinity") << QByteArray("[Infinity]") << 1 << 2
                              << QStringLiteral("NaN and Infinity are not numbers in JSON");
    QTest::newRow("minus Infinity") << QByteArray("[-Infinity]") << 1 << 3
                                    << QStringLiteral("NaN and Infinity are not numbers in JSON");
    QTest::newRow("plus sign") << QByteArray("+1") << 1 << 1
                               << QStringLiteral("expected a value, found '+'");
    QTest::newRow("leading zero") << QByteArray("012") << 1 << 2
                                  << QStringLiteral("a number may not begin with 0 followed by "
                                                    "more digits");
    QTest::newRow("bare point") << QByteArray("1.") << 1 << 3
                                << QStringLiteral("expected a digit after the decimal point, "
                                                  "found end of the text");
    QTest::newRow("point first") << QByteArray(".5") << 1 << 1
                                 << QStringLiteral("expected a value, found '.'");
    QTest::newRow("empty exponent") << QByteArray("1e+") << 1 << 4
                                    << QStringLiteral("expected a digit in the exponent, found "
                                                      "end of the text");
    QTest::newRow("lone minus") << QByteArray("-") << 1 << 2
                                << QStringLiteral("expected a digit, found end of the text");
    QTest::newRow("raw line break in text")
        << QByteArray("\"a\nb\"") << 1 << 3
        << QStringLiteral("a line break or control character inside a text value must be "
                          "written as an escape such as \\n");
    QTest::newRow("unknown escape") << QByteArray("\"\\x41\"") << 1 << 2
                                    << QStringLiteral("unknown escape '\\x' in a text value");
    QTest::newRow("short unicode escape")
        << QByteArray("\"\\u12\"") << 1 << 6
        << QStringLiteral("\\u must be followed by four hexadecimal digits");
    QTest::newRow("lone high surrogate")
        << QByteArray("\"\\ud83c x\"") << 1 << 2
        << QStringLiteral("a \\u escape holds half of a character (an unpaired surrogate)");
    QTest::newRow("lone low surrogate")
        << QByteArray("\"\\udfe0\"") << 1 << 2
        << QStringLiteral("a \\u escape holds half of a character (an unpaired surrogate)");
    QTest::newRow("high surrogate then non-surrogate")
        << QByteArray("\"\\ud83c\\u0041\"") << 1 << 2
        << QStringLiteral("a \\u escape holds half of a character (an unpaired surrogate)");
    QTest::newRow("Latin-1 byte in text")
        << QByteArray("\"caf\xE9\"") << 1 << 5 << QStringLiteral("the text is not valid UTF-8");
    QTest::newRow("overlong UTF-8")
        << QByteArray("\"\xC0\xAF\"") << 1 << 2 << QStringLiteral("the text is not valid UTF-8");
    QTest::newRow("UTF-8 surrogate") << QByteArray("\"\xED\xA0\x80\"") << 1 << 2
                                     << QStringLiteral("the text is not valid UTF-8");
    QTest::newRow("UTF-8 above U+10FFFF") << QByteArray("\"\xF4\x90\x80\x80\"") << 1 << 2
                                          << QStringLiteral("the text is not valid UTF-8");
    QTest::newRow("UTF-8 cut short")
        << QByteArray("\"\xE2\x82") << 1 << 2 << QStringLiteral("the text is not valid UTF-8");
    QTest::newRow("non-ASCII outside text")
        << QByteArray("{\"\xC3\xA9\": \xC3\xA9}") << 1 << 7
        << QStringLiteral("expected a value, found non-ASCII character");
    QTest::newRow("control character outside text")
        << QByteArray("[\x01]") << 1 << 2
        << QStringLiteral("expected a value, found control character 0x01");
    QTest::newRow("nul byte after document") << QByteArray("{}\0", 3) << 1 << 3
                                             << QStringLiteral("unexpected control character 0x00 "
                                                               "after the end of the document");
}

void TestJsonReader::syntaxErrors() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, reason);

    try {
        hw::readJson(text);
        QFAIL("no error");
    } catch (const hw::JsonSyntaxError& e) {
        QCOMPARE(e.reason(), reason);
        QCOMPARE(e.line(), line);
        QCOMPARE(e.column(), column);
        QCOMPARE(QString::fromStdString(e.what()),
                 QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(reason));
    }
}

void TestJsonReader::nestingIsLimited() {
    const int depth = hw::MaxJsonDepth;
    QVERIFY(hw::readJson(QByteArray(depth, '[') + QByteArray(depth, ']')).kind == Kind::Array);
    const QByteArray tooDeep = QByteArray(depth + 1, '[') + QByteArray(depth + 1, ']');
    try {
        hw::readJson(tooDeep);
        QFAIL("no error");
    } catch (const hw::JsonSyntaxError& e) {
        QCOMPARE(e.reason(), QStringLiteral("values are nested more than 64 levels deep"));
        QCOMPARE(e.column(), depth + 1);
    }
    // Far deeper text is refused just as quickly, without exhausting the stack.
    QVERIFY_THROWS_EXCEPTION(hw::JsonSyntaxError, hw::readJson(QByteArray(500000, '[')));
}

void TestJsonReader::textPosition_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    QTest::newRow("start") << QByteArray("abc") << 0 << 1 << 1;
    QTest::newRow("same line") << QByteArray("abc") << 2 << 1 << 3;
    QTest::newRow("after line feed") << QByteArray("a\nbc") << 3 << 2 << 2;
    QTest::newRow("carriage return and line feed") << QByteArray("a\r\nb") << 3 << 2 << 1;
    QTest::newRow("columns count characters")
        << QByteArray("\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8F\xA0\"x") << 10 << 1 << 5;
    QTest::newRow("offset past the end") << QByteArray("a\nb") << 99 << 2 << 2;
}

void TestJsonReader::textPosition() {
    QFETCH(QByteArray, text);
    QFETCH(int, offset);
    QFETCH(int, line);
    QFETCH(int, column);

    const hw::TextPosition p = hw::textPosition(text, offset);
    QCOMPARE(p.line, line);
    QCOMPARE(p.column, column);
}

QTEST_GUILESS_MAIN(TestJsonReader)
#include "tst_jsonreader.moc"
