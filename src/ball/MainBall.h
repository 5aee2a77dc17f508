#pragma once
// The player's ball. It answers the ball commands of the event hub (mode,
// layer, stop, impulses, appearing, back blast), announces when it appears
// and disappears, and turns its contacts with marked playfield objects
// (ReactObject) into ball events. Contacts with unmarked objects are ignored.

#include "ball/BallController.h"
#include "ball/MainBallState.h"
#include "platform/core/Math.h"
#include "types/EBallMode.h"
#include "types/ELayer.h"

namespace Quorvel::Engine {
class Collider2D;
}

namespace Quorvel {

class ReactObject;

class MainBall : public BallController {
public:
    /// The main ball alive now (the last one created), or null.
    static MainBall* Live() { return State().live.Get(); }

    void SetLayer(ELayer layer);
    void AppearFromHole();
    void ShowBackBlast(Engine::Vec2 direction);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnTriggerExit(Engine::Collider2D& other) override;
    void OnCollisionEnter(const Engine::Collision2D& collision) override;
    void OnCollisionExit(const Engine::Collision2D& collision) override;

    /// The marker of what a collider belongs to: its own object's, else its body's object's.
    static ReactObject* FindReact(const Engine::Collider2D* collider);

private:
    void SetBallMode(EBallMode mode);
    void Stop();
    void FastMove(Engine::Vec2 direction, float force);
    void HyperMove(Engine::Vec2 direction, float force);
    void EnemyPartStep(Engine::GameObject& touched);

    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static MainBallState& State();
};

}  // namespace Quorvel
