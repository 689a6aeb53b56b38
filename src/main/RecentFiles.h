#pragma once

#include <QStringList>

namespace hw {

class IniFile;

// The scenario files opened or saved last, newest first, as the File menu lists them. They are
// kept in the settings file's [RecentScenarios] section as File1 ... File5.
class RecentFiles {
public:
    static constexpr int MaxFiles = 5;
    // Longer entries are no path this program wrote; they are skipped when read.
    static constexpr qsizetype MaxPathLength = 4096;

    const QStringList& paths() const { return m_paths; }

    // Puts the file first; an entry for the same file goes, and the list keeps MaxFiles.
    void add(const QString& path);
    void remove(const QString& path);

    // Takes the section as it is, skipping empty, overlong, relative and repeated entries; the
    // file is anyone's to edit.
    void read(const IniFile& ini);
    // Writes the list when it differs from what was read, with emptied entries after its end so
    // that an entry taken out stays out; an unchanged list leaves the file untouched.
    void write(IniFile& ini) const;

    // The names the menu shows for paths: the file name, and where two entries share it, as
    // much of the folder path after an em dash as tells them apart ("a.hearthwise — work").
    static QStringList shownNames(const QStringList& paths);

    // The path as the list holds it: absolute and clean.
    static QString normalized(const QString& path);

private:
    QStringList m_paths;
    QStringList m_read;
};

} // namespace hw
