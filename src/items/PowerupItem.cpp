/*
 * Prepares a penetrator when a new ball appears and switches it on when the item fires. Use adopts
 * the one already on the ball or builds one from the template as the ball's child, and Fire works
 * through the stored reference.
 */
#include "items/PowerupItem.h"

#include "ball/BallPenatrator.h"
#include "ball/MainBall.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"

namespace Quorvel {

VoidEvent& PowerupItem::TriggerEvent() const {
    return Events().Ball.OnBeginHyperShotMove;
}

void PowerupItem::Use() {
    MainBall* ball = Ball();
    if (!ball) return;
    // The ball may carry its own penetrator; a second one would double every power-up.
    if (BallPenatrator* own = ball->Owner().GetComponentInChildren<BallPenatrator>(true)) {
        Penatrator = Engine::Ref<BallPenatrator>(own);
        return;
    }
    Engine::GameObject* spawned =
        Engine::Instantiate(PenatratorTemplate, &ball->GetTransform(), ball->GetTransform().Position());
    // A failed spawn also replaces the old reference with an empty one, which the check below
    // logs.
    Penatrator = Engine::Ref<BallPenatrator>(spawned ? spawned->GetComponentInChildren<BallPenatrator>(true) : nullptr);
    if (!Penatrator) Engine::Log::Error("Items", "penetrator template '{}' builds no penetrator", PenatratorTemplate);
}

void PowerupItem::Fire() {
    if (BallPenatrator* penetrator = Penatrator.Get()) penetrator->Active(true);
    // The event, with its value of 1 and one-second span, and the sound go out even when there is
    // no penetrator to activate.
    Events().Ball.OnPowerUp.Invoke(1, Engine::TimeSpan::FromSeconds(1.0));
    PlaySound(EClip::ItemSFX_PowerUp);
}

}  // namespace Quorvel
