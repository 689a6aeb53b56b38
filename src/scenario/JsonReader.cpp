#include "JsonReader.h"

#include <QCoreApplication>

#include <algorithm>

namespace hw {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

void appendUtf8(QByteArray& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

class Reader {
public:
    Reader(QByteArrayView text, int keptDepth) : m_text(text), m_keptDepth(keptDepth) {}

    JsonValue readDocument() {
        // Editors on some systems begin UTF-8 files with a byte-order mark.
        if (m_text.startsWith("\xEF\xBB\xBF"))
            m_at = 3;
        skipBlanks();
        if (atEnd())
            fail(QCoreApplication::translate("hw", "there is no JSON value in it"));
        JsonValue root = readValue(0, true);
        skipBlanks();
        if (!atEnd())
            fail(QCoreApplication::translate("hw", "unexpected %1 after the end of the document")
                     .arg(found()));
        return root;
    }

private:
    [[noreturn]] void fail(const QString& reason) const { failAt(m_at, reason); }

    [[noreturn]] void failAt(qsizetype offset, const QString& reason) const {
        const TextPosition p = textPosition(m_text, offset);
        throw JsonSyntaxError(offset, p.line, p.column, reason);
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }

    // What stands at the reading position, for messages.
    QString found() const {
        if (atEnd())
            return QCoreApplication::translate("hw", "end of the text");
        const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
        if (c >= 0x21 && c < 0x7F)
            return QStringLiteral("'%1'").arg(QChar(char16_t(c)));
        if (c >= 0x80)
            return QCoreApplication::translate("hw", "non-ASCII character");
        return QCoreApplication::translate("hw", "control character 0x%1")
            .arg(uint(c), 2, 16, QChar(u'0'));
    }

    void skipBlanks() {
        while (!atEnd()) {
            const char c = m_text[m_at];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            ++m_at;
        }
    }

    void expectWord(const char* word) {
        const QByteArrayView w(word);
        if (m_text.sliced(m_at).startsWith(w)) {
            m_at += w.size();
            return;
        }
        fail(QCoreApplication::translate("hw", "expected a value, found %1").arg(found()));
    }

    JsonValue readValue(int depth, bool keep) {
        JsonValue v;
        v.offset = m_at;
        switch (peek()) {
        case '{':
            v.kind = JsonValue::Kind::Object;
            readObject(v, depth, keep);
            break;
        case '[':
            v.kind = JsonValue::Kind::Array;
            readArray(depth);
            break;
        case '"':
            v.kind = JsonValue::Kind::String;
            v.string = readString();
            break;
        case 't':
            v.kind = JsonValue::Kind::Boolean;
            v.boolean = true;
            expectWord("true");
            break;
        case 'f':
            v.kind = JsonValue::Kind::Boolean;
            expectWord("false");
            break;
        case 'n':
            expectWord("null");
            break;
        case 'N':
        case 'I':
            fail(QCoreApplication::translate("hw", "NaN and Infinity are not numbers in JSON"));
        default:
            if (peek() == '-' || isDigit(peek())) {
                v.kind = JsonValue::Kind::Number;
                v.number = readNumber();
                break;
            }
            if (atEnd())
                fail(
                    QCoreApplication::translate("hw", "the text ends where a value should follow"));
            fail(QCoreApplication::translate("hw", "expected a value, found %1").arg(found()));
        }
        return v;
    }

    void enter(int depth) const {
        if (depth >= MaxJsonDepth)
            fail(QCoreApplication::translate("hw", "values are nested more than %1 levels deep")
                     .arg(MaxJsonDepth));
    }

    void readObject(JsonValue& object, int depth, bool keep) {
        enter(depth);
        ++m_at;
        skipBlanks();
        if (peek() == '}') {
            ++m_at;
            return;
        }
        const bool keepMembers = keep && depth <= m_keptDepth;
        for (;;) {
            if (peek() != '"') {
                if (atEnd())
                    fail(QCoreApplication::translate("hw", "the text ends inside an object"));
                fail(QCoreApplication::translate("hw", "expected a key in double quotes, found %1")
                         .arg(found()));
            }
            JsonMember member;
            member.keyOffset = m_at;
            member.key = QString::fromUtf8(readString());
            skipBlanks();
            if (peek() != ':')
                fail(QCoreApplication::translate("hw", "expected ':' after the key, found %1")
                         .arg(found()));
            ++m_at;
            skipBlanks();
            member.value = readValue(depth + 1, keepMembers);
            if (keepMembers)
                object.members.push_back(std::move(member));
            skipBlanks();
            if (peek() == '}') {
                ++m_at;
                return;
            }
            if (peek() != ',')
                fail(QCoreApplication::translate("hw",
                                                 "expected ',' or '}' after a member, found %1")
                         .arg(found()));
            ++m_at;
            skipBlanks();
            if (peek() == '}')
                fail(QCoreApplication::translate("hw", "a ',' must be followed by another member"));
        }
    }

    void readArray(int depth) {
        enter(depth);
        ++m_at;
        skipBlanks();
        if (peek() == ']') {
            ++m_at;
            return;
        }
        for (;;) {
            readValue(depth + 1, false);
            skipBlanks();
            if (peek() == ']') {
                ++m_at;
                return;
            }
            if (peek() != ',')
                fail(
                    QCoreApplication::translate("hw", "expected ',' or ']' after an item, found %1")
                        .arg(found()));
            ++m_at;
            skipBlanks();
            if (peek() == ']')
                fail(QCoreApplication::translate("hw", "a ',' must be followed by another item"));
        }
    }

    QByteArray readNumber() {
        const qsizetype start = m_at;
        if (peek() == '-')
            ++m_at;
        if (peek() == 'I')
            fail(QCoreApplication::translate("hw", "NaN and Infinity are not numbers in JSON"));
        if (peek() == '0') {
            ++m_at;
            if (isDigit(peek()))
                fail(QCoreApplication::translate(
                    "hw", "a number may not begin with 0 followed by more digits"));
        } else if (isDigit(peek())) {
            while (isDigit(peek()))
                ++m_at;
        } else {
            fail(QCoreApplication::translate("hw", "expected a digit, found %1").arg(found()));
        }
        if (peek() == '.') {
            ++m_at;
            if (!isDigit(peek()))
                fail(QCoreApplication::translate(
                         "hw", "expected a digit after the decimal point, found %1")
                         .arg(found()));
            while (isDigit(peek()))
                ++m_at;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            if (!isDigit(peek()))
                fail(QCoreApplication::translate("hw", "expected a digit in the exponent, found %1")
                         .arg(found()));
            while (isDigit(peek()))
                ++m_at;
        }
        return m_text.sliced(start, m_at - start).toByteArray();
    }

    char32_t readHex4() {
        char32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hexValue(peek());
            if (h < 0)
                fail(QCoreApplication::translate(
                    "hw", "\\u must be followed by four hexadecimal digits"));
            code = code * 16 + char32_t(h);
            ++m_at;
        }
        return code;
    }

    void readEscape(QByteArray& out) {
        const qsizetype escapeAt = m_at;
        ++m_at; // the backslash
        const char c = peek();
        ++m_at;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return;
        case 'b':
            out += '\b';
            return;
        case 'f':
            out += '\f';
            return;
        case 'n':
            out += '\n';
            return;
        case 'r':
            out += '\r';
            return;
        case 't':
            out += '\t';
            return;
        case 'u':
            break;
        default:
            m_at = escapeAt;
            if (m_at + 1 >= m_text.size())
                fail(QCoreApplication::translate("hw", "the text ends inside a text value"));
            fail(QCoreApplication::translate("hw", "unknown escape '\\%1' in a text value")
                     .arg(QString::fromLatin1(m_text.sliced(m_at + 1, 1))));
        }
        char32_t code = readHex4();
        if (code >= 0xDC00 && code <= 0xDFFF)
            failAt(escapeAt, QCoreApplication::translate(
                                 "hw", "a \\u escape holds half of a character (an unpaired "
                                       "surrogate)"));
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!m_text.sliced(m_at).startsWith("\\u"))
                failAt(escapeAt, QCoreApplication::translate(
                                     "hw", "a \\u escape holds half of a character (an "
                                           "unpaired surrogate)"));
            m_at += 2;
            const char32_t low = readHex4();
            if (low < 0xDC00 || low > 0xDFFF)
                failAt(escapeAt, QCoreApplication::translate(
                                     "hw", "a \\u escape holds half of a character (an "
                                           "unpaired surrogate)"));
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
    }

    // One character of UTF-8 of two to four bytes, checked as RFC 3629 defines it: no overlong
    // forms, no surrogates, nothing above U+10FFFF.
    void readMultibyte(QByteArray& out) {
        const auto byte = [this](qsizetype i) {
            return m_at + i < m_text.size() ? static_cast<unsigned char>(m_text[m_at + i]) : 0;
        };
        const unsigned char lead = byte(0);
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        }
        bool valid = length > 0 && byte(1) >= low && byte(1) <= high;
        for (int i = 2; valid && i < length; ++i)
            valid = isContinuation(byte(i));
        if (!valid)
            fail(QCoreApplication::translate("hw", "the text is not valid UTF-8"));
        out += m_text.sliced(m_at, length);
        m_at += length;
    }

    QByteArray readString() {
        const qsizetype start = m_at;
        ++m_at;
        QByteArray utf8;
        for (;;) {
            if (atEnd())
                failAt(start,
                       QCoreApplication::translate("hw", "a text value has no closing '\"'"));
            const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"') {
                ++m_at;
                return utf8;
            }
            if (c == '\\') {
                readEscape(utf8);
            } else if (c < 0x20) {
                fail(QCoreApplication::translate(
                    "hw", "a line break or control character inside a text value must "
                          "be written as an escape such as \\n"));
            } else if (c < 0x80) {
                utf8 += char(c);
                ++m_at;
            } else {
                readMultibyte(utf8);
            }
        }
    }

    QByteArrayView m_text;
    int m_keptDepth;
    qsizetype m_at = 0;
};

} // namespace

