#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Readers for the parts of a Compiled HTML Help file that the help viewer interprets itself.
// They take raw bytes from a file that may be damaged, so every length and offset is checked
// against the data; what does not fit is left out rather than guessed.

namespace hw {

// One line of a table of contents, in document order; level 0 is the outermost list.
struct ChmTocEntry {
    QString name;
    QString local;
    int level = 0;
};

// What the #SYSTEM object says about the file.
struct ChmSystemInfo {
    QString contentsFile;
    QString indexFile;
    QString defaultTopic;
    QString title;
};

// Context numbers and their topics from #IVB (a byte count, then pairs of context number and
// offset into #STRINGS) and #STRINGS (zero-terminated texts). The first entry of a number wins.
QMap<quint32, QString> parseContextMap(const QByteArray& ivb, const QByteArray& strings);

// The entries of a sitemap (.hhc): each <OBJECT type="text/sitemap"> with its "Name" and "Local"
// parameters, nested by <UL>.
QList<ChmTocEntry> parseSitemap(const QByteArray& html);

// The #SYSTEM object: a version, then records of a 16-bit code, a 16-bit length and the data.
ChmSystemInfo parseSystem(const QByteArray& system);

// The paths inside the file that a topic reference may name, most likely first. References
// come as "/a.html", "a.html", "sub\a.html", "file.chm::/a.html", or, as some compilers
// write context targets, the absolute path of the source file on the machine that built it;
// so the reference is followed by each shorter tail of it. A fragment ("#part") is dropped.
QStringList topicPathCandidates(const QString& reference);

} // namespace hw
