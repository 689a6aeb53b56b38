#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace hw {

// A settings file that cannot be written, or an entry that cannot be stored in one.
class IniFileError : public std::runtime_error {
public:
    IniFileError(const QString& path, const QString& reason);

    const QString& path() const { return m_path; }
    // Why, in words that follow "could not save ...: " in a message box.
    const QString& reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};

// An INI file with the semantics of the Windows profile functions: sections and keys are
// matched without regard to case, a written entry replaces the old one in place or is appended
// to its section, a missing section is appended at the end of the file, and every other line
// (comments, blank lines, other sections, lines we do not understand) is kept byte for byte.
//
// The file is read once, at construction, as Latin-1 bytes; a file that begins with a UTF-8
// byte-order mark is UTF-8 instead, and the mark itself is neither a name nor text but is kept.
// A missing file reads as empty; so does one that cannot be read, or one larger than
// MaxFileSize, and such a file is never written over. Writes change the in-memory image and are
// checked at once, so the first entry that cannot reach the disk throws; updateFile() then saves
// the whole image atomically. Nothing is saved without updateFile(). The folder is never created.
//
// A new entry goes after the last non-blank line of its section, before the blank lines that
// separate it from the next one. A new section is preceded by one blank line unless the file is
// empty or already ends in one. New lines take the line ending of the file's first line as it was
// read (LF for a new file, or one without any line ending). A carriage return that ends the file
// is a CRLF ending cut short: it is not part of the last line's text, and a line added after it
// completes it.
//
// Real numbers are written with the decimal separator of QLocale() wherever the file can hold it
// as the one character it is, as the program's Windows edition writes them; a separator outside
// Latin-1 (the Arabic one of ar_EG or fa_IR) is written as '.'. Reading takes the locale's
// separator, and also '.' where the locale's separator is not Latin-1. So a number written in a
// locale reads back as itself in that locale, and files of the Windows edition read as before.
//
// The file is held as one byte array. Only section headers are indexed when it is read; the keys
// of a section are indexed the first time one of them is asked for. Memory stays within a small
// multiple of the file's size however its lines are made.
class IniFile {
public:
    // Larger files are left alone: they read as empty and are never written over. Writes that
    // would make a file larger are refused. The program keeps a few dozen short entries, so a
    // larger file is not one it wrote, and reading it would only delay the start.
    static constexpr qsizetype MaxFileSize = qsizetype(1024) * 1024;

    explicit IniFile(const QString& path);

    // The text after the entry's first '=', blanks around it trimmed; def when there is no entry.
    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Characters a Latin-1 file cannot hold are stored as '?'. Throws IniFileError when the file
    // cannot be written, or when the section, key or value cannot be stored on one line.
    void writeString(const QString& section, const QString& key, const QString& value);

    // Decimal, or hexadecimal after "0x"/"0X" (up to eight digits, two's complement); an empty
    // or unreadable value gives def.
    int32_t readInteger(const QString& section, const QString& key, int32_t def) const;
    void writeInteger(const QString& section, const QString& key, int32_t value);

    // Read as an integer, any non-zero value is true; written "1" or "0".
    bool readBool(const QString& section, const QString& key, bool def) const;
    void writeBool(const QString& section, const QString& key, bool value);

    // Uses the decimal separator of QLocale() at the time of the call, as described above. An
    // empty, unreadable or non-finite value gives def; group separators are refused rather than
    // misread.
    double readFloat(const QString& section, const QString& key, double def) const;
    // General form with at most 15 significant digits, no group separators: 750 -> "750".
    void writeFloat(const QString& section, const QString& key, double value);

    // Why the file that is there could not be read (and so is never written over); empty when
    // it was read or is not there.
    const QString& unreadableReason() const { return m_unreadable; }

    // Saves the whole file atomically if a write changed it; on failure the old file stays as
    // it was and IniFileError is thrown.
    void updateFile();

private:
    // Offsets into m_content; MaxFileSize keeps them within 32 bits.
    using Offset = uint32_t;
    struct KeySlot {
        uint32_t hash;
        Offset line;
    };
    static bool byHashThenLine(const KeySlot& a, const KeySlot& b);

    void read();
    void indexSections();
    qsizetype sectionBody(qsizetype section) const;
    qsizetype sectionEnd(qsizetype section) const;
    qsizetype findSection(const QString& section) const;
    const std::vector<KeySlot>& keysOf(qsizetype section) const;
    std::optional<qsizetype> findEntry(qsizetype section, const QString& key) const;
    std::optional<QByteArrayView> rawValue(const QString& section, const QString& key) const;
    bool sameName(QByteArrayView stored, QStringView name) const;
    uint32_t nameHash(QByteArrayView stored) const;
    QString decode(QByteArrayView bytes) const;
    QByteArray encode(const QString& text) const;

    void checkWritable() const;
    QByteArray firstLineEnding() const;
    QByteArray endingOfLastLine(qsizetype line) const;
    void appendSection(const QString& section, const QByteArray& entry);
    void appendEntry(qsizetype section, const QByteArray& entry, uint32_t hash);
    void edit(qsizetype at, qsizetype length, const QByteArray& bytes);

    QString m_path;
    QByteArray m_content;
    // Where the text starts, after a byte-order mark.
    qsizetype m_textStart = 0;
    bool m_utf8 = false;
    bool m_existed = false;
    // The ending of the lines this object adds.
    QByteArray m_newLine = QByteArrayLiteral("\n");
    // Why the file that is there could not be read; empty when it could.
    QString m_unreadable;
    bool m_modified = false;
    // The start of every section header line, in file order.
    std::vector<Offset> m_headers;
    // Lookups so far: a folded section name and its first section, or -1.
    mutable QHash<QString, qsizetype> m_sectionLookups;
    // The entries of the sections looked into so far, by name hash and then by position.
    mutable std::unordered_map<qsizetype, std::vector<KeySlot>> m_keys;
};

} // namespace hw
