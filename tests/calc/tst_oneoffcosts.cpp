/*
 * Checks the text form of a list of one-off costs, `year:amount:percent` items separated by
 * semicolons, in both directions, and the limits on such a list. The parser returns either the
 * costs or a problem, and the tests compare its messages word for word. An item that cannot be
 * read is quoted in the message; one that reads well but is out of range is named by its number
 * only, in the wording that the separate range check also gives for lists built in code.
 */
#include "OneOffCosts.h"

#include <QTest>

#include <cmath>
#include <string>
#include <vector>

using namespace hw;

Q_DECLARE_METATYPE(std::string)

class TestOneOffCosts : public QObject {
    Q_OBJECT

private slots:
    void readsTheListAndWritesItBack_data();
    void readsTheListAndWritesItBack();
    void refusesAnythingElse_data();
    void refusesAnythingElse();
    void holdsAtMostFifty();
    void rangesOfAList();
};

void TestOneOffCosts::readsTheListAndWritesItBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("written");
    // Blank text is an empty list and not a mistake, unlike an empty item between or after
    // separators.
    QTest::newRow("nothing") << "" << 0 << "";
    QTest::newRow("only spaces") << "   " << 0 << "";
    QTest::newRow("a roof and a renovation")
        << "12:15000:0;3:40000:50" << 2 << "12:15000:0;3:40000:50";
    // Spaces around fields are dropped, and amounts come back in their shortest form: 2500.50 is
    // written as 2500.5.
    QTest::newRow("spaces and cents")
        << " 1 : 2500.50 : 12.5 ;  2:0.1:100 " << 2 << "1:2500.5:12.5;2:0.1:100";
    // The writer must not switch to an exponent for large amounts, because the reader refuses
    // exponents and the list could not be read back.
    QTest::newRow("the largest amount in plain digits")
        << "1000:1000000000000:100" << 1 << "1000:1000000000000:100";
    QTest::newRow("a point without decimals") << "5:300.:0" << 1 << "5:300:0";
}

void TestOneOffCosts::readsTheListAndWritesItBack() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, written);
    const OneOffCostsText list = parseOneOffCosts(text.toStdString());
    // Shows the parser's own message on failure, which says more than a wrong count would.
    QVERIFY2(list.Problem.empty(), list.Problem.c_str());
    QCOMPARE(int(list.Costs.size()), count);
    const std::string out = formatOneOffCosts(list.Costs);
    QCOMPARE(QString::fromStdString(out), written);
    // What is written reads back to the same list.
    QVERIFY(parseOneOffCosts(out).Costs == list.Costs);
}

void TestOneOffCosts::refusesAnythingElse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("two fields") << "12:15000"
                                << "OneOffCosts item 1 (\"12:15000\") must be year:amount:percent, "
                                   "such as 12:15000:0; items are separated by ';'.";
    QTest::newRow("four fields") << "1:2:3:4"
                                 << "OneOffCosts item 1 (\"1:2:3:4\") must be year:amount:percent, "
                                    "such as 12:15000:0; items are separated by ';'.";
    QTest::newRow("an empty item") << "1:2:3;;4:5:6"
                                   << "OneOffCosts item 2 (\"\") must be year:amount:percent, "
                                      "such as 12:15000:0; items are separated by ';'.";
    // A final semicolon opens a second, empty item, so it is refused and not silently dropped.
    QTest::newRow("a trailing separator")
        << "1:2:3;"
        << "OneOffCosts item 2 (\"\") must be year:amount:percent, such as "
           "12:15000:0; items are separated by ';'.";
    // Only the year has to be whole; amounts and percentages may have decimals.
    QTest::newRow("a year with a fraction")
        << "2.5:100:0"
        << "OneOffCosts item 1 (\"2.5:100:0\"): the year \"2.5\" must be a whole "
           "number such as 12.";
    // A minus sign already fails as a plain number, so the range check is not what answers here.
    // In a list built in code, a negative amount does reach it, as rangesOfAList shows.
    QTest::newRow("a negative amount")
        << "3:-100:0"
        << "OneOffCosts item 1 (\"3:-100:0\"): the amount \"-100\" must be a plain "
           "number such as 15000.";
    QTest::newRow("an exponent") << "3:1e5:0"
                                 << "OneOffCosts item 1 (\"3:1e5:0\"): the amount \"1e5\" must be "
                                    "a plain number such as 15000.";
    QTest::newRow("grouped digits")
        << "3:15,000:0"
        << "OneOffCosts item 1 (\"3:15,000:0\"): the amount \"15,000\" must be a "
           "plain number such as 15000.";
    QTest::newRow("not a number") << "3:100:NaN"
                                  << "OneOffCosts item 1 (\"3:100:NaN\"): the share added to the "
                                     "home's value \"NaN\" must be a plain number of percent such "
                                     "as 50.";
    // From here the items can be read but break a limit, so the message gives the limit and the
    // value without quoting the item.
    QTest::newRow("year 0") << "0:100:0"
                            << "OneOffCosts item 1: the year must be from 1 to 1000; it is 0.";
    QTest::newRow("a year too far")
        << "1:1:0;1001:100:0"
        << "OneOffCosts item 2: the year must be from 1 to 1000; it is 1001.";
    QTest::newRow("more than it costs")
        << "4:100:101"
        << "OneOffCosts item 1: the share added to the home's value must be from 0 "
           "to 100 (%); it is 101.";
    QTest::newRow("beyond a trillion") << "4:1000000000001:0"
                                       << "OneOffCosts item 1: the amount must be from 0 to "
                                          "1000000000000 ($); it is 1000000000001.";
    // The literal is split because a hex escape takes in all the hex digits that follow: unsplit,
    // the zeros would become part of the escape. The message shows the control character as a
    // question mark.
    QTest::newRow("a control character")
        << "4:1\x01"
           "00:0"
        << "OneOffCosts item 1 (\"4:1?00:0\"): the amount \"1?00\" must be a "
           "plain number such as 15000.";
}

