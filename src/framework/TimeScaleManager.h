#pragma once
// The game's time scale is the product of one factor per reason to slow or
// stop time, so the reasons never overwrite each other. Callers set their own
// factor; nothing else sets Engine::Time's scale. The physics step follows as
// 0.02 s x scale (0 stops physics).
//
// The factors are program-wide and persist across runs; each reason resets
// its own factor when it ends.

namespace Quorvel {

struct TimeScaleManagerState;

class TimeScaleManager {
public:
    TimeScaleManager() = delete;

    static void PauseGame();
    static void ResumeGame();
    /// App focus: 0 while the app is in the background.
    static void SetFocus(bool focused);
    static void SetCatchSlow(float factor);
    static void ResetCatchSlow();
    static void SetHyperSlow(float factor);
    static void ResetHyperSlow();
    static void SetLastKillSlow(float factor);
    static void ResetLastKillSlow();
    static void SetTutoPopupSlow();
    static void ResetTutoPopupSlow();

    /// The product of the six factors (what was last applied to Engine::Time).
    static float Product();

    /// The last-kill slow motion's factor.
    static constexpr float LastKillSlowFactor = 0.05f;

private:
    static void Recompute();

    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static TimeScaleManagerState& State();
};

}  // namespace Quorvel
