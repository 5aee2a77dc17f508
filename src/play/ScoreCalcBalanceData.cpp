/*
 * Loads the score values and time tiers from JSON and answers what a time cut is worth. Bad input
 * costs only the part it touches: the rest keeps its loaded or default values.
 */
#include "play/ScoreCalcBalanceData.h"

#include <algorithm>

#include "content/JsonContent.h"
#include "platform/core/Log.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "Score";

// The value passes through a float and is then cut to an int, so 12.9 gives 12. Whole numbers up
// to the limit of 1e6 survive this exactly.
int ReadScore(const nlohmann::json& doc, std::string_view field, int fallback, std::string_view source) {
    return static_cast<int>(
        JsonContent::ReadFloat(doc, field, static_cast<float>(fallback), 0.0f, 1e6f, source, Category));
}

ScoreCalcBalanceData FromDocument(const nlohmann::json& doc, std::string_view source) {
    ScoreCalcBalanceData data;
    data.EnemyAttack = ReadScore(doc, "EnemyAttack", data.EnemyAttack, source);
    data.EnemyKill = ReadScore(doc, "EnemyKill", data.EnemyKill, source);
    data.AttackWeakpoint = ReadScore(doc, "AttackWeakpoint", data.AttackWeakpoint, source);
    data.ChainKill = ReadScore(doc, "ChainKill", data.ChainKill, source);
    auto it = doc.find("TimeReduction");
    // A missing list is accepted silently and leaves no tiers; a value of another type is logged.
    if (it == doc.end()) return data;
    if (!it->is_array()) {
        Engine::Log::Error(Category, "{}: TimeReduction: expected a list of tiers", source);
        return data;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& e = (*it)[i];
        const auto seconds = e.find("ReducedSeconds");
        const auto reward = e.find("RewardScore");
        // The checks run left to right, so values are read only after their type is known. A
        // reward written as 50.0 is rejected, since it is not an integer.
        if (!e.is_object() || seconds == e.end() || reward == e.end() || !seconds->is_number() ||
            !reward->is_number_integer() || seconds->get<double>() <= 0.0 || reward->get<int>() < 0) {
            Engine::Log::Error(Category,
                               "{}: TimeReduction[{}]: needs a positive ReducedSeconds and a RewardScore of 0 or more; "
                               "tier skipped",
                               source, i);
            continue;
        }
        data.TimeReduction.push_back({seconds->get<double>(), reward->get<int>()});
    }
    return data;
}
}  // namespace

int ScoreCalcBalanceData::GetTimeCutScore(Engine::TimeSpan span) const {
    const double seconds = span.TotalSeconds();
    if (seconds <= 0.0) return 0;
    const TimeReductionEntry* best = nullptr;
    for (const TimeReductionEntry& e : TimeReduction) {
        // Picks the smallest tier that still covers the span. With tiers of 10, 30 and 60 seconds,
        // 12 picks 30, exactly 10 picks 10, and 61 scores 0. List order matters only for equal
        // tiers, where the first wins.
        if (e.ReducedSeconds >= seconds && (!best || e.ReducedSeconds < best->ReducedSeconds)) best = &e;
    }
    return best ? best->RewardScore : 0;
}

ScoreCalcBalanceData ScoreCalcBalanceData::LoadFromFile(const std::string& path) {
    auto doc = JsonContent::ReadFile(path, Category);
    // A document that could not be read gives the default values.
    return doc ? FromDocument(*doc, path) : ScoreCalcBalanceData{};
}

ScoreCalcBalanceData ScoreCalcBalanceData::LoadFromText(std::string_view jsonText, std::string_view sourceName) {
    auto doc = JsonContent::Parse(jsonText, sourceName, Category);
    return doc ? FromDocument(*doc, sourceName) : ScoreCalcBalanceData{};
}

}  // namespace Quorvel
