#pragma once
// Slow-motion factors authored in content/balance/timescale.json.

#include <string>
#include <string_view>

namespace Quorvel {

struct TimeScaleBalanceData {
    /// Time scale while the ball rests in the catch zone.
    float InCatch = 0.25f;
    /// Time scale while the player aims a hyper shot.
    float OnHyper = 0.05f;

    /// Reads the file; a missing file or a bad field logs an error and keeps that field's default.
    static TimeScaleBalanceData LoadFromFile(const std::string& path);
    static TimeScaleBalanceData LoadFromText(std::string_view jsonText, std::string_view sourceName);
};

}  // namespace Quorvel
