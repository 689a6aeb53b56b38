#include "HelpFileReader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <csignal>
#include <linux/close_range.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define HEARTHWISE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEARTHWISE_ADDRESS_SANITIZER 1
#endif
#endif

namespace hw {

namespace {

constexpr qsizetype MaxDetailSize = 300;

QString& readerProgramOverride() {
    static QString program;
    return program;
}

#ifdef Q_OS_UNIX
// Runs in the child between fork and exec, so it makes system calls only.
void limitChild(const HelpFileReader::Limits& limits) {
    // A group of its own, so that the reader goes with everything it may have started.
    setpgid(0, 0);
    // Nothing it starts gains rights, and it keeps no descriptor of the program's but the
    // three it is given.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC);
    const rlimit cpu{rlim_t(limits.cpuSeconds), rlim_t(limits.cpuSeconds + 1)};
    setrlimit(RLIMIT_CPU, &cpu);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    // The reader writes no file but the copy in memory that chmlib reads.
    const rlimit files{rlim_t(ChmLayout::MaxFileSize), rlim_t(ChmLayout::MaxFileSize)};
    setrlimit(RLIMIT_FSIZE, &files);
#ifndef HEARTHWISE_ADDRESS_SANITIZER
    // AddressSanitizer reserves terabytes of address space up front; it is given a limit of
    // its own instead (below).
    const rlimit memory{rlim_t(limits.memoryBytes), rlim_t(limits.memoryBytes)};
    setrlimit(RLIMIT_AS, &memory);
#endif
}
#endif

QProcessEnvironment readerEnvironment([[maybe_unused]] const HelpFileReader::Limits& limits) {
    QProcessEnvironment environment;
    // An environment with no variable at all would be taken as the program's own.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
#ifdef HEARTHWISE_ADDRESS_SANITIZER
    // The sanitizers' own settings pass on. The leak check at exit would need to trace the
    // process, which its fence refuses; the fuzz target checks that path for leaks instead.
    const QProcessEnvironment program = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("LSAN_OPTIONS")}) {
        if (program.contains(name))
            environment.insert(name, program.value(name));
    }
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       program.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":hard_rss_limit_mb=%1:allocator_may_return_null=1:"
                                          "detect_leaks=0")
                               .arg(limits.memoryBytes >> 20));
#endif
    return environment;
}

} // namespace

HelpFileReader::HelpFileReader(QObject* parent) : QObject(parent) {
    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this,
            [this] { fail(ChmFile::Status::Damaged, tr("reading it took too long")); });
}

HelpFileReader::~HelpFileReader() {
    cancel();
}

QString HelpFileReader::readerProgram() {
    const QString& program = readerProgramOverride();
    if (!program.isEmpty())
        return program;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/hearthwise-helpreader");
}

void HelpFileReader::setReaderProgram(const QString& program) {
    readerProgramOverride() = program;
}

void HelpFileReader::start(const QString& path) {
    cancel();
    m_path = path;
    m_output.clear();
    m_errors.clear();
    if (!QFileInfo(path).isFile()) {
        finish(ChmFile::unusable(path, ChmFile::Status::Missing));
        return;
    }
    m_process = new QProcess(this);
    m_process->setProgram(readerProgram());
    m_process->setArguments({path});
    m_process->setStandardInputFile(QProcess::nullDevice());
    // The reader needs nothing of the program's surroundings: no environment, and a folder
    // where it finds nothing of the user's.
    m_process->setWorkingDirectory(QStringLiteral("/"));
    m_process->setProcessEnvironment(readerEnvironment(m_limits));
#ifdef Q_OS_UNIX
    const Limits limits = m_limits;
    m_process->setChildProcessModifier([limits] { limitChild(limits); });
#endif
    connect(m_process, &QProcess::readyReadStandardOutput, this, &HelpFileReader::collectOutput);
    connect(m_process, &QProcess::readyReadStandardError, this, [this] {
        const QByteArray more = m_process->readAllStandardError();
        m_errors += more.left(MaxDetailSize - m_errors.size());
    });
    connect(m_process, &QProcess::finished, this, &HelpFileReader::processEnded);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(ChmFile::Status::NoReader, m_process->errorString());
    });
    connect(m_process, &QProcess::started, this, [this] { m_group = m_process->processId(); });
    m_deadline->start(m_limits.deadlineMs);
    m_process->start();
}

void HelpFileReader::endGroup() {
#ifdef Q_OS_UNIX
    // Whatever the reader started goes with it, even once the reader itself has ended.
    if (m_group > 0)
        ::kill(-pid_t(m_group), SIGKILL);
#endif
    m_group = 0;
}

void HelpFileReader::cancel() {
    m_deadline->stop();
    if (!m_process)
        return;
    QProcess* process = std::exchange(m_process, nullptr);
    process->disconnect(this);
    endGroup();
    process->kill();
    process->waitForFinished(1000);
    process->deleteLater();
}

void HelpFileReader::collectOutput() {
    m_output += m_process->readAllStandardOutput();
    if (m_output.size() > m_limits.outputBytes)
        fail(ChmFile::Status::Damaged, tr("it holds more than any help file"));
}

void HelpFileReader::processEnded() {
    endGroup();
    m_output += m_process->readAllStandardOutput();
    m_errors += m_process->readAllStandardError();
    const QString detail =
        QString::fromUtf8(m_errors.left(MaxDetailSize)).trimmed().section(QLatin1Char('\n'), 0, 0);
    const bool normal = m_process->exitStatus() == QProcess::NormalExit;
    const int code = m_process->exitCode();
    if (m_output.size() > m_limits.outputBytes) {
        fail(ChmFile::Status::Damaged, tr("it holds more than any help file"));
        return;
    }
    if (!normal) {
        fail(ChmFile::Status::Damaged, tr("reading it failed"));
        return;
    }
    if (code == 2) {
        fail(QFileInfo(m_path).isFile() ? ChmFile::Status::Damaged : ChmFile::Status::Missing,
             detail);
        return;
    }
    if (code != 0) {
        fail(ChmFile::Status::Damaged, detail);
        return;
    }
    const std::optional<QList<ChmObject>> objects = ChmObjectStream::decode(m_output);
    if (!objects) {
        fail(ChmFile::Status::Damaged, tr("reading it failed"));
        return;
    }
    const ChmFile file = ChmFile::fromObjects(m_path, *objects);
    cancel();
    m_output.clear();
    finish(file);
}

void HelpFileReader::fail(ChmFile::Status status, const QString& detail) {
    cancel();
    m_output.clear();
    finish(ChmFile::unusable(m_path, status, detail));
}

void HelpFileReader::finish(const ChmFile& file) {
    m_result = file;
    emit finished();
}

ChmFile HelpFileReader::readNow(const QString& path) {
    HelpFileReader reader;
    QEventLoop loop;
    connect(&reader, &HelpFileReader::finished, &loop, &QEventLoop::quit);
    reader.start(path);
    if (reader.isRunning())
        loop.exec();
    return reader.result();
}

} // namespace hw
