/*
 * Reads typed fields from one JSON object and records each problem with its file and dotted field
 * path. The typed readers go through Member, which handles absent fields, then check the type
 * themselves and return the caller's fallback when the value won't do. Reading never stops at a
 * bad field, so one pass can gather several errors. An input that is not an object is reported
 * once, on construction, and the lookups then find nothing.
 */
#include "content/JsonFieldReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvel {

// The wording completes "expected ..., found ...", which is why the names carry their article.
// Signed and unsigned integers are one kind to an author, so they share a text.
std::string_view JsonTypeName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "text";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unsupported value";
    }
}

JsonFieldReader::JsonFieldReader(const Json& object, std::string file, std::string path, ContentErrors& errors)
    : object(object), file(std::move(file)), path(std::move(path)), errors(errors), valid(object.is_object()) {
    if (!valid) {
        // Needs this->file and this->path: the parameters of the same names have been moved from
        // by now.
        errors.Add(this->file, this->path, fmt::format("expected an object, found {}", JsonTypeName(object)));
    }
}

// With path "Stage" the key "Speed" gives "Stage.Speed"; at the top level, where path is empty, it
// gives just "Speed".
std::string JsonFieldReader::FieldPath(std::string_view key) const {
    if (path.empty()) return std::string(key);
    return path + "." + std::string(key);
}

// For path "Stage", key "Waves" and index 3 this gives "Stage.Waves[3]". Indexes count from zero.
std::string JsonFieldReader::ElementPath(std::string_view key, std::size_t index) const {
    return FieldPath(key) + "[" + std::to_string(index) + "]";
}

// A field set to null counts as present.
bool JsonFieldReader::Has(std::string_view key) const {
    return valid && object.contains(key);
}

const Json* JsonFieldReader::Member(std::string_view key, FieldNeed need) const {
    // The constructor has already reported the wrong type, so required fields are not also
    // reported one by one.
    if (!valid) return nullptr;
    auto it = object.find(key);
    if (it == object.end()) {
        if (need == FieldNeed::Required) errors.Add(file, FieldPath(key), "required field is missing");
        return nullptr;
    }
    // An explicit null is returned like any other value. The typed readers then report it as a
    // wrong type, even for an optional field.
    return &*it;
}

void JsonFieldReader::Error(std::string_view key, std::string message) const {
    errors.Add(file, FieldPath(key), std::move(message));
}

void JsonFieldReader::TypeError(std::string_view key, std::string_view expected, const Json& found) const {
    Error(key, fmt::format("expected {}, found {}", expected, JsonTypeName(found)));
}

void JsonFieldReader::UnknownName(std::string_view key, const std::string& name, const std::string& known) const {
    Error(key, fmt::format("unknown name \"{}\" (known: {})", name, known));
}

float JsonFieldReader::Float(std::string_view key, float fallback, FieldNeed need) const {
    const Json* m = Member(key, need);
    if (m == nullptr) return fallback;
    if (!m->is_number()) {
        TypeError(key, "a number", *m);
        return fallback;
    }
    double v = m->get<double>();
    // Checked before the cast, since converting a double beyond float's range is undefined. 1e39
    // is such a value: float ends near 3.4e38.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        Error(key, "number out of range");
        return fallback;
    }
    return static_cast<float>(v);
}

int JsonFieldReader::Int(std::string_view key, int fallback, FieldNeed need) const {
    const Json* m = Member(key, need);
    if (m == nullptr) return fallback;
    // The test goes by how the number is written: 3 passes, while 3.0 is stored as a float and is
    // rejected.
    if (!m->is_number_integer()) {
        TypeError(key, "an integer", *m);
        return fallback;
    }
    // Unsigned values are capped at the largest long long before the cast. Otherwise
    // 18446744073709551615 would turn into -1 and pass the range check below; capped, it is still
    // too large for int and is reported.
    auto v = m->is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                           m->get<unsigned long long>(), std::numeric_limits<long long>::max()))
                                     : m->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        Error(key, "integer out of range");
        return fallback;
    }
    return static_cast<int>(v);
}

bool JsonFieldReader::Bool(std::string_view key, bool fallback, FieldNeed need) const {
    const Json* m = Member(key, need);
    if (m == nullptr) return fallback;
    if (!m->is_boolean()) {
        TypeError(key, "true or false", *m);
        return fallback;
    }
    return m->get<bool>();
}

