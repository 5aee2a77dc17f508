/*
 * Reacts to three events that Awake subscribes to and OnDestroy removes: zone states, stage set-up
 * and valid catches. Zone states drive the tint, the slow motion and the ball events, while a
 * valid catch plays the charge effects and keeps them on the ball frame by frame. The shared
 * FirstExit flag decides whether an entry or exit touches the time scale, so an Exit has to come
 * before an entry can slow anything.
 */
#include "ball/CatcherAreaViewer.h"

#include <memory>

#include "ball/BallSeams.h"
#include "ball/CatcherAreaViewerState.h"
#include "ball/MainBall.h"
#include "content/Library.h"
#include "events/AudioEvent.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ZoneEvent.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameState.h"

namespace Quorvel {

void CatcherAreaViewer::Awake() {
    Events().Zone.UpdateCatchZoneState.AddListener(this, &CatcherAreaViewer::UpdateCatchZoneState);
    Events().QV.OnStageResetup.AddListener(this, &CatcherAreaViewer::Resetup);
    Events().Ball.OnCatchValid.AddListener(this, &CatcherAreaViewer::ShowCatchingEffect);
}

void CatcherAreaViewer::OnDestroy() {
    Events().Zone.UpdateCatchZoneState.RemoveListener(this, &CatcherAreaViewer::UpdateCatchZoneState);
    Events().QV.OnStageResetup.RemoveListener(this, &CatcherAreaViewer::Resetup);
    Events().Ball.OnCatchValid.RemoveListener(this, &CatcherAreaViewer::ShowCatchingEffect);
}

void CatcherAreaViewer::Resetup() {
    State().FirstExit = false;
}

void CatcherAreaViewer::UpdateCatchZoneState(EZoneState state) {
    // Stay repeats for as long as the ball rests here; letting it through would replay the sound
    // and the line effect each time.
    if (state == EZoneState::Stay || state == EZoneState::None) return;
    Engine::SpriteRenderer* zone = ZoneSprite.Get();
    if (state == EZoneState::Exit) {
        // Starting from a cleared flag, the first Exit only raises it, the next Enter slows time,
        // and the Exit after that resets the slow motion.
        if (State().FirstExit)
            TimeScaleManager::ResetCatchSlow();
        else
            State().FirstExit = true;
        if (zone) zone->Tint = ZoneOutColor;
        Events().Ball.OnExitFlipper.Invoke();
        return;
    }
    if (State().FirstExit) {
        Engine::ParticleEffect* line = LineNovaParticle.Get();
        // A line still playing from an earlier entry is stopped before its anchor moves, then
        // started afresh below.
        if (line && line->IsPlaying()) line->Stop(true, true);
        if (Engine::GameObject* anchor = LineNovaOffset.Get()) {
            const MainBall* ball = MainBall::Live();
            Engine::Vec3 p = anchor->GetTransform().Position();
            // Only x follows the ball; the anchor keeps its own height and depth, and its x as
            // well when no ball is live.
            if (ball) p.x = ball->GetTransform().Position().x;
            anchor->GetTransform().SetPosition(p);
            BallEffects().ShowChargeNotice(p + Engine::Vec3{0.0f, 1.0f, 0.0f});
        }
        if (line) line->Play(true);
        Events().Audio.Play.Invoke(EClip::SFX_IntoCatchZone);
        // The run's additional value is subtracted, so a larger one lowers the result: 0.5 in the
        // library and 0.1 from the run pass 0.4.
        TimeScaleManager::SetCatchSlow(Library::TimeScale().InCatch - BallRun().CatchZoneAdditionalSlowenValue());
    }
    // Outside the FirstExit branch, so the tint and the On mode also apply to an entry that leaves
    // time alone.
    if (zone) zone->Tint = ZoneInColor;
    Events().Ball.SetBallMode.Invoke(EBallMode::On);
}

void CatcherAreaViewer::PlaceChargeEffects(Engine::Vec3 ball) {
    if (Engine::ParticleEffect* fx = ChargeExplosionParticle.Get()) fx->GetTransform().SetPosition(ball);
    // The two lightnings sit on opposite sides of the ball: with the default offset and the ball
    // at x = 2 they stand at 2.7 and 1.3.
    if (Engine::ParticleEffect* fx = ChargeLightningParticle[0].Get())
        fx->GetTransform().SetPosition(ball + LightningOffset);
    if (Engine::ParticleEffect* fx = ChargeLightningParticle[1].Get())
        fx->GetTransform().SetPosition(ball - LightningOffset);
}

void CatcherAreaViewer::ShowCatchingEffect() {
    const MainBall* ball = MainBall::Live();
    if (ball) PlaceChargeEffects(ball->GetTransform().Position());
    for (auto* fx :
         {ChargeExplosionParticle.Get(), ChargeLightningParticle[0].Get(), ChargeLightningParticle[1].Get()}) {
        if (fx) fx->Play(true);
    }
    Events().Audio.Play.Invoke(EClip::SFX_CatchSuccess);
    // Each catch follows the ball on its own until its explosion has finished.
    auto follow = std::make_shared<Engine::Subscription>();
    *follow = EveryFrame([this, follow] {
        const MainBall* live = MainBall::Live();
        const Engine::ParticleEffect* explosion = ChargeExplosionParticle.Get();
        if (!live || !explosion || !explosion->IsPlaying()) {
            // The callback shares ownership of its own subscription, which lets it end itself from
            // inside once the ball or the explosion is gone.
            follow->Dispose();
            return;
        }
        PlaceChargeEffects(live->GetTransform().Position());
    });
}

Engine::Vec3 CatcherAreaViewer::ZoneCenter() const {
    const Engine::SpriteRenderer* zone = ZoneSprite.Get();
    return zone ? zone->GetTransform().Position() : GetTransform().Position();
}

// Grows the zone upwards from a fixed base at local y = 0. A height of 4 puts the sprite and the
// collider's centre at y = 2 and the top marker at y = 4; widths stay as they are.
void CatcherAreaViewer::SetZoneHeight(float height) {
    if (Engine::SpriteRenderer* zone = ZoneSprite.Get()) {
        zone->GetTransform().SetLocalPosition({0.0f, height * 0.5f, 0.0f});
        zone->Shape.Size = {zone->Shape.Size.x, height};
    }
    if (Engine::GameObject* top = LineNovaOffsetHeight.Get())
        top->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    if (Engine::BoxCollider* box = ZoneCollider.Get()) {
        box->SetSize({box->Size().x, height});
        box->SetOffset({0.0f, height * 0.5f});
    }
}

CatcherAreaViewerState& CatcherAreaViewer::State() {
    return CurrentPart<CatcherAreaViewerState>();
}

}  // namespace Quorvel
