/*
 * Checks the JSON text that a gimmick or enemy carries in its Data, without building anything from
 * it. The two public functions work alike: empty text passes, the rest is parsed, a switch on the
 * kind picks the expected shape, and helpers record each problem in the shared ContentErrors.
 * Values read on the way are thrown away, since only the recorded problems matter. The verdict
 * comes from comparing the error count before and after, so a new check has to record an error to
 * make the result false.
 */
#include "stage/SetupDataCheck.h"

#include <fmt/format.h>

#include "content/JsonFieldReader.h"
#include "content/JsonFile.h"

namespace Quorvel {
namespace {

// Each check reads through JsonFieldReader so that problems carry the same wording and paths as the layout fields.
void CheckVec3(const JsonFieldReader& r, std::string_view key) {
    r.Vec3(key, {}, FieldNeed::Required);
}

// A vector given as the whole value rather than as a member: {"x": .., "y": ..[, "z": ..]}.
void CheckVectorValue(const Json& v, bool withZ, const std::string& file, const std::string& field,
                      ContentErrors& errors) {
    // A value that is not an object gets one error for the whole field instead of one for each
    // component.
    if (!v.is_object()) {
        errors.Add(file, field,
                   fmt::format("expected a vector {}, found {}", withZ ? "{\"x\", \"y\", \"z\"}" : "{\"x\", \"y\"}",
                               JsonTypeName(v)));
        return;
    }
    for (const char* c : {"x", "y", "z"}) {
        // Ends the loop before z for two-component vectors. For {"x": 1} without z, the only
        // problem recorded is the missing y.
        if (!withZ && std::string_view(c) == "z") break;
        auto it = v.find(c);
        if (it == v.end()) {
            errors.Add(file, field + "." + c, "required field is missing");
        } else if (!it->is_number()) {
            errors.Add(file, field + "." + c, fmt::format("expected a number, found {}", JsonTypeName(*it)));
        }
    }
}

// Only the position has to be present; rotation and scale may be left out. The nested reader is
// given the member's full path, so a problem inside it is reported under HoleA or HoleB rather
// than at the top.
void CheckTransform(const JsonFieldReader& r, std::string_view key) {
    const Json* m = r.Member(key, FieldNeed::Required);
    if (m == nullptr) return;
    JsonFieldReader t(*m, r.File(), r.FieldPath(key), r.Errors());
    t.Vec2("LocalPosition", {}, FieldNeed::Required);
    t.Vec3("LocalRotation", {});
    t.Vec2("LocalScale", {1, 1});
}

// Records with one element per cell: a shorter list leaves cells without settings.
void CheckPerCellList(const JsonFieldReader& r, std::string_view key, std::size_t cellCount,
                      void (*checkEntry)(const JsonFieldReader&)) {
    // A missing list has already been recorded by the reader, so there is nothing left to check.
    const Json* list = r.Array(key, FieldNeed::Required);
    if (list == nullptr) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        checkEntry(JsonFieldReader((*list)[i], r.File(), r.ElementPath(key, i), r.Errors()));
    }
    // The entries are checked first, so problems in a short list are reported together with its
    // length. Two entries for three cells give "has 2 entries for 3 cells"; a list longer than the
    // cell count passes.
    if (list->size() < cellCount) {
        r.Error(key, fmt::format("has {} entries for {} cells", list->size(), cellCount));
    }
}

void CheckFollower(const JsonFieldReader& e) {
    e.Int("Index", 0, FieldNeed::Required);
    e.Float("Speed", 0, FieldNeed::Required);
}

void CheckOrbit(const JsonFieldReader& e) {
    e.Int("Index", 0, FieldNeed::Required);
    e.Float("Speed", 0, FieldNeed::Required);
    e.Bool("Clockwise", false, FieldNeed::Required);
}

}  // namespace

