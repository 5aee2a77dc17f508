/*
 * Moves the missile from a coroutine, one step per frame, with the handle in flight marking it as
 * busy. Launch picks the free or the homing routine, and both end by deactivating the object.
 * OnDisable then stops the routines and turns the collider off, so a later Launch has to enable it
 * again.
 */
#include "items/MissileWeapon.h"

#include <cmath>

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "framework/Placement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "types/EClip.h"
#include "types/ELayer.h"

namespace Quorvel {

void MissileWeapon::Launch(Engine::GameObject* target) {
    // Ends a flight still in progress, so that two routines never move the same missile.
    StopRoutine(flight);
    if (Col2D) Col2D->SetEnabled(true);
    flight = target ? StartRoutine(Homing(Engine::Ref<Engine::GameObject>(target))) : StartRoutine(Free());
}

Engine::Routine MissileWeapon::Free() {
    const float v = Engine::Random::StaticValue();
    Engine::Transform& t = GetTransform();
    t.SetEulerAngles({0.0f, 0.0f, v * 360.0f});
    // The same random turn sets both the rotation and the 1.8 unit offset from the ball.
    t.Translate({Placement::ToDirection(v) * 1.8f, 0.0f});
    float elapsed = 0.0f;
    while (elapsed < Duration) {
        co_await Engine::Wait::NextFrame();
        const float dt = Engine::Time::DeltaTime();
        elapsed += dt;
        t.Translate({t.Up() * (FreeSpeed * dt), 0.0f});
    }
    co_await Engine::Wait::NextFrame();
    Owner().SetActive(false);
}

Engine::Routine MissileWeapon::Homing(Engine::Ref<Engine::GameObject> target) {
    Engine::Transform& t = GetTransform();
    // The target is read here without a check; Launch starts this routine only with a non-null
    // one.
    Engine::Vec2 targetPosition = target->GetTransform().Position().XY();
    const Engine::Vec2 here = t.Position().XY();
    const Engine::Vec2 away = here - targetPosition;
    // The exit angle points away from the target, give or take 60 degrees: with the target
    // straight above, the base angle is -90 and the missile leaves between about -150 and -30.
    const float alpha =
        std::atan2(away.y, away.x) * Engine::Rad2Deg + static_cast<float>(Engine::Random::StaticRange(-60, 60));
    const Engine::Vec2 out = Engine::Vec2::FromAngle(alpha);
    const float startRotation = alpha - 90.0f;
    const Engine::Vec2 start = here + out * 1.8f;
    const Engine::Vec2 forcedEnd = start + out * 7.2f;
    // With a Duration of 2 seconds, the flight takes between 1.7 and 2.3 seconds.
    const float flightTime = Duration * (1.0f + Engine::Random::StaticRange(-0.15f, 0.15f));
    t.SetPosition({start, 0.0f});
    t.SetEulerAngles({0.0f, 0.0f, startRotation});
    float f = 0.0f;
    while (f < 1.0f) {
        co_await Engine::Wait::NextFrame();
        f = std::min(1.0f, f + Engine::Time::DeltaTime() / flightTime);
        // A target that is gone or inactive no longer updates the position, so the last known one
        // stays in use.
        if (Engine::GameObject* alive = target.Get(); alive && alive->ActiveInHierarchy())
            targetPosition = alive->GetTransform().Position().XY();
        const Engine::Vec2 toTarget = targetPosition - t.Position().XY();
        // Facing the target means the missile's up axis points at it.
        const float facing = std::atan2(toTarget.y, toTarget.x) * Engine::Rad2Deg - 90.0f;
        // With the default curve the missile faces its target fully from halfway through the
        // flight.
        t.SetEulerAngles({0.0f, 0.0f, Engine::Mathf::LerpAngle(startRotation, facing, RotationCurve.Evaluate(f))});
        const Engine::Vec2 forced = Engine::Mathf::Lerp(start, forcedEnd, f);
        const Engine::Vec2 aimed = Engine::Mathf::Lerp(start, targetPosition, f);
        // The squared weight keeps the early path on the outward line: at f = 0.5 the aimed point
        // counts for a quarter, and at f = 1 the missile is exactly on the target position.
        t.SetPosition({Engine::Mathf::Lerp(forced, aimed, f * f), 0.0f});
    }
    co_await Engine::Wait::NextFrame();
    Owner().SetActive(false);
}

void MissileWeapon::OnTriggerEnter(Engine::Collider2D& other) {
    if (other.Owner().Layer() != LayerIndex(ELayer::Enemy)) return;
    // With the collider off, the rest of the flight cannot hit a second part.
    if (Col2D) Col2D->SetEnabled(false);
    Events().Audio.Play.Invoke(EClip::ItemSFX_MissileHit);
}

void MissileWeapon::OnDisable() {
    if (Col2D) Col2D->SetEnabled(false);
    StopAllRoutines();
    flight.Reset();
    PooledEffect<MissileWeapon>::OnDisable();
}

}  // namespace Quorvel
