#pragma once

#include "ChmParsers.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

struct chmFile;

namespace hw {

// A Compiled HTML Help file opened for reading through chmlib: its objects, its default topic,
// its context map and its table of contents. Paths inside the file start with "/".
class ChmFile {
public:
    enum class Status { Closed, Opened, Missing, Damaged };

    ChmFile() = default;
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    // Opens the file and reads what the viewer needs up front; false when the file is missing
    // or is not a readable help file (status() tells which).
    bool open(const QString& path);
    void close();
    Status status() const { return status_; }
    bool isOpen() const { return status_ == Status::Opened; }
    QString path() const { return path_; }

    // Every file stored inside, as paths from "/".
    QStringList objectNames() const;
    bool contains(const QString& pathInFile) const;
    // The whole object, or nothing when it is not there or cannot be read in full.
    std::optional<QByteArray> read(const QString& pathInFile) const;
    // The path of the object that a topic reference names (see topicPathCandidates), or empty.
    QString resolve(const QString& reference) const;

    QString title() const { return system_.title; }
    // The topic shown first, as a path inside the file.
    QString defaultTopic() const { return defaultTopic_; }
    // The topic mapped to a context number, as a path inside the file; empty when unmapped.
    QString topicForContext(quint32 contextNumber) const;
    QMap<quint32, QString> contextMap() const { return contextMap_; }
    QList<ChmTocEntry> tableOfContents() const { return toc_; }

    // Objects larger than this are refused: no help topic comes near it, and a damaged
    // directory entry must not make the viewer allocate gigabytes.
    static constexpr qint64 MaxObjectSize = 32 * 1024 * 1024;

private:
    ::chmFile* handle_ = nullptr;
    Status status_ = Status::Closed;
    QString path_;
    ChmSystemInfo system_;
    QString defaultTopic_;
    QMap<quint32, QString> contextMap_;
    QList<ChmTocEntry> toc_;
};

} // namespace hw
