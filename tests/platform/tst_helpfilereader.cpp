#include "ChmLayout.h"
#include "HelpFileReader.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEST_ADDRESS_SANITIZER 1
#endif
#endif

using hw::ChmFile;
using hw::HelpFileReader;

namespace {

QByteArray overwritten(QByteArray file, qsizetype at, qsizetype count) {
    for (qsizetype i = 0; i < count && at + i < file.size(); ++i)
        file[at + i] = char((i * 37 + 11) & 0xFF);
    return file;
}

// Where the compressed stream begins: the content section's place, from the file header, plus
// the stream's place within that section.
qsizetype compressedStreamStart(const QByteArray& file) {
    const std::optional<hw::ChmLayout> layout = hw::ChmLayout::read(file);
    if (!layout || file.size() < 0x60)
        return -1;
    const quint64 contentSection = qFromLittleEndian<quint64>(file.constData() + 0x58);
    for (const hw::ChmDirectoryEntry& entry : layout->entries()) {
        if (entry.section == 0 && entry.name == "::DataSpace/Storage/MSCompressed/Content")
            return qsizetype(contentSection + entry.offset);
    }
    return -1;
}

// A listening socket that tells whether anyone connected to it.
class Listener {
public:
    // TCP on the loopback address at a free port, or a local socket at path.
    explicit Listener(const QString& path = {}) {
        if (path.isEmpty()) {
            m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof address;
            if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
                m_port = ntohs(address.sin_port);
        } else {
            m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, QFile::encodeName(path).constData(),
                     sizeof address.sun_path);
            if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
                m_port = 1;
        }
        m_listening = m_port != 0 && ::listen(m_fd, 4) == 0;
    }
    ~Listener() { ::close(m_fd); }
    bool isListening() const { return m_listening; }
    int port() const { return m_port; }
    bool wasReached() const {
        const int connection = ::accept(m_fd, nullptr, nullptr);
        if (connection >= 0)
            ::close(connection);
        return connection >= 0;
    }

private:
    int m_fd = -1;
    int m_port = 0;
    bool m_listening = false;
};

} // namespace

class TestHelpFileReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void readsTheBuiltFile();
    void missingFileNeedsNoReader();
    void damagedFilesAreReportedAsDamaged_data();
    void damagedFilesAreReportedAsDamaged();
    void everyFoundInputIsDamaged_data();
    void everyFoundInputIsDamaged();
    void readerThatFailsMakesTheFileDamaged_data();
    void readerThatFailsMakesTheFileDamaged();
    void readerRunsWithinLimits();
    void readerThatTakesTooLongIsStopped();
    void missingReaderIsReported();
    void cancelledReadReportsNothing();
    void readerCannotGetOutOfItsFence();
    void deadlineEndsEverythingTheReaderStarted();

private:
    QString script(const QString& name, const QByteArray& body);
    QString write(const QString& name, const QByteArray& content);

    QString m_builtPath;
    QByteArray m_built;
    QTemporaryDir m_scratch;
};

void TestHelpFileReader::initTestCase() {
    m_builtPath = QCoreApplication::applicationDirPath() + QStringLiteral("/hearthw.chm");
    QFile file(m_builtPath);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(m_builtPath));
    m_built = file.readAll();
    QVERIFY(m_scratch.isValid());
}

void TestHelpFileReader::cleanup() {
    HelpFileReader::setReaderProgram({});
}

