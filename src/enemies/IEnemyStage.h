#pragma once
// What the enemies and the stage warp ask of the ball, the screen fade and
// the cut-scene ball's dressing. The assembly installs it; this base takes
// penetrations from the ball's own counter, fades nothing and leaves the
// cut-scene ball plain.

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel {

class IEnemyStage {
public:
    virtual ~IEnemyStage() = default;
    /// Takes one penetration from the piercing ball that touched a core or a
    /// layer. Base: the attacker's BallParent (on it or an ancestor) counts down.
    virtual void SubtractPenetration(Engine::GameObject& attacker);
    /// Starts a full-screen fade (to black when `out`) lasting `seconds`; the
    /// warp waits that long itself.
    virtual void FadeScreen(bool /*out*/, float /*seconds*/) {}
    /// Dresses the cut-scene ball once when it is created.
    virtual void SetupCutSceneBall(Engine::GameObject& /*cutSceneBall*/) {}
};

}  // namespace Quorvel
