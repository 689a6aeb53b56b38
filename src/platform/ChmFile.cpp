#include "ChmFile.h"

#include <QFile>
#include <QFileInfo>

#include <QtEndian>

#include <chm_lib.h>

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

constexpr qint64 MaxFileSize = 256 * 1024 * 1024;

quint64 u64At(const QByteArray& data, qsizetype offset) {
    return qFromLittleEndian<quint64>(data.constData() + offset);
}

quint32 u32At(const QByteArray& data, qsizetype offset) {
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

// A directory entry's number: 7 bits a byte, most significant first, the top bit meaning "more".
std::optional<quint64> readEncodedInt(const QByteArray& data, qsizetype& pos) {
    quint64 value = 0;
    for (int i = 0; i < 9 && pos < data.size(); ++i) {
        const auto byte = quint8(data[pos++]);
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            return value;
    }
    return std::nullopt;
}

// The stored bytes of every directory entry with this name (matched without regard to case, as
// chmlib does), for entries kept uncompressed; nothing when an entry points outside the file.
std::optional<QList<QByteArray>> storedEntries(const QByteArray& file, quint64 dataOffset,
                                               QByteArrayView name) {
    QList<QByteArray> found;
    const QByteArray lowerFile = file.toLower();
    const QByteArray lowerName = name.toByteArray().toLower();
    for (qsizetype at = lowerFile.indexOf(lowerName); at >= 0;
         at = lowerFile.indexOf(lowerName, at + 1)) {
        qsizetype pos = at + lowerName.size();
        const std::optional<quint64> section = readEncodedInt(file, pos);
        const std::optional<quint64> offset = readEncodedInt(file, pos);
        const std::optional<quint64> length = readEncodedInt(file, pos);
        if (!section || !offset || !length)
            return std::nullopt;
        if (*section != 0)
            continue;
        const quint64 size = quint64(file.size());
        if (dataOffset > size || *offset > size - dataOffset ||
            *length > size - dataOffset - *offset)
            return std::nullopt;
        found.append(file.mid(qsizetype(dataOffset + *offset), qsizetype(*length)));
    }
    return found;
}

// chmlib 0.40 takes the compression parameters of a file as it finds them: control data that it
// turns down still has its window size divided into, a window it cannot set up or a reset count
// of zero crashes its first compressed read, and so does a block length of zero. A help file
// is therefore looked over before chmlib sees it, and refused unless these are sound.
bool compressionParametersAreSound(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return false;
    const QByteArray data = file.readAll();
    if (data.size() < 0x60 || !data.startsWith("ITSF"))
        return false;
    const quint32 version = u32At(data, 4);
    quint64 dataOffset = 0;
    if (version == 3 && u32At(data, 8) >= 0x60)
        dataOffset = u64At(data, 0x58);
    else if (version == 2)
        dataOffset = u64At(data, 0x48) + u64At(data, 0x50);
    else
        return false;

    const auto controls =
        storedEntries(data, dataOffset, "::DataSpace/Storage/MSCompressed/ControlData");
    const auto resetTables = storedEntries(
        data, dataOffset,
        "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/"
        "InstanceData/ResetTable");
    if (!controls || !resetTables)
        return false;
    for (const QByteArray& control : *controls) {
        if ((control.size() != 0x18 && control.size() != 0x1c) || control.mid(4, 4) != "LZXC")
            return false;
        quint32 resetInterval = u32At(control, 12);
        quint32 windowSize = u32At(control, 16);
        const quint32 windowsPerReset = u32At(control, 20);
        if (u32At(control, 8) == 2) {
            resetInterval *= 0x8000;
            windowSize *= 0x8000;
        }
        const bool windowUsable = (windowSize & (windowSize - 1)) == 0 &&
                                  windowSize >= (1u << 15) && windowSize <= (1u << 21);
        if (!windowUsable || resetInterval == 0 || resetInterval % (windowSize / 2) != 0 ||
            quint32(resetInterval / (windowSize / 2) * windowsPerReset) == 0)
            return false;
    }
    for (const QByteArray& table : *resetTables) {
        if (table.size() < 0x28)
            return false;
        const quint64 blockLength = u64At(table, 0x20);
        if (blockLength == 0 || blockLength > (1u << 21))
            return false;
    }
    return true;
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
    if (compressionParametersAreSound(path))
        handle_ = chm_open(QFile::encodeName(path).constData());
    status_ = handle_ ? Status::Opened : Status::Damaged;
    if (!handle_)
        return false;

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
