/*
 * Builds the balance values from JSON and publishes them through Library. File and text loading
 * share one field reader, Install stores the loaded result as an immutable shared object, and
 * Current picks between that object and built-in defaults.
 */
#include "ball/ForceBalanceData.h"

#include <memory>

#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "content/Library.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "Force";

// Each member's initial value goes in as its own fallback, so one bad field leaves the others as
// read.
ForceBalanceData FromDocument(const nlohmann::json& doc, std::string_view source) {
    ForceBalanceData data;
    // Ranges keep the physics sane: zero or negative values would freeze the ball or the flippers.
    data.HyperVelocity =
        JsonContent::ReadFloat(doc, "HyperVelocity", data.HyperVelocity, 1.0f, 10000.0f, source, Category);
    data.FlipperMotorSpeed =
        JsonContent::ReadFloat(doc, "FlipperMotorSpeed", data.FlipperMotorSpeed, 1.0f, 100000.0f, source, Category);
    data.BallMass = JsonContent::ReadFloat(doc, "BallMass", data.BallMass, 0.01f, 1000.0f, source, Category);
    data.BallMaxVelocity =
        JsonContent::ReadFloat(doc, "BallMaxVelocity", data.BallMaxVelocity, 1.0f, 10000.0f, source, Category);
    return data;
}
}  // namespace

ForceBalanceData ForceBalanceData::LoadFromFile(const std::string& path) {
    auto doc = JsonContent::ReadFile(path, Category);
    // Without a readable document every field keeps its default, so callers always get a usable
    // object.
    return doc ? FromDocument(*doc, path) : ForceBalanceData{};
}

ForceBalanceData ForceBalanceData::LoadFromText(std::string_view jsonText, std::string_view sourceName) {
    auto doc = JsonContent::Parse(jsonText, sourceName, Category);
    return doc ? FromDocument(*doc, sourceName) : ForceBalanceData{};
}

void ForceBalanceData::Install() {
    Library::Set<ForceBalanceData>(
        std::make_shared<const ForceBalanceData>(LoadFromFile(ContentDirectory::PathOf("balance/force.json"))));
}

const ForceBalanceData& ForceBalanceData::Current() {
    static const ForceBalanceData defaults;
    // A reference taken before Install still points at the defaults afterwards, so ask again
    // instead of storing it.
    return Library::Has<ForceBalanceData>() ? Library::Force() : defaults;
}

}  // namespace Quorvel
