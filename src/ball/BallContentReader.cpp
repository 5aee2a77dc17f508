/*
 * Turns JSON members into checked values with one reader per type, all on the same path: find the
 * key, return the fallback when it is absent, and report through Bad and return the fallback when
 * the type or range is wrong. Particle is built from these readers and passes the effect's current
 * settings as fallbacks, apart from PlayOnAwake and the bursts, so a document changes only what it
 * names. The readers keep no state beyond the source name used in messages.
 */
#include "ball/BallContentReader.h"

#include <cmath>
#include <cstdlib>

#include "content/JsonContent.h"
#include "platform/core/Log.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "Ball";
// Lives for the whole program because Member hands out references to it.
const nlohmann::json EmptyObject = nlohmann::json::object();

// Writes `out` only after every pair has been read, so a refused text leaves the caller's colour
// as it was.
bool ParseHex(std::string_view text, Engine::Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 255, which makes the six-digit form opaque.
    unsigned bytes[4] = {0, 0, 0, 255};
    // Seven characters give three pairs and nine give four: "#FF8000" becomes 255, 128, 0 with the
    // alpha left at 255.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const std::string pair(text.substr(1 + i * 2, 2));
        char* end = nullptr;
        const long v = std::strtol(pair.c_str(), &end, 16);
        // strtol stops at the first character that is not a hex digit, so a pair like "1G" leaves
        // `end` one short and is refused.
        if (end != pair.c_str() + 2) return false;
        bytes[i] = static_cast<unsigned>(v);
    }
    out = Engine::Color::FromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                                   static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
    return true;
}
}  // namespace

nlohmann::json BallContentReader::Load(const std::string& path) {
    auto doc = JsonContent::ReadFile(path, Category);
    return doc ? *doc : nlohmann::json::object();
}

void BallContentReader::Bad(std::string_view where, std::string_view key, std::string_view what) const {
    Engine::Log::Error(Category, "{}: field '{}.{}' {}; using the default", source, where, key, what);
}

// The result refers into `obj` or to EmptyObject, so `obj` must outlive it. Returning an empty
// object instead of failing lets callers read on through a missing section, where each key then
// takes its own fallback.
const nlohmann::json& BallContentReader::Member(const nlohmann::json& obj, std::string_view key,
                                                std::string_view where) const {
    auto it = obj.find(key);
    if (it == obj.end()) return EmptyObject;
    if (!it->is_object()) {
        Bad(where, key, "must be an object");
        return EmptyObject;
    }
    return *it;
}

float BallContentReader::Float(const nlohmann::json& obj, std::string_view key, float fallback, float min, float max,
                               std::string_view where) const {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    // The type test comes first because get<double> throws on a value that is not a number. The
    // finite test is separate because NaN compares false with both limits. The limits themselves
    // are accepted.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < min || it->get<double>() > max) {
        Bad(where, key, fmt::format("must be a number in [{}, {}]", min, max));
        return fallback;
    }
    return it->get<float>();
}

bool BallContentReader::Bool(const nlohmann::json& obj, std::string_view key, bool fallback,
                             std::string_view where) const {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_boolean()) {
        Bad(where, key, "must be true or false");
        return fallback;
    }
    return it->get<bool>();
}

