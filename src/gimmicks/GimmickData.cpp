/*
 * Converts gimmick settings between JSON text and typed values. Each reader gives Parse a function
 * that turns the parsed JSON into its type and adds problems to a shared error list; Parse returns
 * the value only if that list stays empty. The writers produce the same shapes and keys that the
 * readers ask for, so the two sides have to change together.
 */
#include "gimmicks/GimmickData.h"

#include <fmt/format.h>

#include "content/JsonFieldReader.h"
#include "content/JsonFile.h"
#include "stage/StageLayoutFormat.h"

namespace Quorvel::GimmickData {

using namespace Engine;

namespace {

constexpr const char* Field = "Data";

// Parses `text` and hands it to `read` with an error list that logs every
// problem under the gimmick's name; nothing comes back when any was found.
template <class T, class Read>
std::optional<T> Parse(const std::string& text, std::string_view owner, Read read) {
    ContentErrors errors;
    const std::string label(owner);
    auto parsed = ParseJsonText(text, label, Field, errors);
    // Text that is not valid JSON ends here, because `read` needs a parsed value to work on.
    if (!parsed) return std::nullopt;
    T value = read(*parsed, label, errors);
    // Checked after `read`, so readers may return a placeholder or a bad value once they have
    // added an error; it never reaches the caller.
    if (!errors.Empty()) return std::nullopt;
    return value;
}

// A vector written as the whole value: {"x": .., "y": ..[, "z": ..]}.
Vec3 ReadVector(const Json& v, const std::string& label, ContentErrors& errors, bool withZ) {
    Vec3 out;
    // A value of another type, such as a plain 7.2, adds one error and returns before any
    // component is read.
    if (!v.is_object()) {
        errors.Add(label, Field, fmt::format("expected a vector object, found {}", JsonTypeName(v)));
        return out;
    }
    JsonFieldReader r(v, label, Field, errors);
    out.x = r.Float("x", 0.0f, FieldNeed::Required);
    out.y = r.Float("y", 0.0f, FieldNeed::Required);
    // Asked for only on request, so a two-component text is not faulted for lacking z.
    if (withZ) out.z = r.Float("z", 0.0f, FieldNeed::Required);
    return out;
}

// Uses the keys that ReadVector looks up.
Json Vector(Vec2 v) {
    return Json{{"x", CleanNumber(v.x)}, {"y", CleanNumber(v.y)}};
}

}  // namespace

std::optional<float> ReadLength(const std::string& text, std::string_view owner) {
    return Parse<float>(text, owner, [](const Json& v, const std::string& label, ContentErrors& errors) {
        if (!v.is_number()) {
            errors.Add(label, Field, fmt::format("expected a number, found {}", JsonTypeName(v)));
            return 0.0f;
        }
        // The number is returned even when it is refused: -3 adds an error and comes back as -3,
        // and Parse then turns it into no value. The negated comparison below also catches NaN.
        const auto value = v.get<float>();
        if (!(value > 0.0f)) errors.Add(label, Field, fmt::format("{} is not above 0", value));
        return value;
    });
}

std::optional<Vec2> ReadVec2(const std::string& text, std::string_view owner) {
    return Parse<Vec2>(text, owner, [](const Json& v, const std::string& label, ContentErrors& errors) {
        // Drops the z component, which was never read from the text.
        return ReadVector(v, label, errors, false).XY();
    });
}

std::optional<Vec3> ReadVec3(const std::string& text, std::string_view owner) {
    return Parse<Vec3>(text, owner, [](const Json& v, const std::string& label, ContentErrors& errors) {
        return ReadVector(v, label, errors, true);
    });
}

std::optional<HoleGimmickData> ReadHole(const std::string& text, std::string_view owner) {
    return Parse<HoleGimmickData>(text, owner, [](const Json& v, const std::string& label, ContentErrors& errors) {
        HoleGimmickData d;
        JsonFieldReader r(v, label, Field, errors);
        // An unusable value stops here, before its fields are asked for.
        if (!r.Valid()) return d;
        d.HoleA = ReadSerializedTransform(r, "HoleA", FieldNeed::Required);
        d.HoleB = ReadSerializedTransform(r, "HoleB", FieldNeed::Required);
        // The struct's own defaults serve only as fallbacks for the reader; the field is still
        // required in the text.
        d.Move = r.Float("Move", d.Move, FieldNeed::Required);
        d.Delay = r.Float("Delay", d.Delay, FieldNeed::Required);
        d.Power = r.Float("Power", d.Power, FieldNeed::Required);
        // Zero passes for both durations, meaning no time at all, and only negative values are
        // refused. Power has no range check, so a negative impulse is accepted.
        if (d.Move < 0.0f) r.Error("Move", "a duration cannot be negative");
        if (d.Delay < 0.0f) r.Error("Delay", "a duration cannot be negative");
        return d;
    });
}

std::optional<SpinCannonData> ReadSpinCannon(const std::string& text, std::string_view owner) {
    return Parse<SpinCannonData>(text, owner, [](const Json& v, const std::string& label, ContentErrors& errors) {
        SpinCannonData d;
        JsonFieldReader r(v, label, Field, errors);
        if (!r.Valid()) return d;
        d.ClockWise = r.Bool("ClockWise", d.ClockWise, FieldNeed::Required);
        d.CycleDuration = r.Float("CycleDuration", d.CycleDuration, FieldNeed::Required);
        // Stricter than the hole's durations: zero is refused here as well, so 0 gives no data
        // while 0.5 is accepted.
        if (!(d.CycleDuration > 0.0f)) r.Error("CycleDuration", "a cycle must last more than 0 seconds");
        return d;
    });
}

std::string Write(float value) {
    // Without an indent argument, dump writes everything on one line, which keeps the text
    // compact.
    return Json(CleanNumber(value)).dump();
}

std::string Write(Vec2 value) {
    return Vector(value).dump();
}

std::string Write(Vec3 value) {
    return Json{{"x", CleanNumber(value.x)}, {"y", CleanNumber(value.y)}, {"z", CleanNumber(value.z)}}.dump();
}

// Both transforms go through the counterpart of the function ReadHole reads them with. All five
// keys are written, since ReadHole requires each of them.
std::string Write(const HoleGimmickData& value) {
    return Json{{"HoleA", WriteSerializedTransform(value.HoleA)},
                {"HoleB", WriteSerializedTransform(value.HoleB)},
                {"Move", CleanNumber(value.Move)},
                {"Delay", CleanNumber(value.Delay)},
                {"Power", CleanNumber(value.Power)}}
        .dump();
}

std::string Write(const SpinCannonData& value) {
    // ClockWise stays a JSON boolean, as ReadSpinCannon reads it with Bool; only the duration goes
    // through CleanNumber.
    return Json{{"ClockWise", value.ClockWise}, {"CycleDuration", CleanNumber(value.CycleDuration)}}.dump();
}

}  // namespace Quorvel::GimmickData
