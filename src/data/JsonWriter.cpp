/*
 * Builds JSON by appending to one string while a stack of scopes tracks where the next token
 * lands. Each value passes through BeforeValue and each key through BeforeKey; these two place the
 * commas and advance the scope's state, so the public methods append only their own text. The call
 * order is checked by asserts alone, so callers must keep it in builds that define NDEBUG too.
 */
#include "data/JsonWriter.h"

#include <cmath>

#include <fmt/format.h>

#include <cassert>

namespace Quorvel {

void JsonWriter::BeforeValue() {
    if (scopes.empty()) {
        assert(out.empty() && "JsonWriter: a document holds one root value");
        return;
    }
    Scope& scope = scopes.back();
    if (scope.isObject) {
        assert(scope.expectValue && "JsonWriter: an object member needs a Key before its value");
        // BeforeKey has already placed any comma for this member, so the value only clears the
        // flag, which lets the next key in.
        scope.expectValue = false;
        return;
    }
    if (scope.hasMembers) out += ',';
    scope.hasMembers = true;
}

void JsonWriter::BeforeKey() {
    assert(!scopes.empty() && scopes.back().isObject && "JsonWriter: Key outside an object");
    Scope& scope = scopes.back();
    assert(!scope.expectValue && "JsonWriter: two keys without a value between them");
    if (scope.hasMembers) out += ',';
    scope.hasMembers = true;
    scope.expectValue = true;
}

void JsonWriter::BeginObject() {
    // Must come before the push, because the comma belongs to the enclosing scope. After 1 in an
    // array, a nested object gives [1,{ and the new scope starts with no members.
    BeforeValue();
    out += '{';
    scopes.push_back({true, false, false});
}

void JsonWriter::EndObject() {
    assert(!scopes.empty() && scopes.back().isObject && "JsonWriter: EndObject without BeginObject");
    assert(!scopes.back().expectValue && "JsonWriter: a key without a value at EndObject");
    scopes.pop_back();
    out += '}';
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out += '[';
    scopes.push_back({false, false, false});
}

void JsonWriter::EndArray() {
    assert(!scopes.empty() && !scopes.back().isObject && "JsonWriter: EndArray without BeginArray");
    scopes.pop_back();
    out += ']';
}

void JsonWriter::Key(std::string_view name) {
    BeforeKey();
    WriteQuoted(name);
    out += ':';
}

void JsonWriter::IntKey(std::int64_t key) {
    BeforeKey();
    out += fmt::format("{}", key);
    out += ':';
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    out += fmt::format("{}", value);
}

void JsonWriter::Float(float value) {
    BeforeValue();
    // JSON has no spelling for NaN or infinity.
    if (!std::isfinite(value)) {
        out += "0.0";
        return;
    }
    std::string text = fmt::format("{}", value);
    // A whole number such as 3 formats without a point and gains ".0"; 0.25 and 1e+20 already read
    // as floating point and stay as they are.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    out += text;
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out += value ? "true" : "false";
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    WriteQuoted(value);
}

void JsonWriter::Null() {
    BeforeValue();
    out += "null";
}

void JsonWriter::WriteQuoted(std::string_view text) {
    // UTF-8 passes through unchanged; only the characters JSON requires are escaped.
    out += '"';
    for (const char c : text) {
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
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<unsigned>(static_cast<unsigned char>(c)));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace Quorvel
