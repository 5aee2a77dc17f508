#include "ball/MainBall.h"

#include <cmath>

#include "ball/BallHooks.h"
#include "ball/BallMover.h"
#include "ball/BallViewer.h"
#include "ball/ReactObject.h"
#include "events/BallEvent.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "types/ELayer.h"

namespace Quorvel {

void MainBall::Awake() {
    BallController::Awake();
    live = Engine::Ref<MainBall>(this);
    BallEvent::SetBallMode.AddListener(this, &MainBall::SetBallMode);
    BallEvent::SetLayer.AddListener(this, &MainBall::SetLayer);
    BallEvent::SetVelocityZero.AddListener(this, &MainBall::Stop);
    BallEvent::FastMove.AddListener(this, &MainBall::FastMove);
    BallEvent::HyperMove.AddListener(this, &MainBall::HyperMove);
    BallEvent::AppearFromHole.AddListener(this, &MainBall::AppearFromHole);
    BallEvent::BackBlast.AddListener(this, &MainBall::ShowBackBlast);
}

void MainBall::OnDestroy() {
    BallEvent::SetBallMode.RemoveListener(this, &MainBall::SetBallMode);
    BallEvent::SetLayer.RemoveListener(this, &MainBall::SetLayer);
    BallEvent::SetVelocityZero.RemoveListener(this, &MainBall::Stop);
    BallEvent::FastMove.RemoveListener(this, &MainBall::FastMove);
    BallEvent::HyperMove.RemoveListener(this, &MainBall::HyperMove);
    BallEvent::AppearFromHole.RemoveListener(this, &MainBall::AppearFromHole);
    BallEvent::BackBlast.RemoveListener(this, &MainBall::ShowBackBlast);
}

void MainBall::OnEnable() {
    BallEvent::OnAppear.Invoke(Engine::Ref<MainBall>(this));
}

void MainBall::OnDisable() {
    BallEvent::OnDisappear.Invoke();
}

void MainBall::SetBallMode(EBallMode mode) {
    if (BallViewer* viewer = Viewer.Get()) viewer->SetMode(mode);
}

void MainBall::SetLayer(ELayer layer) {
    const int index = LayerIndex(layer);
    Owner().SetLayer(index);
    if (BallViewer* viewer = Viewer.Get()) {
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
    BallEvent::OnBeginHyperShotMove.Invoke();
}

void MainBall::AppearFromHole() {
    Owner().SetActive(true);
    BallViewer* viewer = Viewer.Get();
    if (!viewer) {
        BallEvent::OnEndAppearFromHole.Invoke();
        return;
    }
    viewer->Owner().SetActive(true);
    viewer->AppearFromDark(BallEvent::OnEndAppearFromHole.AsCallback());
}

void MainBall::ShowBackBlast(Engine::Vec2 direction) {
    const float degrees = std::atan2(direction.y, direction.x) * Engine::Rad2Deg;
    BallHooks::CallShowBackBlast(GetTransform().Position(), degrees);
}

ReactObject* MainBall::FindReact(const Engine::Collider2D* collider) {
    if (!collider) return nullptr;
    if (ReactObject* react = collider->Owner().GetComponent<ReactObject>()) return react;
    if (const Engine::Body2D* body = collider->AttachedBody()) return body->Owner().GetComponent<ReactObject>();
    return nullptr;
}

void MainBall::OnTriggerEnter(Engine::Collider2D& other) {
    ReactObject* react = FindReact(&other);
    if (!react) return;
    if (react->TriggerType == ETriggerType::Enemy) {
        BallEvent::OnHitEnemy.Invoke();
        EnemyPartStep(react->Owner());
    }
}

void MainBall::OnTriggerExit(Engine::Collider2D& other) {
    ReactObject* react = FindReact(&other);
    if (react && react->TriggerType == ETriggerType::Bouncer) BallEvent::OnExitBouncer.Invoke();
}

void MainBall::OnCollisionEnter(const Engine::Collision2D& collision) {
    ReactObject* react = FindReact(collision.OtherCollider);
    if (!react) return;
    if (react->SolidType == ESolidType::Enemy) {
        BallEvent::OnHitEnemy.Invoke();
        EnemyPartStep(react->Owner());
    } else if (react->SolidType == ESolidType::Wall) {
        BallEvent::OnEnterWall.Invoke();
    }
}

void MainBall::OnCollisionExit(const Engine::Collision2D& collision) {
    ReactObject* react = FindReact(collision.OtherCollider);
    if (react && react->SolidType == ESolidType::Flipper) BallEvent::OnExitFlipper.Invoke();
}

void MainBall::EnemyPartStep(Engine::GameObject& touched) {
    const std::optional<EEnemyPart> part = BallHooks::CallEnemyPartOf(touched);
    if (!part) return;
    BallEvent::OnMainBallHitEnemyPart.Invoke();
    if (*part == EEnemyPart::Core) BallEvent::OnMainBallHitEnemyCore.Invoke();
    if (*part == EEnemyPart::Weakpoint) BallEvent::OnMainBallHitEnemyWeakpoint.Invoke();
}

}  // namespace Quorvel
