// The paper the reports are saved on: the locale's until the user changes it in the save
// question, then the one picked.

#include "FileQuestion.h"
#include "PaperChoice.h"

#include <QLocale>
#include <QTest>

// Runs the paper choice against a default locale that the tests switch, with the file question and
// its option list answered by lambdas instead of a user. The data-driven tests call the static
// lookups directly, while the test of the picked paper takes one object through three save
// questions in a row. The answerers and the default locale are process-wide state, so cleanup()
// has to put them back before the next test starts.
class TestPaperChoice : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row too, and also when a failed check has left the test early. The
    // lambdas hold references to a test's local variables, so they must not be called once that
    // test has ended.
    void cleanup() {
        hw::FileQuestion::setAnswerer({});
        hw::FileQuestion::setChoiceAnswerer({});
        QLocale::setDefault(QLocale::c());
    }
    void letterWhereTheCountryUsesIt_data();
    void letterWhereTheCountryUsesIt();
    void thePaperPickedIsKept();
    void keywordsForTheSettingsFile_data();
    void keywordsForTheSettingsFile();
};

// Spanish appears with both papers, Letter for Mexico and A4 for Spain, so a lookup by language
// alone cannot pass. The C locale names no country and gets A4.
void TestPaperChoice::letterWhereTheCountryUsesIt_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("C") << QLocale::c() << QPageSize::A4;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QPageSize::Letter;
    QTest::newRow("es_US") << QLocale(QLocale::Spanish, QLocale::UnitedStates) << QPageSize::Letter;
    QTest::newRow("en_CA") << QLocale(QLocale::English, QLocale::Canada) << QPageSize::Letter;
    QTest::newRow("es_MX") << QLocale(QLocale::Spanish, QLocale::Mexico) << QPageSize::Letter;
    QTest::newRow("es_CO") << QLocale(QLocale::Spanish, QLocale::Colombia) << QPageSize::Letter;
    QTest::newRow("es_PR") << QLocale(QLocale::Spanish, QLocale::PuertoRico) << QPageSize::Letter;
    QTest::newRow("fil_PH") << QLocale(QLocale::Filipino, QLocale::Philippines)
                            << QPageSize::Letter;
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QPageSize::A4;
    QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << QPageSize::A4;
    QTest::newRow("es_AR") << QLocale(QLocale::Spanish, QLocale::Argentina) << QPageSize::A4;
    QTest::newRow("en_AU") << QLocale(QLocale::English, QLocale::Australia) << QPageSize::A4;
}

void TestPaperChoice::letterWhereTheCountryUsesIt() {
    QFETCH(QLocale, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    QCOMPARE(hw::PaperChoice::forLocale(locale), paper);
}

// The question proposes the locale's paper; keeping it picks nothing, so the proposal goes on
// following the locale; changing it picks the other for every later question; cancelling
// changes nothing.
void TestPaperChoice::thePaperPickedIsKept() {
    // Captured by reference, so changing it later changes what the next file question returns.
    QString answer = QStringLiteral("/report.pdf");
    hw::FileQuestion::setAnswerer([&](QWidget*, hw::FileQuestion::Mode, const QString&,
                                      const QString&, const QString&) { return answer; });
    QStringList proposed;
    int pick = -1; // -1 keeps the proposed option
    // Notes the option proposed in each list it is asked about, then returns an index into that
    // list.
    hw::FileQuestion::setChoiceAnswerer([&](const hw::FileQuestion::Choice& c) {
        proposed << c.Options.value(c.Selected);
        return pick < 0 ? c.Selected : pick;
    });
    const QString letter = hw::PaperChoice::caption(QPageSize::Letter);
    const QString a4 = hw::PaperChoice::caption(QPageSize::A4);
    QCOMPARE(letter, QStringLiteral("Letter (8.5 \u00D7 11 in)"));
    QCOMPARE(a4, QStringLiteral("A4 (210 \u00D7 297 mm)"));

    hw::PaperChoice paper;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(paper.paper(), QPageSize::Letter);
    QCOMPARE(paper.askToSave(nullptr, QStringLiteral("Save"), QString(), QString()), answer);
    QVERIFY(!paper.picked());
    // No question is asked between the two checks: the same object must follow the new locale by
    // itself.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(paper.paper(), QPageSize::A4);

    // German proposes A4 here, so returning index 0 is a real change and counts as a pick.
    pick = 0; // Letter
    paper.askToSave(nullptr, QStringLiteral("Save"), QString(), QString());
    QVERIFY(paper.picked());
    QCOMPARE(paper.paper(), QPageSize::Letter);
    // The C locale alone would give A4, so Letter can only come from the pick.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(paper.paper(), QPageSize::Letter);

    // An empty path stands for a cancelled question, so the pick of index 1 must have no effect.
    answer.clear();
    pick = 1;
    paper.askToSave(nullptr, QStringLiteral("Save"), QString(), QString());
    QCOMPARE(paper.paper(), QPageSize::Letter);
    // Three questions leave two entries: the cancelled one never gets as far as the option list.
    QCOMPARE(proposed, (QStringList{letter, a4}));
}

void TestPaperChoice::keywordsForTheSettingsFile_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("paper"); // -1 for none
    QTest::newRow("Letter") << QStringLiteral("Letter") << int(QPageSize::Letter);
    // Case and surrounding blanks must not matter, as a settings file can be edited by hand.
    QTest::newRow("a4, with blanks") << QStringLiteral(" a4 ") << int(QPageSize::A4);
    QTest::newRow("a paper not offered") << QStringLiteral("Legal") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestPaperChoice::keywordsForTheSettingsFile() {
    QFETCH(QString, keyword);
    QFETCH(int, paper);
    const std::optional<QPageSize::PageSizeId> read = hw::PaperChoice::fromKeyword(keyword);
    // Page size ids start at 0, so -1 can mark an empty result without clashing with a paper.
    QCOMPARE(read ? int(*read) : -1, paper);
    // A paper that was read must survive being written as a keyword and read again.
    if (read)
        QCOMPARE(hw::PaperChoice::fromKeyword(hw::PaperChoice::keyword(*read)), read);
}

QTEST_MAIN(TestPaperChoice)
#include "tst_paperchoice.moc"
