#include "IniFile.h"

#include "AtomicSave.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLatin1StringView>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace hw {

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
// Room for the entries the program adds at close, so that they do not make the image move.
constexpr qsizetype EditRoom = 4096;

// The blanks QByteArrayView::trimmed() takes away that can stand inside a line.
bool isInlineBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

bool isBlank(QByteArrayView text) {
    return text.trimmed().isEmpty();
}

bool isAscii(QByteArrayView text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; });
}

bool isLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// FNV-1a over the UTF-16 code units of a case-folded name.
constexpr uint32_t HashStart = 2166136261u;
uint32_t addToHash(uint32_t hash, char16_t unit) {
    return (hash ^ unit) * 16777619u;
}

uint32_t foldedHash(QStringView name) {
    uint32_t hash = HashStart;
    for (const QChar c : name.toString().toCaseFolded())
        hash = addToHash(hash, c.unicode());
    return hash;
}

std::optional<int32_t> parseInteger(QByteArrayView text) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const QByteArrayView digits = text.sliced(2);
        if (digits.size() > 8)
            return std::nullopt;
        uint32_t value = 0;
        for (const char c : digits) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return std::nullopt;
            value = value * 16 + uint32_t(digit);
        }
        return static_cast<int32_t>(value);
    }
    bool negative = false;
    if (!text.isEmpty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// Digits, sign and exponent are always ASCII in the file; only the decimal separator follows
// the locale, as the settings of the day dictate.
QLocale plainNumbers() {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return c;
}

// The separator that stands in the file for the locale's: the locale's own where it is one
// Latin-1 character, as the Windows edition writes it, and '.' where it is not.
QChar fileDecimalSeparator(const QString& localeSeparator) {
    if (localeSeparator.size() == 1 && localeSeparator[0].unicode() <= 0xFF)
        return localeSeparator[0];
    return u'.';
}

// A view of the file's image that knows its lines: a line runs up to and including its '\n';
// its text leaves out the '\n' and a '\r' just before it. The last line may have no ending, or
// only the '\r' of one: a CRLF ending cut short, which is not text either.
class Lines {
public:
    explicit Lines(QByteArrayView content) : m_data(content.data()), m_size(content.size()) {}

    qsizetype size() const { return m_size; }
    // Where the '\n' of the line starting at start stands, or size() if it has none.
    qsizetype newline(qsizetype start) const {
        // An empty image may have no data at all, and memchr must not see a null pointer.
        if (start >= m_size)
            return m_size;
        const void* found = std::memchr(m_data + start, '\n', size_t(m_size - start));
        return found ? static_cast<const char*>(found) - m_data : m_size;
    }
    qsizetype next(qsizetype start) const { return std::min(newline(start) + 1, m_size); }
    bool hasEnding(qsizetype start) const { return newline(start) < m_size; }
    QByteArrayView text(qsizetype start) const {
        qsizetype end = newline(start);
        if (end > start && m_data[end - 1] == '\r')
            --end;
        return QByteArrayView(m_data + start, end - start);
    }
    // The start of the line that holds the byte before position, which is past from.
    qsizetype previous(qsizetype from, qsizetype position) const {
        if (position - 1 <= from)
            return from;
        const void* found = memrchr(m_data + from, '\n', size_t(position - 1 - from));
        return found ? static_cast<const char*>(found) - m_data + 1 : from;
    }

private:
    const char* m_data;
    qsizetype m_size;
};

// The name inside a "[name]" line; nullopt for any other line.
std::optional<QByteArrayView> headerName(QByteArrayView text) {
    const QByteArrayView line = text.trimmed();
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype close = line.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return line.sliced(1, close - 1).trimmed();
}

// Where the '=' of a "key=value" line stands; nullopt for comments, headers and odd lines.
std::optional<qsizetype> entryEquals(QByteArrayView text) {
    const QByteArrayView line = text.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('['))
        return std::nullopt;
    const qsizetype equals = text.indexOf('=');
    if (equals < 0 || text.first(equals).trimmed().isEmpty())
        return std::nullopt;
    return equals;
}

