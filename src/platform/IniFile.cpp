#include "IniFile.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLatin1String>
#include <QLocale>
#include <QSaveFile>

#include <cmath>

namespace hw {

namespace {

bool isBlank(const QByteArray& text) {
    return QByteArrayView(text).trimmed().isEmpty();
}

bool sameName(QByteArrayView stored, const QString& name) {
    return QStringView(name).trimmed().compare(QLatin1String(stored.data(), stored.size()),
                                               Qt::CaseInsensitive) == 0;
}

// The name inside a "[name]" line; nullopt for any other line.
std::optional<QByteArrayView> headerName(const QByteArray& text) {
    const QByteArrayView line = QByteArrayView(text).trimmed();
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype close = line.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return line.sliced(1, close - 1).trimmed();
}

// Where the '=' of a "key=value" line stands; nullopt for comments, headers and odd lines.
std::optional<qsizetype> entryEquals(const QByteArray& text) {
    const QByteArrayView line = QByteArrayView(text).trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('['))
        return std::nullopt;
    const qsizetype equals = text.indexOf('=');
    if (equals < 0 || QByteArrayView(text).first(equals).trimmed().isEmpty())
        return std::nullopt;
    return equals;
}

bool isLatin1(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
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

} // namespace

IniFileError::IniFileError(const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("Cannot write the settings file %1: %2")
                             .arg(QDir::toNativeSeparators(path), reason)
                             .toStdString()) {}

IniFile::IniFile(const QString& path) : m_path(path) {
    QFile file(path);
    if (!file.exists())
        return;
    QByteArray content;
    if (file.open(QIODevice::ReadOnly)) {
        content = file.readAll();
        m_unreadable = file.error() != QFileDevice::NoError;
    } else {
        m_unreadable = true;
    }
    if (m_unreadable)
        return;
    qsizetype pos = 0;
    while (pos < content.size()) {
        const qsizetype newline = content.indexOf('\n', pos);
        if (newline < 0) {
            m_lines.append({content.sliced(pos), QByteArray()});
            break;
        }
        qsizetype textEnd = newline;
        if (textEnd > pos && content[textEnd - 1] == '\r')
            --textEnd;
        m_lines.append(
            {content.sliced(pos, textEnd - pos), content.sliced(textEnd, newline + 1 - textEnd)});
        pos = newline + 1;
    }
}

qsizetype IniFile::findSection(const QString& section) const {
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = headerName(m_lines[i].text);
        if (name && sameName(*name, section))
            return i;
    }
    return -1;
}

qsizetype IniFile::sectionEnd(qsizetype header) const {
    qsizetype i = header + 1;
    while (i < m_lines.size() && !headerName(m_lines[i].text))
        ++i;
    return i;
}

qsizetype IniFile::findEntry(qsizetype header, const QString& key) const {
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QByteArray& text = m_lines[i].text;
        const auto equals = entryEquals(text);
        if (equals && sameName(QByteArrayView(text).first(*equals).trimmed(), key))
            return i;
    }
    return -1;
}

std::optional<QByteArray> IniFile::rawValue(const QString& section, const QString& key) const {
    const qsizetype header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype entry = findEntry(header, key);
    if (entry < 0)
        return std::nullopt;
    const QByteArray& text = m_lines[entry].text;
    return QByteArrayView(text).sliced(*entryEquals(text) + 1).trimmed().toByteArray();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    const auto value = rawValue(section, key);
    return value ? QString::fromLatin1(*value) : def;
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
    QString text = QString::fromLatin1(*value);
    const QString separator = QLocale().decimalPoint();
    if (separator != u".") {
        // A point here is some other locale's separator or a group separator: not ours.
        if (text.contains(u'.'))
            return def;
        text.replace(separator, QStringLiteral("."));
    }
    bool ok = false;
    const double number = plainNumbers().toDouble(text, &ok);
    return ok && std::isfinite(number) ? number : def;
}

void IniFile::checkWritable() const {
    if (m_unreadable)
        throw IniFileError(m_path, QStringLiteral("it exists but could not be read, so saving it "
                                                  "would lose its contents"));
    const QFileInfo file(m_path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        throw IniFileError(m_path, QStringLiteral("its folder does not exist"));
    if (file.isDir())
        throw IniFileError(m_path, QStringLiteral("it is a folder"));
    if (file.exists() && !file.isWritable())
        throw IniFileError(m_path, QStringLiteral("the file is read-only"));
    // The save writes a new file beside the old one and renames it over it.
    if (!folder.isWritable())
        throw IniFileError(m_path, QStringLiteral("its folder is read-only"));
}

QByteArray IniFile::newLineEnding() const {
    for (const Line& line : m_lines) {
        if (!line.eol.isEmpty())
            return line.eol;
    }
    return QByteArrayLiteral("\n");
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        throw IniFileError(m_path, QStringLiteral("an entry cannot hold a line break"));
    if (!isLatin1(section) || !isLatin1(key))
        throw IniFileError(m_path, QStringLiteral("the section or key name \"%1\" / \"%2\" has "
                                                  "characters the file cannot hold")
                                       .arg(section, key));
    const QString trimmedKey = key.trimmed();
    if (section.contains(u']') || trimmedKey.isEmpty() || key.contains(u'=') ||
        trimmedKey.startsWith(u';') || trimmedKey.startsWith(u'['))
        throw IniFileError(m_path, QStringLiteral("\"%1\" / \"%2\" is not a valid section and "
                                                  "key name")
                                       .arg(section, key));
    checkWritable();

    const QByteArray bytes = value.toLatin1();
    const QByteArray eol = newLineEnding();
    const qsizetype header = findSection(section);
    if (header < 0) {
        if (!m_lines.isEmpty()) {
            if (m_lines.last().eol.isEmpty())
                m_lines.last().eol = eol;
            if (!isBlank(m_lines.last().text))
                m_lines.append({QByteArray(), eol});
        }
        m_lines.append({'[' + section.toLatin1() + ']', eol});
        m_lines.append({key.toLatin1() + '=' + bytes, eol});
        m_modified = true;
        return;
    }

    const qsizetype entry = findEntry(header, key);
    if (entry >= 0) {
        // Keep the key's spelling and the blanks around '=' as the file has them.
        QByteArray& text = m_lines[entry].text;
        qsizetype start = *entryEquals(text) + 1;
        while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
            ++start;
        text = text.first(start) + bytes;
        m_modified = true;
        return;
    }

    qsizetype last = sectionEnd(header) - 1;
    while (last > header && isBlank(m_lines[last].text))
        --last;
    if (m_lines[last].eol.isEmpty())
        m_lines[last].eol = eol;
    m_lines.insert(last + 1, {key.toLatin1() + '=' + bytes, eol});
    m_modified = true;
}

void IniFile::writeInteger(const QString& section, const QString& key, int32_t value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeFloat(const QString& section, const QString& key, double value) {
    QString text = plainNumbers().toString(value, 'g', 15);
    text.replace(u'.', QLocale().decimalPoint());
    writeString(section, key, text);
}

void IniFile::updateFile() {
    if (!m_modified)
        return;
    checkWritable();
    QByteArray content;
    for (const Line& line : m_lines)
        content += line.text + line.eol;
    // Without the direct-write fallback a failed save never touches the old file.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw IniFileError(m_path, file.errorString());
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw IniFileError(m_path, reason);
    }
    if (!file.commit())
        throw IniFileError(m_path, file.errorString());
    m_modified = false;
}

} // namespace hw
