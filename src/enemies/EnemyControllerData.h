#pragma once
// The controller-specific settings of an enemy in a stage layout (its `Data`
// text), in the save documents' JSON form: keys are the field names, points
// are {"x","y"} objects. Missing members keep the defaults below.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/JsonField.h"
#include "platform/core/Math.h"

namespace Quorvel {

/// One path follower: its starting segment offset and speed (units per second).
struct FollowerData {
    int Index = 0;
    float Speed = 5.4f;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Index", &FollowerData::Index), JsonField("Speed", &FollowerData::Speed)};
    }
};

/// A path-following enemy: the path's world points in order, whether it closes, one follower per cell.
struct MoveEnemyData {
    std::vector<Engine::Vec2> List;
    bool loop = false;
    std::vector<FollowerData> Follower;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("List", &MoveEnemyData::List), JsonField("loop", &MoveEnemyData::loop),
                          JsonField("Follower", &MoveEnemyData::Follower)};
    }
};

/// One orbiting cell.
struct OrbitData {
    int Index = 0;
    float Speed = 5.4f;
    bool Clockwise = false;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Index", &OrbitData::Index), JsonField("Speed", &OrbitData::Speed),
                          JsonField("Clockwise", &OrbitData::Clockwise)};
    }
};

/// An orbiting enemy: the orbit's oval (the anchor's scale), the controller's
/// angle (written for the editor, not applied on load), one entry per cell.
struct ArounderData {
    Engine::Vec3 Orbit{1.0f, 1.0f, 1.0f};
    float Angle = 0.0f;
    std::vector<OrbitData> List;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Orbit", &ArounderData::Orbit), JsonField("Angle", &ArounderData::Angle),
                          JsonField("List", &ArounderData::List)};
    }
};

/// One shield of a shield enemy (the record is a list of these).
struct ShieldData {
    float Degree = 0.0f;
    float Duration = 3.0f;
    bool Clockwise = false;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Degree", &ShieldData::Degree), JsonField("Duration", &ShieldData::Duration),
                          JsonField("Clockwise", &ShieldData::Clockwise)};
    }
};

namespace EnemyData {

/// Reads a controller record. An empty text means "the template's own
/// settings" and gives nothing quietly; unreadable text is logged naming the
/// controller (`owner`) and the member at fault, and gives nothing.
template <class T>
std::optional<T> Read(std::string_view json, std::string_view owner);

/// Logs that a per-cell (or per-shield) list is shorter than what it configures.
void WarnShortList(std::string_view owner, std::string_view list, std::size_t entries, std::size_t needed);

}  // namespace EnemyData

}  // namespace Quorvel