std::string JsonFieldReader::String(std::string_view key, std::string fallback, FieldNeed need) const {
    const Json* m = Member(key, need);
    if (m == nullptr) return fallback;
    if (!m->is_string()) {
        TypeError(key, "text", *m);
        return fallback;
    }
    return m->get<std::string>();
}

// Reads one component of a vector or colour. There is no FieldNeed here: once the enclosing object
// is present, a missing component is an error.
std::optional<float> JsonFieldReader::ReadNumberIn(const Json& obj, std::string_view objectKey,
                                                   std::string_view component) const {
    auto it = obj.find(component);
    // For object "Offset" and component "x" the error path ends in "Offset.x".
    std::string where = FieldPath(objectKey) + "." + std::string(component);
    if (it == obj.end()) {
        errors.Add(file, where, "required field is missing");
        return std::nullopt;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        errors.Add(file, where, fmt::format("expected a number, found {}", JsonTypeName(*it)));
        return std::nullopt;
    }
    return static_cast<float>(it->get<double>());
}

Engine::Vec2 JsonFieldReader::Vec2(std::string_view key, Engine::Vec2 fallback, FieldNeed need) const {
    const Json* m = Member(key, need);
    if (m == nullptr) return fallback;
    if (!m->is_object()) {
        TypeError(key, "a vector {\"x\", \"y\"}", *m);
        return fallback;
    }
    auto x = ReadNumberIn(*m, key, "x");
    auto y = ReadNumberIn(*m, key, "y");
    // Both components are read before this test so that two bad ones give two errors. The fallback
    // replaces the whole vector, never a single component.
    if (!x || !y) return fallback;
    return {*x, *y};
}

Engine::Vec3 JsonFieldReader::Vec3(std::string_view key, Engine::Vec3 fallback, FieldNeed need) const {
    const Json* m = Member(key, need);
    if (m == nullptr) return fallback;
    if (!m->is_object()) {
        TypeError(key, "a vector {\"x\", \"y\", \"z\"}", *m);
        return fallback;
    }
    auto x = ReadNumberIn(*m, key, "x");
    auto y = ReadNumberIn(*m, key, "y");
    auto z = ReadNumberIn(*m, key, "z");
    // As in Vec2, one bad component discards the others.
    if (!x || !y || !z) return fallback;
    return {*x, *y, *z};
}

Engine::Color JsonFieldReader::Color(std::string_view key, Engine::Color fallback, FieldNeed need) const {
    const Json* m = Member(key, need);
    if (m == nullptr) return fallback;
    if (!m->is_object()) {
        TypeError(key, "a colour {\"r\", \"g\", \"b\", \"a\"}", *m);
        return fallback;
    }
    auto r = ReadNumberIn(*m, key, "r");
    auto g = ReadNumberIn(*m, key, "g");
    auto b = ReadNumberIn(*m, key, "b");
    auto a = ReadNumberIn(*m, key, "a");
    // Alpha is as necessary as the rest: a colour with only r, g and b is reported and replaced by
    // the fallback.
    if (!r || !g || !b || !a) return fallback;
    return {*r, *g, *b, *a};
}

// Gives a field of whatever type as text. A string comes back without quotes, the number 42 as
// "42", and an object or array as its JSON. Absent and null both give an empty string, so the
// result can't tell them from "".
std::string JsonFieldReader::JsonText(std::string_view key) const {
    const Json* m = Member(key);
    if (m == nullptr || m->is_null()) return {};
    if (m->is_string()) return m->get<std::string>();
    return m->dump();
}

// Null means absent or not an array; an empty array comes back as a pointer, so callers can tell
// the two apart.
const Json* JsonFieldReader::Array(std::string_view key, FieldNeed need) const {
    const Json* m = Member(key, need);
    if (m == nullptr) return nullptr;
    if (!m->is_array()) {
        TypeError(key, "an array", *m);
        return nullptr;
    }
    return m;
}

// Reports each key of the object that is not in `known`, which catches misspelt optional fields
// that the readers would pass over in silence. It only looks at this object's own keys, not at
// nested ones, and a field newly read by a caller must be added to its list too.
void JsonFieldReader::RejectUnknown(std::initializer_list<std::string_view> known) const {
    if (!valid) return;
    for (const auto& [name, value] : object.items()) {
        if (std::find(known.begin(), known.end(), std::string_view(name)) == known.end()) {
            errors.Add(file, FieldPath(name), "unknown field");
        }
    }
}

}  // namespace Quorvel
