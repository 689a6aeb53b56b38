#include "ChmFile.h"

#include <QFile>
#include <QFileInfo>

#include <QtEndian>

#include <chm_lib.h>

#include <cstring>

namespace hw {

namespace {

int collectObjectName(chmFile*, chmUnitInfo* unit, void* context) {
    auto* names = static_cast<QStringList*>(context);
    const QString name = QString::fromUtf8(unit->path, qstrnlen(unit->path, CHM_MAX_PATHLEN));
    if (name.startsWith(QLatin1Char('/')) && !name.endsWith(QLatin1Char('/')))
        names->append(name);
    return CHM_ENUMERATOR_CONTINUE;
}

int collectStoredUnit(chmFile*, chmUnitInfo* unit, void* context) {
    if (unit->space == CHM_UNCOMPRESSED && unit->length > 0)
        static_cast<QList<chmUnitInfo>*>(context)->append(*unit);
    return CHM_ENUMERATOR_CONTINUE;
}

// A file cut short still opens, and its first pages may even read; but whatever lies beyond the
// cut, the compressed stream included, is gone. Every object stored as is must end in the file.
bool storedObjectsAreWhole(chmFile* handle) {
    QList<chmUnitInfo> units;
    if (!chm_enumerate(handle, CHM_ENUMERATE_ALL, collectStoredUnit, &units))
        return false;
    for (chmUnitInfo& unit : units) {
        unsigned char last = 0;
        if (chm_retrieve_object(handle, &unit, &last, unit.length - 1, 1) != 1)
            return false;
    }
    return true;
}

// chmlib takes the compression parameters as it finds them: a window it cannot set up, or a reset
// count of zero, makes its first compressed read crash rather than fail. Parameters that chmlib
// itself turns down switch its decompression off, which is safe; the rest are checked here.
bool compressionParametersAreSafe(chmFile* handle) {
    chmUnitInfo unit{};
    if (chm_resolve_object(handle, "::DataSpace/Storage/MSCompressed/ControlData", &unit) !=
            CHM_RESOLVE_SUCCESS ||
        unit.space != CHM_UNCOMPRESSED)
        return true;
    if (unit.length != 0x18 && unit.length != 0x1c)
        return true;
    unsigned char raw[0x1c] = {};
    if (chm_retrieve_object(handle, &unit, raw, 0, LONGINT64(unit.length)) !=
        LONGINT64(unit.length))
        return false;
    if (std::memcmp(raw + 4, "LZXC", 4) != 0)
        return true;
    const quint32 version = qFromLittleEndian<quint32>(raw + 8);
    quint64 resetInterval = qFromLittleEndian<quint32>(raw + 12);
    quint64 windowSize = qFromLittleEndian<quint32>(raw + 16);
    const quint64 windowsPerReset = qFromLittleEndian<quint32>(raw + 20);
    if (version == 2) {
        resetInterval *= 0x8000;
        windowSize *= 0x8000;
    }
    // chmlib keeps these in 32 bits.
    resetInterval &= 0xFFFFFFFFu;
    windowSize &= 0xFFFFFFFFu;
    if (windowSize < 2 || resetInterval == 0 || resetInterval % (windowSize / 2) != 0)
        return true;
    const bool windowUsable = (windowSize & (windowSize - 1)) == 0 && windowSize >= (1u << 15) &&
                              windowSize <= (1u << 21);
    const quint64 resetBlocks = (resetInterval / (windowSize / 2) * windowsPerReset) & 0xFFFFFFFFu;
    return windowUsable && resetBlocks != 0;
}

} // namespace

ChmFile::~ChmFile() {
    close();
}

bool ChmFile::open(const QString& path) {
    close();
    path_ = path;
    if (!QFileInfo(path).isFile()) {
        status_ = Status::Missing;
        return false;
    }
    handle_ = chm_open(QFile::encodeName(path).constData());
    status_ = handle_ ? Status::Opened : Status::Damaged;
    if (!handle_)
        return false;
    if (!compressionParametersAreSafe(handle_)) {
        close();
        path_ = path;
        status_ = Status::Damaged;
        return false;
    }

    const std::optional<QByteArray> system = read(QStringLiteral("/#SYSTEM"));
    if (system)
        system_ = parseSystem(*system);
    if (const auto ivb = read(QStringLiteral("/#IVB"))) {
        if (const auto strings = read(QStringLiteral("/#STRINGS")))
            contextMap_ = parseContextMap(*ivb, *strings);
    }
    QString contents = resolve(system_.contentsFile);
    if (contents.isEmpty()) {
        for (const QString& name : objectNames()) {
            if (name.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive)) {
                contents = name;
                break;
            }
        }
    }
    if (!contents.isEmpty()) {
        if (const auto sitemap = read(contents))
            toc_ = parseSitemap(*sitemap);
    }
    defaultTopic_ = resolve(system_.defaultTopic);
    for (qsizetype i = 0; defaultTopic_.isEmpty() && i < toc_.size(); ++i)
        defaultTopic_ = resolve(toc_.at(i).local);

    // A file whose first page cannot be read in full is of no use to the reader.
    if (!system || defaultTopic_.isEmpty() || !read(defaultTopic_) ||
        !storedObjectsAreWhole(handle_)) {
        close();
        path_ = path;
        status_ = Status::Damaged;
        return false;
    }
    return true;
}

void ChmFile::close() {
    if (handle_)
        chm_close(handle_);
    handle_ = nullptr;
    status_ = Status::Closed;
    path_.clear();
    system_ = {};
    defaultTopic_.clear();
    contextMap_.clear();
    toc_.clear();
}

QStringList ChmFile::objectNames() const {
    QStringList names;
    if (handle_)
        chm_enumerate(handle_, CHM_ENUMERATE_ALL, collectObjectName, &names);
    return names;
}

bool ChmFile::contains(const QString& pathInFile) const {
    const QByteArray name = pathInFile.toUtf8();
    if (!handle_ || name.isEmpty() || name.size() > CHM_MAX_PATHLEN)
        return false;
    chmUnitInfo unit{};
    return chm_resolve_object(handle_, name.constData(), &unit) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmFile::read(const QString& pathInFile) const {
    const QByteArray name = pathInFile.toUtf8();
    if (!handle_ || name.isEmpty() || name.size() > CHM_MAX_PATHLEN)
        return std::nullopt;
    chmUnitInfo unit{};
    if (chm_resolve_object(handle_, name.constData(), &unit) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    if (unit.length > LONGUINT64(MaxObjectSize))
        return std::nullopt;
    QByteArray data(qsizetype(unit.length), Qt::Uninitialized);
    if (unit.length == 0)
        return data;
    const LONGINT64 got = chm_retrieve_object(
        handle_, &unit, reinterpret_cast<unsigned char*>(data.data()), 0, LONGINT64(unit.length));
    if (got != LONGINT64(unit.length))
        return std::nullopt;
    return data;
}

QString ChmFile::resolve(const QString& reference) const {
    for (const QString& candidate : topicPathCandidates(reference)) {
        if (contains(candidate))
            return candidate;
    }
    return {};
}

QString ChmFile::topicForContext(quint32 contextNumber) const {
    const auto it = contextMap_.constFind(contextNumber);
    return it == contextMap_.constEnd() ? QString() : resolve(*it);
}

} // namespace hw
