#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace hw {

// A settings file that cannot be written, or an entry that cannot be stored in one.
class IniFileError : public std::runtime_error {
public:
    IniFileError(const QString& path, const QString& reason);
};

// An INI file with the semantics of the Windows profile functions: sections and keys are
// matched without regard to case, a written entry replaces the old one in place or is appended
// to its section, a missing section is appended at the end of the file, and every other line
// (comments, blank lines, other sections, lines we do not understand) is kept byte for byte.
//
// The file is read once, at construction, as Latin-1 bytes; a missing or unreadable file reads
// as empty. Writes change the in-memory image and are checked at once, so the first entry that
// cannot reach the disk throws; updateFile() then saves the whole image atomically. Nothing is
// saved without updateFile(). The folder is never created.
//
// A new entry goes after the last non-blank line of its section, before the blank lines that
// separate it from the next one. A new section is preceded by one blank line unless the file is
// empty or already ends in one. New lines take the line ending of the file's first line (LF for
// a new file).
class IniFile {
public:
    explicit IniFile(const QString& path);

    // The text after the entry's first '=', blanks around it trimmed; def when there is no entry.
    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Characters outside Latin-1 are stored as '?'. Throws IniFileError when the file cannot be
    // written, or when the section, key or value cannot be stored on one line.
    void writeString(const QString& section, const QString& key, const QString& value);

    // Decimal, or hexadecimal after "0x"/"0X" (up to eight digits, two's complement); an empty
    // or unreadable value gives def.
    int32_t readInteger(const QString& section, const QString& key, int32_t def) const;
    void writeInteger(const QString& section, const QString& key, int32_t value);

    // Read as an integer, any non-zero value is true; written "1" or "0".
    bool readBool(const QString& section, const QString& key, bool def) const;
    void writeBool(const QString& section, const QString& key, bool value);

    // Uses the decimal separator of QLocale() at the time of the call. An empty, unreadable or
    // non-finite value gives def; group separators are refused rather than misread.
    double readFloat(const QString& section, const QString& key, double def) const;
    // General form with at most 15 significant digits, no group separators: 750 -> "750".
    void writeFloat(const QString& section, const QString& key, double value);

    // Saves the whole file atomically (QSaveFile) if anything was written; on failure the old
    // file stays whole and IniFileError is thrown.
    void updateFile();

private:
    struct Line {
        QByteArray text;
        QByteArray eol;
    };

    qsizetype findSection(const QString& section) const;
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype findEntry(qsizetype header, const QString& key) const;
    std::optional<QByteArray> rawValue(const QString& section, const QString& key) const;
    void checkWritable() const;
    QByteArray newLineEnding() const;

    QString m_path;
    QList<Line> m_lines;
    bool m_unreadable = false;
    bool m_modified = false;
};

} // namespace hw
