/*
 * Applies the items that change the run. Some write play values, such as ball scale, catch-zone
 * slowing or an ability raise; others answer ball and core events with clones, hyper charge or
 * piercing. The heart follows a sequence: its first Use only arms it, and later ones start a
 * revive routine or hand over to game over. The clone item caches its count and top speed in Init,
 * so a level change reaches it with the next Init.
 */
#include "items/SupportItems.h"

#include <variant>

#include "ball/BallMover.h"
#include "ball/BallPenatrator.h"
#include "ball/CloneBall.h"
#include "ball/EControlMode.h"
#include "ball/ForceBalanceData.h"
#include "ball/MainBall.h"
#include "framework/Area.h"
#include "framework/BallEvent.h"
#include "framework/EffectPool.h"
#include "framework/EnumNames.h"
#include "framework/NodeEvent.h"
#include "framework/QVEvent.h"
#include "framework/QVExtensions.h"
#include "framework/TimerEvent.h"
#include "items/ItemHooks.h"
#include "items/TimedItemEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "play/PlayFlowHooks.h"
#include "play/PlayManager.h"
#include "play/StageManager.h"

namespace Quorvel {

// Heart.

void HeartItem::Use() {
    // The first call only arms the heart and turns its display on; it can neither revive nor end
    // the game.
    if (!initialized) {
        initialized = true;
        PlayManager::ShowHeartUIOnStageStart = true;
        QVEvent::ShowHeartCounterUI.Invoke(CountAtPlayerLevel(Item));
        return;
    }
    // Calls during a running revive are dropped; otherwise the heart, already marked used, would
    // send the run to game over.
    if (IsReviving()) return;
    // Only a heart that is both unused and charged gets past this test.
    if (ItemHooks::CallHeartUsed() || !ItemHooks::CallHeartCharged()) {
        NodeEvent::ToGameOverProcess.Invoke();
        return;
    }
    ItemHooks::CallMarkHeartUsed();
    reviving = StartRoutine(Revive());
}

Engine::Routine HeartItem::Revive() {
    // Read before the ball is switched off, and used to place the burst.
    const Engine::Vec3 at = BallPosition();
    if (MainBall* ball = Ball()) ball->Owner().SetActive(false);
    if (!HeartParticleTemplate.empty()) EffectPool<HeartEffect>::Take(HeartParticleTemplate, Area::UIs(), at);
    PlaySound(EClip::ItemSFX_Heart);
    co_await Engine::Wait::Seconds(ReviveDelay);
    // A play controller sets up its own timer; without one, the stage's time limit is sent to the
    // timer directly.
    if (PlayManager* play = PlayManager::Instance()) {
        play->SetupTimer();
        if (Engine::GameObject* view = play->HeartCounterView.Get()) view->SetActive(false);
    } else {
        TimerEvent::SetTimer.Invoke(StageManager::StageLimitTime());
    }
    PlayFlowHooks::CallSetViewVisible("HeartCounter", false);
    PlayManager::ShowHeartUIOnStageStart = false;
    QVEvent::SetControlMode.Invoke(EControlMode::Start);
    QVEvent::RecoverHyperShots.Invoke();
    // The respawn comes last, so its listeners find timer, control mode and hyper shots already
    // restored.
    NodeEvent::OnRespawnMainBall.Invoke();
}

// Hamburger.

void HamburgerItem::Use() {
    const float v = RateAtPlayerLevel(Item);
    if (PlayManager* play = PlayManager::Instance()) {
        play->SetBallScale(v);
        return;
    }
    Engine::Log::Warning("Items", "HAMBURGER used without a play controller; the ball keeps its scale");
}

// Slowen.

float SlowenItem::AdditionalSlowen(float v) const {
    const float span = fromMaxValue - fromMinValue;
    // Rates outside the source range are clamped, and 0.3 with the defaults gives t = 0.25 and a
    // result of 0.15. A span of zero or less skips the division and yields toMaxValue.
    const float t = span > 0.0f ? Engine::Mathf::Clamp01((v - fromMinValue) / span) : 1.0f;
    return Engine::Mathf::Lerp(toMinValue, toMaxValue, t);
}

void SlowenItem::Use() {
    PlayManager::CatchZoneAdditionalSlowenValue = AdditionalSlowen(RateAtPlayerLevel(Item));
}

// Clone.

void CloneItem::Init() {
    count = CountAtPlayerLevel(Item);
    maxVelocity =
        ForceBalanceData::Current().BallMaxVelocity * (1.0f + PlayManager::AbilityValues().AdditionalBallSpeedRate);
    // Init may run again to refresh the cached values; the flag keeps Fire registered once, as a
    // second registration would double the clones.
    if (!subscribed) BallEvent::OnExitFlipper.AddListener(this, &CloneItem::Fire);
    subscribed = true;
}

void CloneItem::OnDestroy() {
    if (subscribed) BallEvent::OnExitFlipper.RemoveListener(this, &CloneItem::Fire);
    subscribed = false;
}

int CloneItem::RollCloneCount() const {
    int clones = 1;
    // One clone is certain, and each count above one adds an independent roll: a count of 3 gives
    // one to three clones, a count of 0 or 1 gives one.
    if (count >= 2) {
        for (int i = 0; i < count - 1; ++i) clones += QVExtensions::IsHit(EachSpawnRate) ? 1 : 0;
    }
    return clones;
}

void CloneItem::Fire() {
    const Engine::Vec3 at = BallPosition();
    const int clones = RollCloneCount();
    for (int i = 0; i < clones; ++i) {
        // An existing clone is tried first; the template is built only when Take returns none.
        CloneBall* clone = CloneBall::Take();
        if (!clone) {
            Engine::GameObject* spawned = Engine::Instantiate(CloneWeapon, Area::Weapons(), at);
            clone = spawned ? spawned->GetComponentInChildren<CloneBall>(true) : nullptr;
            if (!clone) {
                Engine::Log::Error("Items", "clone template '{}' builds no clone ball", CloneWeapon);
                // Without a clone ball the spawned object has no use and would stay behind in the
                // weapons area.
                if (spawned) spawned->Destroy();
                return;
            }
        }
        // Take receives no position, so a clone from there has to be moved to the ball before it
        // is switched on.
        clone->GetTransform().SetPosition(at);
        clone->Owner().SetActive(true);
        if (BallMover* mover = clone->Mover.Get()) {
            // The speed limit is in place before the impulse, whose angle of 45 to 135 degrees
            // points upward.
            mover->SetMaxVelocity(maxVelocity);
            mover->MoveImpulsive(Engine::Vec2::FromAngle(Engine::Random::StaticRange(45.0f, 135.0f)), 120.0f);
        }
    }
}

// Battery.

VoidEvent& BatteryItem::TriggerEvent() const {
    return QVEvent::OnHitCore;
}

void BatteryItem::Fire() {
    // The sign is optional: with no template, or no sign to take, the charge and the sound still
    // follow.
    if (!BatteryFillSignTemplate.empty()) {
        if (BatteryFillSign* sign = EffectPool<BatteryFillSign>::Take(BatteryFillSignTemplate, Area::Typo(), {}))
            sign->GetTransform().SetLocalPosition({0.0f, 160.0f, 0.0f});
    }
    QVEvent::ChargeHyperCount.Invoke(1);
    PlaySound(EClip::ItemSFX_Battery);
}

// Power-up.

VoidEvent& PowerupItem::TriggerEvent() const {
    return BallEvent::OnBeginHyperShotMove;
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
    Penatrator = Engine::Ref<BallPenatrator>(spawned ? spawned->GetComponentInChildren<BallPenatrator>(true) : nullptr);
    if (!Penatrator) Engine::Log::Error("Items", "penetrator template '{}' builds no penetrator", PenatratorTemplate);
}

void PowerupItem::Fire() {
    if (BallPenatrator* penetrator = Penatrator.Get()) penetrator->Active(true);
    BallEvent::OnPowerUp.Invoke(1, Engine::TimeSpan::FromSeconds(1.0));
    PlaySound(EClip::ItemSFX_PowerUp);
}

// Passive items.

void AbilityRaiseItem::Use() {
    const std::optional<DataValue> value = ValueAtPlayerLevel(Item);
    if (!value) return;
    // Whichever type the value holds is rebuilt as an AbilityValue, so a type added to DataValue
    // must convert too or this won't compile.
    const AbilityValue raised = std::visit([](auto v) { return AbilityValue(v); }, *value);
    QVEvent::OnRaiseAbilityValue.Invoke(TargetAbility, raised);
}

}  // namespace Quorvel
