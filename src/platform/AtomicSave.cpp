#include "AtomicSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hw {

namespace {

constexpr char LeftoverSuffix[] = ".saving";
constexpr qsizetype TagDigits = 8;
// Longest name most file systems take; the stem of the temporary name is cut to fit it.
constexpr qsizetype MaxNameBytes = 255;
constexpr qsizetype MaxPidDigits = 10;
// A temporary name that is taken already is tried again with a new one.
constexpr int NameAttempts = 16;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd = -1) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

QString systemReason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("hw::AtomicSave",
                                           "there is not enough space on the disk");
    case EFBIG:
        return QCoreApplication::translate("hw::AtomicSave",
                                           "the file would be larger than the system allows");
    case EROFS:
        return QCoreApplication::translate("hw::AtomicSave", "the disk is read-only");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("hw::AtomicSave", "permission denied");
    default:
        return qt_error_string(error);
    }
}

// The part of the file's name that its temporary files carry, short enough for any suffix.
QByteArray leftoverStem(const QByteArray& fileName) {
    const qsizetype room =
        MaxNameBytes - 1 -
        (1 + MaxPidDigits + 1 + TagDigits + qsizetype(sizeof LeftoverSuffix) - 1);
    return fileName.left(room);
}

QByteArray temporaryName(const QByteArray& stem) {
    const quint32 tag = QRandomGenerator::global()->generate();
    return '.' + stem + '.' + QByteArray::number(qint64(::getpid())) + '-' +
           QByteArray::number(tag, 16).rightJustified(TagDigits, '0') + LeftoverSuffix;
}

