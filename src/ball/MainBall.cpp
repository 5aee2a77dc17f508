/*
 * Links the event hub with the ball's mover, viewer and physics contacts. Awake records the ball
 * as live and subscribes the command handlers, which hand their work to Mover or Viewer if these
 * are set; OnDestroy ends the subscriptions. Contacts take the other way: the engine's callbacks
 * look up a ReactObject, and its trigger or solid type decides which hub event goes out.
 */
#include "ball/MainBall.h"

#include <cmath>

#include "ball/BallMover.h"
#include "ball/BallSeams.h"
#include "ball/BallViewer.h"
#include "ball/MainBallState.h"
#include "ball/ReactObject.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "state/GameState.h"
#include "types/ELayer.h"

namespace Quorvel {

void MainBall::Awake() {
    BallController::Awake();
    // A later ball's Awake overwrites this, so Live() follows the ball created last.
    State().live = Engine::Ref<MainBall>(this);
    Events().Ball.SetBallMode.AddListener(this, &MainBall::SetBallMode);
    Events().Ball.SetLayer.AddListener(this, &MainBall::SetLayer);
    Events().Ball.SetVelocityZero.AddListener(this, &MainBall::Stop);
    Events().Ball.FastMove.AddListener(this, &MainBall::FastMove);
    Events().Ball.HyperMove.AddListener(this, &MainBall::HyperMove);
    Events().Ball.AppearFromHole.AddListener(this, &MainBall::AppearFromHole);
    Events().Ball.BackBlast.AddListener(this, &MainBall::ShowBackBlast);
}

// Mirrors Awake: a listener added there needs its removal here, so that the hub keeps no handler
// bound to a destroyed ball.
void MainBall::OnDestroy() {
    Events().Ball.SetBallMode.RemoveListener(this, &MainBall::SetBallMode);
    Events().Ball.SetLayer.RemoveListener(this, &MainBall::SetLayer);
    Events().Ball.SetVelocityZero.RemoveListener(this, &MainBall::Stop);
    Events().Ball.FastMove.RemoveListener(this, &MainBall::FastMove);
    Events().Ball.HyperMove.RemoveListener(this, &MainBall::HyperMove);
    Events().Ball.AppearFromHole.RemoveListener(this, &MainBall::AppearFromHole);
    Events().Ball.BackBlast.RemoveListener(this, &MainBall::ShowBackBlast);
}

void MainBall::OnEnable() {
    Events().Ball.OnAppear.Invoke(Engine::Ref<MainBall>(this));
}

void MainBall::OnDisable() {
    Events().Ball.OnDisappear.Invoke();
}

void MainBall::SetBallMode(EBallMode mode) {
    if (BallViewer* viewer = Viewer.Get()) viewer->SetMode(mode);
}

void MainBall::SetLayer(ELayer layer) {
    const int index = LayerIndex(layer);
    Owner().SetLayer(index);
    if (BallViewer* viewer = Viewer.Get()) {
        // A viewer on the ball's own object already has the layer; one on another object has to be
        // given it.
        if (&viewer->Owner() != &Owner()) viewer->Owner().SetLayer(index);
    }
}

void MainBall::Stop() {
    if (BallMover* mover = Mover.Get()) mover->Stop();
}

void MainBall::FastMove(Engine::Vec2 direction, float force) {
    if (BallMover* mover = Mover.Get()) mover->MoveImpulsive(direction, force);
}

void MainBall::HyperMove(Engine::Vec2 direction, float force) {
    if (BallMover* mover = Mover.Get()) mover->MoveImpulsive(direction, force);
    // Goes out after the impulse, and also when no mover is set.
    Events().Ball.OnBeginHyperShotMove.Invoke();
}

void MainBall::AppearFromHole() {
    Owner().SetActive(true);
    BallViewer* viewer = Viewer.Get();
    if (!viewer) {
        // Without a viewer there is nothing to play, so the end is announced at once and listeners
        // still hear of it. Otherwise the viewer gets the event as its callback.
        Events().Ball.OnEndAppearFromHole.Invoke();
        return;
    }
    viewer->Owner().SetActive(true);
    viewer->AppearFromDark(Events().Ball.OnEndAppearFromHole.AsCallback());
}

void MainBall::ShowBackBlast(Engine::Vec2 direction) {
    // Angle from +x, counter-clockwise: direction (0, 1) gives 90 and (-1, 0) gives 180. The
    // direction's length plays no part.
    const float degrees = std::atan2(direction.y, direction.x) * Engine::Rad2Deg;
    BallEffects().ShowBackBlast(GetTransform().Position(), degrees);
}

ReactObject* MainBall::FindReact(const Engine::Collider2D* collider) {
    if (!collider) return nullptr;
    // The collider's own marker wins, so one part of a body can react differently from the rest.
    if (ReactObject* react = collider->Owner().GetComponent<ReactObject>()) return react;
    if (const Engine::Body2D* body = collider->AttachedBody()) return body->Owner().GetComponent<ReactObject>();
    return nullptr;
}

void MainBall::OnTriggerEnter(Engine::Collider2D& other) {
    ReactObject* react = FindReact(&other);
    if (!react) return;
    if (react->TriggerType == ETriggerType::Enemy) {
        Events().Ball.OnHitEnemy.Invoke();
        EnemyPartStep(react->Owner());
    }
}

void MainBall::OnTriggerExit(Engine::Collider2D& other) {
    ReactObject* react = FindReact(&other);
    if (react && react->TriggerType == ETriggerType::Bouncer) Events().Ball.OnExitBouncer.Invoke();
}

void MainBall::OnCollisionEnter(const Engine::Collision2D& collision) {
    // Solid contacts are judged by SolidType and triggers by TriggerType, so one object can answer
    // differently to each.
    ReactObject* react = FindReact(collision.OtherCollider);
    if (!react) return;
    if (react->SolidType == ESolidType::Enemy) {
        Events().Ball.OnHitEnemy.Invoke();
        EnemyPartStep(react->Owner());
    } else if (react->SolidType == ESolidType::Wall) {
        Events().Ball.OnEnterWall.Invoke();
    }
}

void MainBall::OnCollisionExit(const Engine::Collision2D& collision) {
    ReactObject* react = FindReact(collision.OtherCollider);
    if (react && react->SolidType == ESolidType::Flipper) Events().Ball.OnExitFlipper.Invoke();
}

// Adds detail to a hit already announced: nothing for an object without an enemy part, otherwise
// one event for the part and a second for a core or weakpoint. A core contact thus raises
// OnHitEnemy, OnMainBallHitEnemyPart and OnMainBallHitEnemyCore, in that order.
void MainBall::EnemyPartStep(Engine::GameObject& touched) {
    const std::optional<EEnemyPart> part = BallContacts().EnemyPartOf(touched);
    if (!part) return;
    Events().Ball.OnMainBallHitEnemyPart.Invoke();
    if (*part == EEnemyPart::Core) Events().Ball.OnMainBallHitEnemyCore.Invoke();
    if (*part == EEnemyPart::Weakpoint) Events().Ball.OnMainBallHitEnemyWeakpoint.Invoke();
}

MainBallState& MainBall::State() {
    return CurrentPart<MainBallState>();
}

}  // namespace Quorvel