// Kinds that need a bare number or vector are checked on the value itself, and those with named
// members through a JsonFieldReader.
bool CheckGimmickData(EGimmickType type, const std::string& data, const std::string& file, const std::string& field,
                      ContentErrors& errors) {
    if (data.empty()) return true;
    // The collection may already hold problems from other fields, so only the growth from here on
    // decides the result.
    std::size_t before = errors.Count();
    auto parsed = ParseJsonText(data, file, field, errors);
    if (!parsed) return false;
    const Json& v = *parsed;
    switch (type) {
        case EGimmickType::Linear:
            if (!v.is_number()) {
                errors.Add(file, field, fmt::format("expected a number (the body length), found {}", JsonTypeName(v)));
            } else if (v.get<double>() <= 0.0) {
                // Zero is refused as well as negative lengths. The value is converted only in this
                // branch, after it is known to be a number.
                errors.Add(file, field, "body length must be above 0");
            }
            break;
        case EGimmickType::Fan:
        case EGimmickType::WallRectangle:
        case EGimmickType::SwingCannon:
            // Only SwingCannon carries a third component; the other two kinds are checked for x
            // and y alone.
            CheckVectorValue(v, type == EGimmickType::SwingCannon, file, field, errors);
            break;
        case EGimmickType::Hole: {
            JsonFieldReader r(v, file, field, errors);
            CheckTransform(r, "HoleA");
            CheckTransform(r, "HoleB");
            r.Float("Move", 0, FieldNeed::Required);
            r.Float("Delay", 0, FieldNeed::Required);
            r.Float("Power", 0, FieldNeed::Required);
            // Members outside this list are reported, so a misspelt name shows up as unknown in
            // addition to the required one being missing. A new member has to be added here too.
            r.RejectUnknown({"HoleA", "HoleB", "Move", "Delay", "Power"});
            break;
        }
        case EGimmickType::SpinCannon: {
            JsonFieldReader r(v, file, field, errors);
            r.Bool("ClockWise", false, FieldNeed::Required);
            r.Float("CycleDuration", 0, FieldNeed::Required);
            r.RejectUnknown({"ClockWise", "CycleDuration"});
            break;
        }
        default:
            break;  // no data of its own: ignored
    }
    return errors.Count() == before;
}

// cellCount matters only for LineFollow and MoveRound, whose lists hold one record per cell; the
// shield kinds do not use it.
bool CheckEnemyData(EEnemyType type, const std::string& data, std::size_t cellCount, const std::string& file,
                    const std::string& field, ContentErrors& errors) {
    if (data.empty()) return true;
    std::size_t before = errors.Count();
    auto parsed = ParseJsonText(data, file, field, errors);
    if (!parsed) return false;
    const Json& v = *parsed;
    switch (type) {
        case EEnemyType::LineFollow: {
            JsonFieldReader r(v, file, field, errors);
            if (const Json* points = r.Array("List", FieldNeed::Required)) {
                for (std::size_t i = 0; i < points->size(); ++i) {
                    CheckVectorValue((*points)[i], false, file, r.ElementPath("List", i), errors);
                }
                // Each point is checked before the count, so a path with one malformed point
                // reports both problems.
                if (points->size() < 2) r.Error("List", "a path needs at least two points");
            }
            r.Bool("loop", false, FieldNeed::Required);
            CheckPerCellList(r, "Follower", cellCount, CheckFollower);
            r.RejectUnknown({"List", "loop", "Follower"});
            break;
        }
        case EEnemyType::MoveRound: {
            JsonFieldReader r(v, file, field, errors);
            CheckVec3(r, "Orbit");
            // The only member here without FieldNeed::Required, so a record may omit it.
            r.Float("Angle", 0);
            CheckPerCellList(r, "List", cellCount, CheckOrbit);
            r.RejectUnknown({"Orbit", "Angle", "List"});
            break;
        }
        case EEnemyType::Shield_Half:
        case EEnemyType::Shield_Split:
        case EEnemyType::Shield_CType:
        case EEnemyType::Shield_Double: {
            if (!v.is_array()) {
                errors.Add(file, field, fmt::format("expected an array of shields, found {}", JsonTypeName(v)));
                break;
            }
            for (std::size_t i = 0; i < v.size(); ++i) {
                // Builds the element's path by hand because the array is the whole value and has
                // no key: the second shield under a field "Data" is reported as "Data[1]". An
                // empty array passes.
                JsonFieldReader e(v[i], file, field + "[" + std::to_string(i) + "]", errors);
                e.Float("Degree", 0, FieldNeed::Required);
                e.Float("Duration", 0, FieldNeed::Required);
                e.Bool("Clockwise", false, FieldNeed::Required);
            }
            break;
        }
        default:
            break;  // Normal and Boss controllers have no data of their own
    }
    return errors.Count() == before;
}

}  // namespace Quorvel
