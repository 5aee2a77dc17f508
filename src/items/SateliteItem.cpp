/*
 * Spawns the satellite as a child of the ball, so that it travels along, then sets its turning
 * weight and shows it.
 */
#include "items/SateliteItem.h"

#include "ball/MainBall.h"
#include "items/SateliteWeapon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void SateliteItem::Use() {
    MainBall* ball = Ball();
    if (!ball) return;
    Engine::GameObject* spawned =
        Engine::Instantiate(SateliteWeaponTemplate, &ball->GetTransform(), ball->GetTransform().Position());
    if (!spawned) return;
    satelite = Engine::Ref<SateliteWeapon>(spawned->GetComponentInChildren<SateliteWeapon>(true));
    if (!satelite) {
        Engine::Log::Error("Items", "template '{}' has no satellite", SateliteWeaponTemplate);
        return;
    }
    // A rate of 0.25 gives weight 1.25, so the default Speed of 180 becomes 225 degrees per
    // second.
    satelite->weight = 1.0f + RateAtPlayerLevel(Item);
    satelite->Show();
}

}  // namespace Quorvel
