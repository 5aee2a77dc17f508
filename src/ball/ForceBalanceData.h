#pragma once
// Impulse, motor and speed values of the ball and flippers, authored in
// content/balance/force.json and read through Library::Force().

#include <string>
#include <string_view>

namespace Quorvel {

class ForceBalanceData {
public:
    /// Impulse of a hyper shot and of the start launch.
    float HyperVelocity = 180.0f;
    /// Swing motor speed of the flippers, degrees per second.
    float FlipperMotorSpeed = 3600.0f;
    /// Read only by the stage editor's tuning panel; in play the mass is the ball template's.
    float BallMass = 2.0f;
    /// The ball's speed cap before the run's speed weight.
    float BallMaxVelocity = 60.0f;

    /// Reads the file; a missing file or a bad field logs an error naming it and keeps that field's default.
    static ForceBalanceData LoadFromFile(const std::string& path);
    static ForceBalanceData LoadFromText(std::string_view jsonText, std::string_view sourceName);

    /// Loads content/balance/force.json into Library (Library::Force()).
    static void Install();
    /// The installed asset, or the defaults when none is installed yet (tests, tools).
    static const ForceBalanceData& Current();
};

}  // namespace Quorvel
