#include "items/SateliteWeapon.h"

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
    NodeEvent::OnStartPlayingStage.AddListener(this, &SateliteWeapon::Show);
    NodeEvent::OnEndFadeOutToFly.AddListener(this, &SateliteWeapon::Hide);
    QVEvent::HideWeaponTemporary.AddListener(this, &SateliteWeapon::HideTemporary);
    QVEvent::ShowTempHiddenWeapon.AddListener(this, &SateliteWeapon::ShowTemporary);
}

void SateliteWeapon::OnDestroy() {
    NodeEvent::OnStartPlayingStage.RemoveListener(this, &SateliteWeapon::Show);
    NodeEvent::OnEndFadeOutToFly.RemoveListener(this, &SateliteWeapon::Hide);
    QVEvent::HideWeaponTemporary.RemoveListener(this, &SateliteWeapon::HideTemporary);
    QVEvent::ShowTempHiddenWeapon.RemoveListener(this, &SateliteWeapon::ShowTemporary);
}

bool SateliteWeapon::IsShown() const {
    return Col2D && Col2D->Enabled();
}

void SateliteWeapon::Show() {
    SetVisible(true);
    if (Col2D) Col2D->SetEnabled(true);
    if (Engine::ParticleEffect* fx = Effect.Get(); fx && !fx->IsPlaying()) fx->Play();
}

void SateliteWeapon::Hide() {
    if (Col2D) Col2D->SetEnabled(false);
    if (Engine::ParticleEffect* fx = Effect.Get()) fx->Stop(true, true);
    SetVisible(false);
}

void SateliteWeapon::Update() {
    if (!IsShown()) return;
    GetTransform().Rotate(Speed * weight * Engine::Time::DeltaTime());
}

void SateliteWeapon::SetVisible(bool visible) {
    if (Effect) Effect->Visible = visible;
    if (Look) Look->Visible = visible;
}

}  // namespace Quorvel
