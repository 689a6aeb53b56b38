// The manual page of hearthwise-calc and docs/cli.md name everything its --help names: every
// option, every key and every result or choice spelled as one word, so that a new key or column
// cannot reach the help and be missed in the manual or the guide.
#include "CalcProcess.h"
#include "InputCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QString ManPage = QStringLiteral("hearthwise-calc.1");

QString document(const QString& name) {
    QFile file(QStringLiteral(HEARTHWISE_SOURCE_DIR "/docs/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// roff escapes every minus of an option: --real is written \-\-real.
QString inRoff(const QString& word) {
    return QString(word).replace(u'-', QStringLiteral("\\-"));
}

bool namesWord(const QString& text, const QString& word, bool roff = true) {
    const QRegularExpression whole(
        QStringLiteral("(?<![A-Za-z0-9\\\\-])%1(?![A-Za-z0-9])")
            .arg(QRegularExpression::escape(roff ? inRoff(word) : word)));
    return whole.match(text).hasMatch();
}

// The paragraph of one option: from its tag line to the next paragraph.
QString optionParagraph(const QString& page, const QString& option) {
    const qsizetype at = page.indexOf(QStringLiteral(".TP\n.B %1\n").arg(inRoff(option)));
    if (at < 0)
        return {};
    const qsizetype end = page.indexOf(QStringLiteral("\n.TP\n"), at + 4);
    return page.mid(at, end < 0 ? -1 : end - at);
}

} // namespace

class TestCliDocuments : public QObject {
    Q_OBJECT
private slots:
    void namesWhatTheHelpNames_data();
    void namesWhatTheHelpNames();
    void optionSaysWhatItAdds_data();
    void optionSaysWhatItAdds();
};

void TestCliDocuments::namesWhatTheHelpNames_data() {
    QTest::addColumn<QString>("name"); // of the document
    QTest::addColumn<QString>("word");
    const Run help = calc({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    QSet<QString> seen;
    const auto add = [&](const QString& word) {
        if (!seen.contains(word)) {
            seen.insert(word);
            for (const QString& name : {ManPage, QStringLiteral("cli.md")})
                QTest::addRow("%s, %s", qPrintable(name), qPrintable(word)) << name << word;
        }
    };
    // Options, and names such as NetWorthBuy, MarriedJointly or BadInput.
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*[a-z]"));
    const QRegularExpression name(QStringLiteral("\\b[A-Z][a-z0-9]+[A-Z][A-Za-z0-9]*\\b"));
    for (const QRegularExpression* pattern : {&option, &name}) {
        for (auto it = pattern->globalMatch(text); it.hasNext();)
            add(it.next().captured());
    }
    for (const hw::InputInfo& info : hw::inputCatalogue())
        add(QLatin1String(info.Key));
    QVERIFY(seen.contains(QStringLiteral("--real")));
    QVERIFY(seen.contains(QStringLiteral("ExpectedAdvantage")));
}

void TestCliDocuments::namesWhatTheHelpNames() {
    QFETCH(QString, name);
    QFETCH(QString, word);
    const QString text = document(name);
    QVERIFY(!text.isEmpty());
    QVERIFY2(namesWord(text, word, name == ManPage),
             qPrintable(word + QStringLiteral(" is not in ") + name));
}

void TestCliDocuments::optionSaysWhatItAdds_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("word");
    // Over an uncertain move year: the rows a comparison gains, and the figures of one run.
    QTest::newRow("compare, expected") << "--compare"
                                       << "ExpectedAdvantage";
    QTest::newRow("compare, chance") << "--compare"
                                     << "ChanceBuyingAhead";
    QTest::newRow("net worth, expected") << "--net-worth"
                                         << "ExpectedAdvantage";
    QTest::newRow("simulation, at the move") << "--monte-carlo"
                                             << "MeanAdvantage";
    QTest::newRow("ledger, spent") << "--ledger"
                                   << "Spent";
    QTest::newRow("today's money") << "--real"
                                   << "Inflation";
}

void TestCliDocuments::optionSaysWhatItAdds() {
    QFETCH(QString, option);
    QFETCH(QString, word);
    const QString paragraph = optionParagraph(document(ManPage), option);
    QVERIFY2(!paragraph.isEmpty(), qPrintable(option + QStringLiteral(" has no paragraph")));
    QVERIFY2(namesWord(paragraph, word), qPrintable(paragraph));
}

QTEST_GUILESS_MAIN(TestCliDocuments)
#include "tst_clidocuments.moc"
