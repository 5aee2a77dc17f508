/*
 * Runs a spin from two fields, run and remaining: Setup fills them, Update turns the transforms
 * and counts down, and either the end of the time or a disable clears run. The temporary hide and
 * show events touch only the head, so the countdown goes on while it is hidden.
 */
#include "items/MaceWeapon.h"

#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void MaceWeapon::Awake() {
    Events().QV.HideWeaponTemporary.AddListener(this, &MaceWeapon::HideTemporary);
    Events().QV.ShowTempHiddenWeapon.AddListener(this, &MaceWeapon::ShowTemporary);
}

void MaceWeapon::OnDestroy() {
    Events().QV.HideWeaponTemporary.RemoveListener(this, &MaceWeapon::HideTemporary);
    Events().QV.ShowTempHiddenWeapon.RemoveListener(this, &MaceWeapon::ShowTemporary);
}

void MaceWeapon::Setup(float duration) {
    if (run) return;
    remaining = duration;
    // Brings back a head left hidden by an earlier spin, since ShowTemporary ignores a mace that
    // is not running.
    SetMaceShown(true);
    run = true;
}

void MaceWeapon::Update() {
    if (!run) return;
    // Clockwise, per frame: the turn rate follows the frame rate like the original motion.
    const float scale = Engine::Time::TimeScale();
    // At 6 degrees and a time scale of 0.5, a frame turns the anchor by 3 degrees.
    GetTransform().Rotate(-AnchorDegree * scale);
    if (Mace) Mace->GetTransform().Rotate(-MaceDegree * scale);
    remaining -= Engine::Time::UnscaledDeltaTime();
    if (remaining > 0.0f) return;
    remaining = 0.0f;
    run = false;
    Owner().SetActive(false);
}

void MaceWeapon::OnDisable() {
    run = false;
}

void MaceWeapon::HideTemporary() {
    if (run) SetMaceShown(false);
}

void MaceWeapon::ShowTemporary() {
    if (run) SetMaceShown(true);
}

void MaceWeapon::SetMaceShown(bool shown) {
    if (Mace) Mace->SetActive(shown);
}

}  // namespace Quorvel