void TestOneOffCosts::refusesAnythingElse() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const OneOffCostsText list = parseOneOffCosts(text.toStdString());
    // The parser leaves the field's name out of its message, so the test puts it in front to
    // compare the full sentence.
    QCOMPARE(QStringLiteral("OneOffCosts ") + QString::fromStdString(list.Problem), problem);
    // No partial list is returned: in `1:1:0;1001:100:0` the first item is good, yet the result is
    // empty.
    QVERIFY(list.Costs.empty());
}

void TestOneOffCosts::holdsAtMostFifty() {
    std::string text;
    // The separator goes before each item but the first, since a trailing one would count as an
    // item.
    for (int i = 1; i <= 50; ++i)
        text += (i > 1 ? ";" : "") + std::to_string(i) + ":100:0";
    QCOMPARE(parseOneOffCosts(text).Costs.size(), std::size_t(50));
    // A long hostile list is refused at once, and said how long it is.
    for (int i = 0; i < 10000; ++i)
        text += ";1:1:1";
    // The message gives the full count, 50 + 10,000 = 10,050, not just that the limit was passed.
    const OneOffCostsText list = parseOneOffCosts(text);
    QCOMPARE(QString::fromStdString(list.Problem),
             QStringLiteral("holds at most 50 costs; it has 10050."));
}

void TestOneOffCosts::rangesOfAList() {
    QVERIFY(!oneOffCostsProblem({}).bad());
    // Both ends of all three ranges are allowed, and the years need not be in order.
    QVERIFY(!oneOffCostsProblem({{1000, 1e12, 100}, {1, 0, 0}}).bad());
    // Both items fall in year 5, and what is reported is the amount of the second, not the
    // repeated year.
    const OneOffCostsProblem amount = oneOffCostsProblem({{5, 100, 0}, {5, -1, 0}});
    // Items count from 1, as in the messages, which leaves 0 free for a problem of the list as a
    // whole.
    QCOMPARE(amount.Item, std::size_t(2));
    QCOMPARE(amount.Field, OneOffCostsField::Amount);
    QCOMPARE(amount.Value, -1.0);
    QCOMPARE(QString::fromStdString(amount.Detail),
             QStringLiteral("item 2: the amount must be from 0 to 1000000000000 ($); it is -1."));
    // A NaN is refused like a value out of range, but the message says so in words instead of
    // printing a number.
    const OneOffCostsProblem notANumber = oneOffCostsProblem({{5, 1, std::nan("")}});
    QCOMPARE(notANumber.Field, OneOffCostsField::ValuePercent);
    QCOMPARE(QString::fromStdString(notANumber.Detail),
             QStringLiteral("item 1: the share added to the home's value must be from 0 to 100 "
                            "(%); it is not a number."));
    // Too many costs is a fault of the list, not of one item: the item is 0 and the value is the
    // length, 51.
    const OneOffCostsProblem many = oneOffCostsProblem(std::vector<OneOffCost>(51));
    QCOMPARE(many.Item, std::size_t(0));
    QCOMPARE(many.Field, OneOffCostsField::Count);
    QCOMPARE(many.Value, 51.0);
}

QTEST_APPLESS_MAIN(TestOneOffCosts)
#include "tst_oneoffcosts.moc"
