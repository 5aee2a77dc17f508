#pragma once
// Reads the members of one object of a look file (colours, sizes, positions,
// curves of a screen or a board). A missing member keeps the value it is given;
// a member of the wrong kind or out of range logs an error naming the source
// and the field, and the value is kept as well.

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/AnimationCurve.h"

namespace Quorvel {

class LookReader {
public:
    LookReader(const nlohmann::json& doc, std::string_view source, std::string_view category)
        : doc(doc), source(source), category(category) {}

    void Float(std::string_view field, float& value, float min, float max) const;
    void Int(std::string_view field, int& value, int min, int max) const;
    /// "#RRGGBB" or "#RRGGBBAA".
    void Color(std::string_view field, Engine::Color& value) const;
    /// A non-empty array of colours.
    void Colors(std::string_view field, std::vector<Engine::Color>& value) const;
    /// [x, y].
    void Vec2(std::string_view field, Engine::Vec2& value) const;
    /// [x, y, z]; [x, y] leaves z at 0.
    void Vec3(std::string_view field, Engine::Vec3& value) const;
    /// A list of keys [time, value, in, out].
    void Curve(std::string_view field, Engine::AnimationCurve& value) const;

private:
    bool Numbers(std::string_view field, float* out, std::size_t count) const;

    const nlohmann::json& doc;
    std::string_view source;
    std::string_view category;
};

}  // namespace Quorvel
