/*
 * Prepares the ball for the bonus track and keeps its body still: waking finds the circle collider
 * if none was set, the game manager turns that collider on and off around play, and each physics
 * step zeroes the velocity, so nothing a contact adds can build up.
 */
#include "bonus/BonusBall.h"

#include "ball/BallMover.h"
#include "ball/BallSkinLook.h"
#include "ball/BallViewer.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Body2D.h"
#include "play/IRunPresentation.h"
#include "play/RunSeams.h"

namespace Quorvel {

void BonusBall::Awake() {
    BallController::Awake();
    if (!col) col = Engine::Ref<Engine::CircleCollider>(GetComponent<Engine::CircleCollider>());
}

void BonusBall::SetCollierEnabled(bool enabled) {
    if (Engine::CircleCollider* c = col.Get()) c->SetEnabled(enabled);
}

bool BonusBall::IsColliderEnabled() const {
    const Engine::CircleCollider* c = col.Get();
    return c && c->Enabled();
}

void BonusBall::PrepareLook() {
    if (BallMover* mover = Mover.Get()) mover->SetMaxVelocity(BonusMaxVelocity);
    BallViewer* viewer = Viewer.Get();
    if (!viewer) return;
    std::shared_ptr<const BallSkinLook> skin = RunPresentation().SelectedBallSkin();
    // Without a selected skin the default one is used, so Setup receives a skin either way.
    viewer->Setup(skin ? skin : std::make_shared<const BallSkinLook>(BallSkinLook::Default()), true);
    viewer->SetMode(EBallMode::On);
}

void BonusBall::FixedUpdate() {
    if (Engine::Body2D* body = GetComponent<Engine::Body2D>()) body->SetVelocity({0.0f, 0.0f});
}

}  // namespace Quorvel