QString megabytes(qsizetype bytes) {
    return QString::number(bytes / (1024 * 1024));
}

} // namespace

IniFileError::IniFileError(const QString& path, const QString& reason)
    : std::runtime_error(
          QCoreApplication::translate("hw::IniFile", "Cannot write the settings file %1: %2")
              .arg(QDir::toNativeSeparators(path), reason)
              .toStdString()),
      m_path(path), m_reason(reason) {}

IniFile::IniFile(const QString& path) : m_path(path) {
    try {
        read();
        indexSections();
        m_newLine = firstLineEnding();
    } catch (const std::bad_alloc&) {
        m_content = QByteArray();
        m_headers = {};
        m_unreadable = QCoreApplication::translate(
            "hw::IniFile", "there was not enough memory to read it, so it was left "
                           "as it is");
    }
}

void IniFile::read() {
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file, or a folder that is not there: nothing saved yet.
        if (errno != ENOENT && errno != ENOTDIR)
            m_unreadable = QCoreApplication::translate(
                               "hw::IniFile", "it exists but could not be read (%1), so saving it "
                                              "would lose its contents")
                               .arg(qt_error_string(errno));
        return;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        m_unreadable = QCoreApplication::translate("hw::IniFile", "it could not be read (%1)")
                           .arg(qt_error_string(errno));
        return;
    }
    // A folder in its place is reported when something is written.
    if (S_ISDIR(st.st_mode))
        return;
    m_existed = true;
    if (!S_ISREG(st.st_mode)) {
        m_unreadable = QCoreApplication::translate("hw::IniFile", "it is not a regular file");
        return;
    }
    const QString tooLarge =
        QCoreApplication::translate(
            "hw::IniFile", "it is larger than %1 MB, more than a settings file can be, so it was "
                           "left as it is")
            .arg(megabytes(MaxFileSize));
    if (st.st_size > MaxFileSize) {
        m_unreadable = tooLarge;
        return;
    }
    // One byte more than the size shows whether the file grew while it was read.
    m_content.reserve(qsizetype(st.st_size) + EditRoom);
    m_content.resize(qsizetype(st.st_size) + 1);
    qsizetype used = 0;
    for (;;) {
        if (used == m_content.size()) {
            if (used > MaxFileSize) {
                m_content = QByteArray();
                m_unreadable = tooLarge;
                return;
            }
            m_content.resize(std::min(used * 2, MaxFileSize + 1));
        }
        const ssize_t got = ::read(fd, m_content.data() + used, size_t(m_content.size() - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_content = QByteArray();
            m_unreadable = QCoreApplication::translate(
                               "hw::IniFile", "it exists but could not be read (%1), so saving it "
                                              "would lose its contents")
                               .arg(qt_error_string(errno));
            return;
        }
        if (got == 0)
            break;
        used += got;
    }
    m_content.resize(used);
    if (m_content.startsWith(ByteOrderMark)) {
        m_textStart = qsizetype(sizeof ByteOrderMark) - 1;
        m_utf8 = true;
    }
}

// Finds the header lines by their brackets alone, so that the file's other lines cost nothing.
void IniFile::indexSections() {
    const Lines lines(m_content);
    const char* data = m_content.constData();
    qsizetype pos = m_textStart;
    while (pos < lines.size()) {
        const void* found = std::memchr(data + pos, '[', size_t(lines.size() - pos));
        if (!found)
            break;
        const qsizetype bracket = static_cast<const char*>(found) - data;
        qsizetype start = bracket;
        while (start > pos && data[start - 1] != '\n' && isInlineBlank(data[start - 1]))
            --start;
        const bool firstOnLine = start == pos || data[start - 1] == '\n';
        const qsizetype end = lines.newline(bracket);
        if (firstOnLine && std::memchr(data + bracket, ']', size_t(end - bracket)))
            m_headers.push_back(Offset(start));
        pos = end + 1;
    }
}

