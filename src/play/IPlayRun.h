#pragma once
// What the stage timer and the score popups ask of the run controller, which
// is built on them. The run controller installs it while it lives; this base
// is the answer without a run: no time attack, no tutorial popup, no pause,
// no main ball.

#include <optional>

#include "platform/core/Math.h"

namespace Quorvel {

class IPlayRun {
public:
    virtual ~IPlayRun() = default;
    /// True while the run is a time-attack run (the timer counts down).
    virtual bool IsTimeAttackRun() { return false; }
    /// True while a tutorial popup is open (the stage clock is held).
    virtual bool IsTutorialPopupShowing() { return false; }
    /// Opens the pause, as the back button in the game does.
    virtual void RequestPause() {}
    /// Where the live main ball is, if there is one.
    virtual std::optional<Engine::Vec3> MainBallPosition() { return std::nullopt; }
};

}  // namespace Quorvel