Engine::Vec2 BallContentReader::Vec2(const nlohmann::json& obj, std::string_view key, Engine::Vec2 fallback,
                                     std::string_view where) const {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    // The size is tested before the elements are indexed. Only the form is checked here, not the
    // range of the two numbers.
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        Bad(where, key, "must be [x, y]");
        return fallback;
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

Engine::Color BallContentReader::Color(const nlohmann::json& obj, std::string_view key, Engine::Color fallback,
                                       std::string_view where) const {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    Engine::Color c;
    if (!it->is_string() || !ParseHex(it->get<std::string>(), c)) {
        Bad(where, key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return fallback;
    }
    return c;
}

void BallContentReader::Particle(const nlohmann::json& obj, Engine::ParticleEffect& fx, std::string_view w) const {
    fx.Duration = Float(obj, "Duration", fx.Duration, 0.01f, 600.0f, w);
    fx.Looping = Bool(obj, "Looping", fx.Looping, w);
    // Falls back to false, not to the effect's current value, so it is on only where the document
    // says so.
    fx.PlayOnAwake = Bool(obj, "PlayOnAwake", false, w);
    fx.EmissionRate = Float(obj, "Rate", fx.EmissionRate, 0.0f, 10000.0f, w);
    const float burst = Float(obj, "Burst", 0.0f, 0.0f, 1000.0f, w);
    // The effect's earlier bursts are dropped even when the member is missing. A Burst of 12
    // leaves the single entry {0, 12}; zero leaves the list empty.
    fx.Bursts.clear();
    if (burst > 0.0f) fx.Bursts.push_back({0.0f, static_cast<int>(burst)});
    // Ranges are authored as two-element arrays: x carries the minimum and y the maximum, both in
    // the fallback and in the result.
    const Engine::Vec2 life = Vec2(obj, "Lifetime", {fx.StartLifetime.Min, fx.StartLifetime.Max}, w);
    fx.StartLifetime = {life.x, life.y};
    const Engine::Vec2 speed = Vec2(obj, "Speed", {fx.StartSpeed.Min, fx.StartSpeed.Max}, w);
    fx.StartSpeed = {speed.x, speed.y};
    const Engine::Vec2 size = Vec2(obj, "Size", {fx.StartSize.Min, fx.StartSize.Max}, w);
    fx.StartSize = {size.x, size.y};
    fx.StartColor = Color(obj, "Color", fx.StartColor, w);
    fx.EndColor = Color(obj, "EndColor", fx.EndColor, w);
    fx.EndSize = Float(obj, "EndSize", fx.EndSize, 0.0f, 100.0f, w);
    fx.Direction = Float(obj, "Direction", fx.Direction, -360.0f, 360.0f, w);
    fx.Spread = Float(obj, "Spread", fx.Spread, 0.0f, 360.0f, w);
    fx.EmitRadius = Float(obj, "Radius", fx.EmitRadius, 0.0f, 100.0f, w);
    fx.Gravity = Float(obj, "Gravity", fx.Gravity, -1000.0f, 1000.0f, w);
    fx.Drag = Float(obj, "Drag", fx.Drag, 0.0f, 100.0f, w);
    fx.WorldSpace = Bool(obj, "WorldSpace", fx.WorldSpace, w);
    fx.UnscaledTime = Bool(obj, "UnscaledTime", fx.UnscaledTime, w);
    // Whole numbers are read through Float to share its range check. The cast cuts toward zero, so
    // 2.9 becomes 2, and integers within these limits are exact in a float.
    fx.SortingOrder =
        static_cast<int>(Float(obj, "Order", static_cast<float>(fx.SortingOrder), -10000.0f, 10000.0f, w));
    fx.MaxParticles =
        static_cast<int>(Float(obj, "MaxParticles", static_cast<float>(fx.MaxParticles), 1.0f, 4096.0f, w));
    auto tex = obj.find("Texture");
    if (tex != obj.end()) {
        // A value that is not a string becomes empty text, matches none of the names and so ends
        // in the same error, with the texture unchanged.
        const std::string t = tex->is_string() ? tex->get<std::string>() : std::string();
        if (t == "Glow")
            fx.Texture = Engine::ParticleTexture::Glow;
        else if (t == "Disc")
            fx.Texture = Engine::ParticleTexture::Disc;
        else if (t == "SoftDot")
            fx.Texture = Engine::ParticleTexture::SoftDot;
        else
            Bad(w, "Texture", "must be \"Glow\", \"Disc\" or \"SoftDot\"");
    }
}

}  // namespace Quorvel
