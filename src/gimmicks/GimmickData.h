#pragma once
// The `Data` texts of gimmicks: the settings a stage layout gives one gimmick
// beyond its placement, as compact JSON.
//   bar            7.2                         its body length
//   fan            {"x": power, "y": max distance}
//   rounded wall   {"x": width, "y": height}
//   swing cannon   {"x": min degree, "y": max degree, "z": cycle seconds}
//   spin cannon    {"ClockWise": bool, "CycleDuration": seconds}
//   hole           {"HoleA": transform, "HoleB": transform, "Move": s, "Delay": s, "Power": impulse}
// Readers give nothing for a text that does not fit (logging what is wrong,
// with `owner` naming the gimmick); the gimmick then keeps its settings.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "stage/SerializedTransform.h"

namespace Quorvel {

struct HoleGimmickData {
    SerializedTransform HoleA;
    SerializedTransform HoleB;
    float Move = 1.2f;
    float Delay = 0.3f;
    float Power = 240.0f;
};

struct SpinCannonData {
    bool ClockWise = false;
    float CycleDuration = 1.0f;
};

namespace GimmickData {

/// A number above zero.
std::optional<float> ReadLength(const std::string& text, std::string_view owner);
std::optional<Engine::Vec2> ReadVec2(const std::string& text, std::string_view owner);
std::optional<Engine::Vec3> ReadVec3(const std::string& text, std::string_view owner);
std::optional<HoleGimmickData> ReadHole(const std::string& text, std::string_view owner);
std::optional<SpinCannonData> ReadSpinCannon(const std::string& text, std::string_view owner);

std::string Write(float value);
std::string Write(Engine::Vec2 value);
std::string Write(Engine::Vec3 value);
std::string Write(const HoleGimmickData& value);
std::string Write(const SpinCannonData& value);

}  // namespace GimmickData
}  // namespace Quorvel
