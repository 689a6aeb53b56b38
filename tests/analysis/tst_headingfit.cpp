// Column headings on two lines: the width a title needs, and a title too long for its column
// shortened in the middle.

#include "HeadingFit.h"

#include <QApplication>
#include <QFont>
#include <QTest>

class TestHeadingFit : public QObject {
    Q_OBJECT
private slots:
    void widthBreaksOntoTwoLines_data();
    void widthBreaksOntoTwoLines();
    void longTitlesAreShortenedInTheMiddle_data();
    void longTitlesAreShortenedInTheMiddle();
};

namespace {

// The lines `text` takes at `width` as the header draws it, breaking between words.
int drawnLines(const QFontMetrics& m, const QString& text, int width) {
    const QRect r = m.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
    return r.width() > width ? 99 : r.height() / m.lineSpacing();
}

} // namespace

void TestHeadingFit::widthBreaksOntoTwoLines_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("one word") << "Year";
    QTest::newRow("two words") << "Tax savings";
    QTest::newRow("three words, the middle one long") << "Renter's taxable income";
    QTest::newRow("many short words") << "Net worth if you were to rent for ever";
}

void TestHeadingFit::widthBreaksOntoTwoLines() {
    QFETCH(QString, title);
    const QFontMetrics m(QApplication::font());
    const int width = hw::headingWidth(m, title);
    for (const QString& word : title.split(QLatin1Char(' ')))
        QVERIFY(width >= m.horizontalAdvance(word));
    QVERIFY(drawnLines(m, title, width) <= hw::HeadingLines);
    // And no narrower width would do: a pixel less takes a third line or cuts a word.
    QVERIFY(drawnLines(m, title, width - 1) > hw::HeadingLines);
    QCOMPARE(hw::fitHeading(m, title, width).Text, title);
    QVERIFY(!hw::fitHeading(m, title, width).Shortened);
}

void TestHeadingFit::longTitlesAreShortenedInTheMiddle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("words") << "Maple Street, the three-bedroom house near the park with the garden"
                           << "Maple"
                           << "garden";
    QTest::newRow("one long word") << QString(200, u'x') << "x"
                                   << "x";
    // A name cut short already keeps its start; a second ellipsis would say nothing.
    QTest::newRow("cut short already")
        << QString(59, u'a') + QChar(0x2026) << "aaa" << QString(QChar(0x2026));
}

void TestHeadingFit::longTitlesAreShortenedInTheMiddle() {
    QFETCH(QString, title);
    QFETCH(QString, start);
    QFETCH(QString, end);
    const QFontMetrics m(QApplication::font());
    const int maxWidth = 12 * m.horizontalAdvance(QLatin1Char('0'));
    const hw::FittedHeading fitted = hw::fitHeading(m, title, maxWidth);
    QVERIFY(fitted.Shortened);
    QVERIFY(fitted.Width <= maxWidth);
    QVERIFY2(drawnLines(m, fitted.Text, maxWidth) <= hw::HeadingLines, qPrintable(fitted.Text));
    QVERIFY2(fitted.Text.startsWith(start) && fitted.Text.endsWith(end), qPrintable(fitted.Text));
    QCOMPARE(fitted.Text.count(QChar(0x2026)), 1);
}

QTEST_MAIN(TestHeadingFit)
#include "tst_headingfit.moc"
