#pragma once
// Frees a ball that has stopped making progress, the way pinball machines run
// a ball search. While the stage is live, the ball is in free play and no
// hyper charge is left to shoot it out, the ball is watched: when it has kept
// inside one small region (lying still in a pocket, or rocking and circling
// there) for StuckSeconds of game time, the table gives it a visible nudge
// with a thump (a ring at the ball, a short shake, a kick up and towards the
// open field). If it is stuck in the same place again after two nudges, it
// gets one hyper charge instead, so the player can shoot it out. A stuck ball
// would otherwise only watch the stage clock run out.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Quorvel::Engine {
class GameObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace Quorvel::Engine

namespace Quorvel {

class BallSearch final : public Engine::Component {
public:
    /// A ball whose positions all fit in a box this wide and tall is making no progress.
    float RegionSize = 2.4f;
    /// Game seconds without progress before the search acts.
    float StuckSeconds = 3.0f;
    /// Speed the first nudge gives the ball; each later nudge at the same place adds a third.
    float NudgeSpeed = 13.0f;
    int NudgesBeforeCharge = 2;

    /// Ring and label shown at the ball on a nudge (set by the play view's builder; optional).
    Engine::Ref<Engine::SpriteRenderer> Ring;
    Engine::Ref<Engine::TextRenderer> Label;
    /// The label's text, by term.
    std::string LabelTerm = "HUD_NUDGE";

    /// Nudges given and charges granted since the scene began (read by the bot's reports).
    int Nudges() const { return nudges; }
    int Charges() const { return charges; }
    /// Game seconds the ball has been without progress so far.
    float StuckFor() const { return stuckFor; }

    void Update() override;

private:
    bool Watching() const;
    void Forget();
    void Act(Engine::Vec2 ball);
    void Nudge(Engine::Vec2 ball, int attempt);
    void GiveCharge(Engine::Vec2 ball);
    Engine::Routine Pulse(Engine::Vec2 at);

    bool tracking = false;
    Engine::Vec2 regionMin{};
    Engine::Vec2 regionMax{};
    float stuckFor = 0.0f;
    /// Where the last nudge was given, and how many were given there in a row.
    Engine::Vec2 lastSpot{};
    int failedNudges = 0;
    int nudges = 0;
    int charges = 0;
    Engine::RoutineHandle pulse;
};

}  // namespace Quorvel
