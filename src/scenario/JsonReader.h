#pragma once

// A strict reader of JSON text (RFC 8259) for files that come from outside: UTF-8 only (a
// leading byte-order mark is allowed), no comments, no trailing commas, no NaN or Infinity.
// Unlike QJsonDocument it keeps what a friendly error message needs: where each value and key
// stands in the text, every member of an object in the order written (so duplicate keys can be
// reported), and each number as it was written (so that whole numbers beyond 2^53 and numbers
// beyond the range of a double can be told apart from ordinary ones).

#include "JsonValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <stdexcept>

namespace hw {

// Text that is not JSON: where the reading stopped, and why.
class JsonSyntaxError : public std::runtime_error {
public:
    JsonSyntaxError(qsizetype offset, int line, int column, const QString& reason);

    qsizetype offset() const { return m_offset; }
    int line() const { return m_line; }     // from 1
    int column() const { return m_column; } // from 1, in characters
    const QString& reason() const { return m_reason; }

private:
    qsizetype m_offset;
    int m_line;
    int m_column;
    QString m_reason;
};

// Deeper nesting than this is refused, so that hostile text cannot exhaust the stack.
inline constexpr int MaxJsonDepth = 64;

// Reads one JSON document. Objects nested at most keptDepth levels below the root keep their
// members (0: the root's only); everything else is checked just as strictly. Throws
// JsonSyntaxError.
JsonValue readJson(QByteArrayView text, int keptDepth = MaxJsonDepth);

// The line and column (both from 1, the column in characters) of a byte offset in text.
struct TextPosition {
    int line = 1;
    int column = 1;
};
TextPosition textPosition(QByteArrayView text, qsizetype offset);

// "an object", "a list", "a number", "text", "true or false" or "null", for messages.
QString jsonKindName(JsonValue::Kind kind);

} // namespace hw