// The process id in a name of the form temporaryName() makes for this stem; 0 for any other.
pid_t leftoverPid(QByteArrayView name, const QByteArray& stem) {
    const QByteArrayView suffix(LeftoverSuffix);
    if (!name.startsWith('.') || !name.endsWith(suffix))
        return 0;
    name = name.sliced(1).chopped(suffix.size());
    if (!name.startsWith(stem) || name.size() <= stem.size() || name[stem.size()] != '.')
        return 0;
    name = name.sliced(stem.size() + 1);
    const qsizetype dash = name.indexOf('-');
    if (dash < 1 || dash > MaxPidDigits || name.size() - dash - 1 != TagDigits)
        return 0;
    for (const char c : name.sliced(dash + 1)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return 0;
    }
    qint64 pid = 0;
    for (const char c : name.first(dash)) {
        if (c < '0' || c > '9')
            return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid > 0 && pid <= INT_MAX ? pid_t(pid) : 0;
}

// An open-file-description lock, so that it conflicts with any other opening of the file, even
// in this process, and goes away with the last descriptor, however the process ends.
void lockForWriting(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // Where the file system has no locks, leftovers are told apart by age and process alone.
    ::fcntl(fd, F_OFD_SETLK, &lock);
}

bool isLockedByWriter(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

bool isStaleLeftover(int dirFd, const char* name, pid_t pid) {
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    FileDescriptor fd(::openat(dirFd, name, O_RDONLY | Flags));
    // A temporary file takes the permissions of the file it replaces, which may be write-only.
    if (!fd.isOpen() && errno == EACCES)
        fd.reset(::openat(dirFd, name, O_WRONLY | Flags));
    if (!fd.isOpen())
        return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || isLockedByWriter(fd.get()))
        return false;
    // A named temporary file stands unlocked for a moment between its creation and its lock,
    // while its writer still runs and the file is new.
    const bool old = std::time(nullptr) - st.st_mtime > StaleLeftoverSeconds;
    const bool writerGone = ::kill(pid, 0) != 0 && errno == ESRCH;
    return old || writerGone;
}

void removeLeftovers(int dirFd, const QByteArray& stem) {
    const int scanFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (scanFd < 0)
        return;
    DIR* dir = ::fdopendir(scanFd);
    if (!dir) {
        ::close(scanFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t pid = leftoverPid(QByteArrayView(entry->d_name), stem);
        if (pid > 0 && isStaleLeftover(dirFd, entry->d_name, pid))
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

class Saver {
public:
    Saver(const QString& path, QByteArrayView content, TemporaryFile temporary)
        : m_path(path), m_content(content), m_temporary(temporary) {}

    void run() {
        const QFileInfo target(resolvedTarget());
        const QByteArray folder = QFile::encodeName(target.absolutePath());
        m_fileName = QFile::encodeName(target.fileName());
        if (m_fileName.isEmpty() || m_fileName.contains('\0') || folder.contains('\0'))
            fail(QCoreApplication::translate("hw::AtomicSave", "it is not a valid file name"));
        m_dir.reset(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!m_dir.isOpen())
            fail(errno == ENOENT
                     ? QCoreApplication::translate("hw::AtomicSave", "its folder does not exist")
                     : systemReason(errno));
        checkTarget();
        const QByteArray stem = leftoverStem(m_fileName);
        removeLeftovers(m_dir.get(), stem);

        QByteArray name;
        FileDescriptor file;
        if (m_temporary == TemporaryFile::Named || !writeUnnamed(stem, name, file))
            writeNamed(stem, name, file);
        if (::renameat(m_dir.get(), name.constData(), m_dir.get(), m_fileName.constData()) != 0) {
            const int error = errno;
            ::unlinkat(m_dir.get(), name.constData(), 0);
            fail(systemReason(error));
        }
        // The rename is made durable too where the folder can be synced; the new file is whole
        // already, so a folder that cannot be synced is no reason to report a failure.
        ::fsync(m_dir.get());
    }

private:
    [[noreturn]] void fail(const QString& reason) const { throw AtomicSaveError(m_path, reason); }

    QString resolvedTarget() const {
        const QFileInfo info(m_path);
        if (!info.isSymLink())
            return info.absoluteFilePath();
        // A link to nowhere is saved through, creating the file it names.
        return info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
    }

    void checkTarget() {
        if (::fstatat(m_dir.get(), m_fileName.constData(), &m_old, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                fail(systemReason(errno));
            return;
        }
        m_exists = true;
        if (S_ISDIR(m_old.st_mode))
            fail(QCoreApplication::translate("hw::AtomicSave", "it is a folder"));
        if (!S_ISREG(m_old.st_mode))
            fail(QCoreApplication::translate("hw::AtomicSave", "it is not a regular file"));
        if (::faccessat(m_dir.get(), m_fileName.constData(), W_OK, AT_EACCESS) != 0)
            fail(errno == EROFS
                     ? systemReason(EROFS)
                     : QCoreApplication::translate("hw::AtomicSave", "the file is read-only"));
    }

    // Writes into a file without a name and names it once it is whole, so that a process killed
    // while writing leaves nothing behind. False where the system cannot do that.
    bool writeUnnamed(const QByteArray& stem, QByteArray& name, FileDescriptor& file) {
        file.reset(::openat(m_dir.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (!file.isOpen()) {
            if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT)
                return false;
            fail(systemReason(errno));
        }
        fill(file.get());
        const QByteArray handle = "/proc/self/fd/" + QByteArray::number(file.get());
        for (int attempt = 0; attempt < NameAttempts; ++attempt) {
            name = temporaryName(stem);
            if (::linkat(AT_FDCWD, handle.constData(), m_dir.get(), name.constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                return true;
            if (errno == ENOSPC || errno == EDQUOT)
                fail(systemReason(errno));
            if (errno != EEXIST)
                break;
        }
        // Without /proc the file cannot be named; write it again under a name.
        file.reset();
        return false;
    }

    void writeNamed(const QByteArray& stem, QByteArray& name, FileDescriptor& file) {
        for (int attempt = 0; attempt < NameAttempts && !file.isOpen(); ++attempt) {
            name = temporaryName(stem);
            file.reset(::openat(m_dir.get(), name.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (!file.isOpen() && errno != EEXIST)
                fail(systemReason(errno));
        }
        if (!file.isOpen())
            fail(QCoreApplication::translate("hw::AtomicSave",
                                             "no temporary file could be made beside it"));
        try {
            fill(file.get());
        } catch (...) {
            file.reset();
            ::unlinkat(m_dir.get(), name.constData(), 0);
            throw;
        }
    }

    void fill(int fd) const {
        lockForWriting(fd);
        if (m_exists) {
            // Only a privileged process may give the file back to its owner; anyone else saves
            // it as their own, as an editor would.
            if (m_old.st_uid != ::geteuid() || m_old.st_gid != ::getegid())
                keepOwner(fd);
            if (::fchmod(fd, m_old.st_mode & 07777) != 0)
                fail(systemReason(errno));
        }
        const char* data = m_content.data();
        qsizetype left = m_content.size();
        while (left > 0) {
            const ssize_t written = ::write(fd, data, size_t(std::min<qsizetype>(left, 1 << 30)));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                fail(systemReason(written < 0 ? errno : EIO));
            data += written;
            left -= written;
        }
        // Delayed allocation and network file systems report a full disk only here. A file
        // system that cannot sync at all has still taken every byte.
        while (::fsync(fd) != 0) {
            if (errno == EINVAL || errno == ENOSYS)
                break;
            if (errno != EINTR)
                fail(systemReason(errno));
        }
    }

    bool keepOwner(int fd) const {
        return ::fchown(fd, m_old.st_uid, m_old.st_gid) == 0 ||
               ::fchown(fd, uid_t(-1), m_old.st_gid) == 0;
    }

    QString m_path;
    QByteArrayView m_content;
    TemporaryFile m_temporary;
    QByteArray m_fileName;
    FileDescriptor m_dir;
    struct stat m_old {};
    bool m_exists = false;
};

} // namespace

AtomicSaveError::AtomicSaveError(const QString& path, const QString& reason)
    : std::runtime_error(QCoreApplication::translate("hw::AtomicSave", "Cannot save %1: %2")
                             .arg(QDir::toNativeSeparators(path), reason)
                             .toStdString()),
      m_path(path), m_reason(reason) {}

void saveAtomically(const QString& path, QByteArrayView content, TemporaryFile temporary) {
    Saver(path, content, temporary).run();
}

} // namespace hw
