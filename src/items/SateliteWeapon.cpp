/*
 * Uses the collider's enabled flag as the record of whether the satellite is in play. Show and
 * Hide change it together with the drawing, and Update turns only while it is set. The temporary
 * events change just the drawing, so a satellite hidden that way keeps circling and colliding, and
 * ShowTemporary can tell from the flag whether to draw it again.
 */
#include "items/SateliteWeapon.h"

#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"

namespace Quorvel {

void SateliteWeapon::Awake() {
    Events().Node.OnStartPlayingStage.AddListener(this, &SateliteWeapon::Show);
    Events().Node.OnEndFadeOutToFly.AddListener(this, &SateliteWeapon::Hide);
    Events().QV.HideWeaponTemporary.AddListener(this, &SateliteWeapon::HideTemporary);
    Events().QV.ShowTempHiddenWeapon.AddListener(this, &SateliteWeapon::ShowTemporary);
}

void SateliteWeapon::OnDestroy() {
    Events().Node.OnStartPlayingStage.RemoveListener(this, &SateliteWeapon::Show);
    Events().Node.OnEndFadeOutToFly.RemoveListener(this, &SateliteWeapon::Hide);
    Events().QV.HideWeaponTemporary.RemoveListener(this, &SateliteWeapon::HideTemporary);
    Events().QV.ShowTempHiddenWeapon.RemoveListener(this, &SateliteWeapon::ShowTemporary);
}

bool SateliteWeapon::IsShown() const {
    return Col2D && Col2D->Enabled();
}

void SateliteWeapon::Show() {
    SetVisible(true);
    if (Col2D) Col2D->SetEnabled(true);
    // An effect that is already playing is left alone, so a repeated Show does not call Play
    // again.
    if (Engine::ParticleEffect* fx = Effect.Get(); fx && !fx->IsPlaying()) fx->Play();
}

void SateliteWeapon::Hide() {
    if (Col2D) Col2D->SetEnabled(false);
    if (Engine::ParticleEffect* fx = Effect.Get()) fx->Stop(true, true);
    SetVisible(false);
}

void SateliteWeapon::Update() {
    if (!IsShown()) return;
    // At the default speed and weight, a frame of 0.02 seconds turns it by 3.6 degrees, and a full
    // circle takes 2 seconds.
    GetTransform().Rotate(Speed * weight * Engine::Time::DeltaTime());
}

void SateliteWeapon::SetVisible(bool visible) {
    if (Effect) Effect->Visible = visible;
    if (Look) Look->Visible = visible;
}

}  // namespace Quorvel
