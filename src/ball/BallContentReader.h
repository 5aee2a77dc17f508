#pragma once
// Reads the authored look and geometry of the ball and playfield templates
// (content/templates/ball.json and playfield.json). Every reader takes the
// member's path for messages: a missing member keeps the default silently; a
// member of the wrong type or out of range is logged with file and field and
// keeps the default.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

class BallContentReader {
public:
    BallContentReader(std::string source) : source(std::move(source)) {}

    /// The document, or an empty object (with an error) when the file is missing or malformed.
    static nlohmann::json Load(const std::string& path);

    const nlohmann::json& Member(const nlohmann::json& obj, std::string_view key, std::string_view where) const;
    float Float(const nlohmann::json& obj, std::string_view key, float fallback, float min, float max,
                std::string_view where) const;
    bool Bool(const nlohmann::json& obj, std::string_view key, bool fallback, std::string_view where) const;
    Engine::Vec2 Vec2(const nlohmann::json& obj, std::string_view key, Engine::Vec2 fallback,
                      std::string_view where) const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Engine::Color Color(const nlohmann::json& obj, std::string_view key, Engine::Color fallback,
                        std::string_view where) const;
    /// A particle effect's settings (Duration, Looping, Rate, Burst, Lifetime, Speed, Size, Color,
    /// EndColor, EndSize, Direction, Spread, Radius, Gravity, Drag, Texture, WorldSpace, Order).
    void Particle(const nlohmann::json& obj, Engine::ParticleEffect& fx, std::string_view where) const;

    const std::string& Source() const { return source; }

private:
    void Bad(std::string_view where, std::string_view key, std::string_view what) const;
    std::string source;
};

}  // namespace Quorvel
