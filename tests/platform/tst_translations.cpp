/*
 * Checks how a locale picks the program's language, and that the Spanish help file keeps the
 * structure of the English one. Translations::install takes a locale, returns the language it
 * chose and changes texts for the whole application, so cleanup() installs the C locale after each
 * test to keep one test's language out of the next. An empty language means that the texts stay as
 * written in the source, in English. The help test reads two .chm files from the test program's
 * own folder.
 */
#include "ChmFile.h"
#include "ChmUnpacker.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

using hw::ChmFile;
using hw::Translations;

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void spanishTranslatesTheProgramAndQt();
    void englishLeavesEveryTextAsWritten();
    void localFileIsTheTranslatedCopyWhereThereIsOne_data();
    void localFileIsTheTranslatedCopyWhereThereIsOne();
    void spanishHelpHasEveryContextOfTheEnglish();

private:
    static ChmFile openBuilt(const QString& name);
};

void TestTranslations::cleanup() {
    Translations::install(QLocale::c());
}

void TestTranslations::languageFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    // The language part of the locale decides: Spain, Mexico and Spanish in the United States
    // share one translation, and a language without texts falls back to the empty string.
    QTest::newRow("Spain") << "es_ES"
                           << "es";
    QTest::newRow("Mexico") << "es_MX"
                            << "es";
    QTest::newRow("United States Spanish") << "es_US"
                                           << "es";
    QTest::newRow("United States English") << "en_US"
                                           << "";
    QTest::newRow("C") << "C"
                       << "";
    QTest::newRow("no texts for German") << "de_DE"
                                         << "";
}

void TestTranslations::languageFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(Translations::install(QLocale(locale)), language);
    QCOMPARE(Translations::language(), language);
}

void TestTranslations::spanishTranslatesTheProgramAndQt() {
    // The program's texts and Qt's own come from different translations, so one text of each is
    // looked up.
    QCOMPARE(Translations::install(QLocale(QStringLiteral("es_ES"))), QStringLiteral("es"));
    QCOMPARE(QCoreApplication::translate("hw::HelpViewer", "This page is missing"),
             QStringLiteral("Falta esta página"));
    // Qt's own standard buttons come from Qt's translations.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    // Installing again replaces, rather than stacks, the translators.
    QCOMPARE(Translations::install(QLocale(QStringLiteral("en_US"))), QString());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestTranslations::englishLeavesEveryTextAsWritten() {
    QCOMPARE(Translations::install(QLocale(QStringLiteral("en_GB"))), QString());
    QCOMPARE(QCoreApplication::translate("hw::HelpViewer", "This page is missing"),
             QStringLiteral("This page is missing"));
}

void TestTranslations::localFileIsTheTranslatedCopyWhereThereIsOne_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translationThere");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Spanish, copy there") << "es_ES" << true << "hearthw-es.chm";
    QTest::newRow("Spanish, no copy") << "es_ES" << false << "hearthw.chm";
    QTest::newRow("English, copy there") << "en_US" << true << "hearthw.chm";
}

void TestTranslations::localFileIsTheTranslatedCopyWhereThereIsOne() {
    QFETCH(QString, locale);
    QFETCH(bool, translationThere);
    QFETCH(QString, expected);
    // A new folder for each row, so that a Spanish copy made for one row is not found by the next.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The files stay empty: localFile has to choose by name and presence, without reading them.
    for (const QString& name : {QStringLiteral("hearthw.chm"), QStringLiteral("hearthw-es.chm")}) {
        if (name != QLatin1String("hearthw-es.chm") || translationThere) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    // localFile takes no locale and goes by the installed language, so install has to come first.
    Translations::install(QLocale(locale));
    QCOMPARE(Translations::localFile(folder.filePath(QStringLiteral("hearthw.chm"))),
             folder.filePath(expected));
}

// Gives a ChmFile in every case: Missing when the file cannot be opened, Damaged when unpacking
// yields nothing, and otherwise one built from the unpacked objects. The caller checks isOpen()
// before comparing contents.
ChmFile TestTranslations::openBuilt(const QString& name) {
    QFile built(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    if (!built.open(QIODevice::ReadOnly))
        return ChmFile::unusable(built.fileName(), ChmFile::Status::Missing);
    const auto objects = hw::ChmUnpacker::unpack(built.readAll());
    return objects ? ChmFile::fromObjects(built.fileName(), *objects)
                   : ChmFile::unusable(built.fileName(), ChmFile::Status::Damaged);
}

void TestTranslations::spanishHelpHasEveryContextOfTheEnglish() {
    const ChmFile english = openBuilt(QStringLiteral("hearthw.chm"));
    const ChmFile spanish = openBuilt(QStringLiteral("hearthw-es.chm"));
    QVERIFY(english.isOpen());
    QVERIFY(spanish.isOpen());
    QCOMPARE(spanish.title(), QStringLiteral("Ayuda de Hearthwise"));
    // Without this check two empty maps would count as equal and the comparison below would prove
    // nothing.
    QVERIFY(!english.contextMap().isEmpty());
    QCOMPARE(spanish.contextMap(), english.contextMap());
    QCOMPARE(spanish.defaultTopic(), english.defaultTopic());
    // Counts are compared here and for the contents and index below, since the titles themselves
    // differ by language.
    QCOMPARE(spanish.topics().size(), english.topics().size());
    QCOMPARE(spanish.tableOfContents().size(), english.tableOfContents().size());
    QCOMPARE(spanish.index().size(), english.index().size());
    QCOMPARE(spanish.topicTitle(spanish.defaultTopic()), QStringLiteral("Bienvenido a Hearthwise"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
