/*
 * Runs appendCsvField over a table of fields and compares the bytes it adds with the bytes
 * expected. A comma, a quote or a line-break character brings quotes round the field, and a space
 * at either end does so when the blanks setting is Quoted. The other rows, UTF-8 among them, go
 * out unchanged.
 */
#include "CsvField.h"

#include <QTest>

#include <string>

using namespace hw;

Q_DECLARE_METATYPE(hw::CsvEdgeBlanks)

class TestCsvField : public QObject {
    Q_OBJECT
private slots:
    void field_data();
    void field();
};

void TestCsvField::field_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<CsvEdgeBlanks>("blanks");
    QTest::addColumn<QByteArray>("written");
    const auto kept = CsvEdgeBlanks::Kept;
    const auto quoted = CsvEdgeBlanks::Quoted;
    QTest::newRow("plain") << QByteArray("CurrentRent") << kept << QByteArray("CurrentRent");
    QTest::newRow("empty") << QByteArray() << kept << QByteArray();
    QTest::newRow("empty, blanks quoted") << QByteArray() << quoted << QByteArray();
    QTest::newRow("comma") << QByteArray("a,b") << kept << QByteArray("\"a,b\"");
    // Two inner quotes are doubled and two more go round the field, so 8 bytes become 12.
    QTest::newRow("quote doubled")
        << QByteArray("say \"hi\"") << kept << QByteArray("\"say \"\"hi\"\"\"");
    QTest::newRow("line feed") << QByteArray("one\ntwo") << kept << QByteArray("\"one\ntwo\"");
    QTest::newRow("carriage return")
        << QByteArray("one\rtwo") << kept << QByteArray("\"one\rtwo\"");
    QTest::newRow("blank inside") << QByteArray("Maple Street") << quoted
                                  << QByteArray("Maple Street");
    QTest::newRow("leading blank kept") << QByteArray(" 25") << kept << QByteArray(" 25");
    QTest::newRow("leading blank quoted") << QByteArray(" 25") << quoted << QByteArray("\" 25\"");
    QTest::newRow("trailing blank quoted") << QByteArray("25 ") << quoted << QByteArray("\"25 \"");
    // A space at the edge counts as a blank, a tab does not, so it stays bare even under Quoted.
    QTest::newRow("tab is not a blank") << QByteArray("\t25") << quoted << QByteArray("\t25");
    QTest::newRow("UTF-8 untouched")
        << QByteArray("\xc3\xa9\xe2\x82\xac") << quoted << QByteArray("\xc3\xa9\xe2\x82\xac");
}

void TestCsvField::field() {
    QFETCH(QByteArray, field);
    QFETCH(CsvEdgeBlanks, blanks);
    QFETCH(QByteArray, written);
    // Text already in the string shows that the field is appended after it and that no separator
    // is added.
    std::string out = "x,";
    appendCsvField(out, std::string_view(field.constData(), std::size_t(field.size())), blanks);
    QCOMPARE(QByteArray::fromStdString(out), "x," + written);
}

QTEST_APPLESS_MAIN(TestCsvField)
#include "tst_csvfield.moc"
