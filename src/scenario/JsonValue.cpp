/*
 * Builds JSON values in memory and writes them as indented text. Constructors turn numbers into
 * their final decimal text at once, and insert() and append() fill objects and arrays begun with
 * object() and array(). toText() then walks the tree recursively, copying number text as it stands
 * and passing keys and strings through appendJsonString(), which escapes them and replaces
 * malformed UTF-8. The kind alone decides what is written, so content added to a value of another
 * kind doesn't appear.
 */
#include "JsonValue.h"

#include "PlainDecimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hw {

namespace {

// The length of the well-formed UTF-8 sequence at `at` in `s`, or 0.
std::size_t utf8Length(std::string_view s, std::size_t at) {
    // Reads past the end give 0, which is no continuation byte, so a sequence cut short returns 0.
    // The position itself must lie inside s, or that 0 would count as a one-byte character.
    const auto byte = [&](std::size_t i) {
        return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u;
    };
    const unsigned lead = byte(at);
    const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned second = byte(at + 1);
        // No overlong forms, no surrogates.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F))
            return 0;
        return continuation(at + 1) && continuation(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned second = byte(at + 1);
        // No overlong forms, nothing beyond U+10FFFF.
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
            return 0;
        return continuation(at + 1) && continuation(at + 2) && continuation(at + 3) ? 4 : 0;
    }
    return 0;
}

// 24 characters hold the longest cases: 20 digits for a uint64_t, and 11 characters for the lowest
// int32_t with its sign. The length comes from the returned pointer, as no terminator is written.
template <typename Number> QByteArray wholeText(Number n) {
    char buffer[24];
    return QByteArray(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr - buffer);
}

void indent(std::string& out, int depth, const JsonStyle& style) {
    out.append(static_cast<std::size_t>(depth) * static_cast<std::size_t>(style.Indent), ' ');
}

void write(std::string& out, const JsonValue& v, int depth, const JsonStyle& style) {
    switch (v.kind) {
    case JsonValue::Kind::Null:
        out += "null";
        return;
    case JsonValue::Kind::Boolean:
        out += v.boolean ? "true" : "false";
        return;
    case JsonValue::Kind::Number:
        out.append(v.number.constData(), static_cast<std::size_t>(v.number.size()));
        return;
    case JsonValue::Kind::String:
        appendJsonString(
            out, std::string_view(v.string.constData(), static_cast<std::size_t>(v.string.size())));
        return;
    case JsonValue::Kind::Object: {
        if (v.members.empty()) {
            out += "{}";
            return;
        }
        // Sorting pointers leaves the members themselves in place and copies no subtree, so
        // writing doesn't change the value.
        std::vector<const JsonMember*> order;
        for (const JsonMember& m : v.members)
            order.push_back(&m);
        if (style.SortedMembers)
            std::stable_sort(
                order.begin(), order.end(),
                [](const JsonMember* a, const JsonMember* b) { return a->key < b->key; });
        out += "{\n";
        for (std::size_t i = 0; i < order.size(); ++i) {
            indent(out, depth + 1, style);
            appendJsonString(out, order[i]->key.toStdString());
            out += ": ";
            write(out, order[i]->value, depth + 1, style);
            // The comma goes after each member but the last, as JSON allows no trailing one.
            out += i + 1 < order.size() ? ",\n" : "\n";
        }
        indent(out, depth, style);
        out += '}';
        return;
    }
    case JsonValue::Kind::Array:
        if (v.elements.empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < v.elements.size(); ++i) {
            indent(out, depth + 1, style);
            write(out, v.elements[i], depth + 1, style);
            out += i + 1 < v.elements.size() ? ",\n" : "\n";
        }
        indent(out, depth, style);
        out += ']';
        return;
    }
}

} // namespace

JsonValue::JsonValue(double value) {
    // JSON has no form for NaN or infinity, so such a value stays default-constructed, the same
    // state the reader returns for null.
    if (!std::isfinite(value))
        return;
    kind = Kind::Number;
    char buffer[MaxPlainDecimalLength];
    number = QByteArray(buffer, writePlainDecimal(buffer, value) - buffer);
}

JsonValue::JsonValue(int32_t whole) : kind(Kind::Number), number(wholeText(whole)) {}

JsonValue::JsonValue(uint64_t whole) : kind(Kind::Number), number(wholeText(whole)) {}

// Keeps embedded zero bytes, while the const char* constructor below stops at the first. Neither
// checks the UTF-8; that happens on writing.
JsonValue::JsonValue(std::string text)
    : kind(Kind::String), string(QByteArray::fromStdString(text)) {}

JsonValue::JsonValue(const char* text) : kind(Kind::String), string(text) {}

JsonValue JsonValue::object() {
    JsonValue v;
    v.kind = Kind::Object;
    return v;
}

JsonValue JsonValue::array() {
    JsonValue v;
    v.kind = Kind::Array;
    return v;
}

// Replaces the value of the first member with this key where it stands, keeping its place in the
// order, or adds a new one at the end with key offset 0. The search is linear, so building an
// object of n members takes about n²/2 comparisons. Returns the object itself, for chaining.
JsonValue& JsonValue::insert(const QString& name, JsonValue value) {
    for (JsonMember& m : members) {
        if (m.key == name) {
            m.value = std::move(value);
            return *this;
        }
    }
    members.push_back({name, 0, std::move(value)});
    return *this;
}

JsonValue& JsonValue::insert(const char* name, JsonValue value) {
    return insert(QString::fromUtf8(name), std::move(value));
}

JsonValue& JsonValue::insert(const std::string& name, JsonValue value) {
    return insert(QString::fromStdString(name), std::move(value));
}

void JsonValue::append(JsonValue value) {
    elements.push_back(std::move(value));
}

std::string JsonValue::toText(const JsonStyle& style) const {
    std::string out;
    write(out, *this, 0, style);
    // One line break ends the whole document; write() adds none after the outermost value.
    out += '\n';
    return out;
}

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const std::size_t n = utf8Length(s, i);
            if (n == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(s, i, n);
                i += n;
            }
            continue;
        }
        ++i;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                constexpr char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace hw
