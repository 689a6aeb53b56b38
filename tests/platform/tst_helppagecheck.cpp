/*
 * Checks HelpPageCheck, which measures a page's HTML and refuses what is too deep, too large or
 * too full. One table pairs short pages with the nesting depth expected of them, and each of these
 * must also pass the check. The other builds pages beyond a limit and names the refusal expected.
 */
#include "HelpPageCheck.h"

#include <QtTest>

using hw::HelpPageCheck;

namespace {

// Reserves the full length first, so that a hundred thousand appends do not move the text again
// and again.
QString repeated(const QString& part, int times) {
    QString text;
    text.reserve(part.size() * times);
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

} // namespace

class TestHelpPageCheck : public QObject {
    Q_OBJECT

private slots:
    void depthAsQtNestsTheElements_data();
    void depthAsQtNestsTheElements();
    void pagesBeyondTheLimitsAreRefused_data();
    void pagesBeyondTheLimitsAreRefused();
};

void TestHelpPageCheck::depthAsQtNestsTheElements_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("depth");
    QTest::newRow("closed as written")
        << "<html><body><div><p><b>x</b></p></div></body></html>" << 5;
    // Each new paragraph closes the one before it, so the deepest point is the bold inside the
    // third paragraph.
    QTest::newRow("paragraphs left open") << "<p>a<p>b<p><b>c<p>d" << 2;
    QTest::newRow("paragraph inside a bold inside a paragraph") << "<b><p>a<p>b<p>c" << 2;
    QTest::newRow("list items left open") << "<ul><li>a<li>b<li>c</ul>" << 2;
    // An inner list does not close the item it stands in: three lists and three items make 6.
    QTest::newRow("nested lists") << "<ul><li><ul><li><ul><li>x" << 6;
    QTest::newRow("cells and rows left open") << "<table><tr><td>a<td>b<tr><td>c</table>" << 3;
    // A lone cell counts as if its table and row were there: 1 + 1 + 1.
    QTest::newRow("a cell without its table") << "<td>x" << 3;
    QTest::newRow("definitions left open") << "<dl><dt>a<dd>b<dt>c<dd>d</dl>" << 3;
    QTest::newRow("elements without children") << "<br><img src=a.png><hr><meta x=1>" << 0;
    QTest::newRow("self-closed") << "<div/><span /><div/>" << 0;
    QTest::newRow("a comment") << "<!-- <div><div><div> -->" << 0;
    // The open comment swallows the rest of the page, which leaves only the first division.
    QTest::newRow("a comment never closed") << "<div><!-- <div><div>" << 1;
    QTest::newRow("a > in a quoted attribute") << "<div title=\"a>b\"><div>" << 2;
    QTest::newRow("names in any case") << "<DIV><Div></div></DIV>" << 2;
    // Closing tags that match nothing open must not lower the count, so the second division is at
    // depth 2.
    QTest::newRow("a closing tag of nothing open") << "<div></span></b><div>" << 2;
    QTest::newRow("a stray angle bracket") << "a < b <div>" << 1;
}

void TestHelpPageCheck::depthAsQtNestsTheElements() {
    QFETCH(QString, html);
    QFETCH(int, depth);
    QCOMPARE(HelpPageCheck::depth(html), depth);
    QVERIFY(!HelpPageCheck::problem(html));
}

void TestHelpPageCheck::pagesBeyondTheLimitsAreRefused_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("problem");
    const QString deeper = QStringLiteral("nests its parts deeper than any help page can");
    QTest::newRow("100,000 nested divisions") << repeated("<div>", 100000) << deeper;
    QTest::newRow("60,000 nested lists") << repeated("<ul><li>", 60000) << deeper;
    QTest::newRow("150,000 nested bold") << repeated("<b>", 150000) << deeper;
    QTest::newRow("150,000 nested unknown elements") << repeated("<x>", 150000) << deeper;
    // Rows written as a limit plus one follow the constant if it changes.
    QTest::newRow("just past the depth")
        << repeated("<div>", HelpPageCheck::MaxDepth + 1) << deeper;
    const QString tables = QStringLiteral("holds tables larger than any help page can");
    QTest::newRow("tables in tables")
        << repeated("<table><tr><td>", HelpPageCheck::MaxTableDepth + 1) << tables;
    QTest::newRow("a row of many cells")
        << "<table><tr>" + repeated("<td>x", HelpPageCheck::MaxTableCells + 1) << tables;
    QTest::newRow("many elements one after another")
        << repeated("<b>x</b>", HelpPageCheck::MaxElements + 1)
        << QStringLiteral("holds more elements than any help page can");
    QTest::newRow("many pictures") << repeated("<img src=a.png>", HelpPageCheck::MaxPictures + 1)
                                   << QStringLiteral("holds more pictures than any help page can");
    QTest::newRow("50 MB of text")
        << QString(50 * 1024 * 1024, u'x') << QStringLiteral("is larger than any help page can be");
}

void TestHelpPageCheck::pagesBeyondTheLimitsAreRefused() {
    QFETCH(QString, html);
    QFETCH(QString, problem);
    // A page wrongly accepted gives an empty string here, and the comparison then shows which
    // refusal was missed.
    QCOMPARE(HelpPageCheck::problem(html).value_or(QString()), problem);
}

QTEST_GUILESS_MAIN(TestHelpPageCheck)
#include "tst_helppagecheck.moc"
