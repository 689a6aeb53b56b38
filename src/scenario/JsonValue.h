#pragma once

// A JSON value as the strict reader (JsonReader.h) finds it and as hearthwise-calc and scenario
// files write it. Numbers are kept as their text: the reader keeps them as written (so that whole
// numbers beyond 2^53 and numbers beyond a double can be told apart), and a double given to the
// writer is written as a plain decimal that reads back to the same double, never with an
// exponent. Text is kept as UTF-8 bytes.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

struct JsonMember;

// How toText() lays a value out. The command line sorts members by name; a scenario file keeps
// the order they were inserted in.
struct JsonStyle {
    int Indent = 4; // spaces a level
    bool SortedMembers = true;
};

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    JsonValue() = default;    // null
    JsonValue(double number); // null when not finite, which JSON cannot hold
    JsonValue(int32_t whole);
    JsonValue(uint64_t whole);
    JsonValue(std::string text); // UTF-8; bytes that are not are written as U+FFFD
    JsonValue(const char* text);

    static JsonValue object();
    static JsonValue array();

    // For an object: adds a member, or replaces the one of that name.
    JsonValue& insert(const QString& name, JsonValue value);
    JsonValue& insert(const char* name, JsonValue value);
    JsonValue& insert(const std::string& name, JsonValue value);
    // For an array: adds an element at the end.
    void append(JsonValue value);

    // The whole text, ending in a line break.
    std::string toText(const JsonStyle& style = {}) const;

    Kind kind = Kind::Null;
    qsizetype offset = 0; // read: byte offset of the value's first character in the text
    bool boolean = false;
    QByteArray number; // the number's text, e.g. "-1.5e3" as read
    QByteArray string; // UTF-8
    // An object's members in order, duplicates included as read. Only objects within the
    // reader's kept depth hold them; deeper objects and all arrays read are checked but not kept.
    std::vector<JsonMember> members;
    std::vector<JsonValue> elements; // an array's, as built for writing
};

struct JsonMember {
    QString key;
    qsizetype keyOffset = 0;
    JsonValue value;
};

// Appends text as a JSON string in double quotes: '"', '\' and control characters escaped (the
// short forms where JSON has them), UTF-8 as it is, and each byte that is not well-formed UTF-8
// as \ufffd, so that the document stays readable.
void appendJsonString(std::string& out, std::string_view text);

} // namespace hw
