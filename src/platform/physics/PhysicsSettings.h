#pragma once
// World-wide physics configuration: gravity, solver iterations and the layer
// table. Authored in content/physics.json:
//   { "gravity": [x, y], "velocityIterations": 8, "positionIterations": 3,
//     "layers": [ { "index": 8, "name": "Solid", "collidesWith": ["Ball", ...] }, ... ] }
// A layer listed in another layer's "collidesWith" collides both ways. Members
// named "notes" are free text. Bad values are logged with file and field and
// replaced by the defaults; loading never fails.

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsLayers.h"

namespace Quorvel::Engine {

struct PhysicsSettings {
    Vec2 Gravity{0.0f, -9.81f};
    int VelocityIterations = 8;
    int PositionIterations = 3;
    PhysicsLayers Layers;

    /// Parses JSON text; `source` names the file in messages.
    static PhysicsSettings FromJson(std::string_view text, std::string_view source);
    /// Reads a file; a missing or unreadable file logs a warning and gives the defaults.
    static PhysicsSettings LoadFile(const std::string& path);
};

}  // namespace Quorvel::Engine
