/*
 * Turns a controller's settings text into a typed record, or into nothing; only the log tells
 * absent settings from unreadable ones.
 */
#include "enemies/EnemyControllerData.h"

#include "data/SaveJson.h"
#include "platform/core/Log.h"

namespace Quorvel::EnemyData {

template <class T>
std::optional<T> Read(std::string_view json, std::string_view owner) {
    if (json.empty()) return std::nullopt;
    std::string error;
    auto value = FromSaveJson<T>(json, &error);
    if (!value) Engine::Log::Error("Enemies", "{}: controller data not applied: {}", owner, error);
    return value;
}

// The body of Read is in this .cpp, so each record type must be instantiated here; using Read with
// another type would fail to link.
template std::optional<MoveEnemyData> Read<MoveEnemyData>(std::string_view, std::string_view);
template std::optional<ArounderData> Read<ArounderData>(std::string_view, std::string_view);
template std::optional<std::vector<ShieldData>> Read<std::vector<ShieldData>>(std::string_view, std::string_view);

void WarnShortList(std::string_view owner, std::string_view list, std::size_t entries, std::size_t needed) {
    Engine::Log::Warning("Enemies", "{}: {} has {} entries for {}; the rest keep their template settings", owner, list,
                         entries, needed);
}

}  // namespace Quorvel::EnemyData