QString TestHelpFileReader::write(const QString& name, const QByteArray& content) {
    const QString path = m_scratch.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

QString TestHelpFileReader::script(const QString& name, const QByteArray& body) {
    const QString path = write(name, "#!/bin/sh\n" + body + '\n');
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void TestHelpFileReader::readsTheBuiltFile() {
    HelpFileReader reader;
    QSignalSpy finished(&reader, &HelpFileReader::finished);
    reader.start(m_builtPath);
    QVERIFY(reader.isRunning());
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!reader.isRunning());
    const ChmFile file = reader.result();
    QCOMPARE(file.status(), ChmFile::Status::Opened);
    QCOMPARE(file.path(), m_builtPath);
    QCOMPARE(file.title(), QStringLiteral("Hearthwise Help"));
    QCOMPARE(file.topicForContext(10000), QStringLiteral("/newuser.html"));
    QVERIFY(file.read(QStringLiteral("/default.html"))->contains("Welcome to Hearthwise"));
}

void TestHelpFileReader::missingFileNeedsNoReader() {
    HelpFileReader::setReaderProgram(m_scratch.filePath(QStringLiteral("no-such-reader")));
    HelpFileReader reader;
    QSignalSpy finished(&reader, &HelpFileReader::finished);
    reader.start(m_scratch.filePath(QStringLiteral("absent.chm")));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(reader.result().status(), ChmFile::Status::Missing);
}

void TestHelpFileReader::damagedFilesAreReportedAsDamaged_data() {
    QTest::addColumn<QByteArray>("content");
    const QByteArray& f = m_built;
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not a help file") << QByteArray("This is plain text, not compiled help.\n");
    QTest::newRow("header cut short") << f.left(40);
    QTest::newRow("directory cut short") << f.left(600);
    QTest::newRow("cut in half") << f.left(f.size() / 2);
    QTest::newRow("last byte missing") << f.left(f.size() - 1);
    QTest::newRow("300 bytes overwritten in the middle") << overwritten(f, f.size() / 2, 300);
    // Text garbled near the end of the compressed stream may still expand without a fault (the
    // format carries no checksums), so the stream is damaged where its expansion depends on it.
    const qsizetype stream = compressedStreamStart(f);
    QVERIFY(stream > 0);
    QTest::newRow("300 bytes overwritten at the start of the compressed stream")
        << overwritten(f, stream, 300);
    QTest::newRow("300 bytes overwritten in the directory's entries")
        << overwritten(f, f.indexOf("PMGL") + 0x14, 300);
    QByteArray scrambled = f;
    for (qsizetype i = 0x60; i < scrambled.size(); i += 7)
        scrambled[i] = char(scrambled[i] ^ 0x5A);
    QTest::newRow("scrambled after the header") << scrambled;
    QByteArray inSection2 = f;
    inSection2[inSection2.indexOf("InstanceData/ResetTable") + 23] = 2;
    QTest::newRow("reset table given section 2") << inSection2;
    QByteArray circle = f;
    qToLittleEndian(quint32(0), circle.data() + circle.indexOf("PMGL") + 0x10);
    QTest::newRow("listing chunk's next chunk is itself") << circle;
}

void TestHelpFileReader::damagedFilesAreReportedAsDamaged() {
    QFETCH(QByteArray, content);
    const QString path =
        write(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') + ".chm", content);
    QVERIFY(!path.isEmpty());
    const ChmFile file = HelpFileReader::readNow(path);
    QCOMPARE(file.status(), ChmFile::Status::Damaged);
    QVERIFY(!file.problemDetail().isEmpty());
    QVERIFY(file.objectNames().isEmpty());
}

// The inputs kept beside the fuzz target's seeds: the two reported files and whatever the
// fuzz target found. Each must be reported as damaged through the viewer's own path.
void TestHelpFileReader::everyFoundInputIsDamaged_data() {
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(HEARTHWISE_CHM_CORPUS));
    const QStringList found = corpus.entryList({QStringLiteral("damaged-*")}, QDir::Files);
    QVERIFY2(found.size() >= 2, qPrintable(corpus.path()));
    for (const QString& name : found)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void TestHelpFileReader::everyFoundInputIsDamaged() {
    QFETCH(QString, path);
    QCOMPARE(HelpFileReader::readNow(path).status(), ChmFile::Status::Damaged);
}

void TestHelpFileReader::readerThatFailsMakesTheFileDamaged_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("detail");
    QTest::newRow("crashes") << QByteArray("kill -SEGV $$") << "failed";
    QTest::newRow("writes something else") << QByteArray("echo hello") << "failed";
    QTest::newRow("writes a stream cut short")
        << QByteArray("printf 'HWHELP1\\n\\001'") << "failed";
    QTest::newRow("says the file is damaged")
        << QByteArray("echo 'the index runs in a circle' >&2; exit 3") << "circle";
    QTest::newRow("writes more than any help file holds")
        << QByteArray("head -c 3000000 /dev/zero") << "more than any help file";
}

void TestHelpFileReader::readerThatFailsMakesTheFileDamaged() {
    QFETCH(QByteArray, body);
    QFETCH(QString, detail);
    HelpFileReader::setReaderProgram(
        script(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'), body));
    HelpFileReader reader;
    HelpFileReader::Limits limits;
    limits.outputBytes = 1 << 20;
    limits.deadlineMs = 120000;
    reader.setLimits(limits);
    QSignalSpy finished(&reader, &HelpFileReader::finished);
    reader.start(m_builtPath);
    QVERIFY(finished.wait(120000));
    const ChmFile file = reader.result();
    QCOMPARE(file.status(), ChmFile::Status::Damaged);
    QVERIFY2(file.problemDetail().contains(detail), qPrintable(file.problemDetail()));
}

void TestHelpFileReader::readerRunsWithinLimits() {
    HelpFileReader::setReaderProgram(script(
        QStringLiteral("limits"),
        "echo \"cpu=$(ulimit -t) core=$(ulimit -c) files=$(ulimit -f) memory=$(ulimit -v)\" >&2; "
        "exit 3"));
    HelpFileReader reader;
    reader.setLimits({7, quint64(512) << 20, 30000, 1 << 20});
    QSignalSpy finished(&reader, &HelpFileReader::finished);
    reader.start(m_builtPath);
    QVERIFY(finished.wait(30000));
    const QString limits = reader.result().problemDetail();
    QVERIFY2(
        limits.startsWith(
            QStringLiteral("cpu=7 core=0 files=%1 memory=").arg(hw::ChmLayout::MaxFileSize / 512)),
        qPrintable(limits));
#ifndef TEST_ADDRESS_SANITIZER
    QVERIFY2(limits.endsWith(QStringLiteral("memory=524288")), qPrintable(limits));
#endif
}

void TestHelpFileReader::readerThatTakesTooLongIsStopped() {
    HelpFileReader::setReaderProgram(script(QStringLiteral("sleeper"), "exec sleep 600"));
    HelpFileReader reader;
    reader.setLimits({10, quint64(1) << 30, 300, 1 << 20});
    QSignalSpy finished(&reader, &HelpFileReader::finished);
    reader.start(m_builtPath);
    QVERIFY(finished.wait(30000));
    QVERIFY(!reader.isRunning());
    QCOMPARE(reader.result().status(), ChmFile::Status::Damaged);
    QVERIFY(reader.result().problemDetail().contains(QStringLiteral("too long")));
}

void TestHelpFileReader::missingReaderIsReported() {
    HelpFileReader::setReaderProgram(m_scratch.filePath(QStringLiteral("no-such-reader")));
    QCOMPARE(HelpFileReader::readNow(m_builtPath).status(), ChmFile::Status::NoReader);
}

void TestHelpFileReader::cancelledReadReportsNothing() {
    HelpFileReader::setReaderProgram(script(QStringLiteral("slow"), "exec sleep 600"));
    HelpFileReader reader;
    QSignalSpy finished(&reader, &HelpFileReader::finished);
    reader.start(m_builtPath);
    QVERIFY(reader.isRunning());
    reader.cancel();
    QVERIFY(!reader.isRunning());
    // A read started afterwards is the only one reported.
    HelpFileReader::setReaderProgram({});
    reader.start(m_builtPath);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(reader.result().status(), ChmFile::Status::Opened);
}

// Each way out that a reader taken over by a hostile file found before: a file in the home
// folder, the settings file written to, a connection to a port or to a local socket (as the X
// server has), a program started, a child that leaves the group and outlives the reader.
void TestHelpFileReader::readerCannotGetOutOfItsFence() {
    const QString home = m_scratch.filePath(QStringLiteral("home-file"));
    const QString settings = write(QStringLiteral("settings.ini"), "[GeneralValues]\nRun=1\n");
    const Listener tcp;
    QVERIFY(tcp.isListening());
    const QString socket = m_scratch.filePath(QStringLiteral("X0"));
    const Listener local(socket);
    QVERIFY(local.isListening());
    const QString instructions = write(QStringLiteral("escapes.chm"),
                                       QStringLiteral("home=%1\nappend=%2\ntcp=%3\nunix=%4\n")
                                           .arg(home, settings, QString::number(tcp.port()), socket)
                                           .toUtf8());
    HelpFileReader::setReaderProgram(QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/hearthwise-standin-reader"));
    const ChmFile file = HelpFileReader::readNow(instructions);
    QCOMPARE(file.status(), ChmFile::Status::Damaged);
    QCOMPARE(file.problemDetail(),
             QStringLiteral("env=LC_ALL cwd=/ nnp=1 group=own home=refused append=refused "
                            "tcp=refused unix=refused fork=refused exec=refused"));
    QVERIFY(!QFileInfo::exists(home));
    QFile kept(settings);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("[GeneralValues]\nRun=1\n"));
    QVERIFY(!tcp.wasReached());
    QVERIFY(!local.wasReached());
}

// At the deadline the reader's whole process group goes, not only the reader.
void TestHelpFileReader::deadlineEndsEverythingTheReaderStarted() {
    const QString pidFile = m_scratch.filePath(QStringLiteral("started.pid"));
    HelpFileReader::setReaderProgram(
        script(QStringLiteral("starter"),
               QStringLiteral("/bin/sleep 600 & echo $! > '%1'; exec /bin/sleep 600")
                   .arg(pidFile)
                   .toUtf8()));
    HelpFileReader reader;
    reader.setLimits({10, quint64(1) << 30, 500, 1 << 20});
    QSignalSpy finished(&reader, &HelpFileReader::finished);
    reader.start(m_builtPath);
    QVERIFY(finished.wait(30000));
    QCOMPARE(reader.result().status(), ChmFile::Status::Damaged);
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pid = file.readAll().trimmed();
    QVERIFY(pid.toInt() > 0);
    // Gone, or a zombie waiting for whoever adopted it.
    const auto running = [&pid] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        return !line.mid(line.lastIndexOf(')') + 2, 1).startsWith('Z');
    };
    QTRY_VERIFY_WITH_TIMEOUT(!running(), 10000);
}

QTEST_GUILESS_MAIN(TestHelpFileReader)
#include "tst_helpfilereader.moc"
