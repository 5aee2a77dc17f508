#pragma once
// A hash of a run's outcome and of the bodies' state at its end: how the run
// ended, its score, and every simulated body's position, rotation and
// velocities, in scene order. Two runs that end with the same fingerprint
// ended the same way, bit for bit.

#include <cstdint>
#include <string_view>

namespace Quorvel::Engine {
class Scene;
}

namespace Quorvel::RunFingerprint {

std::uint64_t Of(const Engine::Scene& scene, std::string_view outcome, int score);

}  // namespace Quorvel::RunFingerprint