JsonSyntaxError::JsonSyntaxError(qsizetype offset, int line, int column, const QString& reason)
    : std::runtime_error(QCoreApplication::translate("hw", "line %1, column %2: %3")
                             .arg(line)
                             .arg(column)
                             .arg(reason)
                             .toStdString()),
      m_offset(offset), m_line(line), m_column(column), m_reason(reason) {}

JsonValue readJson(QByteArrayView text, int keptDepth) {
    return Reader(text, keptDepth).readDocument();
}

TextPosition textPosition(QByteArrayView text, qsizetype offset) {
    TextPosition p;
    const qsizetype end = std::min(offset, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++p.line;
            p.column = 1;
        } else if (!isContinuation(c)) {
            ++p.column;
        }
    }
    return p;
}

QString jsonKindName(JsonValue::Kind kind) {
    switch (kind) {
    case JsonValue::Kind::Null:
        return QStringLiteral("null");
    case JsonValue::Kind::Boolean:
        return QCoreApplication::translate("hw", "true or false");
    case JsonValue::Kind::Number:
        return QCoreApplication::translate("hw", "a number");
    case JsonValue::Kind::String:
        return QCoreApplication::translate("hw", "text");
    case JsonValue::Kind::Array:
        return QCoreApplication::translate("hw", "a list");
    case JsonValue::Kind::Object:
        return QCoreApplication::translate("hw", "an object");
    }
    return {};
}

} // namespace hw
