/*
 * Keeps one mace on the ball and reuses it for every spin instead of taking attack objects from a
 * pool. Use must have built it before Fire has any effect, and the fade-out event switches it off
 * between spins.
 */
#include "items/MaceItem.h"

#include "ball/MainBall.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "items/MaceWeapon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"

namespace Quorvel {

VoidEvent& MaceItem::TriggerEvent() const {
    return Events().Ball.OnMainBallHitEnemyPart;
}

void MaceItem::Awake() {
    ChanceItem::Awake();
    Events().Node.OnEndFadeOutToFly.AddListener(this, &MaceItem::HideMace);
}

void MaceItem::OnDestroy() {
    ChanceItem::OnDestroy();
    Events().Node.OnEndFadeOutToFly.RemoveListener(this, &MaceItem::HideMace);
}

void MaceItem::Use() {
    MainBall* ball = Ball();
    if (!ball) return;
    Engine::GameObject* spawned =
        Engine::Instantiate(MaceTemplate, &ball->GetTransform(), ball->GetTransform().Position());
    if (!spawned) return;
    mace = Engine::Ref<MaceWeapon>(spawned->GetComponentInChildren<MaceWeapon>(true));
    if (!mace) Engine::Log::Error("Items", "template '{}' has no mace", MaceTemplate);
    spawned->SetActive(false);
}

void MaceItem::Fire() {
    MaceWeapon* weapon = mace.Get();
    if (!weapon) return;
    // A finished spin leaves the mace's object inactive, so it and its direct children are
    // switched on before Setup starts the next one.
    if (!weapon->IsRunning()) {
        weapon->Owner().SetActive(true);
        for (Engine::Transform* child : weapon->GetTransform().Children()) child->Owner().SetActive(true);
    }
    weapon->Setup(MaceSpinDuration);
    // A hit during a spin still plays the sound, although Setup then returns without restarting
    // anything.
    PlaySound(EClip::ItemSFX_Mace);
}

void MaceItem::HideMace() {
    // Deactivating also clears the run flag through MaceWeapon::OnDisable, so the next Fire starts
    // afresh.
    if (MaceWeapon* weapon = mace.Get()) weapon->Owner().SetActive(false);
}

}  // namespace Quorvel