QString IniFile::decode(QByteArrayView bytes) const {
    return m_utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

QByteArray IniFile::encode(const QString& text) const {
    return m_utf8 ? text.toUtf8() : text.toLatin1();
}

bool IniFile::sameName(QByteArrayView stored, QStringView name) const {
    if (!m_utf8 || isAscii(stored))
        return name.compare(QLatin1StringView(stored), Qt::CaseInsensitive) == 0;
    return name.compare(QString::fromUtf8(stored), Qt::CaseInsensitive) == 0;
}

uint32_t IniFile::nameHash(QByteArrayView stored) const {
    if (!isAscii(stored))
        return foldedHash(decode(stored));
    uint32_t hash = HashStart;
    for (const char c : stored)
        hash = addToHash(hash, char16_t(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return hash;
}

bool IniFile::byHashThenLine(const KeySlot& a, const KeySlot& b) {
    return a.hash != b.hash ? a.hash < b.hash : a.line < b.line;
}

qsizetype IniFile::sectionBody(qsizetype section) const {
    return Lines(m_content).next(m_headers[size_t(section)]);
}

qsizetype IniFile::sectionEnd(qsizetype section) const {
    return size_t(section + 1) < m_headers.size() ? qsizetype(m_headers[size_t(section + 1)])
                                                  : m_content.size();
}

qsizetype IniFile::findSection(const QString& section) const {
    const QStringView name = QStringView(section).trimmed();
    const QString folded = name.toString().toCaseFolded();
    const auto known = m_sectionLookups.constFind(folded);
    if (known != m_sectionLookups.constEnd())
        return *known;
    const Lines lines(m_content);
    qsizetype found = -1;
    for (size_t i = 0; i < m_headers.size() && found < 0; ++i) {
        if (sameName(*headerName(lines.text(m_headers[i])), name))
            found = qsizetype(i);
    }
    m_sectionLookups.insert(folded, found);
    return found;
}

const std::vector<IniFile::KeySlot>& IniFile::keysOf(qsizetype section) const {
    const auto known = m_keys.find(section);
    if (known != m_keys.end())
        return known->second;
    const Lines lines(m_content);
    const qsizetype end = sectionEnd(section);
    qsizetype count = 0;
    for (qsizetype line = sectionBody(section); line < end; line = lines.next(line))
        count += entryEquals(lines.text(line)) ? 1 : 0;
    std::vector<KeySlot> keys;
    keys.reserve(size_t(count));
    for (qsizetype line = sectionBody(section); line < end; line = lines.next(line)) {
        const QByteArrayView text = lines.text(line);
        if (const auto equals = entryEquals(text))
            keys.push_back({nameHash(text.first(*equals).trimmed()), Offset(line)});
    }
    std::sort(keys.begin(), keys.end(), byHashThenLine);
    return m_keys.emplace(section, std::move(keys)).first->second;
}

std::optional<qsizetype> IniFile::findEntry(qsizetype section, const QString& key) const {
    const QStringView name = QStringView(key).trimmed();
    const uint32_t hash = foldedHash(name);
    const std::vector<KeySlot>& keys = keysOf(section);
    auto slot = std::lower_bound(keys.begin(), keys.end(), hash,
                                 [](const KeySlot& a, uint32_t h) { return a.hash < h; });
    const Lines lines(m_content);
    for (; slot != keys.end() && slot->hash == hash; ++slot) {
        const QByteArrayView text = lines.text(slot->line);
        if (sameName(text.first(*entryEquals(text)).trimmed(), name))
            return slot->line;
    }
    return std::nullopt;
}

std::optional<QByteArrayView> IniFile::rawValue(const QString& section, const QString& key) const {
    const qsizetype found = findSection(section);
    if (found < 0)
        return std::nullopt;
    const auto entry = findEntry(found, key);
    if (!entry)
        return std::nullopt;
    const QByteArrayView text = Lines(m_content).text(*entry);
    return text.sliced(*entryEquals(text) + 1).trimmed();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    const auto value = rawValue(section, key);
    return value ? decode(*value) : def;
}

int32_t IniFile::readInteger(const QString& section, const QString& key, int32_t def) const {
    const auto value = rawValue(section, key);
    if (!value)
        return def;
    return parseInteger(*value).value_or(def);
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const {
    const auto value = rawValue(section, key);
    if (!value)
        return def;
    const auto number = parseInteger(*value);
    return number ? *number != 0 : def;
}

double IniFile::readFloat(const QString& section, const QString& key, double def) const {
    const auto value = rawValue(section, key);
    if (!value)
        return def;
    QString text = decode(*value);
    const QString localeSeparator = QLocale().decimalPoint();
    const QChar separator = fileDecimalSeparator(localeSeparator);
    if (separator != u'.') {
        // A point here is some other locale's separator or a group separator: not ours.
        if (text.contains(u'.'))
            return def;
        text.replace(separator, u'.');
    } else if (localeSeparator != QStringLiteral(".")) {
        // Written as '.', or, where the file is UTF-8, as the locale has it.
        text.replace(localeSeparator, QStringLiteral("."));
    }
    bool ok = false;
    const double number = plainNumbers().toDouble(text, &ok);
    return ok && std::isfinite(number) ? number : def;
}

void IniFile::checkWritable() const {
    if (!m_unreadable.isEmpty())
        throw IniFileError(m_path, m_unreadable);
    const QFileInfo file(m_path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        throw IniFileError(m_path,
                           QCoreApplication::translate("hw::IniFile", "its folder does not exist"));
    if (file.isDir())
        throw IniFileError(m_path, QCoreApplication::translate("hw::IniFile", "it is a folder"));
    if (file.exists() && !file.isWritable())
        throw IniFileError(m_path,
                           QCoreApplication::translate("hw::IniFile", "the file is read-only"));
    // The save writes a new file beside the old one and renames it over it.
    if (!folder.isWritable())
        throw IniFileError(m_path,
                           QCoreApplication::translate("hw::IniFile", "its folder is read-only"));
}

// Taken once, from the file as read, so that every line one save adds ends alike.
QByteArray IniFile::firstLineEnding() const {
    const Lines lines(m_content);
    const qsizetype newline = lines.newline(m_textStart);
    const bool crlf = newline == lines.size()
                          ? lines.size() > m_textStart && m_content.endsWith('\r')
                          : newline > m_textStart && m_content[newline - 1] == '\r';
    return crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

// What the file's last line needs before a line can follow it: nothing when it ends in '\n',
// the '\n' of a CRLF ending cut short, or a whole ending.
QByteArray IniFile::endingOfLastLine(qsizetype line) const {
    if (Lines(m_content).hasEnding(line))
        return QByteArray();
    return m_content.endsWith('\r') ? QByteArrayLiteral("\n") : m_newLine;
}

// Replaces length bytes at at, and moves every line start from at on with them.
void IniFile::edit(qsizetype at, qsizetype length, const QByteArray& bytes) {
    const qsizetype change = bytes.size() - length;
    if (m_content.size() + change > MaxFileSize)
        throw IniFileError(
            m_path, QCoreApplication::translate("hw::IniFile", "the file would grow beyond %1 MB")
                        .arg(megabytes(MaxFileSize)));
    m_content.replace(at, length, bytes);
    m_modified = true;
    if (change == 0)
        return;
    const auto move = [at, change](Offset& offset) {
        if (qsizetype(offset) >= at)
            offset = Offset(qsizetype(offset) + change);
    };
    std::for_each(m_headers.begin(), m_headers.end(), move);
    for (auto& [section, keys] : m_keys) {
        for (KeySlot& slot : keys)
            move(slot.line);
    }
}

void IniFile::appendSection(const QString& section, const QByteArray& entry) {
    const QByteArray& eol = m_newLine;
    const Lines lines(m_content);
    QByteArray added;
    if (lines.size() > m_textStart) {
        const qsizetype last = lines.previous(m_textStart, lines.size());
        added += endingOfLastLine(last);
        if (!isBlank(lines.text(last)))
            added += eol;
    }
    const qsizetype header = m_content.size() + added.size();
    added += '[' + encode(section) + ']' + eol + entry + eol;
    edit(m_content.size(), 0, added);
    m_headers.push_back(Offset(header));
    m_sectionLookups.insert(QStringView(section).trimmed().toString().toCaseFolded(),
                            qsizetype(m_headers.size()) - 1);
}

void IniFile::appendEntry(qsizetype section, const QByteArray& entry, uint32_t hash) {
    const Lines lines(m_content);
    const qsizetype body = sectionBody(section);
    qsizetype last = m_headers[size_t(section)];
    for (qsizetype end = sectionEnd(section); end > body;) {
        const qsizetype line = lines.previous(body, end);
        if (!isBlank(lines.text(line))) {
            last = line;
            break;
        }
        end = line;
    }
    QByteArray added;
    const QByteArray& eol = m_newLine;
    added += endingOfLastLine(last);
    const qsizetype at = lines.next(last);
    const qsizetype line = at + added.size();
    added += entry + eol;
    edit(at, 0, added);
    const auto keys = m_keys.find(section);
    if (keys != m_keys.end()) {
        const KeySlot slot{hash, Offset(line)};
        keys->second.insert(
            std::upper_bound(keys->second.begin(), keys->second.end(), slot, byHashThenLine), slot);
    }
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        throw IniFileError(m_path, QCoreApplication::translate(
                                       "hw::IniFile", "an entry cannot hold a line break"));
    if (!isLatin1(section) || !isLatin1(key))
        throw IniFileError(m_path, QCoreApplication::translate(
                                       "hw::IniFile", "the section or key name \"%1\" / \"%2\" has "
                                                      "characters the file cannot hold")
                                       .arg(section, key));
    const QString trimmedKey = key.trimmed();
    if (section.contains(u']') || trimmedKey.isEmpty() || key.contains(u'=') ||
        trimmedKey.startsWith(u';') || trimmedKey.startsWith(u'['))
        throw IniFileError(m_path, QCoreApplication::translate(
                                       "hw::IniFile", "\"%1\" / \"%2\" is not a valid section and "
                                                      "key name")
                                       .arg(section, key));
    checkWritable();

    try {
        const QByteArray bytes = encode(value);
        const qsizetype found = findSection(section);
        if (found < 0) {
            appendSection(section, encode(key) + '=' + bytes);
            return;
        }
        if (const auto entry = findEntry(found, key)) {
            // Keep the key's spelling and the blanks around '=' as the file has them.
            const QByteArrayView text = Lines(m_content).text(*entry);
            qsizetype start = *entryEquals(text) + 1;
            while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
                ++start;
            if (text.sliced(start) != bytes)
                edit(*entry + start, text.size() - start, bytes);
            return;
        }
        appendEntry(found, encode(key) + '=' + bytes, foldedHash(QStringView(key).trimmed()));
    } catch (const std::bad_alloc&) {
        throw IniFileError(
            m_path, QCoreApplication::translate("hw::IniFile", "there is not enough memory"));
    }
}

void IniFile::writeInteger(const QString& section, const QString& key, int32_t value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeFloat(const QString& section, const QString& key, double value) {
    QString text = plainNumbers().toString(value, 'g', 15);
    text.replace(u'.', fileDecimalSeparator(QLocale().decimalPoint()));
    writeString(section, key, text);
}

void IniFile::updateFile() {
    if (!m_modified)
        return;
    checkWritable();
    try {
        saveAtomically(m_path, m_content);
    } catch (const AtomicSaveError& error) {
        throw IniFileError(
            m_path,
            error.reason() +
                (m_existed
                     ? QCoreApplication::translate("hw::IniFile", "; the file was left as it was")
                     : QCoreApplication::translate("hw::IniFile", "; no file was made")));
    }
    m_modified = false;
}

} // namespace hw
