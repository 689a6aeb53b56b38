#include "ChmFile.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using hw::ChmFile;

class TestChmFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensTheBuiltFile();
    void holdsEveryTopicOfTheContents();
    void readsTopicsAndPictures();
    void mapsTheNewUserContext();
    void tableOfContentsIsNested();
    void refusesPathsThatAreNotThere_data();
    void refusesPathsThatAreNotThere();
    void missingFile();
    void damagedFile_data();
    void damagedFile();

private:
    QString builtFile_;
    QTemporaryDir scratch_;
};

void TestChmFile::initTestCase() {
    builtFile_ = QCoreApplication::applicationDirPath() + QStringLiteral("/hearthw.chm");
    QVERIFY2(QFileInfo::exists(builtFile_), qPrintable(builtFile_));
    QVERIFY(scratch_.isValid());
}

void TestChmFile::opensTheBuiltFile() {
    ChmFile file;
    QVERIFY(file.open(builtFile_));
    QCOMPARE(file.status(), ChmFile::Status::Opened);
    QCOMPARE(file.title(), QStringLiteral("Hearthwise Help"));
    QCOMPARE(file.defaultTopic(), QStringLiteral("/default.html"));
    file.close();
    QCOMPARE(file.status(), ChmFile::Status::Closed);
    QVERIFY(!file.read(QStringLiteral("/default.html")));
}

void TestChmFile::holdsEveryTopicOfTheContents() {
    ChmFile file;
    QVERIFY(file.open(builtFile_));
    const QStringList names = file.objectNames();
    QVERIFY(names.contains(QStringLiteral("/images/house.png")));
    QVERIFY(names.contains(QStringLiteral("/style.css")));
    for (const hw::ChmTocEntry& entry : file.tableOfContents())
        QVERIFY2(names.contains(QLatin1Char('/') + entry.local), qPrintable(entry.local));
}

void TestChmFile::readsTopicsAndPictures() {
    ChmFile file;
    QVERIFY(file.open(builtFile_));
    const std::optional<QByteArray> topic = file.read(QStringLiteral("/in_propertytax.html"));
    QVERIFY(topic);
    QVERIFY(topic->contains("start of that year"));
    const std::optional<QByteArray> picture = file.read(QStringLiteral("/images/house.png"));
    QVERIFY(picture);
    QCOMPARE(QImage::fromData(*picture).size(), QSize(96, 96));
}

void TestChmFile::mapsTheNewUserContext() {
    ChmFile file;
    QVERIFY(file.open(builtFile_));
    // The map stores the path inside the file, or where the build could not hide its own
    // folder, a path on the machine that built it; both lead to the topic.
    QVERIFY(file.contextMap().value(10000).endsWith(QStringLiteral("/newuser.html")));
    QCOMPARE(file.topicForContext(10000), QStringLiteral("/newuser.html"));
    QVERIFY(file.topicForContext(130).isEmpty());
    // As another compiler would have written the target: the source path on its machine.
    QCOMPARE(file.resolve(QStringLiteral("/tmp/x/newuser.html")), QStringLiteral("/newuser.html"));
    QVERIFY(file.read(file.topicForContext(10000))->contains("Getting started"));
}

void TestChmFile::tableOfContentsIsNested() {
    ChmFile file;
    QVERIFY(file.open(builtFile_));
    const QList<hw::ChmTocEntry> toc = file.tableOfContents();
    QVERIFY(toc.size() > 25);
    QCOMPARE(toc.first().name, QStringLiteral("Welcome to Hearthwise"));
    QCOMPARE(toc.first().level, 0);
    const auto rent = std::find_if(toc.cbegin(), toc.cend(), [](const hw::ChmTocEntry& e) {
        return e.local == QLatin1String("in_rent.html");
    });
    QVERIFY(rent != toc.cend());
    QCOMPARE(rent->level, 1);
    QCOMPARE((rent - 1)->local, QStringLiteral("inputs.html"));
    QCOMPARE((rent - 1)->level, 0);
}

void TestChmFile::refusesPathsThatAreNotThere_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("unknown topic") << "/nothere.html";
    QTest::newRow("empty") << "";
    QTest::newRow("longer than any path in a help file") << '/' + QString(600, QLatin1Char('a'));
}

void TestChmFile::refusesPathsThatAreNotThere() {
    QFETCH(QString, path);
    ChmFile file;
    QVERIFY(file.open(builtFile_));
    QVERIFY(!file.contains(path));
    QVERIFY(!file.read(path));
    QVERIFY(file.resolve(path).isEmpty());
}

void TestChmFile::missingFile() {
    ChmFile file;
    QVERIFY(!file.open(scratch_.filePath(QStringLiteral("absent.chm"))));
    QCOMPARE(file.status(), ChmFile::Status::Missing);
    QVERIFY(file.objectNames().isEmpty());
    QVERIFY(file.topicForContext(10000).isEmpty());
}

void TestChmFile::damagedFile_data() {
    QTest::addColumn<QByteArray>("content");
    QFile built(QCoreApplication::applicationDirPath() + QStringLiteral("/hearthw.chm"));
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("header cut short") << whole.left(40);
    QTest::newRow("directory cut short") << whole.left(600);
    QTest::newRow("cut in half") << whole.left(whole.size() / 2);
    QTest::newRow("not a help file") << QByteArray("This is plain text, not compiled help.\n");
    QByteArray scrambled = whole;
    for (qsizetype i = 0x60; i < scrambled.size(); i += 7)
        scrambled[i] = char(scrambled[i] ^ 0x5A);
    QTest::newRow("scrambled after the header") << scrambled;
    // Compression parameters that chmlib would divide by zero or fail to set up a window for.
    const qsizetype control = whole.indexOf("LZXC");
    QVERIFY(control > 0);
    const auto withControlField = [&](int field, quint32 value) {
        QByteArray changed = whole;
        qToLittleEndian(value, changed.data() + control + 4 * field);
        return changed;
    };
    QTest::newRow("compression window of zero") << withControlField(3, 0);
    QTest::newRow("compression window too large") << withControlField(3, 0x100);
    QTest::newRow("no windows per reset") << withControlField(4, 0);
}

void TestChmFile::damagedFile() {
    QFETCH(QByteArray, content);
    const QString path = scratch_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".chm");
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(content);
    damaged.close();

    ChmFile file;
    QVERIFY(!file.open(path));
    QCOMPARE(file.status(), ChmFile::Status::Damaged);
    QVERIFY(file.topicForContext(10000).isEmpty());
    QVERIFY(file.tableOfContents().isEmpty());
}

QTEST_GUILESS_MAIN(TestChmFile)
#include "tst_chmfile.moc"
