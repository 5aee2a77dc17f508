/*
 * Drives the track with two flags and one speed: moving speeds the platform up, braking slows it
 * down, and with neither it stands still. Update shifts the platform and LateUpdate then places
 * the camera from the new position. ResetBoard has to come before StartMoving, which sets only the
 * speed and the flags.
 */
#include "bonus/BonusGameBoard.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void BonusGameBoard::EnsureBuilt() {
    WaveMover* mover = WaveMover_.Get();
    if (!mover || mover->IsBuilt()) return;
    mover->Build();
    mover->ResetWave();
}

void BonusGameBoard::Start() {
    EnsureBuilt();
    // A board that was reset before its first Start is already in use, so it must not hide itself
    // here.
    if (!reset) Owner().SetActive(false);
}

void BonusGameBoard::SetRecyclersEnabled(bool enabled) {
    if (Engine::Collider2D* c = WaveCollider.Get()) c->SetEnabled(enabled);
    if (Engine::Collider2D* c = DecoCollider.Get()) c->SetEnabled(enabled);
}

void BonusGameBoard::ResetBoard() {
    reset = true;
    EnsureBuilt();
    // The recyclers go off before the platform jumps back, so the jump cannot set them off; they
    // stay off until SetRecyclersEnabled(true).
    SetRecyclersEnabled(false);
    StopPlatform();
    if (Engine::GameObject* platform = Platform.Get()) platform->GetTransform().SetLocalPosition({});
    if (Engine::GameObject* cam = BonusGameCam.Get()) cam->GetTransform().SetLocalPosition(BonusCamStartPosition);
    WaveMover* mover = WaveMover_.Get();
    if (mover) mover->ResetWave();
    if (RepositionerWave* recycler = WaveRepositioner.Get()) {
        recycler->SetNextIndex(mover ? mover->PrepareCount : 4);
        recycler->SetEnabled(true);
    }
    if (BonusBallHeightPositioner* holder = HeightPositioner.Get()) holder->ResetToStart();
    if (Quorvel::BallSlider* slider = BallSlider_.Get()) slider->ResetToCenter();
}

void BonusGameBoard::StartMoving() {
    deltaSpeed = StartSpeed;
    movePlatform = true;
    brakePlatform = false;
}

void BonusGameBoard::Brake() {
    movePlatform = false;
    brakePlatform = true;
}

void BonusGameBoard::StopPlatform() {
    movePlatform = false;
    brakePlatform = false;
    deltaSpeed = 0.0f;
}

void BonusGameBoard::Update() {
    Engine::GameObject* platform = Platform.Get();
    if (!platform || (!movePlatform && !brakePlatform)) return;
    const float dt = Engine::Time::DeltaTime();
    Engine::Transform& t = platform->GetTransform();
    if (movePlatform) {
        t.SetLocalPosition(t.LocalPosition() + Engine::Vec3{0.0f, deltaSpeed * dt, 0.0f});
        // With the default values the speed climbs from 20 to its limit of 36 in 20 seconds.
        deltaSpeed = std::min(MaxSpeed, deltaSpeed + Accelation * dt);
        return;
    }
    deltaSpeed -= BrakePerFrame;
    // Stopping at zero keeps the platform from sliding backwards, and clearing the flag ends the
    // updates.
    if (deltaSpeed < 0.0f) {
        deltaSpeed = 0.0f;
        brakePlatform = false;
    }
    t.SetLocalPosition(t.LocalPosition() + Engine::Vec3{0.0f, deltaSpeed * dt, 0.0f});
}

void BonusGameBoard::LateUpdate() {
    // While the platform stands still the camera is left alone, which preserves the start position
    // given by ResetBoard.
    if (!movePlatform && !brakePlatform) return;
    Engine::GameObject* platform = Platform.Get();
    Engine::GameObject* cam = BonusGameCam.Get();
    if (platform && cam) cam->GetTransform().SetLocalPosition(platform->GetTransform().LocalPosition() + CameraOffset);
}

}  // namespace Quorvel
