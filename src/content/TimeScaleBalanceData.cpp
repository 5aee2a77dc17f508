/*
 * Builds the slow-motion factors from a file or a text. Both loaders parse through JsonContent and
 * pass the document to FromDocument; if parsing gives nothing, they return a default-constructed
 * set.
 */
#include "content/TimeScaleBalanceData.h"

#include "content/JsonContent.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "TimeScale";

TimeScaleBalanceData FromDocument(const nlohmann::json& doc, std::string_view sourceName) {
    // Starts from the struct's own defaults, which also serve as the fallbacks below, so the
    // default numbers stand in one place only.
    TimeScaleBalanceData data;
    // Factors multiply the game's time scale: above 1 would speed play up.
    data.InCatch = JsonContent::ReadFloat(doc, "InCatch", data.InCatch, 0.0f, 1.0f, sourceName, Category);
    data.OnHyper = JsonContent::ReadFloat(doc, "OnHyper", data.OnHyper, 0.0f, 1.0f, sourceName, Category);
    return data;
}
}  // namespace

TimeScaleBalanceData TimeScaleBalanceData::LoadFromFile(const std::string& path) {
    auto doc = JsonContent::ReadFile(path, Category);
    return doc ? FromDocument(*doc, path) : TimeScaleBalanceData{};
}

TimeScaleBalanceData TimeScaleBalanceData::LoadFromText(std::string_view jsonText, std::string_view sourceName) {
    auto doc = JsonContent::Parse(jsonText, sourceName, Category);
    return doc ? FromDocument(*doc, sourceName) : TimeScaleBalanceData{};
}

}  // namespace Quorvel
