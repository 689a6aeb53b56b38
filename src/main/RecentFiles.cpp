#include "RecentFiles.h"

#include "IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace hw {

namespace {

const QString Section = QStringLiteral("RecentScenarios");
const QString FileScheme = QStringLiteral("file:");

QString keyOf(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

// The settings file holds Latin-1 text and trims blanks around values, so a path that is not
// plain printable ASCII, or starts or ends with a blank, is written as a file URL instead.
QString storedForm(const QString& path) {
    bool plain = !path.startsWith(u' ') && !path.endsWith(u' ');
    for (const QChar c : path)
        plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    return plain ? path : QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString pathOf(const QString& stored) {
    if (!stored.startsWith(FileScheme, Qt::CaseInsensitive))
        return stored;
    const QUrl url(stored, QUrl::StrictMode);
    // A file on another machine is no path of this one.
    return url.isValid() && url.isLocalFile() && url.host().isEmpty() ? url.toLocalFile()
                                                                      : QString();
}

// The last `depth` folders holding the file ("plans" for /old/plans/a and for /plans/a).
QString folderTail(const QString& path, int depth) {
    const QStringList folders = QFileInfo(path).path().split(u'/', Qt::SkipEmptyParts);
    return folders.mid(std::max<qsizetype>(0, folders.size() - depth)).join(u'/');
}

} // namespace

QStringList RecentFiles::shownNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names.append(QFileInfo(path).fileName());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QList<qsizetype> same;
        for (qsizetype j = 0; j < paths.size(); ++j)
            if (QFileInfo(paths.at(j)).fileName() == QFileInfo(paths.at(i)).fileName())
                same.append(j);
        if (same.size() < 2)
            continue;
        // The fewest folders that tell this entry from every other of the same name.
        const int most = int(QFileInfo(paths.at(i)).path().split(u'/', Qt::SkipEmptyParts).size());
        int depth = 1;
        for (; depth < most; ++depth) {
            bool apart = true;
            for (const qsizetype j : same)
                apart = apart && (j == i ||
                                  folderTail(paths.at(j), depth) != folderTail(paths.at(i), depth));
            if (apart)
                break;
        }
        // All the folders are shown as the full path, so that none reads as a part of another.
        const QString folder =
            depth < most ? folderTail(paths.at(i), depth) : QFileInfo(paths.at(i)).path();
        names[i] = QFileInfo(paths.at(i)).fileName() + QStringLiteral(" \u2014 ") +
                   QDir::toNativeSeparators(folder);
    }
    return names;
}

QString RecentFiles::normalized(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void RecentFiles::add(const QString& path) {
    const QString clean = normalized(path);
    m_paths.removeAll(clean);
    m_paths.prepend(clean);
    while (m_paths.size() > MaxFiles)
        m_paths.removeLast();
}

void RecentFiles::remove(const QString& path) {
    m_paths.removeAll(normalized(path));
}

void RecentFiles::read(const IniFile& ini) {
    m_paths.clear();
    for (int i = 0; i < MaxFiles; ++i) {
        const QString stored = ini.readString(Section, keyOf(i), QString());
        if (stored.isEmpty() || stored.size() > MaxPathLength)
            continue;
        const QString path = pathOf(stored);
        // A file address can spell a NUL, which no file name holds and Qt's file classes refuse.
        if (path.isEmpty() || path.size() > MaxPathLength || !QDir::isAbsolutePath(path) ||
            path.contains(QChar(u'\0')))
            continue;
        const QString clean = normalized(path);
        // Only a path that the file gives back as it is written, so saving cannot change it.
        if (normalized(pathOf(storedForm(clean))) != clean)
            continue;
        if (!m_paths.contains(clean))
            m_paths.append(clean);
    }
    m_read = m_paths;
}

void RecentFiles::write(IniFile& ini) const {
    if (m_paths == m_read)
        return;
    for (int i = 0; i < MaxFiles; ++i)
        ini.writeString(Section, keyOf(i),
                        i < m_paths.size() ? storedForm(m_paths.at(i)) : QString());
}

} // namespace hw
