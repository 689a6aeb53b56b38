#include "ChmParsers.h"

#include <QtEndian>

#include <optional>

namespace hw {

namespace {

std::optional<quint32> readU32(const QByteArray& data, qsizetype offset) {
    if (offset < 0 || offset > data.size() - 4)
        return std::nullopt;
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

std::optional<quint16> readU16(const QByteArray& data, qsizetype offset) {
    if (offset < 0 || offset > data.size() - 2)
        return std::nullopt;
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

// The text from offset up to its terminating zero, or nothing when no zero ends it in bounds.
std::optional<QByteArray> zeroTerminated(const QByteArray& data, qsizetype offset, qsizetype end) {
    if (offset < 0 || end > data.size() || offset >= end)
        return std::nullopt;
    const qsizetype zero = data.indexOf('\0', offset);
    if (zero < 0 || zero >= end)
        return std::nullopt;
    return data.mid(offset, zero - offset);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

QString decodeEntities(const QByteArray& raw) {
    const QString text = QString::fromUtf8(raw);
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        qsizetype semicolon = -1;
        for (qsizetype j = i + 1; c == QLatin1Char('&') && j < text.size() && j <= i + 10; ++j) {
            if (text.at(j) == QLatin1Char(';')) {
                semicolon = j;
                break;
            }
        }
        if (semicolon < 0) {
            out += c;
            continue;
        }
        const QString name = text.mid(i + 1, semicolon - i - 1);
        char32_t code = 0;
        if (name == QLatin1String("amp"))
            code = '&';
        else if (name == QLatin1String("lt"))
            code = '<';
        else if (name == QLatin1String("gt"))
            code = '>';
        else if (name == QLatin1String("quot"))
            code = '"';
        else if (name == QLatin1String("apos"))
            code = '\'';
        else if (name == QLatin1String("nbsp"))
            code = 0xA0;
        else if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint value = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                                   ? name.mid(2).toUInt(&ok, 16)
                                   : name.mid(1).toUInt(&ok, 10);
            const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
            if (ok && value > 0 && value <= 0x10FFFF && !surrogate)
                code = value;
        }
        if (code == 0) {
            out += c;
            continue;
        }
        out += QString::fromUcs4(&code, 1);
        i = semicolon;
    }
    return out;
}

struct Tag {
    QByteArray name; // lower case, with a leading '/' for an end tag
    QList<QPair<QByteArray, QByteArray>> attributes; // names in lower case
};

// Reads the tag that starts at html[pos] == '<' and moves pos past it.
Tag readTag(const QByteArray& html, qsizetype& pos) {
    Tag tag;
    const qsizetype size = html.size();
    ++pos;
    const qsizetype nameStart = pos;
    while (pos < size && !isSpace(html[pos]) && html[pos] != '>')
        ++pos;
    tag.name = html.mid(nameStart, pos - nameStart).toLower();
    while (pos < size && html[pos] != '>') {
        if (isSpace(html[pos]) || html[pos] == '/') {
            ++pos;
            continue;
        }
        const qsizetype attrStart = pos;
        while (pos < size && !isSpace(html[pos]) && html[pos] != '=' && html[pos] != '>')
            ++pos;
        const QByteArray attrName = html.mid(attrStart, pos - attrStart).toLower();
        while (pos < size && isSpace(html[pos]))
            ++pos;
        QByteArray value;
        if (pos < size && html[pos] == '=') {
            ++pos;
            while (pos < size && isSpace(html[pos]))
                ++pos;
            if (pos < size && (html[pos] == '"' || html[pos] == '\'')) {
                const char quote = html[pos++];
                qsizetype close = html.indexOf(quote, pos);
                if (close < 0)
                    close = size;
                value = html.mid(pos, close - pos);
                pos = close < size ? close + 1 : size;
            } else {
                const qsizetype valueStart = pos;
                while (pos < size && !isSpace(html[pos]) && html[pos] != '>')
                    ++pos;
                value = html.mid(valueStart, pos - valueStart);
            }
        }
        tag.attributes.append({attrName, value});
    }
    if (pos < size)
        ++pos;
    return tag;
}

QByteArray attribute(const Tag& tag, const char* name) {
    for (const auto& [key, value] : tag.attributes) {
        if (key == name)
            return value;
    }
    return {};
}

} // namespace

QMap<quint32, QString> parseContextMap(const QByteArray& ivb, const QByteArray& strings) {
    QMap<quint32, QString> map;
    const std::optional<quint32> declared = readU32(ivb, 0);
    if (!declared)
        return map;
    const qsizetype available = ivb.size() - 4;
    const qsizetype used = qMin<qsizetype>(qsizetype(*declared), available);
    for (qsizetype pos = 4; pos + 8 <= 4 + used; pos += 8) {
        const quint32 context = *readU32(ivb, pos);
        const quint32 offset = *readU32(ivb, pos + 4);
        if (map.contains(context))
            continue;
        const std::optional<QByteArray> topic = zeroTerminated(strings, offset, strings.size());
        if (topic && !topic->isEmpty())
            map.insert(context, QString::fromUtf8(*topic));
    }
    return map;
}

QList<ChmTocEntry> parseSitemap(const QByteArray& html) {
    QList<ChmTocEntry> entries;
    int depth = 0;
    bool inSitemapObject = false;
    ChmTocEntry current;
    bool haveName = false;
    bool haveLocal = false;
    qsizetype pos = 0;
    while (pos < html.size()) {
        pos = html.indexOf('<', pos);
        if (pos < 0)
            break;
        if (html.mid(pos, 4) == "<!--") {
            const qsizetype end = html.indexOf("-->", pos + 4);
            pos = end < 0 ? html.size() : end + 3;
            continue;
        }
        const Tag tag = readTag(html, pos);
        if (tag.name == "ul") {
            if (depth < 1000)
                ++depth;
        } else if (tag.name == "/ul") {
            if (depth > 0)
                --depth;
        } else if (tag.name == "object") {
            inSitemapObject = attribute(tag, "type").toLower() == "text/sitemap";
            current = ChmTocEntry{};
            current.level = qMax(0, depth - 1);
            haveName = haveLocal = false;
        } else if (tag.name == "param" && inSitemapObject) {
            const QByteArray which = attribute(tag, "name").toLower();
            if (which == "name" && !haveName) {
                current.name = decodeEntities(attribute(tag, "value")).simplified();
                haveName = true;
            } else if (which == "local" && !haveLocal) {
                current.local = decodeEntities(attribute(tag, "value")).trimmed();
                haveLocal = true;
            }
        } else if (tag.name == "/object") {
            if (inSitemapObject && (haveName || haveLocal))
                entries.append(current);
            inSitemapObject = false;
        }
    }
    return entries;
}

ChmSystemInfo parseSystem(const QByteArray& system) {
    ChmSystemInfo info;
    qsizetype pos = 4; // past the version
    while (true) {
        const std::optional<quint16> code = readU16(system, pos);
        const std::optional<quint16> length = readU16(system, pos + 2);
        if (!code || !length || pos + 4 + *length > system.size())
            break;
        const qsizetype data = pos + 4;
        const qsizetype end = data + *length;
        const std::optional<QByteArray> text = zeroTerminated(system, data, end);
        const QString value = text ? QString::fromUtf8(*text) : QString();
        switch (*code) {
        case 0:
            info.contentsFile = value;
            break;
        case 1:
            info.indexFile = value;
            break;
        case 2:
            info.defaultTopic = value;
            break;
        case 3:
            info.title = value;
            break;
        default:
            break;
        }
        pos = end;
    }
    return info;
}

QStringList topicPathCandidates(const QString& reference) {
    QString path = reference;
    const qsizetype store = path.lastIndexOf(QLatin1String("::"));
    if (store >= 0)
        path = path.mid(store + 2);
    const qsizetype fragment = path.indexOf(QLatin1Char('#'));
    if (fragment >= 0)
        path.truncate(fragment);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));

    QStringList segments;
    for (const QString& segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("."))
            continue;
        if (segment == QLatin1String("..")) {
            if (!segments.isEmpty())
                segments.removeLast();
            continue;
        }
        segments.append(segment);
    }
    QStringList candidates;
    for (qsizetype first = 0; first < segments.size(); ++first)
        candidates.append(QLatin1Char('/') + segments.mid(first).join(QLatin1Char('/')));
    return candidates;
}

} // namespace hw
